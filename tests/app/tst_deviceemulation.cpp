#include "TestMain.h"

#include "PageScriptHarness.h"
#include "PreviewTab.h"

#include <QDir>

namespace {

// The preview's device page, filled as the preview fills it, with the
// fixture pages of data/device beside it.
PageFixture deviceFixture()
{
    PageFixture page;
    page.documentHtml = PreviewTab::loadDeviceTemplate(QStringLiteral(":/html/html/manga-preview.html"));
    page.caseFiles = QStringList{QStringLiteral(SL_TEST_DATA_DIR "/device-frames.js"),
                                 QStringLiteral(SL_TEST_DATA_DIR "/device-cases.js")};
    page.baseUrl = QUrl::fromLocalFile(QStringLiteral(SL_TEST_DATA_DIR "/device.html"));
    page.viewSize = QSize(1300, 1300);
    return page;
}

} // namespace

class DeviceEmulationTest : public QObject
{
    Q_OBJECT

private slots:
    void cases_data() { PageScriptHarness::addCaseRows(deviceFixture()); }
    void cases() { PageScriptHarness::runCaseRow(deviceFixture()); }
};

SL_TEST_MAIN(DeviceEmulationTest)
#include "tst_deviceemulation.moc"
