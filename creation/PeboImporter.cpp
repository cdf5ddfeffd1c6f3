/*
 * Runs the two steps of opening a book in order, extraction only after purgex succeeds, and relays
 * the book's console messages.
 */
#include "PeboImporter.h"

#include "ClassLogger.h"
#include "Pebo.h"

namespace {

VL_CLASS_LOGGER(log, "PeboImporter")

} // namespace

PeboImporter::PeboImporter(QObject* parent)
    : QObject(parent)
{}

Pebo* PeboImporter::importPebo(const QString& bookPath, const QString& outputDir)
{
    auto* pebo = new Pebo(bookPath, outputDir);
    // Connected before stripSource(), so that its error message reaches listeners even though the
    // book is then deleted.
    connect(pebo, &Pebo::emitConsoleMessage, this, &PeboImporter::emitConsoleMessage);
    emit emitConsoleMessage(tr("Opening Pebo: ") + bookPath.toHtmlEscaped());
    if (pebo->stripSource() != 0) {
        log().error(QStringLiteral("Unable to open pebo file."));
        delete pebo;
        return nullptr;
    }
    pebo->findSource();
    emit emitConsoleMessage(tr("Pebo Opened: %1").arg(bookPath.toHtmlEscaped()));
    log().info(QStringLiteral("Opened pebo file"));
    log().debug(bookPath);
    return pebo;
}
