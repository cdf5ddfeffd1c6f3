/*
 * Stores both strings as given, without checking that the file exists.
 */
#include "CoverImage.h"

CoverImage::CoverImage(const QString& id, const QString& path)
    : m_id(id)
    , m_path(path)
{}
