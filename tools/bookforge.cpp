// Stand-in for the book compiler: takes the compiler's command line
//   bookforge [-verbose] [-locale CODE] [-cN] [-o NAME] OPF
// and writes a compiled book beside the OPF: record 0 with the PEBO header and
// EXTH block, the spine pages as text records, the manifest's images as
// resource records, and a source record holding the zipped book folder.
// Progress goes to standard output; any failure exits with 2.
//
// Tests steer it through the environment; without these it behaves as above:
//   BOOKFORGE_ARGUMENTS_FILE  write the arguments there, one a line
//   BOOKFORGE_DELAY_MS        wait this long before anything else
//   BOOKFORGE_SILENT          print nothing
//   BOOKFORGE_OUTPUT          print these chunks instead of the progress
//                             lines: percent-encoded bytes, chunks separated
//                             by "|", BOOKFORGE_CHUNK_DELAY_MS apart
//   BOOKFORGE_EXIT_CODE       exit with this code once the book is written
//   BOOKFORGE_CRASH           die by this signal once the book is written

#include "CompiledBookWriter.h"
#include "ZipFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QThread>
#include <QUrl>
#include <QXmlStreamReader>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <sys/resource.h>
#include <zlib.h>

namespace {

constexpr int Failed = 2;
constexpr int TextRecordSize = 4096;

bool verbose = false;
bool silent = false;

void say(const QString& line)
{
    if (silent)
        return;
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

int environmentNumber(const char* name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

// The knobs that act before the work: arguments recorded, a delay, output
// chunks in place of the progress lines.
void applyStartKnobs(const QStringList& args)
{
    const QString argumentsFile = qEnvironmentVariable("BOOKFORGE_ARGUMENTS_FILE");
    if (!argumentsFile.isEmpty()) {
        QFile file(argumentsFile);
        if (file.open(QIODevice::WriteOnly))
            file.write(args.join(QLatin1Char('\n')).toUtf8() + '\n');
    }
    if (const int delay = environmentNumber("BOOKFORGE_DELAY_MS", 0); delay > 0)
        QThread::msleep(ulong(delay));
    silent = qEnvironmentVariableIsSet("BOOKFORGE_SILENT");
    if (!qEnvironmentVariableIsSet("BOOKFORGE_OUTPUT"))
        return;
    const int chunkDelay = environmentNumber("BOOKFORGE_CHUNK_DELAY_MS", 0);
    const QList<QByteArray> chunks = qgetenv("BOOKFORGE_OUTPUT").split('|');
    for (int i = 0; i < chunks.size(); ++i) {
        if (i > 0 && chunkDelay > 0)
            QThread::msleep(ulong(chunkDelay));
        const QByteArray bytes = QByteArray::fromPercentEncoding(chunks.at(i));
        std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
        std::fflush(stdout);
    }
    silent = true;
}

// The knobs that end a build that went well.
int finish()
{
    if (qEnvironmentVariableIsSet("BOOKFORGE_CRASH")) {
        const int signal = environmentNumber("BOOKFORGE_CRASH", SIGSEGV);
        // No core file in whatever folder the caller started us in.
        const rlimit none = {0, 0};
        setrlimit(RLIMIT_CORE, &none);
        std::signal(signal, SIG_DFL);
        std::raise(signal);
    }
    return environmentNumber("BOOKFORGE_EXIT_CODE", 0);
}

void detail(const QString& line)
{
    if (verbose)
        say(line);
}

int fail(const QString& line)
{
    say(QStringLiteral("Error: ") + line);
    say(QStringLiteral("Build failed."));
    return Failed;
}

std::vector<uint8_t> bytesOf(const QByteArray& data)
{
    return std::vector<uint8_t>(data.begin(), data.end());
}

struct ManifestItem
{
    QString id;
    QString href;
    QString mediaType;
};

struct Package
{
    QString title;
    QString creator;
    QString language;
    QList<ManifestItem> manifest;
    QStringList spine;
};

bool parseOpf(const QByteArray& content, Package& package, QString& error)
{
    QXmlStreamReader xml(content);
    bool sawPackage = false;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QStringRef name = xml.name();
        if (!sawPackage) {
            if (name != QLatin1String("package")) {
                error = QStringLiteral("the root element is not a package");
                return false;
            }
            sawPackage = true;
        } else if (name == QLatin1String("title") && package.title.isEmpty()) {
            package.title = xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
        } else if (name == QLatin1String("creator") && package.creator.isEmpty()) {
            package.creator = xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
        } else if (name == QLatin1String("language") && package.language.isEmpty()) {
            package.language = xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
        } else if (name == QLatin1String("item")) {
            const QXmlStreamAttributes a = xml.attributes();
            package.manifest.append({a.value(QLatin1String("id")).toString(), a.value(QLatin1String("href")).toString(),
                                     a.value(QLatin1String("media-type")).toString()});
        } else if (name == QLatin1String("itemref")) {
            package.spine.append(xml.attributes().value(QLatin1String("idref")).toString());
        }
    }
    if (xml.hasError()) {
        error = QStringLiteral("%1 (line %2)").arg(xml.errorString()).arg(xml.lineNumber());
        return false;
    }
    if (!sawPackage) {
        error = QStringLiteral("no package element");
        return false;
    }
    return true;
}

// A manifest file inside the book folder; nothing outside it is read.
bool readBookFile(const QDir& folder, const QString& href, QByteArray& data)
{
    const QString relative = QUrl::fromPercentEncoding(href.section(QLatin1Char('#'), 0, 0).toUtf8());
    const QString path = QDir::cleanPath(folder.absoluteFilePath(relative));
    if (!path.startsWith(folder.absolutePath() + QLatin1Char('/')))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    data = file.readAll();
    return true;
}

CompiledBookWriter::ExthEntry textEntry(uint32_t type, const QString& text)
{
    return {type, bytesOf(text.toUtf8())};
}

} // namespace

int main(int argc, char* argv[])
{
    // A fixed hash order, so the same book compiles to the same bytes.
    qSetGlobalQHashSeed(0);
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    applyStartKnobs(args);
    QString outputName;
    QString opfPath;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args.at(i);
        if (a == QLatin1String("-verbose")) {
            verbose = true;
        } else if (a == QLatin1String("-locale") || a == QLatin1String("-o")) {
            if (i + 1 >= args.size())
                return fail(QStringLiteral("Option %1 needs a value.").arg(a));
            if (a == QLatin1String("-o"))
                outputName = args.at(i + 1);
            ++i;
        } else if (a.size() == 3 && a.startsWith(QLatin1String("-c")) && a.at(2).isDigit()) {
            // The compression level: the stand-in stores its text uncompressed.
        } else if (a.startsWith(QLatin1Char('-'))) {
            return fail(QStringLiteral("Unknown option %1.").arg(a));
        } else if (i != args.size() - 1) {
            return fail(QStringLiteral("The OPF file must be the last argument."));
        } else {
            opfPath = a;
        }
    }
    if (opfPath.isEmpty())
        return fail(QStringLiteral("No OPF file given."));

