/*
 * Finds the file extension for a numeric type code by a linear search through one of two fixed
 * tables.
 */
#include "MediaTypeTable.h"

namespace {

struct Row
{
    uint32_t code;
    const char* extension;
};

const Row videoRows[] = {{41, "mp4"}, {42, "m4v"}, {43, "mpg"}, {45, "ps"}, {46, "ts"}, {44, "mpeg"}};
const Row audioRows[] = {{40, "mp3"}, {101, "aac"}, {102, "m4a"}, {103, "m4b"}, {104, "m4p"}, {105, "m4r"}};

template<size_t N> const char* lookup(const Row (&rows)[N], uint32_t code)
{
    for (const Row& row : rows) {
        if (row.code == code)
            return row.extension;
    }
    // The first row doubles as the default, so its place matters: video code 44 gives "mpeg", but
    // 99 gives "mp4".
    return rows[0].extension;
}

} // namespace

const char* MediaTypeTable::videoExtension(uint32_t code)
{
    return lookup(videoRows, code);
}

const char* MediaTypeTable::audioExtension(uint32_t code)
{
    return lookup(audioRows, code);
}
