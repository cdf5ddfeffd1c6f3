#pragma once

#include "String.h"
#include "StripOptions.h"

#include <cstdint>

class PdbDatabase;
class PdbReader;

// The work for one compiled book: check it, write a copy without its source
// record into the output folder, export its audio and video records, write the
// source archive, and make the copy consistent again. Returns a StripResult.
// outdirText is null when no output folder was given.
int stripBook(StripOptions& options, const String& bookPath, const String* outdirText);

// The steps, for tests and the fuzz target.
bool findSourceRecords(PdbReader& reader, uint32_t first, uint32_t count, StripOptions& options, uint32_t& sourceIndex);
int copyRecord(PdbReader& reader, PdbDatabase& copy, uint32_t index);
bool copyMediaRecord(PdbReader& reader, StripOptions& options, PdbDatabase& copy, uint32_t firstResource,
                     uint32_t index, const String& outputFolder);
int fixRecord0(PdbDatabase& copy, bool hasVt9Part, uint32_t boundary);
void decrementSourceCount(uint8_t* record0, uint32_t size);
int rewriteExth(uint32_t boundary, const String& copyPath);

// The book's output folder: outdirText resolved against the book's folder, or,
// without it, the book's folder followed by the unique ID.
String outputFolderFor(const String& bookPath, const String* outdirText, uint32_t uniqueId);
