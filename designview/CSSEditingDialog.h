#pragma once

#include "CSSEditingController.h"
#include "CSSEditingData.h"

#include <QDialog>
#include <QStringList>

#include <memory>

namespace Ui {
class CSSEditingDialog;
}

namespace Pellix {
class CSSEditingJSB;
}

// "Edit CSS": the page-level CSS and each style sheet of the shown page as
// text in a code editor. Edits of every entry are kept while the user
// switches between them; Save writes the changed style sheets of the book
// and hands the page-level CSS back through pageSpecificCSSModified. Modal
// by its form; the opener shows it without waiting.
class CSSEditingDialog : public QDialog, public CSSEditingController
{
    Q_OBJECT

public:
    // Relative style sheet paths are taken from pageFolder; only sheets
    // inside bookFolder can be written.
    CSSEditingDialog(const QStringList& styleSheetPaths, const QString& pageLevelCss, const QString& pageFolder,
                     const QString& bookFolder, QWidget* parent = nullptr);
    ~CSSEditingDialog() override;

    Pellix::CSSEditingData currentEntry() const override;

signals:
    void pageSpecificCSSModified(const QString& css);

public slots:
    void cssFileChanged(int newIndex);
    void saveAllCSS();
    void addBridgeObject();

private:
    void takeEditorText();
    void buildEditorPage();
    Pellix::CSSEditingData entryAt(int index) const;

    std::unique_ptr<Ui::CSSEditingDialog> m_ui;
    int m_currentIndex = -1;
    Pellix::CSSEditingData m_currentEntry;
    std::unique_ptr<Pellix::CSSEditingJSB> m_bridge;
};
