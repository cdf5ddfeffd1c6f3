// Mouse events go through the window system interface, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include "PageScriptHarness.h"

#include "ScriptRequires.h"
#include "VLQWebView.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>
#include <QWebFrame>
#include <QWebPage>
#include <QtTest>

#include <functional>

// The page's way back to the harness: stub calls and the end of
// asynchronous cases.
class PageCaseRecorder : public QObject
{
    Q_OBJECT

public:
    explicit PageCaseRecorder(QObject* parent)
        : QObject(parent)
    {}

    // Asked on each stub call, not when the page is made, so a value changed later counts from the
    // next call on. While it is unset, every call answers as undefined.
    std::function<QVariant(const QString&, const QString&)> cannedValue;
    // Grows over all stubs and over page loads, in call order; load() does not empty it.
    QVariantList calls;

public slots:
    // {"defined", "value"}: the page cannot tell an invalid value from null.
    QVariantMap call(const QString& bridge, const QString& method, const QVariantList& arguments)
    {
        QVariantMap record;
        record.insert(QStringLiteral("bridge"), bridge);
        record.insert(QStringLiteral("method"), method);
        record.insert(QStringLiteral("args"), arguments);
        // Recorded before the answer is looked up, so calls of methods without a valid canned
        // value are listed too.
        calls << record;
        const QVariant value = cannedValue ? cannedValue(bridge, method) : QVariant();
        // A canned 5 goes out as {defined: true, value: 5}; an invalid variant has defined false,
        // which the stub function turns into undefined.
        return QVariantMap{{QStringLiteral("defined"), value.isValid()}, {QStringLiteral("value"), value}};
    }
    // Passes the page's report on as a signal, which finish() listens to only while it waits; a
    // report at another time is dropped.
    void finished(const QString& json) { emit caseFinished(json); }

signals:
    void caseFinished(const QString& json);
};

namespace {

const QString supportScript = QStringLiteral(SL_TEST_SUPPORT_DIR "/js/page-cases.js");

// Makes the stand-ins of the stub bridges in the page.
const char stubMaker[] = R"(
(function (name, methods, signalNames) {
    var stub = {};
    methods.forEach(function (method) {
        stub[method] = function () {
            var answer = __pageCases.call(name, method, Array.prototype.slice.call(arguments));
            return answer.defined ? answer.value : undefined;
        };
    });
    signalNames.forEach(function (signalName) {
        var handlers = [];
        stub[signalName] = {
            connect: function (first, second) {
                handlers.push(second === undefined ? { target: null, handler: first } : { target: first, handler: second });
            },
            disconnect: function (first, second) {
                var handler = second === undefined ? first : second;
                handlers = handlers.filter(function (entry) { return entry.handler !== handler; });
            },
            pageCasesEmit: function (args) {
                handlers.slice().forEach(function (entry) {
                    var handler = typeof entry.handler === "string" ? entry.target[entry.handler] : entry.handler;
                    handler.apply(entry.target, args);
                });
            }
        };
    });
    window[name] = stub;
})
)";

QString jsonText(const QJsonValue& value)
{
    // A JSON array of one holds any value; its text without the brackets is the value's.
    const QByteArray text = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    // For the text nl the array is ["nl"], 6 bytes; mid(1, 4) leaves "nl" with its quotes.
    return QString::fromUtf8(text.mid(1, text.size() - 2));
}

} // namespace

