/*
 * Keeps text as raw bytes tagged with an encoding and a code page, plus a selected byte range and
 * a reading cursor. Copying, appending from another String and comparing use only the selection,
 * so callers cut text by selecting and then copying. Changing the bytes selects everything again
 * and resets the cursor, because old offsets may no longer fit. The path functions at the end work
 * on the whole text as a native byte string and store the result as UTF-8.
 */
#include "String.h"

#include "CodePageConverter.h"

#include <cstring>

namespace {

// 50220, 52936 and 65000 count as multi-byte here, but trailingBytes answers -1 for them; such
// text is stepped through byte by byte, and readChar flags an error.
bool isMultiByteCodePage(int codePage)
{
    switch (codePage) {
    case 932:
    case 936:
    case 949:
    case 950:
    case 50220:
    case 51932:
    case 52936:
    case 65000:
    case 65001:
        return true;
    default:
        return false;
    }
}

// Number of trailing bytes after a lead byte in a multi-byte code page; -1 for a
// multi-byte code page that cannot be read character by character.
int trailingBytes(int codePage, uint8_t lead)
{
    switch (codePage) {
    case 932:
        return ((lead >= 0x81 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xFC)) ? 1 : 0;
    case 936:
        return (lead >= 0xA1 && lead <= 0xFE) ? 1 : 0;
    case 949:
    case 950:
        return (lead >= 0x81 && lead <= 0xFE) ? 1 : 0;
    case 51932:
        // This lead byte starts a three-byte character; the other leads of this page take one more
        // byte.
        if (lead == 0x8F)
            return 2;
        return (lead == 0x8E || (lead >= 0xA1 && lead <= 0xFE)) ? 1 : 0;
    case 65001: {
        // The leading one bits give the length: 0xE3 has three, so two bytes follow. A stray 0x80
        // has one and stands alone, and 0xFF is capped at five.
        int ones = 0;
        for (int bit = 7; bit >= 0 && (lead & (1 << bit)); --bit)
            ++ones;
        return ones > 1 ? (ones - 1 > 5 ? 5 : ones - 1) : 0;
    }
    default:
        return -1;
    }
}

// Folds A to Z only; other letters compare by their exact value.
char32_t foldAscii(char32_t c)
{
    return (c >= U'A' && c <= U'Z') ? c + (U'a' - U'A') : c;
}

} // namespace

String::String() = default;

String::String(const char16_t* text)
{
    m_encoding = Utf16;
    m_codePage = CodePageUtf16;
    if (text) {
        for (const char16_t* p = text; *p; ++p) {
            // Low byte first, the order decodeAt expects: U+20AC is stored as AC 20. A null text
            // gives an empty UTF-16 string.
            m_bytes.push_back(uint8_t(*p & 0xFF));
            m_bytes.push_back(uint8_t(*p >> 8));
        }
    }
    selectAll();
}

String::String(const String& other)
    : m_encoding(other.m_encoding)
    , m_codePage(other.m_codePage)
    , m_bytes(other.m_bytes.begin() + other.m_selStart, other.m_bytes.begin() + other.m_selEnd)
{
    // Only the quiet setting is carried over; a recorded error stays with the original.
    m_state.quiet = other.m_state.quiet;
    selectAll();
}

String& String::operator=(const String& other)
{
    // Assigning a string to itself also reduces it to its selection, but in place, since the
    // vector cannot be assigned from its own range.
    if (this == &other) {
        crop();
        return *this;
    }
    m_encoding = other.m_encoding;
    m_codePage = other.m_codePage;
    m_bytes.assign(other.m_bytes.begin() + other.m_selStart, other.m_bytes.begin() + other.m_selEnd);
    selectAll();
    return *this;
}

// Unlike a copy, a move takes the whole buffer along with its selection and cursor.
String::String(String&& other) noexcept = default;
String& String::operator=(String&& other) noexcept = default;

String String::fromBytes(const void* bytes, size_t length, int codePage)
{
    String s;
    // A null pointer is accepted only with length 0; otherwise the result is an empty string with
    // NullBuffer set.
    if (!bytes && length) {
        s.m_state.setError(ErrorState::NullBuffer);
        return s;
    }
    s.m_codePage = codePage;
    s.m_encoding = encodingFor(codePage);
    if (length)
        s.m_bytes.assign(static_cast<const uint8_t*>(bytes), static_cast<const uint8_t*>(bytes) + length);
    s.selectAll();
    return s;
}

String String::fromNative(const std::string& text)
{
    return fromBytes(text.data(), text.size(), CodePageUtf8);
}

