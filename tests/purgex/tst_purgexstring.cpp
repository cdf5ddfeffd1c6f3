/*
 * Pins down how String selects, copies, appends, compares, converts and reads text in several
 * encodings. Text goes in through native() or String::fromBytes() and comes out through selected()
 * as raw bytes in the string's own encoding, so expected values are byte sequences rather than
 * characters. The selection is state that the calls share: selecting narrows it, and copying and
 * selected() work from it. Failures are checked in two ways, by the bool a call returns and by the
 * error or status left in state().
 */
#include "TestMain.h"

#include "String.h"

namespace {

// The detour through std::string carries the length along. The result is tagged UTF-8, as
// convertFailuresLeaveTheText() confirms for a string built here.
String native(const QByteArray& text)
{
    return String::fromNative(text.toStdString());
}

// Gives the bytes of the selection only, without converting them. UTF-16 text therefore comes out
// as byte pairs, low byte first.
QByteArray selected(const String& s)
{
    return QByteArray::fromStdString(s.selectedBytes());
}

} // namespace

// Qt Test pairs a slot whose name ends in _data with the slot of the same name and runs the latter
// once per row, so column names must match the QFETCH names exactly.
class PurgexStringTest : public QObject
{
    Q_OBJECT

private slots:
    void copyTakesOnlyTheSelection()
    {
        String path = native("/books/a.b.pebo");
        // Selects the 8 characters a.b.pebo. The copy then holds just these, with its selection
        // running from 0 to 8, its full length.
        path.selectBaseName(true);
        const String copy(path);
        QCOMPARE(selected(copy), QByteArray("a.b.pebo"));
        QCOMPARE(copy.selStart(), 0u);
        QCOMPARE(copy.selEnd(), copy.length());

        // The target starts with other text to show that assignment replaces it and, like copying,
        // takes only the selected part.
        String assigned = native("something else");
        assigned = path;
        QCOMPARE(QByteArray::fromStdString(assigned.toNative()), QByteArray("a.b.pebo"));
    }

    void appendNumber_data()
    {
        QTest::addColumn<quint64>("value");
        QTest::addColumn<uint>("base");
        QTest::addColumn<QByteArray>("expected");
        // Digits above 9 are capitals: 2012 = 7*256 + 13*16 + 12 gives 7DC.
        QTest::newRow("year in hex") << quint64(2012) << 16u << QByteArray("7DC");
        QTest::newRow("zero") << quint64(0) << 16u << QByteArray("0");
        QTest::newRow("decimal") << quint64(4294967295u) << 10u << QByteArray("4294967295");
        QTest::newRow("base 36") << quint64(35) << 36u << QByteArray("Z");
    }
    void appendNumber()
    {
        QFETCH(quint64, value);
        QFETCH(uint, base);
        QFETCH(QByteArray, expected);
        String s = native("n=");
        QVERIFY(s.appendNumber(value, base));
        // The selection covers the old text as well as the new digits, so n= is part of the
        // result.
        QCOMPARE(selected(s), "n=" + expected);
    }

