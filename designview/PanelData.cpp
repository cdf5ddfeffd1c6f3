/*
 * Fills one panel record and registers its type with Qt once per process.
 */
#include "PanelData.h"

PanelData::PanelData(const QString& sourceId, const QRect& rect, bool withContent)
    : m_sourceId(sourceId)
    , m_rect(rect)
    , m_withContent(withContent)
{}

void PanelData::registerMetaType()
{
    static const int id = qRegisterMetaType<PanelData>("PanelData");
    Q_UNUSED(id)
}
