#include "TestMain.h"

#include "DesignViewHost.h"
#include "PageScriptHarness.h"
#include "PreviewTab.h"

namespace {

// The shell in the landscape view, while the device page is filled.
class LandscapeHost : public DesignViewHost
{
public:
    LandscapeHost() { DesignViewHost::setInstance(this); }
    ~LandscapeHost() override { DesignViewHost::setInstance(nullptr); }
    int landscapeView() const override { return 1; }
};

// The manga view's device page, filled as the view has it filled, with the
// fixture pages of data/manga beside it, in a window lower than the page.
PageFixture templateFixture()
{
    LandscapeHost host;
    PageFixture page;
    page.documentHtml = PreviewTab::loadDeviceTemplate(QStringLiteral(":/html/html/manga-template.html"));
    page.caseFiles = QStringList{QStringLiteral(SL_TEST_DATA_DIR "/device-frames.js"),
                                 QStringLiteral(SL_TEST_DATA_DIR "/manga-template-cases.js")};
    page.baseUrl = QUrl::fromLocalFile(QStringLiteral(SL_TEST_DATA_DIR "/manga-template.html"));
    return page;
}

// The device screen's style sheet in a page of the bundle, whose rules its
// scripts may read.
PageFixture sheetFixture()
{
    PageFixture page;
    page.documentHtml = QStringLiteral(
        "<!DOCTYPE html><html><head>"
        "<link rel=\"stylesheet\" type=\"text/css\" href=\"qrc:/css/css/device-screen.css\"/>"
        "</head><body><div id=\"divScroll\"></div></body></html>");
    page.caseFiles = QStringList{QStringLiteral(SL_TEST_DATA_DIR "/device-screen-cases.js")};
    page.baseUrl = QUrl(QStringLiteral("qrc:/html/html/device-screen.html"));
    return page;
}

} // namespace

class MangaTemplateTest : public QObject
{
    Q_OBJECT

private slots:
    void cases_data() { PageScriptHarness::addCaseRows(templateFixture()); }
    void cases() { PageScriptHarness::runCaseRow(templateFixture()); }
    void sheetCases_data() { PageScriptHarness::addCaseRows(sheetFixture()); }
    void sheetCases() { PageScriptHarness::runCaseRow(sheetFixture()); }
};

SL_TEST_MAIN(MangaTemplateTest)
#include "tst_mangatemplate.moc"
