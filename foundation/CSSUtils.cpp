#include "CSSUtils.h"

#include "ClassLogger.h"
#include "QFileUtils.h"

#include <QFile>
#include <QPair>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextCodec>

#include <algorithm>

namespace {

VL_CLASS_LOGGER(log, "CSSUtils")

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
    QFile file;
    if (!QFileUtils::openRegularFile(&file, path)) {
        log().error(QStringLiteral("Could not read CSS file %1: not a readable regular file").arg(path));
        return false;
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        log().error(QStringLiteral("Could not read CSS file %1: %2").arg(path, file.errorString()));
        return false;
    }

    const struct
    {
        const char* mark;
        int length;
        const char* codec;
    } marks[] = {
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

// The new text (and a line feed, as the older edits have always written it),
// replacing the file only once all is written.
bool writeStyleSheet(const QString& path, const StyleSheet& sheet, bool appendLineFeed = true)
{
    const QString text = appendLineFeed ? sheet.text + QLatin1Char('\n') : sheet.text;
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

// Scanning that knows comments and strings, for the edits of font families.

struct Range
{
    int start;
    int end; // one past the last character
};

bool startsComment(const QString& text, int pos)
{
    return text.at(pos) == QLatin1Char('/') && pos + 1 < text.size() && text.at(pos + 1) == QLatin1Char('*');
}

bool isQuote(QChar c)
{
    return c == QLatin1Char('"') || c == QLatin1Char('\'');
}

int skipComment(const QString& text, int pos)
{
    const int end = text.indexOf(QLatin1String("*/"), pos + 2);
    return end < 0 ? text.size() : end + 2;
}

// Past the string that starts at pos; an unclosed string ends with its line.
int skipString(const QString& text, int pos)
{
    const QChar quote = text.at(pos);
    int i = pos + 1;
    while (i < text.size()) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\\')) {
            i += 2;
            continue;
        }
        if (c == quote)
            return i + 1;
        if (c == QLatin1Char('\n'))
            return i;
        ++i;
    }
    return text.size();
}

// Calls step(i) for each character of [pos, end) outside comments and
// strings; step gives the index to go on from, or -1 to stop at i. Returns
// where it stopped, end when it did not.
template<typename Step> int walk(const QString& text, int pos, int end, Step step)
{
    int i = pos;
    while (i < end) {
        if (startsComment(text, i)) {
            i = skipComment(text, i);
            continue;
        }
        if (isQuote(text.at(i))) {
            i = skipString(text, i);
            continue;
        }
        const int next = step(i);
        if (next < 0)
            return i;
        i = next;
    }
    return end;
}

// The first of the stop characters in [pos, end) outside comments, strings
// and brackets; end when there is none.
int findOutside(const QString& text, int pos, int end, const char* stops)
{
    const QString stopSet = QLatin1String(stops);
    int depth = 0;
    return walk(text, pos, end, [&](int i) {
        const QChar c = text.at(i);
        if (depth == 0 && stopSet.contains(c))
            return -1;
        if (c == QLatin1Char('('))
            ++depth;
        else if (c == QLatin1Char(')') && depth > 0)
            --depth;
        return i + 1;
    });
}

Range trimmedRange(const QString& text, int start, int end)
{
    while (start < end && text.at(start).isSpace())
        ++start;
    while (end > start && text.at(end - 1).isSpace())
        --end;
    return Range{start, end};
}

bool isNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('_') || c.unicode() > 0x7f;
}

// The @font-face blocks, from the keyword to the closing brace.
QList<Range> fontFaceBlocks(const QString& text)
{
    QList<Range> blocks;
    walk(text, 0, text.size(), [&](int i) {
        if (text.at(i) != QLatin1Char('@')
            || text.midRef(i, fontFaceKeyword.size()).compare(fontFaceKeyword, Qt::CaseInsensitive) != 0)
            return i + 1;
        const int open = findOutside(text, i, text.size(), "{;");
        if (open >= text.size() || text.at(open) != QLatin1Char('{'))
            return open + 1;
        const int end = qMin(findOutside(text, open + 1, text.size(), "}") + 1, text.size());
        blocks << Range{i, end};
        return end;
    });
    return blocks;
}

struct Declaration
{
    QString property;
    Range value; // up to its ";" or "}"
};

// The declarations in [from, to): a name right after "{" or ";", a colon and
// the value. "name:word {" is a selector, not a declaration.
QList<Declaration> declarations(const QString& text, int from, int to)
{
    QList<Declaration> result;
    bool atStart = false;
    walk(text, from, to, [&](int i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('{') || c == QLatin1Char(';')) {
            atStart = true;
            return i + 1;
        }
        if (c.isSpace())
            return i + 1;
        if (!atStart || !isNameChar(c)) {
            atStart = false;
            return i + 1;
        }
        atStart = false;
        int nameEnd = i;
        while (nameEnd < to && isNameChar(text.at(nameEnd)))
            ++nameEnd;
        int colon = nameEnd;
        while (colon < to && (text.at(colon).isSpace() || startsComment(text, colon)))
            colon = text.at(colon).isSpace() ? colon + 1 : skipComment(text, colon);
        if (colon >= to || text.at(colon) != QLatin1Char(':'))
            return nameEnd;
        const int end = findOutside(text, colon + 1, to, "{};");
        if (end < to && text.at(end) == QLatin1Char('{'))
            return colon + 1;
        result << Declaration{text.mid(i, nameEnd - i), Range{colon + 1, end}};
        return end;
    });
    return result;
}

