#pragma once

#include <QByteArray>
#include <QString>

class QMainWindow;

// The main window's arrangement of docks and toolbars, one per book kind
// (0 comic, 1 kids, 2 manga), in the settings group "Layout": geometry,
// state and a checksum over both. A stored layout that does not match its
// checksum gives way to the kind's built-in one.
class WindowLayouts
{
public:
    // A kind's settings keys and its built-in layout.
    struct Keys
    {
        QString geometry;
        QString state;
        QString checksum;
        QByteArray defaultGeometry;
        QByteArray defaultState;
    };
    // False for a kind without a layout of its own.
    static bool keysFor(int bookType, Keys* keys);
    // CRC-16/X-25 of the geometry bytes followed by the state bytes.
    static quint16 checksum(const QByteArray& geometry, const QByteArray& state);

    // Writes the window's layout under the kind's keys.
    static void save(const QMainWindow* window, int bookType);

    struct Restored
    {
        bool geometry = false;
        bool state = false;
    };
    // The stored layout of the kind, or its default when none matches its
    // checksum; a value the window cannot read leaves it as it is.
    static Restored restore(QMainWindow* window, int bookType);
};
