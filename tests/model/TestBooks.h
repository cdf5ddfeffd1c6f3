/*
 * A concrete book for tests that open an existing package file and inspect the result. The
 * constructor runs the whole opening sequence, while the overrides supply manga pages and page
 * names and the signal handlers record messages and questions for the test to check afterwards.
 */
#pragma once

#include "FixedLayoutBook.h"
#include "MangaPage.h"

#include <QList>
#include <QPair>
#include <QStringList>

// A book kind opened from an existing package, as the kinds' opening
// constructors build themselves, with manga pages. It records what the base
// asks of the kind.
class OpenedBook : public Pellix::FixedLayoutBook
{
public:
    explicit OpenedBook(const QString& opfPath)
        : Pellix::FixedLayoutBook(opfPath)
    {
        // Connected before the package is parsed, so that messages sent during opening are
        // recorded too.
        connect(this, &FixedLayoutBook::emitConsoleMessage, this,
                [this](const QString& message) { consoleMessages << message; });
        // The signal returns a value: the emitter receives what this handler returns, so the
        // answer is yes each time.
        connect(this, &FixedLayoutBook::isBuildFeasible, this, [this] {
            ++feasibilityQuestions;
            return true;
        });
        // These calls belong in this constructor's body: by now the recording members exist and
        // virtual calls reach the overrides below, which would not be so inside the base
        // constructor.
        setUpBookLog();
        initContentFolders();
        parseOpf();
        createHtmlTocDocument();
    }

    bool generateOpf() override
    {
        writeCommonMetadata();
        return savePages();
    }
    int bookType() const override { return int(BookType::Manga); }
    void updateStyleSheet() override {}
    Pellix::Page* addPage(const QString& filePath, const QString& title) override
    {
        return new Pellix::MangaPage(filePath, title, this);
    }
    QString pageFileBaseName(const QString& label, int index) override
    {
        baseNameCalls << qMakePair(label, index);
        // A labelled page gets an empty name from here; an unlabelled one is numbered from 1, so
        // index 0 gives "Page-1".
        if (!label.isEmpty())
            return QString();
        return QStringLiteral("Page-%1").arg(index + 1);
    }

    using Pellix::FixedLayoutBook::writeBorderSettings;
    using Pellix::FixedLayoutBook::writeCommonMetadata;
    BookMetadata& meta() { return m_metadata; }

    QList<QPair<QString, int>> baseNameCalls;
    QStringList consoleMessages;
    int feasibilityQuestions = 0;
};