int String::encodingFor(int codePage)
{
    if (codePage == CodePageNone)
        return EncodingNone;
    if (codePage == CodePageUtf16)
        return Utf16;
    // A page that is not listed as multi-byte is treated as one byte per character.
    return isMultiByteCodePage(codePage) ? MultiByte : SingleByte;
}

std::string String::selectedBytes() const
{
    return std::string(m_bytes.begin() + m_selStart, m_bytes.begin() + m_selEnd);
}

// Returns the whole text, not just the selection. UTF-8, ASCII and untagged bytes pass unchanged,
// the rest is converted to UTF-8.
std::string String::toNative() const
{
    if (m_encoding == Utf16
        || (m_encoding != EncodingNone && m_codePage != CodePageUtf8 && m_codePage != CodePageAscii)) {
        // A local state, so a failed conversion leaves no error on this const string; the raw
        // bytes are returned instead.
        ErrorState state;
        std::u16string wide;
        std::vector<uint8_t> utf8;
        if (CodePageConverter::toUtf16(m_bytes, m_codePage, wide, state)
            && CodePageConverter::fromUtf16(wide, CodePageUtf8, utf8, state))
            return std::string(utf8.begin(), utf8.end());
    }
    return std::string(m_bytes.begin(), m_bytes.end());
}

void String::selectAll()
{
    m_selStart = 0;
    m_selEnd = length();
    resetCursor();
}

void String::select(uint32_t start, uint32_t end)
{
    // The end is limited first and the start then to the end: select(8, 20) on five bytes gives
    // the empty range 5 to 5.
    if (end > length())
        end = length();
    if (start > end)
        start = end;
    m_selStart = start;
    m_selEnd = end;
    resetCursor();
}

void String::crop()
{
    // The tail goes first; removing the head first would shift the bytes m_selEnd refers to.
    m_bytes.erase(m_bytes.begin() + m_selEnd, m_bytes.end());
    m_bytes.erase(m_bytes.begin(), m_bytes.begin() + m_selStart);
    selectAll();
}

void String::resetCursor()
{
    // -1 means nothing has been read yet, so the next readChar starts at the selection.
    m_cursor = -1;
    m_cursorWidth = 0;
}

bool String::append(const String& other)
{
    // Taken as a separate copy, so a string can be appended to itself while its buffer grows.
    const std::string bytes = other.selectedBytes();
    return append(bytes.data(), bytes.size(), other.m_codePage);
}

bool String::append(const void* bytes, size_t length, int codePage)
{
    if (!bytes && length) {
        m_state.setError(ErrorState::NullBuffer);
        return false;
    }
    // An empty string takes on the code page of what is appended, whatever it was tagged with
    // before.
    if (m_bytes.empty()) {
        m_codePage = codePage;
        m_encoding = encodingFor(codePage);
    } else {
        const bool bothUtf16 = m_encoding == Utf16 && encodingFor(codePage) == Utf16
                               && (codePage == CodePageUtf16 || codePage == CodePageNone);
        // Nothing is converted here: different pages fail with MixedEncoding and leave the text as
        // it was.
        if (!bothUtf16 && codePage != m_codePage) {
            m_state.setError(ErrorState::MixedEncoding);
            return false;
        }
    }
    if (length) {
        try {
            m_bytes.insert(m_bytes.end(), static_cast<const uint8_t*>(bytes),
                           static_cast<const uint8_t*>(bytes) + length);
        } catch (const std::bad_alloc&) {
            m_state.setError(ErrorState::NoMemory);
            return false;
        }
    }
    selectAll();
    return true;
}

