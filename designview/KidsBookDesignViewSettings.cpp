/*
 * Reads two display switches from the application's settings and keeps them for the whole process;
 * each getter calls load() first, so no caller has to prepare anything.
 */
#include "KidsBookDesignViewSettings.h"

#include <QSettings>

KidsBookDesignViewSettings& KidsBookDesignViewSettings::instance()
{
    static KidsBookDesignViewSettings settings;
    return settings;
}

void KidsBookDesignViewSettings::load()
{
    // Later changes to the stored settings go unnoticed until reset() clears this flag. Absent
    // keys count as false.
    if (m_loaded)
        return;
    QSettings settings;
    m_showBoth = settings.value(QStringLiteral("kidsbook.showboth"), false).toBool();
    m_overridePopup = settings.value(QStringLiteral("kidsbook.overridepopup"), false).toBool();
    m_loaded = true;
}

bool KidsBookDesignViewSettings::showBoth()
{
    load();
    return m_showBoth;
}

bool KidsBookDesignViewSettings::overridePopup()
{
    load();
    return m_overridePopup;
}

QVariantMap KidsBookDesignViewSettings::settings()
{
    load();
    return QVariantMap{{QStringLiteral("show-both"), m_showBoth}, {QStringLiteral("override-popup"), m_overridePopup}};
}

void KidsBookDesignViewSettings::reset()
{
    m_showBoth = false;
    m_overridePopup = false;
    m_loaded = false;
}