PageScriptHarness::PageScriptHarness(QObject* parent)
    : QObject(parent)
    , m_web(AnyLocal)
    , m_recorder(new PageCaseRecorder(this))
{
    m_recorder->cannedValue = [this](const QString& bridge, const QString& method) {
        // value() gives an empty stub for an unknown bridge and an invalid variant for an unknown
        // method, and adds neither to the maps.
        return m_stubs.value(bridge).returns.value(method);
    };
    // The name has to match the __pageCases that the script in stubMaker calls.
    m_web.addBridge(QStringLiteral("__pageCases"), m_recorder);
    QWebFrame* mainFrame = m_web.frame();
    // After the recorder is known to the page, before the page's first script.
    connect(mainFrame, &QWebFrame::javaScriptWindowObjectCleared, this, &PageScriptHarness::prepareWindow);
    connect(m_web.page(), &QWebPage::consoleMessageReceived, this,
            [this](QWebPage::MessageSource, QWebPage::MessageLevel level, const QString& message, int line,
                   const QString& source) {
                const QString text = QStringLiteral("%1 (%2:%3)").arg(message, source).arg(line);
                m_consoleMessages << text;
                // Every level is kept as a console message, but just the error level counts as a
                // failure, so a plain console.log() never fails a case.
                if (level == QWebPage::ErrorMessageLevel)
                    m_errors << text;
            });
}

PageScriptHarness::~PageScriptHarness() = default;

void PageScriptHarness::addBridge(const QString& name, QObject* bridge)
{
    m_web.addBridge(name, bridge);
}

void PageScriptHarness::addStubBridge(const QString& name, const QVariantMap& returns, const QStringList& signalNames)
{
    // Replaces a stub of the same name with its values and signals. The page's methods are the
    // keys of returns, so a method that should answer undefined still needs a key, with an invalid
    // variant.
    m_stubs.insert(name, Stub{returns, signalNames});
}

void PageScriptHarness::setStubReturn(const QString& bridge, const QString& method, const QVariant& value)
{
    // Creates the stub or the method when it is new, but a loaded page gets new names only when
    // its window is prepared again; for a known method the new value counts at once.
    m_stubs[bridge].returns.insert(method, value);
}

QVariantList PageScriptHarness::stubCalls(const QString& bridge, const QString& method) const
{
    QVariantList calls;
    for (const QVariant& call : m_recorder->calls) {
        const QVariantMap record = call.toMap();
        // An empty filter matches everything; when both are given, both have to match.
        if ((bridge.isEmpty() || record.value(QStringLiteral("bridge")) == bridge)
            && (method.isEmpty() || record.value(QStringLiteral("method")) == method))
            calls << call;
    }
    return calls;
}

void PageScriptHarness::clearStubCalls()
{
    m_recorder->calls.clear();
}

bool PageScriptHarness::emitStubSignal(const QString& bridge, const QString& signal, const QVariantList& arguments)
{
    // Looks at the harness's own list, so an unknown bridge or signal is turned down without
    // running a script.
    if (!m_stubs.value(bridge).signalNames.contains(signal))
        return false;
    // The bridge name goes in bare and so must be a script identifier. Bridge app, signal changed
    // and arguments 1 and "a" give: app["changed"].pageCasesEmit([1,"a"]); true;
    const QString statement = QStringLiteral("%1[%2].pageCasesEmit(%3); true;")
                                  .arg(bridge, scriptString(signal), jsonText(QJsonValue::fromVariant(arguments)));
    // pageCasesEmit() returns nothing, so the closing true is what tells that the handlers ran
    // through.
    return evaluate(statement).toBool();
}

// Runs each time the page gets a new window object, since that drops all earlier globals, the
// stubs among them.
void PageScriptHarness::prepareWindow()
{
    if (!m_locale.isEmpty())
        frame()->evaluateJavaScript(QStringLiteral("var locale = %1;").arg(scriptString(m_locale)));
    for (auto stub = m_stubs.cbegin(); stub != m_stubs.cend(); ++stub) {
        // Only the method names go to the page; the values stay here and are asked for through the
        // recorder, which is why setStubReturn() works after loading.
        const QStringList methods = stub->returns.keys();
        frame()->evaluateJavaScript(QStringLiteral("%1(%2, %3, %4);")
                                        .arg(QString::fromUtf8(stubMaker), scriptString(stub.key()),
                                             jsonText(QJsonArray::fromStringList(methods)),
                                             jsonText(QJsonArray::fromStringList(stub->signalNames))));
    }
}

