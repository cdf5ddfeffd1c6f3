#pragma once

#include <QMap>
#include <QObject>
#include <QString>
#include <QVariant>

class KidsBookController;

namespace Pellix {

// The kids' page script's "bridge": the script calls its slots
// synchronously and listens to its signals; the view (a KidsBookController)
// answers the calls. A view makes a new one for every page document.
class KidsBookJSB : public QObject
{
    Q_OBJECT

public:
    // The controller is borrowed; it may be null.
    explicit KidsBookJSB(KidsBookController* controller, QObject* parent = nullptr);

    // The view's zoom changed while a page is open.
    void restoreZoom(double zoomValue);

public slots:
    QString getStyleSheetFromModel();
    QString getCSSPath();
    QMap<QString, QVariant> getSettings();
    void emitLoadingDone();
    void setContextMenuIgnored(bool ignore);
    bool showConfirmation(const QString& message);
    bool confirmAdditionOfTextPopup();
    double getZoomValue();

signals:
    void stylesheetModified(const QString& css);
    void loadingDone();
    void emitAddBaseTextWithTextPopup();
    void emitAddTapTargetWithTextPopup();
    void contextMenuCallback(int action);
    void restoreZoomCallback(double zoomValue);

private:
    KidsBookController* m_controller;
};

} // namespace Pellix
