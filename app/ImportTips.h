#pragma once

#include "SharedTypes.h"

#include <QCoreApplication>
#include <QString>

// The tip shown after the first pages went into a book, one per kind of
// book. Each kind has its own "Don't show this again" key, so dismissing the
// comic tip leaves the kids' and manga tips alone. The page manager shows it.
class ImportTips
{
    // Its texts are translated in its own context, the one the translation
    // files list them under.
    Q_DECLARE_TR_FUNCTIONS(ImportTips)

public:
    // "dontshow.congrat" and the book type's number.
    static QString settingsKey(BookType type);
    // The tip of a kind of book, translated; "" for a kind without one.
    static QString message(BookType type);
    // Shows the tip unless the book has no pages, its kind has no tip or
    // the user dismissed it. Returns whether it was shown.
    static bool show(BookType type, int pageCount);
};
