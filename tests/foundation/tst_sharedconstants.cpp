/*
 * Pins down the values that the application shares through SharedConstants and AppInfo: file
 * names, placeholders, device and language lists, and default window layouts. Plain strings are
 * compared with literals spelled out here, so changing a constant fails a test even if the code
 * using it still agrees with itself. The binary layouts are instead restored into a real
 * QMainWindow, which is then asked where its docks and toolbars ended up. The application name and
 * version stamp are checked last.
 */
#include "TestMain.h"

#include "AppInfo.h"
#include "SharedConstants.h"

#include <QDockWidget>
#include <QMainWindow>
#include <QTextEdit>
#include <QToolBar>

class SharedConstantsTest : public QObject
{
    Q_OBJECT

private slots:
    void bookFileNames()
    {
        QCOMPARE(SharedConstants::templateCssFileName, QStringLiteral("crvx-vl-style-template.css"));
        QCOMPARE(SharedConstants::fontsCssFileName, QStringLiteral("crvx-vl-style-fonts.css"));
        // The prefix already ends in a hyphen, so a page's style sheet name is formed by adding
        // the page name and the extension with no separator.
        QCOMPARE(SharedConstants::styleSheetPrefix + QStringLiteral("Page-12") + QStringLiteral(".css"),
                 QStringLiteral("crvx-vl-style-Page-12.css"));
        QCOMPARE(SharedConstants::opfFileName, QStringLiteral("content.opf"));
        QCOMPARE(SharedConstants::ncxFileName, QStringLiteral("toc.ncx"));
        QCOMPARE(SharedConstants::scaledImagesFolderName, QStringLiteral("scaled-images"));
        QCOMPARE(SharedConstants::coverImageBaseName, QStringLiteral("cover-image"));
        QCOMPARE(SharedConstants::pellixFolderName, QStringLiteral(".pellix"));
    }

    void placeholders_data()
    {
        QTest::addColumn<QString>("placeholder");
        QTest::addColumn<QString>("expected");
        // Two prefixes are in use: border colour and border width carry "vl", while the other
        // rows, border image among them, carry "zt4". A text containing these markers has to match
        // them exactly, including the doubled percent signs at both ends.
        QTest::newRow("border colour") << SharedConstants::borderColorPlaceholder << "%%vl-border-color%%";
        QTest::newRow("border width") << SharedConstants::borderWidthPlaceholder << "%%vl-border-width%%";
        QTest::newRow("device width") << SharedConstants::deviceWidthPlaceholder << "%%zt4-new-device-width%%";
        QTest::newRow("device height") << SharedConstants::deviceHeightPlaceholder << "%%zt4-new-device-height%%";
        QTest::newRow("border image") << SharedConstants::borderImagePlaceholder << "%%zt4-webkit-border-image%%";
        QTest::newRow("frame path") << SharedConstants::framePathPlaceholder << "%%zt4-frame-path%%";
        QTest::newRow("frame width") << SharedConstants::frameWidthPlaceholder << "%%zt4-frame-width%%";
        QTest::newRow("frame height") << SharedConstants::frameHeightPlaceholder << "%%zt4-frame-height%%";
        QTest::newRow("top margin") << SharedConstants::topMarginPlaceholder << "%%zt4-top-margin%%";
        QTest::newRow("left margin") << SharedConstants::leftMarginPlaceholder << "%%zt4-left-margin%%";
    }
    void placeholders()
    {
        QFETCH(QString, placeholder);
        QFETCH(QString, expected);
        QCOMPARE(placeholder, expected);
    }

    void deviceProfilesFallBackToNova()
    {
        // The position matters here: these two lists must start with this profile, and their later
        // entries are left open. The manga list is compared as a whole, so adding a profile to it
        // fails the test.
        QCOMPARE(SharedConstants::deviceModes.first(), QStringLiteral("Pellix Nova"));
        QCOMPARE(SharedConstants::bookDeviceModes.first(), QStringLiteral("Pellix Nova"));
        QCOMPARE(SharedConstants::mangaDeviceModes, QStringList{QStringLiteral("Pellix Merrowdale")});
    }

