/*
 * Turns changes of the formatting controls into style maps for the page and shows the page's
 * reported state in the controls. Outward, a control's signal goes through the signal mapper,
 * which turns the sender into an action code, to actionHandler, which reads the control and emits
 * updateModel. Inward, the bridge calls updateView with one value or a whole map. Text colour has
 * no state-showing control: it is kept in m_currentColor, set by the chooser or the page.
 */
#include "RichTextToolbar.h"

#include "DesignViewHost.h"
#include "FixedLayoutBook.h"
#include "FontSizeController.h"
#include "ImageUtils.h"
#include "QFileUtils.h"
#include "RichTextAction.h"
#include "RichtextBridge.h"
#include "UserDialogs.h"
#include "VLSettings.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QSignalBlocker>
#include <QSignalMapper>
#include <QStringList>

namespace {

QLabel* iconLabel(const QString& icon, int width, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setPixmap(QPixmap(icon).scaledToHeight(32, Qt::FastTransformation));
    label->setFixedSize(width, 32);
    // Only derived toolbars place the labels.
    label->hide();
    return label;
}

// Two decimals and a point whatever the locale: the page reads CSS.
QString emText(double value)
{
    // For example, 1.5 becomes "1.50em" and -0.25 becomes "-0.25em".
    return QString::number(value, 'f', 2) + QStringLiteral("em");
}

} // namespace

RichTextToolbar::RichTextToolbar(QWidget* parent)
    : QToolBar(parent)
    , m_bold(new QAction(QIcon(QStringLiteral(":/icon/icons/Bold_icon.png")), QStringLiteral("Bold"), this))
    , m_italic(new QAction(QIcon(QStringLiteral(":/icon/icons/Italic_icon.png")), QStringLiteral("Italic"), this))
    , m_underline(
          new QAction(QIcon(QStringLiteral(":/icon/icons/Underline_icon.png")), QStringLiteral("Underline"), this))
    , m_fontColor(
          new QAction(QIcon(QStringLiteral(":/icon/icons/char_color_icon.png")), QStringLiteral("FontColor"), this))
    , m_insertImage(
          new QAction(QIcon(QStringLiteral(":/icon/icons/insert_image_icon.png")), QStringLiteral("InsertImage"), this))
    , m_lineHeightLabel(iconLabel(QStringLiteral(":/icon/icons/linespacing_icon.png"), 32, this))
    , m_letterSpacingLabel(iconLabel(QStringLiteral(":/icon/icons/letterspacing_icon.png"), 26, this))
{
    m_bold->setCheckable(true);
    m_italic->setCheckable(true);
    m_underline->setCheckable(true);
    setObjectName(QStringLiteral("RichTextToolbar"));

    // The controls must exist before they are placed, mapped and connected.
    createWidgets();

    addSeparator();
    placeCharacterControls();
    addAction(m_insertImage);
    addSeparator();
    placeWidget(m_lineHeight);
    placeWidget(m_letterSpacing);

    createActionMapping();
    connectWidgets();
    retranslateUi();
    // Connected last, so nothing emitted during the setup reaches actionHandler. This connection
    // belongs to the mapper: after another createActionMapping, both it and connectWidgets are
    // needed again.
    connect(m_mapper, &QSignalMapper::mappedInt, this, &RichTextToolbar::actionHandler);

    setVisible(false);
    visible = false;
    placement = int(PluginPlacement::ToolBar);
}

RichTextToolbar::~RichTextToolbar() = default;

void RichTextToolbar::createWidgets()
{
    m_fontFamily = new QComboBox(this);
    m_fontFamily->setToolTip(tr("Font Family"));
    m_fontSize = new FontSizeController(this);
    m_lineHeight = new QDoubleSpinBox(this);
    // Spin boxes keep two decimals by default, which matches the two that emText writes. Letter
    // spacing may be negative, line height may not.
    m_lineHeight->setRange(0.0, 10.0);
    m_lineHeight->setSingleStep(0.1);
    m_lineHeight->setToolTip(tr("Line Height"));
    m_letterSpacing = new QDoubleSpinBox(this);
    m_letterSpacing->setRange(-10.0, 10.0);
    m_letterSpacing->setSingleStep(0.1);
    m_letterSpacing->setToolTip(tr("Letter Spacing"));
}

