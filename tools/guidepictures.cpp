// Takes the user guide's pictures from the running program, with sample books
// whose artwork is drawn here. Run it by hand after the window changed, on a
// virtual display large enough for the window, then look at the pictures and
// commit those worth keeping:
//   QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1600x1200x24" build/bin/guidepictures guide/pictures
// It works in a private home folder and answers every dialog through the
// dialog seam, so it never waits for a person.

#include "DevicePageWaits.h"
#include "ScriptedDialogs.h"
#include "TestEnvironment.h"
#include "WebTestHarness.h"

#include "ui_MainWindow.h"

#include "BookController.h"
#include "BookImporters.h"
#include "BookManagerDock.h"
#include "ComicPage.h"
#include "DesignView.h"
#include "DesignViewTab.h"
#include "FileBrowserTree.h"
#include "FixedLayoutBook.h"
#include "FontManagerDockWidget.h"
#include "KidsBookDesignView.h"
#include "KidsBookDetailsPage.h"
#include "KidsBookProcessor.h"
#include "KidsBookToolbar.h"
#include "MainWindow.h"
#include "Page.h"
#include "PreviewTab.h"
#include "QFileUtils.h"
#include "RegionPanelDetector.h"
#include "SharedConstants.h"
#include "TabManager.h"
#include "VLQWebView.h"
#include "ValidationMessage.h"
#include "ValidationResultDialog.h"
#include "ZoomLevelComboBox.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDockWidget>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadioButton>
#include <QSet>
#include <QSignalSpy>
#include <QTableView>
#include <QTextStream>
#include <QToolButton>
#include <QWebFrame>
#include <QWizard>

#include <functional>

namespace {

// Drives one main window through its own actions and docks and saves grabs of it as PNG files. The
// drawing functions write sample artwork into s_work and return the paths, which Session::newBook
// feeds to the file dialog. An answer has to be queued in ScriptedDialogs before the action that
// opens the dialog, and that order shapes all the steps below. One Session serves the wizards and
// the three books, each book being closed before the next is made. Failures are gathered in a flag
// that main turns into the exit code.
const int waitMs = 60000;

// Folder of the finished pictures. main sets it, and s_work, before the first picture is drawn or
// saved.
QString s_out;
// Folder of the sample artwork and of the books made from it, kept apart from the finished
// pictures.
QString s_work;

void say(const QString& line)
{
    // The temporary stream is flushed when the statement ends, so each line appears at once even
    // if a later step hangs.
    QTextStream(stdout) << line << '\n';
}

// A palette image when the picture has no more colours than a palette holds
// (the same pixels, a third of the bytes); else the colours as they are.
QImage compact(const QImage& image)
{
    // RGB32 stores four bytes per pixel with a fixed alpha, so a scan line can be read as QRgb
    // values and equal colours compare equal.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    QSet<QRgb> colours;
    // Both loops stop once a 257th colour is found, so a window full of gradients isn't scanned to
    // the end.
    for (int y = 0; y < rgb.height() && colours.size() <= 256; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width() && colours.size() <= 256; ++x)
            colours.insert(line[x]);
    }
    if (colours.size() > 256)
        return rgb;
    // A set has no defined order, so the palette, and with it the file's bytes, may differ between
    // runs although the pixels are the same.
    QVector<QRgb> table = colours.values().toVector();
    return rgb.convertToFormat(QImage::Format_Indexed8, table, Qt::ThresholdDither);
}

bool save(const QImage& image, const QString& name)
{
    const QString path = QDir(s_out).filePath(name + QStringLiteral(".png"));
    // PNG is lossless, so the quality number only steers compression: a low value such as 9 asks
    // for a small file at the cost of time.
    const bool saved = compact(image).save(path, "PNG", 9);
    say((saved ? QStringLiteral("wrote ") : QStringLiteral("could not write ")) + path);
    return saved;
}

bool save(QWidget* widget, const QString& name, const QRect& part = QRect())
{
    // Lets pending layout and paint events run first, so the grab shows the state the caller has
    // just set up.
    QCoreApplication::processEvents();
    // A size of -1 by -1 is how grab is told to take the whole widget. The null rectangle used as
    // the default has size 0 by 0 and must be translated.
    return save(widget->grab(part.isNull() ? QRect(QPoint(0, 0), QSize(-1, -1)) : part).toImage(), name);
}

