/*
 * Picks the tip for a kind of book and shows it through the "don't show again" dialog, unless
 * there is nothing to say.
 */
#include "ImportTips.h"

#include "DontShowAgainDialog.h"

QString ImportTips::settingsKey(BookType type)
{
    // The number is part of a stored key: type 2 gives "dontshow.congrat2". Renumbering BookType
    // would tie old dismissals to other tips.
    return QStringLiteral("dontshow.congrat") + QString::number(int(type));
}

QString ImportTips::message(BookType type)
{
    switch (type) {
    case BookType::Manga:
        return QStringLiteral("<br><p>%1</p>")
            .arg(tr("You can create Double Page Spreads or Facing Pages by clicking the Page Settings button."));
    case BookType::Comic:
        return QStringLiteral("<br><p>%1</p>")
            .arg(tr("You can now create Pellix Panel Views. To add a panel view, right click anywhere on an "
                    "image and choose ")
                 + QLatin1Char('"') + tr("New Pellix Panel.") + QLatin1Char('"'));
    case BookType::Kids:
        return QStringLiteral("<br><br><b>%1</b><br><br>").arg(tr("You have successfully imported your pages"))
               + tr("To enhance your book with text pop-ups, use the <b>Add Pop-Up</b> and <b>Add Text</b> buttons "
                    "in the Text Toolbar.");
    // The empty text returned for this kind makes show() return false without opening a dialog.
    case BookType::Other:
        break;
    }
    return QString();
}

bool ImportTips::show(BookType type, int pageCount)
{
    if (pageCount <= 0)
        return false;
    const QString text = message(type);
    if (text.isEmpty())
        return false;
    return DontShowAgainDialog::showUnlessDismissed(settingsKey(type), text);
}
