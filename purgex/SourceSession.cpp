/*
 * Holds what a source session works on; the reader and options are borrowed, not owned, so they
 * must outlive it.
 */
#include "SourceSession.h"

SourceSession::SourceSession(const String& bookPath, const String& outputFolder, PdbReader* reader,
                             StripOptions* options, uint32_t sourceIndex)
    : m_bookPath(bookPath)
    , m_outputFolder(outputFolder)
    , m_reader(reader)
    , m_options(options)
    , m_sourceIndex(sourceIndex)
{}

SourceSession::~SourceSession() = default;
