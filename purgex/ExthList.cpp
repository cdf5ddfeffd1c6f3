/*
 * Reads, edits and writes the EXTH block, a list of typed values inside record 0 of a compiled
 * book. Reading goes through findExth(), which locates and checks the block, and nextExthEntry(),
 * which steps through it within its bounds. An edit runs from loadExth() through setExthEntry() to
 * writeExth(), which fits the new block into the record at its present size. If it does not fit,
 * writeExth() returns the size needed, and growRecord0() can enlarge the record for another try.
 */
#include "ExthList.h"

#include "PdbDatabase.h"
#include "PdbReader.h"
#include "PeboHeader.h"
#include "StripOptions.h"

#include <cstring>

using namespace PeboHeader;

namespace {

bool hasMagic(const uint8_t* record, uint64_t size, uint32_t offset, const char* magic)
{
    // Widened to 64 bits, so a large offset cannot wrap around and pass the size test.
    return uint64_t(offset) + 4 <= size && std::memcmp(record + offset, magic, 4) == 0;
}

// What writeExth and growRecord0 demand of a book before they touch record 0.
bool usableHeader(const PdbReader& reader, const uint8_t* r, uint64_t z)
{
    const bool book = std::memcmp(reader.creator(), "PEBO", 4) == 0 && std::memcmp(reader.type(), "BOOK", 4) == 0;
    // Creator and type may also both be zero; one zeroed and the other set is refused.
    const bool blank = std::memcmp(reader.creator(), "\0\0\0\0", 4) == 0
                       && std::memcmp(reader.type(), "\0\0\0\0", 4) == 0;
    // The size test comes first so that the header reads after it do not run on a short record.
    // The version is compared as signed: 0xFFFFFFFF counts as -1 and is refused.
    return (book || blank) && z >= MinimumSize && hasMagic(r, z, Magic, "PEBO") && be16(r + EncryptionWord) != 1
           && int32_t(be32(r + Version)) > 3;
}

// Where the EXTH block starts (E) and the blocks behind it: the full name, the
// encryption block and the further block. Each of them must lie between E and
// the end of the record.
struct Layout
{
    uint64_t exthStart = 0;
    bool hasTrailing = false;
    uint64_t trailingStart = 0; // P
    uint64_t span = 0;          // from P to the end of the last block
    // Bytes the EXTH block can fill without moving anything: from E to P, or to the end of the
    // record when no block follows.
    uint64_t room = 0;
};

// With E at 248, a name of 20 bytes at 400 and a further block of 8 bytes at 440, P is 400, the
// span 48 and the room 152.
bool readLayout(const uint8_t* r, uint64_t z, Layout& layout)
{
    layout.exthStart = uint64_t(Magic) + be32(r + HeaderLength);
    if (layout.exthStart > z)
        return false;
    const uint32_t pairs[3][2] = {
        {FullNameOffset, FullNameLength}, {EncryptionOffset, EncryptionSize}, {FurtherOffset, FurtherLength}};
    uint64_t low = 0;
    uint64_t high = 0;
    for (const auto& pair : pairs) {
        const uint64_t offset = be32(r + pair[0]);
        const uint64_t length = be32(r + pair[1]);
        // An absent block must not take part, or its offset would distort P and the span.
        if (offset == None || length == 0)
            continue;
        if (offset < layout.exthStart || offset + length > z)
            return false;
        if (!layout.hasTrailing || offset < low)
            low = offset;
        if (!layout.hasTrailing || offset + length > high)
            high = offset + length;
        layout.hasTrailing = true;
    }
    if (layout.hasTrailing) {
        layout.trailingStart = low;
        layout.span = high - low;
        layout.room = low - layout.exthStart;
    } else {
        layout.room = z - layout.exthStart;
    }
    return true;
}

// Moves everything from `from` to `end - by` towards the end by `by` bytes,
// zeroes the gap and repairs the offsets that pointed behind it.
void shiftTail(uint8_t* r, uint64_t end, uint64_t from, uint32_t by)
{
    // The last `by` bytes before `end` are overwritten, so the caller must have made sure they are
    // spare. Source and target may overlap, hence memmove.
    std::memmove(r + from + by, r + from, size_t(end - by - from));
    std::memset(r + from, 0, by);
    for (uint32_t at : {FullNameOffset, EncryptionOffset, FurtherOffset}) {
        // An offset equal to `from` moves along with its block; smaller ones still point to bytes
        // that stayed.
        const uint32_t value = be32(r + at);
        if (value != None && value >= from)
            putBe32(r + at, value + by);
    }
    // The number 1 with its lowest byte first, which be32 would read as 0x01000000. It is stored
    // anew as big-endian, but only while the index beside it is None.
    static const uint8_t swapped[4] = {1, 0, 0, 0};
    if (be32(r + RepairIndex) == None && std::memcmp(r + RepairValue, swapped, 4) == 0)
        putBe32(r + RepairValue, 1);
}

} // namespace