    void languageMapOrder()
    {
        const QStringList codes = SharedConstants::languageNames.keys();
        // The total and both ends are checked first, so an added or removed code shows up even
        // when the neighbours examined below are unaffected.
        QCOMPARE(codes.size(), 33);
        QCOMPARE(codes.first(), QStringLiteral("af"));
        QCOMPARE(codes.last(), QStringLiteral("zh"));
        // If "co" were absent, indexOf would give -1 and the next line would read entry 0, which
        // is "af". The comparison with "cy-GB" would then fail, so a missing code does not go
        // unnoticed.
        const int co = codes.indexOf(QStringLiteral("co"));
        QCOMPARE(codes.at(co + 1), QStringLiteral("cy-GB"));
        QCOMPARE(codes.at(co + 2), QStringLiteral("da"));
        // These names contain letters outside ASCII, so the expected bytes are decoded explicitly
        // as UTF-8. A constant read with another encoding would not match.
        QCOMPARE(SharedConstants::languageNames.value(QStringLiteral("frp")), QString::fromUtf8("Provençal"));
        QCOMPARE(SharedConstants::languageNames.value(QStringLiteral("nb")), QString::fromUtf8("Bokmål Norwegian"));
    }

    void defaultGeometriesDecode()
    {
        // Comic and manga share one geometry while kids has its own, although all three have the
        // same length. The size alone would not reveal that two of them had been swapped.
        QCOMPARE(SharedConstants::defaultComicGeometry.size(), 46);
        QCOMPARE(SharedConstants::defaultKidsGeometry.size(), 46);
        QCOMPARE(SharedConstants::defaultMangaGeometry, SharedConstants::defaultComicGeometry);
        QVERIFY(SharedConstants::defaultKidsGeometry != SharedConstants::defaultComicGeometry);

        QMainWindow window;
        // restoreGeometry returns false for data it does not recognise, so success shows that the
        // bytes are a usable saved geometry and not merely of the right length.
        QVERIFY(window.restoreGeometry(SharedConstants::defaultComicGeometry));
        QVERIFY(window.restoreGeometry(SharedConstants::defaultKidsGeometry));
    }