bool isProperty(const Declaration& declaration, const QString& name)
{
    return declaration.property.compare(name, Qt::CaseInsensitive) == 0;
}

QString textOf(const QString& text, const Range& range)
{
    return text.mid(range.start, range.end - range.start);
}

// Family names match as the engine matches them: ignoring case.
bool sameFamily(const QString& value, const QString& name)
{
    return CSSUtils::familyName(value).compare(name, Qt::CaseInsensitive) == 0;
}

QList<Range> blocksOfFamily(const QString& text, const QString& name)
{
    QList<Range> result;
    for (const Range& block : fontFaceBlocks(text)) {
        for (const Declaration& declaration : declarations(text, block.start, block.end)) {
            if (isProperty(declaration, fontFamilyKeyword)) {
                if (sameFamily(textOf(text, declaration.value), name))
                    result << block;
                break;
            }
        }
    }
    return result;
}

// The comma-separated items of [start, end), each trimmed.
QList<Range> listItems(const QString& text, int start, int end)
{
    QList<Range> items;
    int from = start;
    for (;;) {
        const int comma = findOutside(text, from, end, ",");
        items << trimmedRange(text, from, comma);
        if (comma >= end)
            return items;
        from = comma + 1;
    }
}

// The words of [start, end) between white space; a string is one word.
QList<Range> words(const QString& text, int start, int end)
{
    QList<Range> result;
    int i = start;
    while (i < end) {
        if (text.at(i).isSpace()) {
            ++i;
            continue;
        }
        const int wordStart = i;
        while (i < end && !text.at(i).isSpace())
            i = isQuote(text.at(i)) ? qMin(skipString(text, i), end) : i + 1;
        result << Range{wordStart, i};
    }
    return result;
}

// Where the family begins in the first item of a font shorthand ("italic
// bold 12px/1.5 DejaVu Sans"): after the size and line height. -1 when the
// item names no family (a system font such as "caption").
int shorthandFamilyStart(const QString& text, const Range& item)
{
    static const QStringList sizeKeywords = {"xx-small", "x-small",  "small",  "medium", "large",
                                             "x-large",  "xx-large", "larger", "smaller"};
    const QList<Range> tokens = words(text, item.start, item.end);
    const auto tokenText = [&text](const Range& token) { return textOf(text, token); };
    int size = -1;
    for (int i = 0; i < tokens.size(); ++i) {
        const QString token = tokenText(tokens.at(i));
        // A family name is never unquoted and begins with a digit.
        if (!isQuote(token.at(0))
            && (token.at(0).isDigit() || token.at(0) == QLatin1Char('.') || token.contains(QLatin1Char('/'))))
            size = i;
    }
    for (int i = 0; size < 0 && i < tokens.size(); ++i) {
        if (sizeKeywords.contains(tokenText(tokens.at(i)).toLower()))
            size = i;
    }
    if (size < 0)
        return -1;
    if (tokenText(tokens.at(size)).endsWith(QLatin1Char('/')))
        ++size; // the line height follows on its own
    return size + 1 < tokens.size() ? tokens.at(size + 1).start : -1;
}

bool isHexDigit(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
           || (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
}

// The text with its CSS escapes undone.
QString unescaped(const QString& text)
{
    QString result;
    int i = 0;
    while (i < text.size()) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\\') || i + 1 >= text.size()) {
            result += c;
            ++i;
            continue;
        }
        int hexEnd = i + 1;
        while (hexEnd < text.size() && hexEnd - i <= 6 && isHexDigit(text.at(hexEnd)))
            ++hexEnd;
        if (hexEnd > i + 1) {
            const uint code = text.midRef(i + 1, hexEnd - i - 1).toUInt(nullptr, 16);
            result += code == 0 || code > 0x10ffff ? QString(QChar::ReplacementCharacter) : QString::fromUcs4(&code, 1);
            i = hexEnd < text.size() && text.at(hexEnd).isSpace() ? hexEnd + 1 : hexEnd;
            continue;
        }
        if (text.at(i + 1) != QLatin1Char('\n'))
            result += text.at(i + 1);
        i += 2;
    }
    return result;
}

