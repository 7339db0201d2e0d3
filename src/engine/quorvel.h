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

// ---- Saved settings, in the order of the save array ----------------------
extern QString QRV_UD_OK;                  // 0  caption of OK; blank means "&OK"
extern QString QRV_UD_Cancel;              // 1
extern QString QRV_UD_Abort;               // 2
extern QString QRV_UD_Retry;               // 3
extern QString QRV_UD_Ignore;              // 4
extern QString QRV_UD_Yes;                 // 5
extern QString QRV_UD_No;                  // 6
extern VbInteger QRV_Alignment;            // 7  0 left, 1 right, 2 centre
extern QString QRV_FontName;               // 8
extern VbSingle QRV_FontSize;              // 9
extern VbBoolean QRV_FontNotBold;          // 10
extern VbBoolean QRV_FontItalic;           // 11
extern VbInteger QRV_Font3D;               // 12 0..4
extern QString QRV_Commands_FontName;      // 13
extern VbSingle QRV_Commands_FontSize;     // 14
extern VbBoolean QRV_Commands_FontNotBold; // 15
extern VbBoolean QRV_Commands_FontItalic;  // 16
extern VbInteger QRV_Commands_Font3D;      // 17 0 means 2
extern VbBoolean QRV_Commands_No3D;        // 18
extern VbInteger QRV_Splash;               // 19 milliseconds; 0 none
extern VbBoolean QRV_NoButtons;            // 20
extern VbInteger QRV_Icon_Which;           // 21 1..24; 0 none
extern QString QRV_Icon_FileName;          // 22
extern VbInteger QRV_HelpCommand;          // 23 0 means no help button
extern QString QRV_HelpFile;               // 24
extern QVariant QRV_HelpData;              // 25 a number (context) or a text (keyword)
extern QString QRV_HelpCaption;            // 26 empty keeps "&Help"
extern VbLong QRV_ZoneLeft;                // 27 twips
extern VbLong QRV_ZoneTop;                 // 28
extern VbLong QRV_ZoneWidth;               // 29
extern VbLong QRV_ZoneHeight;              // 30
extern VbBoolean QRV_VGA_Messages;         // 31
extern VbBoolean QRV_NoTitle;              // 32
extern VbBoolean QRV_UseCtl3D;             // 33
extern VbBoolean QRV_NoSeparator;          // 34
extern VbInteger QRV_BevelWidth;           // 35 0 means 2, negative means 0

// ---- Switches outside the save array ---------------------------------------
extern VbBoolean QRV_UnloadAfterDisplay;
extern VbBoolean QRV_MessageFrame;

// ---- Save array -------------------------------------------------------------
inline constexpr int QRV_SavedSettingCount = 36;

// The value kind of each saved setting, by its index in the save array.
enum class QrvKind { Text, Integer, Single, Boolean, Long, Variant };
QrvKind QRV_SettingKind(int index);
// The setting's name as written in source and in the settings file.
QString QRV_SettingName(int index);

// Resizes the array to 36 elements and stores the settings in index order:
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

// Alternate icons.
inline constexpr int QRV_Icon_Clip = 1;
inline constexpr int QRV_Icon_Notice = 2;
inline constexpr int QRV_Icon_Help = 3;
inline constexpr int QRV_Icon_Exit = 4;
inline constexpr int QRV_Icon_Bulb = 5;
inline constexpr int QRV_Icon_Lightning = 6;
inline constexpr int QRV_Icon_Check = 7;
inline constexpr int QRV_Icon_Fire = 8;
inline constexpr int QRV_Icon_Diskettes = 9;
inline constexpr int QRV_Icon_Floppy = 10;
inline constexpr int QRV_Icon_Harddisk = 11;
inline constexpr int QRV_Icon_Printer = 12;
inline constexpr int QRV_Icon_Snoopy = 13;
inline constexpr int QRV_Icon_Smiley = 14;
inline constexpr int QRV_Icon_Eyes = 15;
inline constexpr int QRV_Icon_Tweety = 16;
inline constexpr int QRV_Icon_Envelope = 17;
inline constexpr int QRV_Icon_Envelopes = 18;
inline constexpr int QRV_Icon_Indecia = 19;
inline constexpr int QRV_Icon_Clipboard = 20;
inline constexpr int QRV_Icon_Find = 21;
inline constexpr int QRV_Icon_Folders = 22;
inline constexpr int QRV_Icon_Projector = 23;
inline constexpr int QRV_Icon_Balloon = 24;
inline constexpr int QRV_IconCount = 24;
// The name after "QRV_Icon_" for 1..24 ("Clip" ... "Balloon"); empty otherwise.
QString QRV_IconName(int number);
// The number for a name (letter case ignored); 0 when no icon has that name.
int QRV_IconNumber(const QString &name);
