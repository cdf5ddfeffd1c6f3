/*
 * Lets XML reach QDomDocument only after a streaming pass has accepted it in full. The parse
 * methods go through guardedParse, which calls scan and hands the same input to setContent when
 * the finding is an acceptance. parseFile first settles whether the path can be opened and is
 * small enough, then joins the path for bytes. check stops after the scan and builds nothing. A
 * Finding carries the outcome between these steps, and report copies it to the pointers the caller
 * supplied.
 */
#include "GuardedXmlReader.h"

#include "QFileUtils.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

#include <cerrno>

namespace {

// The refusals reach the user in messages about a book or an archive. Their
// sources are marked with QT_TRANSLATE_NOOP where they stand, so that lupdate
// lists them in this context.
QString text(const char* source)
{
    // The context must equal the one in the QT_TRANSLATE_NOOP marks, or the lookup finds no
    // translation and gives back the source text.
    return QCoreApplication::translate("GuardedXmlReader", source);
}

// The outcome of the checks. As constructed it means acceptance; refusal makes the other kind.
// Line and column stay 0 when the fault has no place in the text, as with a size above the bound.
struct Finding
{
    bool accepted = true;
    QString reason;
    int line = 0;
    int column = 0;
};

Finding refusal(const QString& reason, int line = 0, int column = 0)
{
    Finding finding;
    finding.accepted = false;
    finding.reason = reason;
    finding.line = line;
    finding.column = column;
    return finding;
}

// One streaming pass that stops at the first thing the DOM builder must not see.
template<typename Input> Finding scan(const Input& input, qint64 size)
{
    // Tested before the reader exists, so oversized input costs no parsing.
    if (size > GuardedXmlReader::maxBytes)
        return refusal(text(QT_TRANSLATE_NOOP("GuardedXmlReader", "The XML text is larger than %1 bytes"))
                           .arg(GuardedXmlReader::maxBytes));
    QXmlStreamReader reader(input);
    // Matches the false passed to setContent later. With processing on, the reader would reject a
    // prefix that is not declared.
    reader.setNamespaceProcessing(false);
    int depth = 0;
    // atEnd is also true once the reader has met an error, so malformed text leaves the loop here
    // and is told apart from a clean end by hasError below.
    while (!reader.atEnd()) {
        QString reason;
        switch (reader.readNext()) {
        case QXmlStreamReader::DTD:
            // The list holds the entities the reader itself recorded; the search of the raw
            // DOCTYPE also catches declarations missing from that list, in upper or lower case.
            if (!reader.entityDeclarations().isEmpty()
                || reader.text().contains(QLatin1String("<!ENTITY"), Qt::CaseInsensitive))
                reason = text(
                    QT_TRANSLATE_NOOP("GuardedXmlReader", "The XML text declares entities, which are not accepted"));
            break;
        case QXmlStreamReader::StartElement:
            // The root element counts as level 1, so 256 nested elements pass and the start tag of
            // the 257th is refused.
            if (++depth > GuardedXmlReader::maxDepth)
                reason = text(
                             QT_TRANSLATE_NOOP("GuardedXmlReader", "The XML elements are nested deeper than %1 levels"))
                             .arg(GuardedXmlReader::maxDepth);
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            break;
        }
        if (!reason.isEmpty())
            return refusal(reason, int(reader.lineNumber()), int(reader.columnNumber()));
    }
    if (reader.hasError())
        return refusal(reader.errorString(), int(reader.lineNumber()), int(reader.columnNumber()));
    return Finding();
}

void report(const Finding& finding, QString* error, int* line, int* column)
{
    if (error)
        *error = finding.reason;
    if (line)
        *line = finding.line;
    if (column)
        *column = finding.column;
}

// Needs input that can be read twice, such as a byte array or a string, because the scan and
// setContent each start from its beginning. On refusal the document is cleared, so a caller never
// sees what it held before.
template<typename Input>
bool guardedParse(const Input& input, qint64 size, QDomDocument& document, QString* error, int* line, int* column)
{
    const Finding finding = scan(input, size);
    if (!finding.accepted) {
        document.clear();
        report(finding, error, line, column);
        return false;
    }
    // setContent can still fail, and then fills in the error and position itself.
    return document.setContent(input, false, error, line, column);
}

} // namespace

bool GuardedXmlReader::parse(const QByteArray& bytes, QDomDocument& document, QString* error, int* line, int* column)
{
    return guardedParse(bytes, bytes.size(), document, error, line, column);
}

bool GuardedXmlReader::parse(const QString& text, QDomDocument& document, QString* error, int* line, int* column)
{
    // For a string the size compared with the bound is its count of UTF-16 units.
    return guardedParse(text, text.size(), document, error, line, column);
}

// Tests the path, then the opened file's size, and only then reads. The read asks for one byte
// more than the bound: a file that has grown arrives as 16,777,217 bytes and scan refuses it,
// where a read of exactly maxBytes would pass on a cut-off text.
bool GuardedXmlReader::parseFile(const QString& path, QDomDocument& document, QString* error, int* line, int* column)
{
    Finding finding;
    // Opened without blocking and checked on the descriptor: opening a pipe
    // would wait for a writer.
    QFile file;
    if (!QFileInfo(path).isFile()) {
        finding = refusal(text(QT_TRANSLATE_NOOP("GuardedXmlReader", "%1 is not a regular file")).arg(path));
    } else if (!QFileUtils::openRegularFile(&file, path)) {
        finding = refusal(
            text(QT_TRANSLATE_NOOP("GuardedXmlReader", "%1 could not be read: %2")).arg(path, qt_error_string(errno)));
    } else if (file.size() > maxBytes) {
        finding = refusal(
            text(QT_TRANSLATE_NOOP("GuardedXmlReader", "The XML text is larger than %1 bytes")).arg(maxBytes));
    } else {
        // No more than the bound, whatever the file grew to since.
        return parse(file.read(maxBytes + 1), document, error, line, column);
    }
    document.clear();
    report(finding, error, line, column);
    return false;
}

bool GuardedXmlReader::check(const QByteArray& bytes, QString* error)
{
    const Finding finding = scan(bytes, bytes.size());
    if (finding.accepted)
        return true;
    if (error)
        *error = finding.reason;
    return false;
}
