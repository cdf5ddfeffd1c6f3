/*
 * Builds the kids' text toolbar on top of the rich text one and carries the alignment choice both
 * ways. A newly checked alignment goes through the mapper to actionHandler(), which turns it into
 * a word and emits updateModel(); updateView() takes such a word and checks the matching action.
 * Other action ids pass straight to the base class. The two add buttons stay out of this: they are
 * wired directly to the current RichtextBridge and must be rewired whenever the bridge changes.
 */
#include "KidsBookToolbar.h"

#include "FontSizeController.h"
#include "RichTextAction.h"
#include "RichtextBridge.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QIcon>
#include <QKeySequence>
#include <QLabel>
#include <QSignalMapper>
#include <QSizePolicy>
#include <QToolButton>

namespace {

// The button belongs to the parent. It gets no text here; retranslateUi() supplies that.
QToolButton* addButton(const QString& icon, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setIcon(QIcon(icon));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setIconSize(QSize(24, 24));
    return button;
}

// A button's text brings its mnemonic as its shortcut: the shortcut goes after it.
void setTextAndShortcut(QToolButton* button, const QString& text, const QKeySequence& shortcut)
{
    button->setText(text);
    button->setShortcut(shortcut);
}

// The action belongs to parent; the group only sees to it that one alignment at a time is checked.
QAction* alignAction(const QString& text, const QString& icon, QActionGroup* group, QObject* parent)
{
    auto* action = new QAction(QIcon(icon), text, parent);
    action->setCheckable(true);
    group->addAction(action);
    return action;
}

// The alignment words in the order they are tested.
const char* const alignments[] = {"left", "center", "right", "justify"};

} // namespace

// Members are initialised in the order of their declaration, so m_alignGroup has to stay declared
// before the four actions that join it. The virtual steps are run again in the body because a base
// constructor cannot reach this class's overrides.
KidsBookToolbar::KidsBookToolbar(QWidget* parent)
    : RichTextToolbar(parent)
    , m_addText(addButton(QStringLiteral(":/icon/icons/add_text_icon.png"), this))
    , m_addPopup(addButton(QStringLiteral(":/icon/icons/add_popup_icon.png"), this))
    , m_alignGroup(new QActionGroup(this))
    , m_alignLeft(
          alignAction(QStringLiteral("Align Left"), QStringLiteral(":/icon/icons/align-left.svg"), m_alignGroup, this))
    , m_alignCenter(alignAction(QStringLiteral("Align Center"), QStringLiteral(":/icon/icons/align-center.svg"),
                                m_alignGroup, this))
    , m_alignRight(alignAction(QStringLiteral("Align Right"), QStringLiteral(":/icon/icons/align-right.svg"),
                               m_alignGroup, this))
    , m_justify(
          alignAction(QStringLiteral("Justify"), QStringLiteral(":/icon/icons/align-justify.svg"), m_alignGroup, this))
{
    // actionHandler() stops at the first checked action, which is enough only while no two can be
    // checked together.
    m_alignGroup->setExclusive(true);
    layOut();
    retranslateUi();

    // The base's mapper goes with all its connections; the new one maps the
    // base's controls and the alignments.
    createActionMapping();
    // Has to follow createActionMapping(): the alignment connections take the value of m_mapper at
    // this moment, and an earlier call would tie them to the mapper that is being replaced.
    connectWidgets();
    connect(m_mapper, &QSignalMapper::mappedInt, this, &KidsBookToolbar::actionHandler);

    visible = true;
    show();
}

void KidsBookToolbar::layOut()
{
    // Whatever the bar already holds is taken out first, so the calls below give the whole order
    // of the controls.
    QToolBar::clear();
    auto* spacer = new QWidget(this);
    spacer->setMinimumSize(15, 15);
    // The spacer takes up the spare width and so pushes the controls after it to the far end of
    // the bar.
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    addWidget(spacer);
    addWidget(m_addPopup);
    addSeparator();
    addWidget(m_addText);
    addSeparator();
    placeCharacterControls();
    addSeparator();
    placeWidget(m_lineHeightLabel);
    placeWidget(m_lineHeight);
    placeWidget(m_letterSpacingLabel);
    placeWidget(m_letterSpacing);
    addSeparator();
    addAction(m_alignLeft);
    addAction(m_alignCenter);
    addAction(m_alignRight);
    addAction(m_justify);
}

void KidsBookToolbar::createActionMapping()
{
    RichTextToolbar::createActionMapping();
    // All four alignments share one id. The mapper therefore only says that the alignment changed,
    // and actionHandler() has to look up which one is checked.
    for (QAction* action : m_alignGroup->actions())
        m_mapper->setMapping(action, ALIGN);
}