// Artwork -------------------------------------------------------------------

void hills(QPainter& p, const QRect& r, const QColor& sky, const QColor& land)
{
    QLinearGradient air(r.topLeft(), r.bottomLeft());
    air.setColorAt(0, sky.lighter(130));
    air.setColorAt(1, sky);
    p.fillRect(r, air);
    QPainterPath ground;
    // The horizon is given as shares of the rectangle, so it suits any panel. For a panel at top
    // 60 with height 560 it starts at 60 + 392 = 452 on the left and ends near 407 on the right.
    // The path then closes through the two bottom corners.
    ground.moveTo(r.left(), r.top() + r.height() * 0.7);
    ground.cubicTo(r.left() + r.width() * 0.3, r.top() + r.height() * 0.55, r.left() + r.width() * 0.6,
                   r.top() + r.height() * 0.8, r.right(), r.top() + r.height() * 0.62);
    ground.lineTo(r.bottomRight());
    ground.lineTo(r.bottomLeft());
    ground.closeSubpath();
    p.fillPath(ground, land);
}

void fox(QPainter& p, const QPointF& at, qreal size)
{
    p.save();
    // The fox is drawn in units of a hundredth of its size around the given point. Ears reach 72
    // units up and legs 58 down, so at size 190 it covers about 137 pixels above the point and 110
    // below. The save and restore pair keeps this scale from the caller's later drawing.
    p.translate(at);
    p.scale(size / 100.0, size / 100.0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(226, 114, 38));
    p.drawEllipse(QRectF(-45, -10, 90, 50)); // body
    const QPolygonF tail(QVector<QPointF>{{40, 10}, {95, -25}, {80, 30}});
    p.drawPolygon(tail);
    p.drawEllipse(QRectF(-75, -45, 50, 45)); // head
    // Both ears form one outline whose lower corners lie inside the head, so no gap shows between
    // them.
    const QPolygonF ears(QVector<QPointF>{{-72, -30}, {-66, -70}, {-52, -40}, {-50, -40}, {-38, -72}, {-30, -35}});
    p.drawPolygon(ears);
    p.setBrush(Qt::white);
    // The white tip shares two corners with the tail and has to be painted after it.
    p.drawPolygon(QPolygonF(QVector<QPointF>{{80, 30}, {95, -25}, {88, 12}}));
    p.setBrush(QColor(60, 40, 30));
    p.drawEllipse(QRectF(-62, -30, 7, 7));
    p.drawEllipse(QRectF(-78, -18, 8, 6));
    p.setBrush(QColor(120, 60, 20));
    for (int leg : {-35, -15, 15, 30})
        p.drawRect(QRectF(leg, 30, 9, 28));
    p.restore();
}

void tree(QPainter& p, const QPointF& foot, qreal height)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(110, 75, 45));
    // Trunk and crown overlap by a tenth of the height: at 330 the trunk rises 132 pixels from the
    // foot and the crown begins 99 above it. The crown is drawn second and hides the joint. Pen
    // and brush stay changed for the caller.
    p.drawRect(QRectF(foot.x() - height * 0.05, foot.y() - height * 0.4, height * 0.1, height * 0.4));
    p.setBrush(QColor(46, 125, 70));
    p.drawEllipse(QRectF(foot.x() - height * 0.3, foot.y() - height, height * 0.6, height * 0.7));
}

