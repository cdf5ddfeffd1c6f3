/*
 * Runs the purgex program as a separate process on small compiled books and checks its exit code,
 * its output lines and the files it leaves behind. The free functions at the top build the input:
 * some change the book before CompiledBookWriter writes it, others change the finished bytes.
 * PurgexTest gives each test and data row a folder of its own, writes the book there, runs purgex
 * and then reads the results back with PdbReader, loadExth and ZipFiles. Beyond the expected
 * output, the tests compare the input book, link targets and the temporary folder with what they
 * held before the run.
 */
#include "TestMain.h"

#include "CompiledBookFixture.h"

#include "BigEndian.h"
#include "ExthList.h"
#include "PdbReader.h"
#include "PeboHeader.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>
#include <unistd.h>

using namespace BookFixtures;
using namespace PeboHeader;

namespace {

// toStdString() gives UTF-8, so paths reach fromNative() as UTF-8 bytes.
String native(const QString& text)
{
    return String::fromNative(text.toStdString());
}

// The writer takes a path, so the book makes a detour through a temporary folder that disappears
// with dir on return; readFile() has fetched the bytes by then. A failed write gives an empty
// array, which malformed() turns into a test failure before purgex is run.
QByteArray compiled(const CompiledBookWriter& w)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("b"));
    return w.write(path.toStdString()) ? readFile(path) : QByteArray();
}

// Overwrites four bytes in big-endian order. The file keeps its length as long as all four lie
// inside it, so no other record moves.
void patchWord(QByteArray& file, int at, quint32 value)
{
    uint8_t bytes[4];
    putBe32(bytes, value);
    file.replace(at, 4, reinterpret_cast<const char*>(bytes), 4);
}

// The record table starts at byte 78 with 8 bytes for each record, and the first word of an entry
// is where the record begins. Entry 2, for example, is read at 78 + 16 = 94. The index is not
// checked against the size of the file.
quint32 entryOffset(const QByteArray& file, int index)
{
    return be32(reinterpret_cast<const uint8_t*>(file.constData()) + 78 + 8 * index);
}

// Hidden names are listed so that a leftover starting with a dot shows up, and sorting lets
// callers compare against a fixed list. A link that leads nowhere is not listed, which would take
// QDir::System as well. A folder that does not exist gives an empty list, just like an empty one.
QStringList entries(const QString& folder)
{
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    names.sort();
    return names;
}

// The book with one record patched to raw bytes.
CompiledBookWriter
withRecords(const std::vector<std::pair<std::vector<uint8_t>, CompiledBookWriter::RecordKind>>& records)
{
    // The pairs become records in the order given, starting at 1 because the writer makes record 0
    // itself: in mediaRecordsJoinTheArchive() the second pair is read back as record 2.
    CompiledBookWriter w;
    w.fullName = "Sample Book";
    for (const auto& r : records)
        w.addRecord(r.first, r.second);
    return w;
}

// Builds a source record by hand: the mark "SRCS", the header length and the kind, then the
// payload from byte 12 on. The header length is written as given and never compared with the real
// 12 bytes, so a test can claim a header that runs past the record.
std::vector<uint8_t> rawSource(quint32 headerLength, quint32 kind, const std::vector<uint8_t>& payload)
{
    std::vector<uint8_t> r(12);
    memcpy(r.data(), "SRCS", 4);
    putBe32(&r[4], headerLength);
    putBe32(&r[8], kind);
    r.insert(r.end(), payload.begin(), payload.end());
    return r;
}

// One row of the table below: how to build the damaged book and what purgex must do with it. Code,
// message and writes are checked separately, because a run can fail before or after the output
// folder is made.
struct MalformedCase
{
    const char* name;
    // A function rather than the bytes, so that a book is built when its row runs and not when the
    // table is set up.
    std::function<QByteArray()> make;
    int code;
    const char* message; // %1 is the book's path; null for none
    bool writes;         // whether the output folder is made
};

// Applies the change before the book is written, so the writer lays out the file with it. Use
// patched() to damage offsets that the writer would otherwise work out itself.
QByteArray modified(const std::function<void(CompiledBookWriter&)>& change)
{
    CompiledBookWriter w = book();
    change(w);
    return compiled(w);
}

// Applies the change to the finished file, which allows a record table that contradicts itself.
// Positions are byte offsets in the file, such as 78 for the first table entry.
QByteArray patched(const std::function<void(QByteArray&)>& change)
{
    QByteArray file = compiled(book());
    change(file);
    return file;
}

// Hands the change to the writer as its patchRecord0 hook instead of running it here, so positions
// count from the start of record 0 and the change may also shorten the record.
QByteArray withRecord0(const std::function<void(std::vector<uint8_t>&)>& change)
{
    return modified([change](CompiledBookWriter& w) { w.patchRecord0 = change; });
}

