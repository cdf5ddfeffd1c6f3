/*
 * Lets the user pick, type or step a font size and reports each accepted size as text. Whatever
 * changes the text of the box, be it typing, a list choice, a button step or setFontSize, arrives
 * in fontTextChanged, the one place that emits fontSizeChanged. The buttons therefore only set the
 * box, except that without a whole number in it they ask the owner for a relative step.
 */
#include "FontSizeController.h"

#include "RichTextToolbar.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QIcon>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QToolBar>

namespace {

// Must stay in ascending order: the stepping methods stop at the first entry that reaches or
// passes the current size and take entry 0 as the smallest.
const int sizes[] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 28, 30, 32, 36, 40, 44, 48, 60, 72, 96};

} // namespace

FontSizeController::FontSizeController(RichTextToolbar* owner)
    : QWidget(owner)
    , m_sizeBox(new QComboBox)
    , m_increase(new QAction(QIcon(QStringLiteral(":/icon/icons/plus.svg")), QString(), this))
    , m_decrease(new QAction(QIcon(QStringLiteral(":/icon/icons/minus.svg")), QString(), this))
    , m_validator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[1-9]\\d{0,2}")), this))
    , m_owner(owner)
{
    m_sizeBox->setEditable(true);
    m_sizeBox->setMinimumContentsLength(2);
    // Typed sizes are sizes, never new list entries.
    m_sizeBox->setInsertPolicy(QComboBox::NoInsert);
    // Keeps typed input to 1 through 999, without a leading zero, sign or decimal point.
    m_sizeBox->setValidator(m_validator);
    for (int size : sizes)
        m_sizeBox->addItem(QString::number(size));

    connect(m_decrease, &QAction::triggered, this, &FontSizeController::decreaseFontSize);
    connect(m_increase, &QAction::triggered, this, &FontSizeController::increaseFontSize);
    connect(m_sizeBox, &QComboBox::editTextChanged, this, &FontSizeController::fontTextChanged);
    retranslateUi();
}

FontSizeController::~FontSizeController()
{
    // The box has no parent until a toolbar takes it. If that toolbar was destroyed first, the
    // pointer is already null and this does nothing.
    delete m_sizeBox;
}

void FontSizeController::addToToolBar(QToolBar* toolBar)
{
    if (m_sizeBoxAction)
        toolBar->addAction(m_sizeBoxAction);
    else
        m_sizeBoxAction = toolBar->addWidget(m_sizeBox);
    toolBar->addAction(m_increase);
    toolBar->addAction(m_decrease);
}

QString FontSizeController::currentFontSize() const
{
    return m_sizeBox->currentText();
}

void FontSizeController::fontTextChanged(const QString& text)
{
    // The validator takes its arguments by reference and may change them, so it gets a copy. An
    // empty box is not acceptable input and is not reported.
    QString candidate = text;
    int position = 0;
    if (m_validator->validate(candidate, position) == QValidator::Acceptable)
        emit fontSizeChanged(text);
}

void FontSizeController::setFontSize(const QString& size)
{
    // A size of 13.5px is shown as 13.5 but not reported, and the buttons then step relatively.
    QString text = size;
    if (text.endsWith(QLatin1String("px")))
        text.chop(2);
    m_sizeBox->setEditText(text);
}

void FontSizeController::setEnabled(bool enabled)
{
    m_sizeBox->setEnabled(enabled);
    m_increase->setEnabled(enabled);
    m_decrease->setEnabled(enabled);
}

int FontSizeController::currentValue() const
{
    // Anything but a whole number (empty, "13.5") reads as 0.
    return m_sizeBox->currentText().toInt();
}

void FontSizeController::selectEntry(int index)
{
    m_sizeBox->setCurrentIndex(index);
    // A typed size leaves the current entry as it was: selecting that entry
    // again must still show it.
    if (m_sizeBox->currentText() != m_sizeBox->itemText(index))
        m_sizeBox->setEditText(m_sizeBox->itemText(index));
}

void FontSizeController::setSizeText(int size)
{
    m_sizeBox->setEditText(QString::number(size));
}

void FontSizeController::increaseFontSize()
{
    const int current = currentValue();
    const int first = m_sizeBox->itemText(0).toInt();
    if (current == 0) {
        m_owner->emitRelativeFontSize(2);
        return;
    }
    // Below the list the steps are 1 px.
    if (first > current + 1) {
        setSizeText(current + 1);
        return;
    }
    // From 13 this selects 14 and from 7 it selects 8. From 96 on no entry is larger, and the size
    // grows by 1.
    for (int i = 0; i < m_sizeBox->count(); ++i) {
        if (m_sizeBox->itemText(i).toInt() > current) {
            selectEntry(i);
            return;
        }
    }
    setSizeText(current + 1);
}

void FontSizeController::decreaseFontSize()
{
    const int current = currentValue();
    const int first = m_sizeBox->itemText(0).toInt();
    if (current == 0) {
        m_owner->emitRelativeFontSize(-2);
        return;
    }
    if (current <= first) {
        // Never below 1 px.
        if (current > 1)
            setSizeText(current - 1);
        return;
    }
    // The entry before the first one not below the current size is the target: 13 stops at 14 and
    // gives 12, while 12 stops at itself and gives 11. The current size is above entry 0 here, so
    // i - 1 is a valid index. Above the list, 98 becomes 97.
    for (int i = 1; i < m_sizeBox->count(); ++i) {
        if (m_sizeBox->itemText(i).toInt() >= current) {
            selectEntry(i - 1);
            return;
        }
    }
    setSizeText(current - 1);
}

void FontSizeController::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

void FontSizeController::retranslateUi()
{
    m_sizeBox->setToolTip(tr("Font Size"));
    m_increase->setToolTip(tr("Increase Font Size"));
    m_decrease->setToolTip(tr("Decrease Font Size"));
}
