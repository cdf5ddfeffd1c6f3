#pragma once

class SourceArchiveSession;

// Result of one book; the process exit code is the OR of all books' results.
enum StripResult : int
{
    StripOk = 0,
    StripCannotOpen = 1,
    StripNotABook = 2,
    StripRecordUnreadable = 3,
    StripBadHeader = 11,
    StripRecord0TooLarge = 13,
    StripBadVt9Boundary = 16,
    StripEncrypted = 21,
    StripNothingToGrow = 22,
    StripCannotCreateFile = 26,
    StripShortWrite = 34,
    StripZipFailed = 35,
    StripNoSource = 36,
    StripTooLarge = 37,
    StripNoOutputFolder = 40,
};

// Per-book state shared by the strip pipeline and the source session.
struct StripOptions
{
    int result = StripOk;
    SourceArchiveSession* session = nullptr;
};
