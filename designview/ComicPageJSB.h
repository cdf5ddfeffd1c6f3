#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>

// The comic page script's way to the program, known to the page as
// "bridge": the page being ready, the toolbar's events, the undo state,
// the selected panel for the panel toolbar, panel-view editing,
// magnification, panel detection and log lines. The script raises the
// signals by calling them; the comic view makes a new one for every page
// document and wires it (see ComicDesignView::addBridgeObject).
class ComicPageJSB : public QObject
{
    Q_OBJECT

public:
    explicit ComicPageJSB(QObject* parent = nullptr);

signals:
    void emitConsoleMessage(QString message);
    // The view's toolbar event relayed to the script.
    void JSHandler(int eventId, bool state);
    void initJSStates();
    void setPaneActionsEnabled(bool enabled);
    void disableEl(int eventId, bool disabled);
    void loadingDone();
    // The page-level CSS edited in the CSS dialog, relayed to the script.
    void stylesheetModified(QString css);
    // Each value a CSS length in pixels.
    void defineZoom(QVariant x, QVariant y, QVariant w, QVariant h);
    void zoomRectChanged(QVariant x, QVariant y, QVariant w, QVariant h);
    void itemSelectionChanged(QVariant sourceId, QVariant isTarget, QVariantMap positionMap);
    void itemSelectionChanged(QVariant sourceId, QVariant isTarget, QVariantMap positionMap, QVariant ordinalNumber);
    void detectPanesInThisPage();
    void detectPanesInAllPages();

public slots:
    void emitLoadingDone();
    // Lines of any level but "info" go to the console.
    void log(QString message, QString level);
    // Asks for a panel's magnification, preset to percent; the factor, or
    // -1.0 when the user cancelled.
    double getMagnificationFactor(int percent);
};
