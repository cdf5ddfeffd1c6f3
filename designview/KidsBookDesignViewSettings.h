#pragma once

#include <QVariantMap>

// The kids' display settings the page script reads: "kidsbook.showboth" and
// "kidsbook.overridepopup" of the application's settings, read once per
// process on first use (the program never writes them).
class KidsBookDesignViewSettings
{
public:
    static KidsBookDesignViewSettings& instance();

    bool showBoth();
    bool overridePopup();
    // {"show-both", "override-popup"}.
    QVariantMap settings();

    // Forgets what was read, so that the next use reads again (tests).
    void reset();

private:
    void load();

    bool m_showBoth = false;
    bool m_overridePopup = false;
    bool m_loaded = false;
};
