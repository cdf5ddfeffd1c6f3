#pragma once

#include <QByteArray>

// XML made to exhaust a reader, for the tables of crafted cases.
namespace HostileXml {

// A DOCTYPE for root whose entity &b; stands for a megabyte once expanded:
// a thousand references of &a;, itself a thousand bytes.
inline QByteArray entityDoctype(const QByteArray& root)
{
    return "<!DOCTYPE " + root + " [<!ENTITY a \"" + QByteArray(1000, 'a') + "\"><!ENTITY b \""
           + QByteArray("&a;").repeated(1000) + "\">]>";
}

// References of &b;, a megabyte each.
inline QByteArray entityReferences(int count)
{
    return QByteArray("&b;").repeated(count);
}

// Start tags that are never closed.
inline QByteArray openTags(const QByteArray& name, int count)
{
    return ("<" + name + ">").repeated(count);
}

} // namespace HostileXml
