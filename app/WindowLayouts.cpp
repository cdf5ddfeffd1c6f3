/*
 * Saves and restores a QMainWindow's geometry and dock state through QSettings, with the book type
 * choosing the keys and the built-in fallback. save() and restore() share keysFor() and
 * checksum(), so changing the keys or the order of the summed bytes makes layouts stored earlier
 * give way to the defaults.
 */
#include "WindowLayouts.h"

#include "SharedConstants.h"
#include "SharedTypes.h"

#include <QMainWindow>
#include <QSettings>

bool WindowLayouts::keysFor(int bookType, Keys* keys)
{
    using namespace SharedConstants;
    switch (bookType) {
    case int(BookType::Comic):
        *keys = {comicGeometryKey, comicStateKey, comicLayoutHashKey, defaultComicGeometry, defaultComicState};
        return true;
    case int(BookType::Kids):
        *keys = {kidsGeometryKey, kidsStateKey, kidsLayoutHashKey, defaultKidsGeometry, defaultKidsState};
        return true;
    case int(BookType::Manga):
        *keys = {mangaGeometryKey, mangaStateKey, mangaLayoutHashKey, defaultMangaGeometry, defaultMangaState};
        return true;
    default:
        return false;
    }
}

quint16 WindowLayouts::checksum(const QByteArray& geometry, const QByteArray& state)
{
    const QByteArray both = geometry + state;
    return qChecksum(both.constData(), uint(both.size()));
}

void WindowLayouts::save(const QMainWindow* window, int bookType)
{
    Keys keys;
    if (!keysFor(bookType, &keys))
        return;
    const QByteArray geometry = window->saveGeometry();
    // The version 0 must match the one given to restoreState() below, which otherwise refuses the
    // data.
    const QByteArray state = window->saveState(0);
    QSettings settings;
    settings.beginGroup(SharedConstants::layoutGroup);
    settings.setValue(keys.geometry, geometry);
    settings.setValue(keys.state, state);
    settings.setValue(keys.checksum, int(checksum(geometry, state)));
    settings.endGroup();
}

WindowLayouts::Restored WindowLayouts::restore(QMainWindow* window, int bookType)
{
    Restored restored;
    QByteArray geometry;
    QByteArray state;
    Keys keys;
    if (keysFor(bookType, &keys)) {
        QSettings settings;
        settings.beginGroup(SharedConstants::layoutGroup);
        state = settings.value(keys.state, keys.defaultState).toByteArray();
        geometry = settings.value(keys.geometry, keys.defaultGeometry).toByteArray();
        bool isNumber = false;
        int stored = settings.value(keys.checksum).toInt(&isNumber);
        if (!isNumber)
            stored = 0;
        settings.endGroup();
        // Both parts are replaced together, so a good half is not paired with a damaged one. On a
        // first run the defaults have already been read and the stored sum counts as 0; whether or
        // not that matches, the defaults are used.
        if (int(checksum(geometry, state)) != stored) {
            geometry = keys.defaultGeometry;
            state = keys.defaultState;
        }
    }
    // The toolkit leaves the window as it is for a value it cannot read.
    if (!geometry.isEmpty())
        restored.geometry = window->restoreGeometry(geometry);
    // For a type without keys both arrays are still empty, so the window is untouched and both
    // flags stay false.
    if (!state.isEmpty())
        restored.state = window->restoreState(state, 0);
    return restored;
}
