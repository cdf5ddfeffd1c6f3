#pragma once

// Last error and status of one library object. Operations record here instead of
// throwing; a quiet object keeps what it had.
struct ErrorState
{
    enum Error
    {
        NoError = 0,
        ReservedDeviceName = 101,
        NoMemory = 1001,
        NullBuffer = 1002,
        UnknownEncoding = 1003,
        UnknownCodePage = 1004,
        ConversionIncomplete = 1008,
        MixedEncoding = 1009,
        ArrayCannotGrow = 2001,
    };
    enum Status
    {
        StatusNone = 0,
        EndOfText = 1001,
        CharactersReplaced = 1002,
    };

    bool quiet = false;
    int error = NoError;
    int status = StatusNone;

    void setError(int code)
    {
        if (!quiet)
            error = code;
    }
    void setStatus(int code)
    {
        if (!quiet)
            status = code;
    }
};