// A kids' picture: a fox under the sky, with a moon or a sun.
QString kidsPicture(int number)
{
    // The size equals the resolution that kidsPictures gives the book; change both together.
    QImage image(768, 1024, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Even numbers are night scenes, so neighbouring pages are easy to tell apart.
    const bool night = number % 2 == 0;
    hills(p, image.rect(), night ? QColor(40, 50, 110) : QColor(110, 180, 230),
          night ? QColor(40, 90, 60) : QColor(96, 170, 80));
    p.setPen(Qt::NoPen);
    p.setBrush(night ? QColor(245, 240, 200) : QColor(250, 204, 70));
    p.drawEllipse(QRectF(520, 90, 130, 130));
    tree(p, QPointF(140, 760), 330);
    tree(p, QPointF(660, 720), 260);
    // The fox moves 30 pixels to the right per page, from x = 390 on page 1 to 480 on page 4.
    fox(p, QPointF(360 + 30 * number, 820), 190);
    p.end();
    // Two padded digits, as in fox-01.png, keep the order by name equal to the page order.
    const QString path = QDir(s_work).filePath(QStringLiteral("fox-%1.png").arg(number, 2, 10, QLatin1Char('0')));
    image.save(path);
    return path;
}

// A comic page: panels on white, each with a small scene, for detection.
QString comicPicture(int number)
{
    QImage image(1200, 1920, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The panels leave white gutters of 60 pixels between rows and 40 between columns, with a
    // margin of 60 all round. Detection needs these gaps, so a new panel must not touch its
    // neighbours.
    const QList<QRect> panels{
        {60, 60, 1080, 560}, {60, 680, 520, 560}, {620, 680, 520, 560}, {60, 1300, 340, 560}, {440, 1300, 700, 560}};
    const QList<QColor> skies{{120, 190, 235}, {250, 200, 120}, {140, 120, 200}, {110, 180, 220}, {240, 150, 110}};
    for (int i = 0; i < panels.size(); ++i) {
        const QRect r = panels.at(i);
        p.save();
        // The clip keeps hills and fox out of the gutters. It is lifted before the frame is drawn,
        // since the 8 pixel pen straddles the edge and would lose its outer half.
        p.setClipRect(r);
        // Adding the page number shifts the colours: panel 0 takes the second sky on page 1 and
        // the third on page 2.
        hills(p, r, skies.at((i + number) % skies.size()), QColor(90, 150, 80));
        fox(p, QPointF(r.center().x(), r.bottom() - 90), 120 + 20 * (i % 3));
        if (i % 2 == 0) {
            // A speech balloon.
            p.setPen(QPen(Qt::black, 3));
            p.setBrush(Qt::white);
            const QRectF balloon(r.left() + 30, r.top() + 30, r.width() * 0.45, 110);
            p.drawEllipse(balloon);
        }
        p.restore();
        p.setPen(QPen(Qt::black, 8));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r);
    }
    p.end();
    const QString path = QDir(s_work).filePath(QStringLiteral("comic-%1.png").arg(number, 2, 10, QLatin1Char('0')));
    image.save(path);
    return path;
}

// A manga page in black and white, with its number in the first panel.
QString mangaPicture(int number)
{
    QImage image(758, 1024, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QList<QRect> panels{{30, 30, 698, 420}, {30, 480, 330, 510}, {390, 480, 338, 510}};
    for (int i = 0; i < panels.size(); ++i) {
        const QRect r = panels.at(i);
        // The greys darken from panel to panel: 225, 195, 165.
        p.fillRect(r, QColor(225 - 30 * i, 225 - 30 * i, 225 - 30 * i));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(60, 60, 60));
        // Rooftops against the sky.
        for (int house = 0; house < 3; ++house) {
            const int w = r.width() / 3;
            const int x = r.left() + house * w;
            // The remainder varies the heights by 0, 25 or 50 pixels. In the first panel of page
            // 1, 420 pixels high, the three houses measure 165, 190 and 140.
            const int h = r.height() / 3 + 25 * ((house + number + i) % 3);
            p.drawRect(QRect(x + 10, r.bottom() - h, w - 20, h));
            p.drawPolygon(QPolygon(QVector<QPoint>{
                {x + 5, r.bottom() - h}, {x + w / 2, r.bottom() - h - 40}, {x + w - 5, r.bottom() - h}}));
        }
        p.setPen(QPen(Qt::black, 5));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r);
    }
    // Text is drawn with the pen, so the colour is set again here instead of relying on what the
    // loop left behind.
    p.setPen(Qt::black);
    QFont font = p.font();
    font.setPixelSize(90);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRect(30, 30, 698, 200), Qt::AlignCenter, QString::number(number));
    p.end();
    const QString path = QDir(s_work).filePath(QStringLiteral("manga-%1.png").arg(number, 2, 10, QLatin1Char('0')));
    image.save(path);
    return path;
}

