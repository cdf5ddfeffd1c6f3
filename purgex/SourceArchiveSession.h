#pragma once

#include "SourceSession.h"

#include <vector>

// Writes the book's source archive: the payload of the source record, named
// after the book, with the exported media files added under "media/" when the
// book has any (and deleted once they are in).
class SourceArchiveSession : public SourceSession
{
public:
    using SourceSession::SourceSession;
    ~SourceArchiveSession() override;

    int begin() override;
    int addMedia(const String& path) override;
    int finish() override;

private:
    int addMediaFiles(const String& archive);

    std::vector<String> m_mediaPaths;
};

// Writes the source record's payload as folder/baseName.epub (archive kind 48) or
// .zip. Returns the path it wrote or tried to write (empty when it failed before
// choosing one); failures go into options.result.
String writeSourceArchive(const String& baseName, const String& folder, StripOptions& options, PdbReader& reader,
                          uint32_t sourceIndex);
