#pragma once

#include <QString>

// The cover picture of a book: its manifest item id in the OPF and its file path.
class CoverImage
{
public:
    CoverImage() = default;
    CoverImage(const QString& id, const QString& path);

    QString id() const { return m_id; }
    QString path() const { return m_path; }
    void setId(const QString& id) { m_id = id; }
    void setPath(const QString& path) { m_path = path; }

private:
    QString m_id;
    QString m_path;
};