// The window ------------------------------------------------------------------

class Session
{
public:
    // This size is the one seen in the welcome picture; arrange sets another for the pictures of
    // open books.
    Session()
    {
        m_window.resize(1180, 820);
        m_window.show();
    }

    MainWindow& window() { return m_window; }
    ScriptedDialogs& dialogs() { return m_dialogs; }

    // A new book made as the wizards leave it, its pictures given to the
    // page manager's first offer of pages.
    Pellix::FixedLayoutBook* newBook(BookMetadata metadata, const QStringList& pictures)
    {
        // The title doubles as the folder name, so each sample book needs its own title, made of
        // characters a folder name may hold.
        const QString folder = QDir(s_work).filePath(metadata.title());
        // Queued before createBook, because the offer of pages comes while the book is being made.
        m_dialogs.answerOpenFiles(pictures);
        m_window.bookController()->createBook(metadata, folder);
        QCoreApplication::processEvents();
        Pellix::FixedLayoutBook* book = m_window.currentBook();
        // One page per picture is expected. A different count means the pictures didn't all
        // arrive, and the later steps would select rows that don't exist.
        if (!book || book->pageCount() != pictures.size()) {
            say(QStringLiteral("the book %1 was not made").arg(metadata.title()));
            return nullptr;
        }
        return book;
    }

    FileBrowserTree* tree()
    {
        return m_window.pageManager()->findChild<FileBrowserTree*>(QStringLiteral("twComicTree"));
    }

    DesignView* designView() const
    {
        TabManager* tabs = m_window.tabManager();
        // The design tab is expected in first place. value, unlike at, yields null for an empty
        // list, so the result is null when there are no tabs or the first is of another type.
        auto* design = tabs ? qobject_cast<DesignViewTab*>(tabs->tabs().value(0)) : nullptr;
        return design ? design->view() : nullptr;
    }

    // Clicks the page's row, waiting for the design view when it reports.
    bool selectRow(int row, bool waitForDesign = true)
    {
        QTreeWidgetItem* bookRow = tree()->topLevelItem(0);
        if (!bookRow || bookRow->childCount() <= row)
            return false;
        DesignView* view = designView();
        // The spy starts before the click. A page that loads during the click is already counted,
        // and the wait below is then skipped instead of running into its time limit.
        QSignalSpy loaded(view, &DesignView::pageLoaded);
        tree()->setCurrentItem(bookRow->child(row), 0, QItemSelectionModel::ClearAndSelect);
        // setCurrentItem moves the selection but doesn't emit itemClicked, which Qt sends for
        // mouse clicks, so the signal is sent by hand.
        emit tree()->itemClicked(bookRow->child(row), 0);
        return !waitForDesign || !loaded.isEmpty() || loaded.wait(waitMs);
    }

    QVariant evaluate(const QString& script) const
    {
        DesignView* view = designView();
        auto* kids = qobject_cast<KidsBookDesignView*>(view);
        // A script reaches the page only through a kids' design view. With any other view nothing
        // runs and an invalid QVariant comes back.
        return kids ? DesignView::designFrame(kids->webView())->evaluateJavaScript(script) : QVariant();
    }

    QDockWidget* dock(const char* name) const
    {
        // Looks only at direct children of the window, and returns null when the name isn't found.
        return m_window.findChild<QDockWidget*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
    }

    void closeBook()
    {
        // Discard answers a question about unsaved changes, should closing ask one. The final
        // clear removes an answer that went unused, so it can't reach a dialog of the next book.
        m_dialogs.answerDialog(int(QMessageBox::Discard));
        m_window.form()->actionCloseBook->trigger();
        QCoreApplication::processEvents();
        m_dialogs.clear();
    }

