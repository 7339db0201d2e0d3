// The engine's program-wide settings, the save array and the zone routines.
#include "engine/quorvel.h"

#include "platform/twips.h"

#include <QMetaType>
#include <QWidget>
#include <array>
#include <cmath>
#include <limits>

QString QRV_UD_OK;
QString QRV_UD_Cancel;
QString QRV_UD_Abort;
QString QRV_UD_Retry;
QString QRV_UD_Ignore;
QString QRV_UD_Yes;
QString QRV_UD_No;
VbInteger QRV_Alignment = 0;
QString QRV_FontName;
VbSingle QRV_FontSize = 0;
VbBoolean QRV_FontNotBold = VbFalse;
VbBoolean QRV_FontItalic = VbFalse;
VbInteger QRV_Font3D = 0;
QString QRV_Commands_FontName;
VbSingle QRV_Commands_FontSize = 0;
VbBoolean QRV_Commands_FontNotBold = VbFalse;
VbBoolean QRV_Commands_FontItalic = VbFalse;
VbInteger QRV_Commands_Font3D = 0;
VbBoolean QRV_Commands_No3D = VbFalse;
VbInteger QRV_Splash = 0;
VbBoolean QRV_NoButtons = VbFalse;
VbInteger QRV_Icon_Which = 0;
QString QRV_Icon_FileName;
VbInteger QRV_HelpCommand = 0;
QString QRV_HelpFile;
QVariant QRV_HelpData;
QString QRV_HelpCaption;
VbLong QRV_ZoneLeft = 0;
VbLong QRV_ZoneTop = 0;
VbLong QRV_ZoneWidth = 0;
VbLong QRV_ZoneHeight = 0;
VbBoolean QRV_VGA_Messages = VbFalse;
VbBoolean QRV_NoTitle = VbFalse;
VbBoolean QRV_UseCtl3D = VbFalse;
VbBoolean QRV_NoSeparator = VbFalse;
VbInteger QRV_BevelWidth = 0;

VbBoolean QRV_UnloadAfterDisplay = VbFalse;
VbBoolean QRV_MessageFrame = VbFalse;

namespace {

// One row per saved setting, in the order of the save array.
struct SettingSlot {
    const char *name;
    QrvKind kind;
    void *address;
};

const std::array<SettingSlot, QRV_SavedSettingCount> &Slots() {
    static const std::array<SettingSlot, QRV_SavedSettingCount> table = {{
        {"QRV_UD_OK", QrvKind::Text, &QRV_UD_OK},
        {"QRV_UD_Cancel", QrvKind::Text, &QRV_UD_Cancel},
        {"QRV_UD_Abort", QrvKind::Text, &QRV_UD_Abort},
        {"QRV_UD_Retry", QrvKind::Text, &QRV_UD_Retry},
        {"QRV_UD_Ignore", QrvKind::Text, &QRV_UD_Ignore},
        {"QRV_UD_Yes", QrvKind::Text, &QRV_UD_Yes},
        {"QRV_UD_No", QrvKind::Text, &QRV_UD_No},
        {"QRV_Alignment", QrvKind::Integer, &QRV_Alignment},
        {"QRV_FontName", QrvKind::Text, &QRV_FontName},
        {"QRV_FontSize", QrvKind::Single, &QRV_FontSize},
        {"QRV_FontNotBold", QrvKind::Boolean, &QRV_FontNotBold},
        {"QRV_FontItalic", QrvKind::Boolean, &QRV_FontItalic},
        {"QRV_Font3D", QrvKind::Integer, &QRV_Font3D},
        {"QRV_Commands_FontName", QrvKind::Text, &QRV_Commands_FontName},
        {"QRV_Commands_FontSize", QrvKind::Single, &QRV_Commands_FontSize},
        {"QRV_Commands_FontNotBold", QrvKind::Boolean, &QRV_Commands_FontNotBold},
        {"QRV_Commands_FontItalic", QrvKind::Boolean, &QRV_Commands_FontItalic},
        {"QRV_Commands_Font3D", QrvKind::Integer, &QRV_Commands_Font3D},
        {"QRV_Commands_No3D", QrvKind::Boolean, &QRV_Commands_No3D},
        {"QRV_Splash", QrvKind::Integer, &QRV_Splash},
        {"QRV_NoButtons", QrvKind::Boolean, &QRV_NoButtons},
        {"QRV_Icon_Which", QrvKind::Integer, &QRV_Icon_Which},
        {"QRV_Icon_FileName", QrvKind::Text, &QRV_Icon_FileName},
        {"QRV_HelpCommand", QrvKind::Integer, &QRV_HelpCommand},
        {"QRV_HelpFile", QrvKind::Text, &QRV_HelpFile},
        {"QRV_HelpData", QrvKind::Variant, &QRV_HelpData},
        {"QRV_HelpCaption", QrvKind::Text, &QRV_HelpCaption},
        {"QRV_ZoneLeft", QrvKind::Long, &QRV_ZoneLeft},
        {"QRV_ZoneTop", QrvKind::Long, &QRV_ZoneTop},
        {"QRV_ZoneWidth", QrvKind::Long, &QRV_ZoneWidth},
        {"QRV_ZoneHeight", QrvKind::Long, &QRV_ZoneHeight},
        {"QRV_VGA_Messages", QrvKind::Boolean, &QRV_VGA_Messages},
        {"QRV_NoTitle", QrvKind::Boolean, &QRV_NoTitle},
        {"QRV_UseCtl3D", QrvKind::Boolean, &QRV_UseCtl3D},
        {"QRV_NoSeparator", QrvKind::Boolean, &QRV_NoSeparator},
        {"QRV_BevelWidth", QrvKind::Integer, &QRV_BevelWidth},
    }};
    return table;
}

// Conversion as an assignment to a typed variable makes it: numbers are
// rounded half-even into whole-number kinds, texts parsed as numbers.
template <typename T> T ToWhole(const QVariant &v) {
    double d = v.typeId() == QMetaType::QString ? v.toString().trimmed().toDouble() : v.toDouble();
    double r = std::nearbyint(d);
    if (!(r >= std::numeric_limits<T>::min()))
        return std::numeric_limits<T>::min();
    if (!(r <= std::numeric_limits<T>::max()))
        return std::numeric_limits<T>::max();
    return static_cast<T>(r);
}

} // namespace

