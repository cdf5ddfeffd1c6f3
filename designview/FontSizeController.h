#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

class QAction;
class QComboBox;
class QRegularExpressionValidator;
class QToolBar;
class RichTextToolbar;

// The font size control of the rich text toolbar: an editable size box with
// a fixed list of sizes and two buttons that step through it. Accepted sizes
// (one to three digits, no unit) are reported; without a single size (a
// mixed selection) the buttons ask the owner for relative steps of 2 px.
// Its controls live in the owner's toolbar (addToToolBar), not in this widget.
class FontSizeController : public QWidget
{
    Q_OBJECT

public:
    explicit FontSizeController(RichTextToolbar* owner);
    ~FontSizeController() override;

    // Adds the size box, then the increase and the decrease button. Adding
    // again after the toolbar was cleared puts the same controls back.
    void addToToolBar(QToolBar* toolBar);
    QString currentFontSize() const;

    QComboBox* sizeBox() const { return m_sizeBox; }
    QAction* increaseAction() const { return m_increase; }
    QAction* decreaseAction() const { return m_decrease; }

signals:
    void fontSizeChanged(const QString& size);

public slots:
    void decreaseFontSize();
    void increaseFontSize();
    // Shows a size the page reported ("24px" shows as 24).
    void setFontSize(const QString& size);
    void setEnabled(bool enabled);

protected slots:
    void fontTextChanged(const QString& text);

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslateUi();
    int currentValue() const;
    void selectEntry(int index);
    void setSizeText(int size);

    // The toolbar takes the box as a widget of its own; the controller
    // still destroys it with itself.
    QPointer<QComboBox> m_sizeBox;
    QAction* m_increase;
    QAction* m_decrease;
    QRegularExpressionValidator* m_validator;
    RichTextToolbar* m_owner;
    QPointer<QAction> m_sizeBoxAction;
};
