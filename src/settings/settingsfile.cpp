#include "settings/settingsfile.h"

#include "platform/programs.h"

#include "generator/literal.h"
#include "platform/vbnum.h"
#include "settings/converters.h"
#include "settings/inifile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <fcntl.h>
#include <unistd.h>

using settings::IniDocument;
using settings::IniLoadResult;

namespace {

const QString kFileName = QStringLiteral("Wendrel.ini");

const QString kButtonNames = QStringLiteral("Saved Command Button Names");
const QString kMessageFont = QStringLiteral("Saved Message Font Information");
const QString kButtonFont = QStringLiteral("Saved Command Button Font Information");
const QString kHelp = QStringLiteral("Saved Help Information");
const QString kMessageTitle = QStringLiteral("Saved Message and Title");
const QString kZone = QStringLiteral("Saved Zone Information");
const QString kMisc = QStringLiteral("Saved Miscellaneous Information");
const QString kWendrel = QStringLiteral("Saved Wendrel Settings");

const QString kObsoleteVga = QStringLiteral("Display Message for 640 by 480 Resolution [VGA]");
const QString kObsoleteCtl3D = QStringLiteral("Register Form3DMsgBox with CTL3D.DLL");

struct TextKey {
    const char *key;
    QString *setting;
};
struct BoolKey {
    const char *key;
    VbBoolean *setting;
};

const TextKey kCaptionKeys[] = {
    {"QRV_UD_OK", &QRV_UD_OK},         {"QRV_UD_Cancel", &QRV_UD_Cancel},
    {"QRV_UD_Abort", &QRV_UD_Abort},   {"QRV_UD_Retry", &QRV_UD_Retry},
    {"QRV_UD_Ignore", &QRV_UD_Ignore}, {"QRV_UD_Yes", &QRV_UD_Yes},
    {"QRV_UD_No", &QRV_UD_No},
};
const struct {
    const char *key;
    VbLong *setting;
} kZoneKeys[] = {
    {"QRV_ZoneLeft", &QRV_ZoneLeft},
    {"QRV_ZoneTop", &QRV_ZoneTop},
    {"QRV_ZoneWidth", &QRV_ZoneWidth},
    {"QRV_ZoneHeight", &QRV_ZoneHeight},
};
const BoolKey kMiscBoolKeys[] = {
    {"QRV_VGA_Messages", &QRV_VGA_Messages},
    {"QRV_NoTitle", &QRV_NoTitle},
    {"QRV_UseCtl3D", &QRV_UseCtl3D},
    {"QRV_NoSeparator", &QRV_NoSeparator},
};

QString Key(const char *key) {
    return QString::fromLatin1(key);
}

// The help datum is a number or a text; a number is written in its decimal form.
QString HelpDataText(const QVariant &data) {
    switch (data.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Float:
    case QMetaType::Double:
        return vb::FormatNumber(data.toDouble());
    default:
        return data.isValid() ? data.toString() : QString();
    }
}

// One document, read once: every key of the eight saved-settings sections in
// their table order.
void ReadSavedSettings(const IniDocument &doc, WizardState &state) {
    QString v;
    const auto read = [&](const QString &section, const char *key) {
        return ReadIniValue(section, Key(key), doc, v);
    };
    const auto readBool = [&](const QString &section, const char *key, VbBoolean &setting) {
        if (read(section, key))
            setting = VbBool(TextToBool(v));
    };

    for (const TextKey &k : kCaptionKeys)
        if (read(kButtonNames, k.key))
            *k.setting = v;

    if (read(kMessageFont, "QRV_Alignment"))
        QRV_Alignment = VbInteger(ConvertAlignment(v));
    if (read(kMessageFont, "QRV_FontName"))
        QRV_FontName = v;
    if (read(kMessageFont, "QRV_FontSize"))
        QRV_FontSize = TextToReal(v);
    readBool(kMessageFont, "QRV_FontNotBold", QRV_FontNotBold);
    readBool(kMessageFont, "QRV_FontItalic", QRV_FontItalic);
    if (read(kMessageFont, "QRV_Font3D"))
        QRV_Font3D = VbInteger(ConvertFont3D(v));

    if (read(kButtonFont, "QRV_Commands_FontName"))
        QRV_Commands_FontName = v;
    if (read(kButtonFont, "QRV_Commands_FontSize"))
        QRV_Commands_FontSize = TextToReal(v);
    readBool(kButtonFont, "QRV_Commands_FontNotBold", QRV_Commands_FontNotBold);
    readBool(kButtonFont, "QRV_Commands_FontItalic", QRV_Commands_FontItalic);
    if (read(kButtonFont, "QRV_Commands_Font3D"))
        QRV_Commands_Font3D = VbInteger(ConvertFont3D(v));
    readBool(kButtonFont, "QRV_Commands_No3D", QRV_Commands_No3D);

    if (read(kHelp, "QRV_HelpCommand"))
        QRV_HelpCommand = state.helpStash.command = TextToInteger(v);
    if (read(kHelp, "QRV_HelpFile"))
        QRV_HelpFile = state.helpStash.file = v;
    if (read(kHelp, "QRV_HelpData"))
        QRV_HelpData = state.helpStash.data = QVariant(v);
    if (read(kHelp, "QRV_HelpCaption"))
        QRV_HelpCaption = state.helpStash.caption = v;

    // The marks are turned back before the wrapper comes off, as the file was written.
    if (read(kMessageTitle, "QRV_Message"))
        state.message = UnwrapText(TranslateLineMarks(v, true));
    if (read(kMessageTitle, "QRV_Title"))
        state.title = UnwrapText(v);

    for (const auto &k : kZoneKeys)
        if (read(kZone, k.key))
            *k.setting = TextToLong(v);

    if (read(kMisc, "QRV_Splash"))
        QRV_Splash = TextToInteger(v);
    readBool(kMisc, "QRV_NoButtons", QRV_NoButtons);
    if (read(kMisc, "QRV_Icon_Which"))
        QRV_Icon_Which = VbInteger(ConvertIconWhich(v));
    if (read(kMisc, "QRV_Icon_FileName"))
        QRV_Icon_FileName = v;
    for (const BoolKey &k : kMiscBoolKeys)
        readBool(kMisc, k.key, *k.setting);
    if (read(kMisc, "QRV_BevelWidth"))
        QRV_BevelWidth = TextToInteger(v);

    // A missing choice is not skipped: the converter's fallback applies.
    const auto choice = [&](const char *key) {
        if (!read(kWendrel, key))
            v.clear();
        return v;
    };
    state.options.buttons = ConvertButtonSet(choice("WDL_Button"));
    state.options.defaultButton = ConvertDefaultButton(choice("WDL_Default"));
    state.options.icon = ConvertIconType(choice("WDL_Icon"));
    state.options.modality = ConvertModality(choice("WDL_Modal"));
    state.options.functionForm = ConvertSubFun(choice("WDL_SubFun")) == 1;
}

void WriteSavedSettings(IniDocument &doc, const WizardState &state) {
    const auto write = [&](const QString &section, const char *key, const QString &value) {
        doc.SetValue(section, Key(key), value);
    };
    const auto writeBool = [&](const QString &section, const char *key, VbBoolean value) {
        write(section, key, BoolToText(value != 0));
    };

    for (const TextKey &k : kCaptionKeys)
        write(kButtonNames, k.key, *k.setting);

    write(kMessageFont, "QRV_Alignment", ConvertAlignment(QRV_Alignment));
    write(kMessageFont, "QRV_FontName", QRV_FontName);
    write(kMessageFont, "QRV_FontSize", RealToText(QRV_FontSize));
    writeBool(kMessageFont, "QRV_FontNotBold", QRV_FontNotBold);
    writeBool(kMessageFont, "QRV_FontItalic", QRV_FontItalic);
    write(kMessageFont, "QRV_Font3D", ConvertFont3D(QRV_Font3D));

    write(kButtonFont, "QRV_Commands_FontName", QRV_Commands_FontName);
    write(kButtonFont, "QRV_Commands_FontSize", RealToText(QRV_Commands_FontSize));
    writeBool(kButtonFont, "QRV_Commands_FontNotBold", QRV_Commands_FontNotBold);
    writeBool(kButtonFont, "QRV_Commands_FontItalic", QRV_Commands_FontItalic);
    write(kButtonFont, "QRV_Commands_Font3D", ConvertFont3D(QRV_Commands_Font3D));
    writeBool(kButtonFont, "QRV_Commands_No3D", QRV_Commands_No3D);

    write(kHelp, "QRV_HelpCommand", IntegerToText(QRV_HelpCommand));
    write(kHelp, "QRV_HelpFile", QRV_HelpFile);
    write(kHelp, "QRV_HelpData", HelpDataText(QRV_HelpData));
    write(kHelp, "QRV_HelpCaption", QRV_HelpCaption);

    write(kMessageTitle, "QRV_Message", WrapText(TranslateLineMarks(state.message, false)));
    write(kMessageTitle, "QRV_Title", WrapText(state.title));

    for (const auto &k : kZoneKeys)
        write(kZone, k.key, LongToText(*k.setting));

    write(kMisc, "QRV_Splash", IntegerToText(QRV_Splash));
    writeBool(kMisc, "QRV_NoButtons", QRV_NoButtons);
    write(kMisc, "QRV_Icon_Which", ConvertIconWhich(QRV_Icon_Which));
    write(kMisc, "QRV_Icon_FileName", QRV_Icon_FileName);
    for (const BoolKey &k : kMiscBoolKeys)
        writeBool(kMisc, k.key, *k.setting);
    write(kMisc, "QRV_BevelWidth", IntegerToText(QRV_BevelWidth));

    write(kWendrel, "WDL_Button", ConvertButtonSet(state.options.buttons));
    write(kWendrel, "WDL_Default", ConvertDefaultButton(state.options.defaultButton));
    write(kWendrel, "WDL_Icon", ConvertIconType(state.options.icon));
    write(kWendrel, "WDL_Modal", ConvertModality(state.options.modality));
    write(kWendrel, "WDL_SubFun", ConvertSubFun(state.options.functionForm ? 1 : 0));

    // Every copy: a repeated line would otherwise be found by the next read.
    while (doc.RemoveKey(settings::kPreferencesSection, kObsoleteVga))
        ;
    while (doc.RemoveKey(settings::kPreferencesSection, kObsoleteCtl3D))
        ;
}

// Writes the document back unless it was read and nothing changed.
bool Commit(const QString &file, const IniDocument &doc, IniLoadResult loaded) {
    if (loaded == IniLoadResult::Loaded && !doc.IsModified())
        return true;
    return settings::SaveIniFile(file, doc);
}

// Whether new files can be made in the folder: tried for real, because the
// permission bits do not tell what this process may do.
bool FolderIsWritable(const QString &folder) {
    if (!QFileInfo(folder).isDir())
        return false;
    QTemporaryFile probe(folder + QStringLiteral(".wendrel-probe-XXXXXX"));
    return probe.open();
}

} // namespace

