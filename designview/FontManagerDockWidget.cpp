/*
 * Lists the font families that a book's style sheets declare and lets the user swap each for a
 * fallback font. A refresh loads the book's pages one after another in a hidden web view; the
 * resource tracker reports the fonts and style sheets they request, and each new sheet adds rows
 * for its families. Applying the choices then works on the lists that refresh gathered: it removes
 * manifest items, rewrites the sheets and saves the package. The page loads run a nested event
 * loop, so the book can be closed in the middle of a refresh.
 */
#include "FontManagerDockWidget.h"
#include "ui_FontManagerDockWidget.h"

#include "BoundedEventLoop.h"
#include "CSSUtils.h"
#include "ClassLogger.h"
#include "FixedLayoutBook.h"
#include "FontResourceTracker.h"
#include "OPFDocument.h"
#include "PackagePath.h"
#include "Page.h"
#include "SharedTypes.h"
#include "VLNonClosingProgressDialog.h"
#include "VLQWebView.h"

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QToolBar>
#include <QTreeWidgetItem>
#include <QUrl>
#include <QWebSettings>

namespace {

VL_CLASS_LOGGER(log, "FontManagerDockWidget")

// Index 0 leaves a row alone; the others are written into the style sheets
// as they stand, so they are never translated.
const QStringList fallbackFonts = {QStringLiteral("Ceacillia"), QStringLiteral("Georgia"), QStringLiteral("Lucida")};

} // namespace

FontManagerDockWidget::FontManagerDockWidget(QWidget* parent)
    : QDockWidget(parent)
    , m_ui(new Ui::FontManagerDockWidget)
{
    m_ui->setupUi(this);
    setAllowedAreas(Qt::AllDockWidgetAreas);

    m_controls = new QToolBar();
    m_controls->addAction(m_ui->actionRefresh);
    m_controls->addAction(m_ui->actionApply);

    m_tracker = new FontResourceTracker(this);
    connect(m_tracker, &FontResourceTracker::fontRequested, this, &FontManagerDockWidget::trackEmbeddedFont);
    connect(m_tracker, &FontResourceTracker::cssFileRequested, this, &FontManagerDockWidget::trackCssFile);
    m_hiddenView = new Pellix::Utils::VLQWebView(nullptr, HtmlOnly, m_tracker);
    // Pages are only read here for what they load: none of their scripts runs.
    m_hiddenView->settings()->setAttribute(QWebSettings::JavascriptEnabled, false);
    m_tracker->confineToFolder(QString());

    connect(m_ui->actionRefresh, &QAction::triggered, this, &FontManagerDockWidget::refreshFonts);
    connect(m_ui->actionApply, &QAction::triggered, this, &FontManagerDockWidget::applyChanges);
    m_ui->verticalLayout->setMenuBar(m_controls);
    retranslate();
}

FontManagerDockWidget::~FontManagerDockWidget()
{
    // The view's page still refers to the tracker, a child that goes later.
    delete m_hiddenView;
    // The toolbar is made without a parent and placed as the layout's menu bar; a widget deleted
    // here leaves its parent's child list, so it is not deleted twice.
    delete m_controls;
    delete m_ui;
}

void FontManagerDockWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDockWidget::changeEvent(event);
}

void FontManagerDockWidget::retranslate()
{
    m_ui->retranslateUi(this);
    m_controls->setWindowTitle(tr("Font Manager Controls"));
    for (QComboBox* box : qAsConst(m_fallbackBoxes))
        box->setItemText(0, tr("No Change"));
}

void FontManagerDockWidget::setContextBook(Pellix::FixedLayoutBook* book)
{
    log().debug(QStringLiteral("setting book inside Font Manager"));
    m_book = book;
}

void FontManagerDockWidget::trackEmbeddedFont(QString localFile)
{
    if (!m_fontFiles.contains(localFile))
        m_fontFiles << localFile;
}

// Gives the sheet's path inside the book folder, or an empty string to reject it. Both paths are
// made canonical first, so symbolic links and ".." are resolved before the comparison; a file that
// does not exist has an empty canonical path and is rejected too.
QString FontManagerDockWidget::bookStyleSheet(const QString& localFile) const
{
    if (!m_book)
        return QString();
    const QString folder = QFileInfo(m_book->bookFolder()).canonicalFilePath();
    const QString file = QFileInfo(localFile).canonicalFilePath();
    if (folder.isEmpty() || file.isEmpty())
        return QString();
    return PackagePath::resolveInside(folder, file);
}

