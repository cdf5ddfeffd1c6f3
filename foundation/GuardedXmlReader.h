#pragma once

#include <QByteArray>
#include <QDomDocument>
#include <QString>

// Builds a DOM from XML that comes from outside: a book, an archive or a
// server. The DOM builder recurses once per level and expands every entity
// reference in full, so a crafted file crashes the program or exhausts its
// memory. Before anything is built the text is read once by a streaming
// reader and must pass: well-formed, no DOCTYPE that declares entities (none
// of the formats read here needs them; a DOCTYPE that only names its DTD is
// fine), nesting no deeper than maxDepth, and no more than maxBytes. Text the
// streaming reader does not accept in full never reaches the DOM builder,
// whose own parser accepts more (parameter entities, for one).
//
// Namespace processing is off, as everywhere the program reads XML.
class GuardedXmlReader
{
public:
    static constexpr int maxDepth = 256;
    static constexpr qint64 maxBytes = 16 * 1024 * 1024;

    // Parses into document. False, with a reason, when the text is refused
    // or is not well-formed; the document is then empty. line and column
    // locate the fault when they are known.
    static bool parse(const QByteArray& bytes, QDomDocument& document, QString* error = nullptr, int* line = nullptr,
                      int* column = nullptr);
    static bool parse(const QString& text, QDomDocument& document, QString* error = nullptr, int* line = nullptr,
                      int* column = nullptr);
    // The same for a file, which must be a regular file of at most maxBytes;
    // anything else (a folder, a device, a pipe) is refused unread.
    static bool parseFile(const QString& path, QDomDocument& document, QString* error = nullptr, int* line = nullptr,
                          int* column = nullptr);

    // Only the checks, for readers that build no DOM of their own: false,
    // with a reason, when parse would refuse the text.
    static bool check(const QByteArray& bytes, QString* error = nullptr);
};
