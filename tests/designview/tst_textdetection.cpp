/*
 * Exercises text recognition for tap targets in three layers: the dialog that shows and corrects
 * the recognised text, the static pixel and grey conversions, and complete runs through an
 * external OCR program. The layers meet in files inside a folder, which the dialog reads and
 * writes. The program's name is shared static state, so it is set before a run and reset after
 * each test. A full run needs a loaded page with a current tap target, and the scripted answer to
 * a dialog or menu has to be in place before the call that opens it.
 */
#include "TestMain.h"

#include "Artefacts.h"
#include "KidsBookDesignView.h"
#include "KidsBookFixture.h"
#include "KidsTextDetection.h"
#include "ScriptedDialogs.h"
#include "TextDetectionResults.h"
#include "VLQWebView.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QWebFrame>

#include <memory>

namespace {

bool writeText(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// The marker keeps a file that can't be opened apart from an empty one, so a missing file can't
// pass a comparison with empty text.
QByteArray readText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

} // namespace

// Text read out of a tap target's artwork: the result dialog, the geometry,
// and the whole run with the real OCR program (and with one that fails).
class TextDetectionTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_temp;

private slots:
    // Runs before each data row. Replacing the pointer deletes the previous folder, so a row never
    // reads text files left by the row before it.
    void init() { m_temp = std::make_unique<QTemporaryDir>(); }
    // The name outlives a test because it is static. Without the reset, the failing programs set
    // below would carry over into later tests.
    void cleanup() { KidsTextDetection::setProgramName(QStringLiteral("tesseract")); }

    // The recognised text is shown without its empty lines.
    void resultsDialog_data()
    {
        QTest::addColumn<QByteArray>("detected");
        QTest::addColumn<QString>("shown");
        QTest::newRow("empty line dropped") << QByteArray("A\n\nB\n") << QStringLiteral("A\nB");
        // A line feed at the very start is the exception: it stays, while the one at the end goes.
        QTest::newRow("first line empty") << QByteArray("\nA\n") << QStringLiteral("\nA");
        // The form feed forms a last line of its own and must not reach the editor.
        QTest::newRow("page end of the program") << QByteArray("HELLO\n\x0c") << QStringLiteral("HELLO");
        // The literal is split because a hex escape takes as many hex digits as follow: "\x9fe"
        // would be read as one escape instead of a byte and the letter e.
        QTest::newRow("UTF-8") << QByteArray("Gr\xc3\xbc\xc3\x9f"
                                             "e\n")
                               << QStringLiteral("Grüße");
    }
    void resultsDialog()
    {
        QFETCH(QByteArray, detected);
        QFETCH(QString, shown);
        const QString folder = m_temp->path();
        QVERIFY(writeText(TextDetectionResults::detectedTextPath(folder), detected));
        TextDetectionResults dialog(folder);
        QVERIFY(dialog.resultEdit());
        QCOMPARE(dialog.resultEdit()->toPlainText(), shown);
        // Nothing has been clicked or saved yet, so constructing the dialog must already write the
        // modified text file.
        QCOMPARE(QString::fromUtf8(readText(TextDetectionResults::modifiedTextPath(folder))), shown);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Text Detection Result"));
        QCOMPARE(dialog.size(), QSize(400, 300));
        QCOMPARE(dialog.buttonBox()->button(QDialogButtonBox::Ok)->text(), QStringLiteral("Auto generate popup"));
    }

