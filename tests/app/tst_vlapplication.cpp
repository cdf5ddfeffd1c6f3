/*
 * Tests the application object: it makes the main window, logs a standard exception from an event
 * handler instead of ending, and opens a book on a file-open event. The tests share the one window
 * behind MainWindow::instance(), which main() deletes after the run.
 */
#include "TestEnvironment.h"

#include "ScriptedDialogs.h"
#include "ShellFixtures.h"

#include "BookController.h"
#include "MainWindow.h"
#include "VLApplication.h"

#include <QFileOpenEvent>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QtTest>

#include <stdexcept>

namespace {

// Throws from its event handler, as a faulty slot would.
class Thrower : public QObject
{
public:
    int events = 0;

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::User) {
            // Counted before the throw, so the tests can tell that the event was delivered.
            ++events;
            throw std::runtime_error("boom");
        }
        return QObject::event(event);
    }
};

} // namespace

class VLApplicationTest : public QObject
{
    Q_OBJECT

private slots:
    void theWindowIsMadeByTheApplication()
    {
        QVERIFY(MainWindow::instance());
        QCOMPARE(MainWindow::instance(), MainWindow::instance());
        QVERIFY(!MainWindow::instance()->parent());
    }

    void aStandardExceptionDoesNotEndTheProgram()
    {
        Thrower thrower;
        // Also an assertion: Qt Test fails the test if the announced message never arrives, so it
        // must be set before the event is sent.
        QTest::ignoreMessage(QtCriticalMsg, "Exception thrown: boom");
        QEvent event(QEvent::User);
        QVERIFY(!QCoreApplication::sendEvent(&thrower, &event));
        QCOMPARE(thrower.events, 1);

        // Also from the event loop.
        QTest::ignoreMessage(QtCriticalMsg, "Exception thrown: boom");
        // A posted event belongs to the queue, which deletes it, so it is on the heap, unlike the
        // one sent above.
        QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
        QCoreApplication::sendPostedEvents(&thrower, QEvent::User);
        QCOMPARE(thrower.events, 2);
    }

    void fileOpenEventsOpenTheBook()
    {
        QTemporaryDir temp;
        // A saved book to open, and an unsaved one that is open.
        const QString opf = [&] {
            // This controller lives only inside the lambda, so the saved book is no longer held
            // when the window opens it.
            BookController maker;
            ShellFixtures::createBook(&maker, BookType::Kids, temp.filePath(QStringLiteral("saved")), 1);
            maker.saveBook();
            return maker.book()->opfPath();
        }();
        MainWindow* window = MainWindow::instance();
        BookController* controller = window->bookController();
        Pellix::FixedLayoutBook* open = ShellFixtures::createBook(controller, BookType::Comic,
                                                                  temp.filePath(QStringLiteral("open")), 1);

        ScriptedDialogs dialogs;
        // The unsaved-changes prompt comes first; Cancel keeps the open book.
        dialogs.answerDialog(QMessageBox::Cancel);
        QFileOpenEvent first(opf);
        QCoreApplication::sendEvent(qApp, &first);
        QCOMPARE(dialogs.count(ScriptedDialogs::Dialog), 1);
        QCOMPARE(controller->book(), open);
        QVERIFY(window->isVisible());
        QVERIFY(window->windowState() & Qt::WindowMaximized);

        dialogs.answerDialog(QMessageBox::Discard);
        QFileOpenEvent second(opf);
        QCoreApplication::sendEvent(qApp, &second);
        QVERIFY(controller->book());
        QVERIFY(controller->book() != open);
        // Canonical paths make the comparison independent of symbolic links in the temporary path.
        QCOMPARE(QFileInfo(controller->book()->opfPath()).canonicalFilePath(), QFileInfo(opf).canonicalFilePath());
        QVERIFY(controller->closeBook(false));
    }
};

int main(int argc, char* argv[])
{
    TestEnvironment environment;
    TestEnvironment::configureApplication();
    VLApplication app(argc, argv);
    VLApplicationTest test;
    const int result = QTest::qExec(&test, argc, argv);
    // Widgets must be destroyed while the application object still exists, so the window goes
    // before app leaves scope.
    delete MainWindow::instance();
    return result;
}

#include "tst_vlapplication.moc"
