/*
 * Stores the name and flag kept by a searchable view.
 */
#include "ISearchable.h"

void ISearchable::setName(const QString& name)
{
    m_name = name;
}

void ISearchable::setFlag(bool flag)
{
    m_flag = flag;
}