// book(): record 0, two text records, an image (the first resource, 3), the
// source record (4).
const QVector<MalformedCase>& malformedCases()
{
    using W = CompiledBookWriter;
    // malformed() puts the book's path in place of %1. In this table the text goes with exit code
    // 36 in each row that uses it, while the ok text goes with 0 and rows with any other code
    // expect no message.
    static const char* noSource = "Warning(%1): No source found in this book.";
    static const char* ok = "OK: Source stripped. %1";
    // The rows are picked by index from malformed_data(), so they can be reordered or added to
    // freely. Rows with writes set are those where purgex gets as far as the output folder; even
    // there malformed() expects no copy of the book to remain.
    static const QVector<MalformedCase> cases = {
        {"77 bytes", [] { return QByteArray(77, '\0'); }, 1, nullptr, false},
        {"not a compiled book", [] { return modified([](W& w) { w.type = "DATA"; }); }, 2, nullptr, false},
        {"record 0 beyond the file", [] { return patched([](QByteArray& f) { patchWord(f, 78, 0x7FFFFFF0); }); }, 3,
         nullptr, false},
        {"text database",
         [] {
             // Ends with code 0 and the line that the source was stripped, yet without an output
             // folder. The two rows with a record 0 of 10 and of 30 bytes end in the same way,
             // while 100 bytes is reported as a book without source.
             return modified([](W& w) {
                 w.type = "TEXt";
                 w.creator = "REAd";
             });
         },
         0, ok, false},
        {"record 0 of 10 bytes", [] { return withRecord0([](std::vector<uint8_t>& r) { r.resize(10); }); }, 0, ok,
         false},
        {"record 0 of 30 bytes", [] { return withRecord0([](std::vector<uint8_t>& r) { r.resize(30); }); }, 0, ok,
         false},
        {"record 0 of 100 bytes", [] { return withRecord0([](std::vector<uint8_t>& r) { r.resize(100); }); }, 36,
         noSource, false},
        {"VT9 part without boundary", [] { return modified([](W& w) { w.flags |= FlagVt9; }); }, 16, nullptr, false},
        {"VT9 boundary of 8 bytes",
         [] {
             // Entry 121 is there but holds 8 bytes, where a boundary is a single word of 4. It
             // has to end like the row above, which has no such entry at all.
             return modified([](W& w) {
                 w.flags |= FlagVt9;
                 w.exth.push_back({121, std::vector<uint8_t>(8, 0)});
             });
         },
         16, nullptr, false},
        {"creator entry missing", [] { return modified([](W& w) { w.exth.pop_back(); }); }, 36, noSource, false},
        {"creator not accepted", [] { return modified([](W& w) { w.exth = W::creatorEntries(1, 2, 0, 1); }); }, 36,
         noSource, false},
        {"creator version too old", [] { return modified([](W& w) { w.exth = W::creatorEntries(201, 1, 0, 9); }); }, 36,
         noSource, false},
        {"creator version 1.1, the oldest accepted",
         [] { return modified([](W& w) { w.exth = W::creatorEntries(201, 1, 1, 0); }); }, 0, ok, true},
        {"creator value shorter than a word", [] { return modified([](W& w) { w.exth[0].data = {201}; }); }, 36,
         noSource, false},
        {"format version 3", [] { return modified([](W& w) { w.version = 3; }); }, 36, noSource, false},
        {"encrypted", [] { return modified([](W& w) { w.encryption = 1; }); }, 36, noSource, false},
        {"EXTH block longer than record 0",
         [] { return withRecord0([](std::vector<uint8_t>& r) { putBe32(&r[264 + 4], 0x7FFFFFF0); }); }, 36, noSource,
         false},
        {"EXTH entry of length zero",
         [] { return withRecord0([](std::vector<uint8_t>& r) { putBe32(&r[264 + 16], 0); }); }, 36, noSource, false},
        {"EXTH entry shorter than its head",
         [] { return withRecord0([](std::vector<uint8_t>& r) { putBe32(&r[264 + 16], 4); }); }, 36, noSource, false},
        {"header length past record 0",
         [] { return withRecord0([](std::vector<uint8_t>& r) { putBe32(&r[HeaderLength], 0xFFFFFFF0); }); }, 36,
         noSource, false},
        {"empty source range", [] { return modified([](W& w) { w.sourceCount = 0; }); }, 36, noSource, false},
        {"source range without start", [] { return modified([](W& w) { w.sourceFirst = W::None; }); }, 36, noSource,
         false},
        {"source range that wraps",
         [] {
             // In 32 bits 0xFFFFFFF0 + 0x20 comes out as 0x10, an end that lies below the start.
             // The range has to be turned down as no source instead of being followed.
             return modified([](W& w) {
                 w.sourceFirst = 0xFFFFFFF0;
                 w.sourceCount = 0x20;
             });
         },
         36, noSource, false},
        {"source range past the records", [] { return modified([](W& w) { w.sourceFirst = 9; }); }, 36, noSource,
         false},
        {"source range reaching one past the records", [] { return modified([](W& w) { w.sourceCount = 2; }); }, 3,
         nullptr, false},
        {"no source record in the range",
         [] {
             // Records 1 and 2 are the two text records, so the range itself is valid and is
             // turned down only after looking at the records in it.
             return modified([](W& w) {
                 w.sourceFirst = 1;
                 w.sourceCount = 2;
             });
         },
         36, noSource, false},
        {"source record without its kind",
         [] {
             // This record stops after 8 bytes, just before the word with the kind at offset 8.
             // rawSource() cannot make it, since it writes all 12 bytes of the head.
             CompiledBookWriter w = withRecords(
                 {{bytes("text"), W::Text}, {std::vector<uint8_t>{'S', 'R', 'C', 'S', 0, 0, 0, 8}, W::Source}});
             return compiled(w);
         },
         36, noSource, false},
        {"source header beyond the record",
         [] {
             // The claimed header length, 0xFFFF0000, is far beyond the 12 bytes and the payload
             // that are there. Taking the payload's size as record size minus header length would
             // wrap around in unsigned arithmetic.
             return compiled(
                 withRecords({{bytes("text"), W::Text}, {rawSource(0xFFFF0000u, 0, sourceArchive()), W::Source}}));
         },
         36, noSource, false},
        {"unreadable record in the source range",
         [] {
             // The range 1 to 4 covers all the records after record 0, so purgex meets the damaged
             // record 2 while it is still looking for the source in record 4. That is why no
             // output folder is made.
             CompiledBookWriter w = book();
             w.sourceFirst = 1;
             w.sourceCount = 4;
             QByteArray f = compiled(w);
             // Record 2 now begins one byte after the start of record 3, where it should end,
             // which leaves it a size of -1. The next row does the same to record 1, outside the
             // source range, so there the failure comes only while copying, after the folder is
             // made.
             patchWord(f, 78 + 8 * 2, entryOffset(f, 3) + 1);
             return f;
         },
         3, nullptr, false},
        {"record that cannot be copied",
         [] { return patched([](QByteArray& f) { patchWord(f, 78 + 8 * 1, entryOffset(f, 2) + 1); }); }, 3, nullptr,
         true},
        {"media header beyond the record",
         [] {
             // The word at offset 4 is raised to 0x1000, 4096 bytes, while the media itself is 5
             // bytes long. The source is found as usual, so the failure comes after the output
             // folder is made.
             std::vector<uint8_t> video = W::mediaRecord(true, 41, bytes("movie"));
             putBe32(&video[4], 0x1000);
             return compiled(withRecords({{bytes("text"), W::Text},
                                          {video, W::Resource},
                                          {W::sourceRecord(W::ZipKind, sourceArchive()), W::Source}}));
         },
         3, nullptr, true},
        {"full name outside record 0",
         [] { return withRecord0([](std::vector<uint8_t>& r) { putBe32(&r[FullNameOffset], 0xFFFFFF00); }); }, 11,
         nullptr, true},
        {"record 0 too large to grow",
         [] {
             // Without padding, the new EXTH entry makes record 0 grow, by more than 4000 bytes in
             // record0GrowsForTheNewEntry(). On top of a name of 64000 bytes that would come to
             // over 68000, and purgex has to give up with code 13 instead.
             return modified([](W& w) {
                 w.fullName = std::string(64000, 'x');
                 w.record0Padding = 0;
             });
         },
         13, nullptr, true},
    };
    return cases;
}

} // namespace

