#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWebElement>

#include <functional>

class QWebFrame;

// Markers by which the program recognises what it put into a page: every
// style-sheet link it adds carries the attribute linkMarker, whose value names
// the sheet; scripts the editor injects carry the class injectedScriptClass.
namespace PageMarkers {
extern const QString linkMarker;
extern const QString templateStyle;
extern const QString fontStyle;
extern const QString createdStyle;
extern const QString injectedScriptClass;
// Prefix that turns a resource path (":/...") into the URL the views load.
extern const QString resourceScheme;
} // namespace PageMarkers

// Every data-app-crvx-magnify attribute written in double quotes (as the web
// engine serialises it, JSON quotes as &quot;) rewritten into apostrophes
// with plain double quotes inside; apostrophes in the value become &apos;.
QString escapeMagnifyAttributeQuotes(const QString& html);

// The following work on a page document shown in a web view (the main
// frame's document element) and change only its first head.

// Removes, from the document element and every element in it, each attribute
// of the given namespaces (the empty one for plain attributes) for which
// unwanted(namespace, name, value) holds; how many went.
int removeAttributesWhere(
    QWebElement document, const QStringList& namespaces,
    const std::function<bool(const QString& namespaceUri, const QString& name, const QString& value)>& unwanted);
// Appends a style-sheet link to the resource.
void addStyleSheetLink(QWebElement document, const QString& resourcePath);
// Replaces every link marked markerName=markerValue by one new link to href,
// appended as the head's last child.
void addMarkedStyleSheetLink(QWebElement document, const QString& markerName, const QString& markerValue,
                             const QString& href);
// The links marked markerName, by marker value, each list in document
// order: one query of the page for every kind.
QHash<QString, QList<QWebElement>> markedStyleSheetLinks(QWebElement document, const QString& markerName);
// The href of the last link of the list; empty when there is none.
QString lastHref(const QList<QWebElement>& links);
// Appends the element the markup makes as the head's last child and gives
// it (null when nothing could be made).
QWebElement appendToHead(QWebElement head, const QString& markup);
// Removes every way the page has to run script or to show another document:
// script, iframe, frame, object, embed, applet, base and noscript elements,
// meta refresh, event attributes (on*), form targets (action, formaction),
// xml:base, and any attribute whose value holds a javascript:, vbscript: or
// data: URL, unless the data is a raster picture (an SVG one can carry
// script).
void removePageScripts(QWebElement document);
// The page's markup with removePageScripts applied, read where nothing is
// fetched and no script runs, and read again until it reads back unchanged:
// the result parses into a document with nothing to remove, also where
// scripts run. Empty when the markup does not settle.
QString withoutPageScripts(const QString& html);
// Every charset the page declares (meta charset, meta http-equiv
// content-type) made UTF-8: the page's text was decoded once, and the engine
// is always handed it as UTF-8.
void declareUtf8(QWebElement document);
// The policy every view gives page content: scripts of the program's bundle
// only (no inline script, handler attribute or javascript: URL), no
// connection (requests from script, WebSockets), no plug-in or frame.
QString contentPolicy();
// A meta element of the policy, marked as the program's, made the first child
// of the head: the engine applies it to what it parses after it, which is all
// of the page. Nothing when the document has no head.
void addContentPolicy(QWebElement document);
// The markup with addContentPolicy applied, read where nothing is fetched
// and no script runs.
QString withContentPolicy(const QString& html);
// Removes the program's policy meta elements (a page saved from a view may
// carry them).
void removeContentPolicy(QWebElement document);
// The type and charset with which the views hand page bytes to the engine:
// a charset the page declares cannot change how they are read.
extern const QString pageContentType;

// Test seams: with the cleaner bypassed, removePageScripts and
// withoutPageScripts leave pages as they are; with the policy off,
// addContentPolicy adds none. Both off by default.
namespace PageWallTesting {
void setCleanerBypassed(bool bypassed);
void setPolicyOff(bool off);
} // namespace PageWallTesting

// Appends one script element per resource, in list order, with the class.
void addHeadScript(QWebElement document, const QStringList& resourcePaths, const QString& className);
// The first element whose id is the "id" entry of the map value; a null
// element when there is none, the frame is null or the value is null.
QWebElement elementById(QWebFrame* frame, const QVariant& value);
