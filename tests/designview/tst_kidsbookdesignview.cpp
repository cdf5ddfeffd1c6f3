/*
 * Runs the kids' book editor in a real web view and checks both sides of it: the script in the
 * page and the page model behind the view. Each test makes a book on disk, shows a page, edits it
 * through script, toolbar, menu or mouse, and then compares the saved model with what the view
 * shows. Loading takes time, so pages are set through KidsBooks::loadedAfter() where the test goes
 * on to use the loaded page. The view holds a plain pointer to its page, so the view has to let go
 * of a page before the book that owns it is destroyed.
 */
#include "TestMain.h"

#include "ActionPluginWidget.h"
#include "Artefacts.h"
#include "ElementTypes.h"
#include "KidsBookDesignView.h"
#include "KidsBookFixture.h"
#include "KidsBookJSB.h"
#include "KidsBookProcessor.h"
#include "KidsBookToolbar.h"
#include "LocalizationUtils.h"
#include "LogCapture.h"
#include "MarkingTranslator.h"
#include "MetricsBridge.h"
#include "PluginWidget.h"
#include "PropertiesBridge.h"
#include "PropertiesDock.h"
#include "QDomUtils.h"
#include "QFileUtils.h"
#include "RichtextBridge.h"
#include "ScriptedDialogs.h"
#include "VLQWebView.h"
#include "ViewTeardown.h"
#include "ZoomLevelComboBox.h"
#include "ZoomToolbar.h"

#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QPointer>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <QWebFrame>

#include <memory>

using Pellix::KidsBookPage;

// The kids' book design view off screen, on pages of books the factory made.
class KidsBookDesignViewTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_temp;
    // Its files lie in m_temp, so it is declared after that folder and destroyed before it.
    std::unique_ptr<Pellix::KidsBook> m_book;
    // Declared last and so destroyed first, while the page it points to still exists.
    std::unique_ptr<KidsBookDesignView> m_view;

    // The language is that of the book and not of the interface; autoDetectOnlyInEnglish() sets
    // the two apart.
    void makeBook(bool spread, int pages = 1, const QString& language = QStringLiteral("en"))
    {
        m_book = KidsBooks::make(m_temp->filePath(QStringLiteral("book")), m_temp->filePath(QStringLiteral("src")),
                                 spread, pages, KidsBooks::defaultPicture, language);
        // A failing QVERIFY returns from this helper only. The calling test is marked as failed
        // but goes on to its next line.
        QVERIFY(m_book);
    }
    // Returns the result of the wait for the load, so callers wrap it in QVERIFY; scripts
    // evaluated before the page is loaded would not find the editor's objects.
    bool show(int index)
    {
        KidsBookPage* page = KidsBooks::page(m_book.get(), index);
        return KidsBooks::loadedAfter(m_view.get(), [this, page] { m_view->setPageAndReload(page); });
    }
    QVariant evaluate(const QString& script) const
    {
        // The frame is looked up for every call and not kept, because a reload puts a new document
        // in place.
        return DesignView::designFrame(m_view->webView())->evaluateJavaScript(script);
    }

