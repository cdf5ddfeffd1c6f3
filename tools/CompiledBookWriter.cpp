/*
 * Turns the added records and the public header fields into a PalmDB file. addRecord keeps each
 * record with its kind, and record0 walks those kinds to work out the text totals, the first
 * resource and the run of sources before it lays out the header, the EXTH block and the full name.
 * write stores record 0 first and the added records after it, so the indexes that addRecord
 * returned match the places in the database. record0 is built anew on each call, so fields can
 * change until write runs.
 */
#include "CompiledBookWriter.h"

#include "BigEndian.h"
#include "PdbDatabase.h"
#include "PeboHeader.h"

#include <cstring>

using namespace PeboHeader;

namespace {

// The offset counts from the start of the record, not from the PEBO magic, and needs four bytes of
// room behind it.
void put(std::vector<uint8_t>& r, uint32_t offset, uint32_t value)
{
    putBe32(&r[offset], value);
}

std::vector<uint8_t> word(uint32_t value)
{
    std::vector<uint8_t> bytes(4);
    putBe32(bytes.data(), value);
    return bytes;
}

} // namespace

std::vector<CompiledBookWriter::ExthEntry> CompiledBookWriter::creatorEntries(uint32_t creator, uint32_t major,
                                                                              uint32_t minor, uint32_t build)
{
    return {wordEntry(204, creator), wordEntry(205, major), wordEntry(206, minor), wordEntry(207, build)};
}

CompiledBookWriter::ExthEntry CompiledBookWriter::wordEntry(uint32_t type, uint32_t value)
{
    return {type, word(value)};
}

// The second word is the length of the head itself, 12, which is also where the payload starts.
std::vector<uint8_t> CompiledBookWriter::mediaRecord(bool video, uint32_t code, const std::vector<uint8_t>& payload)
{
    std::vector<uint8_t> r(12);
    std::memcpy(r.data(), video ? "VIDE" : "AUDI", 4);
    putBe32(&r[4], 12);
    putBe32(&r[8], code);
    r.insert(r.end(), payload.begin(), payload.end());
    return r;
}

// The head has 16 bytes, of which the last four stay zero.
std::vector<uint8_t> CompiledBookWriter::sourceRecord(uint32_t kind, const std::vector<uint8_t>& payload)
{
    std::vector<uint8_t> r(16, 0);
    std::memcpy(r.data(), "SRCS", 4);
    putBe32(&r[4], 16);
    putBe32(&r[8], kind);
    r.insert(r.end(), payload.begin(), payload.end());
    return r;
}

// m_records and m_kinds must grow together: position i in both describes record i + 1, which
// record0 relies on.
uint32_t CompiledBookWriter::addRecord(std::vector<uint8_t> bytes, RecordKind kind)
{
    m_records.push_back(std::move(bytes));
    m_kinds.push_back(kind);
    return uint32_t(m_records.size());
}

// Assign exth before calling this: replacing it afterwards drops the entry but leaves the flag
// set. Each call appends another entry.
void CompiledBookWriter::setVt9Boundary(uint32_t index)
{
    flags |= FlagVt9;
    exth.push_back(wordEntry(121, index));
}

