#pragma once

#include <QComboBox>

class QRegularExpressionValidator;

// The zoom level box of the design views: ten levels from 10% to 500%, or a
// typed value of up to three digits with or without "%". Every edit emits
// the zoom in percent (100 for an empty or partial text); the box does not
// clamp, the receiving view decides what to do with 0 or 999.
class ZoomLevelComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit ZoomLevelComboBox(QWidget* parent = nullptr);

    // Selects "100%" and limits typing to three digits and a "%".
    void reset();
    // The current text as a number, without a trailing "%".
    int zoomLevel() const;

signals:
    void zoomLevelChanged(int zoom);

public slots:
    void validate(const QString& text);

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    static bool accepts(QRegularExpressionValidator* validator, QString text);

    QRegularExpressionValidator* m_inputValidator;
    QRegularExpressionValidator* m_percentValidator;
    QRegularExpressionValidator* m_numberValidator;
};
