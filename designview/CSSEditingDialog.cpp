/*
 * Edits several style sheets through one web-based editor, with each combo box item holding its
 * own CSSEditingData copy. m_currentEntry is the working copy of the shown item: takeEditorText()
 * pulls the editor's text into it and stores it in the item, and buildEditorPage() loads it and
 * makes a fresh editor page. A switch or a save must take the text first, or the latest edits are
 * lost.
 */
#include "CSSEditingDialog.h"

#include "ui_CSSEditingDialog.h"

#include "CSSEditingJSB.h"
#include "ClassLogger.h"
#include "PageHtmlUtils.h"
#include "QFileUtils.h"
#include "ScriptRequires.h"
#include "SharedConstants.h"
#include "UserDialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QWebElement>
#include <QWebFrame>
#include <QWebPage>
#include <QWebSettings>

namespace {

VL_CLASS_LOGGER(logger, "CSSEditingDialog")

const QString editorTemplate = QStringLiteral(":/html/html/edit-css-template.html");
const QString editorScript = QStringLiteral(":/js/js/css-edit.js");

} // namespace

CSSEditingDialog::CSSEditingDialog(const QStringList& styleSheetPaths, const QString& pageLevelCss,
                                   const QString& pageFolder, const QString& bookFolder, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint
                          | Qt::WindowCloseButtonHint)
    , m_ui(new Ui::CSSEditingDialog)
    , m_bridge(new Pellix::CSSEditingJSB(this))
{
    m_ui->setupUi(this);
    // Connected before the first page is built, since the bridge has to be added again each time
    // the frame's script window is cleared.
    connect(m_ui->wvEditor->page()->mainFrame(), &QWebFrame::javaScriptWindowObjectCleared, this,
            &CSSEditingDialog::addBridgeObject);

    const Pellix::CSSEditingData pageEntry(pageLevelCss);
    m_ui->cbCSSFiles->addItem(pageEntry.displayName(), QVariant::fromValue(pageEntry));
    for (const QString& path : styleSheetPaths) {
        // A relative path starts at the page's folder: with /b/text, "../css/a.css" becomes
        // /b/css/a.css once cleaned. The path as given stays the caption.
        const QString absolute = QFileInfo(path).isAbsolute() ? path : QDir(pageFolder).filePath(path);
        const Pellix::CSSEditingData entry(QDir::cleanPath(QFileInfo(absolute).absoluteFilePath()), path, bookFolder);
        m_ui->cbCSSFiles->addItem(entry.displayName(), QVariant::fromValue(entry));
    }

    connect(m_ui->cbCSSFiles, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CSSEditingDialog::cssFileChanged);
    // Adding the first item to an empty combo box already selects it, so normally no signal comes
    // from this call and the first entry is set up by hand below.
    m_ui->cbCSSFiles->setCurrentIndex(0);
    takeEditorText();
    m_currentIndex = 0;
    m_currentEntry = entryAt(0);
    buildEditorPage();

    connect(m_ui->pbSaveAll, &QPushButton::clicked, this, &CSSEditingDialog::saveAllCSS);
    connect(m_ui->pbCancel, &QPushButton::clicked, this, &QWidget::close);
    // No menu of the web engine over the editor.
    m_ui->wvEditor->setContextMenuPolicy(Qt::CustomContextMenu);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

CSSEditingDialog::~CSSEditingDialog()
{
    for (int i = 0; i < m_ui->cbCSSFiles->count(); ++i)
        m_ui->cbCSSFiles->setItemData(i, QVariant());
}

Pellix::CSSEditingData CSSEditingDialog::currentEntry() const
{
    return m_currentEntry;
}

void CSSEditingDialog::cssFileChanged(int newIndex)
{
    // Must come first: m_currentIndex and m_currentEntry still belong to the entry being left.
    takeEditorText();
    m_currentIndex = newIndex;
    m_currentEntry = entryAt(newIndex);
    buildEditorPage();
}

void CSSEditingDialog::saveAllCSS()
{
    takeEditorText();
    logger().info(QStringLiteral("Saving edits to CSS"));
    QStringList failed;
    QString pageLevelCss;
    bool hasPageEntry = false;
    for (int i = 0; i < m_ui->cbCSSFiles->count(); ++i) {
        Pellix::CSSEditingData entry = entryAt(i);
        if (entry.isPageSpecific()) {
            pageLevelCss = entry.cssText();
            hasPageEntry = true;
            continue;
        }
        if (!entry.save()) {
            failed << entry.displayName();
            continue;
        }
        // entry is a copy, so the saved text that save() recorded must go back into the item. If
        // another sheet fails, the next attempt then skips this one as unchanged.
        m_ui->cbCSSFiles->setItemData(i, QVariant::fromValue(entry));
        // The working copy needs the new saved text too, or the next takeEditorText() would put
        // the old one back into the item.
        if (i == m_currentIndex)
            m_currentEntry = entry;
    }
    if (!failed.isEmpty()) {
        // The dialog stays open with the edits, so that nothing typed is lost.
        logger().error(QStringLiteral("Unable to save the style sheets %1").arg(failed.join(QStringLiteral(", "))));
        UserDialogs::warning(this, SharedConstants::appDisplayName,
                             tr("These style sheets could not be saved:\n%1").arg(failed.join(QLatin1Char('\n'))));
        return;
    }
    // Reached only when no file failed, so the page-level CSS is not announced by an attempt that
    // the user has to repeat.
    if (hasPageEntry)
        emit pageSpecificCSSModified(pageLevelCss);
    done(QDialog::Accepted);
}

void CSSEditingDialog::addBridgeObject()
{
    // The same bridge object serves each editor page in turn, so connections to its signals left
    // from the page before are dropped.
    m_bridge->disconnect();
    m_ui->wvEditor->page()->mainFrame()->addToJavaScriptWindowObject(QStringLiteral("bridge"), m_bridge.get());
}

void CSSEditingDialog::takeEditorText()
{
    // True on the constructor's first call, when no entry has been shown yet.
    if (m_currentEntry.isNull())
        return;
    if (m_currentEntry.isWritable()) {
        // Null until the editor page has made its editor: nothing to take yet.
        const QVariant text = m_ui->wvEditor->page()->mainFrame()->evaluateJavaScript(
            QStringLiteral("VLCSSEdit.getEditedCSS();"));
        if (text.type() == QVariant::String)
            m_currentEntry.setCssText(text.toString());
    }
    // Read-only entries are stored as well: load() changed only the working copy, and without this
    // the file would be read again when next shown.
    if (m_currentIndex >= 0 && m_currentIndex < m_ui->cbCSSFiles->count())
        m_ui->cbCSSFiles->setItemData(m_currentIndex, QVariant::fromValue(m_currentEntry));
}

void CSSEditingDialog::buildEditorPage()
{
    if (m_currentEntry.isNull())
        return;
    m_currentEntry.load();

    // The page is put together in a scratch page that runs nothing and loads
    // nothing, then shown in the editor.
    QWebPage scratch;
    scratch.settings()->setAttribute(QWebSettings::JavascriptEnabled, false);
    scratch.settings()->setAttribute(QWebSettings::AutoLoadImages, false);
    // editorTemplate begins with ":", so this gives "qrc:/html/html/edit-css-template.html", the
    // base for relative links in the template.
    const QUrl baseUrl(QStringLiteral("qrc") + editorTemplate);
    scratch.mainFrame()->setHtml(QFileUtils::readHtmlFile(editorTemplate), baseUrl);
    const QWebElement document = scratch.mainFrame()->documentElement();
    addHeadScript(document, ScriptRequires::resolveScripts(editorScript, QStringList()), QString());
    addStyleSheetLink(document, QStringLiteral(":/codemirror/codemirror/lib/codemirror.css"));
    addStyleSheetLink(document, QStringLiteral(":/css/css/css-edit.css"));
    // Loading this page clears the script window, which brings addBridgeObject() into play.
    m_ui->wvEditor->setHtml(scratch.mainFrame()->toHtml(), baseUrl);
}

Pellix::CSSEditingData CSSEditingDialog::entryAt(int index) const
{
    // A combo box without a selection has index -1, which gives the null entry that
    // takeEditorText() and buildEditorPage() skip.
    if (index < 0 || index >= m_ui->cbCSSFiles->count())
        return Pellix::CSSEditingData();
    const QVariant data = m_ui->cbCSSFiles->itemData(index);
    return data.canConvert<Pellix::CSSEditingData>() ? data.value<Pellix::CSSEditingData>() : Pellix::CSSEditingData();
}
