// A design survives a trip through source: the text the wizard writes, read by
// --import into a settings file and loaded as --source loads it, writes the
// same text again. Random designs cover every option, quotes, line breaks of
// every kind, blanks, non-ASCII and control characters and texts long enough
// to be continued over several lines.
#include "app/import_command.h"
#include "engine/quorvel.h"
#include "generator/source.h"
#include "model/factory.h"
#include "model/linemarks.h"
#include "settings/inifile.h"
#include "settings/settingsfile.h"
#include "settings/startup.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <random>

namespace {

class Design {
  public:
    explicit Design(unsigned seed) : rng_(seed) {}

    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

    // Line marks ("||", "\\") are how the settings file keeps breaks, so a
    // text holding bars or backslashes of its own does not come back from it
    // unchanged; everything else may appear.
    QString Text(int maxLength) {
        static const QString pieces[] = {
            QStringLiteral("a"),        QStringLiteral("Z"),   QStringLiteral(" "),
            QStringLiteral("  "),       QStringLiteral("\""),  QStringLiteral("\"\""),
            QStringLiteral("\r"),       QStringLiteral("\n"),  QStringLiteral("\r\n"),
            QStringLiteral("\t"),       QStringLiteral("ü"),   QStringLiteral("€"),
            QStringLiteral("✓"),        QString(QChar(7)),     QString(QChar(0x1F)),
            QStringLiteral("Chr$(34)"), QStringLiteral("'"),   QStringLiteral("&"),
            QStringLiteral("+++"),      QStringLiteral("x y"), QStringLiteral("😀"),
        };
        const int length = 1 + Pick(maxLength);
        QString out;
        for (int i = 0; i < length; ++i)
            out += pieces[Pick(int(std::size(pieces)))];
        return out;
    }

    // A text as long as a paragraph or as a page, now and then.
    QString MessageText() { return Pick(8) == 0 ? Text(1500) : Text(40); }

    OptionState Options() {
        OptionState o;
        o.buttons = Pick(6);
        o.icon = Pick(5) * 16;
        o.defaultButton = Pick(3) * 256;
        o.modality = Pick(2) * 4096;
        o.functionForm = Pick(2) == 1;
        return o;
    }

    QuorvelSettings Settings() {
        QuorvelSettings s;
        // The settings file drops the blanks and tabs around a setting's text
        // (a caption or a file name has none that matter).
        const auto maybeText = [&] {
            const QString t = Pick(2) ? QString() : Text(12);
            qsizetype from = 0, to = t.size();
            while (from < to && (t[from] == u' ' || t[from] == u'\t'))
                ++from;
            while (to > from && (t[to - 1] == u' ' || t[to - 1] == u'\t'))
                --to;
            return t.mid(from, to - from);
        };
        const auto flag = [&] { return VbBoolean(Pick(2) ? VbTrue : VbFalse); };
        for (QString *t :
             {&s.UD_OK, &s.UD_Cancel, &s.UD_Abort, &s.UD_Retry, &s.UD_Ignore, &s.UD_Yes, &s.UD_No,
              &s.FontName, &s.Commands_FontName, &s.Icon_FileName, &s.HelpFile, &s.HelpCaption})
            *t = maybeText();
        s.Alignment = VbInteger(Pick(3));
        s.FontSize = Pick(2) ? 0.0f : float(Pick(80)) / 4;
        s.Commands_FontSize = Pick(2) ? 0.0f : float(1 + Pick(30));
        s.FontNotBold = flag();
        s.FontItalic = flag();
        s.Font3D = VbInteger(Pick(5));
        s.Commands_FontNotBold = flag();
        s.Commands_FontItalic = flag();
        s.Commands_Font3D = VbInteger(Pick(5));
        s.Commands_No3D = flag();
        s.Splash = VbInteger(Pick(3) ? 0 : Pick(30000));
        s.NoButtons = flag();
        s.Icon_Which = VbInteger(Pick(25));
        static const int commands[] = {0, 1, 2, 3, 4, 5, 8, 9, 257, 258, 261};
        s.HelpCommand = VbInteger(commands[Pick(int(std::size(commands)))]);
        switch (Pick(3)) {
        case 0:
            break;
        case 1:
            s.HelpData = 1 + Pick(5000);
            break;
        default:
            s.HelpData = QStringLiteral("key ") + maybeText() + QStringLiteral("!");
        }
        s.VGA_Messages = flag();
        s.NoTitle = flag();
        s.UseCtl3D = flag();
        s.NoSeparator = flag();
        s.BevelWidth = VbInteger(Pick(2) ? 0 : 1 + Pick(9));
        return s;
    }

