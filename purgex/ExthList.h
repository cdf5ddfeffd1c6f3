#pragma once

#include "String.h"

#include <cstdint>
#include <vector>

// The entries of one EXTH block, in order; a type may occur more than once.
struct ExthList
{
    std::vector<uint32_t> types;
    std::vector<std::vector<uint8_t>> values;

    size_t count() const { return types.size(); }
};

struct CreatorInfo
{
    uint32_t creator = 0; // EXTH 204
    uint32_t major = 0;   // 205
    uint32_t minor = 0;   // 206
    uint32_t build = 0;   // 207
};

enum ExthType : uint32_t
{
    ExthVt9Boundary = 121,
    ExthCreator = 204,
    ExthCreatorMajor = 205,
    ExthCreatorMinor = 206,
    ExthCreatorBuild = 207,
};

// The EXTH block of record 0, or null. length and count come from the block; the
// length is known to lie within the record.
const uint8_t* findExth(const uint8_t* record0, uint64_t size, uint32_t& length, uint32_t& count);
// The entry after position (block is the block's head); null when there is none
// whose head and length lie within what remains of the block.
const uint8_t* nextExthEntry(const uint8_t* block, const uint8_t* position, uint64_t& remaining, uint32_t& type,
                             uint32_t& length);
const uint8_t* findExthEntry(const uint8_t* record0, uint64_t size, uint32_t type, uint32_t& dataLength);
bool readCreatorInfo(const uint8_t* record0, uint64_t size, CreatorInfo& info);
size_t loadExth(const String& path, ExthList& list);
void setExthEntry(ExthList& list, uint32_t type, const uint8_t* bytes, uint32_t length, bool append);
std::vector<uint8_t> buildExth(const ExthList& list, uint32_t& length);
// 0 written, -1 failure, or the new block's length when record 0 is too small.
int64_t writeExth(const String& path, const ExthList& list);
// A StripResult code: 0, 1, 11, 13, 21 or 22.
int growRecord0(const String& path, uint64_t target);