std::vector<uint8_t> CompiledBookWriter::record0() const
{
    uint32_t resource = None;
    uint32_t source = None;
    uint32_t sources = 0;
    uint32_t textLength = 0;
    uint16_t textRecords = 0;
    for (size_t i = 0; i < m_kinds.size(); ++i) {
        const uint32_t index = uint32_t(i + 1);
        if (m_kinds[i] == Resource && resource == None)
            resource = index;
        // The header can express only a first index and a count, so source records should be added
        // one after another.
        if (m_kinds[i] == Source) {
            if (source == None)
                source = index;
            ++sources;
        }
        if (m_kinds[i] == Text) {
            textLength += uint32_t(m_records[i].size());
            ++textRecords;
        }
    }
    // A negative field means "use the derived value". The fields are 64 bits wide so that None,
    // 0xFFFFFFFF, can be set on purpose and still differ from -1.
    if (firstResource >= 0)
        resource = uint32_t(firstResource);
    if (sourceFirst >= 0)
        source = uint32_t(sourceFirst);
    if (sourceCount >= 0)
        sources = uint32_t(sourceCount);

    std::vector<uint8_t> exthBlock;
    if (!exth.empty()) {
        // 12 bytes of block head, then 8 bytes plus the data for each entry. The four default
        // entries give 12 + 4 * 12 = 60.
        uint32_t length = 12;
        for (const ExthEntry& e : exth)
            length += 8 + uint32_t(e.data.size());
        // Rounds up to a multiple of four: one entry with 3 data bytes gives 23, which becomes 24.
        // The length field includes this padding.
        length = (length + 3) & ~3u;
        exthBlock.assign(length, 0);
        std::memcpy(exthBlock.data(), "EXTH", 4);
        putBe32(&exthBlock[4], length);
        putBe32(&exthBlock[8], uint32_t(exth.size()));
        size_t at = 12;
        for (const ExthEntry& e : exth) {
            putBe32(&exthBlock[at], e.type);
            putBe32(&exthBlock[at + 4], 8 + uint32_t(e.data.size()));
            std::memcpy(&exthBlock[at + 8], e.data.data(), e.data.size());
            at += 8 + e.data.size();
        }
    }

    // headerLength counts from the magic, so changing it moves the EXTH block and the name with
    // it.
    const uint32_t exthStart = Magic + headerLength;
    const uint32_t nameOffset = exthStart + uint32_t(exthBlock.size());
    const uint32_t nameLength = uint32_t(fullName.size());
    // At least 264 bytes, so a small headerLength still leaves room for the fixed offsets written
    // below.
    const uint32_t size = std::max<uint32_t>(nameOffset + nameLength + record0Padding, 16 + 248);
    std::vector<uint8_t> r(size, 0);
    putBe16(&r[0], 1); // no text compression
    putBe32(&r[4], textLength);
    putBe16(&r[8], textRecords);
    putBe16(&r[10], 4096);
    putBe16(&r[EncryptionWord], encryption);
    std::memcpy(&r[Magic], "PEBO", 4);
    put(r, HeaderLength, headerLength);
    put(r, 24, 2);     // book type
    put(r, 28, 65001); // text encoding
    put(r, UniqueId, uniqueId);
    put(r, Version, version);
    for (uint32_t at = 40; at < 80; at += 4)
        put(r, at, None);
    put(r, 80, resource);
    put(r, FullNameOffset, nameOffset);
    put(r, FullNameLength, nameLength);
    put(r, 104, version);
    put(r, FirstResource, resource);
    put(r, Flags, flags);
    put(r, EncryptionOffset, None);
    put(r, EncryptionSize, 0);
    put(r, FurtherOffset, None);
    put(r, FurtherLength, 0);
    put(r, RepairIndex, None);
    put(r, RepairValue, 1);
    put(r, SourceFirst, source);
    put(r, SourceCount, sources);
    // Stops at the EXTH start or at byte 264, whichever comes first, so a shorter header gets
    // fewer of these words.
    for (uint32_t at = 232; at + 4 <= exthStart && at + 4 <= 264; at += 4)
        put(r, at, None);
    // A huge headerLength can wrap the 32-bit size computed above; a block that would then end
    // past r is left out.
    if (exthStart + exthBlock.size() <= r.size() && !exthBlock.empty())
        std::memcpy(&r[exthStart], exthBlock.data(), exthBlock.size());
    if (nameOffset + nameLength <= r.size())
        std::memcpy(&r[nameOffset], fullName.data(), nameLength);
    // Runs last, so it can override any field. It may also resize the record, since write takes
    // the size from the result.
    if (patchRecord0)
        patchRecord0(r);
    return r;
}

bool CompiledBookWriter::write(const std::string& path) const
{
    // PalmDB stores type and creator as exactly four bytes each.
    if (type.size() != 4 || creator.size() != 4)
        return false;
    int error = 0;
    std::unique_ptr<PdbDatabase> db = openPdbDatabase(String::fromNative(path), creator.c_str(), type.c_str(), error,
                                                      PdbDatabase::CreateReplace);
    if (!db)
        return false;
    auto add = [&db](const std::vector<uint8_t>& bytes) {
        std::unique_ptr<PdbRecord> record = db->newRecord(PdbDatabase::Append, uint32_t(bytes.size()));
        if (!record || !record->write(0, bytes.data(), uint32_t(bytes.size())))
            return false;
        // Ownership goes back to the database with the move; after a failed write the record is
        // instead freed on return.
        db->releaseRecord(std::move(record), true);
        return true;
    };
    bool ok = add(record0());
    // After the first failure the short circuit adds nothing more, and the save below is skipped
    // as well.
    for (const auto& bytes : m_records)
        ok = ok && add(bytes);
    ok = ok && db->save();
    // Also reached when the save itself fails.
    if (!ok)
        db->discard();
    return ok;
}