QrvKind QRV_SettingKind(int index) {
    return Slots().at(index).kind;
}

QString QRV_SettingName(int index) {
    return QString::fromLatin1(Slots().at(index).name);
}

QVariant QRV_GetSetting(int index) {
    const SettingSlot &s = Slots().at(index);
    switch (s.kind) {
    case QrvKind::Text:
        return *static_cast<QString *>(s.address);
    case QrvKind::Integer:
    case QrvKind::Boolean:
        return QVariant::fromValue<int>(*static_cast<VbInteger *>(s.address));
    case QrvKind::Single:
        return QVariant::fromValue<float>(*static_cast<VbSingle *>(s.address));
    case QrvKind::Long:
        return QVariant::fromValue<int>(*static_cast<VbLong *>(s.address));
    case QrvKind::Variant:
        return *static_cast<QVariant *>(s.address);
    }
    return {};
}

void QRV_SetSetting(int index, const QVariant &value) {
    const SettingSlot &s = Slots().at(index);
    switch (s.kind) {
    case QrvKind::Text:
        *static_cast<QString *>(s.address) = value.toString();
        break;
    case QrvKind::Integer:
    case QrvKind::Boolean:
        *static_cast<VbInteger *>(s.address) = ToWhole<VbInteger>(value);
        break;
    case QrvKind::Single:
        *static_cast<VbSingle *>(s.address) = value.typeId() == QMetaType::QString
                                                  ? value.toString().trimmed().toFloat()
                                                  : value.toFloat();
        break;
    case QrvKind::Long:
        *static_cast<VbLong *>(s.address) = ToWhole<VbLong>(value);
        break;
    case QrvKind::Variant:
        *static_cast<QVariant *>(s.address) = value;
        break;
    }
}

void QRV_Globals_Save(QList<QVariant> &saveArray) {
    saveArray.resize(QRV_SavedSettingCount);
    for (int i = 0; i < QRV_SavedSettingCount; ++i)
        saveArray[i] = QRV_GetSetting(i);
}

void QRV_Globals_Restore(const QList<QVariant> &saveArray) {
    const int n = std::min<int>(QRV_SavedSettingCount, saveArray.size());
    for (int i = 0; i < n; ++i)
        QRV_SetSetting(i, saveArray[i]);
}

void QRV_Zone(const QWidget *frm) {
    if (!frm)
        return;
    const QRect r = platform::WindowRectTwips(frm);
    QRV_ZoneLeft = r.x();
    QRV_ZoneTop = r.y();
    QRV_ZoneWidth = r.width();
    QRV_ZoneHeight = r.height();
}

void QRV_Zone_FullScreen() {
    QRV_ZoneWidth = 0;
    QRV_ZoneHeight = 0;
}

QString QRV_DefaultCaption(int returnCode) {
    static const char *const captions[] = {"&OK",     "&Cancel", "&Abort", "&Retry",
                                           "&Ignore", "&Yes",    "&No"};
    if (returnCode < 1 || returnCode > 7)
        return {};
    return QString::fromLatin1(captions[returnCode - 1]);
}

namespace {
const char *const iconNames[QRV_IconCount] = {
    "Clip",    "Notice",    "Help",      "Exit",    "Bulb",      "Lightning",
    "Check",   "Fire",      "Diskettes", "Floppy",  "Harddisk",  "Printer",
    "Snoopy",  "Smiley",    "Eyes",      "Tweety",  "Envelope",  "Envelopes",
    "Indecia", "Clipboard", "Find",      "Folders", "Projector", "Balloon"};
}

QString QRV_IconName(int number) {
    if (number < 1 || number > QRV_IconCount)
        return {};
    return QString::fromLatin1(iconNames[number - 1]);
}

int QRV_IconNumber(const QString &name) {
    for (int i = 0; i < QRV_IconCount; ++i)
        if (name.compare(QLatin1String(iconNames[i]), Qt::CaseInsensitive) == 0)
            return i + 1;
    return 0;
}
