/*
 * Filters recognised text through two files and offers it for editing. The constructor copies the
 * non-blank lines of the detected text into the modified file, reads that back and only then
 * builds the form. A failed open on the way leaves m_ui null, which the accessors and save check.
 * Saving overwrites the detected text, so the next dialog for the folder starts from the corrected
 * version.
 */
#include "TextDetectionResults.h"
#include "ui_TextDetectionResults.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTextStream>

namespace {

// Tesseract ends a page with a form feed: a line of nothing else counts as empty.
bool isBlankLine(const QString& line)
{
    // A line of spaces is not blank here; only an empty line or one made of form feeds and
    // carriage returns is.
    for (const QChar c : line) {
        if (c != QLatin1Char('\f') && c != QLatin1Char('\r'))
            return false;
    }
    return true;
}

} // namespace

TextDetectionResults::TextDetectionResults(const QString& folder, QWidget* parent)
    : QDialog(parent)
    , m_folder(folder)
{
    QFile detected(detectedTextPath(folder));
    if (!detected.open(QIODevice::ReadOnly))
        return;
    QFile modified(modifiedTextPath(folder));
    if (!modified.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    QTextStream in(&detected);
    in.setCodec("UTF-8");
    QTextStream out(&modified);
    out.setCodec("UTF-8");
    bool first = true;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        // The line break goes before a line, not after it, so "A", "", "B" becomes "A\nB" with no
        // break at the end.
        if (!isBlankLine(line))
            out << (first ? QString() : QStringLiteral("\n")) << line;
        first = false;
    }
    // The stream outlives the close below, so its buffered text is pushed into the file first.
    out.flush();
    modified.close();
    detected.close();

    if (!modified.open(QIODevice::ReadOnly))
        return;
    const QString text = QString::fromUtf8(modified.readAll());
    m_ui.reset(new Ui::TextDetectionResults);
    m_ui->setupUi(this);
    m_ui->buttonBox->button(QDialogButtonBox::Ok)->setText(tr("Auto generate popup"));
    m_ui->TestResult->setPlainText(text);
    setFixedSize(400, 300);
    setSizeGripEnabled(false);
    connect(m_ui->buttonBox, &QDialogButtonBox::accepted, this, &TextDetectionResults::save);
}

TextDetectionResults::~TextDetectionResults() = default;

QTextEdit* TextDetectionResults::resultEdit() const
{
    return m_ui ? m_ui->TestResult : nullptr;
}

QDialogButtonBox* TextDetectionResults::buttonBox() const
{
    return m_ui ? m_ui->buttonBox : nullptr;
}

QString TextDetectionResults::detectedTextPath(const QString& folder)
{
    return QDir(folder).filePath(QStringLiteral("DetectedText.txt"));
}

QString TextDetectionResults::modifiedTextPath(const QString& folder)
{
    return QDir(folder).filePath(QStringLiteral("ModifiedText.txt"));
}

void TextDetectionResults::save()
{
    if (!m_ui)
        return;
    QFile file(detectedTextPath(m_folder));
    // Truncating drops the old text, so a shorter correction leaves no remainder behind.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    file.write(m_ui->TestResult->toPlainText().toUtf8());
}