QString ProgramDirectory() {
    return platform::ProgramDirectory();
}

QString ResolveSettingsFile(const QString &programDirectory, const QString &configDirectory) {
    const QString beside = programDirectory + kFileName;
    const QFileInfo besideInfo(beside);
    const bool fileOk = !besideInfo.exists() || (besideInfo.isFile() && besideInfo.isWritable());
    if (fileOk && FolderIsWritable(programDirectory))
        return beside;
    const QString fallback = configDirectory + kFileName;
    QDir().mkpath(configDirectory);
    if (!QFileInfo::exists(fallback) && besideInfo.isFile() && besideInfo.isReadable())
        QFile::copy(beside, fallback);
    return fallback;
}

QString ResolveSettingsFileForReading(const QString &programDirectory,
                                      const QString &configDirectory) {
    const QString beside = programDirectory + kFileName;
    const QFileInfo besideInfo(beside);
    // The system's permission check for this process (its effective user, access
    // lists, a read-only mount) asks what the probe file answers, making nothing.
    const auto mayWrite = [](const QString &path, int mode) {
        return ::faccessat(AT_FDCWD, QFile::encodeName(path).constData(), mode, AT_EACCESS) == 0;
    };
    const bool fileOk = !besideInfo.exists() || (besideInfo.isFile() && mayWrite(beside, W_OK));
    if (fileOk && QFileInfo(programDirectory).isDir() && mayWrite(programDirectory, W_OK | X_OK))
        return beside;
    const QString fallback = configDirectory + kFileName;
    // Until the wizard has made its copy, the program folder's file is the design.
    if (!QFileInfo::exists(fallback) && besideInfo.isFile() && mayWrite(beside, R_OK))
        return beside;
    return fallback;
}

