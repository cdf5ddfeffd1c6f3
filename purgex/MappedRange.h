#pragma once

#include <csetjmp>
#include <csignal>
#include <cstddef>
#include <cstdint>

// A stretch of an open file mapped for reading: the bytes are read where the
// system keeps them, without copying them into a buffer first. Another program
// may cut the file short meanwhile, which makes reading a mapped byte that is
// gone raise SIGBUS; inside guard() that ends the reading instead of the
// process.
class MappedRange
{
public:
    MappedRange() = default;
    ~MappedRange();
    MappedRange(const MappedRange&) = delete;
    MappedRange& operator=(const MappedRange&) = delete;

    // The length bytes of the file from offset on; false when they cannot be
    // mapped (a file system that cannot, no room for the mapping).
    bool map(int fd, uint64_t offset, uint64_t length);
    const uint8_t* data() const { return m_data; }
    // Maps [at, at + count) of the stretch ahead of reading it, which is
    // cheaper than faulting it in piece by piece; nothing is read.
    void populate(uint64_t at, uint64_t count);

    // Runs read(bytes, count) over [at, at + count) of the stretch, with the
    // signal caught: false when a byte was gone or read returned false. read
    // must leave nothing to clean up when it is cut short (no objects with
    // destructors, no locks, no allocations of its own).
    template<typename Read> bool guard(uint64_t at, size_t count, Read&& read)
    {
        Catch scope;
        if (sigsetjmp(scope.jump, 1) != 0)
            return false;
        return read(m_data + at, count);
    }

private:
    // Catches SIGBUS on this thread while it lives.
    struct Catch
    {
        Catch();
        ~Catch();
        sigjmp_buf jump;
        Catch* outer;
        struct sigaction previous;
    };
    static void onSignal(int signal);

    uint8_t* m_data = nullptr;
    void* m_base = nullptr;
    size_t m_mapped = 0;
};