void FontManagerDockWidget::trackCssFile(QString localFile)
{
    const QString path = bookStyleSheet(localFile);
    if (path.isEmpty()) {
        log().debug(QStringLiteral("Not tracking CSS file %1: it is not inside the book folder").arg(localFile));
        return;
    }
    // Pages of a book often link the same sheet, which is read once per refresh.
    if (m_cssFiles.contains(path))
        return;
    log().debug(QStringLiteral("Tracking CSS file %1").arg(path));
    m_cssFiles << path;

    QList<QTreeWidgetItem*> items;
    const QStringList faces = CSSUtils::fontFaces(path, QString());
    for (const QString& face : faces) {
        const QString family = CSSUtils::familyName(face);
        log().debug(QStringLiteral("Adding font family %1").arg(family));
        // A family has one row even when several sheets declare it; applyChanges tries each row on
        // every tracked sheet, so one row is enough.
        if (family.isEmpty() || m_families.contains(family))
            continue;
        m_families << family;
        auto* item = new QTreeWidgetItem;
        item->setText(0, family);
        item->setFont(0, QFont(family));
        items << item;
    }
    // The group goes on top; its rows get their fallback boxes from the
    // refresh that is running.
    m_ui->treeWidget->insertTopLevelItems(0, items);
    // Keeps m_rows in the tree's order: with rows A, B shown and a sheet that brings C, D, both
    // become C, D, A, B.
    m_rows = items + m_rows;
}

// The tree owns its items and the boxes set on them, so the pointers in m_rows and m_fallbackBoxes
// have to go together with its contents.
void FontManagerDockWidget::emptyList()
{
    m_families.clear();
    m_ui->treeWidget->clear();
    m_rows.clear();
    m_fallbackBoxes.clear();
    m_cssFiles.clear();
}

void FontManagerDockWidget::clearFontManager()
{
    emptyList();
    // Also ends a refresh that is waiting for a page: its loop tests m_book before it goes on to
    // the next one.
    m_book = nullptr;
    hide();
}

QComboBox* FontManagerDockWidget::newFallbackBox()
{
    auto* box = new QComboBox;
    box->addItem(tr("No Change"));
    box->addItems(fallbackFonts);
    return box;
}

// Null for a row that has no box yet, as for rows added while a refresh is still running.
QComboBox* FontManagerDockWidget::fallbackBox(QTreeWidgetItem* row) const
{
    return qobject_cast<QComboBox*>(m_ui->treeWidget->itemWidget(row, 1));
}

void FontManagerDockWidget::addNewFont(QString localFile)
{
    if (!m_book || m_fontFiles.contains(localFile))
        return;
    m_fontFiles << localFile;
    // A negative id means that Qt could not load the file; the user is told, and the row is added
    // all the same.
    if (QFontDatabase::addApplicationFont(localFile) < 0)
        emit consoleMessage(tr("Trying to add invalid font file %1").arg(localFile.toHtmlEscaped()));

    // The row is named after the file up to its first dot, not after the family stored in the
    // font: "Serif.Bold.ttf" gives "Serif".
    const QString name = QFileInfo(localFile).baseName();
    if (!m_families.contains(name))
        m_families << name;
    auto* item = new QTreeWidgetItem;
    item->setText(0, name);
    m_ui->treeWidget->insertTopLevelItem(0, item);
    QComboBox* box = newFallbackBox();
    m_ui->treeWidget->setItemWidget(item, 1, box);
    m_rows.prepend(item);
    m_fallbackBoxes.prepend(box);
}

// Waits until the page has ended loading or the timeout has passed. True says only that the load
// ended, not that it succeeded, since the handler ignores the signal's ok value. The tracker's
// signals arrive during this wait and fill the font and sheet lists.
bool FontManagerDockWidget::loadPageInHiddenView(const QString& path)
{
    BoundedEventLoop loop;
    bool finished = false;
    // The engine may finish before setUrl returns.
    const QMetaObject::Connection connection = connect(m_hiddenView, &QWebView::loadFinished, &loop,
                                                       [&finished, &loop] {
                                                           finished = true;
                                                           loop.quit();
                                                       });
    m_hiddenView->setUrl(QUrl::fromLocalFile(path));
    // When the load ended inside setUrl, the quit came before the loop was started and would not
    // stop it, so the wait is skipped.
    if (!finished)
        loop.execFor(m_pageLoadTimeout);
    disconnect(connection);
    if (finished)
        return true;
    log().error(QStringLiteral("Loading the HTML for validation timed out"));
    log().debug(path);
    // Its late end must not end the wait for the next page.
    m_hiddenView->stop();
    return false;
}

