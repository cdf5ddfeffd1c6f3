#include "Crc32.h"

#include <zlib.h>

#if defined(__x86_64__) || defined(__i386__)
#define PURGEX_CRC_CLMUL 1
#include <immintrin.h>
#endif

namespace {

// zlib's CRC for what the fast path leaves: short runs and the last bytes.
uint32_t slow(uint32_t crc, const uint8_t* bytes, size_t length)
{
    return uint32_t(crc32_z(uLong(crc), bytes, z_size_t(length)));
}

#ifdef PURGEX_CRC_CLMUL

#define PURGEX_CLMUL_TARGET __attribute__((target("pclmul,sse2")))

PURGEX_CLMUL_TARGET inline __m128i load(const uint8_t* at)
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
}

// x times both halves of k, added: x moved the distance that k stands for.
PURGEX_CLMUL_TARGET inline __m128i fold(__m128i x, __m128i k)
{
    return _mm_xor_si128(_mm_clmulepi64_si128(x, k, 0x00), _mm_clmulepi64_si128(x, k, 0x11));
}

// Folding by carry-less multiplication (the method of Intel's paper on CRC
// computation with PCLMULQDQ), for the bit-reflected polynomial 0xEDB88320.
// reg is the CRC register without zlib's inversions; length is at least 64
// and a multiple of 16.
PURGEX_CLMUL_TARGET uint32_t folded(uint32_t reg, const uint8_t* p, size_t length)
{
    // x^(4*128+64) and x^(4*128) mod P: folds four blocks ahead.
    const __m128i fold4 = _mm_set_epi64x(0x1c6e41596, 0x154442bd4);
    // x^(128+64) and x^128 mod P: folds one block ahead.
    const __m128i fold1 = _mm_set_epi64x(0x0ccaa009e, 0x1751997d0);
    // x^64 mod P: 64 bits to 32.
    const __m128i fold32 = _mm_set_epi64x(0, 0x163cd6124);
    // Barrett reduction: mu and P.
    const __m128i barrett = _mm_set_epi64x(0x1f7011641, 0x1db710641);
    const __m128i low32 = _mm_set_epi32(0, 0, 0, -1);

    __m128i x1 = _mm_xor_si128(load(p), _mm_cvtsi32_si128(int(reg)));
    __m128i x2 = load(p + 16);
    __m128i x3 = load(p + 32);
    __m128i x4 = load(p + 48);
    p += 64;
    length -= 64;
    while (length >= 64) {
        x1 = _mm_xor_si128(fold(x1, fold4), load(p));
        x2 = _mm_xor_si128(fold(x2, fold4), load(p + 16));
        x3 = _mm_xor_si128(fold(x3, fold4), load(p + 32));
        x4 = _mm_xor_si128(fold(x4, fold4), load(p + 48));
        p += 64;
        length -= 64;
    }
    x1 = _mm_xor_si128(fold(x1, fold1), x2);
    x1 = _mm_xor_si128(fold(x1, fold1), x3);
    x1 = _mm_xor_si128(fold(x1, fold1), x4);
    while (length >= 16) {
        x1 = _mm_xor_si128(fold(x1, fold1), load(p));
        p += 16;
        length -= 16;
    }

    // 128 bits to 64, appending 32 zero bits.
    x1 = _mm_xor_si128(_mm_clmulepi64_si128(x1, fold1, 0x10), _mm_srli_si128(x1, 8));
    // 64 bits to 32 ...
    x1 = _mm_xor_si128(_mm_clmulepi64_si128(_mm_and_si128(x1, low32), fold32, 0x00), _mm_srli_si128(x1, 4));
    // ... and the remainder.
    __m128i t = _mm_clmulepi64_si128(_mm_and_si128(x1, low32), barrett, 0x10);
    t = _mm_clmulepi64_si128(_mm_and_si128(t, low32), barrett, 0x00);
    x1 = _mm_xor_si128(x1, t);
    return uint32_t(_mm_cvtsi128_si32(_mm_srli_si128(x1, 4)));
}

bool hasClmul()
{
    static const bool has = __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse2");
    return has;
}

#endif

} // namespace

uint32_t Crc32::update(uint32_t crc, const uint8_t* bytes, size_t length)
{
#ifdef PURGEX_CRC_CLMUL
    if (length >= 64 && hasClmul()) {
        const size_t bulk = length & ~size_t(15);
        crc = ~folded(~crc, bytes, bulk);
        bytes += bulk;
        length -= bulk;
    }
#endif
    return slow(crc, bytes, length);
}
