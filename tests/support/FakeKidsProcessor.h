#pragma once

#include "KidsBookPage.h"
#include "KidsPageProcessor.h"
#include "WebTestHarness.h"

#include <QObject>
#include <QStringList>
#include <QTimer>
#include <QWebElement>
#include <QWebFrame>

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
        if (!reportLoaded)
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
        setFactory([] { return last = new FakeKidsProcessor; });
    }

    static QString container(int side, const QString& text)
    {
        return QStringLiteral("<div class=\"c\" data-side=\"%1\"><a class=\"app-crvx-magnify\">"
                              "<div class=\"txt\">%2</div></a></div>")
            .arg(side)
            .arg(text);
    }

    static inline int created = 0;
    static inline int destroyed = 0;
    static inline QStringList events;
    static inline bool reportLoaded = true;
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
