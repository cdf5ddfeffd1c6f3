#include "TestMain.h"

#include "ReadingView.h"
#include "SharedTypes.h"
#include "VLQWebView.h"

#include <QPointer>

using Pellix::ReadingView;

class ReadingViewTest : public QObject
{
    Q_OBJECT

private slots:
    // In a session a reading borrows the kept view of its access mode; one
    // that starts while it is lent, or of another mode, never shares it. A
    // discarded view is not lent again, and the kept ones go with the last
    // session.
    void lending()
    {
        QPointer<Pellix::Utils::VLQWebView> kept;
        {
            const ReadingView::Session outer;
            {
                ReadingView reading(HtmlAndCss);
                kept = reading.view();
                ReadingView nested(HtmlAndCss);
                QVERIFY(nested.view() != reading.view());
                ReadingView other(HtmlOnly);
                QVERIFY(other.view() != reading.view());
            }
            QVERIFY(kept);
            {
                const ReadingView::Session inner;
                ReadingView again(HtmlAndCss);
                QCOMPARE(again.view(), kept.data());
            }
            QVERIFY(kept);
            {
                ReadingView again(HtmlAndCss);
                QCOMPARE(again.view(), kept.data());
                again.discard();
            }
            QVERIFY(!kept);
            ReadingView fresh(HtmlAndCss);
            kept = fresh.view();
        }
        QVERIFY(!kept);

        // Outside a session every reading has a view of its own.
        {
            ReadingView reading(HtmlAndCss);
            kept = reading.view();
        }
        QVERIFY(!kept);
    }
};

SL_TEST_MAIN(ReadingViewTest)
#include "tst_readingview.moc"