void RichTextToolbar::placeWidget(QWidget* widget)
{
    // Remembers the action that wraps each widget, since another addWidget would make a second
    // one. The first call finds null and creates it; later calls add the same action again, which
    // moves it to the end. If the action was deleted meanwhile, the QPointer is null and a new one
    // is made.
    QPointer<QAction>& action = m_widgetActions[widget];
    if (action)
        addAction(action);
    else
        action = addWidget(widget);
    // A widget hidden until now (the icon labels) would hide its action.
    action->setVisible(true);
}

void RichTextToolbar::placeCharacterControls()
{
    placeWidget(m_fontFamily);
    m_fontSize->addToToolBar(this);
    addSeparator();
    addAction(m_bold);
    addAction(m_italic);
    addAction(m_underline);
    addAction(m_fontColor);
}

void RichTextToolbar::createActionMapping()
{
    // A new mapper drops every mapping and connection of the old one.
    delete m_mapper;
    // The font colour action gets no mapping, because its click must open the chooser before there
    // is a value to send.
    m_mapper = new QSignalMapper(this);
    m_mapper->setMapping(m_fontFamily, FONT_FAMILY);
    m_mapper->setMapping(m_fontSize, FONT_SIZE);
    m_mapper->setMapping(m_bold, FORMAT_BOLD);
    m_mapper->setMapping(m_italic, FORMAT_ITALIC);
    m_mapper->setMapping(m_underline, FORMAT_UNDERLINE);
    m_mapper->setMapping(m_lineHeight, FORMAT_LINE_HEIGHT);
    m_mapper->setMapping(m_letterSpacing, FORMAT_LETTER_SPACING);
    m_mapper->setMapping(m_insertImage, INSERT_IMAGE);
}

void RichTextToolbar::connectWidgets()
{
    // This connection does not involve the mapper, so deleting the mapper leaves it in place.
    // Without the disconnect, a second call would make one click open the chooser twice.
    disconnect(m_fontColor, &QAction::triggered, this, nullptr);
    // QSignalMapper::map is overloaded; the version without arguments finds the control through
    // sender().
    const auto map = QOverload<>::of(&QSignalMapper::map);
    connect(m_fontFamily, QOverload<int>::of(&QComboBox::currentIndexChanged), m_mapper, map);
    connect(m_fontSize, &FontSizeController::fontSizeChanged, m_mapper, map);
    // toggled also fires when code changes the check state, so updateView sets it off as a click
    // does.
    connect(m_bold, &QAction::toggled, m_mapper, map);
    connect(m_italic, &QAction::toggled, m_mapper, map);
    connect(m_underline, &QAction::toggled, m_mapper, map);
    connect(m_insertImage, &QAction::triggered, m_mapper, map);
    connect(m_lineHeight, QOverload<double>::of(&QDoubleSpinBox::valueChanged), m_mapper, map);
    connect(m_letterSpacing, QOverload<double>::of(&QDoubleSpinBox::valueChanged), m_mapper, map);
    connect(m_fontColor, &QAction::triggered, this, &RichTextToolbar::fontColorChooser);
}

void RichTextToolbar::retranslateUi()
{
    setWindowTitle(tr("Rich Text Toolbar"));
    m_fontFamily->setToolTip(tr("Font Family"));
    m_bold->setToolTip(tr("Bold"));
    m_italic->setToolTip(tr("Italic"));
    m_underline->setToolTip(tr("Underline"));
    m_fontColor->setToolTip(tr("Text Color"));
    m_lineHeight->setToolTip(tr("Line Height"));
    m_letterSpacing->setToolTip(tr("Letter Spacing"));
    m_insertImage->setToolTip(tr("Insert Image"));
}

void RichTextToolbar::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QToolBar::changeEvent(event);
}

void RichTextToolbar::setRichtextBridge(RichtextBridge* bridge)
{
    // Both directions of the old bridge are cut before the pointer is replaced; otherwise two
    // pages would drive the same controls and receive the same edits.
    if (m_bridge) {
        disconnect(m_bridge, nullptr, this, nullptr);
        disconnect(this, &RichTextToolbar::updateModel, m_bridge, nullptr);
    }
    m_bridge = bridge;
    if (!bridge)
        return;
    connect(bridge, &RichtextBridge::addFonts, this, &RichTextToolbar::addFonts);
    connect(bridge, &RichtextBridge::emitConsoleLog, this, &RichTextToolbar::emitConsoleLog);
    connect(bridge, QOverload<int, const QVariant&>::of(&RichtextBridge::updateView), this,
            QOverload<int, const QVariant&>::of(&RichTextToolbar::updateView));
    connect(bridge, QOverload<const QVariantMap&>::of(&RichtextBridge::updateView), this,
            QOverload<const QVariantMap&>::of(&RichTextToolbar::updateView));
    // By name, so that a derived toolbar's own setEnabled slot is the one reached.
    connect(bridge, SIGNAL(setEnabled(bool)), this, SLOT(setEnabled(bool)));
    connect(this, &RichTextToolbar::updateModel, bridge, &RichtextBridge::updateModel);
}

