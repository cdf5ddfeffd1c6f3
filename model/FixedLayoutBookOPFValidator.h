#pragma once

#include <QObject>
#include <QString>

#include <memory>

class OPFDocument;

// Checks, before a book is opened, that its OPF package describes a
// fixed-layout book with the metadata the program needs. Reads its own copy
// of the package and never changes the file. One line per finding.
class FixedLayoutBookOPFValidator : public QObject
{
    Q_OBJECT

public:
    explicit FixedLayoutBookOPFValidator(const QString& opfPath);
    ~FixedLayoutBookOPFValidator() override;

    // False when the book must not be opened.
    bool validate();
    // The findings, each line ending in a line feed; a load error is the
    // bare error text.
    QString report() const { return m_report; }

private:
    void addFinding(const QString& line);

    std::unique_ptr<OPFDocument> m_document;
    bool m_valid = false;
    bool m_loaded = false;
    QString m_report;
};