bool PageScriptHarness::load(const PageFixture& fixture, int timeoutMs)
{
    // Set before the page loads, because prepareWindow() reads it while the load is under way.
    m_locale = fixture.locale;
    QStringList listed;
    // Each result is handed to the next call and the last one is used, so the list has to grow
    // from script to script.
    for (const QString& script : fixture.scripts)
        listed = ScriptRequires::resolveScripts(script, listed);
    // The support script comes first and the case files last, so that a case file can use the
    // names of all the others as it runs.
    m_scriptUrls = QStringList{QUrl::fromLocalFile(supportScript).toString()};
    // ":/js/js/common.js" becomes "qrc:/js/js/common.js", the URL form of the same resource.
    for (const QString& script : listed)
        m_scriptUrls << QStringLiteral("qrc") + script;
    // Made absolute, as a relative path would be looked up from the page's base URL instead of the
    // current folder.
    for (const QString& caseFile : fixture.caseFiles)
        m_scriptUrls << QUrl::fromLocalFile(QFileInfo(caseFile).absoluteFilePath()).toString();

    QString scripts;
    // Plain script tags run one after another in document order, which keeps the load order.
    // Escaping stops a & or a quote in a path from breaking the attribute.
    for (const QString& url : m_scriptUrls)
        scripts += QStringLiteral("<script type=\"text/javascript\" src=\"%1\"></script>\n").arg(url.toHtmlEscaped());
    QString html;
    if (fixture.documentHtml.isEmpty()) {
        // The three texts are filled in by one arg() call, so a "%2" within the fixture's own
        // markup stays as it is.
        html = QStringLiteral("<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\"/>\n"
                              "<title>page-script fixture</title>\n%1\n%2</head>\n<body>%3</body>\n</html>\n")
                   .arg(fixture.headHtml, scripts, fixture.bodyHtml);
    } else {
        html = fixture.documentHtml;
        const int headEnd = html.indexOf(QLatin1String("</head>"), 0, Qt::CaseInsensitive);
        // Without a closing head tag indexOf() gives -1 and the scripts go to the very start.
        html.insert(headEnd < 0 ? 0 : headEnd, scripts);
    }
    QUrl baseUrl = fixture.baseUrl;
    if (baseUrl.isEmpty()) {
        const QString folder = fixture.caseFiles.isEmpty() ? QDir::currentPath()
                                                           : QFileInfo(fixture.caseFiles.first()).absolutePath();
        // No such file has to exist, as the markup is passed in directly; only the folder matters.
        // With a case file /t/a.js, a link to "b.css" leads to /t/b.css.
        baseUrl = QUrl::fromLocalFile(folder + QStringLiteral("/fixture.html"));
    }
    // Sized before loading, so that the scripts meet the final size from the start.
    m_web.view()->resize(fixture.viewSize);
    // Has to come before the load: errors of an earlier page are dropped, those of this load are
    // kept.
    clearErrors();
    m_lastError.clear();
    if (!m_web.loadAndWait(html, baseUrl, timeoutMs)) {
        m_lastError = QStringLiteral("The fixture page did not load within %1 ms").arg(timeoutMs);
        return false;
    }
    // These errors stay in the list, so cases run after a failed load fail as well until
    // clearErrors().
    if (!m_errors.isEmpty()) {
        m_lastError = QStringLiteral("Script errors while loading: %1").arg(m_errors.join(QStringLiteral("; ")));
        return false;
    }
    return true;
}

QVariant PageScriptHarness::evaluate(const QString& script)
{
    // Gives the bare value: unlike the methods that return a CaseResult, it does not report
    // collected errors.
    return frame()->evaluateJavaScript(script);
}

CaseResult PageScriptHarness::evaluateJson(const QString& expression)
{
    // The parentheses let the expression start on a new line; a bare return would end there and
    // give undefined.
    const QString statement = QStringLiteral("PageCases.runBody(function () { return (%1); });").arg(expression);
    // With a limit of 0, an expression that turns out to be pending fails almost at once.
    return finish(evaluate(statement).toString(), 0);
}