    // OK writes the corrected text back; Cancel leaves the program's text.
    void resultsSaved_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::newRow("OK") << true;
        QTest::newRow("Cancel") << false;
    }
    void resultsSaved()
    {
        QFETCH(bool, accept);
        const QString folder = m_temp->path();
        QVERIFY(writeText(TextDetectionResults::detectedTextPath(folder), "A\n\nB\n"));
        TextDetectionResults dialog(folder);
        dialog.resultEdit()->setPlainText(QStringLiteral("Corrected ü"));
        QPushButton* button = dialog.buttonBox()->button(accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
        // The dialog is never shown or executed; the click alone sets result() and, for OK, writes
        // the file.
        button->click();
        QCOMPARE(dialog.result(), accept ? int(QDialog::Accepted) : int(QDialog::Rejected));
        QCOMPARE(readText(TextDetectionResults::detectedTextPath(folder)),
                 accept ? QStringLiteral("Corrected ü").toUtf8() : QByteArray("A\n\nB\n"));
    }

    // Without the program's text the dialog has no form.
    void resultsWithoutText()
    {
        TextDetectionResults dialog(m_temp->path());
        QVERIFY(!dialog.resultEdit());
        QVERIFY(!dialog.buttonBox());
        // With no editor to read from, save() must do nothing, and in particular not create the
        // text file.
        dialog.save();
        QVERIFY(!QFile::exists(TextDetectionResults::detectedTextPath(m_temp->path())));
    }

    // The rows follow value * 2 / zoom with the fraction cut off: 30 * 2 / 0.5 is 120, and 10 * 2
    // / 3.0 is 6.67, which gives 6.
    void imagePixels_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<double>("zoom");
        QTest::addColumn<int>("pixels");
        QTest::newRow("x at 50%") << 30 << 0.5 << 120;
        QTest::newRow("y at 50%") << 60 << 0.5 << 240;
        QTest::newRow("width at 50%") << 100 << 0.5 << 400;
        QTest::newRow("height at 50%") << 40 << 0.5 << 160;
        QTest::newRow("100%") << 33 << 1.0 << 66;
        QTest::newRow("fraction dropped") << 10 << 3.0 << 6;
    }
    void imagePixels()
    {
        QFETCH(int, value);
        QFETCH(double, zoom);
        QFETCH(int, pixels);
        QCOMPARE(KidsTextDetection::toImagePixels(value, zoom), pixels);
    }

    // Grey is (11 * red + 16 * green + 5 * blue) / 32 in whole numbers. Pure red gives 2805 / 32 =
    // 87, and the second pixel 3470 / 32 = 108; rounding to nearest would make the first one 88.
    void grey()
    {
        QImage image(2, 1, QImage::Format_RGB32);
        image.setPixel(0, 0, qRgb(255, 0, 0));
        image.setPixel(1, 0, qRgb(10, 200, 32));
        const QImage grey = KidsTextDetection::toGray(image);
        QCOMPARE(grey.pixel(0, 0), qRgb(87, 87, 87));
        QCOMPARE(grey.pixel(1, 0), qRgb((11 * 10 + 16 * 200 + 5 * 32) / 32, (11 * 10 + 16 * 200 + 5 * 32) / 32,
                                        (11 * 10 + 16 * 200 + 5 * 32) / 32));
    }

    // A spread page with printed text on its left image at 50 %: the tap
    // target's artwork is read and its pop-up filled; a failing program
    // fills nothing.
    void detect_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<bool>("inserted");
        QTest::newRow("tesseract") << QStringLiteral("tesseract") << true;
        // The Unix command "false" starts and exits with an error, while the next row's program
        // can't be started at all. Both must end in the same way for the user.
        QTest::newRow("program fails") << QStringLiteral("false") << false;
        QTest::newRow("program missing") << QStringLiteral("no-such-ocr-program") << false;
    }
    void detect()
    {
        QFETCH(QString, program);
        QFETCH(bool, inserted);
        KidsTextDetection::setProgramName(program);
        auto book = KidsBooks::make(m_temp->filePath(QStringLiteral("book")), m_temp->filePath(QStringLiteral("src")),
                                    true, 1, [](int, int side) {
                                        // Only side 0 carries text. The other side has a plain
                                        // colour, which lets the composed page be checked for both
                                        // halves.
                                        return side == 0 ? KidsBooks::picture(Qt::white, QStringLiteral("HELLO WORLD"))
                                                         : KidsBooks::picture(QColor(200, 220, 255));
                                    });
        QVERIFY(book);
        KidsBookDesignView view;
        view.resize(900, 700);
        QVERIFY(KidsBooks::loadedAfter(&view, [&] { view.setPageAndReload(KidsBooks::page(book.get(), 0)); }));
        view.zoomPage(50);
        QWebFrame* frame = DesignView::designFrame(view.webView());
        // The detection object gets no element id, so the script has to make the new tap target
        // the current one first. The size is given at 100 %, so 440 x 120 shows as about 220 x 60
        // at the zoom of 50.
        frame->evaluateJavaScript(
            QStringLiteral("VLKidsEdit.addTapTargetWithTextPopup({left: 30, top: 240}, 440, 120, true);"
                           "VLKidsEdit.setCurrentEditElement('crvx-vl-txt-1');"));

        KidsTextDetection detection(KidsBooks::page(book.get(), 0), frame, view.getZoomValue());
        const QWebElement tap = frame->findFirstElement(QStringLiteral("#crvx-vl-txt-1"));
        const QRect shown = tap.geometry();
        // The factor 4 is 2 / 0.5. Taking the expected values from the shown geometry keeps the
        // check independent of how the engine rounds it.
        QCOMPARE(detection.tapRectangle(), QRect(4 * shown.x(), 4 * shown.y(), 4 * shown.width(), 4 * shown.height()));
        // Reported at the view's zoom (rounded out to whole pixels).
        QVERIFY2(qAbs(shown.width() - 220) <= 1 && qAbs(shown.height() - 60) <= 1,
                 qPrintable(QStringLiteral("%1x%2").arg(shown.width()).arg(shown.height())));
        const QImage composed = detection.composePage();
        QCOMPARE(composed.size(), QSize(2000, 1200));
        // The point lies in the right half of the 2000 pixel wide page, so it must have the colour
        // of the second picture.
        QCOMPARE(QColor(composed.pixel(1500, 100)), QColor(200, 220, 255));

        ScriptedDialogs dialogs;
        QString recognised;
        // Registered before run(), which opens the dialog. The text is copied out while the dialog
        // exists, and stays empty if another kind of dialog appears, which then fails the check on
        // the recognised text.
        dialogs.answerDialog([&recognised](QDialog* dialog) {
            auto* results = qobject_cast<TextDetectionResults*>(dialog);
            recognised = results && results->resultEdit() ? results->resultEdit()->toPlainText() : QString();
            Artefacts::save(dialog, QStringLiteral("text-detection-result"));
            return int(QDialog::Accepted);
        });
        const bool done = detection.run(&view);
        const QString popup = frame->evaluateJavaScript(QStringLiteral("$('#crvx-vl-txt-mag-1').text()")).toString();
        QCOMPARE(done, inserted);
        if (inserted) {
            QVERIFY2(recognised.contains(QStringLiteral("HELLO WORLD")), qPrintable(recognised));
            QCOMPARE(popup.trimmed(), recognised.trimmed());
        } else {
            // A failed run shows one message and no result dialog, and the pop-up keeps its
            // placeholder text.
            QCOMPARE(dialogs.count(ScriptedDialogs::Dialog), 0);
            QCOMPARE(dialogs.count(ScriptedDialogs::Message), 1);
            QCOMPARE(dialogs.last(ScriptedDialogs::Message).text, QStringLiteral("No text detected."));
            QCOMPARE(popup, QStringLiteral("ENTER TEXT HERE"));
        }
        delete view.propertiesDock();
    }

    // The context menu's "Auto Detect Text" runs it on the current tap target.
    void fromTheContextMenu()
    {
        // A program that fails ends the run with a message, so the menu entry can be tested
        // without any OCR result.
        KidsTextDetection::setProgramName(QStringLiteral("false"));
        auto book = KidsBooks::make(m_temp->filePath(QStringLiteral("book")), m_temp->filePath(QStringLiteral("src")),
                                    false, 1);
        KidsBookDesignView view;
        QVERIFY(KidsBooks::loadedAfter(&view, [&] { view.setPageAndReload(KidsBooks::page(book.get(), 0)); }));
        DesignView::designFrame(view.webView())
            ->evaluateJavaScript(
                QStringLiteral("VLKidsEdit.addTapTargetWithTextPopup({left: 30, top: 40}, 200, 100, true);"
                               "VLKidsEdit.setCurrentEditElement('crvx-vl-txt-1');"));
        ScriptedDialogs dialogs;
        // The menu's answer has to be queued first, as showContextMenu() returns only after the
        // chosen action has run: the message is counted straight after it.
        dialogs.answerMenu(QStringLiteral("Auto Detect Text"));
        view.showContextMenu(QPoint(5, 5));
        QCOMPARE(dialogs.count(ScriptedDialogs::Message), 1);
        QCOMPARE(dialogs.last(ScriptedDialogs::Message).text, QStringLiteral("No text detected."));
        delete view.propertiesDock();
    }
};

SL_TEST_MAIN(TextDetectionTest)
#include "tst_textdetection.moc"
