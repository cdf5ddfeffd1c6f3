#pragma once

#include <QMetaType>
#include <QRect>
#include <QString>

// One panel of a comic page as the panel list keeps it: the id of the page
// element that carries its magnification anchor, its rectangle in pixels of
// the rendered page at zoom 1, and whether its panel view holds text.
class PanelData
{
public:
    PanelData() = default;
    PanelData(const QString& sourceId, const QRect& rect, bool withContent);

    QString sourceId() const { return m_sourceId; }
    void setSourceId(const QString& sourceId) { m_sourceId = sourceId; }
    QRect rect() const { return m_rect; }
    void setRect(const QRect& rect) { m_rect = rect; }
    bool withContent() const { return m_withContent; }
    void setWithContent(bool withContent) { m_withContent = withContent; }

    // Registers the type under the name "PanelData" (for queued signals and
    // lookups by name); QVariant works without it.
    static void registerMetaType();

private:
    QString m_sourceId;
    QRect m_rect{0, 0, 0, 0};
    bool m_withContent = true;
};

Q_DECLARE_METATYPE(PanelData)