CaseResult PageScriptHarness::evaluateAsync(const QString& functionSource, int timeoutMs)
{
    // The source is placed as an argument, so it must be a function expression without a closing
    // semicolon.
    return finish(evaluate(QStringLiteral("PageCases.runBody(%1);").arg(functionSource)).toString(), timeoutMs);
}

QStringList PageScriptHarness::caseNames()
{
    // The names travel as JSON text. When the script fails, the text is empty and so is the list.
    const QJsonArray names =
        QJsonDocument::fromJson(evaluate(QStringLiteral("PageCases.names();")).toString().toUtf8()).array();
    QStringList list;
    for (const QJsonValue& name : names)
        list << name.toString();
    return list;
}

CaseResult PageScriptHarness::runCase(const QString& name, int timeoutMs)
{
    // Runs on the page as earlier cases left it, and errors collected before still count against
    // this case.
    return finish(evaluate(QStringLiteral("PageCases.run(%1);").arg(scriptString(name))).toString(), timeoutMs);
}

CaseResult PageScriptHarness::finish(const QString& json, int timeoutMs)
{
    QString text = json;
    // A case that ended at once has another status and skips the wait. No events run between the
    // page's answer and the connections below, so a later end cannot be missed.
    if (QJsonDocument::fromJson(text.toUtf8()).object().value(QStringLiteral("status")) == QLatin1String("pending")) {
        // Ends with the case's done(), or early with a script error.
        text.clear();
        // Compared with below, so that errors from before the wait do not end it.
        const int errorsBefore = m_errors.size();
        QEventLoop loop;
        const QMetaObject::Connection onFinish = connect(m_recorder, &PageCaseRecorder::caseFinished, &loop,
                                                         [&](const QString& result) {
                                                             text = result;
                                                             loop.quit();
                                                         });
        // Runs after the recording connection made first.
        const QMetaObject::Connection onMessage = connect(m_web.page(), &QWebPage::consoleMessageReceived, &loop, [&] {
            // A log line leaves the count as it was and the wait goes on; an error raises it, say
            // from 0 to 1, and ends it.
            if (m_errors.size() > errorsBefore)
                loop.quit();
        });
        // Bound to the loop, so a timer still running when the case ends goes away with it.
        QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
        loop.exec();
        disconnect(onFinish);
        disconnect(onMessage);
        // Still empty means no report came: either the error count rose or the time ran out.
        if (text.isEmpty()) {
            CaseResult result;
            result.message = m_errors.size() > errorsBefore
                                 ? QStringLiteral("A script error ended the case")
                                 : QStringLiteral("The case did not end within %1 ms").arg(timeoutMs);
            return withErrors(result);
        }
    }
    CaseResult result;
    const QJsonObject object = QJsonDocument::fromJson(text.toUtf8()).object();
    // Text that is no JSON object, such as the empty text of a failed script, ends here.
    if (object.isEmpty()) {
        result.message = QStringLiteral("The page gave no result (is the support script loaded?)");
        return withErrors(result);
    }
    // Any other status, or none, is a failure, explained by the page's message.
    result.ok = object.value(QStringLiteral("status")) == QLatin1String("done");
    result.value = object.value(QStringLiteral("value"));
    result.message = object.value(QStringLiteral("message")).toString();
    return withErrors(result);
}

CaseResult PageScriptHarness::withErrors(CaseResult result) const
{
    if (m_errors.isEmpty())
        return result;
    // Even a case that reported done fails when the page had errors; its value is kept.
    result.ok = false;
    const QString errors = QStringLiteral("Script errors: %1").arg(m_errors.join(QStringLiteral("; ")));
    // "A script error ended the case" becomes "A script error ended the case; Script errors: ...".
    result.message = result.message.isEmpty() ? errors : result.message + QStringLiteral("; ") + errors;
    return result;
}

