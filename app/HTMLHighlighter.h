#pragma once

#include <QSyntaxHighlighter>
#include <QTextCharFormat>

class QTextDocument;

// Colours page markup: comments, tags, attribute names and values. Comments,
// tags and quoted values may span lines: the scanner's state at the end of a
// line is kept as the line's block state.
class HTMLHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT

public:
    enum HtmlToken
    {
        TagStart,
        TagEnd,
        CommentStart,
        CommentEnd,
        Text,
        Equals,
        Whitespace,
        Quote,
        End
    };
    enum HtmlScanState
    {
        Normal,
        InComment,
        TagOpened,
        InTag,
        AfterEquals,
        InQuotedValue
    };

    explicit HTMLHighlighter(QTextDocument* document);

    // The token at position of the line; its length goes to length.
    static HtmlToken nextToken(const QString& text, int position, int* length);

protected:
    void highlightBlock(const QString& text) override;

private:
    QTextCharFormat m_commentFormat;
    QTextCharFormat m_tagFormat;
    QTextCharFormat m_attributeFormat;
    QTextCharFormat m_valueFormat;
};