const uint8_t* findExth(const uint8_t* record0, uint64_t size, uint32_t& length, uint32_t& count)
{
    length = count = 0;
    if (!record0 || size < MinimumSize || !hasMagic(record0, size, Magic, "PEBO") || be16(record0 + EncryptionWord) == 1
        || int32_t(be32(record0 + Version)) <= 3 || !(be32(record0 + Flags) & FlagExth))
        return nullptr;
    const uint64_t headerLength = be32(record0 + HeaderLength);
    if (size < headerLength + 28)
        return nullptr;
    const uint64_t start = Magic + headerLength;
    if (std::memcmp(record0 + start, "EXTH", 4) != 0)
        return nullptr;
    const uint32_t blockLength = be32(record0 + start + 4);
    // 12 bytes are the magic, the length and the count. A block that claims to reach past the
    // record is refused.
    if (blockLength < 12 || blockLength > size - start)
        return nullptr;
    length = blockLength;
    // Taken as stored; the walk is bounded by the block length, so too high a count does no more
    // than end it early.
    count = be32(record0 + start + 8);
    return record0 + start;
}

// Start with position at the block and remaining at its length, then pass each result back in. In
// a block of 32 bytes with entries of 12 and 8, the first call skips the 12-byte header and leaves
// 20, the second skips 12 and leaves 8, and the third leaves 0 and returns null.
const uint8_t* nextExthEntry(const uint8_t* block, const uint8_t* position, uint64_t& remaining, uint32_t& type,
                             uint32_t& length)
{
    if (remaining < 8)
        return nullptr;
    const uint64_t step = position == block ? 12 : be32(position + 4);
    // An entry shorter than its own 8-byte header would hold the walk in place or lead it astray.
    if (step < 8 || remaining < step)
        return nullptr;
    const uint8_t* next = position + step;
    remaining -= step;
    if (remaining < 8)
        return nullptr;
    type = be32(next);
    length = be32(next + 4);
    if (length < 8 || length > remaining)
        return nullptr;
    return next;
}

namespace {

// Hands visit(type, entry, length) the entries of record 0's EXTH block in
// order, until it returns false or an entry is malformed.
template<typename Visit> void forEachExthEntry(const uint8_t* record0, uint64_t size, Visit visit)
{
    uint32_t blockLength = 0;
    uint32_t count = 0;
    const uint8_t* block = findExth(record0, size, blockLength, count);
    if (!block)
        return;
    uint64_t remaining = blockLength;
    const uint8_t* entry = block;
    for (uint32_t i = 0; i < count; ++i) {
        uint32_t type = 0;
        uint32_t length = 0;
        entry = nextExthEntry(block, entry, remaining, type, length);
        if (!entry || !visit(type, entry, length))
            return;
    }
}

} // namespace

// The first entry of the type wins. The result points into record0 just past the entry's type and
// length, so it is valid only as long as the record. An entry without data gives a non-null
// pointer and a length of 0.
const uint8_t* findExthEntry(const uint8_t* record0, uint64_t size, uint32_t type, uint32_t& dataLength)
{
    dataLength = 0;
    const uint8_t* found = nullptr;
    // A malformed entry before the one sought hides it.
    forEachExthEntry(record0, size, [&](uint32_t entryType, const uint8_t* entry, uint32_t entryLength) {
        if (entryType != type)
            return true;
        dataLength = entryLength - 8;
        found = entry + 8;
        return false;
    });
    return found;
}

bool readCreatorInfo(const uint8_t* record0, uint64_t size, CreatorInfo& info)
{
    uint32_t* const targets[4] = {&info.creator, &info.major, &info.minor, &info.build};
    // The four numbers sit under consecutive types from ExthCreator on. On failure, those found
    // before the missing one are already written to info.
    for (uint32_t k = 0; k < 4; ++k) {
        uint32_t length = 0;
        const uint8_t* data = findExthEntry(record0, size, ExthCreator + k, length);
        // Shorter than a word counts as missing: the value would lie beyond it.
        if (!data || length < 4)
            return false;
        *targets[k] = be32(data);
    }
    return true;
}

