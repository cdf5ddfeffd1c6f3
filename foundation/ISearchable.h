#pragma once

#include <QString>

// A view that the search bar can search. Never deleted through this type.
class ISearchable
{
public:
    virtual bool search(const QString& text) = 0;

    void setName(const QString& name);
    void setFlag(bool flag);

protected:
    ISearchable() = default;
    ~ISearchable() = default;

    QString m_name = QStringLiteral("undefined");
    bool m_flag = false;
};
