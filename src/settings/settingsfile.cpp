#include "settings/settingsfile.h"

#include "platform/programs.h"

#include "model/linemarks.h"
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

const QString kMessageTitle = QStringLiteral("Saved Message and Title");
const QString kWendrel = QStringLiteral("Saved Wendrel Settings");

const QString kObsoleteVga = QStringLiteral("Display Message for 640 by 480 Resolution [VGA]");
const QString kObsoleteCtl3D = QStringLiteral("Register Form3DMsgBox with CTL3D.DLL");

// The eight saved-settings sections, in the order a first full save appends
// them. The engine's sections hold the settings their descriptors name, in
// the table's order; the other two hold the wizard's own design.
const QString kSavedSections[] = {
    QString::fromLatin1(engine::kButtonNamesSection),
    QString::fromLatin1(engine::kMessageFontSection),
    QString::fromLatin1(engine::kButtonFontSection),
    QString::fromLatin1(engine::kHelpSection),
    kMessageTitle,
    QString::fromLatin1(engine::kZoneSection),
    QString::fromLatin1(engine::kMiscSection),
    kWendrel,
};

QString Key(const char *key) {
    return QString::fromLatin1(key);
}

// The engine settings kept in one section, in table order.
template <typename Visit> void ForEachSettingIn(const QString &section, Visit visit) {
    for (const engine::SettingDescriptor &d : engine::SettingDescriptors())
        if (d.section && section == QLatin1String(d.section))
            visit(d);
}

// One document, read once: every key of the eight saved-settings sections in
// their order.
void ReadSavedSettings(const IniDocument &doc, QuorvelSettings &engine, WizardState &state) {
    QString v;
    const auto read = [&](const QString &section, const char *key) {
        return ReadIniValue(section, Key(key), doc, v);
    };
    for (const QString &section : kSavedSections) {
        if (section == kMessageTitle) {
            // The marks are turned back before the wrapper comes off, as the file was written.
            if (read(kMessageTitle, "QRV_Message"))
                state.message = UnwrapText(TranslateLineMarks(v, true));
            if (read(kMessageTitle, "QRV_Title"))
                state.title = UnwrapText(v);
        } else if (section == kWendrel) {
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
        } else {
            ForEachSettingIn(section, [&](const engine::SettingDescriptor &d) {
                if (read(section, d.name))
                    SettingFromFileText(d, v, engine);
            });
        }
    }
    // The help settings read from the file are also the ones the help button
    // gets back when it is switched on again.
    const auto found = [&](const char *key) {
        return read(QString::fromLatin1(engine::kHelpSection), key);
    };
    if (found("QRV_HelpCommand"))
        state.helpStash.command = engine.HelpCommand;
    if (found("QRV_HelpFile"))
        state.helpStash.file = engine.HelpFile;
    if (found("QRV_HelpData"))
        state.helpStash.data = engine.HelpData;
    if (found("QRV_HelpCaption"))
        state.helpStash.caption = engine.HelpCaption;
}

void ReadSavedSettings(const IniDocument &doc, WizardState &state) {
    QuorvelSettings engine = QuorvelSettings::Capture();
    ReadSavedSettings(doc, engine, state);
    engine.Apply();
}

// Without engine settings only the wizard's own sections are written.
void WriteSavedSettings(IniDocument &doc, const QuorvelSettings *engine, const WizardState &state) {
    const auto write = [&](const QString &section, const char *key, const QString &value) {
        doc.SetValue(section, Key(key), value);
    };
    for (const QString &section : kSavedSections) {
        if (section == kMessageTitle) {
            write(kMessageTitle, "QRV_Message", WrapText(TranslateLineMarks(state.message, false)));
            write(kMessageTitle, "QRV_Title", WrapText(state.title));
        } else if (section == kWendrel) {
            write(kWendrel, "WDL_Button", ConvertButtonSet(state.options.buttons));
            write(kWendrel, "WDL_Default", ConvertDefaultButton(state.options.defaultButton));
            write(kWendrel, "WDL_Icon", ConvertIconType(state.options.icon));
            write(kWendrel, "WDL_Modal", ConvertModality(state.options.modality));
            write(kWendrel, "WDL_SubFun", ConvertSubFun(state.options.functionForm ? 1 : 0));
        } else if (engine) {
            ForEachSettingIn(section, [&](const engine::SettingDescriptor &d) {
                write(section, d.name, SettingToFileText(d, *engine));
            });
        }
    }

    // Every copy: a repeated line would otherwise be found by the next read.
    while (doc.RemoveKey(settings::kPreferencesSection, kObsoleteVga))
        ;
    while (doc.RemoveKey(settings::kPreferencesSection, kObsoleteCtl3D))
        ;
}

void WriteSavedSettings(IniDocument &doc, const WizardState &state) {
    const QuorvelSettings engine = QuorvelSettings::Capture();
    WriteSavedSettings(doc, &engine, state);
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

QByteArray DesignSettingsText(const WizardState &state, const QuorvelSettings *engine) {
    IniDocument doc;
    WriteSavedSettings(doc, engine, state);
    return doc.Serialise();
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
