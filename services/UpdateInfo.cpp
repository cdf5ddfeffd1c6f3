/*
 * Reads an offer out of an XML update description and carries it between runs in QSettings.
 * Description bytes become text in decodeDescription; parseXML turns that text back into UTF-8
 * bytes, has them checked, lets a function from a separately loaded library pick the matching
 * element, and copies its attributes and children into the public fields. When a step before that
 * copy fails, parseXML returns with the fields untouched, so a fresh object still carries the
 * running version. Saving, restoring and clearing share one set of settings keys and take the
 * object's mutex, which does not cover direct access to the public fields.
 */
#include "UpdateInfo.h"

#include "ClassLogger.h"
#include "GuardedXmlReader.h"
#include "UpdateQuery.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDomDocument>
#include <QDomNamedNodeMap>
#include <QLibrary>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QSettings>
#include <QTextCodec>

namespace Pellix {
namespace Update {

namespace {

VL_CLASS_LOGGER(log, "UpdateInfo")

const QString majorKey = QStringLiteral("update/majorversion");
const QString minorKey = QStringLiteral("update/minorversion");
const QString urlKey = QStringLiteral("update/url");
const QString hashKey = QStringLiteral("update/hash");
const QString notesGroup = QStringLiteral("releasenotes");
const QString saveLocationKey = QStringLiteral("update/savelocation");
const QString savedBytesKey = QStringLiteral("update/savedbytes");
const QString forgetKey = QStringLiteral("update/forget");
const QString completedKey = QStringLiteral("update/completed");

// The encoding named in a leading XML declaration, or an empty text.
QByteArray declaredEncoding(const QByteArray& bytes)
{
    // Only the first 256 bytes are searched, read as Latin-1 so that each byte becomes one
    // character and none can fail to decode. A declaration with encoding="windows-1252" yields
    // windows-1252.
    static const QRegularExpression declaration(
        QStringLiteral("^\\s*<\\?xml\\s[^?>]*encoding\\s*=\\s*[\"']([A-Za-z][A-Za-z0-9._-]*)[\"']"));
    const QRegularExpressionMatch match = declaration.match(QString::fromLatin1(bytes.left(256)));
    return match.hasMatch() ? match.captured(1).toLatin1() : QByteArray();
}

// The text is handed to the XML parser as UTF-8, so its declaration must say so.
QByteArray asUtf8Document(const QString& text)
{
    QString document = text;
    // The second group captures the opening quote and the back-reference demands the same one at
    // the end. So encoding='ISO-8859-1' becomes encoding="UTF-8"; left as it was, the parser would
    // decode the UTF-8 bytes by the old name. Text that declares no encoding passes unchanged, as
    // XML then defaults to UTF-8.
    static const QRegularExpression encoding(
        QStringLiteral("^(\\s*<\\?xml\\s[^?>]*encoding\\s*=\\s*)([\"'])[^\"']*\\2"));
    document.replace(encoding, QStringLiteral("\\1\"UTF-8\""));
    return document.toUtf8();
}

// A description that is not XML is an ordinary failure of the server; it goes
// to the log instead of the console.
void noteQueryMessage(const QString& description)
{
    log().debug(QStringLiteral("Update description: ") + description);
}

// Resolved once, on the first description read; null when the module cannot
// be loaded, which is logged.
QueryUpdateFunction queryUpdate()
{
    // A failed load is remembered as well: the null stays for the rest of the run and the load is
    // not tried again. The pointer outlives the local QLibrary because destroying that object does
    // not unload the module.
    static const QueryUpdateFunction function = [] {
        QLibrary module(QCoreApplication::applicationDirPath() + QStringLiteral("/tzra_updatequery"));
        const auto found = reinterpret_cast<QueryUpdateFunction>(module.resolve("sl_queryUpdate"));
        if (!found)
            log().error(QStringLiteral("Update descriptions cannot be read: ") + module.errorString());
        return found;
    }();
    return function;
}

} // namespace

UpdateInfo::UpdateInfo()
{
    log().debug(QStringLiteral("UpdateInfo: Constructor-none"));
}

UpdateInfo::UpdateInfo(const QString& description)
{
    log().debug(QStringLiteral("UpdateInfo: Constructor-xml"));
    parseXML(description);
}

// In each initialiser the outer name is the member and the inner one the parameter. Fields not
// listed keep their defaults, so an offer built this way has no minimum system version.
UpdateInfo::UpdateInfo(int major, int minor, const QString& url, const QString& hash,
                       const QMap<QString, QString>& notes)
    : major(major)
    , minor(minor)
    , url(url)
    , hash(hash)
    , notes(notes)
{
    log().debug(QStringLiteral("UpdateInfo: Constructor-args"));
}

QString UpdateInfo::decodeDescription(const QByteArray& bytes)
{
    // Null here means that the bytes start with no byte-order mark; a mark that is present wins
    // over the declaration.
    QTextCodec* codec = QTextCodec::codecForUtfText(bytes, nullptr);
    if (!codec) {
        const QByteArray name = declaredEncoding(bytes);
        if (!name.isEmpty()) {
            codec = QTextCodec::codecForName(name);
            if (!codec)
                log().warn(QStringLiteral("Unknown encoding %1 in update description").arg(QString::fromLatin1(name)));
        }
    }
    // Reached with neither mark nor declaration, and also after an unknown encoding name, so codec
    // is never null below.
    if (!codec)
        codec = QTextCodec::codecForName("UTF-8");
    return codec->toUnicode(bytes);
}

void UpdateInfo::parseXML(const QString& description)
{
    log().debug(QStringLiteral("UpdateInfo: parseXML"));

    const QByteArray bytes = asUtf8Document(description);
    // The description comes from the network: no entity declarations, no
    // deep nesting, no size without end.
    QString refusal;
    // The check must come before the query and see the same bytes, since the query reads them from
    // the buffer filled below.
    if (!GuardedXmlReader::check(bytes, &refusal)) {
        log().warn(QStringLiteral("Update description refused: ") + refusal);
        return;
    }
    QBuffer document;
    document.setData(bytes);
    document.open(QIODevice::ReadOnly);

    const QueryUpdateFunction query = queryUpdate();
    if (!query)
        return;
    // Listed from the narrowest match to the widest. For the running version 1.3 they ask for
    // major 1 with minor 3, then major 1 with any minor, then any version. These attributes select
    // by the running program; the offered version is read from the element that comes back.
    const QStringList candidates = {
        QStringLiteral("//update[@major='%1' and @minor='%2']").arg(programMajor).arg(programMinor),
        QStringLiteral("//update[@major='%1' and @minor='any']").arg(programMajor),
        QStringLiteral("//update[@major='any' and @minor='any']")};
    QString serialised;
    if (!query(&document, candidates, QStringLiteral("/windows"), serialised, &noteQueryMessage))
        return;

    // Serialised from the description checked above.
    QDomDocument windows;
    windows.setContent(serialised);
    if (!windows.hasChildNodes())
        return;

    const QDomNode node = windows.firstChild();
    const QDomNamedNodeMap attributes = node.attributes();
    // All three attributes are required before the first field is written, so an incomplete
    // element cannot leave half an offer behind.
    if (!attributes.contains(QStringLiteral("major")) || !attributes.contains(QStringLiteral("minor"))
        || !attributes.contains(QStringLiteral("minOSVersionRequired")))
        return;

    major = attributes.namedItem(QStringLiteral("major")).nodeValue().toInt();
    minor = attributes.namedItem(QStringLiteral("minor")).nodeValue().toInt();
    // toInt reads decimal: a minimum of Windows 10, 0x00c0, has to arrive as 192. Text that is not
    // a decimal number gives 0, which means no requirement.
    minOSVersionRequired = attributes.namedItem(QStringLiteral("minOSVersionRequired")).nodeValue().toInt();

    // Names are compared in lower case, so URL and url are the same child. When a child is
    // repeated the last one wins, for notes separately per locale. An empty element has no first
    // child, and the null node returned for it gives an empty value.
    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling()) {
        const QString name = child.nodeName().toLower();
        if (name == QLatin1String("url")) {
            url = child.firstChild().nodeValue();
        } else if (name == QLatin1String("notes")) {
            const QString text = child.firstChild().nodeValue();
            const QDomElement element = child.toElement();
            if (!element.hasAttribute(QStringLiteral("locale"))) {
                log().error(QStringLiteral("Ignoring the release notes since no locale is specified"));
            } else if (element.attribute(QStringLiteral("locale")).isEmpty()) {
                log().error(QStringLiteral("Ignoring the release notes since no locale is empty"));
            } else {
                notes.insert(element.attribute(QStringLiteral("locale")), text.trimmed());
            }
        } else if (name == QLatin1String("hash")) {
            hash = child.firstChild().nodeValue();
        }
    }
}

// Writes the whole offer, including the download state, so that a later run can resume it or offer
// it for installation.
void UpdateInfo::saveUpdateInfo()
{
    QMutexLocker lock(&m_mutex);
    log().debug(QStringLiteral("UpdateInfo: saveUpdateInfo"));
    QSettings settings;
    settings.setValue(majorKey, major);
    settings.setValue(minorKey, minor);
    settings.setValue(urlKey, url);
    settings.setValue(hashKey, hash);
    // One key per locale, such as releasenotes/en, lets restoreUpdateInfo find the locales by
    // listing the group.
    settings.beginGroup(notesGroup);
    for (auto it = notes.constBegin(); it != notes.constEnd(); ++it)
        settings.setValue(it.key(), it.value());
    settings.endGroup();
    settings.setValue(saveLocationKey, savelocation);
    settings.setValue(savedBytesKey, savedbytes);
    settings.setValue(forgetKey, forget);
    settings.setValue(completedKey, completed);
    // Other running instances read the offer from the file.
    settings.sync();
}

void UpdateInfo::restoreUpdateInfo()
{
    QMutexLocker lock(&m_mutex);
    log().debug(QStringLiteral("UpdateInfo: restoreUpdateInfo"));
    QSettings settings;
    // Picks up what another instance has written to the file before the values are read.
    settings.sync();
    // With nothing saved, the defaults give the running version, an empty address and completed as
    // false, which UpdateManager::init neither offers nor resumes.
    major = settings.value(majorKey, programMajor).toInt();
    minor = settings.value(minorKey, programMinor).toInt();
    url = settings.value(urlKey).toString();
    hash = settings.value(hashKey).toString();
    savelocation = settings.value(saveLocationKey).toString();
    savedbytes = settings.value(savedBytesKey, 0).toULongLong();
    forget = settings.value(forgetKey, false).toBool();
    completed = settings.value(completedKey, false).toBool();
    settings.beginGroup(notesGroup);
    // Inside the group the keys come back without its prefix, so they are the bare locale names
    // used in the map.
    const QStringList locales = settings.childKeys();
    for (const QString& locale : locales)
        notes.insert(locale, settings.value(locale).toString());
    settings.endGroup();
}

void UpdateInfo::clearUpdateInfo()
{
    QMutexLocker lock(&m_mutex);
    log().debug(QStringLiteral("UpdateInfo: clearUpdateInfo"));
    QSettings settings;
    // Removing the group's name removes each key below update/ in one step.
    settings.remove(QStringLiteral("update"));
    settings.sync();
}

} // namespace Update
} // namespace Pellix
