// The value names, and the lookups over them.
#include "engine/setting_names.h"

#include "engine/quorvel.h"
#include "platform/msgboxcodes.h"

#include <array>

namespace engine {

namespace {

constexpr NamedValue kAlignment[] = {
    {0, "Left_Justify", "left"},
    {1, "Right_Justify", "right"},
    {2, "Center", "center"},
};

constexpr NamedValue kFont3D[] = {
    {0, "SS_Font3D_None", "none"},
    {1, "SS_Font3D_Raised_Light", "raised light"},
    {2, "SS_Font3D_Raised_Heavy", "raised heavy"},
    {3, "SS_Font3D_Inset_Light", "inset light"},
    {4, "SS_Font3D_Inset_Heavy", "inset heavy"},
};

// The # operator makes both strings from one list row: the row for Clip gets the name
// "QRV_Icon_Clip" and the caption "Clip". No row stands for 0, so that value is left to the
// fallback of kIconNames.
constexpr NamedValue kIcons[] = {
#define QRV_ICON(Number, Name) {Number, "QRV_Icon_" #Name, #Name},
#include "engine/quorvel_settings.def"
};

// The icons are numbered 1, 2, ... in the list's order: the number is what
// settings files and generated source keep.
constexpr bool IconsNumberedInOrder() {
    for (size_t i = 0; i < std::size(kIcons); ++i)
        if (kIcons[i].value != int(i) + 1)
            return false;
    return true;
}
static_assert(IconsNumberedInOrder(), "QRV_ICON numbers run 1, 2, ... in list order");
// Ties the list to the constant that the Basic module also writes out: a row added without raising
// QRV_IconCount stops the build.
static_assert(std::size(kIcons) == size_t(QRV_IconCount));

// The empty term: the value adds nothing to the type code's expression. The
// Stop and Question terms are upper-case in source although the captions are
// not; both spellings are what users of the wizard have always pasted.
constexpr NamedValue kButtonSets[] = {
    {MB_OK, "MB_OK", nullptr, ""},
    {MB_OKCancel, "MB_OKCancel"},
    {MB_AbortRetryIgnore, "MB_AbortRetryIgnore"},
    {MB_YesNoCancel, "MB_YesNoCancel"},
    {MB_YesNo, "MB_YesNo"},
    {MB_RetryCancel, "MB_RetryCancel"},
};

constexpr NamedValue kIconTypes[] = {
    {0, "MB_IconNone", "None", ""},
    {MB_IconStop, "MB_IconStop", nullptr, "MB_ICONSTOP"},
    {MB_IconQuestion, "MB_IconQuestion", nullptr, "MB_ICONQUESTION"},
    {MB_IconExclamation, "MB_IconExclamation"},
    {MB_IconInformation, "MB_IconInformation"},
};

constexpr NamedValue kDefaultButtons[] = {
    {MB_DefButton1, "MB_DefButton1", nullptr, ""},
    {MB_DefButton2, "MB_DefButton2"},
    {MB_DefButton3, "MB_DefButton3"},
};

constexpr NamedValue kModalities[] = {
    {MB_ApplModal, "MB_ApplModal", nullptr, ""},
    {MB_SystemModal, "MB_SystemModal"},
};

constexpr NamedValue kCallForms[] = {
    {0, "Subroutine"},
    {1, "Function"},
};

} // namespace

// constinit has the tables ready before any code runs, so static initialisers elsewhere may read
// them in any order. The fallback name belongs to the fallback value: an alignment of 7 is written
// as "Center" and reads back as 2.
constinit const NameTable kAlignmentNames{kAlignment, 2, "Center"};
constinit const NameTable kFont3DNames{kFont3D, 0, "SS_Font3D_None"};
// The fallback carries 0 both ways: it is written as "QRV_Icon_", and that text, which matches no
// entry, reads back as 0.
constinit const NameTable kIconNames{kIcons, 0, "QRV_Icon_"};
constinit const NameTable kButtonSetNames{kButtonSets, MB_YesNoCancel, "MB_YesNoCancel"};
constinit const NameTable kIconTypeNames{kIconTypes, MB_IconInformation, "MB_IconInformation"};
constinit const NameTable kDefaultButtonNames{kDefaultButtons, MB_DefButton3, "MB_DefButton3"};
constinit const NameTable kModalityNames{kModalities, MB_ApplModal, "MB_ApplModal"};
constinit const NameTable kCallFormNames{kCallForms, 1, "Function"};

const NamedValue *NameTable::Find(int value) const {
    for (const NamedValue &e : entries)
        if (e.value == value)
            return &e;
    return nullptr;
}

QString NameTable::ToName(int value) const {
    const NamedValue *e = Find(value);
    return QString::fromLatin1(e ? e->name : fallbackName);
}

// Compares with the name alone, so a caption or term is not recognised: in kAlignmentNames
// "Left_Justify" gives 0, but "left" gives the fallback 2.
int NameTable::ToValue(const QString &name) const {
    for (const NamedValue &e : entries)
        if (name == QLatin1StringView(e.name))
            return e.value;
    return fallbackValue;
}

QString HelpCommandLiteral(int command) {
    // The cast keeps the low 16 bits, which makes -1 into 65535 and so "FFFF".
    return QStringLiteral("&H") + QString::number(static_cast<quint16>(command), 16).toUpper();
}

QString HelpCommandComment(int command) {
    // The first match wins, so the order of the list decides which text a shared number gets. An
    // entry without a comment yields its whole list name, brackets included: 0 gives "None [No
    // Help Command]", not an empty text.
    for (const HelpCommandName &h : kHelpCommandNames)
        if (h.command == command)
            return QString::fromLatin1(h.comment ? h.comment : h.name);
    return {};
}

} // namespace engine