bool String::appendChar(uint32_t codePoint)
{
    std::vector<uint8_t> bytes;
    switch (m_encoding) {
    case Utf16:
        // Characters above U+FFFF need two units: U+1F600 gives v = 0xF600, then D83D and DE00,
        // stored as 3D D8 00 DE.
        if (codePoint > 0xFFFF && m_codePage == CodePageUtf16) {
            const uint32_t v = codePoint - 0x10000;
            const uint16_t hi = uint16_t(0xD800 + (v >> 10));
            const uint16_t lo = uint16_t(0xDC00 + (v & 0x3FF));
            bytes = {uint8_t(hi & 0xFF), uint8_t(hi >> 8), uint8_t(lo & 0xFF), uint8_t(lo >> 8)};
        } else {
            bytes = {uint8_t(codePoint & 0xFF), uint8_t((codePoint >> 8) & 0xFF)};
        }
        break;
    case MultiByte:
        if (m_codePage == CodePageUtf8) {
            // UTF-8 is built by way of UTF-16, with the same split into two units as above. A
            // conversion error is not recorded.
            ErrorState ignored;
            std::u16string wide;
            if (codePoint > 0xFFFF) {
                const uint32_t v = codePoint - 0x10000;
                wide = {char16_t(0xD800 + (v >> 10)), char16_t(0xDC00 + (v & 0x3FF))};
            } else {
                wide = {char16_t(codePoint)};
            }
            CodePageConverter::fromUtf16(wide, CodePageUtf8, bytes, ignored);
        } else if (codePoint < 256) {
            // In the other multi-byte pages the value is the page's own code, high byte first, as
            // decodeAt returns it: 0x82A0 becomes 82 A0.
            bytes = {uint8_t(codePoint)};
        } else {
            bytes = {uint8_t((codePoint >> 8) & 0xFF), uint8_t(codePoint & 0xFF)};
        }
        break;
    case SingleByte:
        // Only the low eight bits are kept.
        bytes = {uint8_t(codePoint)};
        break;
    default:
        // An untagged string cannot take a character; appendNumber therefore tags it as UTF-8
        // first.
        m_state.setError(ErrorState::UnknownEncoding);
        return false;
    }
    m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
    selectAll();
    return true;
}

bool String::appendNumber(uint64_t value, unsigned base)
{
    if (base < 2 || base > 36)
        return false;
    // Room for the longest case, the 64 binary digits of a full 64-bit value.
    char digits[65];
    int n = 0;
    // Runs at least once, so 0 gives "0". Digits come out lowest first: 255 in base 16 fills F, F.
    do {
        const unsigned d = unsigned(value % base);
        digits[n++] = char(d < 10 ? '0' + d : 'A' + (d - 10));
        value /= base;
    } while (value);
    if (m_encoding == EncodingNone) {
        m_encoding = MultiByte;
        m_codePage = CodePageUtf8;
    }
    // Backwards, to put the highest digit first.
    for (int i = n - 1; i >= 0; --i) {
        if (!appendChar(uint8_t(digits[i])))
            return false;
    }
    return true;
}

uint32_t String::charWidthAt(uint32_t offset) const
{
    // The offset must lie inside the text, or this subtraction wraps.
    const uint32_t left = length() - offset;
    if (m_encoding == Utf16)
        return left >= 2 ? 2 : left;
    if (m_encoding != MultiByte)
        return left ? 1 : 0;
    const int trail = trailingBytes(m_codePage, m_bytes[offset]);
    const uint32_t width = trail < 0 ? 1 : uint32_t(trail) + 1;
    // A character cut off at the end is shortened: E3 81 as the last two bytes counts as width 2,
    // not 3.
    return width > left ? left : width;
}

uint32_t String::decodeAt(uint32_t offset, uint32_t width) const
{
    const uint8_t* p = m_bytes.data() + offset;
    if (m_encoding == Utf16)
        return width == 2 ? uint32_t(p[0] | (p[1] << 8)) : p[0];
    if (m_encoding != MultiByte || width == 1)
        return p[0];
    if (m_codePage == CodePageUtf8) {
        // The shift leaves the payload bits of the lead byte. For C3 A9 the width is 2 and the
        // mask 0x1F, so 3 moves up six bits and joins 0x29 to give 0xE9.
        uint32_t cp = p[0] & (0x7F >> width);
        for (uint32_t k = 1; k < width; ++k)
            cp = (cp << 6) | (p[k] & 0x3F);
        return cp;
    }
    uint32_t cp = 0;
    for (uint32_t k = 0; k < width; ++k)
        cp = (cp << 8) | p[k];
    return cp;
}

// Returns the next character of the selection, or -1 with the EndOfText status. The cursor stays
// on the character just read rather than behind it, and selectSplit starts its search there.
int64_t String::readChar()
{
    uint32_t next = m_selStart;
    if (m_cursor >= 0)
        next = uint32_t(m_cursor) + m_cursorWidth;
    if (next >= m_selEnd) {
        m_state.setStatus(ErrorState::EndOfText);
        return -1;
    }
    // The error is recorded, but reading goes on with a single byte.
    if (m_encoding == MultiByte && trailingBytes(m_codePage, m_bytes[next]) < 0)
        m_state.setError(ErrorState::UnknownCodePage);
    uint32_t width = charWidthAt(next);
    // A character that crosses the end of the selection is read only up to that end.
    if (next + width > m_selEnd)
        width = m_selEnd - next;
    m_cursor = next;
    m_cursorWidth = uint8_t(width);
    return decodeAt(next, width);
}