    // The window at the guide's size, with the HTML and preview tabs shown
    // and the page zoomed to fit.
    void arrange(int zoom, const QSize& size = QSize(1280, 860))
    {
        m_window.resize(size);
        // These actions toggle, so one that is already checked is left alone: triggering it would
        // hide its tab.
        for (QAction* tab : {m_window.form()->actionHtml_View, m_window.form()->actionPreview}) {
            if (!tab->isChecked())
                tab->trigger();
        }
        // Each visible zoom box receives the same text, such as "60%", so the views shown side by
        // side agree.
        for (ZoomLevelComboBox* box : m_window.findChildren<ZoomLevelComboBox*>()) {
            if (box->isVisible())
                box->setCurrentText(QStringLiteral("%1%").arg(zoom));
        }
        QCoreApplication::processEvents();
    }

private:
    // Declared before the window, so it is constructed first and destroyed last and is there for
    // the window's whole life.
    ScriptedDialogs m_dialogs;
    MainWindow m_window;
};

// Holds what the sample books have in common. Resolution, orientation and writing mode depend on
// the artwork and are set by the callers.
BookMetadata sampleMetadata(BookType type, const QString& title)
{
    BookMetadata m;
    m.setTitle(title);
    m.setCreator(QStringLiteral("Ada Quill"));
    m.setPublisher(QStringLiteral("Fernhouse"));
    m.setLanguage(QStringLiteral("en"));
    m.setBookType(type);
    m.setLayoutType(LayoutType::SinglePage);
    return m;
}