void PageScriptHarness::clearErrors()
{
    m_errors.clear();
    m_consoleMessages.clear();
}

bool PageScriptHarness::show()
{
    m_web.view()->show();
    // Mouse events reach the view through its window, so the window has to be exposed first; false
    // when that takes too long.
    return QTest::qWaitForWindowExposed(m_web.view());
}

QRect PageScriptHarness::elementRect(const QString& selector)
{
    // The box is relative to the visible part of the page, so it fits mouse positions but is out
    // of date after scrolling.
    const QVariantMap box = evaluate(QStringLiteral("(function () {"
                                                    "  var element = document.querySelector(%1);"
                                                    "  if (element === null) return null;"
                                                    "  var box = element.getBoundingClientRect();"
                                                    "  return {x: box.left, y: box.top, w: box.width, h: box.height};"
                                                    "}());")
                                         .arg(scriptString(selector)))
                                .toMap();
    // A null from the script turns into an empty map.
    if (box.isEmpty())
        return QRect();
    // Each number is rounded by itself: left 10.4 and width 20.5 give 10 and 21. An element that
    // is not displayed has an all-zero box, equal to the null rectangle.
    return QRect(qRound(box.value(QStringLiteral("x")).toDouble()), qRound(box.value(QStringLiteral("y")).toDouble()),
                 qRound(box.value(QStringLiteral("w")).toDouble()), qRound(box.value(QStringLiteral("h")).toDouble()));
}

QPoint PageScriptHarness::elementCenter(const QString& selector)
{
    // Without a match this is (0, 0), a real point of the view, so check elementRect() first when
    // the element may be missing.
    return elementRect(selector).center();
}

void PageScriptHarness::mouseMove(const QPoint& position)
{
    QTest::mouseMove(m_web.view(), position);
}

void PageScriptHarness::mousePress(const QPoint& position, Qt::MouseButton button)
{
    // The button stays down until mouseRelease(), so a drag is a press, moves and a release.
    QTest::mousePress(m_web.view(), button, Qt::NoModifier, position);
}

void PageScriptHarness::mouseRelease(const QPoint& position, Qt::MouseButton button)
{
    QTest::mouseRelease(m_web.view(), button, Qt::NoModifier, position);
}

void PageScriptHarness::mouseClick(const QPoint& position, Qt::MouseButton button)
{
    QTest::mouseClick(m_web.view(), button, Qt::NoModifier, position);
}

void PageScriptHarness::keyClick(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(m_web.view(), key, modifiers);
}

QString PageScriptHarness::scriptString(const QString& text)
{
    // The quotes are part of the result, so callers add none; inner quotes, backslashes and line
    // breaks come out escaped.
    return jsonText(QJsonValue(text));
}

void PageScriptHarness::addCaseRows(const PageFixture& fixture)
{
    QTest::addColumn<QString>("name");
    // This page is loaded just for the names and without setUp, so case files must not need added
    // bridges while they register their cases.
    PageScriptHarness harness;
    const QStringList names = harness.load(fixture) ? harness.caseNames() : QStringList();
    if (names.isEmpty()) {
        // Fails in the test function, with the reason.
        QTest::newRow("fixture") << QString();
        return;
    }
    for (const QString& name : names)
        QTest::newRow(qPrintable(name)) << name;
}

void PageScriptHarness::runCaseRow(const PageFixture& fixture, const std::function<void(PageScriptHarness&)>& setUp)
{
    QFETCH(QString, name);
    // A harness for each row keeps page state, stubs and errors from leaking between cases.
    PageScriptHarness harness;
    if (setUp)
        setUp(harness);
    // Checked before the name, so that the empty row of a failed fixture shows the load error.
    QVERIFY2(harness.load(fixture), qPrintable(harness.lastError()));
    QVERIFY2(!name.isEmpty(), "The case files register no cases");
    const CaseResult result = harness.runCase(name);
    QVERIFY2(result.ok, qPrintable(result.message));
}

#include "PageScriptHarness.moc"
