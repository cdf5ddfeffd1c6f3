/*
 * Turns the command line into a list of book files and strips them one after another. wmain()
 * sorts the arguments and hands the input path and an optional output folder to runStrip(), which
 * collects the books and protects them all before the first is worked on. Each book then goes
 * through stripBook(), one result step and removeBookCopy(), and its result is ORed into the exit
 * code.
 */
#include "PurgexDriver.h"

#include "FileSystem.h"
#include "InputGuard.h"
#include "SourceStrip.h"
#include "StripOptions.h"

#include <cstdio>
#include <dirent.h>
#include <sys/stat.h>

namespace {

constexpr int ArgumentError = -1;

void print(const char* format, const String& text)
{
    std::printf(format, text.toNative().c_str());
}

void printBanner()
{
    const std::string stars(68, '*');
    std::printf("%s\n", stars.c_str());
    std::printf("purgex - source archive extractor  Version: %d.%d Build: %u\n", 1, 0, 101u);
    std::printf("%s\n", stars.c_str());
}

bool matchesAny(const String& text, const std::vector<const char16_t*>& candidates)
{
    for (const char16_t* candidate : candidates) {
        if (text.compareText(candidate) == 0)
            return true;
    }
    return false;
}

} // namespace

int wmain(int argc, char** argv)
{
    printBanner();
    if (argc < 2) {
        std::printf("Error: Insufficient Arguments\n");
        std::fflush(stdout);
        return ArgumentError;
    }
    bool invalid = false;
    bool haveInput = false;
    bool haveOutdir = false;
    String input;
    String outdir;
    for (int i = 1; i < argc; ++i) {
        const String argument = String::fromNative(argv[i]);
        if (argument.compareText(u"-recurse") == 0)
            continue; // folders are always searched with their subfolders
        // The prefix has eight characters, so the folder begins at index 8: -outdir=/tmp/out
        // leaves /tmp/out. A later one replaces an earlier one.
        if (argument.compareText(u"-outdir=", true) == 0) {
            outdir = argument;
            outdir.select(8, outdir.length());
            outdir.crop();
            haveOutdir = true;
            continue;
        }
        // Bad arguments are only noted here, so that the checks after the loop can pick the
        // message. The length test comes first because an empty argument has no first character.
        if (argument.length() && argument.data()[0] == '-') {
            invalid = true;
            continue;
        }
        if (haveInput) {
            invalid = true;
            continue;
        }
        input = argument;
        haveInput = true;
    }
    int code = ArgumentError;
    uint64_t size = 0;
    // A missing file is reported before a bad option: -x with a path that does not exist prints
    // file not found, -x alone prints Invalid Arguments.
    if (!haveInput)
        std::printf("Error: Invalid Arguments\n");
    else if (!isFolder(input) && !fileExists(input, size))
        print("Error: file not found: %s\n", input);
    else if (invalid)
        std::printf("Error: Invalid Arguments\n");
    else
        code = runStrip(haveOutdir ? &outdir : nullptr, input);
    std::fflush(stdout);
    return code;
}

int runStrip(const String* outdirText, const String& inputPath)
{
    std::vector<String> books;
    collectBooks(inputPath, books);
    // No book may be replaced or deleted as another one's output.
    for (const String& book : books)
        InputGuard::protect(book.toNative());
    int exitCode = 0;
    for (const String& book : books) {
        StripOptions options;
        const int code = stripBook(options, book, outdirText);
        if (code == StripOk)
            print("OK: Source stripped. %s\n", book);
        else
            printResult(code, book);
        removeBookCopy(outdirText, book);
        // Bits add up over the books: results 1 and 4 would end as 5, so the exit code need not
        // equal any single result.
        exitCode |= code;
        std::fflush(stdout);
    }
    return exitCode;
}

// A file named directly is taken whatever its extension; the extension list applies to folder
// searches only.
void collectBooks(const String& inputPath, std::vector<String>& list)
{
    if (isFolder(inputPath))
        findFiles(inputPath, {u"prc", u"pebo", u"vtq3"}, {u".", u".."}, list);
    else
        list.push_back(inputPath);
}

// Appends to list in the order readdir() delivers, which is not sorted, descending into a
// subfolder as soon as it is met. A folder that cannot be opened adds nothing and raises no error.
void findFiles(const String& folder, const std::vector<const char16_t*>& extensions,
               const std::vector<const char16_t*>& excludedNames, std::vector<String>& list)
{
    DIR* dir = ::opendir(folder.toNative().c_str());
    if (!dir)
        return;
    while (const struct dirent* entry = ::readdir(dir)) {
        const String name = String::fromNative(entry->d_name);
        const String path = childPath(folder, name);
        if (name.compareText(u".") == 0 || name.compareText(u"..") == 0)
            continue;
        struct stat st;
        if (::lstat(path.toNative().c_str(), &st) != 0)
            continue;
        if (S_ISDIR(st.st_mode)) {
            // Folders with a leading dot are skipped, files with one are not.
            if (entry->d_name[0] == '.' || matchesAny(name, excludedNames))
                continue;
            findFiles(path, extensions, excludedNames, list);
            continue;
        }
        // Linked folders are not followed, so a link cannot make the walk loop.
        if (S_ISLNK(st.st_mode) && (::stat(path.toNative().c_str(), &st) != 0 || !S_ISREG(st.st_mode)))
            continue;
        // For a link, st now describes its target, so a link to a regular file is accepted.
        if (!S_ISREG(st.st_mode))
            continue;
        // A name without a dot has no extension.
        if (name.toNative().find('.') == std::string::npos)
            continue;
        String extension(name);
        extension.selectSplit(U'.', U'.', true, true);
        if (matchesAny(extension, extensions))
            list.push_back(path);
    }
    ::closedir(dir);
}

// Codes without a case, such as StripCannotCreateFile, print nothing; the exit code alone carries
// them.
void printResult(int code, const String& bookPath)
{
    switch (code) {
    case StripShortWrite:
        print("Error(%s): Error while writing source file.\n", bookPath);
        break;
    case StripZipFailed:
        print("Error(%s): Error in zip handling while writing source file.\n", bookPath);
        break;
    case StripNoSource:
        print("Warning(%s): No source found in this book.\n", bookPath);
        break;
    case StripTooLarge:
        std::printf("Error(%s): Maximum file size limit of %d MB exceeded. \n", bookPath.toNative().c_str(), 650);
        break;
    default:
        break;
    }
}

// Goes for the file in the output folder that bears the book's own name, whatever the book's
// result was. The PATH line is printed even when nothing is there to delete.
void removeBookCopy(const String* outdirText, const String& bookPath)
{
    String folder = outdirText ? *outdirText : String();
    String::resolveAgainst(bookPath, folder, true);
    String fileName(bookPath);
    fileName.selectBaseName(true);
    String copyPath = childPath(folder, String(fileName));
    print("PATH : %s\n", copyPath);
    // The copy is a file; a folder of that name, or a book being read, stays.
    struct stat st;
    if (::lstat(copyPath.toNative().c_str(), &st) == 0 && !S_ISDIR(st.st_mode))
        deletePath(copyPath);
}
