// Renders one page of the user guide into a PDF with the web engine's own
// printing, so that the guide needs nothing beyond the toolkit. The build runs
// it once per language:
//   guidepdf <guide/xx.html> <bin/TZRAUserGuide_xx.pdf>
// The page may load local pictures and style sheets; it runs no script.

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QWebFrame>
#include <QWebPage>
#include <QWebSettings>

namespace {

int fail(const QString& message)
{
    QTextStream(stderr) << "guidepdf: " << message << '\n';
    return 1;
}

} // namespace

int main(int argc, char* argv[])
{
    // A build machine need not have a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 3)
        return fail(QStringLiteral("usage: guidepdf <page.html> <guide.pdf>"));
    const QFileInfo source(arguments.at(1));
    const QString target = arguments.at(2);
    if (!source.isFile())
        return fail(QStringLiteral("no such page: ") + source.filePath());

    QWebPage page;
    page.settings()->setAttribute(QWebSettings::JavascriptEnabled, false);
    page.settings()->setAttribute(QWebSettings::AutoLoadImages, true);
    bool loaded = false;
    bool finished = false;
    QObject::connect(&page, &QWebPage::loadFinished, &app, [&](bool ok) {
        loaded = ok;
        finished = true;
        app.quit();
    });
    // A page that never finishes loading fails the build instead of holding it.
    QTimer::singleShot(120000, &app, &QApplication::quit);
    page.mainFrame()->load(QUrl::fromLocalFile(source.absoluteFilePath()));
    app.exec();
    if (!finished)
        return fail(QStringLiteral("the page did not finish loading: ") + source.filePath());
    if (!loaded)
        return fail(QStringLiteral("the page could not be loaded: ") + source.filePath());

    // The printer writes a file of its own; the guide replaces the old one
    // only once it is complete.
    QTemporaryDir scratch;
    if (!scratch.isValid())
        return fail(QStringLiteral("no temporary folder: ") + scratch.errorString());
    const QString printed = scratch.filePath(QStringLiteral("guide.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(printed);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(16, 16, 16, 18),
                                      QPageLayout::Millimeter));
    printer.setDocName(page.mainFrame()->title());
    printer.setCreator(QStringLiteral("Storyloom"));
    page.mainFrame()->print(&printer);

    QFile result(printed);
    if (!result.open(QIODevice::ReadOnly) || result.size() == 0)
        return fail(QStringLiteral("nothing was printed for ") + source.filePath());
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly) || out.write(result.readAll()) != result.size() || !out.commit())
        return fail(QStringLiteral("cannot write ") + target + QStringLiteral(": ") + out.errorString());
    return 0;
}
