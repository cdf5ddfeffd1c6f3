/*
 * Unpacks an EPUB into a folder and then finds the package file in it. importEPub() opens,
 * extracts and closes the archive and hands the EPub object to the caller, who can pass it to
 * opfFile(); that opens the archive again to look up the name and has opfInside() check it against
 * the extracted files.
 */
#include "EPubImporter.h"

#include "ClassLogger.h"
#include "EPub.h"
#include "PackagePath.h"

#include <QDir>
#include <QFileInfo>

namespace {

VL_CLASS_LOGGER(log, "EPubImporter")

} // namespace

EPubImporter::EPubImporter(QObject* parent)
    : QObject(parent)
{}

EPub* EPubImporter::importEPub(const QString& epubPath, const QString& outputDir)
{
    auto* epub = new EPub(epubPath, outputDir);
    connect(epub, &EPub::emitConsoleMessage, this, &EPubImporter::emitConsoleMessage);
    // A true result from open() means failure here, as it does in opfFile().
    if (epub->open()) {
        emit emitConsoleMessage(tr("Unable to open epub file. %1").arg(epubPath.toHtmlEscaped()));
        log().error(QStringLiteral("Unable to open ePub file."));
        delete epub;
        return nullptr;
    }
    epub->extract();
    epub->close();
    if (!epub->extractionError().isEmpty()) {
        // A book that expands beyond all bounds is not a book to open.
        emit emitConsoleMessage(epub->extractionError().toHtmlEscaped());
        log().error(epub->extractionError());
        delete epub;
        return nullptr;
    }
    log().info(QStringLiteral("Files extracted"));
    log().debug(outputDir);
    return epub;
}

QString EPubImporter::opfFile(EPub* epub)
{
    if (!epub)
        return QString();
    if (epub->open()) {
        log().error(QStringLiteral("Unable to get ePub opf file."));
        return QString();
    }
    const QString opf = epub->findOpf();
    log().info(QStringLiteral("opfFile returned"));
    epub->close();
    return opfInside(epub->extractionDir(), opf);
}

QString EPubImporter::opfInside(const QString& folder, const QString& opf)
{
    if (opf.isEmpty())
        return QString();
    // The container file and the entry list come from the archive and may
    // name anything.
    const QString absoluteFolder = QFileInfo(folder).absoluteFilePath();
    const QString canonicalFolder = QFileInfo(absoluteFolder).canonicalFilePath();
    const QFileInfo file(QDir(absoluteFolder).filePath(opf));
    const QString canonicalOpf = file.isFile() ? file.canonicalFilePath() : QString();
    // The path as written must stay inside the folder, and so must the file it leads to once links
    // are followed. The added slash keeps siblings out: for the folder /tmp/book, the file
    // /tmp/book2/a.opf would otherwise match.
    if (PackagePath::resolveInside(absoluteFolder, opf).isNull() || canonicalFolder.isEmpty() || canonicalOpf.isEmpty()
        || !canonicalOpf.startsWith(canonicalFolder + QLatin1Char('/'))) {
        log().error(QStringLiteral("No OPF package inside %1 at %2").arg(folder, opf));
        return QString();
    }
    return opf;
}
