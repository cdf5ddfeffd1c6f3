#pragma once

#include "String.h"

#include <cstdint>

class PdbReader;
struct StripOptions;

// The source work of one book: begun before the records are copied, handed every
// exported media file, finished after the last record.
class SourceSession
{
public:
    SourceSession(const String& bookPath, const String& outputFolder, PdbReader* reader, StripOptions* options,
                  uint32_t sourceIndex);
    virtual ~SourceSession();
    SourceSession(const SourceSession&) = delete;
    SourceSession& operator=(const SourceSession&) = delete;

    // 0, or a StripResult code.
    virtual int begin() = 0;
    virtual int addMedia(const String& path) = 0;
    virtual int finish() = 0;

protected:
    String m_bookPath;
    String m_outputFolder;
    PdbReader* m_reader;
    StripOptions* m_options;
    uint32_t m_sourceIndex;
    bool m_active = false;
};
