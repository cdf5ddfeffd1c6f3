#pragma once

#include "String.h"

#include <cstddef>
#include <cstdint>
#include <sys/types.h>

// The file-system layer of purgex: existence tests, folder creation along a
// path, silent deletion, and private temporary folders.

// The file name, without its last extension, is a device name that the other
// platform reserves (CON, PRN, AUX, NUL, COM1-9, LPT1-9).
bool isReservedDeviceName(const String& path);
// An existing regular file of at least one byte; size gets its full size (0
// otherwise).
bool fileExists(const String& path, uint64_t& size);
bool isFolder(const String& path);
// Like isFolder, but a trailing separator is ignored and an empty path is the
// current folder.
bool folderExists(const String& path);
bool createFolderPath(const String& path);
// Deletes a file, or a folder with everything in it, without following links.
// A book being read is never deleted.
bool deletePath(const String& path);
// A new private folder (mode 0700) in the system's temporary folder, named
// "tvq_" and a unique name; never an existing folder.
bool createTempFolder(String& path);
// New within this process: date, time, process and thread IDs and a counter.
String makeUniqueName();
// Copies length bytes from offset of one open file to the current position of
// another, in the kernel where it moves whole pages (see copyInKernel), else
// through a bounded buffer. Returns the number of bytes copied.
uint64_t copyFileRange(int from, uint64_t offset, uint64_t length, int to);
// The same through a bounded buffer only, which stays in the processor's
// cache from one step to the next.
uint64_t copyThroughBuffer(int from, uint64_t offset, uint64_t length, int to);
// The size of that buffer, and of the steps of reading a range to check it.
constexpr size_t CopyBufferSize = size_t(1) << 20;
// Copies length bytes from offset of one open file to another inside the
// kernel: to the file position of to when toOffset is null (the position moves
// on), else to *toOffset (which moves on). Returns the number of bytes copied;
// fewer when the kernel refuses the files or stops short, and the caller then
// writes the rest its own way, from where the copy stopped. Nothing is copied
// where the two places lie at different offsets within a page: the kernel
// would shift every byte in small batches there, slower than the caller's own
// writes of a large buffer. kernel is cleared
// when the kernel refuses this pair of files, and nothing is tried while it is
// clear, so later ranges between them go the other way at once.
uint64_t copyInKernel(int from, uint64_t offset, uint64_t length, int to, uint64_t* toOffset, bool& kernel);
// The call copyInKernel makes, with copy_file_range's arguments; for tests
// that make it refuse or stop short. Null restores the system's call.
using CopyRangeCall = ssize_t (*)(int from, loff_t* fromOffset, int to, loff_t* toOffset, size_t length,
                                  unsigned flags);
void setCopyRangeCallForTests(CopyRangeCall call);
// The bytes that may still be written into the folder's file system; 0 when
// that cannot be told.
uint64_t freeSpace(const String& folder);
// The call freeSpace makes, with the folder's native path; for tests. Null
// restores the system's call.
using FreeSpaceCall = uint64_t (*)(const char* folder);
void setFreeSpaceCallForTests(FreeSpaceCall call);
// folder + "/" + name, for names that are one path component. An empty folder is
// the current folder.
String childPath(const String& folder, const String& name);
