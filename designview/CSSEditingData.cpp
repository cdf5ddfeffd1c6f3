#include "CSSEditingData.h"

#include "QFileUtils.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>

namespace Pellix {

CSSEditingData::CSSEditingData() = default;

CSSEditingData::CSSEditingData(const QString& path, const QString& displayName, const QString& bookFolder)
    : m_path(path)
    , m_displayName(displayName)
    , m_bookFolder(bookFolder)
{}

CSSEditingData::CSSEditingData(const QString& pageLevelCss)
    : m_displayName(tr("Page Specific CSS"))
    , m_cssText(pageLevelCss)
    , m_accessible(true)
    , m_writable(true)
    , m_loaded(true)
    , m_pageSpecific(true)
{}

bool CSSEditingData::isNull() const
{
    return m_path.isEmpty() && !m_pageSpecific;
}

void CSSEditingData::setCssText(const QString& text)
{
    if (isNull() || !m_writable)
        return;
    m_cssText = text;
}

void CSSEditingData::load()
{
    if (isNull() || m_loaded)
        return;
    m_loaded = true;
    const QFileInfo file(m_path);
    if (!file.isFile() || !file.isReadable())
        return;
    m_accessible = true;
    m_cssText = QFileUtils::readHtmlFile(m_path);
    m_savedText = m_cssText;
    const QString canonicalPath = file.canonicalFilePath();
    if (mayWrite(canonicalPath)) {
        m_writable = true;
        m_writePath = canonicalPath;
    }
}

namespace {

// The editor gives its text back with "\n" line ends whatever the file had.
QString withUnixLineEnds(QString text)
{
    return text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

} // namespace

bool CSSEditingData::save()
{
    if (isNull() || m_pageSpecific || !m_writable || withUnixLineEnds(m_cssText) == withUnixLineEnds(m_savedText))
        return true;
    if (!QFileUtils::writeUtf8TemplateFile(m_writePath, m_cssText, QMap<QString, QString>()))
        return false;
    m_savedText = m_cssText;
    return true;
}

// Only the book's own style sheets are edited in place: a link may lead
// anywhere on the disk, and a file that is not a style sheet would be
// rewritten as one.
bool CSSEditingData::mayWrite(const QString& canonicalPath) const
{
    if (canonicalPath.isEmpty() || m_bookFolder.isEmpty())
        return false;
    const QString bookFolder = QDir(m_bookFolder).canonicalPath();
    if (bookFolder.isEmpty() || !canonicalPath.startsWith(bookFolder + QLatin1Char('/')))
        return false;
    const QFileInfo target(canonicalPath);
    return QFileUtils::isCssSuffix(target.suffix()) && target.isWritable();
}

} // namespace Pellix
