#pragma once

#include "BigEndian.h"

#include <cstdint>

// Byte offsets of the words of record 0 that purgex uses, counted from the start
// of record 0.
namespace PeboHeader {

constexpr uint32_t EncryptionWord = 12; // u16
constexpr uint32_t Magic = 16;          // "PEBO"
constexpr uint32_t HeaderLength = 20;   // counted from Magic
constexpr uint32_t UniqueId = 32;
constexpr uint32_t Version = 36;
constexpr uint32_t FullNameOffset = 84;
constexpr uint32_t FullNameLength = 88;
constexpr uint32_t FirstResource = 108;
constexpr uint32_t Flags = 128;
constexpr uint32_t EncryptionOffset = 168;
constexpr uint32_t EncryptionSize = 176;
constexpr uint32_t FurtherOffset = 184;
constexpr uint32_t FurtherLength = 188;
constexpr uint32_t RepairIndex = 192;
constexpr uint32_t RepairValue = 196;
constexpr uint32_t SourceFirst = 224;
constexpr uint32_t SourceCount = 228;
constexpr uint32_t LoweredIndex = 256;

constexpr uint32_t FlagExth = 0x40;
constexpr uint32_t FlagVt9 = 0x800;
constexpr uint32_t None = 0xFFFFFFFF;
constexpr uint32_t MinimumSize = 224;
constexpr uint32_t EncryptionReserve = 6 * 48;
constexpr uint32_t MaxRecord0Size = 64511;

// A word of the record, or fallback when it lies beyond the record's end.
inline uint32_t word(const uint8_t* record, uint64_t size, uint32_t offset, uint32_t fallback)
{
    return uint64_t(offset) + 4 <= size ? be32(record + offset) : fallback;
}

} // namespace PeboHeader
