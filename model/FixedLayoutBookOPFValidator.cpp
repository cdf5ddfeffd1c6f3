/*
 * Loads one OPF package and judges whether it can be opened as a fixed-layout book. The
 * constructor reads the package once and validate() queries that loaded document, so later changes
 * on disk go unseen. A missing title or a fixed-layout value other than "true" refuses the book,
 * while the other missing metas only add lines to the report.
 */
#include "FixedLayoutBookOPFValidator.h"

#include "OPFDocument.h"
#include "SharedConstants.h"

FixedLayoutBookOPFValidator::FixedLayoutBookOPFValidator(const QString& opfPath)
    : m_document(std::make_unique<OPFDocument>(opfPath))
{
    m_loaded = m_document->initialize();
    m_valid = m_loaded;
    if (!m_loaded)
        m_report = m_document->errorString();
}

// Defaulted here because the header only forward-declares OPFDocument, and unique_ptr needs the
// complete type to delete it.
FixedLayoutBookOPFValidator::~FixedLayoutBookOPFValidator() = default;

void FixedLayoutBookOPFValidator::addFinding(const QString& line)
{
    m_report += line + QLatin1Char('\n');
}

bool FixedLayoutBookOPFValidator::validate()
{
    // Starts afresh, so a second call does not repeat the findings of the first.
    m_report.clear();
    if (!m_loaded) {
        m_report = m_document->errorString();
        m_valid = false;
        return false;
    }

    if (!m_document->hasMetadata(SharedConstants::dcTitle, false)) {
        addFinding(tr("Error: %1 not found!").arg(SharedConstants::dcTitle));
        m_valid = false;
        return false;
    }

    const QString& fixedLayout = SharedConstants::metaFixedLayout;
    if (!m_document->hasMetadata(fixedLayout, true)) {
        addFinding(tr("Warning: %1 not found!").arg(fixedLayout));
        addFinding(tr("%1 is set to %2").arg(fixedLayout, QStringLiteral("true")));
    } else if (m_document->metadataValue(fixedLayout, true) != QLatin1String("true")) {
        // Only a present but different value refuses the book; a missing meta passes with the
        // warning above.
        addFinding(tr("Error: Not a Fixed Layout Book"));
        m_valid = false;
        return false;
    }

    // The factory decides what to do with a book of no known type.
    if (!m_document->hasMetadata(SharedConstants::metaBookType, true)) {
        addFinding(tr("Error: %1 not found!").arg(SharedConstants::metaBookType));
        // Returns before the orientation and resolution checks, so their warnings are absent from
        // this report.
        m_valid = true;
        return true;
    }

    const QString& orientation = SharedConstants::metaOrientationLock;
    if (!m_document->hasMetadata(orientation, true)) {
        addFinding(tr("Warning: %1 not found!").arg(orientation));
        addFinding(tr("%1 is set to %2").arg(orientation, QStringLiteral("portrait")));
    }
    const QString& resolution = SharedConstants::metaOriginalResolution;
    if (!m_document->hasMetadata(resolution, true)) {
        addFinding(tr("Warning: %1 not found!").arg(resolution));
        addFinding(tr("%1 is set to %2").arg(resolution, QStringLiteral("600x1024")));
    }
    m_valid = true;
    return true;
}
