/*
 * Checks a book, then writes a copy without its source record, its audio and video as separate
 * files, and its source archive. stripBook sets the order: the checks come before anything is
 * written, the records then go to the copy one by one, and after the last one the archive is
 * finished, record 0 corrected and the copy saved. Copied records stay references into the open
 * book until that save. Failures travel as return codes, or through options.result where a step
 * returns bool.
 */
#include "SourceStrip.h"

#include "BigEndian.h"
#include "ExthList.h"
#include "FileSystem.h"
#include "HeldFolder.h"
#include "MediaTypeTable.h"
#include "PdbDatabase.h"
#include "PdbReader.h"
#include "PeboHeader.h"
#include "SourceArchiveSession.h"
#include "WinFile.h"

#include <cstring>
#include <pthread.h>

using namespace PeboHeader;

namespace {

constexpr uint64_t MaxBookSize = 681574400; // 650 MiB, the copy's save limit too
// One byte more than the 12-byte head copyMediaRecord peeks, so the three words it reads are
// there.
constexpr uint32_t MinMediaRecord = 13;

bool isPair(const PdbReader& reader, const char* creator, const char* type)
{
    // Four bytes each, case-sensitive and without a terminator.
    return std::memcmp(reader.creator(), creator, 4) == 0 && std::memcmp(reader.type(), type, 4) == 0;
}

bool acceptedCreator(const CreatorInfo& info)
{
    // The minor number counts only up to major 1: 1.0 is refused, 1.1 and 2.0 pass.
    const bool known = info.creator == 3 || info.creator == 200 || info.creator == 201 || info.creator == 202;
    return known && (info.major > 1 || info.minor >= 1);
}

// Writes the source archive, here or on a thread of its own. The thread's
// stack is small: the address space purgex takes stays far below a book's size.
class ArchiveThread
{
public:
    explicit ArchiveThread(SourceArchiveSession& session)
        : m_session(session)
    {}
    // The running thread holds a pointer to this object, so it must neither be copied nor move.
    ArchiveThread(const ArchiveThread&) = delete;
    ArchiveThread& operator=(const ArchiveThread&) = delete;
    // An early return still waits here, since the thread uses both this object and the session.
    ~ArchiveThread() { join(); }

    // On false no thread exists, and the caller has to call run() itself.
    bool start()
    {
        pthread_attr_t attributes;
        if (::pthread_attr_init(&attributes) != 0)
            return false;
        m_started = ::pthread_attr_setstacksize(&attributes, StackSize) == 0
                    && ::pthread_create(&m_thread, &attributes, &ArchiveThread::main, this) == 0;
        ::pthread_attr_destroy(&attributes);
        return m_started;
    }
    void run() { m_result = m_session.finish(); }
    void join()
    {
        if (m_started)
            ::pthread_join(m_thread, nullptr);
        // Cleared so that the destructor does not join a second time after an explicit join.
        m_started = false;
    }
    // Meaningful only after run() or join(); before that the thread may still be writing it.
    int result() const { return m_result; }

private:
    static constexpr size_t StackSize = 512u << 10;

    static void* main(void* self)
    {
        static_cast<ArchiveThread*>(self)->run();
        return nullptr;
    }

    SourceArchiveSession& m_session;
    pthread_t m_thread{};
    bool m_started = false;
    int m_result = StripOk;
};

} // namespace

// For "/books/a.pebo" and ID 1234 this gives "/books/1234" without outdirText, and "/books/out"
// when that is "out".
String outputFolderFor(const String& bookPath, const String* outdirText, uint32_t uniqueId)
{
    String folder(bookPath);
    if (!outdirText) {
        // The folder with its separator, then the unique ID at once.
        folder.selectSplit(String::PathSeparator, String::PathSeparator, false, true);
        // Without a separator selectSplit leaves the whole name selected; the folder part is then
        // empty, and the result is the bare ID.
        if (folder.selEnd() == bookPath.length())
            folder.select(0, 0);
        // Copying a String takes only its selection, which cuts the file name off before the
        // number is added.
        String result(folder);
        result.appendNumber(uniqueId, 10);
        return result;
    }
    folder.selectSplit(String::PathSeparator, String::PathSeparator, false, false);
    if (folder.selEnd() == bookPath.length())
        folder.select(0, 0);
    String base(folder);
    // For "/a.pebo" the text before the separator is empty; without this the root would be taken
    // for a relative folder.
    if (base.isEmpty() && bookPath.length() && bookPath.data()[0] == '/')
        base = String::fromNative("/");
    String result(*outdirText);
    String::resolveAgainst(base, result, false);
    return result;
}