    // Each kind's built-in arrangement: docks by area, shown or hidden and
    // tabbed, toolbars by line and shown or hidden.
    void defaultStatesRestore_data()
    {
        // A row holds the saved state, the toolbars of the first and second line from left to
        // right, and the names expected to be shown. Docks and toolbars absent from the last list
        // must be hidden: the comic row creates 6 docks and 6 toolbars, of which 2 are shown and
        // 10 hidden.
        QTest::addColumn<QByteArray>("state");
        QTest::addColumn<QStringList>("firstLine");
        QTest::addColumn<QStringList>("secondLine");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("comic") << SharedConstants::defaultComicState
                               << QStringList{"FileToolbar", "ViewToolbar", "PageToolbar"}
                               << QStringList{"PanelToolbar", "ComicToolBar", "RichTextToolbar"}
                               << QStringList{"BookManager", "ComicToolBar"};
        QTest::newRow("kids") << SharedConstants::defaultKidsState
                              << QStringList{"FileToolbar", "ViewToolbar", "PageToolbar"}
                              << QStringList{"RichTextToolbar"} << QStringList{"BookManager", "RichTextToolbar"};
        QTest::newRow("manga") << SharedConstants::defaultMangaState
                               << QStringList{"FileToolbar", "ViewToolbar", "PageToolbar", "MangaToolbar"}
                               << QStringList()
                               << QStringList{"BookManager", "PanelManagerDock", "ViewToolbar", "MangaToolbar"};
    }
    void defaultStatesRestore()
    {
        QFETCH(QByteArray, state);
        QFETCH(QStringList, firstLine);
        QFETCH(QStringList, secondLine);
        QFETCH(QStringList, shown);
        QMainWindow window;
        window.setCentralWidget(new QTextEdit);
        QStringList names;
        for (const char* name : {"BookManager", "FontManagerDockWidget", "PanelManagerDock", "ImageManager",
                                 "PropertiesDock", "ConsoleDock"}) {
            auto* dock = new QDockWidget(QString::fromLatin1(name), &window);
            // restoreState finds docks and toolbars by object name, not by title, so the names
            // must be set and the widgets added before the state is restored.
            dock->setObjectName(QString::fromLatin1(name));
            // Docks start at the top and toolbars at the bottom, places where none of them is
            // expected later. The area checks can therefore pass only if the state has moved them.
            window.addDockWidget(Qt::TopDockWidgetArea, dock);
            names << dock->objectName();
        }
        for (const QString& name : firstLine + secondLine) {
            auto* bar = new QToolBar(name);
            bar->setObjectName(name);
            // Adding the toolbar hands it to the window, which deletes it together with the docks
            // and the central widget.
            window.addToolBar(Qt::BottomToolBarArea, bar);
            names << name;
        }
        window.show();
        QVERIFY(!state.isEmpty());
        // The second argument is the version the state was saved with; on a mismatch restoreState
        // returns false and changes nothing.
        QVERIFY(window.restoreState(state, 0));

        const auto dock = [&](const char* name) { return window.findChild<QDockWidget*>(QLatin1String(name)); };
        QCOMPARE(window.dockWidgetArea(dock("BookManager")), Qt::LeftDockWidgetArea);
        for (const char* name : {"FontManagerDockWidget", "PanelManagerDock", "ImageManager"})
            QCOMPARE(window.dockWidgetArea(dock(name)), Qt::RightDockWidgetArea);
        for (const char* name : {"PropertiesDock", "ConsoleDock"})
            QCOMPARE(window.dockWidgetArea(dock(name)), Qt::BottomDockWidgetArea);

        // The second line starts with a break.
        for (const QString& name : firstLine) {
            auto* bar = window.findChild<QToolBar*>(name);
            QCOMPARE(window.toolBarArea(bar), Qt::TopToolBarArea);
            // A break reported before the very first toolbar is tolerated because it splits
            // nothing. A break before a later one would push it onto another line.
            QVERIFY(!window.toolBarBreak(bar) || name == firstLine.first());
        }
        for (const QString& name : secondLine) {
            auto* bar = window.findChild<QToolBar*>(name);
            QCOMPARE(window.toolBarArea(bar), Qt::TopToolBarArea);
            // Exactly one break is expected, before the first toolbar of this line. In the comic
            // row PanelToolbar has it and the next two do not; in the manga row the line is empty
            // and the loop does not run.
            QCOMPARE(window.toolBarBreak(bar), name == secondLine.first());
        }
        for (const QString& name : names) {
            auto* widget = window.findChild<QWidget*>(name);
            // isHidden tells whether the widget itself was hidden, which is what the state
            // records, and it does not depend on whether its parents are on screen.
            QCOMPARE(!widget->isHidden(), shown.contains(name));
        }
        // Tabs are listed once shown.
        for (const char* name : {"FontManagerDockWidget", "PanelManagerDock", "ImageManager", "ConsoleDock"})
            dock(name)->show();
        // The result leaves out the dock that is asked about, so a pair of tabs gives one entry.
        // The font dock shares the right area with these two but stands apart from their tabs.
        QCOMPARE(window.tabifiedDockWidgets(dock("PanelManagerDock")), QList<QDockWidget*>{dock("ImageManager")});
        QVERIFY(window.tabifiedDockWidgets(dock("FontManagerDockWidget")).isEmpty());
        QVERIFY(window.tabifiedDockWidgets(dock("ConsoleDock")).isEmpty());

        // The corners belong to the side dock areas.
        QCOMPARE(window.corner(Qt::TopLeftCorner), Qt::LeftDockWidgetArea);
        QCOMPARE(window.corner(Qt::BottomLeftCorner), Qt::LeftDockWidgetArea);
        QCOMPARE(window.corner(Qt::TopRightCorner), Qt::RightDockWidgetArea);
        QCOMPARE(window.corner(Qt::BottomRightCorner), Qt::RightDockWidgetArea);
    }

    void versionStamp()
    {
        QCOMPARE(appShortName(), QStringLiteral("TZRA"));
        const QStringList parts = appVersionStamp().split(QLatin1Char('/'));
        // The count is checked before the parts are read, since a failed comparison leaves the
        // function and so keeps the indexes below within range.
        QCOMPARE(parts.size(), 4);
        QCOMPARE(parts.at(0), QStringLiteral("TZRA"));
        QCOMPARE(parts.at(1), QStringLiteral("1.003"));
        // The stamp has the form "TZRA/1.003/x/y". The third part must have some content, while
        // the fourth only has to be present, because split keeps empty parts.
        QVERIFY(!parts.at(2).isEmpty());
    }
};

SL_TEST_MAIN(SharedConstantsTest)
#include "tst_sharedconstants.moc"
