#pragma once

#include "WebTestHarness.h"

#include <QJsonValue>
#include <QMap>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <QUrl>
#include <QVariant>

#include <functional>

class PageCaseRecorder;
class QWebFrame;

// What a fixture page of a page-script test holds.
struct PageFixture
{
    // The scripts under test, as resource paths (":/js/js/common.js"). Each
    // is preceded by what its ".requires" lists name, in the order the views
    // load them.
    QStringList scripts;
    // Case scripts (file paths), loaded after the scripts under test.
    QStringList caseFiles;
    // Markup for the head (style sheet links) and the body.
    QString headHtml;
    QString bodyHtml;
    // Declared before any script runs, as the views do ("var locale = 'nl';");
    // nothing is declared when empty.
    QString locale;
    // A whole page to load in place of the one made of the parts above (a
    // template of the program): the harness's scripts, then those of the
    // fixture and the case files, go at the end of its head.
    QString documentHtml;
    // Where relative links of the markup lead; the case files' folder when empty.
    QUrl baseUrl;
    QSize viewSize{800, 600};
};

// The outcome of a case or an evaluation.
struct CaseResult
{
    bool ok = false;
    // What the case returned, through JSON.
    QJsonValue value;
    // Why it failed: its error, a script or console error, or the time limit.
    QString message;
};

// Page-script tests in the web engine the program uses: a fixture page
// loads the scripts under test in their real order, with stub bridges that
// record calls and return canned values; script cases run in the page and
// give their results back as JSON. Any script or console error of the page
// fails the case that was running. Mouse and key events are real events on
// the (offscreen) view; asynchronous cases are waited for with a bound.
//
// One test row per case (see tests/support/js/page-cases.js for writing cases):
//
//   void cases_data() { PageScriptHarness::addCaseRows(fixture()); }
//   void cases() { PageScriptHarness::runCaseRow(fixture()); }
class PageScriptHarness : public QObject
{
    Q_OBJECT

public:
    static constexpr int defaultTimeoutMs = 20000;

    explicit PageScriptHarness(QObject* parent = nullptr);
    ~PageScriptHarness() override;

    // Bridges, added before load(). A real object is known to the page as
    // name from the first script on and after every reload; the caller keeps it.
    void addBridge(const QString& name, QObject* bridge);
    // A stand-in made in the page: each method of returns records its calls
    // and answers its canned value (undefined for an invalid one; change it
    // with setStubReturn, also after load()); each signal
    // takes connect(handler) / connect(object, handler) and disconnect from
    // the page and is emitted by emitStubSignal.
    void addStubBridge(const QString& name, const QVariantMap& returns = QVariantMap(),
                       const QStringList& signalNames = QStringList());
    void setStubReturn(const QString& bridge, const QString& method, const QVariant& value);
    // The calls so far, each {"bridge", "method", "args"}, optionally of one
    // bridge or one method.
    QVariantList stubCalls(const QString& bridge = QString(), const QString& method = QString()) const;
    void clearStubCalls();
    // Runs the page's handlers of the stub's signal; false when the page has no such stub.
    bool emitStubSignal(const QString& bridge, const QString& signal, const QVariantList& arguments = QVariantList());

    // Loads the fixture page and waits for it; false when it did not load in
    // time or a script failed meanwhile (see lastError()).
    bool load(const PageFixture& fixture, int timeoutMs = defaultTimeoutMs);
    // The script URLs of the page, in load order.
    QStringList scriptUrls() const { return m_scriptUrls; }
    QString lastError() const { return m_lastError; }

    QVariant evaluate(const QString& script);
    // The expression's value through JSON.
    CaseResult evaluateJson(const QString& expression);
    // A script function taking done: its done(value), waited for with a bound.
    CaseResult evaluateAsync(const QString& functionSource, int timeoutMs = defaultTimeoutMs);
    // The names of the cases the case files registered.
    QStringList caseNames();
    CaseResult runCase(const QString& name, int timeoutMs = defaultTimeoutMs);

    // Script and console errors since the last load or clearErrors(), each
    // with its source and line.
    QStringList errors() const { return m_errors; }
    QStringList consoleMessages() const { return m_consoleMessages; }
    void clearErrors();

    // Shows the view (offscreen): mouse events need a window.
    bool show();
    // The element's box in the view; null when no element matches.
    QRect elementRect(const QString& selector);
    QPoint elementCenter(const QString& selector);
    void mouseMove(const QPoint& position);
    void mousePress(const QPoint& position, Qt::MouseButton button = Qt::LeftButton);
    void mouseRelease(const QPoint& position, Qt::MouseButton button = Qt::LeftButton);
    void mouseClick(const QPoint& position, Qt::MouseButton button = Qt::LeftButton);
    void keyClick(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

    WebTestHarness& web() { return m_web; }
    QWebFrame* frame() const { return m_web.frame(); }

    // A script string literal of the text.
    static QString scriptString(const QString& text);

    // The "name" column with one row per case of the fixture's case files
    // (one failing row when the fixture does not load).
    static void addCaseRows(const PageFixture& fixture);
    // Runs the current row's case on a fresh page; setUp adds bridges first.
    static void runCaseRow(const PageFixture& fixture, const std::function<void(PageScriptHarness&)>& setUp = nullptr);

private:
    void prepareWindow();
    CaseResult finish(const QString& json, int timeoutMs);
    CaseResult withErrors(CaseResult result) const;

    struct Stub
    {
        QVariantMap returns;
        QStringList signalNames;
    };

    WebTestHarness m_web;
    PageCaseRecorder* m_recorder;
    QMap<QString, Stub> m_stubs;
    QString m_locale;
    QStringList m_scriptUrls;
    QStringList m_errors;
    QStringList m_consoleMessages;
    QString m_lastError;
};
