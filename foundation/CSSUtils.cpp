#include "CSSUtils.h"

#include "VLLogger.h"

#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextCodec>

namespace {

const VLLogger& log()
{
    static const VLLogger logger(QStringLiteral("CSSUtils"));
    return logger;
}

const QString fontFaceKeyword = QStringLiteral("@font-face");
const QString fontFamilyKeyword = QStringLiteral("font-family");

// A style sheet's text with what it takes to write it back byte for byte:
// its byte-order mark and its codec. Text that is not valid in the locale's
// encoding is read as Latin-1, which gives every byte back unchanged.
struct StyleSheet
{
    QString text;
    QByteArray byteOrderMark;
    QTextCodec* codec = nullptr;
};

bool readStyleSheet(const QString& path, StyleSheet* sheet)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        log().error(QStringLiteral("Could not read CSS file %1: %2").arg(path, file.errorString()));
        return false;
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        log().error(QStringLiteral("Could not read CSS file %1: %2").arg(path, file.errorString()));
        return false;
    }

    const struct { const char* mark; int length; const char* codec; } marks[] = {
        {"\xEF\xBB\xBF", 3, "UTF-8"},
        {"\xFF\xFE", 2, "UTF-16LE"},
        {"\xFE\xFF", 2, "UTF-16BE"},
    };
    for (const auto& m : marks) {
        if (bytes.startsWith(QByteArray(m.mark, m.length))) {
            sheet->byteOrderMark = bytes.left(m.length);
            sheet->codec = QTextCodec::codecForName(m.codec);
            bytes.remove(0, m.length);
            break;
        }
    }
    if (!sheet->codec) {
        QTextCodec* locale = QTextCodec::codecForLocale();
        QTextCodec::ConverterState state;
        const QString text = locale->toUnicode(bytes.constData(), bytes.size(), &state);
        if (state.invalidChars == 0 && state.remainingChars == 0) {
            sheet->codec = locale;
            sheet->text = text;
            return true;
        }
        sheet->codec = QTextCodec::codecForName("ISO-8859-1");
    }
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    sheet->text = sheet->codec->toUnicode(bytes.constData(), bytes.size(), &state);
    return true;
}

// The new text and a line feed, replacing the file only once all is written.
bool writeStyleSheet(const QString& path, const StyleSheet& sheet)
{
    const QString text = sheet.text + QLatin1Char('\n');
    if (!sheet.codec->canEncode(text)) {
        log().error(QStringLiteral("Could not create CSS file %1: the text does not fit its encoding %2")
                        .arg(path, QString::fromLatin1(sheet.codec->name())));
        return false;
    }
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    const QByteArray bytes = sheet.byteOrderMark + sheet.codec->fromUnicode(text.constData(), text.size(), &state);

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        log().error(QStringLiteral("Could not create CSS file %1: %2").arg(path, file.errorString()));
        return false;
    }
    return true;
}

bool fileMissing(const QString& path)
{
    if (QFile::exists(path))
        return false;
    log().debug(QStringLiteral("CSS file %1 doesnot exist").arg(path));
    return true;
}

// The next @font-face block at or after pos: its first and last index, the
// last being its "}" or, when the block is not closed, the end of the text.
bool nextFontFace(const QString& text, int pos, int* start, int* end)
{
    *start = text.indexOf(fontFaceKeyword, pos, Qt::CaseInsensitive);
    *end = *start < 0 ? -1 : text.indexOf(QLatin1Char('}'), *start);
    log().debug(QStringLiteral("start and end index %1 and %2").arg(*start).arg(*end));
    if (*start < 0)
        return false;
    if (*end < 0)
        *end = text.size() - 1;
    return true;
}

// The value of the block's font-family declaration without double quotes;
// null when the block declares none.
QString familyOf(const QString& block)
{
    const int property = block.indexOf(fontFamilyKeyword, 1);
    if (property < 0)
        return QString();
    const int colon = block.indexOf(QLatin1Char(':'), property);
    if (colon < 0)
        return QString();
    const int semicolon = block.indexOf(QLatin1Char(';'), colon);
    QString family;
    if (semicolon >= 0) {
        family = block.mid(colon + 1, semicolon - colon - 1);
    } else {
        // The last declaration of a block may go without ";".
        family = block.mid(colon + 1);
        if (family.endsWith(QLatin1Char('}')))
            family.chop(1);
        while (!family.isEmpty() && family.back().isSpace())
            family.chop(1);
    }
    family.remove(QLatin1Char('"'));
    return family;
}

} // namespace

