/*
 * Keeps the registered importer in an atomic pointer, so threads can look it up without a data
 * race.
 */
#include "BookImporter.h"

#include <atomic>

namespace {
std::atomic<BookImporter*> g_instance{nullptr};
}

BookImporter::~BookImporter() = default;

void BookImporter::setInstance(BookImporter* importer)
{
    g_instance.store(importer);
}

BookImporter* BookImporter::instance()
{
    return g_instance.load();
}
