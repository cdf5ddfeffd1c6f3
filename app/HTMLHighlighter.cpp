/*
 * Colours markup line by line with a small state machine. nextToken() cuts a line into tokens
 * without knowing the state, and highlightBlock() decides from the state and the token which
 * format applies and which state follows. The state left at the end of a line is stored with it
 * and picked up by the next line, which lets comments, tags and quoted values run on.
 */
#include "HTMLHighlighter.h"

#include <QTextDocument>

namespace {

// The hyphen ends a word so that "-->" directly after text is seen as a token. A name such as
// "data-id" therefore comes as "data" and "-id", both words, and gets one colour all the same.
bool endsWord(QChar c)
{
    switch (c.unicode()) {
    case '\t':
    case '\n':
    case '\r':
    case ' ':
    case '"':
    case '-':
    case '/':
    case '<':
    case '=':
    case '>':
        return true;
    default:
        return false;
    }
}

} // namespace

HTMLHighlighter::HTMLHighlighter(QTextDocument* document)
    : QSyntaxHighlighter(document)
{
    m_commentFormat.setForeground(Qt::green);
    m_commentFormat.setFontItalic(true);
    m_tagFormat.setForeground(Qt::blue);
    m_tagFormat.setFontWeight(QFont::Bold);
    m_attributeFormat.setForeground(Qt::red);
    m_attributeFormat.setFontWeight(QFont::Bold);
    m_valueFormat.setForeground(Qt::darkMagenta);
    m_valueFormat.setFontWeight(QFont::Normal);
}

HTMLHighlighter::HtmlToken HTMLHighlighter::nextToken(const QString& text, int position, int* length)
{
    // End is the token with length 0; the others are at least one character long, so the loop in
    // highlightBlock() moves on and stops.
    if (position >= text.length()) {
        *length = 0;
        return End;
    }
    const QStringRef rest = text.midRef(position);
    switch (text.at(position).unicode()) {
    case '\t':
    case '\n':
    case '\r':
    case ' ':
        *length = 1;
        return Whitespace;
    case '"':
        *length = 1;
        return Quote;
    case '=':
        *length = 1;
        return Equals;
    case '>':
        *length = 1;
        return TagEnd;
    case '-':
        if (rest.startsWith(QLatin1String("-->"))) {
            *length = 3;
            return CommentEnd;
        }
        break;
    case '/':
        if (rest.startsWith(QLatin1String("/>"))) {
            *length = 2;
            return TagEnd;
        }
        break;
    case '<':
        if (rest.startsWith(QLatin1String("<!--"))) {
            *length = 4;
            return CommentStart;
        }
        if (rest.startsWith(QLatin1String("</"))) {
            *length = 2;
            return TagStart;
        }
        // A declaration ("<!DOCTYPE") reads as a word.
        if (!rest.startsWith(QLatin1String("<!"))) {
            *length = 1;
            return TagStart;
        }
        break;
    default:
        break;
    }
    // Starting one past position gives a lone "-" or "/" a length of 1. "<!DOCTYPE html>" yields
    // "<!DOCTYPE", 9 characters, up to the space.
    int end = position + 1;
    while (end < text.length() && !endsWord(text.at(end)))
        ++end;
    *length = end - position;
    return Text;
}

void HTMLHighlighter::highlightBlock(const QString& text)
{
    // The first line has no predecessor and gets -1, which counts as Normal.
    int state = previousBlockState();
    if (state < Normal || state > InQuotedValue)
        state = Normal;
    int position = 0;
    for (;;) {
        int length = 0;
        const HtmlToken token = nextToken(text, position, &length);
        if (token == End)
            break;
        switch (state) {
        case Normal:
            if (token == TagStart) {
                setFormat(position, length, m_tagFormat);
                state = TagOpened;
            } else if (token == CommentStart) {
                setFormat(position, length, m_commentFormat);
                state = InComment;
            }
            break;
        case InComment:
            // Whatever the token is, it belongs to the comment; "-->" is the one way out, so tags
            // inside stay in the comment colour.
            setFormat(position, length, m_commentFormat);
            if (token == CommentEnd)
                state = Normal;
            break;
        case TagOpened:
            if (token == Text) {
                setFormat(position, length, m_tagFormat);
                state = InTag;
            } else if (token == TagEnd) {
                setFormat(position, length, m_tagFormat);
                state = Normal;
            } else if (token != Whitespace) {
                // No tag name follows, as in "<=", so the scan goes back to plain text.
                state = Normal;
            }
            break;
        case InTag:
            if (token == Text) {
                setFormat(position, length, m_attributeFormat);
            } else if (token == Equals) {
                setFormat(position, length, m_attributeFormat);
                state = AfterEquals;
            } else if (token == TagEnd) {
                setFormat(position, length, m_tagFormat);
                state = Normal;
            } else if (token != Whitespace) {
                state = Normal;
            }
            break;
        case AfterEquals:
            if (token == Text) {
                setFormat(position, length, m_valueFormat);
                state = InTag;
            } else if (token == Quote) {
                setFormat(position, length, m_valueFormat);
                state = InQuotedValue;
            } else if (token != Whitespace) {
                state = Normal;
            }
            break;
        case InQuotedValue:
            // A ">" between quotes is part of the value and does not end the tag.
            setFormat(position, length, m_valueFormat);
            if (token == Quote)
                state = InTag;
            break;
        }
        position += length;
    }
    // When this differs from the stored state, Qt highlights the next line too, so a newly opened
    // comment recolours what follows it.
    setCurrentBlockState(state);
}