// The list is emptied first, so 0 means an empty list, whether the file could not be opened or has
// no entries.
size_t loadExth(const String& path, ExthList& list)
{
    list = ExthList();
    PdbReader reader;
    if (!reader.open(path, true))
        return 0;
    uint32_t size = 0;
    const uint8_t* record0 = reader.readRecord(0, size);
    // The entries before a malformed one are kept.
    forEachExthEntry(record0, size, [&](uint32_t type, const uint8_t* entry, uint32_t length) {
        list.types.push_back(type);
        list.values.emplace_back(entry + 8, entry + length);
        return true;
    });
    return list.count();
}

// Replacing keeps the first match in place, while a later match gives way to the last entry, so
// the order can change: setting type 5 in 5, 7, 5, 9 leaves 5, 7, 9. With append, or when the type
// is new, the value goes to the end.
void setExthEntry(ExthList& list, uint32_t type, const uint8_t* bytes, uint32_t length, bool append)
{
    std::vector<uint8_t> value(bytes, bytes + length);
    if (!append) {
        bool replaced = false;
        for (size_t i = 0; i < list.types.size();) {
            if (list.types[i] != type) {
                ++i;
                continue;
            }
            if (!replaced) {
                list.values[i] = value;
                replaced = true;
                ++i;
                continue;
            }
            // The last entry takes this one's place and is not looked at again.
            const size_t last = list.types.size() - 1;
            list.types[i] = list.types[last];
            list.values[i] = std::move(list.values[last]);
            list.types.pop_back();
            list.values.pop_back();
            if (i < last)
                ++i;
        }
        if (replaced)
            return;
    }
    list.types.push_back(type);
    list.values.push_back(std::move(value));
}

std::vector<uint8_t> buildExth(const ExthList& list, uint32_t& length)
{
    length = 0;
    if (list.count() == 0)
        return {};
    uint64_t total = 12;
    for (const auto& value : list.values)
        total += 8 + value.size();
    // The padding counts in the block's length but not in the entry's: one value of 5 bytes makes
    // 25, rounded to 28, while its entry says 13.
    total = (total + 3) & ~uint64_t(3);
    std::vector<uint8_t> block(size_t(total), 0);
    std::memcpy(block.data(), "EXTH", 4);
    putBe32(&block[4], uint32_t(total));
    putBe32(&block[8], uint32_t(list.count()));
    size_t at = 12;
    for (size_t i = 0; i < list.count(); ++i) {
        putBe32(&block[at], list.types[i]);
        putBe32(&block[at + 4], uint32_t(8 + list.values[i].size()));
        if (!list.values[i].empty())
            std::memcpy(&block[at + 8], list.values[i].data(), list.values[i].size());
        at += 8 + list.values[i].size();
    }
    length = uint32_t(total);
    return block;
}

// Returns 0 when written and -1 on failure. A positive result is the size of a block that found no
// room, and the file has not been written then.
int64_t writeExth(const String& path, const ExthList& list)
{
    PdbReader reader;
    if (!reader.open(path, false))
        return -1;
    uint32_t z = 0;
    const uint8_t* record0 = reader.readRecord(0, z);
    if (!record0 || !usableHeader(reader, record0, z))
        return -1;
    // All edits go to this copy, so leaving early changes nothing in the book.
    std::vector<uint8_t> r(record0, record0 + z);
    Layout layout;
    if (!readLayout(r.data(), z, layout))
        return -1;

    uint32_t q = 0;
    const std::vector<uint8_t> block = buildExth(list, q);
    const uint64_t e = layout.exthStart;
    if (q > layout.room) {
        const uint64_t d = q - layout.room;
        // With room 100 and a block of 120, the blocks behind must move by 20, which takes 20
        // spare bytes after them. Without such blocks the room already reaches the end of the
        // record, and nothing is left to gain.
        if (!layout.hasTrailing || z < layout.trailingStart + layout.span + d)
            return q;
        shiftTail(r.data(), z, layout.trailingStart, uint32_t(d));
    }
    uint32_t flags = be32(&r[Flags]);
    // An emptied list clears the flag, and findExth() then reports no block.
    flags = list.count() ? (flags | FlagExth) : (flags & ~FlagExth);
    putBe32(&r[Flags], flags);
    // Removes what a longer old block would leave behind. The bytes gained by a shift were already
    // zeroed by shiftTail().
    std::memset(&r[0] + e, 0, size_t(layout.room));
    if (q)
        std::memcpy(&r[0] + e, block.data(), q);
    return reader.rewriteRecord(0, r.data(), z) ? 0 : -1;
}

