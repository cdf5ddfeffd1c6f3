#pragma once

#include <QString>
#include <QWidget>

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;

// A label, a read-only path field and a "Browse" button that picks a folder
// or a file.
class FileSelectWidget : public QWidget
{
    Q_OBJECT

public:
    explicit FileSelectWidget(QWidget* parent = nullptr);
    FileSelectWidget(const QString& labelText, const QString& path, bool directoryMode, const QString& filter,
                     QWidget* parent = nullptr);

    // Also the file dialog's caption.
    void setLabelText(const QString& text);
    void setDirectoryMode(bool directoryMode);
    bool isDirectoryMode() const { return m_directoryMode; }
    void setFilter(const QString& filter);
    void setPath(const QString& path);
    // The field's text without surrounding white space.
    QString path() const;

public slots:
    void openFileOpenDialog();

protected:
    void changeEvent(QEvent* event) override;

private:
    void build();

    QLabel* m_label = nullptr;
    QLineEdit* m_pathField = nullptr;
    QPushButton* m_browseButton = nullptr;
    QHBoxLayout* m_layout = nullptr;
    bool m_directoryMode = true;
    QString m_filter;
};
