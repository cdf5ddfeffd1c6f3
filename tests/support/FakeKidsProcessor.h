#pragma once

#include "KidsBook.h"
#include "KidsBookPage.h"
#include "KidsBookPageLayout.h"
#include "KidsPageProcessor.h"
#include "WebTestHarness.h"

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <QWebElement>
#include <QWebFrame>
#include <QtTest>

// Stands in for the kids' design view: shows a page's design-view HTML in an
// off-screen view and answers the page-script calls the book model makes.
// The text containers of a page are
//   <div class="c" data-side="0|1"><a class="app-crvx-magnify"><div class="txt">T</div></a></div>
// inside div.fs, and a side's data is the list of its texts.
class FakeKidsProcessor : public QObject, public Pellix::KidsPageProcessor
{
    Q_OBJECT

public:
    FakeKidsProcessor() { ++created; }
    ~FakeKidsProcessor() override { ++destroyed; }

    QObject* viewObject() override { return this; }
    void setPageAndReload(Pellix::Page* page) override
    {
        m_page = page;
        events << (page ? QStringLiteral("show %1").arg(page->index()) : QStringLiteral("show none"));
        if (!page) {
            m_harness.loadAndWait(QStringLiteral("<html><body></body></html>"));
            return;
        }
        m_harness.loadAndWait(page->designViewHtml());
        m_harness.evaluate(script());
        // A page whose script breaks half-way through its work.
        if (page->index() == throwAt)
            m_harness.evaluate(QStringLiteral("VLKidsEdit.shiftPageLeft = function () {"
                                              "  this.drop(0); this.drop(1); throw new Error('broken page'); };"));
        if (!reportLoaded || page->index() == silentAt)
            return;
        // The real view reports after the page's scripts ran, from the event loop.
        QTimer::singleShot(0, this, [this] { emit pageLoaded(); });
    }
    QWebFrame* designFrame() override { return m_harness.frame(); }
    void save() override
    {
        auto* page = qobject_cast<Pellix::KidsBookPage*>(m_page);
        if (!page)
            return;
        events << QStringLiteral("save %1").arg(page->index());
        page->setBodyHtml(m_harness.frame()->documentElement().findFirst(QStringLiteral("body")).toOuterXml());
    }

    // Registers a factory that makes these; the last one made is kept in last.
    static void install()
    {
        created = 0;
        destroyed = 0;
        events.clear();
        reportLoaded = true;
        silentAt = -1;
        throwAt = -1;
        setFactory([] { return last = new FakeKidsProcessor; });
    }

    static QString container(int side, const QString& text)
    {
        return QStringLiteral("<div class=\"c\" data-side=\"%1\"><a class=\"app-crvx-magnify\">"
                              "<div class=\"txt\">%2</div></a></div>")
            .arg(side)
            .arg(text);
    }

    // One side of a kids' spread page, as its current HTML holds it.
    struct Side
    {
        QString image;
        QStringList texts;
        bool operator==(const Side& other) const { return image == other.image && texts == other.texts; }
    };

    // A spread page appended to the book; each side gets an image and a text
    // named as given ("" for none). The images are made in sources.
    static Pellix::KidsBookPage* addSpreadPage(Pellix::KidsBook& book, const QString& sources, const QString& left,
                                               const QString& right)
    {
        auto* page = static_cast<Pellix::KidsBookPage*>(book.createPage(1, book.pageCount()));
        QString body;
        const QString names[] = {left, right};
        for (int index = 0; index < 2; ++index) {
            if (names[index].isEmpty())
                continue;
            const QString path = sources + QLatin1Char('/') + names[index] + QStringLiteral(".png");
            if (!QFileInfo::exists(path)) {
                QDir().mkpath(sources);
                QImage image(400, 600, QImage::Format_RGB32);
                image.fill(QColor::fromHsv(int(qHash(names[index]) % 360), 160, 200));
                image.save(path);
            }
            page->setImage(index, path, QString(), QRect());
            body += container(index, names[index]);
        }
        page->setBodyHtml(QStringLiteral("<body><div class=\"fs\"><div class=\"leftPage\" id=\"page-img-left\"></div>"
                                         "<div class=\"rightPage\" id=\"page-img-right\"></div>%1</div></body>")
                              .arg(body));
        return page;
    }
    static Side side(Pellix::KidsBookPage* page, int index)
    {
        Side result;
        result.image = page->imagePath(index);
        WebTestHarness harness;
        harness.loadAndWait(*page->kidsLayout()->storedEditedHtml());
        const QWebElementCollection texts = harness.frame()->documentElement().findAll(
            QStringLiteral("div.c[data-side=\"%1\"] div.txt").arg(index));
        for (const QWebElement& text : texts)
            result.texts << text.toPlainText();
        return result;
    }
    // The side as it should be: the image copied into the book under its name.
    static Side sideOf(const Pellix::KidsBook& book, const QString& name)
    {
        if (name.isEmpty())
            return Side();
        return Side{book.scaledImagesDir() + QLatin1Char('/') + name + QStringLiteral(".png"), {name}};
    }

    static inline int created = 0;
    static inline int destroyed = 0;
    static inline QStringList events;
    static inline bool reportLoaded = true;
    // The page at this index never reports that it is loaded.
    static inline int silentAt = -1;
    // The page script's shiftPageLeft on the page at this index throws.
    static inline int throwAt = -1;
    static inline FakeKidsProcessor* last = nullptr;

signals:
    void pageLoaded();

private:
    static QString script()
    {
        return QStringLiteral(R"(
window.VLKidsEdit = {
  texts: function (side) {
    var r = [];
    var all = document.querySelectorAll('div.c[data-side="' + side + '"] div.txt');
    for (var i = 0; i < all.length; ++i) r.push(all[i].textContent);
    return r;
  },
  put: function (side, texts) {
    var fs = document.querySelector('div.fs');
    for (var i = 0; texts && i < texts.length; ++i) {
      var c = document.createElement('div');
      c.className = 'c';
      c.setAttribute('data-side', side);
      c.innerHTML = '<a class="app-crvx-magnify"><div class="txt"></div></a>';
      c.querySelector('div.txt').textContent = texts[i];
      fs.appendChild(c);
    }
  },
  drop: function (side) {
    var all = document.querySelectorAll('div.c[data-side="' + side + '"]');
    for (var i = 0; i < all.length; ++i) all[i].parentNode.removeChild(all[i]);
  },
  getElementsData: function (side) {
    if (side !== 0 && side !== 1) return undefined;
    return this.texts(side);
  },
  shiftPageLeft: function (prevRight, partial) {
    var left = this.texts(0), right = this.texts(1);
    if (partial !== 1) { this.drop(0); this.put(0, right); }
    this.drop(1);
    this.put(1, prevRight instanceof Array ? prevRight : null);
    return left;
  }
};)");
    }

    WebTestHarness m_harness;
    Pellix::Page* m_page = nullptr;
};

namespace QTest {
template<> inline char* toString(const FakeKidsProcessor::Side& side)
{
    return qstrdup(QStringLiteral("%1 %2")
                       .arg(QFileInfo(side.image).fileName(), side.texts.join(QLatin1Char('|')))
                       .toUtf8()
                       .constData());
}
} // namespace QTest
