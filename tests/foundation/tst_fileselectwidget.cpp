#include "FileSelectWidget.h"
#include "TestMain.h"

#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTranslator>

namespace {

// What the open file dialog showed when it came up.
struct DialogSeen
{
    bool shown = false;
    QString caption;
    QString directory;
    QFileDialog::FileMode fileMode = QFileDialog::AnyFile;
    bool dirsOnly = false;
    QStringList nameFilters;
};

// Clicks Browse and plays the user in the file dialog: picks the choice, or
// cancels when the choice is empty. The dialog lists folders in the
// background, so it is accepted only once it holds the choice.
DialogSeen browseWith(FileSelectWidget* widget, const QString& choice)
{
    DialogSeen seen;
    QTimer driver;
    driver.setInterval(10);
    QObject::connect(&driver, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        if (!seen.shown) {
            seen.shown = true;
            seen.caption = dialog->windowTitle();
            seen.directory = dialog->directory().absolutePath();
            seen.fileMode = dialog->fileMode();
            seen.dirsOnly = dialog->testOption(QFileDialog::ShowDirsOnly);
            seen.nameFilters = dialog->nameFilters();
            if (choice.isEmpty()) {
                driver.stop();
                dialog->reject();
                return;
            }
            dialog->selectFile(choice);
        }
        if (dialog->selectedFiles() == QStringList{choice}) {
            driver.stop();
            static_cast<QDialog*>(dialog)->accept();
        }
    });
    driver.start();
    QTimer::singleShot(10000, [] {
        while (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    });
    QTest::mouseClick(widget->findChild<QPushButton*>(), Qt::LeftButton);
    return seen;
}

class GermanTexts : public QTranslator
{
public:
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (qstrcmp(context, "FileSelectWidget") == 0 && qstrcmp(source, "Browse") == 0)
            return QStringLiteral("Durchsuchen");
        return QString();
    }
    bool isEmpty() const override { return false; }
};

} // namespace

class FileSelectWidgetTest : public QObject
{
    Q_OBJECT

    QString m_books;  // a folder under home with a book file in it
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
        const QString above = QFileInfo(home).absolutePath();
        const QString books = QDir::home().filePath(QStringLiteral("Books"));
        const QString opf = books + QStringLiteral("/one/content.opf");
        QTest::newRow("folder, empty field: home") << true << "" << home << books << books;
        QTest::newRow("file, empty field: above home") << false << "" << above << opf << opf;
        QTest::newRow("folder from the field") << true << books << books << books + "/one" << books + "/one";
        QTest::newRow("file: the field's folder") << false << opf << books + "/one" << opf << opf;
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

        const DialogSeen seen = browseWith(&widget, choice);
        QVERIFY(seen.shown);
        QCOMPARE(seen.caption, QStringLiteral("Library folder"));
        QCOMPARE(seen.directory, startFolder);
        if (directoryMode) {
            QVERIFY(seen.fileMode != QFileDialog::ExistingFile);
            QVERIFY(seen.dirsOnly);
        } else {
            QCOMPARE(seen.fileMode, QFileDialog::ExistingFile);
            QCOMPARE(seen.nameFilters, QStringList{QStringLiteral("Books (*.opf)")});
        }
        QCOMPARE(widget.path(), after);
    }

    void browseTextFollowsTheLanguage()
    {
        FileSelectWidget widget;
        GermanTexts german;
        QVERIFY(QCoreApplication::installTranslator(&german));
        QTRY_COMPARE(widget.findChild<QPushButton*>()->text(), QStringLiteral("Durchsuchen"));
        QCoreApplication::removeTranslator(&german);
        QTRY_COMPARE(widget.findChild<QPushButton*>()->text(), QStringLiteral("Browse"));
    }
};

SL_TEST_MAIN(FileSelectWidgetTest)
#include "tst_fileselectwidget.moc"
