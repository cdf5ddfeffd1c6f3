/*
 * Pins down how CSSUtils edits style sheets, byte for byte: replacing rules in a string, and
 * listing, removing or renaming fonts in a file. Most tests write a small sheet, run one call on
 * its path and compare the raw bytes with the expected result. Two families of file edits differ
 * in a way that matters: removeFontFace() and replaceInFile() match plain text and add a line feed
 * at the end, while removeFontFamilyFaces() and replaceFontFamily() match a parsed family name and
 * leave an unaffected file unwritten. The temporary folder is shared by the whole class and
 * emptied after each test, and log messages are part of what is checked.
 */
#include "CSSUtils.h"
#include "LogCapture.h"
#include "TestMain.h"
#include "VLLogger.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <log4cplus/logger.h>

#include <sys/stat.h>

class CSSUtilsTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Returns the path, so a call can take the sheet directly as an argument. The default name is
    // reused, and a second sheet in one test needs a name of its own. qFatal() stops the whole
    // program, as the helper has no way to fail a single test.
    QString sheet(const QByteArray& content, const QString& name = QStringLiteral("fonts.css"))
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            qFatal("cannot write the fixture");
        return path;
    }

    // Replacing a file gives it a new inode; an untouched one keeps it.
    static ino_t inode(const QString& path)
    {
        // Gives 0 when the file can't be examined. Comparing the number before and after a call
        // shows whether the file was replaced, which equal content alone could not.
        struct stat info;
        return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
    }

    static QByteArray contentOf(const QString& path)
    {
        QFile file(path);
        // The marker keeps an unreadable or missing file apart from an empty one.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        VLLogger::ensureInitialized();
        // Several tests look for DEBUG messages, which a higher log level would hold back. The
        // level is set after the logger's initialisation, so that the initialisation can't
        // override it.
        log4cplus::Logger::getRoot().setLogLevel(log4cplus::DEBUG_LOG_LEVEL);
    }

    // Runs after each data row. The folder is made again under the same path because m_dir lives
    // as long as the test object; leftovers would otherwise show up in later rows.
    void cleanup()
    {
        QDir(m_dir.path()).removeRecursively();
        QDir().mkpath(m_dir.path());
    }

    void setRule_data()
    {
        QTest::addColumn<QString>("css");
        QTest::addColumn<QString>("selector");
        QTest::addColumn<QString>("declarations");
        QTest::addColumn<QString>("expected");

        // The rule is rewritten in a fixed form, with one space around the braces' content. The
        // declarations go in unchanged: no semicolon is added.
        QTest::newRow("replaces the rule") << "p{a:1}"
                                           << "p"
                                           << "b:2"
                                           << "p { b:2 }";
        // A rule that isn't found is appended with a line feed, whereas a replaced rule gets none.
        QTest::newRow("empty text gets the rule") << ""
                                                  << "p"
                                                  << "b:2"
                                                  << "p { b:2 }\n";
        QTest::newRow("other rules stay") << "div{a:1}\np {b:1}\nspan{c:1}\n"
                                          << "p"
                                          << "x:2"
                                          << "div{a:1}\np { x:2 }\nspan{c:1}\n";
        // Each rule with this selector gets the new declarations; the second is neither removed
        // nor merged with the first.
        QTest::newRow("every rule of the selector") << "p{a:1} p {c:3}"
                                                    << "p"
                                                    << "b:2"
                                                    << "p { b:2 } p { b:2 }";
        // "#page-img" is only the beginning of "#page-img-left", so there is no match and a new
        // rule is appended.
        QTest::newRow("longer id is another selector") << "#page-img-left{left:0;}\n"
                                                       << "#page-img"
                                                       << "top:0;"
                                                       << "#page-img-left{left:0;}\n#page-img { top:0; }\n";
        QTest::newRow("only the exact id of two") << "#page-img-left{a:1}\n#page-img{a:1}\n#page-img-right{a:1}\n"
                                                  << "#page-img"
                                                  << "b:2"
                                                  << "#page-img-left{a:1}\n#page-img { b:2 }\n#page-img-right{a:1}\n";
        // The new rule follows the closing brace directly: the line feed goes behind an appended
        // rule, not before it.
        QTest::newRow("selector inside another word") << "#div2{a:1}"
                                                      << "div"
                                                      << "b:2"
                                                      << "#div2{a:1}div { b:2 }\n";
        QTest::newRow("pseudo-class is another selector") << "#page-img:hover{a:1}"
                                                          << "#page-img"
                                                          << "b:2"
                                                          << "#page-img:hover{a:1}#page-img { b:2 }\n";
        // The selector is only one member of the group. Changing the rule would restyle "a" too,
        // so a rule of its own is appended, which comes later in the sheet.
        QTest::newRow("grouped rule is left alone") << "a, #page-img{a:1}"
                                                    << "#page-img"
                                                    << "b:2"
                                                    << "a, #page-img{a:1}#page-img { b:2 }\n";
        // Used as a pattern without escaping, "a.b" would also match "axb".
        QTest::newRow("dot is literal") << "axb{a:1}"
                                        << "a.b"
                                        << "c:2"
                                        << "axb{a:1}a.b { c:2 }\n";
        // The comment and line break before the selector must not be taken for part of it, nor be
        // lost in the replacement.
        QTest::newRow("after a comment") << "/* boxes */\n#page-img {a:1}"
                                         << "#page-img"
                                         << "b:2"
                                         << "/* boxes */\n#page-img { b:2 }";
        QTest::newRow("inside a media block") << "@media print{#page-img{a:1}}"
                                              << "#page-img"
                                              << "b:2"
                                              << "@media print{#page-img { b:2 }}";
        // In a regular expression replacement, \1 and \2 would stand for captured groups. They
        // have to arrive in the sheet as they are.
        QTest::newRow("backslashes in declarations are literal") << "p{a:1}"
                                                                 << "p"
                                                                 << "content:\"\\2\\1\""
                                                                 << "p { content:\"\\2\\1\" }";
    }
    void setRule()
    {
        QFETCH(QString, css);
        QFETCH(QString, selector);
        QFETCH(QString, declarations);
        QFETCH(QString, expected);
        // The text is changed in place through the pointer.
        CSSUtils::setRule(&css, selector, declarations);
        QCOMPARE(css, expected);
    }

    // Callers may pass no text; the edit must be a no-op, not a crash.
    void setRuleOnNullText() { CSSUtils::setRule(nullptr, QStringLiteral("p"), QStringLiteral("a:1")); }

    void fontFaces_data()
    {
        QTest::addColumn<QByteArray>("css");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("families");

        // Three font faces, of which the first two use the same file, with an ordinary rule
        // between them that must not be listed.
        const QByteArray two = "@font-face { font-family: \"A\"; src: url(fonts/a.ttf); }\n"
                               "body { margin: 0; }\n"
                               "@font-face { font-family:B; src: url(fonts/a.ttf); }\n"
                               "@font-face { font-family:C; src: url(fonts/c.otf); }\n";
        // The space after the colon stays in the result and only the quotes go, so \"A\" is
        // returned as \" A\" with a leading space. familyName() is the call that trims.
        QTest::newRow("blocks using one file, in file order") << two << "a.ttf" << QStringList{" A", "B"};
        QTest::newRow("empty filter lists all") << two << "" << QStringList{" A", "B", "C"};
        // The filter is plain text searched for in the block, so "A.TTF" doesn't find "a.ttf".
        QTest::newRow("filter is case-sensitive") << two << "A.TTF" << QStringList();
        QTest::newRow("only double quotes go")
            << QByteArray("@font-face{font-family: \"Foo\";}@font-face{font-family:'Bar';}") << ""
            << QStringList{" Foo", "'Bar'"};
        QTest::newRow("keyword in capitals") << QByteArray("@FONT-FACE{font-family:X;}") << "" << QStringList{"X"};
        // The keyword @font-face is found in any case, but the property name only in lower case.
        // The first block is skipped without leaving an empty entry.
        QTest::newRow("property in capitals gives no family")
            << QByteArray("@font-face{FONT-FAMILY:X;}@font-face{font-family:Y;}") << "" << QStringList{"Y"};
        // The closing brace ends the value when there is no semicolon. The space before the brace
        // is dropped, the one after the colon is not.
        QTest::newRow("last declaration without semicolon")
            << QByteArray("@font-face{src:url(x.ttf);font-family: \"X\" }") << "" << QStringList{" X"};
        // The end of the text ends the block too, so a cut-off sheet still gives its last family.
        QTest::newRow("unclosed last block") << QByteArray("@font-face{font-family:Z;") << "" << QStringList{"Z"};
        QTest::newRow("no blocks") << QByteArray("p{a:1}") << "" << QStringList();
    }
    void fontFaces()
    {
        QFETCH(QByteArray, css);
        QFETCH(QString, filter);
        QFETCH(QStringList, families);
        QCOMPARE(CSSUtils::fontFaces(sheet(css), filter), families);
    }

    void fontFacesLogs()
    {
        const QString path = sheet("@font-face{font-family:A;}@font-face{font-family:B;}");
        LogCapture log;
        QCOMPARE(CSSUtils::fontFaces(path, QStringLiteral("A")), QStringList{"A"});
        QVERIFY(log.contains("INFO", "Found font face decleration @font-face{font-family:A;}"));
        QVERIFY(log.contains("INFO", "Got font face A"));
        QVERIFY(log.contains("DEBUG", "skipping font-face @font-face{font-family:B;}"));
        // The end index is that of the closing brace: the first block is 26 characters long, so it
        // covers 0 to 25.
        QVERIFY(log.contains("DEBUG", "start and end index 0 and 25"));
        QVERIFY(log.contains("DEBUG", "Done with finding font faces"));
    }

    void missingFile()
    {
        const QString path = m_dir.filePath(QStringLiteral("none.css"));
        LogCapture log;
        QCOMPARE(CSSUtils::fontFaces(path, QString()), QStringList());
        QVERIFY(!CSSUtils::removeFontFace(path, QStringLiteral("A")));
        QVERIFY(!CSSUtils::replaceInFile(path, QStringLiteral("A"), QStringLiteral("B")));
        // One message for each of the three calls. A missing file is reported as DEBUG, unlike one
        // that exists but can't be read.
        QCOMPARE(log.count("DEBUG", QStringLiteral("CSS file %1 doesnot exist").arg(path)), 3);
        QVERIFY(!QFile::exists(path));
    }

    void removeFontFace_data()
    {
        QTest::addColumn<QByteArray>("css");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("expected");

        // Finding nothing is still a success, and the file is written again with a line feed
        // added.
        QTest::newRow("no block contains it: rewritten with a line feed")
            << QByteArray("@font-face{font-family:A;}") << "zzz" << QByteArray("@font-face{font-family:A;}\n");
        // Both neighbours must go: once the first is cut out, the second starts at the same
        // position, and a search that moved on from there would miss it.
        QTest::newRow("consecutive blocks both go")
            << QByteArray("@font-face{font-family:A;src:url(a.ttf);}@font-face{font-family:B;src:url(a.ttf);}"
                          "@font-face{font-family:C;src:url(c.ttf);}p{a:1}")
            << "a.ttf" << QByteArray("@font-face{font-family:C;src:url(c.ttf);}p{a:1}\n");
        // Only the block is removed. The line feed behind it stays as an empty line, and one more
        // is added at the end of the file.
        QTest::newRow("block between others") << QByteArray("p{a:1}\n@font-face { font-family: \"B\"; }\nq{b:1}\n")
                                              << "B" << QByteArray("p{a:1}\n\nq{b:1}\n\n");
        QTest::newRow("text is trimmed") << QByteArray("@font-face{font-family:A;}@font-face{font-family:B;}")
                                         << "  B \n"
                                         << QByteArray("@font-face{font-family:A;}\n");
        // Each block contains the empty text, so all font faces go and only the ordinary rule
        // remains.
        QTest::newRow("empty text removes every block")
            << QByteArray("@font-face{font-family:A;}p{a:1}@font-face{font-family:B;}") << "" << QByteArray("p{a:1}\n");
        // Trimming turns the spaces into empty text, with the same effect as the row above.
        QTest::newRow("spaces only remove every block")
            << QByteArray("@font-face{font-family:A;}p{a:1}") << "   " << QByteArray("p{a:1}\n");
        // Windows line ends pass through unchanged, but the line feed added at the end is a single
        // \n.
        QTest::newRow("line ends are kept") << QByteArray("p{a:1}\r\n@font-face{font-family:A;}\r\nq{b:1}\r\n") << "A"
                                            << QByteArray("p{a:1}\r\n\r\nq{b:1}\r\n\n");
    }
    void removeFontFace()
    {
        QFETCH(QByteArray, css);
        QFETCH(QString, text);
        QFETCH(QByteArray, expected);
        const QString path = sheet(css);
        LogCapture log;
        QVERIFY(CSSUtils::removeFontFace(path, text));
        QCOMPARE(contentOf(path), expected);
        // The message carries the trimmed text, the form that is really searched for.
        QVERIFY(log.contains("DEBUG", "Trying to delete font face " + text.trimmed()));
    }

    void removeFontFaceLogs()
    {
        const QString path = sheet("@font-face{font-family:A;}@font-face{font-family:B;}");
        LogCapture log;
        QVERIFY(CSSUtils::removeFontFace(path, QStringLiteral("B")));
        QVERIFY(log.contains("DEBUG", "Skipping @font-face decleration @font-face{font-family:A;}"));
        QVERIFY(log.contains("INFO", "Removing font face decleration @font-face{font-family:B;}"));
    }

    void replaceInFile_data()
    {
        QTest::addColumn<QByteArray>("css");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QByteArray>("expected");

        QTest::newRow("every occurrence") << QByteArray("p{font-family:Foo;}q{font-family:Foo,serif;}") << "Foo"
                                          << "Bar" << QByteArray("p{font-family:Bar;}q{font-family:Bar,serif;}\n");
        // " Foo  " is searched for as "Foo", while the spaces around 'Bar' are written to the
        // file.
        QTest::newRow("text to find is trimmed, replacement is not")
            << QByteArray("p{font-family:Foo;}") << " Foo  "
            << " 'Bar' " << QByteArray("p{font-family: 'Bar' ;}\n");
        QTest::newRow("case-sensitive") << QByteArray("p{font-family:foo;}") << "Foo"
                                        << "Bar" << QByteArray("p{font-family:foo;}\n");
        QTest::newRow("utf-8 text round trip")
            << QByteArray("/* \xc3\xa9t\xc3\xa9 */p{font-family:Foo;}") << "Foo" << QString::fromUtf8("M\xc3\xa4rz")
            << QByteArray("/* \xc3\xa9t\xc3\xa9 */p{font-family:M\xc3\xa4rz;}\n");
        // The three bytes of the mark must remain at the very start and not be dropped when the
        // text is decoded and written again.
        QTest::newRow("byte-order mark is kept") << QByteArray("\xef\xbb\xbfp{font-family:Foo;}") << "Foo"
                                                 << "Bar" << QByteArray("\xef\xbb\xbfp{font-family:Bar;}\n");
        // A lone \xe9 is not valid UTF-8. Decoding it as such and writing it back would change the
        // byte, so the file's own encoding has to be kept.
        QTest::newRow("latin-1 bytes survive") << QByteArray("/* caf\xe9 */p{font-family:Foo;}") << "Foo"
                                               << "Bar" << QByteArray("/* caf\xe9 */p{font-family:Bar;}\n");
    }
    void replaceInFile()
    {
        QFETCH(QByteArray, css);
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(QByteArray, expected);
        const QString path = sheet(css);
        LogCapture log;
        QVERIFY(CSSUtils::replaceInFile(path, before, after));
        QCOMPARE(contentOf(path), expected);
        QVERIFY(log.contains("INFO", QStringLiteral("Replacing %1 with %2").arg(before.trimmed(), after)));
    }

    // A file named like the sheet with ".temp" behind it may belong to someone else. The
    // replacement must work without using or deleting it.
    void replaceInFileBesideLeftoverTempFile()
    {
        const QString path = sheet("p{font-family:Foo;}");
        const QString leftover = sheet("someone's file", QStringLiteral("fonts.css.temp"));
        QVERIFY(CSSUtils::replaceInFile(path, QStringLiteral("Foo"), QStringLiteral("Bar")));
        QCOMPARE(contentOf(path), QByteArray("p{font-family:Bar;}\n"));
        QCOMPARE(contentOf(leftover), QByteArray("someone's file"));
    }

    void replaceInFileWithBlankText_data()
    {
        QTest::addColumn<QString>("before");
        QTest::newRow("empty") << "";
        QTest::newRow("spaces") << "   ";
    }
    // Unlike removeFontFace(), a blank search text is refused here. The missing line feed at the
    // end shows that the file was not rewritten.
    void replaceInFileWithBlankText()
    {
        QFETCH(QString, before);
        const QString path = sheet("p{a:1}");
        QVERIFY(!CSSUtils::replaceInFile(path, before, QStringLiteral("x")));
        QCOMPARE(contentOf(path), QByteArray("p{a:1}"));
    }

    // The \xe9 byte makes this a Latin-1 file, and that encoding has no form for the two Chinese
    // characters. Refusing keeps the old bytes, where writing would lose the new name.
    void textThatDoesNotFitTheFileEncodingIsRefused()
    {
        const QByteArray latin1 = "/* caf\xe9 */p{font-family:Foo;}";
        const QString path = sheet(latin1);
        LogCapture log;
        QVERIFY(!CSSUtils::replaceInFile(path, QStringLiteral("Foo"), QString::fromUtf8("\xe6\x98\x8e\xe6\x9c\x9d")));
        QCOMPARE(contentOf(path), latin1);
        QVERIFY(log.contains("ERROR", "Could not create CSS file"));
    }

    void unreadableStyleSheetIsNotReplaced()
    {
        // A folder exists but cannot be read as a file.
        const QString path = m_dir.filePath(QStringLiteral("folder.css"));
        QVERIFY(QDir().mkpath(path));
        LogCapture log;
        QCOMPARE(CSSUtils::fontFaces(path, QString()), QStringList());
        QVERIFY(!CSSUtils::removeFontFace(path, QStringLiteral("A")));
        QVERIFY(!CSSUtils::replaceInFile(path, QStringLiteral("A"), QStringLiteral("B")));
        // One message for each call. Reading fails before anything is written, so the folder is
        // still there afterwards.
        QCOMPARE(log.count("ERROR", "Could not read CSS file"), 3);
        QVERIFY(QFileInfo(path).isDir());
    }

    void familyName_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("name");
        QTest::newRow("trimmed") << "  Sans \n"
                                 << "Sans";
        QTest::newRow("single quotes") << "'Sans Pro'"
                                       << "Sans Pro";
        QTest::newRow("double quotes") << "\"Sans\""
                                       << "Sans";
        // Inside quotes the spaces belong to the name and are kept, also at its start. Without
        // quotes a run of white space counts as one space, as the next row shows.
        QTest::newRow("quoted spaces stay") << "' Sans  Pro'"
                                            << " Sans  Pro";
        QTest::newRow("unquoted spaces collapse") << "DejaVu \t  Sans"
                                                  << "DejaVu Sans";
        QTest::newRow("escaped quote") << "'O\\'Neil'"
                                       << "O'Neil";
        // \20 is the hex code of a space. The blank behind it only ends the escape, so one space
        // remains between the words.
        QTest::newRow("hex escape takes one space") << "Sans\\20 Pro"
                                                    << "Sans Pro";
        // A quote without its partner is not a pair to strip, so it stays part of the name.
        QTest::newRow("one quote only") << "'Sans"
                                        << "'Sans";
        QTest::newRow("empty") << ""
                               << "";
    }
    void familyName()
    {
        QFETCH(QString, value);
        QFETCH(QString, name);
        QCOMPARE(CSSUtils::familyName(value), name);
    }

    void fontFaceUrls_data()
    {
        QTest::addColumn<QByteArray>("css");
        QTest::addColumn<QStringList>("urls");
        // Only url() entries count: the format hint and the local() name are left out. Quotes and
        // the spaces inside the brackets are removed, but the space within "a b.ttf" stays.
        QTest::newRow("quoted and not, with formats, no local names")
            << QByteArray("@font-face{font-family:Sans;src:url('a b.ttf') format('truetype'), url( b.otf ),"
                          " local(Sans)}")
            << QStringList{"a b.ttf", "b.otf"};
        // Family names are compared without regard to case or quotes, but as a whole, so 'Sans
        // Pro' is not Sans. The family may come after the source, and URL( counts like url(.
        QTest::newRow("only the family's blocks, in order")
            << QByteArray("@font-face{font-family:'Sans Pro';src:url(pro.ttf)}\n"
                          "@font-face{src:url(\"s.ttf\");font-family:\"sans\"}\n"
                          "@font-face{font-family:Sans;font-weight:bold;src:URL(sb.ttf)}")
            << QStringList{"s.ttf", "sb.ttf"};
        // The semicolon is part of the address. Splitting the declarations at each semicolon would
        // cut the URL off after "font/ttf".
        QTest::newRow("data url with a semicolon")
            << QByteArray("@font-face{font-family:Sans;src:url(data:font/ttf;base64,AAAA)}")
            << QStringList{"data:font/ttf;base64,AAAA"};
        QTest::newRow("no source") << QByteArray("@font-face{font-family:Sans}") << QStringList();
    }
    void fontFaceUrls()
    {
        QFETCH(QByteArray, css);
        QFETCH(QStringList, urls);
        QCOMPARE(CSSUtils::fontFaceUrls(sheet(css), QStringLiteral("Sans")), urls);
    }

    void removeFontFamilyFaces_data()
    {
        QTest::addColumn<QByteArray>("css");
        QTest::addColumn<QByteArray>("expected");
        // All three blocks name Sans.ttf, so a search by text would remove them all. The line end
        // goes with the block when nothing else stands on its line.
        QTest::newRow("only the family's block, with its line")
            << QByteArray("@font-face{font-family:'Sans';src:url(Sans.ttf)}\n"
                          "@font-face{font-family:'Sans Pro';src:url(Sans.ttf)}\n"
                          "@font-face{font-family:X;src:url(Sans.ttf)}\n")
            << QByteArray("@font-face{font-family:'Sans Pro';src:url(Sans.ttf)}\n"
                          "@font-face{font-family:X;src:url(Sans.ttf)}\n");
        QTest::newRow("every block of the family, any case")
            << QByteArray("@font-face {\nfont-family: Sans;\nfont-weight: bold;\n}\np{a:1}\n"
                          "@FONT-FACE{font-family:\"sans\"}\n")
            << QByteArray("p{a:1}\n");
        // The block shares its line with other rules, so nothing but the block itself may be cut
        // out.
        QTest::newRow("inside a line, the rest of it stays")
            << QByteArray("p{a:1}@font-face{font-family:Sans}q{b:1}") << QByteArray("p{a:1}q{b:1}");
        QTest::newRow("windows line ends")
            << QByteArray("@font-face{font-family:Sans}\r\np{a:1}\r\n") << QByteArray("p{a:1}\r\n");
        // local(Sans) and the file name are not the block's family, so the sheet stays as it is.
        QTest::newRow("the name elsewhere in a block")
            << QByteArray("@font-face{font-family:Other;src:local(Sans), url(Sans.ttf)}")
            << QByteArray("@font-face{font-family:Other;src:local(Sans), url(Sans.ttf)}");
        QTest::newRow("in a comment") << QByteArray("/* @font-face{font-family:Sans} */")
                                      << QByteArray("/* @font-face{font-family:Sans} */");
    }
    void removeFontFamilyFaces()
    {
        QFETCH(QByteArray, css);
        QFETCH(QByteArray, expected);
        const QString path = sheet(css);
        const ino_t before = inode(path);
        // Succeeds even when the family has no block, as the last two rows show.
        QVERIFY(CSSUtils::removeFontFamilyFaces(path, QStringLiteral("Sans")));
        QCOMPARE(contentOf(path), expected);
        // Nothing removed, nothing written.
        if (css == expected)
            QCOMPARE(inode(path), before);
    }

    void replaceFontFamily_data()
    {
        QTest::addColumn<QByteArray>("css");
        QTest::addColumn<QString>("family");
        QTest::addColumn<QByteArray>("expected");

        const QString sans = QStringLiteral("Sans");
        // One name in the list is replaced; the fallback after the comma stays. The new name is
        // always Georgia, set in the test itself.
        QTest::newRow("unquoted in a list")
            << QByteArray("p{font-family: Sans, serif}") << sans << QByteArray("p{font-family: Georgia, serif}");
        QTest::newRow("single quotes kept")
            << QByteArray("p{font-family:'Sans'}") << sans << QByteArray("p{font-family:'Georgia'}");
        QTest::newRow("double quotes, last of the list") << QByteArray("p{font-family:serif, \"Sans\";}") << sans
                                                         << QByteArray("p{font-family:serif, \"Georgia\";}");
        // Names are compared as a whole between commas. "Sans Pro" without quotes is still one
        // name of two words, so only the last entry matches.
        QTest::newRow("longer names stay")
            << QByteArray("p{font-family:'Sans Pro', SansSerif, Sans-Bold, Sans Pro, Sans}") << sans
            << QByteArray("p{font-family:'Sans Pro', SansSerif, Sans-Bold, Sans Pro, Georgia}");
        QTest::newRow("selectors, urls and file names stay")
            << QByteArray("@import url('Sans.css');\n.Sans, #Sans{background:url(Sans.png); font-family: Sans}") << sans
            << QByteArray("@import url('Sans.css');\n.Sans, #Sans{background:url(Sans.png); font-family: Georgia}");
        // In the shorthand the families come after the size and the optional line height. The
        // words before them must not be taken for part of the name.
        QTest::newRow("shorthand") << QByteArray("p{font:italic bold 12px/30px Sans, serif}") << sans
                                   << QByteArray("p{font:italic bold 12px/30px Georgia, serif}");
        QTest::newRow("shorthand, name of two words")
            << QByteArray("p{font: 12px DejaVu Sans}") << "DejaVu Sans" << QByteArray("p{font: 12px Georgia}");
        // Everything after the size up to the comma is one name, so "Sans" does not match "DejaVu
        // Sans".
        QTest::newRow("shorthand, last word of another name")
            << QByteArray("p{font: 12px DejaVu Sans}") << sans << QByteArray("p{font: 12px DejaVu Sans}");
        // White space around the slash is allowed, so "normal" is the line height here and not the
        // start of the family name.
        QTest::newRow("shorthand, line height apart") << QByteArray("p{font: bold large / normal Sans}") << sans
                                                      << QByteArray("p{font: bold large / normal Georgia}");
        // A bare number before the size is a weight. Taking 700 for the size would make "1em
        // 'Sans'" the family.
        QTest::newRow("shorthand, weight in digits")
            << QByteArray("p{font: 700 1em 'Sans'}") << sans << QByteArray("p{font: 700 1em 'Georgia'}");
        // Alone in the shorthand, "caption" is a keyword for a system font and not a family name,
        // so it stays even when asked for.
        QTest::newRow("shorthand, system font")
            << QByteArray("p{font: caption}") << "caption" << QByteArray("p{font: caption}");
        QTest::newRow("important") << QByteArray("p{font-family: Sans !important}") << sans
                                   << QByteArray("p{font-family: Georgia !important}");
        // The run of spaces counts as one and case is ignored in the comparison. The property's
        // own spelling is left alone.
        QTest::newRow("any case, any spacing")
            << QByteArray("p{FONT-FAMILY: dejavu   sans}") << "DejaVu Sans" << QByteArray("p{FONT-FAMILY: Georgia}");
        QTest::newRow("inside media rules") << QByteArray("@media print{p{color:red;font-family:Sans}}") << sans
                                            << QByteArray("@media print{p{color:red;font-family:Georgia}}");
        // "font:hover" looks like a declaration until the brace shows that it is a selector with a
        // pseudo-class. The real declaration inside still has to be found.
        QTest::newRow("element selector named font")
            << QByteArray("@media screen{font:hover{font-family:Sans}}") << sans
            << QByteArray("@media screen{font:hover{font-family:Georgia}}");
        // The string holds a semicolon and a complete declaration, so a search that ignores quotes
        // would change the displayed text.
        QTest::newRow("comments and strings stay")
            << QByteArray("/* p{font-family: Sans} */p:before{content:\"a;font-family: Sans\"}") << sans
            << QByteArray("/* p{font-family: Sans} */p:before{content:\"a;font-family: Sans\"}");
        // A font face defines the family and doesn't use it. Its name stays here;
        // removeFontFamilyFaces() is the call that deals with these blocks.
        QTest::newRow("font-face blocks stay")
            << QByteArray("@font-face{font-family:Sans;src:url(s.ttf)}p{font-family:Sans}") << sans
            << QByteArray("@font-face{font-family:Sans;src:url(s.ttf)}p{font-family:Georgia}");
        // Both properties only contain or begin with the right words. The property name has to
        // match as a whole.
        QTest::newRow("other properties stay") << QByteArray("p{-x-font-family:Sans;font-feature:Sans}") << sans
                                               << QByteArray("p{-x-font-family:Sans;font-feature:Sans}");
        // No line feed is added at the end, in contrast to replaceInFile().
        QTest::newRow("line ends and byte-order mark kept")
            << QByteArray("\xef\xbb\xbfp{\r\n font-family: Sans;\r\n}\r\n") << sans
            << QByteArray("\xef\xbb\xbfp{\r\n font-family: Georgia;\r\n}\r\n");
    }
    void replaceFontFamily()
    {
        QFETCH(QByteArray, css);
        QFETCH(QString, family);
        QFETCH(QByteArray, expected);
        const QString path = sheet(css);
        const ino_t before = inode(path);
        QVERIFY(CSSUtils::replaceFontFamily(path, family, QStringLiteral("Georgia")));
        QCOMPARE(contentOf(path), expected);
        // Where nothing matched, the same inode shows that the file was not even rewritten with
        // equal content.
        if (css == expected)
            QCOMPARE(inode(path), before);
    }

    void fontFamilyEditsRefused_data()
    {
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QString>("family");
        QTest::newRow("missing file") << false << "Sans";
        QTest::newRow("blank family") << true << "  ";
    }
    void fontFamilyEditsRefused()
    {
        QFETCH(bool, exists);
        QFETCH(QString, family);
        const QString path = exists ? sheet("@font-face{font-family:Sans;src:url(s.ttf)}p{font-family:Sans}")
                                    : m_dir.filePath(QStringLiteral("none.css"));
        // For the missing file this is the marker "<unreadable>", so the comparison at the end
        // also shows that no readable file was created.
        const QByteArray before = contentOf(path);
        QVERIFY(!CSSUtils::replaceFontFamily(path, family, QStringLiteral("Georgia")));
        QVERIFY(!CSSUtils::removeFontFamilyFaces(path, family));
        QVERIFY(CSSUtils::fontFaceUrls(path, family).isEmpty());
        QCOMPARE(contentOf(path), before);
    }

    void failedReplacementKeepsTheOldFile()
    {
        // Nothing can be created beside a file of /proc, not even by root.
        const QString path = QStringLiteral("/proc/self/comm");
        const QByteArray before = contentOf(path);
        QVERIFY(!before.isEmpty());
        LogCapture log;
        QVERIFY(!CSSUtils::removeFontFace(path, QStringLiteral("A")));
        // The search text is the file's own content, so there is something to replace and the call
        // gets as far as writing the result. That is the step which has to fail.
        QVERIFY(!CSSUtils::replaceInFile(path, QString::fromLatin1(before.trimmed()), QStringLiteral("x")));
        QCOMPARE(contentOf(path), before);
        // One error for each call. Both read the file successfully, so neither reports a reading
        // error instead.
        QCOMPARE(log.count("ERROR", "Could not create CSS file"), 2);
    }
};

SL_TEST_MAIN(CSSUtilsTest)
#include "tst_cssutils.moc"
