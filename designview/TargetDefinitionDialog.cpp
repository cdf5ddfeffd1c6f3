/*
 * Shows a page in an embedded web view under a script-drawn rectangle and passes that rectangle in
 * and out as CSS pixel lengths. loadPage strips the page's own scripts, adds the rectangle's
 * script in a temporary parser view and hands the resulting markup to the visible view.
 * setRectAndExec then places the rectangle through the script's targetDefinition object and opens
 * the dialog only if the script confirms. On OK, accept reads the rectangle back and emits
 * rectChanged. loadPage has to come first, because both later steps talk to the script it put into
 * the page.
 */
#include "TargetDefinitionDialog.h"

#include "BookContext.h"
#include "ClassLogger.h"
#include "Page.h"
#include "PageHtmlUtils.h"
#include "ScriptRequires.h"
#include "UserDialogs.h"
#include "VLQWebView.h"
#include "VLSettings.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebElement>
#include <QWebFrame>
#include <QWebPage>
#include <QWebSettings>

#include <algorithm>
#include <memory>

namespace {

VL_CLASS_LOGGER(logger, "DesignView.DefineTarget")

const QString targetScript = QStringLiteral(":/js/js/target-definition.js");

// A CSS length in pixels: a plain number followed by "px".
bool isPixelLength(const QVariant& value)
{
    // Sign and fraction are optional, so "120px", "-3.5px" and ".5px" pass, while "120", "120 px",
    // "50%" and an empty value do not.
    static const QRegularExpression pattern(QStringLiteral("^-?(\\d+(\\.\\d*)?|\\.\\d+)px$"));
    return pattern.match(value.toString()).hasMatch();
}

// The text as a script string literal.
QString scriptString(const QString& text)
{
    // The text is wrapped in a one-element array so that the JSON writer does the quoting and
    // escaping; cutting off the brackets turns ["12px"] into "12px" with its quotes kept.
    const QByteArray json = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(json.mid(1, json.size() - 2));
}

} // namespace

TargetDefinitionDialog::TargetDefinitionDialog(QWidget* parent)
    : QDialog(parent)
    , m_webView(new Pellix::Utils::VLQWebView(this, AnyLocal))
    , m_buttonBox(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this))
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("TargetDefinitionDialog"));
    setWindowModality(Qt::ApplicationModal);
    resize(600, 600);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(4);
    layout->setContentsMargins(4, 4, 4, 4);
    m_webView->setObjectName(QStringLiteral("webView"));
    // The page may load files of its book only; no book yet.
    m_webView->confineToFolder(QString());
    m_webView->setUrl(QUrl(QStringLiteral("about:blank")));
    layout->addWidget(m_webView);
    m_buttonBox->setObjectName(QStringLiteral("buttonBox"));
    layout->addWidget(m_buttonBox);
    // OK runs this class's accept, which reports the rectangle before closing; Cancel goes
    // straight to reject, so no rectChanged is emitted.
    connect(m_buttonBox, &QDialogButtonBox::accepted, this, &TargetDefinitionDialog::accept);
    connect(m_buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // Without the unlocked inspector, the custom policy keeps the web view's built-in context menu
    // from opening.
    if (VLSettings::instance()->isAttributeUnlocked(VLSettings::WebInspector))
        m_webView->page()->settings()->setAttribute(QWebSettings::DeveloperExtrasEnabled, true);
    else
        m_webView->setContextMenuPolicy(Qt::CustomContextMenu);

    retranslateUi();
}

TargetDefinitionDialog::~TargetDefinitionDialog() = default;

bool TargetDefinitionDialog::loadPage(Pellix::Page* page)
{
    if (!page)
        return false;
    const QString html = page->editedHtml();
    if (html.isEmpty()) {
        logger().warn(QStringLiteral("Page is empty"));
        return false;
    }
    // Both views get the page's own file as base, so relative image and style links resolve as
    // they do in the page.
    const QUrl baseUrl = QUrl::fromLocalFile(page->filePath());

    // Parsed where nothing is fetched and no script runs; only the markup
    // with the rectangle's scripts goes on to the dialog's view.
    const QString safe = withoutPageScripts(html);
    if (safe.isEmpty())
        return false;
    // The dialog is the parser's parent, but the unique_ptr deletes it on leaving this function,
    // which also removes it from the dialog's children. Scripts are off here, so the injected one
    // first runs in the visible view.
    std::unique_ptr<Pellix::Utils::VLQWebView> parser(new Pellix::Utils::VLQWebView(this, HtmlOnly));
    parser->settings()->setAttribute(QWebSettings::JavascriptEnabled, false);
    parser->setHtml(safe, baseUrl);
    QWebFrame* frame = parser->page()->mainFrame();
    injectScripts(frame);
    addContentPolicy(frame->documentElement());
    // The folder is set before the markup, so that the new page's files are already requested
    // under its own book's limit. A page without a book gets the empty folder used at
    // construction.
    m_webView->confineToFolder(page->book() ? page->book()->bookFolder() : QString());
    m_webView->setHtml(frame->toHtml(), baseUrl);
    return true;
}

void TargetDefinitionDialog::injectScripts(QWebFrame* frame)
{
    addHeadScript(frame->documentElement(), ScriptRequires::resolveScripts(targetScript, QStringList()),
                  PageMarkers::injectedScriptClass);
}

void TargetDefinitionDialog::setRectAndExec(QVariant x, QVariant y, QVariant w, QVariant h)
{
    // All four values must pass before any reaches the script; one bad value leaves the rectangle
    // untouched.
    const QList<QVariant> values{x, y, w, h};
    bool placed = std::all_of(values.cbegin(), values.cend(), isPixelLength);
    if (placed) {
        // The typeof test makes the statement false instead of raising an error when the page has
        // no targetDefinition, and "=== true" keeps a setRect that returns nothing from counting
        // as success.
        const QString statement = QStringLiteral("typeof targetDefinition === 'object' && targetDefinition !== null"
                                                 " && targetDefinition.setRect(%1, %2, %3, %4) === true;")
                                      .arg(scriptString(x.toString()), scriptString(y.toString()),
                                           scriptString(w.toString()), scriptString(h.toString()));
        placed = m_webView->page()->mainFrame()->evaluateJavaScript(statement).toBool();
    }
    // Covers both a malformed length and a script that did not confirm, so the dialog never opens
    // here with an unplaced rectangle.
    if (!placed) {
        logger().error(QStringLiteral("Error in setting the coordinates for rectangle"));
        return;
    }
    UserDialogs::instance()->execDialog(this);
}

void TargetDefinitionDialog::accept()
{
    // If the script object is missing, the evaluation yields no object and the map stays empty,
    // which the key check below catches.
    const QVariantMap rect =
        m_webView->page()->mainFrame()->evaluateJavaScript(QStringLiteral("targetDefinition.getRect();")).toMap();
    // The order matches the arguments of rectChanged, which are picked by index.
    const QStringList keys{QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("width"), QStringLiteral("height")};
    if (std::all_of(keys.cbegin(), keys.cend(), [&rect](const QString& key) { return rect.contains(key); }))
        emit rectChanged(rect.value(keys.at(0)), rect.value(keys.at(1)), rect.value(keys.at(2)),
                         rect.value(keys.at(3)));
    else
        logger().error(QStringLiteral("The page has no panel view rectangle"));
    // The dialog closes as accepted even when no rectangle was found; the caller then gets no
    // rectChanged.
    QDialog::accept();
}

void TargetDefinitionDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

void TargetDefinitionDialog::retranslateUi()
{
    setWindowTitle(tr("Edit Panel View"));
}