void CSSUtils::setRule(QString* css, const QString& selector, const QString& declarations)
{
    if (!css)
        return;
    const QString rule = selector + QStringLiteral(" { ") + declarations + QStringLiteral(" }");

    // A rule matches when its whole selector is the given one: the selector
    // starts the text or follows a "{", "}" or ";" (with white space and
    // comments between) and only white space lies between it and its "{".
    const QRegularExpression expression(
        QStringLiteral("(?:^|(?<=[{};]))(\\s*(?:/\\*.*?\\*/\\s*)*)")
            + QRegularExpression::escape(selector) + QStringLiteral("\\s*\\{[^}]*\\}"),
        QRegularExpression::DotMatchesEverythingOption);

    QString result;
    int copied = 0;
    QRegularExpressionMatchIterator matches = expression.globalMatch(*css);
    if (!matches.hasNext()) {
        css->append(rule + QLatin1Char('\n'));
        return;
    }
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        result += css->midRef(copied, match.capturedStart() - copied);
        result += match.capturedRef(1);
        result += rule;
        copied = match.capturedEnd();
    }
    result += css->midRef(copied);
    *css = result;
}

QStringList CSSUtils::fontFaces(const QString& cssPath, const QString& filter)
{
    QStringList families;
    if (fileMissing(cssPath))
        return families;
    StyleSheet sheet;
    if (!readStyleSheet(cssPath, &sheet))
        return families;

    int start = 0;
    int end = 0;
    int pos = 0;
    while (nextFontFace(sheet.text, pos, &start, &end)) {
        const QString block = sheet.text.mid(start, end - start + 1);
        pos = end + 1;
        if (!block.contains(filter)) {
            log().debug(QStringLiteral("skipping font-face %1").arg(block));
            continue;
        }
        log().info(QStringLiteral("Found font face decleration %1").arg(block));
        const QString family = familyOf(block);
        if (family.isNull()) {
            log().debug(QStringLiteral("No font-family in font face %1").arg(block));
            continue;
        }
        log().info(QStringLiteral("Got font face %1").arg(family));
        families << family;
    }
    log().debug(QStringLiteral("Done with finding font faces"));
    return families;
}

bool CSSUtils::removeFontFace(const QString& cssPath, const QString& text)
{
    if (fileMissing(cssPath))
        return false;
    const QString needle = text.trimmed();
    log().debug(QStringLiteral("Trying to delete font face %1").arg(needle));
    StyleSheet sheet;
    if (!readStyleSheet(cssPath, &sheet))
        return false;

    int start = 0;
    int end = 0;
    int pos = 0;
    while (nextFontFace(sheet.text, pos, &start, &end)) {
        const QString block = sheet.text.mid(start, end - start + 1);
        if (!block.contains(needle)) {
            log().debug(QStringLiteral("Skipping @font-face decleration %1").arg(block));
            pos = end + 1;
            continue;
        }
        log().info(QStringLiteral("Removing font face decleration %1").arg(block));
        sheet.text.remove(block);
        // What followed the removed block now begins at its start.
        pos = start;
    }
    log().debug(QStringLiteral("Done with finding font faces"));
    return writeStyleSheet(cssPath, sheet);
}

bool CSSUtils::replaceInFile(const QString& cssPath, const QString& before, const QString& after)
{
    if (fileMissing(cssPath))
        return false;
    StyleSheet sheet;
    if (!readStyleSheet(cssPath, &sheet))
        return false;
    const QString needle = before.trimmed();
    // An empty text would be found between every two characters.
    if (needle.isEmpty()) {
        log().warn(QStringLiteral("Nothing to replace in CSS file %1").arg(cssPath));
        return false;
    }
    log().info(QStringLiteral("Replacing %1 with %2").arg(needle, after));
    sheet.text.replace(needle, after);
    return writeStyleSheet(cssPath, sheet);
}
