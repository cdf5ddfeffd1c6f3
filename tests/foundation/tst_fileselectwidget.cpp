/*
 * Drives a FileSelectWidget through its child QLineEdit and QPushButton, as a user would, and
 * compares what it shows and returns. The cases rely on a small folder tree under the home
 * directory, which initTestCase creates before the others run. File dialogs are answered by
 * ScriptedDialogs: a case stores the answer, clicks the button, then reads back what was asked.
 * The table in browse_data supplies the mode, field text, expected start folder, answer and
 * resulting path.
 */
#include "FileSelectWidget.h"
#include "ScriptedDialogs.h"
#include "TestMain.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTranslator>

namespace {

class GermanTexts : public QTranslator
{
public:
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        // Both context and source must match. Any other text gets a null string, which Qt takes as
        // "no translation here" and falls back to the source text.
        if (qstrcmp(context, "FileSelectWidget") == 0 && qstrcmp(source, "Browse") == 0)
            return QStringLiteral("Durchsuchen");
        return QString();
    }
    // A QTranslator with no file loaded counts as empty, and installTranslator then returns false
    // and announces no language change. Answering false here makes this one count as a real
    // translation.
    bool isEmpty() const override { return false; }
};

} // namespace

class FileSelectWidgetTest : public QObject
{
    Q_OBJECT

    QString m_books; // a folder under home with a book file in it
    QString m_opf;

private slots:
    void initTestCase()
    {
        m_books = QDir::home().filePath(QStringLiteral("Books"));
        QVERIFY(QDir().mkpath(m_books + QStringLiteral("/one")));
        m_opf = m_books + QStringLiteral("/one/content.opf");
        QFile file(m_opf);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<package/>");
    }

    void form()
    {
        FileSelectWidget widget;
        QVERIFY(widget.isDirectoryMode());
        auto* field = widget.findChild<QLineEdit*>();
        QVERIFY(field->isReadOnly());
        QCOMPARE(field->minimumWidth(), 100);
        QCOMPARE(widget.findChild<QPushButton*>()->text(), QStringLiteral("Browse"));

        FileSelectWidget full(QStringLiteral("Previewer"), QStringLiteral("/opt/p"), false,
                              QStringLiteral("Programs (*)"));
        QVERIFY(!full.isDirectoryMode());
        QCOMPARE(full.findChild<QLabel*>()->text(), QStringLiteral("Previewer"));
        QCOMPARE(full.path(), QStringLiteral("/opt/p"));
    }

    void pathIsTrimmed()
    {
        FileSelectWidget widget;
        // Trimming happens when the path is read, not when it is set: the field goes on showing
        // the spaces and the tab.
        widget.setPath(QStringLiteral("  /home/me/Books \t"));
        QCOMPARE(widget.path(), QStringLiteral("/home/me/Books"));
        QCOMPARE(widget.findChild<QLineEdit*>()->text(), QStringLiteral("  /home/me/Books \t"));
    }

    void browse_data()
    {
        QTest::addColumn<bool>("directoryMode");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("startFolder");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("after");

        const QString home = QDir::homePath();
        // The absolute path of the home folder's QFileInfo is its parent, so /home/me gives /home.
        const QString above = QFileInfo(home).absolutePath();
        const QString books = QDir::home().filePath(QStringLiteral("Books"));
        const QString opf = books + QStringLiteral("/one/content.opf");
        QTest::newRow("folder, empty field: home") << true << "" << home << books << books;
        QTest::newRow("file, empty field: above home") << false << "" << above << opf << opf;
        QTest::newRow("folder from the field") << true << books << books << books + "/one" << books + "/one";
        QTest::newRow("file: the field's folder") << false << opf << books + "/one" << opf << opf;
        // An empty choice stands for a cancelled dialog, and the earlier path has to survive it.
        QTest::newRow("cancel keeps the field") << true << books << books << "" << books;
    }
    void browse()
    {
        QFETCH(bool, directoryMode);
        QFETCH(QString, path);
        QFETCH(QString, startFolder);
        QFETCH(QString, choice);
        QFETCH(QString, after);

        FileSelectWidget widget;
        widget.setLabelText(QStringLiteral("Library folder"));
        widget.setDirectoryMode(directoryMode);
        widget.setFilter(QStringLiteral("Books (*.opf)"));
        widget.setPath(path);
        widget.show();

        // The answer has to be in place before the click, since mouseClick delivers its events
        // directly and the dialog is asked for while that call runs.
        ScriptedDialogs dialogs;
        if (directoryMode)
            dialogs.answerDirectory(choice);
        else
            dialogs.answerOpenFile(choice);
        QTest::mouseClick(widget.findChild<QPushButton*>(), Qt::LeftButton);

        QCOMPARE(dialogs.asked().size(), 1);
        const ScriptedDialogs::Asked seen = dialogs.asked().constFirst();
        QCOMPARE(seen.kind, directoryMode ? ScriptedDialogs::Directory : ScriptedDialogs::OpenFile);
        QCOMPARE(seen.title, QStringLiteral("Library folder"));
        // For a file dialog the recorded folder also carries the filter, joined with ";;", so one
        // comparison covers both.
        if (directoryMode)
            QCOMPARE(seen.dir, startFolder);
        else
            QCOMPARE(seen.dir, startFolder + QStringLiteral(";;Books (*.opf)"));
        QCOMPARE(widget.path(), after);
    }

    void browseTextFollowsTheLanguage()
    {
        FileSelectWidget widget;
        GermanTexts german;
        // The language change reaches top-level widgets as a posted event;
        // they hand it to their children at once.
        QVERIFY(QCoreApplication::installTranslator(&german));
        // Delivers the pending language events to all receivers now, without running an event
        // loop; other kinds of events stay queued.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(widget.findChild<QPushButton*>()->text(), QStringLiteral("Durchsuchen"));
        // Removal announces a language change as well, so the button must return to its source
        // text once that event is delivered.
        QCoreApplication::removeTranslator(&german);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(widget.findChild<QPushButton*>()->text(), QStringLiteral("Browse"));
    }
};

SL_TEST_MAIN(FileSelectWidgetTest)
#include "tst_fileselectwidget.moc"