QString SettingsConfigDirectory() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Wendrel/");
}

QString SettingsFile() {
    return ResolveSettingsFile(ProgramDirectory(), SettingsConfigDirectory());
}

QString SettingsFileForReading() {
    return ResolveSettingsFileForReading(ProgramDirectory(), SettingsConfigDirectory());
}

bool CreateSettingsFile(const QString &file, const QDate &today) {
    const QFileInfo info(file);
    if (info.exists())
        return info.isFile();
    const QString year = QString::number(today.year());
    const QStringList lines = {
        QStringLiteral("; Wendrel.Ini - Wendrel Initialization File"),
        QStringLiteral("; Wendrel, the MsgBox Wizard, made by Quillfen, Copyright ") + year,
        QStringLiteral("; 94/11/19 Window settings added this date."),
        QStringLiteral("; 95/01/30 VGA Size setting added this date, removed 95/03/16, redundant."),
        QStringLiteral("; 95/03/06 Use Ctl3D added this date, removed 95/03/16, redundant."),
        QStringLiteral("; 95/03/16 Save options settings added this date."),
        QStringLiteral("; ") + today.toString(QStringLiteral("yy/MM/dd")) +
            QStringLiteral(" Created this date."),
        QString(),
        u'[' + settings::kWindowSection + u']',
        QString(),
        u'[' + settings::kPreferencesSection + u']',
        settings::kOutputToClipboardKey + QStringLiteral("=True"),
        QString(),
    };
    return settings::SaveIniFile(file, IniDocument::FromText(lines.join(u'\n') + u'\n'));
}

