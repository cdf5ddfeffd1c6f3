#pragma once

#include "String.h"

#include <vector>

// The process interface of purgex: banner, command line, the books to work on,
// one message per book, and the exit code (the OR of the books' results, -1 for
// an argument error).
int wmain(int argc, char** argv);

int runStrip(const String* outdirText, const String& inputPath);
void collectBooks(const String& inputPath, std::vector<String>& list);
void findFiles(const String& folder, const std::vector<const char16_t*>& extensions,
               const std::vector<const char16_t*>& excludedNames, std::vector<String>& list);
void printResult(int code, const String& bookPath);
void removeBookCopy(const String* outdirText, const String& bookPath);
