/*
 * Takes the artwork under the current tap target, has Tesseract read it and puts the accepted text
 * into the page. run() leads through the steps: tapRectangle() and composePage() both convert the
 * frame's geometry with toImagePixels(), so the rectangle can be cut straight out of the composed
 * picture, and recognise() then works on the grey cut-out. The steps hand their results on as
 * files in one temporary folder. Failures up to the results dialog are reported to the user as "No
 * text detected."; after it run() just returns false. The program name and time limit are shared
 * by all instances.
 */
#include "KidsTextDetection.h"

#include "BookContext.h"
#include "BoundedEventLoop.h"
#include "ClassLogger.h"
#include "ExternalProgram.h"
#include "KidsBookPage.h"
#include "SharedConstants.h"
#include "TextDetectionResults.h"
#include "UserDialogs.h"
#include "VLNonClosingProgressDialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QWebElement>
#include <QWebFrame>

namespace {

VL_CLASS_LOGGER(logger, "FixedLayoutBook.KidsBook.KidsBookDesignView")

QString g_programName = QStringLiteral("tesseract");
// One minute, in milliseconds.
int g_timeoutMs = 60000;

} // namespace

// toImagePixels() divides by the zoom, so zero or a negative value is replaced by 1.0.
KidsTextDetection::KidsTextDetection(Pellix::KidsBookPage* page, QWebFrame* frame, double zoom)
    : m_page(page)
    , m_frame(frame)
    , m_zoom(zoom > 0 ? zoom : 1.0)
{}

// Removes the zoom and doubles the length; the cast drops the fraction. At zoom 1.5 a length of 75
// gives 2 * 75 / 1.5 = 100, and 101 gives 134.
int KidsTextDetection::toImagePixels(int value, double zoom)
{
    return int(2.0 * value / zoom);
}

QImage KidsTextDetection::toGray(const QImage& image)
{
    QImage gray = image.convertToFormat(QImage::Format_RGB32);
    for (int x = 0; x < gray.width(); ++x) {
        for (int y = 0; y < gray.height(); ++y) {
            const QRgb pixel = gray.pixel(x, y);
            // The weights add up to 32, so white stays 255 and no value can exceed it. Pure red
            // gives 11 * 255 / 32 = 87.
            const int value = (11 * qRed(pixel) + 16 * qGreen(pixel) + 5 * qBlue(pixel)) / 32;
            gray.setPixel(x, y, qRgb(value, value, value));
        }
    }
    return gray;
}

QImage KidsTextDetection::composePage() const
{
    if (!m_page || !m_frame)
        return QImage();
    const bool spread = m_page->book() && m_page->book()->metadata().layoutType() == LayoutType::DoublePageSpread;
    // The position in this list is also the side passed to imagePath(): 0 is the left or the
    // single image, 1 the right one.
    const QStringList boxes = spread ? QStringList{QStringLiteral("#page-img-left"), QStringLiteral("#page-img-right")}
                                     : QStringList{QStringLiteral("#page-img")};
    const QRect frameGeometry = m_frame->geometry();
    QImage composed(toImagePixels(frameGeometry.width(), m_zoom), toImagePixels(frameGeometry.height(), m_zoom),
                    QImage::Format_RGB32);
    // A frame without width or height yields a null image, which run() treats as a failure.
    if (composed.isNull())
        return composed;
    composed.fill(Qt::white);
    QPainter painter(&composed);
    for (int side = 0; side < boxes.size(); ++side) {
        const QRect shown = m_frame->findFirstElement(boxes.at(side)).geometry();
        const QImage image(m_page->imagePath(side));
        // A side without an image or without a visible box just stays white; the other side is
        // still drawn.
        if (image.isNull() || shown.isEmpty())
            continue;
        // Stretched to exactly the box's size, whatever the image's proportions, so that the tap
        // target's rectangle covers the same artwork here as on the shown page.
        const QImage scaled = image.scaled(toImagePixels(shown.width(), m_zoom), toImagePixels(shown.height(), m_zoom),
                                           Qt::IgnoreAspectRatio, Qt::FastTransformation);
        painter.drawImage(toImagePixels(shown.x(), m_zoom), toImagePixels(shown.y(), m_zoom), scaled);
    }
    return composed;
}