    const QFileInfo opfInfo(opfPath);
    const QDir folder(opfInfo.absolutePath());
    if (outputName.isEmpty())
        outputName = opfInfo.completeBaseName() + QStringLiteral(".pebo");
    if (outputName.contains(QLatin1Char('/')) || outputName == QLatin1String(".") || outputName == QLatin1String(".."))
        return fail(QStringLiteral("The output name %1 is not a file name.").arg(outputName));

    say(QStringLiteral("Info: Reading OPF file %1").arg(opfInfo.absoluteFilePath()));
    QFile opfFile(opfInfo.absoluteFilePath());
    if (!opfInfo.isFile() || !opfFile.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("Cannot read the OPF file %1.").arg(opfInfo.absoluteFilePath()));
    const QByteArray opfContent = opfFile.readAll();
    Package package;
    QString error;
    if (!parseOpf(opfContent, package, error))
        return fail(QStringLiteral("The OPF file is not valid: %1").arg(error));

    CompiledBookWriter book;
    book.fullName = (package.title.isEmpty() ? opfInfo.completeBaseName() : package.title).toUtf8().toStdString();
    book.uniqueId = uint32_t(crc32(0, reinterpret_cast<const Bytef*>(opfContent.constData()), uInt(opfContent.size())));
    book.exth.push_back(textEntry(100, package.creator));
    book.exth.push_back(textEntry(503, package.title));
    book.exth.push_back(textEntry(524, package.language));

