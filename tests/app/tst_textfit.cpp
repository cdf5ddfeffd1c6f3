#include "TestMain.h"

#include "Artefacts.h"
#include "PageBooks.h"
#include "ScriptedDialogs.h"

#include "AboutDialog.h"
#include "BookController.h"
#include "BookManagerDock.h"
#include "BookMetadataDialog.h"
#include "KidsBookMetadataDialog.h"
#include "LocalizationUtils.h"
#include "MainWindow.h"
#include "NewComicWizard.h"
#include "NewKidsbookWizard.h"
#include "PageToolbar.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTranslator>
#include <QWizard>

#include <functional>
#include <memory>

namespace {

// A text as drawn: without its accelerator marks ("&Next", "次へ(&N)").
QString shown(QString text)
{
    return text.remove(QRegularExpression(QStringLiteral("\\(&.\\)"))).remove(QLatin1Char('&'));
}

QString describe(const QString& where, const QWidget* widget, const QString& text, int needed, int room)
{
    return QStringLiteral("%1: %2 %3 \"%4\" needs %5 px, has %6")
        .arg(where, QString::fromLatin1(widget->metaObject()->className()), widget->objectName(), text)
        .arg(needed)
        .arg(room);
}

// The width of a text's widest line.
int textWidth(const QFontMetrics& metrics, const QString& text)
{
    int width = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        width = qMax(width, metrics.horizontalAdvance(line));
    return width;
}

// The width a button's text and icon take inside its contents.
int buttonContentWidth(const QAbstractButton* button)
{
    int width = textWidth(button->fontMetrics(), shown(button->text()));
    if (!button->icon().isNull())
        width += button->iconSize().width() + 4;
    return width;
}

// Every text of the window that is wider than the room it was given: labels
// (a wrapped one taller than its height), buttons, check and radio boxes,
// group box titles, the items of fixed-width combo boxes, and the window
// title in a title bar that centres it between buttons on both sides.
QStringList cutTexts(QWidget* window, const QString& where)
{
    QStringList cuts;
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    for (QWidget* widget : qAsConst(widgets)) {
        if (!widget->isVisibleTo(window) || widget->window() != window)
            continue;
        QStyle* style = widget->style();
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            if (label->text().isEmpty() || !label->pixmap(Qt::ReturnByValue).isNull())
                continue;
            if (label->wordWrap()) {
                const int needed = label->heightForWidth(label->width());
                if (needed > label->height())
                    cuts << describe(where, label, label->text(), needed, label->height())
                                + QStringLiteral(" (height)");
            } else if (label->minimumSizeHint().width() > label->width()) {
                cuts << describe(where, label, label->text(), label->minimumSizeHint().width(), label->width());
            }
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            if (button->text().isEmpty())
                continue;
            if (auto* tool = qobject_cast<QToolButton*>(button)) {
                if (tool->toolButtonStyle() == Qt::ToolButtonIconOnly)
                    continue;
                if (tool->sizeHint().width() > tool->width())
                    cuts << describe(where, tool, tool->text(), tool->sizeHint().width(), tool->width());
                continue;
            }
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            option.icon = button->icon();
            option.iconSize = button->iconSize();
            const QStyle::SubElement contents = qobject_cast<QCheckBox*>(button)      ? QStyle::SE_CheckBoxContents
                                                : qobject_cast<QRadioButton*>(button) ? QStyle::SE_RadioButtonContents
                                                                                      : QStyle::SE_PushButtonContents;
            const int room = style->subElementRect(contents, &option, button).width();
            const int needed = buttonContentWidth(button);
            if (needed > room)
                cuts << describe(where, button, button->text(), needed, room);
        } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
            if (!group->title().isEmpty() && group->minimumSizeHint().width() > group->width())
                cuts << describe(where, group, group->title(), group->minimumSizeHint().width(), group->width());
        } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            if (combo->isEditable())
                continue;
            // Any item may become the current one, shown in the edit field.
            QStyleOptionComboBox option;
            option.initFrom(combo);
            option.frame = combo->hasFrame();
            const int room =
                style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo).width();
            for (int i = 0; i < combo->count(); ++i) {
                const int needed = combo->fontMetrics().horizontalAdvance(combo->itemText(i))
                                   + (combo->itemIcon(i).isNull() ? 0 : combo->iconSize().width() + 4);
                if (needed > room)
                    cuts << describe(where, combo, combo->itemText(i), needed, room);
            }
        }
    }
    // A title bar's font is larger and bold; its title is centred, with the
    // room of its buttons kept free on both sides. The room is that of a
    // desktop where a 300 px wide box shows "About Storyloom" whole and cuts
    // "Storyloom について".
    const int titleBarButtons = 52;
    QFont titleFont = window->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.2);
    const int titleNeeded = QFontMetrics(titleFont).horizontalAdvance(window->windowTitle()) + 2 * titleBarButtons;
    if (qobject_cast<QDialog*>(window) && !window->windowTitle().isEmpty() && titleNeeded > window->width())
        cuts << describe(where, window, window->windowTitle(), titleNeeded, window->width())
                    + QStringLiteral(" (window title)");
    return cuts;
}

} // namespace