int stripBook(StripOptions& options, const String& bookPath, const String* outdirText)
{
    // The bool steps below report through this field, so it must not carry over a code from an
    // earlier book.
    options.result = StripOk;
    uint64_t bookSize = 0;
    fileExists(bookPath, bookSize);
    if (bookSize > MaxBookSize)
        return StripTooLarge;

    // Declared before the copy and so destroyed after it: the copy refers to bytes behind this
    // reader's handle.
    PdbReader reader;
    if (!reader.open(bookPath, true))
        return StripCannotOpen;
    const bool peboBook = isPair(reader, "PEBO", "BOOK");
    if (!peboBook && !isPair(reader, "REAd", "TEXt"))
        return StripNotABook;

    uint32_t z0 = 0;
    const uint8_t* r0 = reader.readRecord(0, z0);
    if (!r0)
        return StripRecordUnreadable;
    // A record 0 this short ends the work successfully, with no copy written.
    if (z0 < 14)
        return StripOk;
    // Words beyond a short record 0 read as absent.
    const uint32_t uniqueId = word(r0, z0, UniqueId, 0);
    const uint32_t firstResource = word(r0, z0, FirstResource, None);
    const uint32_t flags = word(r0, z0, Flags, 0);
    uint32_t boundary = None;
    // A flagged book must carry the boundary entry with exactly four bytes; otherwise it is
    // refused before any output.
    if (flags & FlagVt9) {
        uint32_t length = 0;
        const uint8_t* data = findExthEntry(r0, z0, ExthVt9Boundary, length);
        if (!data || length != 4)
            return StripBadVt9Boundary;
        boundary = be32(data);
    }
    // The loop below compares record numbers of the book with this value, while boundary itself is
    // lowered to suit the copy. With a boundary of 50 and the source at 40, the copy's boundary
    // becomes 49.
    const uint32_t boundary0 = boundary;
    // The second accepted creator and type pair ends here too: such a book is checked but not
    // copied.
    if (!peboBook || z0 < 40)
        return StripOk;

    CreatorInfo creator;
    if (!readCreatorInfo(r0, z0, creator) || !acceptedCreator(creator))
        return StripNoSource;

    const uint32_t first = word(r0, z0, SourceFirst, None);
    const uint32_t count = word(r0, z0, SourceCount, 0);
    uint32_t sourceIndex = 0;
    if (!findSourceRecords(reader, first, count, options, sourceIndex))
        return options.result;

    // Reached only when a usable source record was found, so a refused book leaves no folder
    // behind.
    String outputFolder = outputFolderFor(bookPath, outdirText, uniqueId);
    createFolderPath(outputFolder);
    // A link placed beside the book under the folder's name must not send the
    // book's files elsewhere; a folder the user names is used as given.
    HeldFolder derived;
    if (!outdirText) {
        if (!derived.open(outputFolder))
            return StripCannotOpen;
        outputFolder = derived.path();
    }
    String fileName(bookPath);
    fileName.selectBaseName(true);
    // The extra String copy reduces fileName to its selected base name.
    const String copyPath = childPath(outputFolder, String(fileName));

    int error = 0;
    std::unique_ptr<PdbDatabase> copy = openPdbDatabase(copyPath, "PEBO", "BOOK", error, PdbDatabase::CreateReplace);
    if (!copy)
        return error == PdbDatabase::CannotOpen ? StripCannotOpen : StripBadVt9Boundary;

    SourceArchiveSession session(bookPath, outputFolder, &reader, &options, sourceIndex);
    // copyMediaRecord hands exported files over through this pointer.
    options.session = &session;
    session.begin();
    // Clears the pointer on each way out. It is declared after session and so runs before session
    // is destroyed, leaving no dangling pointer in options.
    struct SessionReset
    {
        StripOptions& options;
        ~SessionReset() { options.session = nullptr; }
    } reset{options};

    const uint16_t records = reader.recordCount();
    // Records are appended in book order, so those behind the source record get a number one lower
    // in the copy.
    for (uint32_t i = 0; i < records; ++i) {
        if (i == sourceIndex) {
            if (boundary != None)
                --boundary;
            continue;
        }
        // Media can stand from firstResource up to the boundary, or to the last record when there
        // is none.
        if (i >= firstResource && (boundary0 == None || i < boundary0)) {
            // This step can fail before it touches the copy, so the copy is discarded here;
            // copyRecord below discards it by itself.
            if (!copyMediaRecord(reader, options, *copy, firstResource, i, outputFolder)) {
                copy->discard();
                return options.result;
            }
            continue;
        }
        const int code = copyRecord(reader, *copy, i);
        if (code != StripOk)
            return code;
    }

    // The archive and the copy are separate files, each mostly bytes of the
    // book: they are written side by side where the disk holds both at once.
    // Where it may not, the archive goes first, so that a full disk decides
    // the result the same way every time.
    ArchiveThread archive(session);
    // A book of 100 MB needs more than 200 MB free. The thread is tried last, so it never starts
    // when space is short; if it cannot start, the archive is written first on this thread.
    const bool sideBySide = freeSpace(outputFolder) / 2 > reader.fileSize() && archive.start();
    if (!sideBySide) {
        archive.run();
        if (archive.result() != StripOk) {
            copy->discard();
            return archive.result();
        }
    }
    // Needs the full set of records in the copy, since boundary is already a number in the copy.
    const int fixed = fixRecord0(*copy, (flags & FlagVt9) != 0, boundary);
    const bool saved = fixed == StripOk && copy->save();
    if (sideBySide) {
        // The result may not be read, nor the function left, while the thread still writes.
        archive.join();
        // Whatever the copy came to, a failed archive decides the result.
        if (archive.result() != StripOk) {
            copy->discard();
            return archive.result();
        }
    }
    if (fixed != StripOk)
        return fixed;
    if (!saved) {
        copy->discard();
        return StripRecordUnreadable;
    }
    // Lets go of the copy first, because rewriteExth works on the same file by its path.
    copy.reset();
    return rewriteExth(boundary, copyPath);
}

