#pragma once

#include "NewComicWizard.h"
#include "ScriptedDialogs.h"
#include "WizardPageFixture.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

// Answers for the comic wizard, as a user gives them.
struct ComicAnswers
{
    QString language;
    bool panelViews = true; // "Yes": a comic book; "No": a manga book
    QString orientation;    // "rb_portrait", "rb_landscape", "rb_unlocked"; "" keeps the default
    bool rightToLeft = false;
    bool hdImages = false;
    QString title;
    QString author;
    QString publisher;
    QString cover;
    QString folder;
    QString htmlToc;
    int borderWidth = 0;   // 0 keeps the default
    QString borderColour;  // typed; "" keeps the default
    bool vertical = false; // virtual panel movement
};

// Drives a shown wizard through its widgets; the choosers' answers are the
// caller's to script.
class ComicWizardDriver
{
public:
    explicit ComicWizardDriver(NewComicWizard* wizard)
        : wizard(wizard)
    {}

    template<typename T = QWidget> T* part(const char* name) const { return formPart<T>(wizard, name); }
    void click(const char* name) const { QTest::mouseClick(part<QAbstractButton>(name), Qt::LeftButton); }
    void type(const char* name, const QString& text) const
    {
        auto* line = part<QLineEdit>(name);
        line->setFocus();
        line->selectAll();
        QTest::keyClicks(line, text);
    }

    // Answers the first page and moves on; false when "Continue" is off.
    bool panelPage(const ComicAnswers& answers) const
    {
        auto* languages = part<QComboBox>("cbLang");
        languages->setCurrentIndex(languages->findData(answers.language));
        click(answers.panelViews ? "rb_userPanel" : "rb_virtualPanel");
        if (!answers.orientation.isEmpty())
            click(qPrintable(answers.orientation));
        click(answers.rightToLeft ? "rb_rl" : "rb_lr");
        click(answers.hdImages ? "rb_hdImage" : "rb_plainImage");
        QAbstractButton* next = wizard->button(QWizard::NextButton);
        if (!next->isEnabled())
            return false;
        next->click();
        return wizard->currentId() == 1;
    }

    // Fills the details page; the cover and TOC go through their choosers.
    void detailsPage(const ComicAnswers& answers, ScriptedDialogs& dialogs) const
    {
        type("txtTitle", answers.title);
        type("txtAuthor", answers.author);
        type("txtPublisher", answers.publisher);
        dialogs.answerOpenFile(answers.cover);
        click("btnCoverImage");
        type("txtFolder", answers.folder);
        click("btnAdvanced");
        auto* tabs = part<QTabWidget>("advancedContainer");
        if (!answers.htmlToc.isEmpty()) {
            tabs->setCurrentIndex(0);
            dialogs.answerOpenFile(answers.htmlToc);
            click("btnHtmlTocBrowse");
        }
        if (tabs->isTabEnabled(1)) {
            tabs->setCurrentIndex(1);
            if (answers.borderWidth > 0)
                part<QSpinBox>("spnBorderWidth")->setValue(answers.borderWidth);
            if (!answers.borderColour.isEmpty())
                type("txtBorderColor", answers.borderColour);
        }
        if (tabs->isTabEnabled(2)) {
            tabs->setCurrentIndex(2);
            click(answers.vertical ? "rb_vertical" : "rb_horizontal");
        }
    }

    bool finish() const
    {
        QAbstractButton* finish = wizard->button(QWizard::FinishButton);
        if (!finish->isEnabled())
            return false;
        finish->click();
        return wizard->result() == QDialog::Accepted;
    }

    NewComicWizard* wizard;
};
