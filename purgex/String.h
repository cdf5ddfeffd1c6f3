#pragma once

#include "ErrorState.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The text type of purgex: bytes with an encoding tag and a code page, plus a
// selection and a read cursor. Most operations work on the selection, so path
// code can pick a folder, file name or base name without copying.
//
// On this platform the system's texts (arguments, paths) are byte strings; they
// are carried with code page 65001 and handed back unchanged, so file names that
// are not valid UTF-8 survive. The path separator is "/".
class String
{
public:
    enum Encoding
    {
        EncodingNone = 0,
        SingleByte = 1,
        Utf16 = 2,
        MultiByte = 3
    };

    static constexpr int CodePageNone = -1;
    static constexpr int CodePageUtf16 = 65002;
    static constexpr int CodePageAscii = 20105;
    static constexpr int CodePageUtf8 = 65001;
    static constexpr int CodePageLatin = 65020;

    static constexpr char32_t PathSeparator = U'/';

    String();
    // Zero-terminated UTF-16 text; null gives an empty string.
    explicit String(const char16_t* text);
    // Copying takes only the selected bytes; the copy is selected whole.
    String(const String& other);
    String& operator=(const String& other);
    // Moving keeps the whole text with its selection.
    String(String&& other) noexcept;
    String& operator=(String&& other) noexcept;

    static String fromBytes(const void* bytes, size_t length, int codePage);
    // A system text (argument, path).
    static String fromNative(const std::string& text);

    static int encodingFor(int codePage);

    int encoding() const { return m_encoding; }
    int codePage() const { return m_codePage; }
    uint32_t length() const { return uint32_t(m_bytes.size()); }
    bool isEmpty() const { return m_bytes.empty(); }
    uint32_t selStart() const { return m_selStart; }
    uint32_t selEnd() const { return m_selEnd; }
    const uint8_t* data() const { return m_bytes.data(); }
    const ErrorState& state() const { return m_state; }
    ErrorState& state() { return m_state; }

    // The selected bytes, and the whole text as the system takes it.
    std::string selectedBytes() const;
    std::string toNative() const;

    void selectAll();
    void select(uint32_t start, uint32_t end);
    void crop();

    // Appends at the end of the text; the whole text is selected afterwards.
    bool append(const String& other);
    bool append(const void* bytes, size_t length, int codePage);
    bool appendChar(uint32_t codePoint);
    bool appendNumber(uint64_t value, unsigned base = 10);

    // 0 when the selection equals text (or starts with it, with prefix), folding
    // only A-Z to a-z.
    int compareText(const char16_t* text, bool prefix = false) const;

    void selectSplit(char32_t sep1, char32_t sep2, bool after, bool keepSep);
    void selectBaseName(bool withExtension);
    // Shortens the text by one trailing path separator.
    bool dropTrailingSeparator();

    // Re-encodes the whole text through UTF-16.
    bool convert(int encoding, int codePage);

    // Reads the character after the cursor and moves onto it; -1 at the end.
    int64_t readChar();
    void resetCursor();

    static bool isAbsolutePath(const String& path);
    static void joinPath(String& base, const String& relative, bool baseIsFile);
    static void normalizePath(String& path);
    static void resolveAgainst(const String& base, String& path, bool baseIsFile);

private:
    // Byte width of the character at offset, from its lead byte.
    uint32_t charWidthAt(uint32_t offset) const;
    uint32_t decodeAt(uint32_t offset, uint32_t width) const;
    // Offset of the last separator in [from, to), or -1.
    int64_t findLast(uint32_t from, uint32_t to, char32_t sep1, char32_t sep2) const;
    void setText(std::vector<uint8_t> bytes, int codePage);

    ErrorState m_state;
    int m_encoding = EncodingNone;
    int m_codePage = CodePageNone;
    uint32_t m_selStart = 0;
    uint32_t m_selEnd = 0;
    int64_t m_cursor = -1;
    uint8_t m_cursorWidth = 0;
    std::vector<uint8_t> m_bytes;
};
