/*
 * Turns the text of a zoom box into a percentage. Each text change runs through validate, which
 * emits a number for every outcome, and leaving the box rewrites its text into the "%" form. That
 * rewrite is itself a text change, so it can emit the zoom again.
 */
#include "ZoomLevelComboBox.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace {

// Counted from zero, the fifth entry of the list, "100%".
const int defaultIndex = 4;
const int defaultZoom = 100;

} // namespace

ZoomLevelComboBox::ZoomLevelComboBox(QWidget* parent)
    : QComboBox(parent)
    , m_inputValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{1,3}%?")), this))
    , m_percentValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{1,3}%")), this))
    , m_numberValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{1,3}")), this))
{
    addItems({QStringLiteral("10%"), QStringLiteral("25%"), QStringLiteral("50%"), QStringLiteral("75%"),
              QStringLiteral("100%"), QStringLiteral("150%"), QStringLiteral("200%"), QStringLiteral("300%"),
              QStringLiteral("400%"), QStringLiteral("500%")});
    connect(this, &QComboBox::editTextChanged, this, &ZoomLevelComboBox::validate);
    validate(currentText());
}

void ZoomLevelComboBox::reset()
{
    setCurrentIndex(defaultIndex);
    // A combo box has a line edit only while it is editable.
    if (lineEdit())
        lineEdit()->setValidator(m_inputValidator);
}

int ZoomLevelComboBox::zoomLevel() const
{
    QString text = currentText();
    if (text.endsWith(QLatin1Char('%')))
        text.chop(1);
    // Text that is no number gives 0 here, whereas validate emits 100 for it.
    return text.toInt();
}

void ZoomLevelComboBox::validate(const QString& text)
{
    // "75%" loses its last character and "75" is used whole, so both emit 75; "" and "%" fit
    // neither pattern and emit 100.
    if (accepts(m_percentValidator, text))
        emit zoomLevelChanged(text.left(text.size() - 1).toInt());
    else if (accepts(m_numberValidator, text))
        emit zoomLevelChanged(text.toInt());
    else
        emit zoomLevelChanged(defaultZoom);
}

void ZoomLevelComboBox::focusOutEvent(QFocusEvent* event)
{
    QComboBox::focusOutEvent(event);
    if (!lineEdit())
        return;
    const QString text = lineEdit()->text();
    if (accepts(m_percentValidator, text))
        return;
    if (accepts(m_numberValidator, text))
        setEditText(text + QLatin1Char('%'));
    else
        setEditText(QStringLiteral("100%"));
}

bool ZoomLevelComboBox::accepts(QRegularExpressionValidator* validator, QString text)
{
    int position = 0;
    // Acceptable means that the whole text matches, not just a beginning of it. The validator
    // takes a modifiable string, hence the copy.
    return validator->validate(text, position) == QValidator::Acceptable;
}