// Qt Test runs the private slots in order and feeds each slot from the one with the same name and
// _data at its end, once for each row. The helpers above the slots are not tests, so they have to
// stay out of that section.
class PurgexTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_root;
    // Raised by init() before each test and each data row, so none of them finds files that
    // another has left.
    int m_counter = 0;
    // The folder of the current test. It is also the working folder of purgex unless a test names
    // another, so a relative book path such as in/a.pebo is looked up here.
    QString m_work;
    // Passed to run() with each call of purgex(). It starts empty, and several tests check that it
    // is empty again afterwards.
    QString m_tmp;

    // An empty workingDir stands for m_work, which lets outputIsNeverAnInput() pass its cwd on
    // even where a row has not set it.
    Run purgex(const QStringList& args, const QString& workingDir = QString())
    {
        return run(QStringLiteral("purgex"), args, workingDir.isEmpty() ? m_work : workingDir, m_tmp);
    }

    // Makes the folders on the way and returns the full path, or an empty string if the book could
    // not be written. The path is relative to m_work, so init() must have run.
    QString writeBook(const CompiledBookWriter& w, const QString& relative = QStringLiteral("in/a.pebo"))
    {
        const QString path = m_work + QLatin1Char('/') + relative;
        QDir().mkpath(QFileInfo(path).absolutePath());
        return w.write(path.toStdString()) ? path : QString();
    }

    static QStringList lines(const Run& r) { return r.out.split(QLatin1Char('\n')); }

    // Normal exit, the banner first, nothing on standard error.
    static bool sane(const Run& r)
    {
        // The size is tested before any line is indexed, so a run without output fails the check
        // instead of reading past the list. The exit code is left to the caller, because runs that
        // report an error are sane too.
        const QStringList l = lines(r);
        return r.finished && r.status == QProcess::NormalExit && r.err.isEmpty() && l.size() >= 3
               && l[0] == QString(68, QLatin1Char('*')) && l[1].contains(QLatin1String("Version: 1.0 Build: 101"))
               && l[2] == QString(68, QLatin1Char('*'));
    }

    // The copy without -outdir: the book's folder followed by the unique ID.
    QString copyFolder(const QString& book, uint32_t uniqueId = 7)
    {
        // For m_work/in/a.pebo this gives m_work/in/7. The default of 7 fits books from book() as
        // well as from withRecords(); a writer with another unique ID needs it passed in.
        return QFileInfo(book).absolutePath() + QLatin1Char('/') + QString::number(uniqueId);
    }

