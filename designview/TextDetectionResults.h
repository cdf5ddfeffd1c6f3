#pragma once

#include <QDialog>
#include <QString>

#include <memory>

class QDialogButtonBox;
class QTextEdit;

namespace Ui {
class TextDetectionResults;
}

// Shows the text read out of a tap target's artwork for correction; "Auto
// generate popup" writes the corrected text back to "DetectedText.txt". The
// recognised text comes from "DetectedText.txt" of the folder, shown without
// its empty lines (also written to "ModifiedText.txt"). When the text cannot
// be read the dialog has no form and can only be closed.
class TextDetectionResults : public QDialog
{
    Q_OBJECT

public:
    explicit TextDetectionResults(const QString& folder, QWidget* parent = nullptr);
    ~TextDetectionResults() override;

    // Null without a form.
    QTextEdit* resultEdit() const;
    QDialogButtonBox* buttonBox() const;

    static QString detectedTextPath(const QString& folder);
    static QString modifiedTextPath(const QString& folder);

public slots:
    // The edited text into "DetectedText.txt", as UTF-8.
    void save();

private:
    std::unique_ptr<Ui::TextDetectionResults> m_ui;
    QString m_folder;
};
