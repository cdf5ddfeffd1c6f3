/*
 * Converts text between byte code pages and UTF-16. Both public methods clear the output and then
 * choose a path by code page: UTF-16, ASCII, Latin and UTF-8 are converted by code here, other
 * numbers go to iconv under the name iconvName() builds. What stops a conversion is recorded as an
 * error and returns false, while a reported replacement only sets a status and the conversion goes
 * on.
 */
#include "CodePageConverter.h"

#include "String.h"

#include <cerrno>
#include <cstdio>
#include <iconv.h>

namespace {

// Bytes 0x80-0x9F of the 8-bit Latin set; the unassigned ones stand for themselves.
const char16_t latinHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

std::string iconvName(int codePage)
{
    switch (codePage) {
    case 50220:
        return "ISO-2022-JP";
    case 51932:
        return "EUC-JP";
    case 52936:
        return "HZ-GB-2312";
    case 65000:
        return "UTF-7";
    case 20127:
        return "ASCII";
    default:
        break;
    }
    // These numbers are the parts of ISO 8859: 28592 gives ISO-8859-2.
    if (codePage >= 28591 && codePage <= 28599)
        return "ISO-8859-" + std::to_string(codePage - 28590);
    // 1251 gives CP1251. A name iconv does not know is noticed later, when opening the converter
    // fails.
    return "CP" + std::to_string(codePage);
}

// Owns one iconv descriptor. Copying is off because two owners would close the same descriptor
// twice.
class Iconv
{
public:
    Iconv(const std::string& to, const std::string& from)
        : m_cd(iconv_open(to.c_str(), from.c_str()))
    {}
    ~Iconv()
    {
        // A failed iconv_open gives -1 instead of a descriptor, and that must not reach
        // iconv_close.
        if (ok())
            iconv_close(m_cd);
    }
    Iconv(const Iconv&) = delete;
    Iconv& operator=(const Iconv&) = delete;
    bool ok() const { return m_cd != reinterpret_cast<iconv_t>(-1); }
    iconv_t handle() const { return m_cd; }

private:
    iconv_t m_cd;
};

void appendCodePoint(std::u16string& out, uint32_t cp)
{
    // Surrogate pairs reach no further than 0x10FFFF, so a larger value becomes U+FFFD.
    if (cp > 0x10FFFF) {
        out.push_back(0xFFFD);
    } else if (cp > 0xFFFF) {
        // U+1F600 leaves 0xF600: the upper ten bits, 0x3D, give 0xD83D and the lower ten, 0x200,
        // give 0xDE00.
        cp -= 0x10000;
        out.push_back(char16_t(0xD800 + (cp >> 10)));
        out.push_back(char16_t(0xDC00 + (cp & 0x3FF)));
    } else {
        out.push_back(char16_t(cp));
    }
}

bool utf8ToUtf16(const std::vector<uint8_t>& bytes, std::u16string& out, ErrorState& state)
{
    size_t i = 0;
    // Continuation bytes at the start belong to a character cut off before it.
    while (i < bytes.size() && (bytes[i] & 0xC0) == 0x80)
        ++i;
    while (i < bytes.size()) {
        const uint8_t lead = bytes[i];
        size_t trail = 0;
        uint32_t cp = lead;
        // The lead byte tells how many bytes follow, and the mask keeps only its share of the
        // character's bits. The tests run from the highest range down, so each needs just a lower
        // bound.
        if (lead >= 0xF0) {
            trail = 3;
            cp = lead & 0x07;
        } else if (lead >= 0xE0) {
            trail = 2;
            cp = lead & 0x0F;
        } else if (lead >= 0xC0) {
            trail = 1;
            cp = lead & 0x1F;
        }
        // A character cut off at the end stops the conversion; what was decoded before it is
        // already in out.
        if (i + trail >= bytes.size() && trail > 0) {
            state.setError(ErrorState::ConversionIncomplete);
            return false;
        }
        // Each following byte adds six bits: E2 82 AC starts with 2, becomes 0x82 and ends as
        // 0x20AC.
        for (size_t k = 1; k <= trail; ++k)
            cp = (cp << 6) | (bytes[i + k] & 0x3F);
        // Four bytes carry up to 21 bits, so F5 80 80 80 gives 0x140000, which appendCodePoint()
        // turns into U+FFFD.
        if (cp > 0x10FFFF)
            state.setStatus(ErrorState::CharactersReplaced);
        appendCodePoint(out, cp);
        i += trail + 1;
    }
    return true;
}

void utf16ToUtf8(const std::u16string& text, std::vector<uint8_t>& out, ErrorState& state)
{
    for (size_t i = 0; i < text.size(); ++i) {
        uint32_t cp = text[i];
        if (cp >= 0xD800 && cp < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000) {
            // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200, which is 0x1F600.
            cp = 0x10000 + ((cp - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            // The low half is used up; left in place, it would be met again as a lone surrogate.
            ++i;
        } else if (cp >= 0xD800 && cp < 0xE000) {
            // Half a pair has no UTF-8 form, so U+FFFD is written in its place, as EF BF BD.
            cp = 0xFFFD;
            state.setStatus(ErrorState::CharactersReplaced);
        }
        // One to four bytes hold 7, 11, 16 and 21 bits. U+20AC needs the three-byte form and
        // becomes E2 82 AC.
        if (cp < 0x80) {
            out.push_back(uint8_t(cp));
        } else if (cp < 0x800) {
            out.push_back(uint8_t(0xC0 | (cp >> 6)));
            out.push_back(uint8_t(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(uint8_t(0xE0 | (cp >> 12)));
            out.push_back(uint8_t(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(uint8_t(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(uint8_t(0xF0 | (cp >> 18)));
            out.push_back(uint8_t(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(uint8_t(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(uint8_t(0x80 | (cp & 0x3F)));
        }
    }
}

bool systemToUtf16(const std::vector<uint8_t>& bytes, int codePage, std::u16string& out, ErrorState& state)
{
    // Naming the byte order keeps a byte order mark out of the output and fixes the layout the
    // last loop relies on.
    Iconv cd("UTF-16LE", iconvName(codePage));
    if (!cd.ok()) {
        state.setError(ErrorState::UnknownCodePage);
        return false;
    }
    std::vector<char> in(bytes.begin(), bytes.end());
    // Room for two UTF-16 units per input byte and a little more. Should it run out, iconv fails
    // and the conversion ends as incomplete.
    std::vector<char> buffer(bytes.size() * 4 + 16);
    char* inPtr = in.data();
    size_t inLeft = in.size();
    char* outPtr = buffer.data();
    size_t outLeft = buffer.size();
    while (inLeft > 0) {
        if (iconv(cd.handle(), &inPtr, &inLeft, &outPtr, &outLeft) == size_t(-1)) {
            // iconv leaves inPtr at the byte it refused, so stepping over it lets the loop resume.
            // A sequence cut off at the end gives EINVAL instead and takes the error path below.
            if (errno == EILSEQ) {
                // An undecodable byte stands as U+FFFD, as the system conversion does.
                ++inPtr;
                --inLeft;
                if (outLeft < 2)
                    break;
                *outPtr++ = char(0xFD);
                *outPtr++ = char(0xFF);
                outLeft -= 2;
                state.setStatus(ErrorState::CharactersReplaced);
                continue;
            }
            state.setError(ErrorState::ConversionIncomplete);
            return false;
        }
    }
    const size_t produced = buffer.size() - outLeft;
    out.clear();
    for (size_t i = 0; i + 1 < produced; i += 2)
        out.push_back(char16_t(uint8_t(buffer[i]) | (uint8_t(buffer[i + 1]) << 8)));
    return true;
}

bool utf16ToSystem(const std::u16string& text, int codePage, std::vector<uint8_t>& out, ErrorState& state)
{
    Iconv cd(iconvName(codePage), "UTF-16LE");
    if (!cd.ok()) {
        state.setError(ErrorState::UnknownCodePage);
        return false;
    }
    // Laid out low byte first by hand, to match UTF-16LE on any host.
    std::vector<char> in;
    in.reserve(text.size() * 2);
    for (char16_t c : text) {
        in.push_back(char(c & 0xFF));
        in.push_back(char(c >> 8));
    }
    std::vector<char> buffer(text.size() * 8 + 16);
    char* inPtr = in.data();
    size_t inLeft = in.size();
    char* outPtr = buffer.data();
    size_t outLeft = buffer.size();
    while (inLeft > 0) {
        if (iconv(cd.handle(), &inPtr, &inLeft, &outPtr, &outLeft) == size_t(-1)) {
            // EINVAL belongs here too: a high surrogate at the very end is an incomplete sequence
            // to iconv.
            if (errno == EILSEQ || errno == EINVAL) {
                // The default character stands in for what the code page lacks.
                const uint16_t unit = uint16_t(uint8_t(inPtr[0]) | (uint8_t(inPtr[1]) << 8));
                // A high surrogate is skipped together with the unit behind it, so one character
                // outside the code page gives one question mark, not two.
                const size_t skip = (unit >= 0xD800 && unit < 0xDC00 && inLeft >= 4) ? 4 : 2;
                inPtr += skip;
                inLeft -= skip;
                if (outLeft < 1)
                    break;
                *outPtr++ = '?';
                --outLeft;
                state.setStatus(ErrorState::CharactersReplaced);
                continue;
            }
            state.setError(ErrorState::ConversionIncomplete);
            return false;
        }
    }
    out.assign(buffer.begin(), buffer.begin() + long(buffer.size() - outLeft));
    return true;
}

} // namespace

bool CodePageConverter::toUtf16(const std::vector<uint8_t>& bytes, int codePage, std::u16string& out, ErrorState& state)
{
    out.clear();
    switch (codePage) {
    case String::CodePageUtf16:
        // Pairs are read low byte first; an odd last byte has no partner and is left out.
        for (size_t i = 0; i + 1 < bytes.size(); i += 2)
            out.push_back(char16_t(bytes[i] | (bytes[i + 1] << 8)));
        return true;
    case String::CodePageAscii:
        for (uint8_t b : bytes)
            out.push_back(char16_t(b & 0x7F));
        return true;
    case String::CodePageLatin:
        // Only 0x80 to 0x9F need the table: 0x80 gives U+20AC, while 0xE9 is already U+00E9.
        for (uint8_t b : bytes)
            out.push_back(b >= 0x80 && b <= 0x9F ? latinHigh[b - 0x80] : char16_t(b));
        return true;
    case String::CodePageUtf8:
        return utf8ToUtf16(bytes, out, state);
    case String::CodePageNone:
        state.setError(ErrorState::UnknownCodePage);
        return false;
    default:
        return systemToUtf16(bytes, codePage, out, state);
    }
}

bool CodePageConverter::fromUtf16(const std::u16string& text, int codePage, std::vector<uint8_t>& out,
                                  ErrorState& state)
{
    out.clear();
    switch (codePage) {
    case String::CodePageUtf16:
        for (char16_t c : text) {
            out.push_back(uint8_t(c & 0xFF));
            out.push_back(uint8_t(c >> 8));
        }
        return true;
    case String::CodePageAscii:
        for (char16_t c : text) {
            if (c > 0x7F)
                state.setStatus(ErrorState::CharactersReplaced);
            out.push_back(uint8_t(c & 0x7F));
        }
        return true;
    case String::CodePageLatin:
        for (char16_t c : text) {
            if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
                out.push_back(uint8_t(c));
                continue;
            }
            int found = -1;
            for (int k = 0; k < 32; ++k) {
                // The second test passes over the entries that stand for themselves: U+20AC is
                // entry 0 and becomes 0x80, but U+0081 finds no match and becomes a space.
                if (latinHigh[k] == c && c > 0xFF) {
                    found = k;
                    break;
                }
            }
            if (found < 0) {
                out.push_back(' ');
                state.setStatus(ErrorState::CharactersReplaced);
            } else {
                out.push_back(uint8_t(0x80 + found));
            }
        }
        return true;
    case String::CodePageUtf8:
        utf16ToUtf8(text, out, state);
        return true;
    case String::CodePageNone:
        state.setError(ErrorState::UnknownCodePage);
        return false;
    default:
        return utf16ToSystem(text, codePage, out, state);
    }
}
