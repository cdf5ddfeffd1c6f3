#pragma once

#include <QObject>
#include <QString>

namespace Pellix {

// Something a page layout holds: it belongs to the page XHTML file at
// filePath and may carry an image.
class Element : public QObject
{
    Q_OBJECT

public:
    explicit Element(QObject* parent = nullptr);

    QString filePath() const { return m_filePath; }
    void setFilePath(const QString& path) { m_filePath = path; }
    bool hasNoImage() const { return m_noImage; }

signals:
    void emitConsoleMessage(const QString& message);
    void emitConsoleDebugMessage(const QString& message);

protected:
    void setNoImage(bool noImage) { m_noImage = noImage; }

private:
    QString m_filePath;
    bool m_noImage = true;
};

} // namespace Pellix