void RichTextToolbar::emitRelativeFontSize(int step)
{
    // Sends a step under its own key and leaves the size control as it is.
    emit updateModel(FONT_SIZE, QVariantMap{{QStringLiteral("relfontsize"), step}});
}

bool RichTextToolbar::isVisible() const
{
    return QToolBar::isVisible();
}

void RichTextToolbar::setVisible(bool visible)
{
    // The parameter hides PluginWidget's member of the same name, which stays unchanged here.
    QToolBar::setVisible(visible);
}

int RichTextToolbar::type() const
{
    return int(PluginWidgetType::RichText);
}

void RichTextToolbar::clear() {}

// Reads the control's present state instead of a signal argument, so it can also be called
// directly, as fontColorChooser does. A case with nothing to send leaves the map empty, and then
// no signal goes out.
void RichTextToolbar::actionHandler(int action)
{
    QVariantMap map;
    switch (action) {
    case FONT_FAMILY:
        // The text is empty while no family is selected, for example after updateView was given an
        // unknown one.
        if (!m_fontFamily->currentText().isEmpty())
            map.insert(QStringLiteral("fontfamily"), m_fontFamily->currentText());
        break;
    case FONT_SIZE:
        map.insert(QStringLiteral("fontsize"), m_fontSize->currentFontSize() + QStringLiteral("px"));
        break;
    case FORMAT_BOLD:
        // Switching off is sent as false and not left out, so the page can remove the format.
        map.insert(QStringLiteral("bold"), m_bold->isChecked());
        break;
    case FORMAT_ITALIC:
        map.insert(QStringLiteral("italic"), m_italic->isChecked());
        break;
    case FORMAT_UNDERLINE:
        map.insert(QStringLiteral("underline"), m_underline->isChecked());
        break;
    case FORMAT_FONT_COLOR:
        // The name has the form "#rrggbb", so pure red is sent as "#ff0000" and any transparency
        // is dropped.
        if (m_currentColor.isValid())
            map.insert(QStringLiteral("fontcolor"), m_currentColor.name());
        break;
    case FORMAT_LINE_HEIGHT:
        map.insert(QStringLiteral("lineheight"), emText(m_lineHeight->value()));
        break;
    case FORMAT_LETTER_SPACING:
        map.insert(QStringLiteral("letterspacing"), emText(m_letterSpacing->value()));
        break;
    case INSERT_IMAGE: {
        const QString path = getImagePath();
        // Covers a cancelled dialog as well as a failed copy.
        if (path.isEmpty())
            return;
        // Read for its pixel size: an image of 640 by 480 is sent with "640px" and "480px".
        const QImage image = ImageUtils::readImage(path);
        map.insert(QStringLiteral("imagesrc"),
                   QFileUtils::percentEncodePath(QStringLiteral("file://") + QFileInfo(path).absoluteFilePath()));
        map.insert(QStringLiteral("width"), QStringLiteral("%1px").arg(image.width()));
        map.insert(QStringLiteral("height"), QStringLiteral("%1px").arg(image.height()));
        break;
    }
    default:
        break;
    }
    if (!map.isEmpty())
        emit updateModel(action, map);
}

void RichTextToolbar::fontColorChooser()
{
    const QColor color = UserDialogs::instance()->color(this, m_currentColor, QString());
    // A cancelled chooser gives an invalid colour, and the current one is kept.
    if (!color.isValid())
        return;
    // Must be stored first, because actionHandler takes the colour from this member.
    m_currentColor = color;
    actionHandler(FORMAT_FONT_COLOR);
}