// The family's name and the sheet, for an edit of that family; false when
// the name is blank or the sheet cannot be read.
bool readForFamilyEdit(const QString& cssPath, const QString& family, QString* name, StyleSheet* sheet)
{
    *name = CSSUtils::familyName(family);
    if (name->isEmpty()) {
        log().warn(QStringLiteral("No font family to edit in CSS file %1").arg(cssPath));
        return false;
    }
    return !fileMissing(cssPath) && readStyleSheet(cssPath, sheet);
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
    const QRegularExpression expression(QStringLiteral("(?:^|(?<=[{};]))(\\s*(?:/\\*.*?\\*/\\s*)*)")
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

QString CSSUtils::familyName(const QString& value)
{
    const QString text = value.trimmed();
    if (text.size() >= 2 && isQuote(text.at(0)) && text.back() == text.at(0))
        return unescaped(text.mid(1, text.size() - 2));
    return unescaped(text).simplified();
}

QStringList CSSUtils::fontFaceUrls(const QString& cssPath, const QString& family)
{
    QStringList urls;
    const QString name = familyName(family);
    StyleSheet sheet;
    if (name.isEmpty() || fileMissing(cssPath) || !readStyleSheet(cssPath, &sheet))
        return urls;
    const QString& text = sheet.text;
    static const QString urlKeyword = QStringLiteral("url(");
    for (const Range& block : blocksOfFamily(text, name)) {
        for (const Declaration& declaration : declarations(text, block.start, block.end)) {
            if (!isProperty(declaration, QStringLiteral("src")))
                continue;
            const int end = declaration.value.end;
            walk(text, declaration.value.start, end, [&](int i) {
                if (text.midRef(i, urlKeyword.size()).compare(urlKeyword, Qt::CaseInsensitive) != 0)
                    return i + 1;
                const int close = findOutside(text, i + urlKeyword.size(), end, ")");
                const Range argument = trimmedRange(text, i + urlKeyword.size(), close);
                urls << familyName(textOf(text, argument));
                return close + 1;
            });
        }
    }
    return urls;
}

bool CSSUtils::removeFontFamilyFaces(const QString& cssPath, const QString& family)
{
    QString name;
    StyleSheet sheet;
    if (!readForFamilyEdit(cssPath, family, &name, &sheet))
        return false;
    const QList<Range> blocks = blocksOfFamily(sheet.text, name);
    if (blocks.isEmpty())
        return true;
    QString& text = sheet.text;
    for (int i = blocks.size() - 1; i >= 0; --i) {
        const Range& block = blocks.at(i);
        log().info(QStringLiteral("Removing font face decleration %1").arg(textOf(text, block)));
        // A block on lines of its own takes its line end along.
        int end = block.end;
        if (block.start == 0 || text.at(block.start - 1) == QLatin1Char('\n')) {
            if (text.midRef(end, 2) == QLatin1String("\r\n"))
                end += 2;
            else if (text.midRef(end, 1) == QLatin1String("\n"))
                end += 1;
        }
        text.remove(block.start, end - block.start);
    }
    return writeStyleSheet(cssPath, sheet, false);
}

bool CSSUtils::replaceFontFamily(const QString& cssPath, const QString& family, const QString& replacement)
{
    QString name;
    StyleSheet sheet;
    if (!readForFamilyEdit(cssPath, family, &name, &sheet))
        return false;
    const QString& text = sheet.text;
    const QList<Range> faces = fontFaceBlocks(text);
    const auto inFontFace = [&faces](int pos) {
        return std::any_of(faces.begin(), faces.end(),
                           [pos](const Range& face) { return pos >= face.start && pos < face.end; });
    };

    QList<QPair<Range, QString>> edits;
    for (const Declaration& declaration : declarations(text, 0, text.size())) {
        const bool shorthand = isProperty(declaration, QStringLiteral("font"));
        if ((!shorthand && !isProperty(declaration, fontFamilyKeyword)) || inFontFace(declaration.value.start))
            continue;
        // "!important" is not part of the last name.
        const int end = findOutside(text, declaration.value.start, declaration.value.end, "!");
        const QList<Range> items = listItems(text, declaration.value.start, end);
        for (int i = 0; i < items.size(); ++i) {
            Range item = items.at(i);
            if (shorthand && i == 0) {
                item.start = shorthandFamilyStart(text, item);
                if (item.start < 0)
                    break;
            }
            const QString value = textOf(text, item);
            if (value.isEmpty() || !sameFamily(value, name))
                continue;
            const QString quote = isQuote(value.at(0)) ? QString(value.at(0)) : QString();
            edits << qMakePair(item, quote + replacement + quote);
        }
    }
    if (edits.isEmpty()) {
        log().debug(QStringLiteral("Font family %1 is not used in CSS file %2").arg(name, cssPath));
        return true;
    }
    log().info(QStringLiteral("Replacing font family %1 with %2 in %3").arg(name, replacement, cssPath));
    for (int i = edits.size() - 1; i >= 0; --i) {
        const Range& range = edits.at(i).first;
        sheet.text.replace(range.start, range.end - range.start, edits.at(i).second);
    }
    return writeStyleSheet(cssPath, sheet, false);
}