int String::compareText(const char16_t* text, bool prefix) const
{
    // Reading needs a cursor, so a copy is read and this string stays untouched; the copy also
    // limits the comparison to the selection.
    String self(*this);
    std::u16string other = text ? std::u16string(text) : std::u16string();
    size_t i = 0;
    for (;;) {
        const int64_t c = self.readChar();
        if (i == other.size())
            return (c < 0 || prefix) ? 0 : 1;
        if (c < 0)
            return -1;
        const char32_t a = foldAscii(char32_t(c));
        const char32_t b = foldAscii(char32_t(other[i]));
        if (a != b)
            return a < b ? -1 : 1;
        ++i;
    }
}

// Goes forward although the last match is wanted: in multi-byte text a search from the back could
// take a trailing byte for a separator. from must be the start of a character. Returns a byte
// offset or -1.
int64_t String::findLast(uint32_t from, uint32_t to, char32_t sep1, char32_t sep2) const
{
    int64_t found = -1;
    uint32_t pos = from;
    while (pos < to) {
        uint32_t width = charWidthAt(pos);
        // Without this a zero width would loop forever.
        if (width == 0)
            break;
        if (pos + width > to)
            width = to - pos;
        const char32_t c = decodeAt(pos, width);
        if (c == sep1 || c == sep2)
            found = pos;
        pos += width;
    }
    return found;
}

// Splits at the last separator. On "/books/a.pebo" with after false, keepSep selects "/books/"
// when true and "/books" when false. With after true, the selection starts behind the separator
// when keepSep is true, and on it when false.
void String::selectSplit(char32_t sep1, char32_t sep2, bool after, bool keepSep)
{
    const uint32_t from = m_cursor >= 0 ? uint32_t(m_cursor) : m_selStart;
    const int64_t at = findLast(from, m_selEnd, sep1, sep2);
    // With no separator, the part before is the whole selection, left as it is, and the part after
    // is whatever follows the selection. outputFolderFor relies on the first case.
    if (at < 0) {
        if (after)
            select(m_selEnd, length());
        return;
    }
    const uint32_t sepWidth = charWidthAt(uint32_t(at));
    if (after)
        select(uint32_t(at) + (keepSep ? sepWidth : 0), m_selEnd);
    else
        select(m_selStart, uint32_t(at) + (keepSep ? sepWidth : 0));
}

void String::selectBaseName(bool withExtension)
{
    const int64_t sep = findLast(m_selStart, m_selEnd, PathSeparator, PathSeparator);
    const uint32_t start = sep < 0 ? m_selStart : uint32_t(sep) + charWidthAt(uint32_t(sep));
    uint32_t end = m_selEnd;
    if (!withExtension) {
        // The search starts at the name, so a dot in a folder is not taken for an extension:
        // "/a.b/c" gives "c" and "/a.b/c.d" gives "c" as well.
        const int64_t dot = findLast(start, m_selEnd, U'.', U'.');
        if (dot >= 0)
            end = uint32_t(dot);
    }
    select(start, end);
}

bool String::dropTrailingSeparator()
{
    if (m_bytes.empty())
        return false;
    // The separator is ASCII: two bytes in UTF-16, one in the other encodings.
    const uint32_t width = m_encoding == Utf16 ? 2 : 1;
    if (length() < width)
        return false;
    const uint32_t at = length() - width;
    if (decodeAt(at, width) != PathSeparator)
        return false;
    // Removes a single separator, so "/" becomes empty.
    m_bytes.resize(at);
    selectAll();
    return true;
}

bool String::convert(int encoding, int codePage)
{
    // The two arguments must agree, and text cannot be converted to the untagged encoding.
    if (encoding != encodingFor(codePage) || encoding == EncodingNone) {
        m_state.setError(ErrorState::UnknownEncoding);
        return false;
    }
    // No bytes need to change here, so only the tags are set.
    if (m_bytes.empty() || codePage == m_codePage) {
        m_encoding = encoding;
        m_codePage = codePage;
        selectAll();
        return true;
    }
    std::u16string wide;
    std::vector<uint8_t> out;
    // Both steps must succeed before the text is replaced; on failure the old bytes and tags stay
    // and m_state holds the error.
    if (!CodePageConverter::toUtf16(m_bytes, m_codePage, wide, m_state)
        || !CodePageConverter::fromUtf16(wide, codePage, out, m_state))
        return false;
    setText(std::move(out), codePage);
    return true;
}