void KidsBookToolbar::connectWidgets()
{
    RichTextToolbar::connectWidgets();
    // Checking one alignment unchecks another: only the checked one sends,
    // so that each choice reaches the page once.
    QSignalMapper* mapper = m_mapper;
    for (QAction* action : m_alignGroup->actions()) {
        // The mapper is also the connection's context object: when it is destroyed the connection
        // ends, so the captured pointer is not used after that.
        connect(action, &QAction::toggled, mapper, [mapper, action](bool checked) {
            if (checked)
                mapper->map(action);
        });
    }
}

// Setting a button's text replaces its shortcut, so both shortcuts have to be given again at each
// change of language, not just once.
void KidsBookToolbar::retranslateUi()
{
    RichTextToolbar::retranslateUi();
    setWindowTitle(tr("Text"));
    setTextAndShortcut(m_addText, tr("Add Text"), QKeySequence(Qt::CTRL + Qt::Key_T));
    m_addText->setToolTip(tr("Add text to page"));
    setTextAndShortcut(m_addPopup, tr("Add Pop-Up"), QKeySequence(Qt::CTRL + Qt::Key_U));
    m_addPopup->setToolTip(tr("Add pop-up to page"));
    m_alignLeft->setToolTip(tr("Align left"));
    m_alignCenter->setToolTip(tr("Align center"));
    m_alignRight->setToolTip(tr("Align right"));
    m_justify->setToolTip(tr("Align justify"));
}

void KidsBookToolbar::setRichtextBridge(RichtextBridge* bridge)
{
    // Without this a click would still reach the former bridge as well. It also keeps a second
    // call with the same bridge from connecting the buttons twice. The old bridge is fetched
    // before the base class takes the new one.
    if (RichtextBridge* old = richtextBridge()) {
        disconnect(m_addText, &QToolButton::clicked, old, nullptr);
        disconnect(m_addPopup, &QToolButton::clicked, old, nullptr);
    }
    RichTextToolbar::setRichtextBridge(bridge);
    // With no bridge the add buttons remain, but a click on them has no receiver here.
    if (!bridge)
        return;
    connect(m_addText, &QToolButton::clicked, bridge, &RichtextBridge::addBaseTextWithTextPopup);
    connect(m_addPopup, &QToolButton::clicked, bridge, &RichtextBridge::addTapTargetWithTextPopup);
}

// QWidget::setEnabled() is not virtual. A call through a QWidget pointer gets that one instead and
// switches the whole bar, add buttons included.
void KidsBookToolbar::setEnabled(bool enabled)
{
    m_fontFamily->setEnabled(enabled);
    m_fontSize->setEnabled(enabled);
    m_bold->setEnabled(enabled);
    m_italic->setEnabled(enabled);
    m_underline->setEnabled(enabled);
    m_fontColor->setEnabled(enabled);
    m_insertImage->setEnabled(enabled);
    m_lineHeight->setEnabled(enabled);
    m_letterSpacing->setEnabled(enabled);
    for (QAction* action : m_alignGroup->actions())
        action->setEnabled(enabled);
}

void KidsBookToolbar::actionHandler(int action)
{
    if (action != ALIGN) {
        RichTextToolbar::actionHandler(action);
        return;
    }
    QString alignment;
    // Same order as the alignments table, since the index joins the two: with m_alignRight
    // checked, i is 2 and "right" is sent. With nothing checked the word stays empty.
    const QList<QAction*> actions{m_alignLeft, m_alignCenter, m_alignRight, m_justify};
    for (int i = 0; i < actions.size(); ++i) {
        if (actions.at(i)->isChecked()) {
            alignment = QLatin1String(alignments[i]);
            break;
        }
    }
    emit updateModel(ALIGN, QVariantMap{{QStringLiteral("align"), alignment}});
}

void KidsBookToolbar::updateView(int action, const QVariant& value)
{
    if (action != ALIGN) {
        RichTextToolbar::updateView(action, value);
        return;
    }
    // This list must keep the table's order too: "justify" matches at index 3 and checks
    // m_justify. A word that is not in the table leaves the checked action as it was.
    const QList<QAction*> actions{m_alignLeft, m_alignCenter, m_alignRight, m_justify};
    const QString text = value.toString();
    for (int i = 0; i < actions.size(); ++i) {
        if (text == QLatin1String(alignments[i])) {
            actions.at(i)->setChecked(true);
            return;
        }
    }
}