    void compareText_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("other");
        QTest::addColumn<bool>("prefix");
        QTest::addColumn<bool>("matches");
        // With prefix set, the comparison ends with the other text, so the /x that follows is
        // ignored. The text must still contain the whole prefix, which the row without the equals
        // sign lacks.
        QTest::newRow("option prefix in mixed case") << QByteArray("-OutDir=/x") << "-outdir=" << true << true;
        QTest::newRow("longer word is no match") << QByteArray("-recursexyz") << "-recurse" << false << false;
        QTest::newRow("capitals") << QByteArray("-RECURSE") << "-recurse" << false << true;
        QTest::newRow("shorter than the prefix") << QByteArray("-outdir") << "-outdir=" << true << false;
        // Capital and small e with acute differ here although A and a would not, because case is
        // ignored for ASCII letters alone.
        QTest::newRow("only ASCII letters fold")
            << QByteArray("\xC3\x89") << QString::fromUtf8("\xC3\xA9") << false << false;
        QTest::newRow("UTF-8 letters compare as characters")
            << QByteArray("\xC3\xA9t\xC3\xA9") << QString::fromUtf8("\xC3\xA9t\xC3\xA9") << false << true;
    }
    void compareText()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, other);
        QFETCH(bool, prefix);
        QFETCH(bool, matches);
        // Makes a null-terminated UTF-16 copy for compareText(), which takes no length. It has to
        // outlive the call that uses its c_str().
        const std::u16string wide(reinterpret_cast<const char16_t*>(other.utf16()), size_t(other.size()));
        QCOMPARE(native(text).compareText(wide.c_str(), prefix) == 0, matches);
    }

    void selectBaseName_data()
    {
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<bool>("withExtension");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("last extension only") << QByteArray("/b/a.b.pebo") << false << QByteArray("a.b");
        QTest::newRow("no extension") << QByteArray("/b/readme") << false << QByteArray("readme");
        QTest::newRow("file name") << QByteArray("/b/a.b.pebo") << true << QByteArray("a.b.pebo");
        QTest::newRow("bare name") << QByteArray("a.pebo") << false << QByteArray("a");
        // The only dot lies before the last slash, so it belongs to the folder and must not be
        // taken for the start of an extension.
        QTest::newRow("dot in a folder name") << QByteArray("/x.y/readme") << false << QByteArray("readme");
    }
    void selectBaseName()
    {
        QFETCH(QByteArray, path);
        QFETCH(bool, withExtension);
        QFETCH(QByteArray, expected);
        String s = native(path);
        s.selectBaseName(withExtension);
        QCOMPARE(selected(s), expected);
    }

    void selectSplitKeepsTheSeparatorOnOneSide()
    {
        String s = native("/books/a.pebo");
        // The split is at the last slash. The third argument picks the part after it, the fourth
        // leaves the separator with the front part. So false, true gives /books/, true, true gives
        // a.pebo, and true, false on the dot gives .pebo.
        s.selectSplit(U'/', U'/', false, true);
        QCOMPARE(selected(s), QByteArray("/books/"));
        // The previous split narrowed the selection to /books/, so it is widened to the whole text
        // before the next one.
        s.selectAll();
        s.selectSplit(U'/', U'/', true, true);
        QCOMPARE(selected(s), QByteArray("a.pebo"));
        s.selectAll();
        s.selectSplit(U'.', U'.', true, false);
        QCOMPARE(selected(s), QByteArray(".pebo"));
        // Without the character the part after is empty.
        String bare = native("readme");
        bare.selectSplit(U'.', U'.', true, true);
        QCOMPARE(selected(bare), QByteArray());
    }

    void appendOfAnotherEncodingFails()
    {
        const char ascii[] = "abc";
        String s = String::fromBytes(ascii, 3, String::CodePageAscii);
        // The target is ASCII and the argument UTF-16. The append is refused as a whole: text and
        // code page stay as they were.
        QVERIFY(!s.append(String(u"xyz")));
        QCOMPARE(s.state().error, int(ErrorState::MixedEncoding));
        QCOMPARE(selected(s), QByteArray("abc"));
        QCOMPARE(s.codePage(), String::CodePageAscii);

        // An empty target takes the appended text's encoding.
        String empty;
        QVERIFY(empty.append(String(u"xyz")));
        QCOMPARE(empty.encoding(), int(String::Utf16));
    }

    void appendChar_data()
    {
        QTest::addColumn<int>("codePage");
        QTest::addColumn<uint>("codePoint");
        QTest::addColumn<QByteArray>("expected");
        // 0x1F600 less 0x10000 is 0xF600, which splits into the surrogates D83D and DE00, stored
        // low byte first. The explicit length 4 is needed because the bytes include a zero.
        QTest::newRow("UTF-16 surrogate pair")
            << String::CodePageUtf16 << 0x1F600u << QByteArray("\x3D\xD8\x00\xDE", 4);
        QTest::newRow("UTF-8") << String::CodePageUtf8 << 0x20ACu << QByteArray("\xE2\x82\xAC");
        // For this code page the value is the character's code in that page, not a Unicode code
        // point: 0x835C becomes 83 5C.
        QTest::newRow("double-byte, high byte first") << 932 << 0x835Cu << QByteArray("\x83\x5C");
        QTest::newRow("single byte") << 1252 << 0xE9u << QByteArray("\xE9");
    }
    void appendChar()
    {
        QFETCH(int, codePage);
        QFETCH(uint, codePoint);
        QFETCH(QByteArray, expected);
        // An empty string made this way still keeps its code page, and that decides how
        // appendChar() encodes the value.
        String s = String::fromBytes("", 0, codePage);
        QVERIFY(s.appendChar(codePoint));
        QCOMPARE(selected(s), expected);
    }

    void convert_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QByteArray>("expected");
        QTest::addColumn<int>("status");
        QTest::newRow("UTF-8 to UTF-16") << QByteArray("\xC3\xA9\xF0\x9F\x98\x80") << String::CodePageUtf8
                                         << String::CodePageUtf16 << QByteArray("\xE9\x00\x3D\xD8\x00\xDE", 6)
                                         << int(ErrorState::StatusNone);
        // The literal is split because a hex escape takes in all hex digits that follow, and a and
        // b are hex digits.
        QTest::newRow("leading continuation bytes are skipped")
            << QByteArray("\x80\x80"
                          "ab")
            << String::CodePageUtf8 << String::CodePageAscii << QByteArray("ab") << int(ErrorState::StatusNone);
        QTest::newRow("latin high bytes") << QByteArray("\x80\xE9") << String::CodePageLatin << String::CodePageUtf8
                                          << QByteArray("\xE2\x82\xAC\xC3\xA9") << int(ErrorState::StatusNone);
        QTest::newRow("latin back") << QByteArray("\xE2\x82\xAC") << String::CodePageUtf8 << String::CodePageLatin
                                    << QByteArray("\x80") << int(ErrorState::StatusNone);
        // A character the target lacks does not make convert() fail. It returns true and reports
        // CharactersReplaced, here with a space in place of the character.
        QTest::newRow("latin stand-in") << QByteArray("\xE4\xB8\x80") << String::CodePageUtf8 << String::CodePageLatin
                                        << QByteArray(" ") << int(ErrorState::CharactersReplaced);
        // The seven-bit result is the code without its top bit: 0xE9 & 0x7F = 0x69, the letter i.
        // A system code page puts a question mark instead.
        QTest::newRow("seven-bit") << QByteArray("\xC3\xA9") << String::CodePageUtf8 << String::CodePageAscii
                                   << QByteArray("i") << int(ErrorState::CharactersReplaced);
        QTest::newRow("system code page") << QByteArray("\xD0\x9F\xD1\x80\xD0\xB8") << String::CodePageUtf8 << 1251
                                          << QByteArray("\xCF\xF0\xE8") << int(ErrorState::StatusNone);
        QTest::newRow("system code page, missing character")
            << QByteArray("a\xE4\xB8\x80") << String::CodePageUtf8 << 1251 << QByteArray("a?")
            << int(ErrorState::CharactersReplaced);
        QTest::newRow("Shift-JIS to UTF-8") << QByteArray("\x82\xA0") << 932 << String::CodePageUtf8
                                            << QByteArray("\xE3\x81\x82") << int(ErrorState::StatusNone);
    }
    void convert()
    {
        QFETCH(QByteArray, input);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QByteArray, expected);
        QFETCH(int, status);
        String s = String::fromBytes(input.constData(), size_t(input.size()), from);
        // Encoding and code page are passed separately but must agree, so encodingFor() derives
        // one from the other.
        QVERIFY(s.convert(String::encodingFor(to), to));
        QCOMPARE(selected(s), expected);
        QCOMPARE(s.codePage(), to);
        QCOMPARE(s.state().status, status);
    }

    void convertFailuresLeaveTheText()
    {
        String unknown = native("abc");
        QVERIFY(!unknown.convert(String::SingleByte, 12345));
        QCOMPARE(unknown.state().error, int(ErrorState::UnknownCodePage));
        QCOMPARE(selected(unknown), QByteArray("abc"));

        // The text ends after two bytes of a three-byte UTF-8 character. Unlike stray continuation
        // bytes at the start, which are skipped, a cut end fails the conversion.
        String cut = native("a\xE2\x82");
        QVERIFY(!cut.convert(String::Utf16, String::CodePageUtf16));
        QCOMPARE(cut.state().error, int(ErrorState::ConversionIncomplete));
        QCOMPARE(cut.codePage(), String::CodePageUtf8);

        String mismatched = native("abc");
        // The code page is known, but it is not a single-byte one, so the error is UnknownEncoding
        // and not UnknownCodePage.
        QVERIFY(!mismatched.convert(String::SingleByte, String::CodePageUtf8));
        QCOMPARE(mismatched.state().error, int(ErrorState::UnknownEncoding));
    }

    void quietObjectsKeepTheirError()
    {
        String s = String::fromBytes("abc", 3, String::CodePageAscii);
        // With quiet set, the same mixed append still returns false but records no error, so
        // callers must go by the return value.
        s.state().quiet = true;
        QVERIFY(!s.append(String(u"x")));
        QCOMPARE(s.state().error, int(ErrorState::NoError));
    }

    void readCharFollowsLeadBytes()
    {
        // A Shift-JIS character whose second byte is a backslash stays one character.
        String s = String::fromBytes("\x83\x5Cz", 3, 932);
        // The lead byte 0x83 takes the next byte with it, giving 0x83 * 256 + 0x5C, the same
        // packing appendChar() accepts. Each read moves on, so the next one yields z.
        QCOMPARE(s.readChar(), int64_t(0x835C));
        QCOMPARE(s.readChar(), int64_t('z'));
        // The end is told by -1, which no character code can equal, and by the EndOfText status.
        QCOMPARE(s.readChar(), int64_t(-1));
        QCOMPARE(s.state().status, int(ErrorState::EndOfText));
    }
};

// The .moc file has to be included here because the Q_OBJECT class is defined in a .cpp file.
SL_TEST_MAIN(PurgexStringTest)
#include "tst_purgexstring.moc"
