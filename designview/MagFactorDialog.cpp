/*
 * Lets the user pick a magnification with a spin box or preset buttons and keeps the result as a
 * factor. Button clicks, through the mapper, and spin box changes all end in
 * setMagnificationLevel(), which brings the buttons, the box and m_factor into line. Cancelling
 * overwrites the factor with -1.0, so callers can tell it from a chosen value.
 */
#include "MagFactorDialog.h"

#include "SharedConstants.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QSignalMapper>
#include <QSpinBox>
#include <QVBoxLayout>

MagFactorDialog::MagFactorDialog(int level, QWidget* parent)
    : QDialog(parent, Qt::WindowTitleHint | Qt::WindowSystemMenuHint)
    , m_label(new QLabel(this))
    , m_spinBox(new QSpinBox(this))
    , m_mapper(new QSignalMapper(this))
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("MagFactorDialog"));
    resize(380, 162);
    setWindowIcon(QIcon(QStringLiteral(":/icon/icons/pellixnova.ico")));

    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    auto* levelRow = new QHBoxLayout;
    levelRow->setObjectName(QStringLiteral("horizontalLayout_4"));
    m_label->setObjectName(QStringLiteral("magnificationLabel"));
    m_spinBox->setObjectName(QStringLiteral("spinBoxMagnificationLevel"));
    m_spinBox->setRange(100, 250);
    m_spinBox->setSuffix(QStringLiteral("%"));
    levelRow->addWidget(m_label);
    levelRow->addWidget(m_spinBox);
    layout->addLayout(levelRow);

    auto* group = new QGroupBox(this);
    group->setObjectName(QStringLiteral("groupBox"));
    auto* buttonRow = new QHBoxLayout(group);
    buttonRow->setObjectName(QStringLiteral("horizontalLayout"));
    // The order matters: m_buttons is filled in it, and setMagnificationLevel() finds a button by
    // its index in a list of the same presets.
    for (int preset : {100, 125, 150, 250})
        buttonRow->addWidget(addLevelButton(QStringLiteral("btn%1").arg(preset), preset));
    layout->addWidget(group);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    retranslateUi();
    setWindowTitle(SharedConstants::appDisplayName);

    connect(m_mapper, &QSignalMapper::mappedInt, this, &MagFactorDialog::setMagnificationLevel);
    connect(m_spinBox, qOverload<int>(&QSpinBox::valueChanged), this, &MagFactorDialog::setMagnificationLevel);
    // Comes last because it needs the buttons, and so that a level clamped by the box is already
    // heard through valueChanged.
    setMagnificationLevel(level);
}

QPushButton* MagFactorDialog::addLevelButton(const QString& name, int level)
{
    auto* button = new QPushButton(this);
    button->setObjectName(name);
    button->setToolTip(QStringLiteral("%1%").arg(level));
    button->setIcon(QIcon(QStringLiteral(":/icon/icons/Format-text-bold.svg")));
    button->setIconSize(QSize(16, 16));
    button->setCheckable(true);
    // In an auto-exclusive group the checked button could not be unchecked, yet
    // setMagnificationLevel() has to clear them all for a level such as 120.
    button->setAutoExclusive(false);
    button->setAutoDefault(true);
    button->setFlat(true);
    connect(button, &QPushButton::clicked, m_mapper, qOverload<>(&QSignalMapper::map));
    m_mapper->setMapping(button, level);
    m_buttons << button;
    return button;
}

void MagFactorDialog::setMagnificationLevel(int level)
{
    for (QPushButton* button : m_buttons)
        button->setChecked(false);
    // Clamped to the box's range; a change comes back here through valueChanged.
    m_spinBox->setValue(level);

    static const QList<int> presets{100, 125, 150, 250};
    // For 125 the index is 1, so the second button is checked and the factor is 1.25. For 300 the
    // box holds 250 and the index is -1, so the factor is taken from the box: 2.5. The nested call
    // ends the recursion, as setting an unchanged value sends no signal.
    const int preset = presets.indexOf(level);
    if (preset >= 0) {
        m_buttons.at(preset)->setChecked(true);
        m_factor = level / 100.0;
    } else {
        m_factor = m_spinBox->value() / 100.0;
    }
}

int MagFactorDialog::exec()
{
    const int result = QDialog::exec();
    // Also covers a dialog that was hidden without passing through done(), for which the result is
    // still Rejected.
    if (result == QDialog::Rejected)
        m_factor = -1.0;
    return result;
}

void MagFactorDialog::done(int result)
{
    // Set before the base call, which sends finished() and rejected(), so that their receivers
    // already read -1.0.
    if (result == QDialog::Rejected)
        m_factor = -1.0;
    QDialog::done(result);
}

void MagFactorDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

void MagFactorDialog::retranslateUi()
{
    setWindowTitle(tr("Set Magnification"));
    m_label->setText(tr("Panel Magnification Level"));
    // Cuts the three letters "btn" off the object name: "btn125" gives "125%". The names must keep
    // a prefix of that length.
    for (QPushButton* button : m_buttons)
        button->setToolTip(button->objectName().mid(3) + QLatin1Char('%'));
}