bool findSourceRecords(PdbReader& reader, uint32_t first, uint32_t count, StripOptions& options, uint32_t& sourceIndex)
{
    // 64-bit, so that a range near the top of the index space cannot wrap.
    if (count == 0 || first == None || uint64_t(first) + count - 1 > reader.recordCount()) {
        options.result = StripNoSource;
        return false;
    }
    // The first record marked SRCS decides alone: if it is not usable, a later one does not
    // replace it. The loop still peeks at the rest, so an unreadable record in the range fails the
    // search.
    bool found = false;
    bool usable = false;
    for (uint64_t i = first; i < uint64_t(first) + count; ++i) {
        // Only the head is needed; the payload is read once, when it is written.
        uint8_t record[12];
        uint32_t size = 0;
        if (!reader.peekRecord(uint32_t(i), record, sizeof record, size)) {
            options.result = StripRecordUnreadable;
            return false;
        }
        // Record 0 is the header and never counts as source. The size test guards the comparison,
        // as a shorter record does not fill four bytes.
        if (found || i == 0 || size < 4 || std::memcmp(record, "SRCS", 4) != 0)
            continue;
        // A 100-byte record whose payload starts at 16 is usable; one that claims a start at 101
        // is not.
        found = true;
        sourceIndex = uint32_t(i);
        // The archive kind must be there and the payload must start inside the record.
        usable = size >= 12 && be32(record + 4) <= size;
    }
    if (!found || !usable) {
        options.result = StripNoSource;
        return false;
    }
    return true;
}

int copyRecord(PdbReader& reader, PdbDatabase& copy, uint32_t index)
{
    // The bytes stay in the book until the copy is saved.
    uint64_t offset = 0;
    uint64_t size = 0;
    // The copy borrows the reader's handle, so the book must stay open until save() is done. On
    // failure the copy is discarded here, and the caller only has to return.
    if (!reader.locate(index, offset, size)
        || !copy.referRecord(PdbDatabase::Append, reader.handle(), offset, uint32_t(size))) {
        copy.discard();
        return StripRecordUnreadable;
    }
    return StripOk;
}

