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
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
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
                state.message = UnwrapText(TranslateLineMarks(std::move(v), true));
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

// The message as the file holds it: its breaks as marks, inside the wrapper.
QString MessageFileValue(const QString &message) {
    return WrapWithLineMarks(message);
}

// Whether two messages have the same file form, compared as it is written out
// (a break as its two marks) rather than made: both are as long as the message.
bool SameFileForm(QStringView a, QStringView b) {
    struct Marks {
        QStringView text;
        qsizetype at = 0;
        bool secondMark = false;
        bool AtEnd() const { return at >= text.size(); }
        QChar Next() {
            const QChar c = text[at];
            const QChar mark = LineMarkOf(c);
            if (mark.isNull()) {
                ++at;
                return c;
            }
            if (secondMark)
                ++at;
            secondMark = !secondMark;
            return mark;
        }
    };
    Marks x{a}, y{b};
    while (!x.AtEnd() && !y.AtEnd())
        if (x.Next() != y.Next())
            return false;
    return x.AtEnd() && y.AtEnd();
}

bool IsMessageEntry(const settings::KeyValue &entry) {
    return entry.section == kMessageTitle && entry.key == QLatin1String("QRV_Message");
}

// The keys of the eight saved-settings sections with the values a full save
// writes, in the order it writes them. Without engine settings only the
// wizard's own sections are written. Without messageValue the message's entry
// has an empty value: its file form is as long as the message, and the exit
// makes it from the message only when it writes it.
void SavedSettingsEntries(const QuorvelSettings *engine, const WizardState &state,
                          std::vector<settings::KeyValue> &out, bool messageValue = true) {
    const auto write = [&](const QString &section, const char *key, const QString &value) {
        out.push_back({section, Key(key), value});
    };
    for (const QString &section : kSavedSections) {
        if (section == kMessageTitle) {
            write(kMessageTitle, "QRV_Message",
                  messageValue ? MessageFileValue(state.message) : QString());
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
}

// Every key the exit writes: the preference, the placement and, when wanted
// (or asked for), the saved settings, the message's value left empty.
std::vector<settings::KeyValue> ExitEntries(const WizardState &state, bool withSavedSettings) {
    std::vector<settings::KeyValue> out = {
        {settings::kPreferencesSection, settings::kSaveSessionOptionsKey,
         BoolToText(state.saveSettingsOnExit)},
        {settings::kWindowSection, QStringLiteral("Left"), RealToText(state.placement.left)},
        {settings::kWindowSection, QStringLiteral("Top"), RealToText(state.placement.top)},
        {settings::kWindowSection, QStringLiteral("Screen Width"),
         RealToText(state.placement.screenWidth)},
        {settings::kWindowSection, QStringLiteral("Screen Height"),
         RealToText(state.placement.screenHeight)},
    };
    if (withSavedSettings) {
        const QuorvelSettings engine = QuorvelSettings::Capture();
        SavedSettingsEntries(&engine, state, out, false);
    }
    return out;
}

void RemoveObsoleteKeys(IniDocument &doc) {
    // Every copy: a repeated line would otherwise be found by the next read.
    while (doc.RemoveKey(settings::kPreferencesSection, kObsoleteVga))
        ;
    while (doc.RemoveKey(settings::kPreferencesSection, kObsoleteCtl3D))
        ;
}

void WriteSavedSettings(IniDocument &doc, const QuorvelSettings *engine, const WizardState &state) {
    std::vector<settings::KeyValue> entries;
    SavedSettingsEntries(engine, state, entries);
    for (const settings::KeyValue &e : entries)
        doc.SetValue(e.section, e.key, e.value);
    RemoveObsoleteKeys(doc);
}

void WriteSavedSettings(IniDocument &doc, const WizardState &state) {
    const QuorvelSettings engine = QuorvelSettings::Capture();
    WriteSavedSettings(doc, &engine, state);
}

// A value as the next read sees it.
QString ReadBack(const QString &value) {
    return IniDocument::FromText(QStringLiteral("[s]\nk=") + settings::EncodeProfileValue(value))
        .Value(QStringLiteral("s"), QStringLiteral("k"))
        .value_or(QString());
}

// Whether this run changed the key's value: against the design as it stood
// after loading when that is known, else against the file as read.
bool ChangedByThisRun(const settings::KeyValue &entry, const WizardState &state) {
    const SettingsAsRead &read = state.asRead;
    const bool message = IsMessageEntry(entry);
    if (read.designKnown) {
        // The same text gives the same value; two different texts can give
        // one too (marks typed for the breaks they stand for), so only then
        // are their file forms compared.
        if (message)
            return state.message != read.message && !SameFileForm(state.message, read.message);
        for (const settings::KeyValue &loaded : read.design)
            if (loaded.section == entry.section && loaded.key == entry.key)
                return loaded.value != entry.value;
        return true;
    }
    return read.file.Value(entry.section, entry.key) !=
           ReadBack(message ? MessageFileValue(state.message) : entry.value);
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

namespace {

// Why the program folder's file is not one the program may read and replace,
// or empty when it is (or is missing): the checks the reader and the writer
// make, done once at startup so the wizard can say where it saves instead.
QString UnusableBecause(const QString &path) {
    const QByteArray native = platform::NativePath(path);
    struct stat st {};
    if (::lstat(native.constData(), &st) != 0)
        return {};
    if (S_ISLNK(st.st_mode)) {
        struct stat target {};
        if (::stat(native.constData(), &target) != 0)
            return errno == ELOOP ? QStringLiteral("it is a loop of symbolic links")
                                  : QStringLiteral("it is a symbolic link to nothing");
        if (!S_ISREG(target.st_mode))
            return QStringLiteral("it is a symbolic link to something that is not a regular file");
        st = target;
    } else if (!S_ISREG(st.st_mode)) {
        return QStringLiteral("it is not a regular file");
    }
    if (st.st_size > settings::kMaxSettingsFileBytes)
        return QStringLiteral("it is larger than %1 bytes").arg(settings::kMaxSettingsFileBytes);
    return {};
}

} // namespace

SettingsLocation LocateSettingsFile(const QString &programDirectory,
                                    const QString &configDirectory) {
    SettingsLocation where;
    const QString beside = programDirectory + kFileName;
    const QFileInfo besideInfo(beside);
    where.reason = UnusableBecause(beside);
    if (where.reason.isEmpty()) {
        const bool fileOk =
            !besideInfo.exists() || (besideInfo.isFile() && besideInfo.isWritable());
        if (fileOk && FolderIsWritable(programDirectory)) {
            where.file = beside;
            return where;
        }
    } else {
        where.bypassed = beside;
    }
    where.file = configDirectory + kFileName;
    QDir().mkpath(configDirectory);
    // A file the program may not use is not copied either: its copy would be
    // as unusable (too large) or not what the user meant (a link's target).
    // The copy goes through the one writer too: a full disk leaves no half copy.
    if (where.bypassed.isEmpty() && !QFileInfo::exists(where.file) && besideInfo.isFile() &&
        besideInfo.isReadable()) {
        const platform::BoundedRead read =
            platform::ReadBoundedFile(beside, settings::kMaxSettingsFileBytes);
        if (read.Ok())
            platform::WriteFileAtomically(where.file, read.bytes);
    }
    return where;
}

SettingsLocation LocateSettingsFile() {
    return LocateSettingsFile(ProgramDirectory(), SettingsConfigDirectory());
}

QString ResolveSettingsFile(const QString &programDirectory, const QString &configDirectory) {
    return LocateSettingsFile(programDirectory, configDirectory).file;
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
    const QString fallback = configDirectory + kFileName;
    // The wizard saves beside a file it may not use, never into it.
    if (!UnusableBecause(beside).isEmpty())
        return fallback;
    const bool fileOk = !besideInfo.exists() || (besideInfo.isFile() && mayWrite(beside, W_OK));
    if (fileOk && QFileInfo(programDirectory).isDir() && mayWrite(programDirectory, W_OK | X_OK))
        return beside;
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
    state.asRead = SettingsAsRead();
    if (settings::LoadIniFile(file, doc) != IniLoadResult::Unreadable) {
        state.asRead.known = true;
        state.asRead.file = doc;
    }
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
    platform::ReadError why = platform::ReadError::None;
    const IniLoadResult loaded = settings::LoadIniFile(file, doc, &why);
    if (loaded == IniLoadResult::Unreadable)
        return settings::RefuseUnreadableFile(file, why); // never replace what we could not read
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

void RememberDesignAsLoaded(WizardState &state) {
    state.asRead.design = ExitEntries(state, true);
    // Shared with the window's text for as long as the message is not changed.
    state.asRead.message = state.message;
    state.asRead.designKnown = true;
    // From now on the exit compares with the design only: the file as read
    // (as long as the message and more) is no longer needed.
    state.asRead.file = IniDocument();
}

bool SaveSettingsAtExit(const QString &file, const WizardState &state) {
    IniDocument doc;
    platform::ReadError why = platform::ReadError::None;
    const IniLoadResult loaded = settings::LoadIniFile(file, doc, &why);
    if (loaded == IniLoadResult::Unreadable)
        return settings::RefuseUnreadableFile(file, why);
    const SettingsAsRead &read = state.asRead;
    for (const settings::KeyValue &e : ExitEntries(state, state.saveSettingsOnExit)) {
        // A key this run did not change keeps what the file holds now: its
        // own spelling of the value, or what another program (a second
        // wizard on the same folder) saved since this run read the file.
        // Only a key the file lacks is added.
        if (read.known && !ChangedByThisRun(e, state) && doc.HasKey(e.section, e.key))
            continue;
        doc.SetValue(e.section, e.key,
                     IsMessageEntry(e) ? MessageFileValue(state.message) : e.value);
    }
    if (state.saveSettingsOnExit)
        RemoveObsoleteKeys(doc);
    // Nothing changed, nothing written: the file keeps its bytes and its time.
    return Commit(file, doc, loaded);
}
