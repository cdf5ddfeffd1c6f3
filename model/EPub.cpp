/*
 * Finds the package file of an EPUB and unpacks the archive through UnzipWrapper. findOpf() trusts
 * the container file first and falls back to a search by name, remembering what it finds. The open
 * flag is shared by all of this: looking into the container opens the archive when needed and
 * closes it afterwards, so open() has to be called again before a later extract().
 */
#include "EPub.h"

#include "ClassLogger.h"
#include "GuardedXmlReader.h"
#include "UnzipWrapper.h"

#include <QDomDocument>
#include <QRegularExpression>

namespace {

VL_CLASS_LOGGER(log, "EPub")

} // namespace

EPub::EPub(const QString& archivePath, const QString& extractionDir)
    : m_archivePath(archivePath)
    , m_extractionDir(extractionDir)
    , m_unzip(new UnzipWrapper(archivePath))
{}

EPub::EPub(const QString& archivePath)
    : EPub(archivePath, QDir::tempPath())
{}

// Defined here, where UnzipWrapper is a complete type, as the unique_ptr needs it to delete the
// object.
EPub::~EPub()
{
    close();
}

bool EPub::open()
{
    // An archive that is already open counts as success, which is false in this method.
    if (m_isOpen)
        return false;
    const bool failed = m_unzip->open();
    m_isOpen = !failed;
    return failed;
}

void EPub::close()
{
    if (!m_isOpen)
        return;
    m_isOpen = false;
    m_unzip->close();
}

QDir EPub::extract()
{
    // Does not open the archive itself; the caller does so first.
    return m_unzip->extractAll(m_extractionDir);
}

QString EPub::extractionError() const
{
    return m_unzip->errorString();
}

QString EPub::findOpf()
{
    if (!m_opfPath.isEmpty())
        return m_opfPath;
    const QStringList entries = m_unzip->entries();

    const QString fromContainer = opfFromContainer(entries);
    if (!fromContainer.isEmpty()) {
        m_opfPath = fromContainer;
        return m_opfPath;
    }

    // The pattern must cover the whole entry name: "OEBPS/content.opf" matches, "content.opf.bak"
    // does not. Case matters too.
    static const QRegularExpression opfName(QRegularExpression::anchoredPattern(QStringLiteral(".*[.]opf")));
    for (const QString& entry : entries) {
        if (opfName.match(entry).hasMatch()) {
            m_opfPath = entry;
            return m_opfPath;
        }
    }
    // A failed search is not remembered, so the next call looks again.
    emit emitConsoleMessage(tr("OPF file NOT found in %1").arg(m_archivePath.toHtmlEscaped()));
    return QString();
}

QString EPub::opfFromContainer(const QStringList& entries)
{
    static const QRegularExpression containerName(
        QRegularExpression::anchoredPattern(QStringLiteral(".*container.xml")));
    QString container;
    for (const QString& entry : entries) {
        if (containerName.match(entry).hasMatch()) {
            container = entry;
            break;
        }
    }
    if (container.isEmpty())
        return QString();

    // open() returns true on failure, so this leaves only when the archive was closed and could
    // not be opened.
    if (!m_isOpen && open())
        return QString();
    if (m_unzip->extractFile(container, m_extractionDir) != 0) {
        emit emitConsoleMessage(tr("Unable to open container.xml"));
        return QString();
    }
    // Closes the archive even if the caller had opened it; the extracted copy is all that is
    // needed from here on.
    close();

    QDomDocument document;
    QString error;
    if (!GuardedXmlReader::parseFile(QDir(m_extractionDir).filePath(container), document, &error)) {
        log().warn(QStringLiteral("%1 not read: %2").arg(container, error));
        return QString();
    }
    // Only the first rootfile is used. Without one, the null element gives an empty path and
    // findOpf() goes on to search by name.
    const QDomElement rootfile = document.elementsByTagName(QStringLiteral("rootfile")).at(0).toElement();
    const QString fullPath = rootfile.attribute(QStringLiteral("full-path"));
    // The package must be one of the archive's own entries, never a path
    // that leads elsewhere.
    if (fullPath.isEmpty() || !entries.contains(fullPath))
        return QString();
    return fullPath;
}
