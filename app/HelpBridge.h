#pragma once

#include <QObject>
#include <QString>

// What the help page's script may reach: one signal, raised when the reader
// clicks a link, with the link's href as written in the page.
class HelpBridge : public QObject
{
    Q_OBJECT

public:
    explicit HelpBridge(QObject* parent = nullptr);

signals:
    void linkActivated(QString link);
};
