// Makes compiled books for the fuzz target's seeds and for the benchmark:
//   purgex_makebook seeds DIR
//   purgex_makebook big FILE MEGABYTES [media]

#include "CompiledBookWriter.h"
#include "ZipFiles.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

using W = CompiledBookWriter;

std::vector<uint8_t> text(const char* s)
{
    return std::vector<uint8_t>(s, s + std::strlen(s));
}

// Incompressible bytes, like the pictures and sound of a real book.
std::vector<uint8_t> noise(size_t size, uint64_t seed)
{
    // Runs a 64-bit xorshift generator, so the same size and seed give the same bytes on each run.
    // The +1 gives seed 0 a non-zero start: a state of zero would stay zero and fill the buffer
    // with zeros.
    std::vector<uint8_t> bytes(size);
    uint64_t x = seed * 0x9E3779B97F4A7C15ull + 1;
    for (size_t i = 0; i < size; i += 8) {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        // The last step copies just what is left: for size 30 it starts at 24 and copies 6 bytes,
        // so sizes need not be multiples of 8.
        std::memcpy(&bytes[i], &x, std::min<size_t>(8, size - i));
    }
    return bytes;
}

std::vector<uint8_t> smallArchive()
{
    return ZipFiles::build({{"mimetype", text("application/epub+zip")},
                            {"OEBPS/content.opf", text("<package version=\"2.0\"/>")},
                            {"OEBPS/page-1.xhtml", text("<html><body>one</body></html>")}});
}

// Builds the common starting book, with text, a resource and a source record. It is returned by
// value, so seeds() can change a field or add a record before it calls write(). The order of the
// addRecord calls matters to the vt9 seed, which names a record by number.
W basic(uint32_t kind, const std::vector<uint8_t>& archive = smallArchive())
{
    W w;
    w.fullName = "Seed";
    w.record0Padding = 64;
    w.addRecord(text("<html>page one</html>"));
    w.addRecord(noise(64, 1), W::Resource);
    w.addRecord(W::sourceRecord(kind, archive), W::Source);
    return w;
}

// Books whose source archive a hostile sender made: an entry that expands a
// thousandfold, and container files that nest without end or declare entities.
bool hostileSeeds(const std::string& dir)
{
    std::string deep = "<container>";
    for (int i = 0; i < 5000; ++i)
        deep += "<a>";
    // Entity a is 1000 characters long and b is ten times a, so the five uses of b stand for 5 *
    // 10 * 1000 = 50,000 characters in a text of about 1100.
    const std::string laughs =
        "<!DOCTYPE c [<!ENTITY a \"" + std::string(1000, 'a')
        + "\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">]><container>&b;&b;&b;&b;&b;</container>";
    const std::vector<std::pair<std::string, std::vector<ZipFiles::Entry>>> archives = {
        {"bomb", {{"OEBPS/content.opf", std::vector<uint8_t>(size_t(40) << 20, 0)}}},
        {"deep", {{"META-INF/container.xml", text(deep.c_str())}}},
        {"entities", {{"META-INF/container.xml", text(laughs.c_str())}}},
    };
    bool ok = true;
    for (const auto& archive : archives) {
        const std::string path = dir + "/hostile-" + archive.first + ".pebo";
        ok = ok && basic(W::EpubKind, ZipFiles::build(archive.second)).write(path);
    }
    return ok;
}

