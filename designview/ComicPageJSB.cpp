#include "ComicPageJSB.h"

#include "MagFactorDialog.h"
#include "UserDialogs.h"

ComicPageJSB::ComicPageJSB(QObject* parent)
    : QObject(parent)
{}

void ComicPageJSB::emitLoadingDone()
{
    emit loadingDone();
}

void ComicPageJSB::log(QString message, QString level)
{
    if (level == QLatin1String("info"))
        return;
    // Page scripts report what they found in the page: no markup of ours.
    emit emitConsoleMessage(message.toHtmlEscaped());
}

double ComicPageJSB::getMagnificationFactor(int percent)
{
    MagFactorDialog dialog(percent);
    if (UserDialogs::instance()->execDialog(&dialog) != QDialog::Accepted)
        return -1.0;
    return dialog.factor();
}
