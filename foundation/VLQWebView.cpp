/*
 * A web view that ties its page to a network access manager and rewrites clipboard data around the
 * editing keys. Access mode and confinement are passed on to the manager the current page holds.
 * On a paste, copy or cut the base view does the editing, while m_savedClipboard carries a
 * snapshot from step to step: saveClipboard() has to fill it first, and restoreClipboard() hands
 * it back last.
 */
#include "VLQWebView.h"

#include "SharedConstants.h"
#include "VLNetworkAccessManager.h"
#include "VLQWebPage.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMimeData>
#include <QWebElement>
#include <QWebFrame>
#include <QWebSettings>

namespace Pellix {
namespace Utils {

namespace {

const QString vlHtmlFormat = QStringLiteral("text/vl-html");
const QString htmlFormat = QStringLiteral("text/html");

} // namespace

VLQWebView::VLQWebView(QWidget* parent, int accessMode, VLNetworkAccessManager* manager)
    : QWebView(parent)
    , m_mode(accessMode)
{
    auto* page = new VLQWebPage(this);
    if (!manager) {
        manager = new VLNetworkAccessManager(accessMode);
        m_ownsManager = true;
    }
    m_manager = manager;
    page->setNetworkAccessManager(m_manager);
    VLQWebPage::keepNothing();
    setPage(page);
    setAcceptDrops(false);
}

VLQWebView::~VLQWebView()
{
    if (!m_ownsManager)
        return;
    // Replies in flight belong to the manager and the page still refers to
    // them: the page goes first, or takes the manager with it.
    QWebPage* current = page();
    // A page the view owns goes before the manager. One owned elsewhere may outlive the view, so
    // the manager becomes its child and dies with it, unless that page uses another manager.
    if (current->parent() == this) {
        delete current;
        delete m_manager;
    } else if (current->networkAccessManager() == m_manager) {
        m_manager->setParent(current);
    } else {
        delete m_manager;
    }
}

void VLQWebView::keepLoadedFiles()
{
    if (auto* shown = qobject_cast<VLQWebPage*>(page()))
        shown->keepLoadedFiles();
}

void VLQWebView::stopKeepingLoadedFiles()
{
    if (auto* shown = qobject_cast<VLQWebPage*>(page()))
        shown->stopKeeping();
}

void VLQWebView::setNetworkAccessMode(int mode)
{
    if (auto* manager = qobject_cast<VLNetworkAccessManager*>(page()->networkAccessManager()))
        manager->setMode(mode);
}

void VLQWebView::confineToFolder(const QString& folder)
{
    if (auto* manager = qobject_cast<VLNetworkAccessManager*>(page()->networkAccessManager()))
        manager->confineToFolder(folder);
    if (auto* shown = qobject_cast<VLQWebPage*>(page()))
        shown->setContentNavigationAllowed(false);
}

void VLQWebView::setWebPage(QWebPage* page)
{
    page->setNetworkAccessManager(m_manager);
    // Files kept for another page were let through by that page's manager; emptying the cache
    // makes the new page's loads ask m_manager.
    VLQWebPage::keepNothing();
    setPage(page);
}

void VLQWebView::keyPressEvent(QKeyEvent* event)
{
    // The engine pastes, copies and cuts on these sequences; other keys leave
    // the clipboard alone.
    if (event->matches(QKeySequence::Paste)) {
        saveClipboard();
        preparePaste();
        QWebView::keyPressEvent(event);
        restoreClipboard();
        return;
    }
    const bool copies = event->matches(QKeySequence::Copy) || event->matches(QKeySequence::Cut);
    QWebView::keyPressEvent(event);
    if (copies) {
        keepCopy();
        restoreClipboard();
    }
}

void VLQWebView::saveClipboard()
{
    delete m_savedClipboard;
    m_savedClipboard = new QMimeData();
    if (const QMimeData* current = QApplication::clipboard()->mimeData(QClipboard::Clipboard)) {
        for (const QString& format : current->formats())
            m_savedClipboard->setData(format, current->data(format));
    }
}

void VLQWebView::preparePaste()
{
    auto* offered = new QMimeData();
    // The text "a\nb" is offered as the HTML "a<br>b", which keeps its line break. Data that
    // keepCopy() marked with vlHtmlFormat replaces this with its own HTML. With neither, the offer
    // stays empty.
    if (m_savedClipboard->hasText()) {
        QString text = m_savedClipboard->text();
        text.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
        offered->setHtml(text);
    }
    if (m_savedClipboard->hasFormat(vlHtmlFormat))
        offered->setHtml(m_savedClipboard->html());
    QApplication::clipboard()->setMimeData(offered, QClipboard::Clipboard);
}

void VLQWebView::keepCopy()
{
    saveClipboard();
    if (!m_savedClipboard->hasHtml())
        return;
    m_savedClipboard->setHtml(
        removeSpanStyleProperties(m_savedClipboard->html(), SharedConstants::clipboardStrippedStyleProperties));
    // The mark by which preparePaste() later knows this HTML and pastes its markup instead of the
    // plain text.
    m_savedClipboard->setData(vlHtmlFormat, m_savedClipboard->data(htmlFormat));
}

void VLQWebView::restoreClipboard()
{
    // The clipboard takes ownership here. Without the reset, the next saveClipboard() would delete
    // an object the view no longer owns.
    QApplication::clipboard()->setMimeData(m_savedClipboard, QClipboard::Clipboard);
    m_savedClipboard = nullptr;
}

QString removeSpanStyleProperties(const QString& html, const QStringList& properties)
{
    QWebPage page;
    // Only the markup and its computed style are needed.
    page.settings()->setAttribute(QWebSettings::JavascriptEnabled, false);
    page.settings()->setAttribute(QWebSettings::AutoLoadImages, false);
    page.settings()->setAttribute(QWebSettings::MediaEnabled, false);
    page.mainFrame()->setHtml(html, QUrl());
    const QWebElement body = page.mainFrame()->findFirstElement(QStringLiteral("body"));
    if (body.isNull())
        return QString();
    const QWebElementCollection spans = body.findAll(QStringLiteral("span"));
    // Each span is a copy, but a QWebElement is only a handle: the edits reach the document that
    // toInnerXml() reads. Setting an empty value removes the inline property.
    for (QWebElement span : spans) {
        for (const QString& name : properties) {
            if (!span.styleProperty(QStringLiteral("background-color"), QWebElement::ComputedStyle).isEmpty())
                span.setStyleProperty(name, QString());
        }
    }
    return body.toInnerXml();
}

} // namespace Utils
} // namespace Pellix