void String::setText(std::vector<uint8_t> bytes, int codePage)
{
    m_bytes = std::move(bytes);
    m_codePage = codePage;
    m_encoding = encodingFor(codePage);
    selectAll();
}

// --- paths ---------------------------------------------------------------------

namespace {

// Paths are handled as byte strings here: the separator and dots are ASCII, and
// no multi-byte sequence of the system's code page contains them.
std::string pathBytes(const String& s)
{
    // This takes the whole text, so joinPath and normalizePath ignore the selection.
    return s.toNative();
}

void assignPath(String& target, const std::string& bytes)
{
    // The path comes back as UTF-8, whatever encoding it had before.
    target = String::fromNative(bytes);
}

bool startsWithDotDot(const std::string& p)
{
    // Matches only a full component: "../a" counts, "..a" does not.
    return p == ".." || p.compare(0, 3, "../") == 0;
}

std::string parentOf(const std::string& p)
{
    const size_t at = p.rfind('/');
    // "/a/b" gives "/a", "/a" gives the root, and "a" gives an empty string.
    if (at == std::string::npos)
        return std::string();
    if (at == 0)
        return "/";
    return p.substr(0, at);
}

} // namespace

bool String::isAbsolutePath(const String& path)
{
    // Reads from a copy, so the cursor of path does not move.
    String probe(path);
    return probe.readChar() == PathSeparator;
}

// Joins by text alone: "/books/in" and "../out/x" become "/books/out/x". With baseIsFile the last
// component of base is dropped first.
void String::joinPath(String& base, const String& relative, bool baseIsFile)
{
    std::string b = pathBytes(base);
    std::string r = pathBytes(relative);
    if (baseIsFile) {
        b = parentOf(b);
    } else if (b.size() > 1 && b.back() == '/') {
        // Otherwise parentOf would remove only the slash and not the last folder. The root itself
        // is kept.
        b.pop_back();
    }
    while (startsWithDotDot(r)) {
        // Above the root there is only the root; above a relative base the
        // climb is kept for the system to resolve.
        if (b.empty() || b == ".." || (b.size() > 2 && b.compare(b.size() - 3, 3, "/..") == 0))
            break;
        // Takes off "../", or a bare ".." at the end, and climbs one level for it; the root stays
        // the root.
        r.erase(0, r.size() > 2 ? 3 : 2);
        b = parentOf(b);
    }
    while (r.compare(0, 2, "./") == 0)
        r.erase(0, 2);
    // An empty base gets no slash, which would turn a relative path into an absolute one.
    if (!b.empty() && b.back() != '/')
        b.push_back('/');
    assignPath(base, b + r);
}

// Works on the text without asking the file system: "/a/./b/../c" becomes "/a/c", and doubled or
// trailing slashes disappear.
void String::normalizePath(String& path)
{
    const std::string p = pathBytes(path);
    const bool absolute = !p.empty() && p[0] == '/';
    std::vector<std::string> kept;
    size_t pos = 0;
    while (pos <= p.size()) {
        size_t next = p.find('/', pos);
        if (next == std::string::npos)
            next = p.size();
        const std::string part = p.substr(pos, next - pos);
        pos = next + 1;
        if (part.empty() || part == ".")
            continue;
        if (part == "..") {
            // A ".." cancels the component before it. With nothing left to cancel it is dropped in
            // an absolute path, so "/../a" gives "/a", but kept in a relative one such as "../a".
            if (!kept.empty() && kept.back() != "..")
                kept.pop_back();
            else if (!absolute)
                kept.push_back(part);
            continue;
        }
        kept.push_back(part);
    }
    std::string out = absolute ? "/" : "";
    for (size_t i = 0; i < kept.size(); ++i) {
        if (i)
            out.push_back('/');
        out += kept[i];
    }
    // A path that cancels itself out, such as "a/..", still has to name a folder.
    if (out.empty())
        out = ".";
    assignPath(path, out);
}

void String::resolveAgainst(const String& base, String& path, bool baseIsFile)
{
    // Absolute paths and text starting with "http:" in any letter case stay as they are, without
    // being normalized.
    if (isAbsolutePath(path) || path.compareText(u"http:", true) == 0)
        return;
    // An empty path means the base itself, which is copied without being normalized.
    if (path.m_selStart == path.m_selEnd) {
        path = base;
        return;
    }
    // Joined in a copy because base is const; "/books" with "../out" ends as "/out".
    String joined(base);
    joinPath(joined, path, baseIsFile);
    normalizePath(joined);
    path = joined;
}