QRect KidsTextDetection::tapRectangle() const
{
    if (!m_frame)
        return QRect();
    const QVariantMap current =
        m_frame->evaluateJavaScript(QStringLiteral("VLKidsEdit.getCurrentEditElement();")).toMap();
    // The page script names the element being edited. An empty id means there is none, and the
    // null rectangle then ends the run.
    const QString id = current.value(QStringLiteral("elementId")).toString();
    if (id.isEmpty())
        return QRect();
    const QWebElement element = m_frame->findFirstElement(QLatin1Char('#') + id);
    const QRect shown = element.geometry();
    if (element.isNull() || shown.isEmpty())
        return QRect();
    return QRect(toImagePixels(shown.x(), m_zoom), toImagePixels(shown.y(), m_zoom),
                 toImagePixels(shown.width(), m_zoom), toImagePixels(shown.height(), m_zoom));
}

QString KidsTextDetection::programName()
{
    return g_programName;
}

void KidsTextDetection::setProgramName(const QString& name)
{
    g_programName = name;
}

int KidsTextDetection::timeoutMs()
{
    return g_timeoutMs;
}

void KidsTextDetection::setTimeoutMs(int ms)
{
    g_timeoutMs = ms;
}

void KidsTextDetection::reportNothing(QWidget* parent) const
{
    // The text is looked up under the "KidsBookDesignView" context, so translations have to be
    // filed under that name and not this class's.
    UserDialogs::information(parent, SharedConstants::appDisplayName,
                             QCoreApplication::translate("KidsBookDesignView", "No text detected."));
}

// Reads grays.jpg from the folder and returns true only if the program ended normally with code 0
// and its text file exists.
bool KidsTextDetection::recognise(const QString& folder, QWidget* parent) const
{
    const QString program = ExternalProgram::resolve(g_programName);
    if (program.isEmpty()) {
        logger().error(QStringLiteral("The text detection program %1 was not found").arg(g_programName));
        return false;
    }
    QProcess process;
    // A copy of the application's environment: the changes below reach the started program only.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString shipped = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("tessdata"));
    if (QFileInfo(shipped).isDir())
        environment.insert(QStringLiteral("TESSDATA_PREFIX"), shipped);
    // Its worker threads spin while they wait for each other: on a busy
    // machine one small cut-out then takes minutes instead of seconds.
    if (!environment.contains(QStringLiteral("OMP_THREAD_LIMIT")))
        environment.insert(QStringLiteral("OMP_THREAD_LIMIT"), QStringLiteral("1"));
    process.setProcessEnvironment(environment);
    process.setProgram(program);
    // The second argument is a base name to which Tesseract adds ".txt" itself, so it is given
    // without an ending.
    process.setArguments({QDir(folder).filePath(QStringLiteral("grays.jpg")),
                          QDir(folder).filePath(QStringLiteral("DetectedText")), QStringLiteral("-l"),
                          QStringLiteral("eng"), QStringLiteral("--psm"), QStringLiteral("1")});

    ui::VLNonClosingProgressDialog busy(parent);
    busy.setAllowCancel(false);
    // An empty range shows a busy indicator, as there is no progress to measure.
    busy.setRange(0, 0);
    busy.setLabelText(QCoreApplication::translate("KidsBookDesignView", "Detecting text..."));
    busy.show();

    BoundedEventLoop loop;
    bool ended = false;
    QObject::connect(&process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), &loop, [&ended, &loop] {
        ended = true;
        loop.quit();
    });
    // A program that fails to start sends no finished(), so without this the loop would wait out
    // the whole time limit. Other errors are left to finished() or to the limit.
    QObject::connect(&process, &QProcess::errorOccurred, &loop, [&ended, &loop](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) {
            ended = true;
            loop.quit();
        }
    });
    process.start();
    // A failed start may be reported within start() itself. Quitting a loop that is not running
    // yet has no effect, hence the flag.
    if (!ended)
        loop.execFor(g_timeoutMs);
    busy.close();
    if (!ended) {
        logger().error(QStringLiteral("Text detection took too long and was stopped"));
        process.kill();
        // Gives the killed program up to five seconds to end before the QProcess is destroyed and
        // run() removes the folder it works in.
        process.waitForFinished(5000);
        return false;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        logger().error(QStringLiteral("Text detection failed (%1): %2")
                           .arg(process.exitCode())
                           .arg(QString::fromLocal8Bit(process.readAllStandardError()).trimmed()));
        return false;
    }
    // The file is the final test: a program that never started leaves none in the fresh folder.
    return QFileInfo(TextDetectionResults::detectedTextPath(folder)).isFile();
}