private slots:
    // Runs before every test function and every data row, so no view or folder is shared between
    // them.
    void init()
    {
        m_temp = std::make_unique<QTemporaryDir>();
        m_view = std::make_unique<KidsBookDesignView>();
        // A fixed size gives the page a fixed place, which the tests that click at computed points
        // need.
        m_view->resize(1200, 800);
    }
    void cleanup()
    {
        // Fetched while the view still exists. It is null in tests that have already given up the
        // view themselves.
        PropertiesDock* dock = m_view ? m_view->propertiesDock() : nullptr;
        m_view.reset();
        // The dock has no parent and is still there when the view has gone. Deleting it here does
        // not depend on the event loop, which pluginsGoWithTheView() has to stand in for by hand.
        delete dock;
        // After the view, which may still point to one of its pages.
        m_book.reset();
        // The interface language is shared by all tests, and autoDetectOnlyInEnglish() changes it.
        LocalizationUtils::setLanguage(QStringLiteral("en"));
    }

    // Pins what the rest of the program reads from a view without a page: names, the order of the
    // four plug-ins, and the menu for each kind of element.
    void form()
    {
        QCOMPARE(m_view->getWidget(), m_view.get());
        QCOMPARE(m_view->objectName(), QStringLiteral("KidsBookDesignView"));
        QCOMPARE(m_view->webView()->objectName(), QStringLiteral("wvDesignView"));
        QCOMPARE(m_view->webView()->contextMenuPolicy(), Qt::CustomContextMenu);
        const QList<PluginWidget*> plugins = m_view->getPluginWidgets();
        QCOMPARE(plugins.size(), 4);
        // QCOMPARE needs both sides to have one type, and the cast to the base class also adjusts
        // the address where a class has several bases.
        QCOMPARE(plugins.at(0), static_cast<PluginWidget*>(m_view->propertiesDock()));
        QCOMPARE(plugins.at(1), static_cast<PluginWidget*>(m_view->editCssAction()));
        QCOMPARE(plugins.at(2), static_cast<PluginWidget*>(m_view->kidsBookToolbar()));
        QCOMPARE(plugins.at(3), static_cast<PluginWidget*>(m_view->zoomToolbar()));
        QCOMPARE(m_view->editCssAction()->text(), QStringLiteral("Edit CSS"));
        // Without a parent, the dock is not deleted along with the view's children, which is why
        // cleanup() deals with it separately.
        QVERIFY(!m_view->propertiesDock()->parent());
        QStringList menus;
        // Joins each menu's entries into one string, so a single comparison covers the texts,
        // their number and their order for all four element types.
        for (int type : {int(FS), int(BASETEXTWITHTEXTPOPUP), int(TAPTARGET), int(BASETEXTONLY)}) {
            QStringList texts;
            for (QAction* action : m_view->contextMenu(type)->actions())
                texts << action->text();
            menus << texts.join(QLatin1Char('|'));
        }
        QCOMPARE(menus, (QStringList{"Add Pop-Up|Add Text", "Delete Pop-Up and Text|Delete Pop-Up",
                                     "Delete Pop-Up|Auto Detect Text", "Delete Text|Create Pop-up"}));
        // These two kinds have no menu at all, and showContextMenu() has to cope with the null
        // pointer.
        QVERIFY(!m_view->contextMenu(OUTSIDE) && !m_view->contextMenu(TEXTPOPUP));
    }

    // Plug-ins no main window placed go with the view: the dock has no
    // parent, the toolbars and the action are the view's children.
    void pluginsGoWithTheView()
    {
        // A QPointer turns null when its object is destroyed, so it can be asked after the view
        // has gone.
        QPointer<PropertiesDock> dock = m_view->propertiesDock();
        QPointer<QObject> toolbar = m_view->kidsBookToolbar();
        QPointer<QObject> zoom = m_view->zoomToolbar();
        QPointer<QObject> editCss = m_view->editCssAction();
        QVERIFY(dock && toolbar && zoom && editCss);
        m_view.reset();
        // Objects released with deleteLater() go only when this event is handled. No event loop
        // runs here, so the events are delivered by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!dock);
        QVERIFY(!toolbar && !zoom && !editCss);
    }

    // The page is shown with its four objects, ready, and not dirty.
    void showsPagesTheModelMade_data()
    {
        QTest::addColumn<bool>("spread");
        QTest::newRow("single page") << false;
        QTest::newRow("spread") << true;
    }
    void showsPagesTheModelMade()
    {
        QFETCH(bool, spread);
        makeBook(spread);
        // Created before the page is shown, as the timing line is written during the load.
        LogCapture log;
        QVERIFY(show(0));
        QVERIFY(m_view->isViewReady());
        // Loading the page into the editor is timed.
        static const QRegularExpression timed(
            QStringLiteral("^INFO MetricManager - TimerMetricEntry : .*page-ui-load:\\d+ms$"));
        // Exactly one timing line for one load; the milliseconds vary, so the pattern accepts any
        // number.
        QCOMPARE(log.lines().filter(timed).size(), 1);
        // Asks with typeof, which answers "undefined" for a missing name instead of throwing, so
        // one missing object shows up as one wrong entry in the list.
        QCOMPARE(evaluate(QStringLiteral("[typeof bridge, typeof richtextBridge, typeof propertyBridge,"
                                         " typeof metricsBridge, pageLoaded, locale]"))
                     .toList(),
                 (QVariantList{"object", "object", "object", "object", true, "en"}));
        QVERIFY(m_view->pageBridge() && m_view->richtextBridge() && m_view->propertiesBridge()
                && m_view->metricsBridge());
        // The dock must work on the same bridge object that the page's script calls.
        QCOMPARE(m_view->propertiesDock()->bridge(), m_view->propertiesBridge());
        // A spread has a box for each half, so its right half is measured; it is 500 wide, like
        // the box of a single page.
        const QString box = spread ? QStringLiteral("#page-img-right") : QStringLiteral("#page-img");
        QCOMPARE(evaluate(QStringLiteral("$('%1').width()").arg(box)).toInt(), 500);
        QCOMPARE(m_view->getStyleSheetPaths().size(), 2);
        // Compared as HTML and not as text, so differences in notation do not count. Equality
        // means that loading alone has not altered the page.
        QVERIFY(QDomUtils::isSameHtml(m_view->getHTMLFromView(), KidsBooks::page(m_book.get(), 0)->designViewHtml()));
        // The same page again is ready again.
        QVERIFY(show(0));
        QVERIFY(m_view->isViewReady());
        // The page's images are found beside the page.
        QVERIFY(evaluate(QStringLiteral("$('%1').css('background-image')").arg(box))
                    .toString()
                    .startsWith(QStringLiteral("url(") + QUrl::fromLocalFile(m_book->bookFolder()).toString()));
    }

    // Each document gets new objects; the old ones go.
    void bridgesReplacedOnReload()
    {
        makeBook(true, 2);
        QVERIFY(show(0));
        // Kept as QPointers, since the second load destroys these objects and plain pointers could
        // not tell that.
        const QPointer<Pellix::KidsBookJSB> page = m_view->pageBridge();
        const QPointer<RichtextBridge> richtext = m_view->richtextBridge();
        const QPointer<PropertiesBridge> properties = m_view->propertiesBridge();
        const QPointer<Pellix::Metrics::MetricsBridge> metrics = m_view->metricsBridge();
        QVERIFY(show(1));
        // All four have to be null: an old bridge still alive could pass calls for a page that is
        // no longer shown.
        QVERIFY(!page && !richtext && !properties && !metrics);
        // Dock and toolbar keep a bridge of their own, so the view has to hand them the new ones
        // after each load.
        QCOMPARE(m_view->propertiesDock()->bridge(), m_view->propertiesBridge());
        QCOMPARE(m_view->kidsBookToolbar()->richtextBridge(), m_view->richtextBridge());
    }

    // Text added, saved into the model and shown again: the view is clean.
    void saveReloadClean()
    {
        makeBook(true);
        QVERIFY(show(0));
        ScriptedDialogs dialogs;
        // Queued before the click, because the dialog opens during the click and takes its answer
        // there.
        dialogs.answerDialog(QDialog::Accepted);
        m_view->kidsBookToolbar()->addTextButton()->click();
        QCOMPARE(dialogs.count(ScriptedDialogs::Dialog), 1);
        QCOMPARE(dialogs.last(ScriptedDialogs::Dialog).className, QStringLiteral("DontShowAgainDialog"));
        // The first element added gets number 1 in its ids. The text is set from script, past the
        // toolbar, and the view still has to notice the change.
        evaluate(QStringLiteral("document.getElementById('crvx-vl-txt-1').innerHTML = 'Goodnight';"));
        QVERIFY(m_view->isDirty());
        m_view->save();
        QVERIFY(!m_view->isDirty());
        KidsBookPage* page = KidsBooks::page(m_book.get(), 0);
        // One save writes to two places: the text goes into the page's HTML, and the rule for its
        // container into the page-level CSS.
        QVERIFY(page->editedHtml().contains(QStringLiteral("Goodnight")));
        QVERIFY(page->pageLevelCss()->contains(QStringLiteral("#crvx-vl-txt-cont-1")));
        QVERIFY(show(0));
        // Showing the saved page adds the editor's own classes to it again, and that must not
        // count as an edit.
        QVERIFY(!m_view->isDirty());
        QCOMPARE(evaluate(QStringLiteral("$('#crvx-vl-txt-1').text()")).toString(), QStringLiteral("Goodnight"));
        QCOMPARE(evaluate(QStringLiteral("$('#crvx-vl-txt-1').hasClass(CustomClasses.editable)")).toBool(), true);
    }

    // An empty or missing page body never replaces the page's body.
    void emptyBodyKeepsTheModel_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::newRow("empty") << QStringLiteral("''");
        // A number is a case of its own because a plain conversion would turn it into the string
        // "5" and accept that as a body.
        QTest::newRow("a number") << QStringLiteral("5");
        QTest::newRow("nothing") << QStringLiteral("undefined");
    }
    void emptyBodyKeepsTheModel()
    {
        QFETCH(QString, answer);
        makeBook(false);
        QVERIFY(show(0));
        KidsBookPage* page = KidsBooks::page(m_book.get(), 0);
        const QString before = page->editedHtml();
        // Replaces the editor's function in the loaded page, so the next save gets the unusable
        // answer instead of the HTML.
        evaluate(QStringLiteral("VLKidsEdit.getHTMLBody = function () { return %1; };").arg(answer));
        LogCapture log;
        m_view->save();
        QCOMPARE(page->editedHtml(), before);
        // The page keeps its body, and the refused answer is logged as one error.
        QCOMPARE(log.count(QStringLiteral("ERROR"), QStringLiteral("gave no page body")), 1);
    }

    // A page's own scripts and event attributes neither run in the editor
    // nor survive a save from it.
    void pageScriptsDoNotRun()
    {
        makeBook(false);
        KidsBookPage* page = KidsBooks::page(m_book.get(), 0);
        const QString file = page->filePath();
        // Writes four traces into the file: an onload and a script in the body, a script in the
        // head, and a mouse handler on the fs element. The three that could run by themselves each
        // set a window variable of their own, so a failure names the culprit.
        QString html = QFileUtils::readHtmlFile(file);
        html.replace(QStringLiteral("<body>"),
                     QStringLiteral("<body onload=\"window.pageOnload = true;\"><script type=\"text/javascript\">"
                                    "window.pageScript = true;</script>"));
        html.replace(QStringLiteral("</head>"),
                     QStringLiteral("<script type=\"text/javascript\">window.headScript = true;</script></head>"));
        html.replace(QStringLiteral("class=\"fs\""), QStringLiteral("class=\"fs\" onmouseover=\"window.hovered = 1\""));
        {
            // The block closes the file, which writes out its buffer before the factory reads the
            // book.
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
            out.write(html.toUtf8());
        }
        // Opened anew from disk, because the pages of m_book were made before the file was
        // changed.
        std::unique_ptr<Pellix::FixedLayoutBook> opened(Pellix::BookFactory::instance()->openBook(m_book->opfPath()));
        QVERIFY(opened);
        auto* openedPage = static_cast<KidsBookPage*>(opened->page(0));
        QVERIFY(KidsBooks::loadedAfter(m_view.get(), [&] { m_view->setPageAndReload(openedPage); }));
        // Each window variable would have another type if its script had run. The last entry asks
        // whether the handler attribute itself is gone from the page.
        QCOMPARE(evaluate(QStringLiteral("[typeof window.pageOnload, typeof window.pageScript, "
                                         "typeof window.headScript, $('div.fs').attr('onmouseover') === undefined]"))
                     .toList(),
                 (QVariantList{"undefined", "undefined", "undefined", true}));
        // An edit, so that the editor writes the page.
        evaluate(QStringLiteral("$('div.fs').first().append('<p>edited</p>');"));
        m_view->save();
        const QString saved = openedPage->editedHtml();
        QVERIFY(saved.contains(QStringLiteral("edited")));
        QVERIFY(!saved.contains(QStringLiteral("pageScript")) && !saved.contains(QStringLiteral("headScript")));
        QVERIFY(!saved.contains(QStringLiteral("onload")) && !saved.contains(QStringLiteral("onmouseover")));
        // The picture box is still there, so the scripts were not removed by dropping the whole
        // body.
        QVERIFY(saved.contains(QStringLiteral("page-img")));
        // The opened book is local and dies at the end of this test, before cleanup() destroys the
        // view, so the view must drop its page now.
        m_view->setPageAndReload(nullptr);
    }

    // A page whose markup the cleaner cannot settle (a pre that loses one
    // leading line break on every reading) is not shown: the page shown
    // before goes, a message takes its place, and nothing writes the page.
    void unshowablePageReplacesThePageBefore()
    {
        makeBook(false, 2);
        KidsBookPage* made = KidsBooks::page(m_book.get(), 1);
        QString html = QFileUtils::readHtmlFile(made->filePath());
        // HTML parsing drops a line break that directly follows the opening pre tag. A run of
        // breaks therefore shrinks by one on each reading, and two passes in a row never agree
        // until the run is used up.
        html.replace(QStringLiteral("</body>"), QStringLiteral("<pre>\n\n\n\n\n\n\n\nverse</pre></body>"));
        {
            QFile out(made->filePath());
            QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
            out.write(html.toUtf8());
        }
        // Taken after the change above, as the reference for the claim that the file is left as it
        // is.
        const QByteArray fileBefore = QFileUtils::readFile(made->filePath());
        std::unique_ptr<Pellix::FixedLayoutBook> opened(Pellix::BookFactory::instance()->openBook(m_book->opfPath()));
        QVERIFY(opened);
        auto* shown = static_cast<KidsBookPage*>(opened->page(0));
        auto* unshowable = static_cast<KidsBookPage*>(opened->page(1));
        QVERIFY(KidsBooks::loadedAfter(m_view.get(), [&] { m_view->setPageAndReload(shown); }));
        // Leaves an unsaved edit on the first page. A save after the switch must not carry that
        // page's content over into the second one.
        evaluate(QStringLiteral("VLKidsEdit.addBaseTextWithTextPopup({left: 50, top: 50}, 200, 100, true);"));

        LogCapture log;
        // Called without waiting for a load: the message page has to be in place when the call
        // returns, as the checks below follow at once.
        m_view->setPageAndReload(unshowable);
        // The view reports the new page as its own although it does not show it, so it is the
        // view's readiness that has to hold back a save.
        QCOMPARE(m_view->getPage(), static_cast<Pellix::Page*>(unshowable));
        QWebFrame* top = m_view->webView()->page()->mainFrame();
        // No child frame and no editor script are left, so nothing of the page before can still be
        // edited behind the message.
        QVERIFY(top->childFrames().isEmpty());
        QCOMPARE(top->evaluateJavaScript(QStringLiteral("typeof VLKidsEdit")).toString(), QStringLiteral("undefined"));
        QCOMPARE(top->toPlainText().trimmed(),
                 KidsBookDesignView::tr("This page cannot be shown. Its file is left as it is."));
        QCOMPARE(log.count(QStringLiteral("WARN"), QStringLiteral("it is not shown")), 1);
        QVERIFY(!Artefacts::save(m_view.get()).isEmpty());

        QVERIFY(!m_view->isViewReady());
        m_view->save();
        // Asks the whole opened book, so it covers the edited first page as well as the second.
        QVERIFY(!opened->isModified());
        QCOMPARE(QFileUtils::readFile(unshowable->filePath()), fileBefore);

        // The next page is shown as ever.
        QVERIFY(KidsBooks::loadedAfter(m_view.get(), [&] { m_view->setPageAndReload(shown); }));
        QCOMPARE(evaluate(QStringLiteral("typeof VLKidsEdit")).toString(), QStringLiteral("object"));
        // Here too the opened book ends before the view does, so the page is let go first.
        m_view->setPageAndReload(nullptr);
    }

    // A click beside the page ends the edit in the page.
    void clickBesideThePageEndsTheEdit()
    {
        makeBook(false);
        m_view->show();
        // The click goes through the window system's events, so the window has to be on screen
        // first.
        QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
        QVERIFY(show(0));
        evaluate(QStringLiteral("VLKidsEdit.addBaseTextWithTextPopup({left: 50, top: 50}, 200, 100, true);"
                                "VLKidsEdit.setCurrentEditElement('crvx-vl-txt-1');"));
        const QString editedType = QStringLiteral("VLKidsEdit.getCurrentEditElement().elementType");
        // Makes sure that the text really is being edited; otherwise the final check could pass
        // without the click having done anything.
        QCOMPARE(evaluate(editedType).toInt(), int(BASETEXTWITHTEXTPOPUP));
        // On the frame drawn around the page.
        const QRect page = DesignView::designFrame(m_view->webView())->geometry();
        // QRect::right() is the last column inside the rectangle, so 4 more lies outside the page.
        // Half the height keeps the point clear of the corners.
        const QPoint beside(page.right() + 4, page.center().y());
        // Guards the computed point: outside the web view, the press would test nothing.
        QVERIFY(m_view->webView()->rect().contains(beside));
        QTest::mousePress(m_view->webView(), Qt::LeftButton, Qt::NoModifier, beside);
        QTest::mouseRelease(m_view->webView(), Qt::LeftButton, Qt::NoModifier, beside);
        // The current element is now OUTSIDE, the kind for which form() finds no context menu.
        QCOMPARE(evaluate(editedType).toInt(), int(OUTSIDE));
    }

    // A new interface language: the page is saved and shown again, and the
    // form and "Edit CSS" take the new texts.
    void languageChange()
    {
        makeBook(false);
        QVERIFY(show(0));
        evaluate(QStringLiteral("VLKidsEdit.addBaseTextWithTextPopup({left: 50, top: 50}, 200, 100, true);"
                                "document.getElementById('crvx-vl-txt-1').innerHTML = 'Goodnight';"));
        KidsBookPage* page = KidsBooks::page(m_book.get(), 0);
        // Shows that the text is not yet in the model, so its presence further down is due to the
        // language change alone.
        QVERIFY(!page->editedHtml().contains(QStringLiteral("Goodnight")));

        // Puts brackets around the texts of the one context it is given, so a text that was set
        // again can be told from one left over from before.
        MarkingTranslator translator({QStringLiteral("KidsBookDesignView")});
        // Runs on every way out of the test, including the early return of a failed check, so no
        // later test sees bracketed texts. It is declared after the translator and so runs while
        // that still exists.
        const auto removeTranslator = qScopeGuard([&] { translator.remove(); });
        // Installing the translator triggers the reload, so the wait wraps the installation
        // itself.
        QVERIFY(KidsBooks::loadedAfter(m_view.get(), [&] { translator.install(); }));
        // The save has to come before the reload; in the other order the typed text would be lost.
        QVERIFY(page->editedHtml().contains(QStringLiteral("Goodnight")));
        QCOMPARE(evaluate(QStringLiteral("$('#crvx-vl-txt-1').text()")).toString(), QStringLiteral("Goodnight"));
        QCOMPARE(m_view->editCssAction()->text(), QStringLiteral("[Edit CSS]"));
        QCOMPARE(m_view->editCssAction()->toolTip(), QStringLiteral("[Edit CSS]"));
        QStringList texts;
        for (QAction* action : m_view->contextMenu(FS)->actions())
            texts << action->text();
        QCOMPARE(texts, (QStringList{"[Add Pop-Up]", "[Add Text]"}));
    }

    // Which menu a right-click shows, by what is being edited.
    void contextMenus_data()
    {
        // The script in "select" sets what is being edited. An empty "menu" means that none may
        // appear.
        QTest::addColumn<QString>("select");
        QTest::addColumn<QString>("menu");
        QTest::newRow("page") << QStringLiteral("VLKidsEdit.resetCurrentEditElement(false);")
                              << QStringLiteral("Add Pop-Up|Add Text");
        QTest::newRow("text with pop-up") << QStringLiteral("VLKidsEdit.setCurrentEditElement('crvx-vl-txt-1');")
                                          << QStringLiteral("Delete Pop-Up and Text|Delete Pop-Up");
        QTest::newRow("text") << QStringLiteral("VLKidsEdit.setCurrentEditElement('crvx-vl-txt-3');")
                              << QStringLiteral("Delete Text|Create Pop-up");
        QTest::newRow("tap target") << QStringLiteral("VLKidsEdit.setCurrentEditElement('crvx-vl-txt-2');")
                                    << QStringLiteral("Delete Pop-Up|Auto Detect Text");
        QTest::newRow("pop-up") << QStringLiteral("VLKidsEdit.setCurrentEditElement('crvx-vl-txt-mag-1');")
                                << QString();
        QTest::newRow("outside") << QStringLiteral("VLKidsEdit.resetCurrentEditElement(true);") << QString();
    }
    void contextMenus()
    {
        QFETCH(QString, select);
        QFETCH(QString, menu);
        makeBook(true);
        QVERIFY(show(0));
        // Numbers run on across the kinds: 1 is a text with pop-up, 2 a tap target, and 3 a text
        // that loses its pop-up again. Together they offer every kind of element the rows select.
        evaluate(QStringLiteral("VLKidsEdit.addBaseTextWithTextPopup({left: 50, top: 50}, 200, 100, true);"
                                "VLKidsEdit.addTapTargetWithTextPopup({left: 600, top: 50}, 200, 100, true);"
                                "VLKidsEdit.addBaseTextWithTextPopup({left: 50, top: 400}, 200, 100, true);"
                                "VLKidsEdit.removeTextPopupOnly(document.getElementById('crvx-vl-anchor-3'));"));
        evaluate(select);
        ScriptedDialogs dialogs;
        m_view->showContextMenu(QPoint(10, 10));
        if (menu.isEmpty()) {
            // No menu was opened at all, which is stricter than an empty one.
            QCOMPARE(dialogs.count(ScriptedDialogs::Menu), 0);
        } else {
            QCOMPARE(dialogs.count(ScriptedDialogs::Menu), 1);
            QCOMPARE(dialogs.last(ScriptedDialogs::Menu).text, menu);
        }
    }

    // "Auto Detect Text" only when the interface and the book are English.
    void autoDetectOnlyInEnglish_data()
    {
        QTest::addColumn<QString>("interfaceLanguage");
        QTest::addColumn<QString>("bookLanguage");
        QTest::addColumn<bool>("offered");
        QTest::newRow("en, en") << "en"
                                << "en" << true;
        QTest::newRow("de, en") << "de"
                                << "en" << false;
        QTest::newRow("en, fr") << "en"
                                << "fr" << false;
    }
    void autoDetectOnlyInEnglish()
    {
        QFETCH(QString, interfaceLanguage);
        QFETCH(QString, bookLanguage);
        QFETCH(bool, offered);
        // Set before the book is made and shown, so that everything built from here on sees this
        // language.
        LocalizationUtils::setLanguage(interfaceLanguage);
        makeBook(true, 1, bookLanguage);
        QVERIFY(show(0));
        // The tap target is the only element on the page and therefore gets number 1.
        evaluate(QStringLiteral("VLKidsEdit.addTapTargetWithTextPopup({left: 600, top: 50}, 200, 100, true);"
                                "VLKidsEdit.setCurrentEditElement('crvx-vl-txt-1');"));
        ScriptedDialogs dialogs;
        m_view->showContextMenu(QPoint(10, 10));
        QCOMPARE(dialogs.count(ScriptedDialogs::Menu), 1);
        // The menu appears in all rows; what depends on the two languages is whether this one
        // entry is visible in it.
        QCOMPARE(m_view->autoDetectTextAction()->isVisible(), offered);
    }

    // The script may ask that the next right-click shows nothing.
    void ignoreNextContextMenu()
    {
        makeBook(false);
        QVERIFY(show(0));
        evaluate(QStringLiteral("bridge.setContextMenuIgnored(true);"));
        QVERIFY(m_view->isContextMenuIgnored());
        ScriptedDialogs dialogs;
        m_view->showContextMenu(QPoint(10, 10));
        // The first call shows nothing and uses up the request, so the second one right after it
        // opens the menu as usual.
        QCOMPARE(dialogs.count(ScriptedDialogs::Menu), 0);
        m_view->showContextMenu(QPoint(10, 10));
        QCOMPARE(dialogs.count(ScriptedDialogs::Menu), 1);
    }

    // The chosen entry reaches the script as its code.
    void menuCodes_data()
    {
        QTest::addColumn<QString>("select");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("code");
        // Row names and entries are the same words here, while the code is the number that the
        // bridge's signal carries to the script.
        QTest::newRow("Add Text") << QStringLiteral("VLKidsEdit.resetCurrentEditElement(false);")
                                  << QStringLiteral("Add Text") << 0;
        QTest::newRow("Add Pop-Up") << QStringLiteral("VLKidsEdit.resetCurrentEditElement(false);")
                                    << QStringLiteral("Add Pop-Up") << 1;
        QTest::newRow("Create Pop-up") << QStringLiteral("VLKidsEdit.setCurrentEditElement('crvx-vl-txt-1');")
                                       << QStringLiteral("Create Pop-up") << 6;
    }
    void menuCodes()
    {
        QFETCH(QString, select);
        QFETCH(QString, entry);
        QFETCH(int, code);
        makeBook(false);
        QVERIFY(show(0));
        // Leaves one text without a pop-up, which is what "Create Pop-up" needs; the other two
        // rows only use it as something already on the page.
        evaluate(QStringLiteral("VLKidsEdit.addBaseTextWithTextPopup({left: 50, top: 50}, 200, 100, true);"
                                "VLKidsEdit.removeTextPopupOnly(document.getElementById('crvx-vl-anchor-1'));"));
        evaluate(select);
        // Taken after the page is shown, because each load replaces the bridge and a spy on the
        // old one would hear nothing.
        QSignalSpy callbacks(m_view->pageBridge(), &Pellix::KidsBookJSB::contextMenuCallback);
        ScriptedDialogs dialogs;
        // Names the entry to choose by its text; showContextMenu() below picks it up when the menu
        // opens.
        dialogs.answerMenu(entry);
        m_view->showContextMenu(QPoint(10, 10));
        QCOMPARE(callbacks.count(), 1);
        QCOMPARE(callbacks.first().first().toInt(), code);
        // Checks the effect as well as the number. Code 6 gives the text its pop-up back. The
        // other two add an element, and its anchor together with the one from the setup makes 2.
        if (code == 6)
            QVERIFY(evaluate(QStringLiteral("document.getElementById('crvx-vl-txt-mag-1') !== null")).toBool());
        else
            QCOMPARE(evaluate(QStringLiteral("$('a.app-crvx-magnify').length")).toInt(), 2);
    }

    // 150 % on the zoom box: the view zooms 1.5 and tells the script 1.5;
    // a zoom of 0 changes nothing the script divides by.
    void zoom()
    {
        makeBook(false);
        QVERIFY(show(0));
        QSignalSpy told(m_view->pageBridge(), &Pellix::KidsBookJSB::restoreZoomCallback);
        // Setting the text of the box is enough to start the zoom, and "150%" has to arrive as the
        // factor 1.5.
        m_view->zoomToolbar()->zoomComboBox()->setCurrentText(QStringLiteral("150%"));
        QVERIFY(!told.isEmpty());
        QCOMPARE(told.last().first().toDouble(), 1.5);
        QCOMPARE(m_view->webView()->zoomFactor(), 1.5);
        // The script keeps its own copy of the factor, so the copy, the bridge and the web view
        // are each asked and have to agree.
        QCOMPARE(evaluate(QStringLiteral("zoomValue")).toDouble(), 1.5);
        QCOMPARE(evaluate(QStringLiteral("bridge.getZoomValue()")).toDouble(), 1.5);
        // Zero is ignored, so both the view and the script stay at 1.5.
        m_view->zoomPage(0);
        QCOMPARE(m_view->getZoomValue(), 1.5);
        QCOMPARE(evaluate(QStringLiteral("zoomValue")).toDouble(), 1.5);
        QVERIFY(!Artefacts::save(m_view.get(), QStringLiteral("kids-design-view-150")).isEmpty());
    }

    // The toolbar's buttons reach the script through the view.
    void toolbarAddsThroughTheView()
    {
        makeBook(false);
        QVERIFY(show(0));
        ScriptedDialogs dialogs;
        // The button opens a dialog before it adds anything, so the answer has to be waiting.
        dialogs.answerDialog(QDialog::Accepted);
        m_view->kidsBookToolbar()->addPopupButton()->click();
        QCOMPARE(evaluate(QStringLiteral("$('a[data-app-crvx-vl-tap-target]').length")).toInt(), 1);
        // The view owns this bridge as its parent, so the bridge cannot outlive it.
        QCOMPARE(m_view->metricsBridge()->parent(), m_view.get());
    }

    // A book from the factory: text added, typed, styled from the toolbar
    // and given a pop-up, saved, and opened again by the factory.
    void endToEnd()
    {
        makeBook(true);
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
        QVERIFY(show(0));
        ScriptedDialogs dialogs;
        dialogs.answerDialog(QDialog::Accepted);
        m_view->kidsBookToolbar()->addTextButton()->click();
        // Takes away the pop-up that comes with a new text, so that creating one from the menu
        // later is a real step; the check below confirms that none is left.
        evaluate(QStringLiteral("VLKidsEdit.removeTextPopupOnly(document.getElementById('crvx-vl-anchor-1'));"));
        QCOMPARE(evaluate(QStringLiteral("$('div.target-mag').length")).toInt(), 0);

        QWebFrame* frame = DesignView::designFrame(m_view->webView());
        // The element's geometry counts from the frame's corner and the click from the web view's,
        // so the frame's position is added to the centre of the text.
        const QPoint inText = frame->geometry().topLeft()
                              + frame->findFirstElement(QStringLiteral("#crvx-vl-txt-1")).geometry().center();
        QTest::mouseClick(m_view->webView(), Qt::LeftButton, Qt::NoModifier, inText);
        // Selects the text already in the box, so that the typing replaces it instead of adding to
        // it.
        QTest::keyClick(m_view->webView(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(m_view->webView(), QStringLiteral("Goodnight Moon"));
        QCOMPARE(evaluate(QStringLiteral("$('#crvx-vl-txt-1').text()")).toString(), QStringLiteral("Goodnight Moon"));
        // The action is enabled because the click put the cursor into an editable text; triggering
        // a disabled action would do nothing.
        QVERIFY(m_view->kidsBookToolbar()->boldAction()->isEnabled());
        m_view->kidsBookToolbar()->boldAction()->trigger();
        m_view->kidsBookToolbar()->justifyAction()->trigger();

        // The same point as the click, with the text still being edited, so the menu offered is
        // the one for a text without a pop-up.
        dialogs.answerMenu(QStringLiteral("Create Pop-up"));
        m_view->showContextMenu(inText);
        QCOMPARE(evaluate(QStringLiteral("$('#crvx-vl-txt-mag-1').length")).toInt(), 1);

        // save() brings the edits into the model, and generateOpf() has to succeed before the book
        // can be opened again from its path.
        m_view->save();
        QVERIFY(m_book->generateOpf());
        // Copied out, because the book that knows the path is destroyed two lines further down.
        const QString opf = m_book->opfPath();
        // The view drops the page first, then the book goes. What is read below can therefore come
        // only from the files.
        m_view->setPageAndReload(nullptr);
        m_book.reset();

        std::unique_ptr<Pellix::FixedLayoutBook> opened(Pellix::BookFactory::instance()->openBook(opf));
        QVERIFY(opened);
        auto* page = static_cast<KidsBookPage*>(opened->page(0));
        QVERIFY(KidsBooks::loadedAfter(m_view.get(), [&] { m_view->setPageAndReload(page); }));
        // One value for each step above: the typed text, bold, justified, the ordinal from the
        // pop-up's data, and the pop-up itself, once.
        QCOMPARE(evaluate(QStringLiteral("[$('#crvx-vl-txt-1').text(), $('#crvx-vl-txt-1').css('font-weight'),"
                                         " $('#crvx-vl-txt-1').css('text-align'),"
                                         " getParsedMagnificationJson($('#crvx-vl-anchor-1')).ordinal,"
                                         " $('#crvx-vl-txt-mag-1').length]"))
                     .toList(),
                 (QVariantList{"Goodnight Moon", "bold", "justify", 1, 1}));
        // Opening a saved book again must not look like an edit.
        QVERIFY(!m_view->isDirty());
        QVERIFY(!Artefacts::save(m_view.get(), QStringLiteral("kids-design-view-reopened")).isEmpty());
        m_view->setPageAndReload(nullptr);
    }

    // A view closed while its page loads, or with its page shown: the page
    // goes while the view is whole.
    void closedWithItsPage_data()
    {
        QTest::addColumn<bool>("waitForPage");
        QTest::newRow("page loading") << false;
        QTest::newRow("page shown") << true;
    }
    void closedWithItsPage()
    {
        QFETCH(bool, waitForPage);
        makeBook(true);
        // Without the wait, the view is destroyed in the middle of the load; with it, after the
        // page has come up.
        if (waitForPage)
            QVERIFY(show(0));
        else
            m_view->setPageAndReload(KidsBooks::page(m_book.get(), 0));
        // Fetched before the view is handed over, since m_view can no longer be asked afterwards.
        QWebView* webView = m_view->webView();
        const QList<bool> whole = ViewTeardown::wholeWhileItsPageGoes(std::move(m_view), webView);
        // An empty list would also hold no false value, so the next check means something only if
        // at least one observation was made.
        QVERIFY(!whole.isEmpty());
        QCOMPARE(whole.count(false), 0);
    }

    // The off-screen processor makes no toolbars, docks or windows.
    void processorLeavesNoWidget()
    {
        // The view from init() already exists and is in both counts, so only the processor's own
        // widgets could make a difference.
        const int before = QApplication::topLevelWidgets().size();
        {
            Pellix::KidsBookProcessor processor;
            QVERIFY(processor.getPluginWidgets().isEmpty());
            // With no widgets made, these are null, and code that shares the view's interface has
            // to allow for that.
            QVERIFY(!processor.propertiesDock() && !processor.kidsBookToolbar() && !processor.zoomToolbar());
            QCOMPARE(processor.viewObject(), static_cast<QObject*>(&processor));
        }
        // Counted after the block has destroyed the processor, so a window it left behind would
        // show here.
        QCOMPARE(QApplication::topLevelWidgets().size(), before);
    }
};

// As the test class is defined in this source file, its moc output is included right below.
SL_TEST_MAIN(KidsBookDesignViewTest)
#include "tst_kidsbookdesignview.moc"
