#pragma once

#include "String.h"

#include <cstddef>
#include <cstdint>

// A file handle opened with a compact flag word:
//   bits 0-1 access (1 read, 2 write, 3 both),
//   bits 2-4 how to open (4 create new, 8 open existing, 12 open or create,
//            16 truncate existing, 20 create or replace),
//   bits 5-6 sharing (no meaning on this platform),
//   bit 7 delete when closed, bit 8 create hidden (no meaning on this platform).
// Only regular files are opened, and never for writing when the file is one of
// the books being read (InputGuard). Opening for writing never follows a link:
// "create or replace" writes a new file beside the name and close() renames it
// over the name, so an existing link is replaced, not written through; the
// other modes refuse a link.
class WinFile
{
public:
    enum Flags
    {
        Read = 1,
        Write = 2,
        CreateNew = 4,
        OpenExisting = 8,
        OpenOrCreate = 12,
        TruncateExisting = 16,
        CreateOrReplace = 20,
        DeleteOnClose = 0x80,
        Hidden = 0x100,
    };
    // Write, create or replace, no sharing.
    static constexpr unsigned CreateForWriting = Write | CreateOrReplace;

    WinFile() = default;
    ~WinFile();
    WinFile(const WinFile&) = delete;
    WinFile& operator=(const WinFile&) = delete;

    bool open(const String& path, unsigned flags);
    bool isOpen() const { return m_fd >= 0; }
    int handle() const { return m_fd; }
    size_t read(void* buffer, size_t length);
    size_t write(const void* bytes, size_t length);
    bool seek(uint64_t offset);
    uint64_t size() const;
    // Sets the end of the file; the position stays where it was.
    bool setLength(uint64_t length);
    bool flush();
    // Closes the file; a replacing file then takes the name. False when it
    // could not.
    bool close();
    // Closes the file; a replacing file is dropped and the name keeps what
    // it held. Also what destruction does.
    void discard();

private:
    bool openReplacing(const std::string& native, int oflags);

    int m_fd = -1;
    bool m_deleteOnClose = false;
    std::string m_path;
    // The new file that close() renames over m_path; empty when writing in place.
    std::string m_replacing;
};