  private:
    std::mt19937 rng_;
};

SourceRequest Request(QString message, QString title, OptionState options,
                      QuorvelSettings settings) {
    SourceRequest r;
    r.message = std::move(message);
    r.title = std::move(title);
    r.options = options;
    r.settings = std::move(settings);
    r.exeName = QStringLiteral("WENDREL");
    r.versionText = VersionText;
    r.moment = QDateTime(QDate(1995, 6, 21), QTime(10, 30, 15));
    r.locale = QLocale::c();
    return r;
}

// The settings text loaded as `wendrel --source` loads its file.
// --source runs in a fresh process, whose engine settings start at the
// factory values.
SourceRequest Reloaded(const QByteArray &settingsText) {
    TakeFactorySnapshot();
    QRV_Globals_Restore(FactorySnapshot);
    const settings::IniDocument document = settings::IniDocument::Parse(settingsText);
    WizardState state;
    LoadDesignAsAtStartup(document, state);
    return Request(TranslateLineMarks(state.message, true), state.title, state.options,
                   QuorvelSettings::Capture());
}

struct Kind {
    const char *name;
    QString (*generate)(const SourceRequest &);
};

class RoundTrip : public testing::TestWithParam<Kind> {
  protected:
    void SetUp() override { QRV_Globals_Save(saved_); }
    void TearDown() override { QRV_Globals_Restore(saved_); }
    QList<QVariant> saved_;
};

TEST_P(RoundTrip, WritesTheSameSourceAgain) {
    const Kind &kind = GetParam();
    for (unsigned seed = 1; seed <= 300; ++seed) {
        Design d(seed);
        const QString message = d.MessageText();
        // A title of blanks only is written as "" (blank pieces are not kept),
        // and an empty title loads as the sample title: not a design to compare.
        QString title = d.Text(12);
        while (title.trimmed().isEmpty() && !title.contains(u'\r') && !title.contains(u'\n'))
            title = d.Text(12);
        const OptionState options = d.Options();
        const SourceRequest first = Request(message, title, options, d.Settings());
        const QString source = kind.generate(first);
        const ImportResult imported = ImportDesign(source);
        ASSERT_FALSE(imported.error)
            << "seed " << seed << ": " << vbread::ErrorLine(*imported.error).toStdString();
        const QString again = kind.generate(Reloaded(imported.settingsText));
        ASSERT_EQ(again.toStdString(), source.toStdString()) << "seed " << seed;
    }
}

INSTANTIATE_TEST_SUITE_P(Generators, RoundTrip,
                         testing::Values(Kind{"Engine", &GenerateEngineCall},
                                         Kind{"Standard", &GenerateStandardCall}),
                         [](const auto &caseInfo) { return std::string(caseInfo.param.name); });

// A standard call has no engine settings: the settings text holds only the
// wizard's own sections, so loading it leaves the engine's as they were.
TEST(ImportDesign, FromAStandardCallWritesNoEngineSection) {
    const ImportResult r = ImportDesign(u"MsgBox \"Hi\", vbYesNo + vbQuestion, \"T\"");
    ASSERT_FALSE(r.error);
    const QString text = QString::fromUtf8(r.settingsText);
    EXPECT_TRUE(text.contains(QStringLiteral("WDL_Button=MB_YesNo\r\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("WDL_SubFun=Subroutine\r\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("QRV_Message=+++Hi+++\r\n")));
    EXPECT_FALSE(text.contains(QStringLiteral("QRV_FontName")));
}

TEST(ImportDesign, AnUnreadableCallGivesOnlyTheError) {
    const ImportResult r = ImportDesign(u"Sub A()\n  MsgBox \"Hi \" & who\nEnd Sub\n");
    ASSERT_TRUE(r.error);
    EXPECT_TRUE(r.settingsText.isEmpty());
    EXPECT_EQ(vbread::ErrorLine(*r.error).toStdString(), "2:18: the variable who in the prompt");
}

} // namespace