private slots:
    // Qt Test calls this before each test function and again before each data row. mkpath() also
    // makes m_work, the parent of m_tmp.
    void init()
    {
        m_work = m_root.filePath(QString::number(++m_counter));
        m_tmp = m_work + QStringLiteral("/tmp");
        QVERIFY(QDir().mkpath(m_tmp));
    }

    // The order of the checks is part of what these rows fix: which complaint wins when more than
    // one thing is wrong with the command line.
    void arguments_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("message");
        QTest::newRow("none") << QStringList() << "Error: Insufficient Arguments";
        QTest::newRow("output folder only") << QStringList{"-outdir=out"} << "Error: Invalid Arguments";
        QTest::newRow("missing input before unknown option")
            << QStringList{"-zap", "missing.pebo"} << "Error: file not found: missing.pebo";
        // arguments() makes empty.pebo with no bytes in it. The file exists, but purgex has to
        // treat it like one that does not.
        QTest::newRow("empty file") << QStringList{"empty.pebo"} << "Error: file not found: empty.pebo";
        QTest::newRow("unknown option") << QStringList{"in/a.pebo", "-zap"} << "Error: Invalid Arguments";
        // An option must match as a whole; one that merely begins with -recurse is unknown.
        QTest::newRow("option with a suffix") << QStringList{"-recursexyz", "in/a.pebo"} << "Error: Invalid Arguments";
        QTest::newRow("two inputs") << QStringList{"in/a.pebo", "in/a.pebo"} << "Error: Invalid Arguments";
    }
    void arguments()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        // Some rows name this book, which is a good one, so the arguments alone are to blame for
        // the error.
        writeBook(book());
        QVERIFY(writeFile(m_work + QStringLiteral("/empty.pebo"), QByteArray()));
        const Run r = purgex(args);
        QVERIFY(sane(r));
        QCOMPARE(r.exitCode, 255);
        QCOMPARE(lines(r).mid(3), (QStringList{message, QString()}));
        // The folder that a successful run would make beside the book must be absent, so a bad
        // option stops the run before the good book is touched.
        QVERIFY(!QFileInfo::exists(m_work + QStringLiteral("/in/7")));
    }

    // Option names count in any mix of upper and lower case, and of two output folders the later
    // one wins.
    void optionsInAnyCase()
    {
        writeBook(book());
        const Run r = purgex({"-RECURSE", "-OutDir=first", "-oUtDiR=out", "in/a.pebo"});
        QVERIFY(sane(r));
        QCOMPARE(r.exitCode, 0);
        // A relative output folder is taken from the folder of the book and not from the working
        // folder: "out" ends up as in/out although purgex runs in m_work.
        QCOMPARE(entries(m_work + QStringLiteral("/in/out")), QStringList{"a.zip"});
        QVERIFY(!QFileInfo::exists(m_work + QStringLiteral("/in/first")));
    }

    // Kind 48 makes the archive an .epub and the other values a .zip. The book is called a.b.pebo,
    // so the expected names also show that only the last suffix is replaced.
    void sourceArchive_data()
    {
        QTest::addColumn<uint>("kind");
        QTest::addColumn<QString>("archive");
        QTest::newRow("EPUB") << 48u << "a.b.epub";
        QTest::newRow("zip") << 0u << "a.b.zip";
        QTest::newRow("other kind") << 7u << "a.b.zip";
    }
    void sourceArchive()
    {
        QFETCH(uint, kind);
        QFETCH(QString, archive);
        // Inside this class the bare name sourceArchive means the test slot, so the fixture
        // function needs its full name here and in the tests below.
        const std::vector<uint8_t> payload = ::BookFixtures::sourceArchive();
        const QString bookPath = writeBook(book(kind, payload), QStringLiteral("in/a.b.pebo"));
        const QByteArray before = readFile(bookPath);
        // Neither new nor new/out exists yet, so purgex has to make both levels.
        const QString out = m_work + QStringLiteral("/new/out");
        const Run r = purgex({bookPath, "-outdir=" + out});
        QVERIFY(sane(r));
        QCOMPARE(r.exitCode, 0);
        // The PATH line names the copy of the book in the output folder, although the next check
        // finds only the archive there: with -outdir= the copy does not stay.
        QCOMPARE(lines(r).mid(3),
                 (QStringList{"OK: Source stripped. " + bookPath, "PATH : " + out + "/a.b.pebo", QString()}));
        // Only the archive is left, byte for byte the payload.
        QCOMPARE(entries(out), QStringList{archive});
        QCOMPARE(readFile(out + QLatin1Char('/') + archive), toQByteArray(payload));
        QCOMPARE(readFile(bookPath), before);
        QCOMPARE(entries(m_tmp), QStringList());
    }

    // Without -outdir= the stripped copy stays beside the archive, so this is the test that
    // compares it with the original record by record.
    void copyWithoutOutputFolder()
    {
        CompiledBookWriter w = book();
        // The book has records 0 to 4, so index 5 lies behind the source record. Once record 4 is
        // gone the copy must hold 4 here, which is checked further down.
        w.patchRecord0 = [](std::vector<uint8_t>& r) { putBe32(&r[LoweredIndex], 5); };
        writeBook(w, QStringLiteral("books/a.pebo"));
        // A relative book path: the copy goes beside it, into the unique ID's folder.
        const Run r = purgex({"books/a.pebo"});
        QVERIFY(sane(r));
        QCOMPARE(r.exitCode, 0);
        // Both lines use the path as it was typed. Without -outdir= the PATH line is the book's
        // path followed by its file name, while the files themselves are in books/7.
        QCOMPARE(lines(r).mid(3, 2), (QStringList{"OK: Source stripped. books/a.pebo", "PATH : books/a.pebo/a.pebo"}));
        const QString folder = m_work + QStringLiteral("/books/7");
        QCOMPARE(entries(folder), (QStringList{"a.pebo", "a.zip"}));

        PdbReader original;
        PdbReader copy;
        QVERIFY(original.open(native(m_work + QStringLiteral("/books/a.pebo")), true));
        QVERIFY(copy.open(native(folder + QStringLiteral("/a.pebo")), true));
        QCOMPARE(copy.recordCount(), uint16_t(original.recordCount() - 1));
        QCOMPARE(QByteArray(copy.type(), 4) + QByteArray(copy.creator(), 4), QByteArray("BOOKPEBO"));
        // Record 0 is left out because purgex rewrites it. Comparing equal indexes works because
        // the source was the last record, 4, so records 1 to 3 keep their places; with a source in
        // the middle the later ones would be one lower in the copy.
        for (uint16_t i = 1; i < copy.recordCount(); ++i) {
            uint32_t a = 0;
            uint32_t b = 0;
            const uint8_t* ra = original.readRecord(i, a);
            const QByteArray expected(reinterpret_cast<const char*>(ra), int(a));
            const uint8_t* rb = copy.readRecord(i, b);
            QCOMPARE(QByteArray(reinterpret_cast<const char*>(rb), int(b)), expected);
        }
        uint32_t size = 0;
        const uint8_t* r0 = copy.readRecord(0, size);
        // The copy must not point at a source any more: the start becomes None and the count 0,
        // and the index behind the removed record drops from 5 to 4.
        QCOMPARE(be32(r0 + SourceFirst), None);
        QCOMPARE(be32(r0 + SourceCount), 0u);
        QCOMPARE(be32(r0 + LoweredIndex), 4u);
        uint32_t length = 0;
        // A book without a VT9 part gets entry 121 all the same, as one word holding None. With
        // such a part the entry holds the boundary, as in vt9BoundaryMovesDown().
        const uint8_t* boundary = findExthEntry(r0, size, 121, length);
        QVERIFY(boundary);
        QCOMPARE(length, 4u);
        QCOMPARE(be32(boundary), None);
        CreatorInfo info;
        // Adding the entry must leave the other EXTH entries readable, the creator's among them.
        QVERIFY(readCreatorInfo(r0, size, info));
    }

    // Without -outdir=, the unique ID's folder beside the book is written
    // only when it is a folder of its own: a link of that name ends the book
    // as a copy that cannot be created, and nothing is written anywhere. A
    // folder named with -outdir= is used as given, link or not.
    void derivedFolderOnlyWhenItIsAFolder_data()
    {
        QTest::addColumn<QString>("at7"); // what the name in/7 is before the run
        QTest::addColumn<bool>("outdir"); // whether in/7 is named with -outdir=
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("written"); // the folder the archive goes to, or none
        QTest::newRow("nothing there yet") << "nothing" << false << 0 << "in/7";
        QTest::newRow("folder of its own") << "folder" << false << 0 << "in/7";
        // The four rows that end with code 1 expect no archive anywhere. For links that covers the
        // target too: a folder, a file or nothing at all.
        QTest::newRow("link to a folder") << "link" << false << 1 << "";
        QTest::newRow("link leading nowhere") << "dangling" << false << 1 << "";
        QTest::newRow("link to a file") << "file link" << false << 1 << "";
        QTest::newRow("file") << "file" << false << 1 << "";
        // The same link as two rows up from the file links, but named by the user: now purgex
        // follows it and the archive goes to the folder behind it.
        QTest::newRow("link named with -outdir=") << "link" << true << 0 << "elsewhere";
    }
    void derivedFolderOnlyWhenItIsAFolder()
    {
        QFETCH(QString, at7);
        QFETCH(bool, outdir);
        QFETCH(int, code);
        QFETCH(QString, written);
        using W = CompiledBookWriter;
        // The video gives purgex a media file to write besides the copy and the archive, so a
        // refused folder has to stop that as well.
        CompiledBookWriter w = withRecords({{bytes("text"), W::Text},
                                            {W::mediaRecord(true, 41, bytes("movie")), W::Resource},
                                            {W::sourceRecord(W::ZipKind, ::BookFixtures::sourceArchive()), W::Source}});
        const QString bookPath = writeBook(w);
        const QString derived = copyFolder(bookPath);
        const QString elsewhere = m_work + QStringLiteral("/elsewhere");
        QVERIFY(QDir().mkpath(elsewhere));
        // The target of the "file link" row. Its text is compared after the run to show that
        // nothing was written through the link.
        const QString victim = m_work + QStringLiteral("/victim");
        QVERIFY(writeFile(victim, "not purgex's to write"));
        // The row with "nothing" matches none of these branches, so the name in/7 stays free.
        if (at7 == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(derived));
        else if (at7 == QLatin1String("link"))
            QVERIFY(QFile::link(elsewhere, derived));
        else if (at7 == QLatin1String("dangling"))
            QVERIFY(QFile::link(m_work + QStringLiteral("/nowhere"), derived));
        else if (at7 == QLatin1String("file link"))
            QVERIFY(QFile::link(victim, derived));
        else if (at7 == QLatin1String("file"))
            QVERIFY(writeFile(derived, "a file"));
        const QFileInfo before(derived);

        QStringList args{bookPath};
        if (outdir)
            args << "-outdir=" + derived;
        const Run r = purgex(args);
        QVERIFY(sane(r));
        QCOMPARE(r.exitCode, code);
        QCOMPARE(readFile(victim), QByteArray("not purgex's to write"));
        // Creating a file or folder through the dangling link would make this path appear.
        QVERIFY(!QFileInfo::exists(m_work + QStringLiteral("/nowhere")));
        QCOMPARE(QFileInfo(derived).isSymLink(), before.isSymLink());
        if (at7 == QLatin1String("file"))
            QCOMPARE(readFile(derived), QByteArray("a file"));
        // Links leading nowhere count too.
        QCOMPARE(QDir(m_work + QStringLiteral("/in")).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
                 (QStringList{"7", "a.pebo"}));
        // In the refused rows the folder behind the link must be empty, and with no archive to
        // look into the test ends here.
        if (written.isEmpty()) {
            QCOMPARE(entries(elsewhere), QStringList());
            return;
        }
        // The archive, with the media in it, in the folder it belongs in.
        const QString folder = m_work + QLatin1Char('/') + written;
        // Only the archive is asked for, because the rest depends on the row: in/7 also keeps the
        // copy of the book, while a folder given with -outdir= does not.
        QVERIFY(entries(folder).contains(QStringLiteral("a.zip")));
        std::vector<ZipFiles::Entry> content;
        QVERIFY(ZipFiles::read((folder + QStringLiteral("/a.zip")).toStdString(), content));
        // Media files are added behind the entries of the source archive, so the video is the last
        // one.
        QCOMPARE(QString::fromStdString(content.back().first), QStringLiteral("media/1.mp4"));
        // When the archive goes to in/7, the folder that only the link rows point to must stay
        // empty.
        if (written != QLatin1String("elsewhere"))
            QCOMPARE(entries(elsewhere), QStringList());
    }

    void vt9BoundaryMovesDown()
    {
        using W = CompiledBookWriter;
        CompiledBookWriter w = withRecords({{bytes("text"), W::Text},
                                            {std::vector<uint8_t>(50, 1), W::Resource},
                                            {W::sourceRecord(W::ZipKind, ::BookFixtures::sourceArchive()), W::Source},
                                            {bytes("vt9 text"), W::Text},
                                            {W::mediaRecord(true, 41, bytes("not exported")), W::Text}});
        // The list gives text as record 1, the image as 2, the source as 3, the VT9 text as 4 and
        // the video as 5. The VT9 part starts at 4, and without record 3 the boundary has to
        // become 3, the value expected at the end.
        w.setVt9Boundary(4);
        const QString bookPath = writeBook(w);
        const Run r = purgex({bookPath});
        QVERIFY(sane(r));
        QCOMPARE(r.exitCode, 0);
        // The video record lies in the VT9 part: copied, not exported.
        const QString folder = copyFolder(bookPath);
        QCOMPARE(entries(folder), (QStringList{"a.pebo", "a.zip"}));
        ExthList list;
        loadExth(native(folder + QStringLiteral("/a.pebo")), list);
        // types and values run in parallel, so the position found in one is used to index the
        // other.
        const auto at = std::find(list.types.begin(), list.types.end(), 121u);
        QVERIFY(at != list.types.end());
        // The book already has a boundary entry. It has to be changed in place, not joined by a
        // second one.
        QCOMPARE(std::count(list.types.begin(), list.types.end(), 121u), long(1));
        QCOMPARE(be32(list.values[size_t(at - list.types.begin())].data()), 3u);
    }

    void mediaRecordsJoinTheArchive_data()
    {
        QTest::addColumn<uint>("kind");
        QTest::addColumn<QString>("archive");
        QTest::addColumn<QByteArray>("comment");
        QTest::newRow("EPUB") << 48u << "a.epub" << QByteArray();
        QTest::newRow("zip") << 0u << "a.zip" << QByteArray();
        // Added by the zip library itself, which keeps the comment.
        QTest::newRow("zip with a comment") << 0u << "a.zip" << QByteArray("made by hand");
    }
    void mediaRecordsJoinTheArchive()
    {
        QFETCH(uint, kind);
        QFETCH(QString, archive);
        QFETCH(QByteArray, comment);
        using W = CompiledBookWriter;
        const std::vector<uint8_t> movie(200000, 0x11);
        std::vector<uint8_t> source = ::BookFixtures::sourceArchive();
        // A zip file ends with the length of its comment, low byte first, followed by the comment.
        // Setting the low byte to 12 and appending "made by hand" gives the archive a comment.
        // This relies on the fixture archive having none of its own, and on the new one being
        // shorter than 256 bytes.
        source[source.size() - 2] = uint8_t(comment.size());
        source.insert(source.end(), comment.begin(), comment.end());
        // The media records are 2, 3 and 4; record 5 is plain data that must not be exported. Code
        // 999 is one purgex does not know and has to be given a default suffix for audio.
        CompiledBookWriter w = withRecords({{bytes("text"), W::Text},
                                            {W::mediaRecord(true, 41, movie), W::Resource},
                                            {W::mediaRecord(false, 999, bytes("unknown audio")), W::Resource},
                                            {W::mediaRecord(true, 44, bytes("mpeg video")), W::Resource},
                                            {std::vector<uint8_t>(40, 2), W::Resource},
                                            {W::sourceRecord(kind, source), W::Source}});
        const QString bookPath = writeBook(w);
        const QByteArray before = readFile(bookPath);
        const Run r = purgex({bookPath});
        QVERIFY(sane(r));
        QCOMPARE(r.exitCode, 0);
        const QString folder = copyFolder(bookPath);
        // entries() sorts its result, and the archive's name decides the order: a.epub comes
        // before a.pebo, but a.zip after it.
        QStringList left{"a.pebo", archive};
        left.sort();
        QCOMPARE(entries(folder), left);
        std::vector<ZipFiles::Entry> content;
        QVERIFY(ZipFiles::read((folder + QLatin1Char('/') + archive).toStdString(), content));
        std::vector<ZipFiles::Entry> expected;
        // The archive without comment or media is read with the same reader to get the first part
        // of the expected list. The media files follow in record order.
        QVERIFY(writeFile(m_work + QStringLiteral("/source.zip"), toQByteArray(::BookFixtures::sourceArchive())));
        QVERIFY(ZipFiles::read((m_work + QStringLiteral("/source.zip")).toStdString(), expected));
        // The number counts exported media files, not records: record 2 becomes media/1.mp4. Codes
        // 41 and 44 give mp4 and mpeg, and the unknown audio code gives mp3.
        expected.push_back({"media/1.mp4", movie});
        expected.push_back({"media/2.mp3", bytes("unknown audio")});
        expected.push_back({"media/3.mpeg", bytes("mpeg video")});
        QCOMPARE(content.size(), expected.size());
        for (size_t i = 0; i < content.size(); ++i) {
            QCOMPARE(QString::fromStdString(content[i].first), QString::fromStdString(expected[i].first));
            QVERIFY(content[i].second == expected[i].second);
        }
        // Without a comment this holds for any file, so the check has its weight in the row with
        // one.
        QVERIFY(readFile(folder + QLatin1Char('/') + archive).endsWith(comment));
        // The copy keeps the media records whole.
        PdbReader copy;
        QVERIFY(copy.open(native(folder + QStringLiteral("/a.pebo")), true));
        uint32_t size = 0;
        // Compared with the whole record, its media header included, because only the export takes
        // the header off.
        const uint8_t* video = copy.readRecord(2, size);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(video), int(size)),
                 toQByteArray(W::mediaRecord(true, 41, movie)));
        QCOMPARE(readFile(bookPath), before);
        QCOMPARE(entries(m_tmp), QStringList());
    }

    // With far less address space than the book takes, purgex writes the
    // same: the same archive entries, the same copy (apart from the time it
    // was made). It never holds a book, an archive or a media file whole.
    void booksLargerThanTheAddressSpaceGiveTheSameFiles()
    {
        using W = CompiledBookWriter;
        // The large pieces of the book come to 12 + 10 + 14 + 3 = 39 MiB, against a limit of 16
        // MiB for the second run. The book cannot be held in memory whole, nor can an archive with
        // more than one of the large files.
        const std::vector<uint8_t> movie = noise(12u << 20, 99);
        const std::vector<uint8_t> sound = noise(10u << 20, 100);
        const std::vector<uint8_t> source = ZipFiles::build({{"mimetype", bytes("application/epub+zip")},
                                                             {"images/big.jpg", noise(14u << 20, 101)},
                                                             {"page-1.xhtml", std::vector<uint8_t>(5000, 'x')}},
                                                            false);
        CompiledBookWriter w = withRecords({{bytes("text"), W::Text},
                                            {W::mediaRecord(true, 41, movie), W::Resource},
                                            {noise(3u << 20, 102), W::Resource},
                                            {W::mediaRecord(false, 40, sound), W::Resource},
                                            {W::sourceRecord(W::EpubKind, source), W::Source}});
        const QString bookPath = writeBook(w);
        const Run roomy = purgex({bookPath});
        QVERIFY(sane(roomy));
        QCOMPARE(roomy.exitCode, 0);
        const QString folder = copyFolder(bookPath);
        // Moves the first result out of the way, so the second run starts without a folder 7, as
        // the first did, and cannot pass by leaving old files in place.
        QVERIFY(QDir().rename(folder, m_work + QStringLiteral("/roomy")));

        // Far less address space than the book takes; enough for the program.
        QProcess p;
        p.setWorkingDirectory(m_work);
        // The shell sets the limit on itself and exec then puts purgex in its place, so the limit
        // holds for purgex but not for the test. ulimit -v counts in KiB, so 16384 is 16 MiB. In
        // the script $0 is the path of purgex and $@ the book.
        p.start(QStringLiteral("/bin/sh"),
                {"-c", "ulimit -v 16384 && exec \"$0\" \"$@\"",
                 QCoreApplication::applicationDirPath() + QStringLiteral("/purgex"), bookPath});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 0);

        std::vector<ZipFiles::Entry> expected;
        std::vector<ZipFiles::Entry> content;
        QVERIFY(ZipFiles::read((m_work + QStringLiteral("/roomy/a.epub")).toStdString(), expected));
        QVERIFY(ZipFiles::read((folder + QStringLiteral("/a.epub")).toStdString(), content));
        // Three entries come from the source archive and two are media files; the 3 MiB record is
        // not media and adds none.
        QCOMPARE(content.size(), size_t(5));
        QVERIFY(content == expected);
        QCOMPARE(QFileInfo(folder + QStringLiteral("/a.epub")).size(),
                 QFileInfo(m_work + QStringLiteral("/roomy/a.epub")).size());
        QByteArray copy = readFile(folder + QStringLiteral("/a.pebo"));
        QByteArray roomyCopy = readFile(m_work + QStringLiteral("/roomy/a.pebo"));
        // The video, the sound and the 3 MiB record make 25 MiB that must still be in the copy, so
        // two truncated copies cannot pass as equal.
        QVERIFY(copy.size() > (25 << 20));
        // Bytes 36 to 43 of the database header hold the times of creation and modification, which
        // differ between the two runs. They are blanked in both copies and the rest must match
        // exactly.
        copy.replace(36, 8, QByteArray(8, '\0'));
        roomyCopy.replace(36, 8, QByteArray(8, '\0'));
        QVERIFY(copy == roomyCopy);
    }

    void record0GrowsForTheNewEntry()
    {
        CompiledBookWriter w = book();
        // With no spare room in record 0, the new entry cannot be fitted in and the record has to
        // grow.
        w.record0Padding = 0;
        const QString bookPath = writeBook(w);
        const Run r = purgex({bookPath});
        QVERIFY(sane(r));
        QCOMPARE(r.exitCode, 0);
        PdbReader original;
        PdbReader copy;
        QVERIFY(original.open(native(bookPath), true));
        QVERIFY(copy.open(native(copyFolder(bookPath) + QStringLiteral("/a.pebo")), true));
        // Record 0 gains more than 4000 bytes, much more than one entry of a single word needs.
        QVERIFY(copy.recordSize(0) > original.recordSize(0) + 4000);
        uint32_t size = 0;
        const uint8_t* r0 = copy.readRecord(0, size);
        uint32_t length = 0;
        QVERIFY(findExthEntry(r0, size, 121, length));
        CreatorInfo info;
        QVERIFY(readCreatorInfo(r0, size, info));
        QCOMPARE(info.creator, 201u);
        // The name lies behind the EXTH block and moves when that grows. Reading it through the
        // offset stored in record 0 shows that the offset was moved along with it.
        const uint32_t name = be32(r0 + FullNameOffset);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(r0 + name), int(be32(r0 + FullNameLength))),
                 QByteArray("Sample Book"));
        QCOMPARE(copy.recordCount(), uint16_t(original.recordCount() - 1));
    }

    void folderOfBooks()
    {
        CompiledBookWriter noSource = book();
        // An empty source range, which ends with code 36 in the table of malformed books too.
        noSource.sourceCount = 0;
        // The suffix is in capitals and must still count as that of a book.
        const QString a = writeBook(book(), QStringLiteral("lib/a.PEBO"));
        const QString d = writeBook(noSource, QStringLiteral("lib/sub/d.prc"));
        // A good book in a hidden folder. It has to be passed over, which the count of output
        // lines shows.
        writeBook(book(), QStringLiteral("lib/.hidden/c.prc"));
        QVERIFY(writeFile(m_work + QStringLiteral("/lib/b.txt"), "text"));
        QVERIFY(writeFile(m_work + QStringLiteral("/lib/noextension"), "text"));
        // Links back to the folder being searched. Following it would bring up the same books
        // again and again.
        QVERIFY(QFile::link(m_work + QStringLiteral("/lib"), m_work + QStringLiteral("/lib/sub/loop")));
        const QString out = m_work + QStringLiteral("/out");
        // No -recurse is given, yet the book in lib/sub is expected in the output.
        const Run r = purgex({m_work + QStringLiteral("/lib"), "-outdir=" + out});
        QVERIFY(sane(r));
        // One book succeeds and one has no source; the exit code is that of the failure.
        QCOMPARE(r.exitCode, 36);
        const QStringList l = lines(r);
        const int okAt = l.indexOf("OK: Source stripped. " + a);
        const int warnAt = l.indexOf("Warning(" + d + "): No source found in this book.");
        QVERIFY(okAt > 0);
        QVERIFY(warnAt > 0);
        QCOMPARE(l.value(okAt + 1), "PATH : " + out + "/a.PEBO");
        QCOMPARE(l.value(warnAt + 1), "PATH : " + out + "/d.prc");
        // Three banner lines, two lines for each of the two books and the empty end: a third book
        // found anywhere would add to this.
        QCOMPARE(l.size(), 3 + 4 + 1);
        QCOMPARE(entries(out), QStringList{"a.zip"});
    }

    void folderWithoutBooks()
    {
        QVERIFY(QDir().mkpath(m_work + QStringLiteral("/empty/sub")));
        const Run r = purgex({m_work + QStringLiteral("/empty")});
        QVERIFY(sane(r));
        QCOMPARE(r.exitCode, 0);
        // The banner and the empty end are all there is. A folder without books is no error and
        // gets no message.
        QCOMPARE(lines(r).size(), 4);
    }

    // Passes the index instead of the case, since a struct as a column would have to be known to
    // Qt's type system.
    void malformed_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < malformedCases().size(); ++i)
            QTest::newRow(malformedCases()[i].name) << i;
    }
    void malformed()
    {
        QFETCH(int, index);
        const MalformedCase& c = malformedCases()[index];
        const QString bookPath = m_work + QStringLiteral("/in/a.pebo");
        QVERIFY(QDir().mkpath(m_work + QStringLiteral("/in")));
        const QByteArray content = c.make();
        // Empty content means the fixture could not be written. Passed on to purgex, it would be
        // reported as a file not found, which is another case than the one meant.
        QVERIFY(!content.isEmpty());
        QVERIFY(writeFile(bookPath, content));
        const QString out = m_work + QStringLiteral("/out");
        const Run r = purgex({bookPath, "-outdir=" + out});
        QVERIFY2(sane(r), qPrintable(r.out + QString::fromUtf8(r.err)));
        QCOMPARE(r.exitCode, c.code);
        QStringList expected;
        if (c.message)
            expected << QString::fromLatin1(c.message).arg(bookPath);
        // The PATH line is expected in every row, even where no folder is made and nothing is
        // written.
        expected << "PATH : " + out + "/a.pebo" << QString();
        QCOMPARE(lines(r).mid(3), expected);
        QCOMPARE(readFile(bookPath), content);
        QVERIFY(!QFileInfo::exists(out + QStringLiteral("/a.pebo")));
        QCOMPARE(QFileInfo::exists(out), c.writes);
        QCOMPARE(entries(m_tmp), QStringList());
    }

    // Code 26 stands for a file that cannot be created and code 35 for an archive that cannot be
    // read or rewritten. Most failures are tried with and without media, since media files have to
    // be added to the archive.
    void archiveFailures_data()
    {
        QTest::addColumn<bool>("media");
        QTest::addColumn<QString>("payload");
        QTest::addColumn<QString>("blocked");
        QTest::addColumn<int>("code");
        QTest::addColumn<QByteArray>("earlier"); // an archive of that name from before
        QTest::newRow("archive cannot be created") << false << "zip"
                                                   << "a.zip" << 26 << QByteArray();
        QTest::newRow("media file cannot be created") << true << "zip"
                                                      << "1.mp4" << 26 << QByteArray();
        QTest::newRow("payload is no archive to add media to") << true << "none"
                                                               << "" << 35 << QByteArray();
        QTest::newRow("payload is no archive") << false << "none"
                                               << "" << 35 << QByteArray();
        QTest::newRow("entry that lies about its size") << false << "lying"
                                                        << "" << 35 << QByteArray();
        QTest::newRow("entry that lies, with media") << true << "lying"
                                                     << "" << 35 << QByteArray();
        QTest::newRow("entry that lies, earlier archive kept") << false << "lying"
                                                               << "" << 35 << QByteArray("earlier archive");
        // The lie shows only after most of the archive is written.
        QTest::newRow("lie found once the copy is under way") << false << "late lie"
                                                              << "" << 35 << QByteArray();
        QTest::newRow("lie found once the copy is under way, with media") << true << "late lie"
                                                                          << "" << 35 << QByteArray();
        QTest::newRow("lie found once the copy is under way, earlier archive kept")
            << false << "late lie"
            << "" << 35 << QByteArray("earlier archive");
    }
    // Checks that a failed run leaves nothing that looks like a result, and that an archive from
    // an earlier run outlives a failed one.
    void archiveFailures()
    {
        QFETCH(bool, media);
        QFETCH(QString, payload);
        QFETCH(QString, blocked);
        QFETCH(int, code);
        QFETCH(QByteArray, earlier);
        using W = CompiledBookWriter;
        // "zip" matches none of the branches and keeps this good archive. "none" is plain text,
        // and "lying" declares a size of 1 GiB for what is really a small entry.
        std::vector<uint8_t> source = ::BookFixtures::sourceArchive();
        if (payload == QLatin1String("none"))
            source = bytes("no zip here");
        else if (payload == QLatin1String("lying"))
            QVERIFY(ZipFiles::declareSize(source, 1u << 30));
        else if (payload == QLatin1String("late lie"))
            source = archiveLyingAtItsEnd(400000);
        CompiledBookWriter w = withRecords(
            {{bytes("text"), W::Text},
             {media ? W::mediaRecord(true, 41, bytes("movie")) : bytes("image"), W::Resource},
             {W::sourceRecord(W::ZipKind, source), W::Source}});
        const QString bookPath = writeBook(w);
        const QByteArray before = readFile(bookPath);
        const QString out = m_work + QStringLiteral("/out");
        // A folder under the name purgex needs stands in the way, since a file can neither be
        // opened there nor be renamed over it.
        if (!blocked.isEmpty())
            QVERIFY(QDir().mkpath(out + QLatin1Char('/') + blocked));
        if (!earlier.isEmpty()) {
            QVERIFY(QDir().mkpath(out));
            QVERIFY(writeFile(out + QStringLiteral("/a.zip"), earlier));
        }
        const Run r = purgex({bookPath, "-outdir=" + out});
        QVERIFY(sane(r));
        QCOMPARE(r.exitCode, code);
        // The message is checked for the zip failures; the rows with code 26 are judged by exit
        // code and files.
        if (code == 35)
            QVERIFY(lines(r).contains("Error(" + bookPath + "): Error in zip handling while writing source file."));
        QCOMPARE(readFile(bookPath), before);
        QVERIFY(!QFileInfo::exists(out + QStringLiteral("/a.pebo")));
        // No archive that could pass for the book's source.
        if (earlier.isEmpty())
            QVERIFY(!QFileInfo(out + QStringLiteral("/a.zip")).isFile());
        else
            QCOMPARE(readFile(out + QStringLiteral("/a.zip")), earlier);
        // The folder in the way must survive. It is also the reason why the check for a.zip asks
        // isFile(): in one row a folder of that name is there by design.
        if (!blocked.isEmpty())
            QVERIFY(QFileInfo(out + QLatin1Char('/') + blocked).isDir());
        // Nothing half written is left under a temporary name either.
        for (const QString& name : entries(out))
            QVERIFY2(!name.startsWith(QLatin1String(".tvq_")), qPrintable(name));
    }

    // Names purgex writes that are already taken in the output folder by
    // links: the links are replaced, what they lead to stays as it was.
    void outputNamesTakenByLinks_data()
    {
        // The names cover the three kinds of file purgex creates in the output folder, of which
        // only the archive is still there at the end.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("target");
        QTest::newRow("copy of the book") << "a.pebo"
                                          << "victim";
        QTest::newRow("archive") << "a.zip"
                                 << "victim";
        QTest::newRow("media file") << "1.mp4"
                                    << "victim";
        QTest::newRow("archive, link leading nowhere") << "a.zip"
                                                       << "nowhere";
        QTest::newRow("archive, link to a folder") << "a.zip"
                                                   << "folder";
    }
    void outputNamesTakenByLinks()
    {
        QFETCH(QString, name);
        QFETCH(QString, target);
        using W = CompiledBookWriter;
        CompiledBookWriter w = withRecords({{bytes("text"), W::Text},
                                            {W::mediaRecord(true, 41, bytes("movie")), W::Resource},
                                            {W::sourceRecord(W::ZipKind, ::BookFixtures::sourceArchive()), W::Source}});
        const QString bookPath = writeBook(w);
        const QString victim = m_work + QStringLiteral("/victim");
        QVERIFY(writeFile(victim, "not purgex's to write"));
        QVERIFY(QDir().mkpath(m_work + QStringLiteral("/folder")));
        const QString out = m_work + QStringLiteral("/out");
        QVERIFY(QDir().mkpath(out));
        // Opening this name for writing would follow the link and overwrite, create or fill its
        // target, which the checks after the run rule out one by one.
        QVERIFY(QFile::link(m_work + QLatin1Char('/') + target, out + QLatin1Char('/') + name));

        const Run r = purgex({bookPath, "-outdir=" + out});
        QVERIFY(sane(r));
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(readFile(victim), QByteArray("not purgex's to write"));
        QVERIFY(!QFileInfo::exists(m_work + QStringLiteral("/nowhere")));
        QCOMPARE(entries(m_work + QStringLiteral("/folder")), QStringList());
        // The archive is a file of the output folder, with the media in it.
        QCOMPARE(entries(out), QStringList{"a.zip"});
        QVERIFY(!QFileInfo(out + QStringLiteral("/a.zip")).isSymLink());
        std::vector<ZipFiles::Entry> content;
        QVERIFY(ZipFiles::read((out + QStringLiteral("/a.zip")).toStdString(), content));
        QCOMPARE(QString::fromStdString(content.back().first), QStringLiteral("media/1.mp4"));
    }

    void sizeLimit_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<int>("code");
        // The limit itself passes and the zeros are no book; one byte more is refused unread.
        QTest::newRow("at the limit") << qint64(681574400) << 2;
        QTest::newRow("one byte over") << qint64(681574401) << 37;
    }
    void sizeLimit()
    {
        QFETCH(qint64, size);
        QFETCH(int, code);
        const QString bookPath = m_work + QStringLiteral("/big.pebo");
        QFile f(bookPath);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Extends the file to its full size without writing data. Where the file system supports
        // holes, it reads as zeros and takes almost no disk space.
        QVERIFY(f.resize(size));
        f.close();
        const Run r = purgex({bookPath, "-outdir=out"});
        QVERIFY(sane(r));
        QCOMPARE(r.exitCode, code);
        if (code == 37)
            QVERIFY(lines(r).contains("Error(" + bookPath + "): Maximum file size limit of 650 MB exceeded. "));
        QCOMPARE(QFileInfo(bookPath).size(), size);
    }

    // In each of these rows the output folder is empty, or writing the copy would land on a book
    // that is being read. All must end with code 1 and leave the books as they were.
    void outputIsNeverAnInput_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::newRow("empty output folder") << "empty";
        QTest::newRow("current folder") << "dot";
        QTest::newRow("the book's own folder") << "own";
        QTest::newRow("relative book, own folder") << "relative";
        QTest::newRow("link to the book") << "symlink";
        QTest::newRow("hard link to the book") << "hardlink";
        QTest::newRow("another book of the folder") << "other";
    }
    void outputIsNeverAnInput()
    {
        QFETCH(QString, setup);
        const QString in = m_work + QStringLiteral("/in");
        const QString bookPath = writeBook(book());
        const QByteArray content = readFile(bookPath);
        const QString out = m_work + QStringLiteral("/out");
        QDir().mkpath(out);
        QStringList args{bookPath};
        QString cwd;
        QString other;
        QByteArray otherContent;
        if (setup == QLatin1String("empty")) {
            args << "-outdir=";
        } else if (setup == QLatin1String("dot")) {
            // A relative output folder counts from the folder of the book, as optionsInAnyCase()
            // shows, so "." means in/ and not the working folder m_work.
            args << "-outdir=.";
        } else if (setup == QLatin1String("own")) {
            args << "-outdir=" + in;
        } else if (setup == QLatin1String("relative")) {
            // The book is given relative to the working folder and the output folder in full, so
            // the two paths name the same file although their text differs.
            args = QStringList{"a.pebo", "-outdir=" + in};
            cwd = in;
        } else if (setup == QLatin1String("symlink")) {
            QVERIFY(QFile::link(bookPath, out + QStringLiteral("/a.pebo")));
            args << "-outdir=" + out;
        } else if (setup == QLatin1String("hardlink")) {
            // With a hard link both names are equal and there is no link to resolve; comparing
            // paths, even resolved ones, cannot tell that they are the same file.
            QCOMPARE(
                ::link(bookPath.toLocal8Bit().constData(), (out + QStringLiteral("/a.pebo")).toLocal8Bit().constData()),
                0);
            args << "-outdir=" + out;
        } else {
            // The copy of in/a.pebo would be written to in/sub/a.pebo, which is itself an input of
            // the same run. Comparing each book with its own copy alone would miss this.
            other = writeBook(book(), QStringLiteral("in/sub/a.pebo"));
            // Written a moment later: its header may hold another time.
            otherContent = readFile(other);
            args = QStringList{in, "-outdir=" + in + QStringLiteral("/sub")};
        }
        const Run r = purgex(args, cwd);
        QVERIFY(sane(r));
        QCOMPARE(r.exitCode, 1);
        QCOMPARE(readFile(bookPath), content);
        if (!other.isEmpty())
            QCOMPARE(readFile(other), otherContent);
        // No archive may appear beside the book either, so the run is refused before the source is
        // written out.
        QCOMPARE(entries(in).contains(QStringLiteral("a.zip")), false);
    }
};

// The test class is declared in this .cpp file, so the code that moc generates for Q_OBJECT has to
// be included here, below the class.
SL_TEST_MAIN(PurgexTest)
#include "tst_purgex.moc"