bool KidsTextDetection::run(QWidget* parent)
{
    // The folder and its files go when this object does, at each return. It is declared before the
    // results dialog and so outlives it.
    QTemporaryDir dir(QDir(QDir::tempPath()).filePath(QStringLiteral("tzra-ocr-XXXXXX")));
    const QRect rectangle = tapRectangle();
    if (!dir.isValid() || rectangle.isEmpty()) {
        logger().error(QStringLiteral("Text detection: no tap target or no working folder"));
        reportNothing(parent);
        return false;
    }
    const QString folder = dir.path();
    const QString resultPath = QDir(folder).filePath(QStringLiteral("result.jpg"));
    const QImage composed = composePage();
    if (composed.isNull() || !composed.save(resultPath, "JPG", 100)) {
        logger().error(QStringLiteral("Text detection: the page could not be composed"));
        reportNothing(parent);
        return false;
    }
    // Cut from the saved file, not from the picture in memory. Parts of the rectangle that lie
    // beyond the page's edge come out black.
    const QImage region = QImage(resultPath).copy(rectangle);
    if (region.isNull() || !region.save(QDir(folder).filePath(QStringLiteral("region.jpg")), "JPG")
        || !toGray(region).save(QDir(folder).filePath(QStringLiteral("grays.jpg")), "JPG")) {
        logger().error(QStringLiteral("Text detection: the tap target's picture could not be saved"));
        reportNothing(parent);
        return false;
    }
    if (!recognise(folder, parent)) {
        reportNothing(parent);
        return false;
    }

    TextDetectionResults results(folder);
    // A result of nothing but blanks and line ends counts as no text.
    if (!results.resultEdit() || results.resultEdit()->toPlainText().trimmed().isEmpty()) {
        reportNothing(parent);
        return false;
    }
    if (UserDialogs::instance()->execDialog(&results) != QDialog::Accepted)
        return false;
    QFile detected(TextDetectionResults::detectedTextPath(folder));
    if (!detected.open(QIODevice::ReadOnly))
        return false;
    const QString text = QString::fromUtf8(detected.readAll());
    // The tap target is asked for again after the dialog, so the text goes to the one that is
    // current now.
    const QVariantMap current =
        m_frame->evaluateJavaScript(QStringLiteral("VLKidsEdit.getCurrentEditElement();")).toMap();
    QWebElement tap = m_frame->findFirstElement(QLatin1Char('#')
                                                + current.value(QStringLiteral("elementId")).toString());
    // Depends on the page's markup: the pop-up's text element is the next sibling of the tap
    // target's grandparent. A missing element at any step gives a null one here, and nothing is
    // inserted.
    QWebElement target = tap.parent().parent().nextSibling();
    if (target.isNull())
        return false;
    // Replaces the element's former content and inserts the text literally, so a "<" in it does
    // not become markup.
    target.setPlainText(text);
    return true;
}