void ReadPreferences(const QString &file, WizardState &state) {
    CreateSettingsFile(file);
    IniDocument doc;
    settings::LoadIniFile(file, doc);
    QString v;
    if (ReadIniValue(settings::kPreferencesSection, settings::kOutputToClipboardKey, doc, v))
        state.outputToClipboard = TextToBool(v);
    state.saveSettingsOnExit =
        ReadIniValue(settings::kPreferencesSection, settings::kSaveSessionOptionsKey, doc, v)
            ? TextToBool(v)
            : true;
    const struct {
        const char *key;
        VbSingle *value;
    } placement[] = {
        {"Left", &state.placement.left},
        {"Top", &state.placement.top},
        {"Screen Width", &state.placement.screenWidth},
        {"Screen Height", &state.placement.screenHeight},
    };
    for (const auto &p : placement)
        if (ReadIniValue(settings::kWindowSection, Key(p.key), doc, v) && vb::IsNumeric(v))
            *p.value = TextToReal(v);
}

bool LoadAllSettings(const QString &file, WizardState &state) {
    IniDocument doc;
    const bool loaded = settings::LoadIniFile(file, doc) == IniLoadResult::Loaded;
    ReadSavedSettings(doc, state);
    return loaded;
}

void LoadAllSettings(const IniDocument &document, WizardState &state) {
    ReadSavedSettings(document, state);
}

bool SaveAllSettings(const QString &file, const WizardState &state) {
    IniDocument doc;
    const IniLoadResult loaded = settings::LoadIniFile(file, doc);
    if (loaded == IniLoadResult::Unreadable)
        return false; // never replace what we could not read
    WriteSavedSettings(doc, state);
    return Commit(file, doc, loaded);
}

bool WhatsNewWanted(const QString &file) {
    QString v;
    if (ReadIniValue(settings::kPreferencesSection, settings::kWhatsNewKey, file, v) &&
        v.contains(VersionText) && v.contains(QStringLiteral("False")))
        return false;
    return true;
}

bool SaveWhatsNewChoice(const QString &file, bool showNextTime) {
    return WriteIniValue(settings::kPreferencesSection, settings::kWhatsNewKey,
                         VersionText + u' ' + BoolToText(showNextTime), file);
}

bool SaveSettingsAtExit(const QString &file, const WizardState &state) {
    IniDocument doc;
    const IniLoadResult loaded = settings::LoadIniFile(file, doc);
    if (loaded == IniLoadResult::Unreadable)
        return false;
    doc.SetValue(settings::kPreferencesSection, settings::kSaveSessionOptionsKey,
                 BoolToText(state.saveSettingsOnExit));
    doc.SetValue(settings::kWindowSection, QStringLiteral("Left"),
                 RealToText(state.placement.left));
    doc.SetValue(settings::kWindowSection, QStringLiteral("Top"), RealToText(state.placement.top));
    doc.SetValue(settings::kWindowSection, QStringLiteral("Screen Width"),
                 RealToText(state.placement.screenWidth));
    doc.SetValue(settings::kWindowSection, QStringLiteral("Screen Height"),
                 RealToText(state.placement.screenHeight));
    if (state.saveSettingsOnExit)
        WriteSavedSettings(doc, state);
    return Commit(file, doc, loaded);
}
