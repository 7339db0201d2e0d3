/*
 * Holds a fixed test message and shows it through the engine, whose QRV_ globals carry the
 * settings into the QuorvelFun call.
 */
#include "util/developertest.h"

#include "engine/quorvel.h"
#include "engine/settingsborrow.h"

QString DeveloperTestText() {
    return QStringLiteral("Hello, developer!\r :)");
}

QString DeveloperTestTitle() {
    return QStringLiteral("Developer Test");
}

void ApplyDeveloperTestSettings() {
    QRV_UD_OK = QStringLiteral("&Yahoo");
    QRV_UD_Cancel = QStringLiteral("&Oops");
    QRV_Alignment = 2;
    QRV_FontName = QStringLiteral("MS Sans Serif");
    QRV_FontSize = 8;
    QRV_Commands_No3D = VbTrue;
    QRV_Icon_Which = 15;
    QRV_HelpCommand = 4;
    QRV_VGA_Messages = VbTrue;
    QRV_UseCtl3D = VbTrue;
    QRV_NoSeparator = VbTrue;
    QRV_BevelWidth = 1;
}

void DeveloperTestMessage() {
    // Must come before the settings are overwritten and live until QuorvelFun has returned, since
    // its scope is what brackets the change.
    const engine::SettingsBorrow borrow;
    ApplyDeveloperTestSettings();
    QuorvelFun(DeveloperTestText(), kDeveloperTestType, DeveloperTestTitle());
}
