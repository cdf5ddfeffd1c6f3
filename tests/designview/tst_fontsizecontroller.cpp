/*
 * Drives the toolbar's font size box from both sides, by sizes reported from the page and by
 * keystrokes, and checks what it passes on. A whole size of up to three digits leaves through
 * fontSizeChanged. Where the box holds no whole number, the buttons leave its text alone and send
 * a relative step through the toolbar's updateModel instead. Spies are created after the starting
 * size is set, so they count the reaction and not the setup.
 */
#include "TestMain.h"

#include "FontSizeController.h"
#include "RichTextToolbar.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>

#include <memory>

// The size box of the rich text toolbar: its steps through the size list,
// what typing may enter, and the relative steps without a single size.
class FontSizeControllerTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<RichTextToolbar> m_toolbar;
    // Belongs to the current m_toolbar and is fetched again with it; the pointer is of no use once
    // that toolbar is replaced.
    FontSizeController* m_control = nullptr;

    // Takes the first argument of each emission in order, so a repeated or surplus report shows up
    // in the comparison.
    QStringList reported(const QSignalSpy& spy)
    {
        QStringList sizes;
        for (const QList<QVariant>& call : spy)
            sizes << call.at(0).toString();
        return sizes;
    }

private slots:
    void init()
    {
        // A new toolbar for each data row, so neither the text in the box nor a step from the
        // previous row carries over.
        m_toolbar = std::make_unique<RichTextToolbar>();
        m_control = m_toolbar->fontSizeController();
    }

    void theSizeList()
    {
        QComboBox* box = m_control->sizeBox();
        QStringList entries;
        for (int i = 0; i < box->count(); ++i)
            entries << box->itemText(i);
        // The gaps matter to steps(): there is no 13, so 12 goes up to 14. The number of entries,
        // 21, is checked again in typing().
        QCOMPARE(entries, QStringList({"8",  "9",  "10", "11", "12", "14", "16", "18", "20", "22", "24",
                                       "28", "30", "32", "36", "40", "44", "48", "60", "72", "96"}));
        QVERIFY(box->isEditable());
        // With another policy, pressing Return in the editable box could add the typed text to the
        // list.
        QCOMPARE(box->insertPolicy(), QComboBox::NoInsert);
        // The box and both buttons sit on the owner's toolbar.
        QVERIFY(m_toolbar->actions().contains(m_control->increaseAction()));
        QVERIFY(m_toolbar->actions().contains(m_control->decreaseAction()));
        QCOMPARE(box->parentWidget(), m_toolbar.get());
    }

    // From 8 to 96 a step goes to the nearest entry in its direction, even from a size that is not
    // listed: 13 goes to 14 or 12. Beyond the ends it moves by one, so 8 goes down to 7 and 96 up
    // to 97. Text that is no whole number stays, and a relative step is sent.
    void steps_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<bool>("typed");
        QTest::addColumn<bool>("increase");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QStringList>("reports");
        // 0 stands for a row that expects no relative step.
        QTest::addColumn<int>("relativeStep");

        QTest::newRow("12 up selects 14") << "12" << false << true << "14" << QStringList{"14"} << 0;
        QTest::newRow("13 typed, up selects 14") << "13" << true << true << "14" << QStringList{"14"} << 0;
        QTest::newRow("13 typed, down selects 12") << "13" << true << false << "12" << QStringList{"12"} << 0;
        QTest::newRow("9 down selects 8") << "9" << false << false << "8" << QStringList{"8"} << 0;
        QTest::newRow("8 down gives 7") << "8" << false << false << "7" << QStringList{"7"} << 0;
        QTest::newRow("7 up selects 8") << "7" << false << true << "8" << QStringList{"8"} << 0;
        QTest::newRow("5 up gives 6") << "5" << false << true << "6" << QStringList{"6"} << 0;
        // 1 is the lowest size: the text stays and nothing is reported.
        QTest::newRow("1 down stays") << "1" << false << false << "1" << QStringList{} << 0;
        QTest::newRow("96 up gives 97") << "96" << false << true << "97" << QStringList{"97"} << 0;
        QTest::newRow("100 down gives 99") << "100" << false << false << "99" << QStringList{"99"} << 0;
        // 1000 has four digits, one more than a size may have, so it appears in the box but goes
        // no further.
        QTest::newRow("999 up shows 1000 and reports nothing")
            << "999" << false << true << "1000" << QStringList{} << 0;
        QTest::newRow("empty up steps +2") << "" << false << true << "" << QStringList{} << 2;
        QTest::newRow("empty down steps -2") << "" << false << false << "" << QStringList{} << -2;
        QTest::newRow("13.5 up steps +2") << "13.5" << false << true << "13.5" << QStringList{} << 2;
        QTest::newRow("13.5 down steps -2") << "13.5" << false << false << "13.5" << QStringList{} << -2;
    }
    void steps()
    {
        QFETCH(QString, start);
        QFETCH(bool, typed);
        QFETCH(bool, increase);
        QFETCH(QString, shown);
        QFETCH(QStringList, reports);
        QFETCH(int, relativeStep);

        QComboBox* box = m_control->sizeBox();
        // The page's last report was 12; the author may type over it.
        m_control->setFontSize(QStringLiteral("12px"));
        if (typed) {
            // keyClicks() adds to the text already there; without the clear, 13 would be typed
            // behind the 12.
            box->lineEdit()->clear();
            QTest::keyClicks(box->lineEdit(), start);
            QCOMPARE(box->currentText(), start);
        } else {
            m_control->setFontSize(start);
        }
        // Setting or typing the start size can itself cause reports, so the spies begin after it.
        QSignalSpy sizes(m_control, &FontSizeController::fontSizeChanged);
        QSignalSpy model(m_toolbar.get(), &RichTextToolbar::updateModel);

        (increase ? m_control->increaseAction() : m_control->decreaseAction())->trigger();

        QCOMPARE(box->currentText(), shown);
        QCOMPARE(reported(sizes), reports);
        if (relativeStep == 0) {
            // An accepted size goes to the page as a size in px.
            QCOMPARE(model.count(), reports.size());
        } else {
            // With no single size to step from, one message goes to the model with the signed
            // step, for example relfontsize -2 for a decrease.
            QCOMPARE(model.count(), 1);
            QCOMPARE(model.at(0).at(0).toInt(), 2);
            QCOMPARE(model.at(0).at(1).toMap(), QVariantMap({{"relfontsize", relativeStep}}));
        }
    }

    // A px suffix is stripped before the size is shown, even from 13.5px, while 2em stays as it
    // is. Only the whole sizes are reported; an empty report clears the box silently.
    void aReportedSizeShowsAndIsReported_data()
    {
        QTest::addColumn<QString>("report");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QStringList>("reports");
        QTest::newRow("24px") << "24px"
                              << "24" << QStringList{"24"};
        QTest::newRow("24") << "24"
                            << "24" << QStringList{"24"};
        QTest::newRow("mixed") << ""
                               << "" << QStringList{};
        QTest::newRow("fraction") << "13.5px"
                                  << "13.5" << QStringList{};
        QTest::newRow("another unit") << "2em"
                                      << "2em" << QStringList{};
    }
    void aReportedSizeShowsAndIsReported()
    {
        QFETCH(QString, report);
        QFETCH(QString, shown);
        QFETCH(QStringList, reports);
        // No row reports 30, so each of them is a real change to the box.
        m_control->setFontSize(QStringLiteral("30"));
        QSignalSpy sizes(m_control, &FontSizeController::fontSizeChanged);
        m_control->setFontSize(report);
        QCOMPARE(m_control->currentFontSize(), shown);
        QCOMPARE(reported(sizes), reports);
    }

    // Refusal works key by key: a refused key is dropped and the following ones still count, so
    // 13.5 becomes 135. A 0 is refused as the first digit. Only the last report is compared, as a
    // size may be reported digit by digit on the way.
    void typing_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("lastReport");
        QTest::newRow("a size") << "36"
                                << "36"
                                << "36";
        QTest::newRow("0 first is refused") << "0"
                                            << ""
                                            << "";
        QTest::newRow("a letter is refused") << "a"
                                             << ""
                                             << "";
        QTest::newRow("a fourth digit is refused") << "1234"
                                                   << "123"
                                                   << "123";
        QTest::newRow("a point is refused") << "13.5"
                                            << "135"
                                            << "135";
    }
    void typing()
    {
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        QFETCH(QString, lastReport);
        QComboBox* box = m_control->sizeBox();
        // Emptied before the spy exists, so that clearing the box is not counted as a report.
        box->lineEdit()->clear();
        QSignalSpy sizes(m_control, &FontSizeController::fontSizeChanged);
        QTest::keyClicks(box->lineEdit(), keys);
        QCOMPARE(box->currentText(), shown);
        const QStringList all = reported(sizes);
        // last() must not be called on an empty list; no report at all stands as an empty string,
        // as in the rows whose keys are refused.
        QCOMPARE(all.isEmpty() ? QString() : all.last(), lastReport);
        // Typed text never becomes an entry of the list.
        QCOMPARE(box->count(), 21);
    }

    void setEnabledCoversTheBoxAndBothButtons()
    {
        m_control->setEnabled(false);
        QVERIFY(!m_control->sizeBox()->isEnabled());
        QVERIFY(!m_control->increaseAction()->isEnabled());
        QVERIFY(!m_control->decreaseAction()->isEnabled());
        // Enabling must undo the disabling for the box and for both buttons, not just for one of
        // them.
        m_control->setEnabled(true);
        QVERIFY(m_control->sizeBox()->isEnabled());
        QVERIFY(m_control->increaseAction()->isEnabled());
        QVERIFY(m_control->decreaseAction()->isEnabled());
    }
};

SL_TEST_MAIN(FontSizeControllerTest)
#include "tst_fontsizecontroller.moc"
