/*
 * Maps part of a file and turns a SIGBUS raised while reading it into a false result. Catch
 * objects form a chain per thread through t_catch, and onSignal jumps to the innermost one, which
 * ends that guard call.
 */
#include "MappedRange.h"

#include <sys/mman.h>
#include <unistd.h>

namespace {

thread_local void* t_catch = nullptr;

} // namespace

MappedRange::~MappedRange()
{
    if (m_base)
        ::munmap(m_base, m_mapped);
}

bool MappedRange::map(int fd, uint64_t offset, uint64_t length)
{
    // The limit on length keeps lead + length from overflowing, and an object maps only once.
    if (m_base || length == 0 || length > SIZE_MAX / 2)
        return false;
    // Mappings start on a page.
    const uint64_t page = uint64_t(::sysconf(_SC_PAGESIZE));
    // With 4096-byte pages, offset 10000 gives a lead of 1808: the mapping starts at 8192 and
    // m_data points 1808 bytes into it.
    const uint64_t lead = offset % page;
    void* base = ::mmap(nullptr, size_t(lead + length), PROT_READ, MAP_SHARED, fd, off_t(offset - lead));
    if (base == MAP_FAILED)
        return false;
    m_base = base;
    m_mapped = size_t(lead + length);
    m_data = static_cast<uint8_t*>(base) + lead;
    return true;
}

void MappedRange::populate(uint64_t at, uint64_t count)
{
#ifdef MADV_POPULATE_READ
    if (!m_base || count == 0)
        return;
    const uintptr_t page = uintptr_t(::sysconf(_SC_PAGESIZE));
    const uintptr_t start = reinterpret_cast<uintptr_t>(m_data + at) & ~(page - 1);
    const uintptr_t end = reinterpret_cast<uintptr_t>(m_data + at + count);
    // A file cut short makes this fail; the read that follows finds out.
    ::madvise(reinterpret_cast<void*>(start), size_t(end - start), MADV_POPULATE_READ);
#else
    (void)at;
    (void)count;
#endif
}

MappedRange::Catch::Catch()
    : outer(static_cast<Catch*>(t_catch))
{
    struct sigaction action = {};
    action.sa_handler = &MappedRange::onSignal;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGBUS, &action, &previous);
    // The handler serves the whole process, so this per-thread pointer tells it which jump buffer
    // belongs to the faulting thread.
    t_catch = this;
}

MappedRange::Catch::~Catch()
{
    t_catch = outer;
    ::sigaction(SIGBUS, &previous, nullptr);
}

void MappedRange::onSignal(int)
{
    // The jump also restores the signal mask saved by sigsetjmp, so a later SIGBUS can be caught
    // again.
    if (auto* scope = static_cast<Catch*>(t_catch))
        siglongjmp(scope->jump, 1);
    // Not ours: what the signal does by default, once the fault recurs.
    ::signal(SIGBUS, SIG_DFL);
}
