// Random bytes (fixed seeds) through the profile reader and the full load and
// save: nothing crashes, the structure survives a write and a read, and every
// line the program does not own is still there, in order, after a save.
#include "settings/settingsfile.h"
#include "settings_fixture.h"

#include <QSet>
#include <random>

using settings::IniDocument;
using testutil::U8;

namespace {

const char *const kTokens[] = {
    "[",
    "]",
    "=",
    "\r",
    "\n",
    "\r\n",
    "\n\r",
    ";",
    " ",
    "\t",
    "+++",
    "||",
    "\\\\",
    "[Saved Message and Title]",
    "[Saved Wendrel Settings]",
    "[Preferences]",
    "[Window]",
    "[saved help information]",
    "QRV_Message=",
    "QRV_Title=",
    "WDL_Button=",
    "qrv_ud_ok=",
    "QRV_FontSize=",
    "QRV_HelpData=",
    "Left=",
    "MB_OK",
    "True",
    "\xEF\xBB\xBF",
    "\xE2\x90\x9B",
    "\\r",
    "\\u00",
    "\xC3\xA9",
    "\xE9",
    "\x80",
    "\xFF",
    "\xED\xA0\x80",
    "\xF0\x9F\x98",
};

QByteArray RandomInput(std::mt19937 &rng, int round) {
    QByteArray out;
    const int pieces = std::uniform_int_distribution<int>(0, 120)(rng);
    for (int i = 0; i < pieces; ++i) {
        switch (std::uniform_int_distribution<int>(0, 3)(rng)) {
        case 0: { // raw bytes, NULs included
            const int n = std::uniform_int_distribution<int>(1, 12)(rng);
            for (int k = 0; k < n; ++k)
                out += char(std::uniform_int_distribution<int>(0, 255)(rng));
            break;
        }
        case 1:
            out += char(std::uniform_int_distribution<int>(0, 1)(rng) ? 'a' : '\0');
            break;
        default:
            out += kTokens[std::uniform_int_distribution<size_t>(0, std::size(kTokens) - 1)(rng)];
        }
    }
    if (round % 400 == 7) // a line of megabytes
        out += "[Saved Message and Title]\r\nQRV_Message=" + QByteArray(1 << 20, 'M') + "\r\n" +
               QByteArray(1 << 20, '\xE9');
    return out;
}

// A random text of any characters, control characters, surrogates and the escape mark included.
QString RandomText(std::mt19937 &rng, bool noMarkCharacters) {
    static const char16_t kChars[] = {u'a',   u' ',   u'\r',  u'\n',  u'"',   u'=',   u'[', u']',
                                      u';',   u'+',   u'|',   u'\\',  0,      1,      0x7F, 0xE9,
                                      0x241B, 0xD83D, 0xDE00, 0xDC00, 0xFEFF, 0x2028, 0x85, u'\t'};
    QString out;
    const int n = std::uniform_int_distribution<int>(0, 40)(rng);
    for (int i = 0; i < n; ++i) {
        const char16_t c =
            kChars[std::uniform_int_distribution<size_t>(0, std::size(kChars) - 1)(rng)];
        if (noMarkCharacters && (c == u'|' || c == u'\\'))
            continue;
        out += QChar(c);
    }
    return out;
}

// The keys a full save writes or deletes; every other line must survive it.
QSet<QString> OwnedKeys() {
    QSet<QString> keys;
    for (int i = 0; i < QRV_SavedSettingCount; ++i)
        keys << QRV_SettingName(i).toCaseFolded();
    for (const char *k :
         {"QRV_Message", "QRV_Title", "WDL_Button", "WDL_Default", "WDL_Icon", "WDL_Modal",
          "WDL_SubFun", "Display Message for 640 by 480 Resolution [VGA]",
          "Register Form3DMsgBox with CTL3D.DLL"})
        keys << QString(k).toCaseFolded();
    return keys;
}

bool IsOwnedKeyLine(const QString &line, const QSet<QString> &owned) {
    QStringView body(line);
    while (!body.isEmpty() && (body.front() == u' ' || body.front() == u'\t'))
        body = body.sliced(1);
    if (body.isEmpty() || body.front() == u';' || body.front() == u'[')
        return false;
    const qsizetype eq = line.indexOf('=');
    if (eq < 0)
        return false;
    QString name = line.left(eq);
    while (!name.isEmpty() && (name.back() == ' ' || name.back() == '\t'))
        name.chop(1);
    while (!name.isEmpty() && (name.front() == ' ' || name.front() == '\t'))
        name.remove(0, 1);
    return owned.contains(name.toCaseFolded());
}

// Whether `part` appears in `whole` in order (other lines may come between).
bool IsSubsequence(const QStringList &part, const QStringList &whole) {
    qsizetype j = 0;
    for (const QString &line : part) {
        while (j < whole.size() && whole[j] != line)
            ++j;
        if (j == whole.size())
            return false;
        ++j;
    }
    return true;
}

class SettingsFuzz : public SettingsTest {};

TEST_F(SettingsFuzz, ProfileReaderSurvivesAnyBytes) {
    std::mt19937 rng(1995);
    for (int round = 0; round < 3000; ++round) {
        const QByteArray input = RandomInput(rng, round);
        IniDocument doc = IniDocument::Parse(input);
        QString value;
        ReadIniValue("Saved Message and Title", "QRV_Message", doc, value);
        ReadIniValue("Preferences", "Left", doc, value);
        // Serialising and reading again gives the same lines.
        const QStringList lines = doc.Lines();
        ASSERT_EQ(IniDocument::Parse(doc.Serialise()).Lines(), lines) << "round " << round;
        // A written value adds exactly its lines and nothing else.
        const QString text = RandomText(rng, false);
        doc.SetValue("Fuzz", "k", text);
        const IniDocument back = IniDocument::Parse(doc.Serialise());
        ASSERT_TRUE(IsSubsequence(lines, back.Lines())) << "round " << round;
        ASSERT_EQ(U8(back.Value("Fuzz", "k").value_or("")),
                  U8(doc.Value("Fuzz", "k").value_or("")));
    }
}

TEST_F(SettingsFuzz, LoadAndSaveSurviveAnyFileAndKeepForeignLines) {
    std::mt19937 rng(304);
    const QSet<QString> owned = OwnedKeys();
    for (int round = 0; round < 2000; ++round) {
        const QByteArray input = RandomInput(rng, round);
        WriteBytes(input);
        QRV_Globals_Restore(FactorySnapshot);
        WizardState state;
        LoadAllSettings(file, state);
        ReadPreferences(file, state);
        WhatsNewWanted(file);

        // Random texts into the values the user types.
        state.message = RandomText(rng, true);
        state.title = RandomText(rng, false);
        QRV_UD_Yes = RandomText(rng, false);
        QRV_HelpData = RandomText(rng, false);

        QStringList foreign;
        for (const QString &line : IniDocument::Parse(Bytes()).Lines())
            if (!IsOwnedKeyLine(line, owned))
                foreign << line;
        ASSERT_TRUE(SaveAllSettings(file, state)) << "round " << round;
        const QByteArray saved = Bytes();
        ASSERT_TRUE(IsSubsequence(foreign, IniDocument::Parse(saved).Lines())) << "round " << round;

        // What was saved loads back; after one load the saved file is a fixed point
        // (captions and help data lose their outer blanks on the first read).
        QRV_Globals_Restore(FactorySnapshot);
        WizardState back;
        LoadAllSettings(file, back);
        ASSERT_EQ(U8(back.message), U8(state.message)) << "round " << round;
        ASSERT_EQ(U8(back.title), U8(state.title)) << "round " << round;
        ASSERT_TRUE(SaveAllSettings(file, back));
        const QByteArray settled = Bytes();
        QRV_Globals_Restore(FactorySnapshot);
        WizardState again;
        LoadAllSettings(file, again);
        ASSERT_TRUE(SaveAllSettings(file, again));
        ASSERT_EQ(Bytes(), settled) << "round " << round;
    }
}

} // namespace
