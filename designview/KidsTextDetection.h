#pragma once

#include <QImage>
#include <QRect>
#include <QString>

class QWebFrame;
class QWidget;

namespace Pellix {
class KidsBookPage;
}

// Reads the text of the artwork under the current tap target of a kids'
// page shown in a design frame: the page is composed from its images as
// shown, the tap target's rectangle cut out and turned grey, the OCR
// program reads it, the user corrects the result (TextDetectionResults) and
// the text goes into the tap target's pop-up. Every run works in a private
// temporary folder of its own ("result.jpg", "region.jpg", "grays.jpg",
// "DetectedText.txt", "ModifiedText.txt"); nothing is inserted when any
// step fails.
class KidsTextDetection
{
public:
    // zoom: the view's zoom factor (> 0).
    KidsTextDetection(Pellix::KidsBookPage* page, QWebFrame* frame, double zoom);

    // The whole run; true when text went into the pop-up.
    bool run(QWidget* parent);

    // A length the engine reports for the shown page, in image pixels.
    static int toImagePixels(int value, double zoom);
    // The opaque grey (11 R + 16 G + 5 B) / 32 of every pixel.
    static QImage toGray(const QImage& image);
    // The page as shown, at image resolution, on white.
    QImage composePage() const;
    // The current tap target's text element rectangle, in image pixels;
    // null when there is none.
    QRect tapRectangle() const;

    // The OCR program's name, found by ExternalProgram ("tesseract").
    static QString programName();
    static void setProgramName(const QString& name);
    // How long the program may take.
    static int timeoutMs();
    static void setTimeoutMs(int ms);

private:
    bool recognise(const QString& folder, QWidget* parent) const;
    void reportNothing(QWidget* parent) const;

    Pellix::KidsBookPage* m_page;
    QWebFrame* m_frame;
    double m_zoom;
};
