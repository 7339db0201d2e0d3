#pragma once
// Quorvel: the message-box engine with a three-dimensional look.
//
// This is the engine's one public interface unit: its program-wide settings,
// its constants and its routines. A caller sets any settings, then calls
// QuorvelFun or QuorvelSub; settings keep their values from call to call.

#include "platform/msgboxcodes.h"
#include "wendrel_version.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <cstdint>

class QWidget;

// Visual Basic value kinds: a Boolean is a 16-bit integer, True = -1.
using VbInteger = std::int16_t;
using VbLong = std::int32_t;
using VbSingle = float;
using VbBoolean = std::int16_t;
inline constexpr VbBoolean VbTrue = -1;
inline constexpr VbBoolean VbFalse = 0;
inline constexpr VbBoolean VbBool(bool b) {
    return b ? VbTrue : VbFalse;
}

// ---- Settings ------------------------------------------------------------------
// The saved settings in the order of the save array, then the two switches
// outside it; each is declared in engine/quorvel_settings.def.
#define QRV_SETTING(Name, Type, Kind, Section, FileForm, Names) extern Type QRV_##Name;
#define QRV_SWITCH(Name) extern VbBoolean QRV_##Name;
#include "engine/quorvel_settings.def"

// ---- Save array -------------------------------------------------------------
// The length of the save array (36): one element per QRV_SETTING of the list.
inline constexpr int QRV_SavedSettingCount = 0
#define QRV_SETTING(Name, Type, Kind, Section, FileForm, Names) +1
#include "engine/quorvel_settings.def"
    ;

// The value kind of each saved setting, by its index in the save array.
enum class QrvKind { Text, Integer, Single, Boolean, Long, Variant };
QrvKind QRV_SettingKind(int index);
// The setting's name as written in source and in the settings file.
QString QRV_SettingName(int index);

// Resizes the array to QRV_SavedSettingCount elements and stores the settings in index order:
// numbers stay numbers, texts stay texts, the help data keeps its kind.
void QRV_Globals_Save(QList<QVariant> &saveArray);
// Assigns the elements back, converting each to its setting's type.
void QRV_Globals_Restore(const QList<QVariant> &saveArray);
// Reads or writes one setting by its index, converting to the setting's type.
QVariant QRV_GetSetting(int index);
void QRV_SetSetting(int index, const QVariant &value);

// Centre following messages over the window (its frame, in whole twips).
void QRV_Zone(const QWidget *frm);
// Centre following messages on the screen; left and top stay as they are.
void QRV_Zone_FullScreen();
// Places a window centred in the zone, or on the screen a little above the centre.
void QRV_CenterInZone(QWidget *frm, int dx, int dy);

// ---- Entry points (the message run) ----------------------------------------
VbInteger QuorvelFun(const QString &msg, VbInteger type, const QString &title);
void QuorvelSub(const QString &msg, VbInteger type, const QString &title);
void QRV_Unload();

// ---- Constants ---------------------------------------------------------------
inline constexpr const char *QRV_VersionText = WENDREL_VERSION_TEXT; // "3.04"
inline constexpr const char *QRV_VersionDate = "June 1995";
inline constexpr const char *QRV_ProductName = "Quorvel";
inline constexpr int QRV_ButtonWidth = 1250;
inline constexpr int QRV_SpacingUnit = 75;
inline constexpr int QRV_MinimumWidth = 5000;
inline constexpr int QRV_MinimumHeight = 2000;
inline constexpr int QRV_TitleCharsForWidth = 78;
inline constexpr int QRV_DefaultBevelWidth = 2;
inline constexpr int QRV_MaxBevelWidth = 10;
inline constexpr int QRV_DefaultCommandsFont3D = 2;
inline constexpr int QRV_ModalShowStyle = 1;
inline constexpr int QRV_HelpButtonIndex = 3;
QString QRV_DefaultCaption(int returnCode); // "&OK" for 1 ... "&No" for 7

// Type-code fields and return codes: platform/msgboxcodes.h.

// Alternate icons: QRV_Icon_Clip = 1 ... QRV_Icon_Balloon = 24.
#define QRV_ICON(Number, Name) inline constexpr int QRV_Icon_##Name = Number;
#include "engine/quorvel_settings.def"
inline constexpr int QRV_IconCount = 0
#define QRV_ICON(Number, Name) +1
#include "engine/quorvel_settings.def"
    ;
// The name after "QRV_Icon_" for 1..24 ("Clip" ... "Balloon"); empty otherwise.
QString QRV_IconName(int number);
// The number for a name (letter case ignored); 0 when no icon has that name.
int QRV_IconNumber(const QString &name);