// No label, button or title of the wizards, the metadata dialogs, the page
// manager and the About box is cut in any interface language.
class TextFitTest : public QObject
{
    Q_OBJECT

    QTranslator m_translator;
    QTranslator m_toolkitTranslator;
    QStringList m_cuts;

    void look(QWidget* window, const QString& name)
    {
        window->show();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
        Artefacts::save(window, Artefacts::currentName() + QLatin1Char('-') + name);
        m_cuts << cutTexts(window, name);
        window->hide();
    }

private slots:
    void cleanup()
    {
        QCoreApplication::removeTranslator(&m_translator);
        QCoreApplication::removeTranslator(&m_toolkitTranslator);
        LocalizationUtils::setLanguage(LocalizationUtils::defaultLanguage);
    }

    void nothingIsCut_data()
    {
        QTest::addColumn<QString>("code");
        for (const QString& code : LocalizationUtils::supportedLanguages)
            QTest::newRow(qPrintable(code)) << code;
    }
    void nothingIsCut()
    {
        QFETCH(QString, code);
        // The program's files; English has none of its own and shows the sources.
        if (code != LocalizationUtils::defaultLanguage) {
            QVERIFY2(m_translator.load(QStringLiteral("tzra_") + code, MainWindow::translationFolder()),
                     qPrintable(MainWindow::translationFolder()));
            QVERIFY(m_toolkitTranslator.load(QStringLiteral("qtbase_") + code, MainWindow::translationFolder()));
            QCoreApplication::installTranslator(&m_translator);
            QCoreApplication::installTranslator(&m_toolkitTranslator);
        }
        LocalizationUtils::setLanguage(code);
        ScriptedDialogs dialogs;
        m_cuts.clear();

        for (int page = 0; page < 4; ++page) {
            NewKidsbookWizard wizard;
            wizard.setStartId(page);
            wizard.restart();
            look(&wizard, QStringLiteral("kids-wizard-%1").arg(page));
        }
        for (int page = 0; page < 2; ++page) {
            NewComicWizard wizard;
            wizard.setStartId(page);
            wizard.restart();
            look(&wizard, QStringLiteral("comic-wizard-%1").arg(page));
        }
        {
            BookMetadataDialog dialog;
            look(&dialog, QStringLiteral("metadata-dialog"));
        }
        {
            KidsBookMetadataDialog dialog;
            look(&dialog, QStringLiteral("kids-metadata-dialog"));
        }
        {
            AboutDialog dialog;
            look(&dialog, QStringLiteral("about-dialog"));
        }
        // The page manager with a book of each kind, at the width it asks for.
        for (const BookType type : {BookType::Kids, BookType::Comic, BookType::Manga}) {
            QTemporaryDir folder;
            BookController controller;
            BookManagerDock dock(&controller);
            connectAsTheWindow(&controller, &dock);
            BookSpec spec;
            spec.type = type;
            spec.pages = 2;
            Pellix::FixedLayoutBook* book = adoptBook(&controller, spec, folder.filePath(QStringLiteral("book")));
            QVERIFY(book);
            dock.loadBook(book);
            dock.resize(dock.minimumSizeHint());
            const QString kind = type == BookType::Kids    ? QStringLiteral("kids")
                                 : type == BookType::Comic ? QStringLiteral("comic")
                                                           : QStringLiteral("manga");
            look(&dock, QStringLiteral("page-manager-") + kind);
            look(dock.pageToolbar(), QStringLiteral("page-toolbar-") + kind);
        }
        QVERIFY2(m_cuts.isEmpty(), qPrintable(QLatin1Char('\n') + m_cuts.join(QLatin1Char('\n'))));
    }
};

SL_TEST_MAIN(TextFitTest)
#include "tst_textfit.moc"