    say(QStringLiteral("Info: Compiling %1 pages").arg(package.spine.size()));
    QByteArray text;
    for (const QString& idref : package.spine) {
        const auto item = std::find_if(package.manifest.begin(), package.manifest.end(),
                                       [&idref](const ManifestItem& m) { return m.id == idref; });
        if (item == package.manifest.end())
            return fail(QStringLiteral("The spine names %1, which the manifest does not have.").arg(idref));
        QByteArray page;
        if (!readBookFile(folder, item->href, page))
            return fail(QStringLiteral("Cannot read %1.").arg(item->href));
        detail(QStringLiteral("Info: Added page %1").arg(item->href));
        text += page;
    }
    for (int at = 0; at < text.size(); at += TextRecordSize)
        book.addRecord(bytesOf(text.mid(at, TextRecordSize)), CompiledBookWriter::Text);

    int images = 0;
    for (const ManifestItem& item : package.manifest) {
        if (!item.mediaType.startsWith(QLatin1String("image/")))
            continue;
        QByteArray image;
        if (!readBookFile(folder, item.href, image))
            return fail(QStringLiteral("Cannot read %1.").arg(item.href));
        book.addRecord(bytesOf(image), CompiledBookWriter::Resource);
        detail(QStringLiteral("Info: Added image %1").arg(item.href));
        ++images;
    }
    say(QStringLiteral("Info: Added %1 images").arg(images));

    // The source: every file of the book folder except the book being written.
    std::vector<ZipFiles::Entry> sources;
    QStringList files;
    QDirIterator it(folder.absolutePath(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << folder.relativeFilePath(it.next());
    files.sort();
    for (const QString& relative : files) {
        if (relative == outputName)
            continue;
        QFile file(folder.absoluteFilePath(relative));
        if (!file.open(QIODevice::ReadOnly))
            return fail(QStringLiteral("Cannot read %1.").arg(relative));
        sources.emplace_back(relative.toUtf8().toStdString(), bytesOf(file.readAll()));
        detail(QStringLiteral("Info: Added source file %1").arg(relative));
    }
    const std::vector<uint8_t> archive = ZipFiles::build(sources);
    if (archive.empty())
        return fail(QStringLiteral("Cannot pack the source files."));
    book.addRecord(CompiledBookWriter::sourceRecord(CompiledBookWriter::ZipKind, archive), CompiledBookWriter::Source);
    say(QStringLiteral("Info: Added %1 source files").arg(sources.size()));

    // Written under a temporary name and renamed, so a failed build leaves no
    // half-written book.
    const QString target = folder.absoluteFilePath(outputName);
    QTemporaryFile part(target + QStringLiteral(".XXXXXX"));
    if (!part.open())
        return fail(QStringLiteral("Cannot write %1.").arg(target));
    part.close();
    if (!book.write(QFile::encodeName(part.fileName()).toStdString())
        || std::rename(QFile::encodeName(part.fileName()).constData(), QFile::encodeName(target).constData()) != 0)
        return fail(QStringLiteral("Cannot write %1.").arg(target));
    part.setAutoRemove(false);
    say(QStringLiteral("Info: Book written to %1").arg(target));
    return finish();
}
