#pragma once

#include <QObject>
#include <QString>

namespace Pellix {
namespace PellixPreviewer {

// Finds the separately installed previewer and starts it, detached, on a
// built book file.
class PellixPreviewerHelper : public QObject
{
    Q_OBJECT

public:
    PellixPreviewerHelper();
    ~PellixPreviewerHelper() override;

    // The previewer's program, where its installer put it ("InstallLocation"
    // of its uninstall entry); empty when the entry holds no location.
    static QString defaultPreviewerPath();

    void openPreviewer(const QString& bookFile);

    // Settings keys: the previewer's program, and the address of the page
    // that offers it for download (configuration; none built in).
    static const QString previewerPathKey;
    static const QString downloadPageKey;
    // Where the previewer's installer records itself.
    static const QString uninstallRegistryPath;
    static const QString installLocationValue;
    static const QString programName;

signals:
    void showErrorDialog(const QString& message);

private:
    QString notFoundMessage() const;

    QString m_previewerPath;
};

} // namespace PellixPreviewer
} // namespace Pellix