void FontManagerDockWidget::refreshFonts()
{
    // The nested event loop can deliver another click on the refresh action; a second run would
    // empty the lists that the first is still filling.
    if (m_refreshing)
        return;
    m_refreshing = true;
    log().debug(QStringLiteral("Refreshing list of fonts"));
    emptyList();

    ui::VLNonClosingProgressDialog dialog(nullptr);
    dialog.setLabelText(tr("Refreshing the list of fonts..."));
    dialog.setRange(0, 0);
    dialog.show();

    // Without a book the list stays empty and fontManagerLoaded is not emitted.
    if (!m_book) {
        log().debug(QStringLiteral("No book opened"));
        dialog.close();
        m_refreshing = false;
        return;
    }

    // Pages load the files of their own book only.
    m_tracker->confineToFolder(m_book->bookFolder());
    // The book may be closed while a page loads.
    for (int i = 0; m_book && i < m_book->pageCount() && !dialog.wasCanceled(); ++i) {
        const QString path = m_book->page(i)->filePath();
        log().debug(QStringLiteral("Processing page number %1 file %2").arg(i).arg(path));
        if (!loadPageInHiddenView(path))
            log().debug(QStringLiteral("page loading timed out"));
    }
    // The book's own fonts sheet is tracked even if no page requested it, and also after a cancel.
    // If a page did request it, trackCssFile ignores the repeat.
    if (m_book && QFileInfo::exists(m_book->fontsCssPath()))
        trackCssFile(m_book->fontsCssPath());
    dialog.close();

    // Boxes are made only now that no more rows get inserted, and are appended in tree order, so
    // m_fallbackBoxes runs parallel to the rows.
    for (int i = 0; i < m_ui->treeWidget->topLevelItemCount(); ++i) {
        QComboBox* box = newFallbackBox();
        m_ui->treeWidget->setItemWidget(m_ui->treeWidget->topLevelItem(i), 1, box);
        m_fallbackBoxes << box;
    }
    m_refreshing = false;
    if (m_book)
        emit fontManagerLoaded();
}

// Removes from the manifest the font files that the family's rules in this sheet load. For a sheet
// /book/css/a.css with the URL "../fonts/x.ttf", the source is /book/fonts/x.ttf; with the package
// file in /book, the href becomes "fonts/x.ttf".
void FontManagerDockWidget::dropFontManifestItems(const QString& cssFile, const QString& family)
{
    OPFDocument* opf = m_book->opfDocument();
    if (!opf)
        return;
    // The files the family's rules load, as the engine resolves their URLs.
    QStringList sources;
    const QUrl base = QUrl::fromLocalFile(cssFile);
    for (const QString& url : CSSUtils::fontFaceUrls(cssFile, family)) {
        const QUrl resolved = base.resolved(QUrl(url));
        if (resolved.isLocalFile())
            sources << QFileInfo(resolved.toLocalFile()).canonicalFilePath();
    }
    const QString opfFolder = QFileInfo(m_book->opfPath()).absolutePath();
    // The font paths are canonical, so the relative path is taken from the canonical folder;
    // through a linked folder it would climb out with "..". The href is then joined to the folder
    // as the book spells it.
    const QDir canonicalOpfFolder(QFileInfo(opfFolder).canonicalFilePath());
    for (const QString& font : qAsConst(m_fontFiles)) {
        const QString path = QFileInfo(font).canonicalFilePath();
        // A missing file has an empty canonical path, and sources can hold empty entries for the
        // same reason; without the first test two missing files would count as a match.
        if (path.isEmpty() || !sources.contains(path))
            continue;
        const QString href = canonicalOpfFolder.relativeFilePath(path);
        if (!opf->removeManifestItemByPath(QDir(opfFolder).filePath(href)).isNull())
            log().debug(QStringLiteral("Removed %1 from the manifest").arg(href));
    }
}

void FontManagerDockWidget::applyChanges()
{
    log().debug(QStringLiteral("Applying changes"));
    if (!m_book)
        return;
    for (const QString& cssFile : qAsConst(m_cssFiles)) {
        log().debug(QStringLiteral("Processing CSS File %1").arg(cssFile));
        // Every row with a choice is applied to every tracked sheet, because one sheet may declare
        // a family that another uses: 2 sheets and 3 chosen rows make 6 passes.
        for (int row = 0; row < m_rows.size(); ++row) {
            QComboBox* box = fallbackBox(m_rows.at(row));
            if (!box || box->currentIndex() == 0) {
                log().debug(QStringLiteral("Ignoring row %1").arg(row + 1));
                continue;
            }
            const QString family = m_rows.at(row)->text(0);
            const QString fallback = box->currentText();
            // Has to come before the faces are removed, since it reads the font URLs from those
            // very rules.
            dropFontManifestItems(cssFile, family);
            bool written = CSSUtils::removeFontFamilyFaces(cssFile, family);
            log().debug(QStringLiteral("Replacing with default font %1").arg(fallback));
            // The call stands left of &&, so the replacement is tried even when removing the faces
            // failed; either failure leads to the message.
            written = CSSUtils::replaceFontFamily(cssFile, family, fallback) && written;
            if (!written)
                emit consoleMessage(tr("Could not replace the font %1 in the style sheet %2")
                                        .arg(family.toHtmlEscaped(), cssFile.toHtmlEscaped()));
        }
    }
    OPFDocument* opf = m_book->opfDocument();
    // The package is saved once, after all sheets. A book without a package document gets the same
    // message as a failed save, and fontManagerLoaded is emitted in either case.
    if (!opf || !opf->save())
        emit consoleMessage(tr("Could not save the book's package %1").arg(m_book->opfPath().toHtmlEscaped()));
    emit fontManagerLoaded();
}
