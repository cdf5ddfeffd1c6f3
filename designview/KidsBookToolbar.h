#pragma once

#include "RichTextToolbar.h"

class QActionGroup;
class QToolButton;

// The kids' pages' text toolbar: the rich text controls (without insert
// image) with "Add Text", "Add Pop-Up" and the four alignments, which it
// sends and shows as the ALIGN action. The add buttons stay usable while
// no text is being edited.
class KidsBookToolbar : public RichTextToolbar
{
    Q_OBJECT

public:
    explicit KidsBookToolbar(QWidget* parent = nullptr);

    void setRichtextBridge(RichtextBridge* bridge) override;
    using RichTextToolbar::updateView;

    QToolButton* addTextButton() const { return m_addText; }
    QToolButton* addPopupButton() const { return m_addPopup; }
    QAction* alignLeftAction() const { return m_alignLeft; }
    QAction* alignCenterAction() const { return m_alignCenter; }
    QAction* alignRightAction() const { return m_alignRight; }
    QAction* justifyAction() const { return m_justify; }

public slots:
    // Enables or disables every control but the two add buttons.
    void setEnabled(bool enabled);
    void updateView(int action, const QVariant& value) override;

protected slots:
    void actionHandler(int action) override;

protected:
    void createActionMapping() override;
    void connectWidgets() override;
    void retranslateUi() override;

private:
    void layOut();

    QToolButton* m_addText;
    QToolButton* m_addPopup;
    QActionGroup* m_alignGroup;
    QAction* m_alignLeft;
    QAction* m_alignCenter;
    QAction* m_alignRight;
    QAction* m_justify;
};
