#include "Crc32.h"

#include <zlib.h>

#if defined(__x86_64__) || defined(__i386__)
#define PURGEX_CRC_CLMUL 1
#include <immintrin.h>
#endif

namespace {

// zlib's CRC for what the fast paths leave: short runs and the last bytes.
uint32_t slow(uint32_t crc, const uint8_t* bytes, size_t length)
{
    return uint32_t(crc32_z(uLong(crc), bytes, z_size_t(length)));
}

#ifdef PURGEX_CRC_CLMUL

// Folding by carry-less multiplication (the method of Intel's paper on CRC
// computation with PCLMULQDQ), for the bit-reflected polynomial 0xEDB88320.
// A constant pair folds a block of 128 bits forward by n bits: the
// bit-reflected x^(n+32) and x^(n-32) mod P, each shifted left by one.
// The registers hold the CRC register without zlib's inversions.

#define PURGEX_CLMUL __attribute__((target("pclmul,sse2")))
#define PURGEX_VCLMUL __attribute__((target("pclmul,sse2,avx2,vpclmulqdq")))

PURGEX_CLMUL inline __m128i load(const uint8_t* at)
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
}

// Both halves of x times their constants, added: x moved forward.
PURGEX_CLMUL inline __m128i fold(__m128i x, __m128i k)
{
    return _mm_xor_si128(_mm_clmulepi64_si128(x, k, 0x00), _mm_clmulepi64_si128(x, k, 0x11));
}

// Folds what is left 16 bytes at a time (length a multiple of 16), then
// reduces the 128 bits to the 32 of the CRC.
PURGEX_CLMUL uint32_t reduce(__m128i x, const uint8_t* p, size_t length)
{
    const __m128i by128 = _mm_set_epi64x(0x0ccaa009e, 0x1751997d0);
    // x^64 mod P: 64 bits to 32.
    const __m128i by64 = _mm_set_epi64x(0, 0x163cd6124);
    // Barrett reduction: mu and P.
    const __m128i barrett = _mm_set_epi64x(0x1f7011641, 0x1db710641);
    const __m128i low32 = _mm_set_epi32(0, 0, 0, -1);
    for (; length >= 16; p += 16, length -= 16)
        x = _mm_xor_si128(fold(x, by128), load(p));
    // 128 bits to 64, appending 32 zero bits; 64 to 32; the remainder.
    x = _mm_xor_si128(_mm_clmulepi64_si128(x, by128, 0x10), _mm_srli_si128(x, 8));
    x = _mm_xor_si128(_mm_clmulepi64_si128(_mm_and_si128(x, low32), by64, 0x00), _mm_srli_si128(x, 4));
    __m128i t = _mm_clmulepi64_si128(_mm_and_si128(x, low32), barrett, 0x10);
    t = _mm_clmulepi64_si128(_mm_and_si128(t, low32), barrett, 0x00);
    x = _mm_xor_si128(x, t);
    return uint32_t(_mm_cvtsi128_si32(_mm_srli_si128(x, 4)));
}

// Four blocks of 128 bits at a time; length at least 64, a multiple of 16.
PURGEX_CLMUL uint32_t folded(uint32_t reg, const uint8_t* p, size_t length)
{
    const __m128i by512 = _mm_set_epi64x(0x1c6e41596, 0x154442bd4);
    const __m128i by128 = _mm_set_epi64x(0x0ccaa009e, 0x1751997d0);
    __m128i x1 = _mm_xor_si128(load(p), _mm_cvtsi32_si128(int(reg)));
    __m128i x2 = load(p + 16);
    __m128i x3 = load(p + 32);
    __m128i x4 = load(p + 48);
    for (p += 64, length -= 64; length >= 64; p += 64, length -= 64) {
        x1 = _mm_xor_si128(fold(x1, by512), load(p));
        x2 = _mm_xor_si128(fold(x2, by512), load(p + 16));
        x3 = _mm_xor_si128(fold(x3, by512), load(p + 32));
        x4 = _mm_xor_si128(fold(x4, by512), load(p + 48));
    }
    x1 = _mm_xor_si128(fold(x1, by128), x2);
    x1 = _mm_xor_si128(fold(x1, by128), x3);
    x1 = _mm_xor_si128(fold(x1, by128), x4);
    return reduce(x1, p, length);
}

PURGEX_VCLMUL inline __m256i wideLoad(const uint8_t* at)
{
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
}

PURGEX_VCLMUL inline __m256i wideFold(__m256i x, __m256i k)
{
    return _mm256_xor_si256(_mm256_clmulepi64_epi128(x, k, 0x00), _mm256_clmulepi64_epi128(x, k, 0x11));
}

// The same with two blocks in each register: eight at a time, twice the bytes
// per instruction; length at least 128, a multiple of 16.
PURGEX_VCLMUL uint32_t wideFolded(uint32_t reg, const uint8_t* p, size_t length)
{
    const __m256i by1024 = _mm256_set_epi64x(0x14a7fe880, 0x1e88ef372, 0x14a7fe880, 0x1e88ef372);
    const __m256i by256 = _mm256_set_epi64x(0x15a546366, 0x0f1da05aa, 0x15a546366, 0x0f1da05aa);
    const __m128i by128 = _mm_set_epi64x(0x0ccaa009e, 0x1751997d0);
    __m256i y1 = _mm256_xor_si256(wideLoad(p), _mm256_set_epi32(0, 0, 0, 0, 0, 0, 0, int(reg)));
    __m256i y2 = wideLoad(p + 32);
    __m256i y3 = wideLoad(p + 64);
    __m256i y4 = wideLoad(p + 96);
    for (p += 128, length -= 128; length >= 128; p += 128, length -= 128) {
        y1 = _mm256_xor_si256(wideFold(y1, by1024), wideLoad(p));
        y2 = _mm256_xor_si256(wideFold(y2, by1024), wideLoad(p + 32));
        y3 = _mm256_xor_si256(wideFold(y3, by1024), wideLoad(p + 64));
        y4 = _mm256_xor_si256(wideFold(y4, by1024), wideLoad(p + 96));
    }
    y2 = _mm256_xor_si256(wideFold(y1, by256), y2);
    y3 = _mm256_xor_si256(wideFold(y2, by256), y3);
    y4 = _mm256_xor_si256(wideFold(y3, by256), y4);
    const __m128i x = _mm_xor_si128(fold(_mm256_castsi256_si128(y4), by128), _mm256_extracti128_si256(y4, 1));
    return reduce(x, p, length);
}

bool hasClmul()
{
    static const bool has = __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse2");
    return has;
}

bool hasWideClmul()
{
    static const bool has = hasClmul() && __builtin_cpu_supports("avx2") && __builtin_cpu_supports("vpclmulqdq");
    return has;
}

#endif

} // namespace

uint32_t Crc32::update(uint32_t crc, const uint8_t* bytes, size_t length)
{
#ifdef PURGEX_CRC_CLMUL
    // Runs shorter than a few wide steps go the narrow way.
    if (length >= 256 && hasWideClmul()) {
        const size_t bulk = length & ~size_t(15);
        crc = ~wideFolded(~crc, bytes, bulk);
        bytes += bulk;
        length -= bulk;
    } else if (length >= 64 && hasClmul()) {
        const size_t bulk = length & ~size_t(15);
        crc = ~folded(~crc, bytes, bulk);
        bytes += bulk;
        length -= bulk;
    }
#endif
    return slow(crc, bytes, length);
}