int growRecord0(const String& path, uint64_t target)
{
    PdbReader reader;
    if (!reader.open(path, true))
        return StripCannotOpen;
    uint32_t z = 0;
    const uint8_t* record0 = reader.readRecord(0, z);
    Layout layout;
    if (!record0 || !usableHeader(reader, record0, z) || !readLayout(record0, z, layout)) {
        // usableHeader() refuses this encryption word along with other faults; it is singled out
        // here to give the caller its own result.
        if (record0 && z >= 20 && hasMagic(record0, z, Magic, "PEBO") && be16(record0 + EncryptionWord) == 1)
            return StripEncrypted;
        return StripBadHeader;
    }

    const uint32_t encryption = be16(record0 + EncryptionWord);
    const uint32_t reserve = encryption != 0 ? EncryptionReserve : 0;
    const uint32_t encryptionSize = be32(record0 + EncryptionSize);
    // How many bytes the encryption block lacks to reach its reserve; 0 for a book whose
    // encryption word is 0.
    const uint32_t g = encryptionSize < reserve ? reserve - encryptionSize : 0;

    // Without blocks behind the EXTH block the whole rest of the record is slack.
    const uint64_t p = layout.hasTrailing ? layout.trailingStart : layout.exthStart;
    const uint64_t span = layout.hasTrailing ? layout.span : 0;
    const uint64_t room = layout.hasTrailing ? layout.room : 0;
    // Slack is rounded down and the target up, so the growth never falls short. With z 1000, P
    // 400, span 50 and room 100, the slack is 548, and a target of 700 needs 52 more.
    const uint64_t slack = (z - p - span) & ~uint64_t(3);
    const uint64_t wanted = (target + 3) & ~uint64_t(3);
    const uint64_t growth = slack + room < wanted ? wanted - slack - room : 0;
    if (growth + g == 0)
        return StripNothingToGrow;

    uint64_t h = 0;
    if (g) {
        h = be32(record0 + EncryptionOffset);
        // Without an encryption block, the place is the higher of the other two offsets, or the
        // end of the record when both are None.
        if (h == None) {
            const uint32_t a = be32(record0 + FullNameOffset);
            const uint32_t b = be32(record0 + FurtherOffset);
            if (a == None && b == None)
                h = z;
            else if (a == None)
                h = b;
            else if (b == None)
                h = a;
            else
                h = a > b ? a : b;
        }
        if (h + encryptionSize > z)
            return StripBadHeader;
    }
    const uint64_t newSize = (uint64_t(z) + growth + g + 3) & ~uint64_t(3);
    // Copied while the reader is still open; record0 is not used after close().
    const std::vector<uint8_t> old(record0, record0 + z);
    reader.close();

    int error = 0;
    std::unique_ptr<PdbDatabase> db = openPdbDatabase(path, nullptr, nullptr, error, PdbDatabase::OpenLoad);
    if (!db)
        return StripCannotOpen;
    if (newSize > MaxRecord0Size) {
        db->discard();
        return StripRecord0TooLarge;
    }
    std::vector<uint8_t> buffer(size_t(newSize), 0);
    std::memcpy(buffer.data(), old.data(), z);
    if (g) {
        // Only the encryption gap is opened here. The growth for EXTH stays as zeros at the end of
        // the record, where writeExth() finds it as spare bytes.
        shiftTail(buffer.data(), uint64_t(z) + g, h + encryptionSize, g);
        putBe32(&buffer[EncryptionOffset], uint32_t(h));
        putBe32(&buffer[EncryptionSize], EncryptionReserve);
    }
    std::unique_ptr<PdbRecord> record;
    // Resizing has to come before the write, which covers the full new size.
    if (db->resizeRecord(0, uint32_t(newSize)))
        record = db->getRecord(0, true);
    if (!record || !record->write(0, buffer.data(), uint32_t(newSize))) {
        db->discard();
        return StripRecord0TooLarge;
    }
    db->releaseRecord(std::move(record), true);
    if (!db->save()) {
        db->discard();
        return StripRecord0TooLarge;
    }
    return StripOk;
}