bool kidsPictures(Session& session)
{
    BookMetadata metadata = sampleMetadata(BookType::Kids, QStringLiteral("The Little Fox"));
    metadata.setResolutionWidth(768);
    metadata.setResolutionHeight(1024);
    metadata.setOrientationLock(OrientationLock::Portrait);
    QStringList pictures;
    for (int i = 1; i <= 4; ++i)
        pictures << kidsPicture(i);
    if (!session.newBook(metadata, pictures) || !session.selectRow(0))
        return false;
    auto* toolbar = session.window().findChild<KidsBookToolbar*>();
    if (!toolbar)
        return false;
    // The answer must be waiting before the click, as the button's dialog runs inside it.
    session.dialogs().answerDialog(QDialog::Accepted);
    toolbar->addTextButton()->click();
    QCoreApplication::processEvents();
    // The script counts on the new text box having this id. If the id were different, the lookup
    // would give null, the script would stop, and the picture would show the box without the
    // sentence.
    session.evaluate(
        QStringLiteral("var box = document.getElementById('crvx-vl-txt-1');"
                       "box.innerHTML = 'Once upon a time, a little fox lived at the edge of the wood.';"));
    // At 60% the page measures about 461 by 614 pixels, which fits the window's height of 860.
    session.arrange(60);
    bool ok = save(&session.window(), QStringLiteral("kids-page"));

    // Book Settings > Metadata.
    session.dialogs().answerDialog([&ok](QDialog* dialog) {
        ok = save(dialog, QStringLiteral("metadata")) && ok;
        return int(QDialog::Rejected);
    });
    session.window().pageManager()->findChild<QAction*>(QStringLiteral("actionMetaDataSetting"))->trigger();

    // A font of the book's own, used by the text, in the font manager.
    session.dialogs().answerOpenFiles({QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf")});
    session.window().form()->actionAddEmbeddedFont->trigger();
    // Going to the second page and back loads the first one again after the font was added, before
    // the script refers to its family.
    if (!session.selectRow(1) || !session.selectRow(0))
        return false;
    session.evaluate(QStringLiteral("document.getElementById('crvx-vl-txt-1').style.fontFamily = 'DejaVu Serif';"));
    // The font was applied by a script inside the page, so the book is saved before the font
    // manager is refreshed.
    session.window().form()->actionSave->trigger();
    FontManagerDockWidget* fonts = session.window().fontManager();
    if (!fonts)
        return false;
    fonts->show();
    fonts->findChild<QAction*>(QStringLiteral("actionRefresh"))->trigger();
    fonts->resize(320, 200);
    return save(fonts, QStringLiteral("font-manager")) && ok;
}

bool comicPictures(Session& session)
{
    BookMetadata metadata = sampleMetadata(BookType::Comic, QStringLiteral("Fox and Friends"));
    metadata.setResolutionWidth(1200);
    metadata.setResolutionHeight(1920);
    metadata.setOrientationLock(OrientationLock::Portrait);
    QStringList pictures;
    for (int i = 1; i <= 3; ++i)
        pictures << comicPicture(i);
    if (!session.newBook(metadata, pictures) || !session.selectRow(0))
        return false;
    // Queued for the message of the detection run, which the next line starts.
    session.dialogs().answerMessage(QMessageBox::Ok);
    session.window().form()->actionDetectAllPages->trigger();
    QCoreApplication::processEvents();
    // Finding no panels is only reported. The picture is still taken, so the output has to be read
    // as well as the exit code.
    auto* detected = qobject_cast<Pellix::ComicPage*>(session.window().currentBook()->page(0));
    if (!detected || detected->regions().isEmpty())
        say(QStringLiteral("no panels were detected"));
    if (QDockWidget* panels = session.dock("PanelManagerDock"))
        panels->show();
    // Detection ran while the first page was open. Visiting the second page and returning loads it
    // afresh, with the regions it now has.
    if (!session.selectRow(1) || !session.selectRow(0))
        return false;
    // At 35% the tall page shrinks to 420 by 672 pixels.
    session.arrange(35);
    return save(&session.window(), QStringLiteral("comic-page"));
}

bool mangaPictures(Session& session)
{
    BookMetadata metadata = sampleMetadata(BookType::Manga, QStringLiteral("Paper Lanterns"));
    metadata.setResolutionWidth(758);
    metadata.setResolutionHeight(1024);
    metadata.setOrientationLock(OrientationLock::None);
    // The book reads from right to left, which the preview of facing pages is meant to show.
    metadata.setWritingMode(WritingMode::HorizontalRL);
    QStringList pictures;
    for (int i = 1; i <= 5; ++i)
        pictures << mangaPicture(i);
    Pellix::FixedLayoutBook* book = session.newBook(metadata, pictures);
    if (!book)
        return false;
    // Pages 2 and 3, and 4 and 5, face each other; paired in the list view,
    // where each page keeps a row of its own.
    BookManagerDock* pageManager = session.window().pageManager();
    pageManager->showTitleView();
    // Rows count from zero: 1 pairs rows 1 and 2, which are pages 2 and 3, and 3 pairs pages 4 and
    // 5. Page 1 stays single.
    for (int first : {1, 3}) {
        session.tree()->clearSelection();
        // This replaces the selection with the first row of the pair and doesn't wait for the
        // design view. The second row is added afterwards, because a click here would drop it
        // again.
        session.selectRow(first, false);
        QTreeWidgetItem* bookRow = session.tree()->topLevelItem(0);
        bookRow->child(first)->setSelected(true);
        bookRow->child(first + 1)->setSelected(true);
        auto* facing = pageManager->findChild<QAction*>(QStringLiteral("actionSetFacingPages"));
        // Triggering a checkable action flips it, so it is unchecked first. If it were still
        // checked from the previous pair, the trigger would turn pairing off.
        facing->setChecked(false);
        facing->trigger();
        QCoreApplication::processEvents();
    }
    pageManager->showThumbnailView();
    book->generateOpf();
    book->savePages();
    session.window().setLandscapeViewMode();
    QCoreApplication::processEvents();
    if (!session.selectRow(1, false))
        return false;
    session.arrange(60, QSize(1560, 1060));
    // Only the upper 600 pixels of the dock are taken, at its full width.
    save(pageManager, QStringLiteral("page-manager"), QRect(0, 0, pageManager->width(), 600));

    auto* tabs = session.window().form()->pageTabWidget;
    auto* preview = qobject_cast<PreviewTab*>(session.window().tabManager()->tabs().value(2));
    if (!preview)
        return false;
    QWebPage* page = preview->webView()->page();
    // The tab switch is passed in as a function so that waiting for the load surrounds the action
    // that causes it. The two device pages are awaited only once the load has succeeded.
    const bool shown = WebTestHarness::waitForLoad(
                           page, [&] { tabs->setCurrentIndex(2); }, waitMs)
                       && waitForDevicePages(page->mainFrame(), 2);
    // As with the panels, a pair that doesn't appear is reported and the picture is saved
    // regardless.
    if (!shown)
        say(QStringLiteral("the preview did not show the pair"));
    return save(&session.window(), QStringLiteral("preview"));
}

// The two wizards as File > New opens them: the kids' wizard at its layout
// step, the comic wizard with the answers it suggests for a book in Japanese.
bool wizardPictures(Session& session)
{
    bool ok = true;
    // Runs in place of a person while the trigger below has the wizard open. Rejected at the end
    // closes the wizard without making a book.
    session.dialogs().answerDialog([&ok](QDialog* dialog) {
        auto* wizard = qobject_cast<QWizard*>(dialog);
        wizard->show();
        wizard->next();
        // The details are filled in before moving on, because next stays on the page when its
        // validation fails.
        if (auto* details = qobject_cast<KidsBookDetailsPage*>(wizard->currentPage())) {
            details->setTitle(QStringLiteral("The Little Fox"));
            details->setAuthor(QStringLiteral("Ada Quill"));
            details->setLanguage(QStringLiteral("en"));
        }
        wizard->next();
        // The choice is found by its visible text, so in a translated interface none would match
        // and the default would remain.
        for (QRadioButton* choice : wizard->currentPage()->findChildren<QRadioButton*>()) {
            if (choice->text() == QLatin1String("Landscape"))
                choice->click();
        }
        ok = save(wizard, QStringLiteral("kids-wizard")) && ok;
        return int(QDialog::Rejected);
    });
    session.window().form()->actionNewKidsBook->trigger();
    session.dialogs().answerDialog([&ok](QDialog* dialog) {
        dialog->show();
        auto* languages = dialog->findChild<QComboBox*>(QStringLiteral("cbLang"));
        if (!languages)
            return int(QDialog::Rejected);
        // findData gives -1 for an unknown language, and the box would then show no choice at all.
        languages->setCurrentIndex(languages->findData(QStringLiteral("ja")));
        ok = save(dialog, QStringLiteral("comic-wizard")) && ok;
        return int(QDialog::Rejected);
    });
    session.window().form()->actionNewComic->trigger();
    session.dialogs().clear();
    return ok;
}

bool dialogPictures()
{
    // The message is written by hand, so the dialog can be shown without a book that has this
    // problem.
    ValidationMessage repaired;
    repaired.fileName = QStringLiteral("Page-4");
    repaired.message = QStringLiteral(
        "Corresponding Facing or Double Page not found. Reverting [ Page-4 ] to single page.");
    ValidationResultDialog validation(nullptr, {repaired});
    validation.resize(720, 220);
    validation.show();
    if (auto* table = validation.findChild<QTableView*>())
        table->resizeColumnsToContents();
    return save(&validation, QStringLiteral("validation"));
}

} // namespace

int main(int argc, char* argv[])
{
    // Declared first, so it is destroyed last, after the application and the session.
    TestEnvironment environment;
    TestEnvironment::configureApplication();
    // What the program's main sets up besides.
    BookImporters::install();
    RegionPanelDetector::install();
    // The importers, the detector and this factory are in place before the Session makes its first
    // book.
    Pellix::KidsPageProcessor::setFactory([] { return new Pellix::KidsBookProcessor; });
    QGuiApplication::setApplicationDisplayName(SharedConstants::appDisplayName);
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    app.setStyleSheet(QString::fromUtf8(QFileUtils::readFile(QStringLiteral(":/css/css/vl.css"))));
    // A wrong call exits with 2, a failed picture with 1.
    if (app.arguments().size() != 2) {
        say(QStringLiteral("usage: guidepictures <folder for the pictures>"));
        return 2;
    }
    s_out = app.arguments().at(1);
    QDir().mkpath(s_out);
    s_work = QDir(TestEnvironment::root()).filePath(QStringLiteral("home/Documents"));
    QDir().mkpath(s_work);

    bool ok = true;
    {
        // The block ends the session, and with it the main window, before the separate dialog is
        // shown and before the application object goes.
        Session session;
        // The call stands before && ok in each of these lines, so one failed step doesn't keep the
        // later ones from running.
        ok = save(&session.window(), QStringLiteral("welcome")) && ok;
        ok = wizardPictures(session) && ok;
        ok = kidsPictures(session) && ok;
        session.closeBook();
        ok = comicPictures(session) && ok;
        session.closeBook();
        ok = mangaPictures(session) && ok;
        session.closeBook();
    }
    ok = dialogPictures() && ok;
    return ok ? 0 : 1;
}