bool copyMediaRecord(PdbReader& reader, StripOptions& options, PdbDatabase& copy, uint32_t firstResource,
                     uint32_t index, const String& outputFolder)
{
    uint8_t head[12];
    uint32_t size = 0;
    if (!reader.peekRecord(index, head, sizeof head, size)) {
        options.result = StripRecordUnreadable;
        return false;
    }
    // The size is tested first because a short record leaves part of head unset. Records of other
    // kinds skip the export and are only copied.
    const bool video = size >= MinMediaRecord && std::memcmp(head, "VIDE", 4) == 0;
    const bool audio = size >= MinMediaRecord && std::memcmp(head, "AUDI", 4) == 0;
    if (video || audio) {
        const uint32_t headerLength = be32(head + 4);
        const uint32_t code = be32(head + 8);
        // Also keeps the subtraction below from wrapping. A header as long as the record passes
        // and gives an empty file.
        if (headerLength > size) {
            options.result = StripRecordUnreadable;
            return false;
        }
        String name = String::fromNative("");
        // Files are numbered from 1 in resource order: with firstResource 20, record 22 becomes
        // file 3. Records that are not exported leave gaps.
        name.appendNumber(uint64_t(index) - firstResource + 1, 10);
        name.appendChar('.');
        name.append(
            String::fromNative(video ? MediaTypeTable::videoExtension(code) : MediaTypeTable::audioExtension(code)));
        const String path = childPath(outputFolder, name);
        WinFile file;
        if (!file.open(path, WinFile::CreateForWriting)) {
            options.result = StripCannotCreateFile;
            return false;
        }
        // Both the byte count and the close must succeed, since a write error may show only when
        // the file is closed.
        if (reader.copyRecordTo(index, headerLength, file) != uint64_t(size) - headerLength || !file.close()) {
            options.result = StripShortWrite;
            return false;
        }
        // Handed over after the close, so the session gets a complete file. The pointer is null
        // when no session is running.
        if (options.session)
            options.session->addMedia(path);
    }
    const int code = copyRecord(reader, copy, index);
    if (code != StripOk) {
        options.result = code;
        return false;
    }
    return true;
}

int fixRecord0(PdbDatabase& copy, bool hasVt9Part, uint32_t boundary)
{
    std::unique_ptr<PdbRecord> record0 = copy.getRecord(0, true);
    if (!record0) {
        copy.discard();
        return StripRecordUnreadable;
    }
    decrementSourceCount(record0->data(), record0->size());
    copy.releaseRecord(std::move(record0), true);
    if (hasVt9Part) {
        // The range is tested before the cast, which would otherwise turn 65541 into record 5.
        std::unique_ptr<PdbRecord> record = boundary <= 0xFFFF ? copy.getRecord(uint16_t(boundary), true) : nullptr;
        if (!record) {
            copy.discard();
            return StripRecordUnreadable;
        }
        copy.releaseRecord(std::move(record), false);
    }
    return StripOk;
}

void decrementSourceCount(uint8_t* record0, uint32_t size)
{
    // A record 0 that ends before the count has nothing to correct.
    if (uint64_t(SourceCount) + 4 > size)
        return;
    const uint32_t k = be32(record0 + SourceCount);
    // Removing the last source record leaves no first one. A count of 1 with a lowered index of 41
    // ends as count 0, first None and lowered index 40; a count of 2 keeps its first index.
    if (k == 1)
        putBe32(record0 + SourceFirst, None);
    if (k == 0)
        return;
    // Checked separately, because record 0 may hold the count and still end before this field.
    if (uint64_t(LoweredIndex) + 4 <= size) {
        const uint32_t lowered = be32(record0 + LoweredIndex);
        // None marks an absent index; lowering it would make it look like a real record number.
        if (lowered != None)
            putBe32(record0 + LoweredIndex, lowered - 1);
    }
    putBe32(record0 + SourceCount, k - 1);
}

int rewriteExth(uint32_t boundary, const String& copyPath)
{
    ExthList list;
    loadExth(copyPath, list);
    uint8_t value[4];
    // Stored big-endian, the way stripBook reads this entry with be32.
    putBe32(value, boundary);
    setExthEntry(list, ExthVt9Boundary, value, 4, false);
    // Zero means the entries were written; any other value leads to growing record 0 and writing
    // again.
    const int64_t d = writeExth(copyPath, list);
    if (d != 0) {
        // A rewrite that failed outright asks for more than record 0 may hold.
        const uint64_t target = d < 0 ? 0xFFFFFFFFu : (uint64_t(d) > 8192 ? uint64_t(d) : 8192);
        // A d of 300 asks for 8192, 9000 asks for 9000, and a negative d for 0xFFFFFFFF. The
        // entries are written again only if growing succeeded.
        const int grown = growRecord0(copyPath, target);
        if (grown != StripOk)
            return grown;
        writeExth(copyPath, list);
    }
    return StripOk;
}