bool seeds(const std::string& dir)
{
    bool ok = basic(W::ZipKind).write(dir + "/zip.pebo") && basic(W::EpubKind).write(dir + "/epub.pebo");

    W media;
    media.fullName = "Media";
    media.addRecord(text("text"));
    media.addRecord(W::mediaRecord(true, 41, noise(40, 2)), W::Resource);
    media.addRecord(W::mediaRecord(false, 102, noise(30, 3)), W::Resource);
    media.addRecord(W::sourceRecord(W::ZipKind, smallArchive()), W::Source);
    ok = ok && media.write(dir + "/media.pebo");

    // Counting record 0 in front, basic() fills records 1 to 3, so the part added here is record
    // 4, the number passed as the boundary.
    W vt9 = basic(W::ZipKind);
    vt9.addRecord(text("vt9 part"));
    vt9.setVt9Boundary(4);
    ok = ok && vt9.write(dir + "/vt9.pebo");

    W grow = basic(W::ZipKind);
    grow.record0Padding = 0;
    ok = ok && grow.write(dir + "/grow.pebo");

    W encrypted = basic(W::ZipKind);
    encrypted.encryption = 2;
    encrypted.record0Padding = 0;
    ok = ok && encrypted.write(dir + "/encrypted.pebo");

    W textDb = basic(W::ZipKind);
    textDb.type = "TEXt";
    textDb.creator = "REAd";
    ok = ok && textDb.write(dir + "/text.pdb");

    // A source archive whose first entry claims 1 GiB.
    std::vector<uint8_t> archive = smallArchive();
    ok = ok && ZipFiles::declareSize(archive, 1u << 30);
    W lying;
    lying.fullName = "Lying";
    lying.addRecord(text("<html>page one</html>"));
    lying.addRecord(W::sourceRecord(W::ZipKind, archive), W::Source);
    ok = ok && lying.write(dir + "/lying.pebo");

    // Sets the count alone to zero; the source record that basic() added is still in the book's
    // list.
    W noSource = basic(W::ZipKind);
    noSource.sourceCount = 0;
    ok = ok && noSource.write(dir + "/nosource.pebo");
    return ok && hostileSeeds(dir);
}

// Half compiled content (text and pictures), half source archive (the book
// folder: the same pictures and pages), as the compiler writes them.
bool big(const std::string& path, size_t megabytes, bool withMedia)
{
    const size_t total = megabytes << 20;
    const size_t picture = 512 << 10;
    W w;
    w.fullName = "Benchmark";
    std::vector<ZipFiles::Entry> folder;
    size_t content = 0;
    // Each page counts 524,288 + 4,096 = 528,384 bytes. For 10 megabytes the compiled half is
    // 5,242,880 bytes, which takes 10 pages, the last one overshooting a little. Zero megabytes
    // gives no pages at all.
    for (int page = 0; content < total / 2; ++page) {
        std::vector<uint8_t> markup(4096, 'x');
        w.addRecord(markup);
        std::vector<uint8_t> image = noise(picture, uint64_t(page) + 10);
        // The folder gets its copy of the image first, because the move below gives the contents
        // away.
        folder.push_back({"images/page-" + std::to_string(page) + ".jpg", image});
        folder.push_back({"page-" + std::to_string(page) + ".xhtml", markup});
        content += picture + markup.size();
        // With media, pages 0, 8, 16 and so on carry a media record in place of the picture, its
        // first argument alternating between true and false. The picture is then in the folder
        // alone, while content counts the same size.
        if (withMedia && page % 8 == 0)
            w.addRecord(W::mediaRecord(page % 16 == 0, 41, noise(picture, uint64_t(page) + 99)), W::Resource);
        else
            w.addRecord(std::move(image), W::Resource);
    }
    w.addRecord(W::sourceRecord(W::EpubKind, ZipFiles::build(folder, true)), W::Source);
    return w.write(path);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc >= 3 && std::strcmp(argv[1], "seeds") == 0)
        return seeds(argv[2]) ? 0 : 1;
    // strtoul turns text that is no number into 0, which makes a book without pages.
    if (argc >= 4 && std::strcmp(argv[1], "big") == 0)
        return big(argv[2], std::strtoul(argv[3], nullptr, 10), argc >= 5 && std::strcmp(argv[4], "media") == 0) ? 0
                                                                                                                 : 1;
    std::fprintf(stderr, "usage: purgex_makebook seeds DIR | big FILE MEGABYTES [media]\n");
    return 2;
}
