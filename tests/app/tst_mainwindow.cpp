#include "TestMain.h"

#include "MainWindow.h"
#include "SharedConstants.h"

class MainWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void showsTitledWindowAndCloses()
    {
        auto* window = new MainWindow;
        window->setAttribute(Qt::WA_DeleteOnClose);
        QPointer<MainWindow> alive(window);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(window->windowTitle(), SharedConstants::appDisplayName);
        QVERIFY(window->close());
        QTRY_VERIFY(alive.isNull());
    }
};

SL_TEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