// Returns the path of an image inside the book's scaled images folder, copying the chosen file
// there when it lies elsewhere. An empty result means no book, no choice or a failed copy.
QString RichTextToolbar::getImagePath()
{
    // Without a book there is no folder to copy into: nothing to ask for.
    Pellix::FixedLayoutBook* book = DesignViewHost::instance()->currentBook();
    if (!book || book->scaledImagesDir().isEmpty())
        return QString();
    const QString chosen = UserDialogs::instance()->openFileName(this, tr("Insert Images"),
                                                                 VLSettings::instance()->path(VLSettings::ResourcesDir),
                                                                 tr("Image Files (*jpg *.jpeg *.png *.bmp)"));
    if (chosen.isEmpty())
        return QString();

    const QFileInfo file(chosen);
    const QDir target(book->scaledImagesDir());
    // Canonical paths resolve symbolic links, so two routes to one folder compare as equal. They
    // are empty for a path that does not exist, such as a target folder not yet created; the
    // absolute path then stands in.
    const QString chosenFolder = file.canonicalPath().isEmpty() ? file.absolutePath() : file.canonicalPath();
    const QString targetFolder = target.canonicalPath().isEmpty() ? target.absolutePath() : target.canonicalPath();
    // A file already in the folder is used in place, without a second copy.
    if (chosenFolder == targetFolder)
        return file.absoluteFilePath();

    // Creates the folder itself with any missing parents, and succeeds if it is already there.
    if (!target.mkpath(QStringLiteral(".")))
        return QString();
    // QFile::copy does not overwrite, so a name still free is needed. The name is split at its
    // last dot: "page.v2.png" gives "page.v2" and "png".
    const QString copy = QFileUtils::uniqueFilePath(target.absolutePath(), file.completeBaseName(), file.suffix());
    return QFile::copy(chosen, copy) ? copy : QString();
}

void RichTextToolbar::updateView(int action, const QVariant& value)
{
    switch (action) {
    case FONT_FAMILY:
        // Matches whole names regardless of case, needed because addFonts changes the case of the
        // names. An unknown family gives -1, which leaves the box without a selection.
        m_fontFamily->setCurrentIndex(m_fontFamily->findText(value.toString(), Qt::MatchFixedString));
        break;
    case FONT_SIZE:
        m_fontSize->setFontSize(value.toString());
        break;
    case FORMAT_BOLD:
        m_bold->setChecked(value.toBool());
        break;
    case FORMAT_ITALIC:
        m_italic->setChecked(value.toBool());
        break;
    case FORMAT_UNDERLINE:
        m_underline->setChecked(value.toBool());
        break;
    case FORMAT_FONT_COLOR:
        // Becomes the chooser's starting colour; text that names no colour makes it invalid.
        m_currentColor = QColor(value.toString());
        break;
    case FORMAT_LINE_HEIGHT:
    case FORMAT_LETTER_SPACING: {
        bool ok = false;
        // QString reads a point as the decimal separator in every locale.
        const double number = value.toString().toDouble(&ok);
        // Text that is not a plain number, such as "normal" or "1.5em", leaves the box at its old
        // value.
        if (ok)
            (action == FORMAT_LINE_HEIGHT ? m_lineHeight : m_letterSpacing)->setValue(number);
        break;
    }
    default:
        break;
    }
}

void RichTextToolbar::updateView(const QVariantMap& values)
{
    // The controls follow the report; what they emit meanwhile must not
    // go back to the page.
    const bool wasBlocked = blockSignals(true);
    for (auto entry = values.cbegin(); entry != values.cend(); ++entry) {
        bool ok = false;
        // Key "3" sets the bold button, while a key that is no number is skipped. The controls
        // still emit and actionHandler still runs, but updateModel is this object's own signal and
        // is held back by the block.
        const int action = entry.key().toInt(&ok);
        if (ok)
            updateView(action, entry.value());
    }
    // Restores the earlier state instead of simply unblocking, so a block set by a caller
    // survives.
    blockSignals(wasBlocked);
}

void RichTextToolbar::addFonts(const QVariantList& list)
{
    QStringList names;
    for (const QVariant& entry : list) {
        const QString name = entry.toString().trimmed();
        // " ARIAL black " becomes "Arial black", so spellings that differ in case fall together in
        // removeDuplicates below.
        if (!name.isEmpty())
            names << name.left(1).toUpper() + name.mid(1).toLower();
    }
    // Added before duplicates are removed, so Georgia is listed once even if the page names it,
    // and the box is not left empty.
    names << QStringLiteral("Georgia");
    names.removeDuplicates();
    names.sort(Qt::CaseSensitive);
    // Refilling the box is no request to restyle the page.
    const QSignalBlocker blocker(this);
    // Clearing and refilling change the current index, which runs actionHandler through the
    // mapper. The earlier selection is not restored; the next report from the page sets it.
    m_fontFamily->clear();
    m_fontFamily->addItems(names);
}
