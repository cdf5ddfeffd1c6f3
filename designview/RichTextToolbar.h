#pragma once

#include "PluginWidget.h"
#include "RichtextBridge.h"

#include <QColor>
#include <QHash>
#include <QPointer>
#include <QToolBar>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

class FontSizeController;
class QAction;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QSignalMapper;

// The text formatting toolbar of the page editors. It never edits the page
// itself: a control change goes to the page script as an action code and a
// small style map (updateModel, through the attached RichtextBridge), and
// the page's report of the current element's formatting sets the controls
// without being sent back. Created hidden; a view attaches a new bridge for
// every page document.
class RichTextToolbar : public QToolBar, public PluginWidget
{
    Q_OBJECT

public:
    explicit RichTextToolbar(QWidget* parent = nullptr);
    ~RichTextToolbar() override;

    // Detaches the current bridge, if any, and attaches this one (null only
    // detaches). The bridge is not owned; one deleted meanwhile is simply gone.
    virtual void setRichtextBridge(RichtextBridge* bridge);
    RichtextBridge* richtextBridge() const { return m_bridge; }

    // Sends a relative size step (the size controller's buttons without a size).
    void emitRelativeFontSize(int step);

    bool isVisible() const override;
    void setVisible(bool visible) override;
    int type() const override;
    void clear() override;

    QComboBox* fontFamilyBox() const { return m_fontFamily; }
    FontSizeController* fontSizeController() const { return m_fontSize; }
    QAction* boldAction() const { return m_bold; }
    QAction* italicAction() const { return m_italic; }
    QAction* underlineAction() const { return m_underline; }
    QAction* fontColorAction() const { return m_fontColor; }
    QAction* insertImageAction() const { return m_insertImage; }
    QDoubleSpinBox* lineHeightBox() const { return m_lineHeight; }
    QDoubleSpinBox* letterSpacingBox() const { return m_letterSpacing; }
    QColor currentColor() const { return m_currentColor; }

signals:
    void updateModel(int action, const QVariantMap& value);
    void emitConsoleLog(const QVariant& message);

public slots:
    virtual void updateView(int action, const QVariant& value);
    void updateView(const QVariantMap& values);
    void addFonts(const QVariantList& list);

protected slots:
    virtual void actionHandler(int action);
    void fontColorChooser();
    QString getImagePath();

protected:
    virtual void createActionMapping();
    virtual void connectWidgets();
    virtual void retranslateUi();

    void createWidgets();
    // Puts a control on the toolbar; a control placed before and taken off
    // by clear() comes back as the same widget.
    void placeWidget(QWidget* widget);
    // Family, size, a separator, bold, italic, underline and colour.
    void placeCharacterControls();
    void changeEvent(QEvent* event) override;

    QComboBox* m_fontFamily = nullptr;
    FontSizeController* m_fontSize = nullptr;
    QAction* m_bold;
    QAction* m_italic;
    QAction* m_underline;
    QAction* m_fontColor;
    QAction* m_insertImage;
    QLabel* m_lineHeightLabel;
    QDoubleSpinBox* m_lineHeight = nullptr;
    QLabel* m_letterSpacingLabel;
    QDoubleSpinBox* m_letterSpacing = nullptr;
    QSignalMapper* m_mapper = nullptr;
    QColor m_currentColor;
    // The bridge is the view's child and may go first.
    QPointer<RichtextBridge> m_bridge;

private:
    QHash<QWidget*, QPointer<QAction>> m_widgetActions;
};
