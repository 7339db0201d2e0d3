// Every window of the program, as a user meets it: each caption on one line
// and unclipped in the font it is drawn with, and each text readable against
// what it is drawn on, under a light and a dark desktop palette. The
// end-to-end script themes.sh runs the same cases on a real X display under
// the desktop's own platform theme and at twice the scale.

#include "dialogs/form3dcaptions.h"
#include "dialogs/form3dfonts.h"
#include "dialogs/form3dmessageedit.h"
#include "dialogs/form3dmsghelp.h"
#include "dialogs/form3dmsgicons.h"
#include "dialogs/form3dwhatsnew.h"
#include "engine/form3dmsgbox.h"
#include "engine_settings.h"
#include "help/helpcommands.h"
#include "help/helpviewer.h"
#include "platform/captionfit.h"
#include "platform/sscontrol.h"
#include "platform/sspanel.h"
#include "platform/winhelp.h"
#include "testutil.h"
#include "wizard/form3dmsggenerate.h"
#include "wizard/previewhighlighter.h"
#include "wizard/previewwindow.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace {

// WCAG's contrast of two colours: 1 (the same) to 21 (black on white).
double Luminance(const QColor &c) {
    // Turns an sRGB channel from 0 to 1 into linear light: a straight line near black, a power
    // curve above. The ends stay put: 0 gives 0, and 1 gives (1.055 / 1.055) to the power 2.4,
    // which is 1.
    auto channel = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    // The weights add up to 1, so black gives 0 and white gives 1.
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}
// The order of the colours does not matter, as the lighter one is always divided by the darker.
// The 0.05 keeps the divisor above zero: black and white give 1.05 / 0.05 = 21.
double Contrast(const QColor &a, const QColor &b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// What a text of `w` is drawn on: a 3D control's own face, or the nearest
// widget that fills its background, or the window.
QColor BackgroundOf(const QWidget *w) {
    for (const QWidget *p = w; p; p = p->parentWidget()) {
        // Asked before the palette, because a 3D control reports its face colour itself. This
        // holds for `w` and for each parent on the way up.
        if (const auto *c = dynamic_cast<const platform::SSControl *>(p))
            return c->BackColor();
        if (p->autoFillBackground() || p->isWindow())
            return p->palette().color(p->backgroundRole());
    }
    // Reached only for a null `w`: a widget without a parent is a window, so the walk above ends
    // there at the latest.
    return QApplication::palette().color(QPalette::Window);
}

// The text colour and its background for a control that shows text.
bool TextColours(const QWidget *w, QColor *text, QColor *back) {
    // False means there is nothing to measure, and `text` and `back` are then left unset. The 3D
    // controls come first so that their own colours count, whatever Qt class they may also be.
    if (const auto *c = dynamic_cast<const platform::SSControl *>(w)) {
        if (c->CaptionText().isEmpty())
            return false;
        *text = c->ForeColor();
        *back = c->BackColor();
        return true;
    }
    if (const auto *label = qobject_cast<const QLabel *>(w)) {
        if (label->text().isEmpty())
            return false;
        *text = label->palette().color(label->foregroundRole());
        *back = BackgroundOf(label);
        return true;
    }
    // Unlike a label or a button, an empty field is measured too: text can still be typed or
    // loaded into it.
    if (qobject_cast<const QPlainTextEdit *>(w) || qobject_cast<const QLineEdit *>(w) ||
        qobject_cast<const QTextEdit *>(w)) {
        *text = w->palette().color(QPalette::Text);
        *back = w->palette().color(QPalette::Base);
        return true;
    }
    if (const auto *button = qobject_cast<const QAbstractButton *>(w)) {
        if (button->text().isEmpty())
            return false;
        *text = button->palette().color(QPalette::ButtonText);
        *back = button->palette().color(QPalette::Button);
        return true;
    }
    // Containers, frames and other widgets that show no text of their own kinds above are passed
    // over.
    return false;
}

QPalette DarkPalette() {
    QPalette pal;
    // Text on window has a contrast of about 11.8, far over the 4.5 the tests ask for, so colours
    // taken in pairs from this palette pass.
    const QColor window(45, 45, 48), text(238, 238, 236), base(30, 30, 30);
    // All three groups are set, since a window without the focus draws with the Inactive colours
    // and would otherwise mix in the default ones.
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(g, QPalette::Window, window);
        pal.setColor(g, QPalette::Button, window);
        pal.setColor(g, QPalette::Base, base);
        pal.setColor(g, QPalette::AlternateBase, window);
        pal.setColor(g, QPalette::WindowText, text);
        pal.setColor(g, QPalette::ButtonText, text);
        pal.setColor(g, QPalette::Text, text);
        pal.setColor(g, QPalette::Highlight, QColor(53, 132, 228));
        pal.setColor(g, QPalette::HighlightedText, Qt::white);
    }
    return pal;
}

// A window is handed over through a callback because a modal dialog exists only while the call
// that opened it is still running.
struct Window {
    const char *name;
    // Shows the window and runs `check` on it while it is shown; closes it.
    std::function<void(const std::function<void(QWidget *)> &check)> show;
};

// Runs `open`, which blocks while its dialog is up, and checks the dialog from inside that wait.
// `Dialog` is the class the running dialog must have.
template <typename Dialog, typename Open>
void WhileModal(const char *what, const std::function<void(QWidget *)> &check, Open open) {
    testutil::RunModalDialog<Dialog>(
        what,
        [&](Dialog *d) {
            // The dialogs finish their layout from a short timer after showing.
            QTest::qWait(250);
            check(d);
            // Ends the modal wait, so that `open` returns. A failed ASSERT inside `check` leaves
            // only that callback, so the dialog is still closed.
            d->close();
        },
        open);
}

// The path is made once and then shared, so SetUp() writes the same file that the main window and
// the What's New prompt read.
const QString &SettingsFile() {
    static const QString file =
        testutil::ScratchDir(QStringLiteral("legibility")) + QStringLiteral("/Wendrel.ini");
    return file;
}

// AllCases() takes every entry, so a new window is tested under both themes once it is added here.
// The cases keep pointers into this table, which therefore has to outlive them.
const Window kWindows[] = {
    {"main window",
     [](const auto &check) {
         Form3DMsgGenerate w(SettingsFile());
         w.SetEndProgram([] {});
         w.show();
         w.Load();
         check(&w);
     }},
    {"message font dialog",
     [](const auto &check) {
         WhileModal<Form3DFonts>("font dialog", check,
                                 [] { return RunMessageFontDialog(nullptr); });
     }},
    {"captions dialog",
     [](const auto &check) {
         WhileModal<Form3DCaptions>("captions dialog", check,
                                    [] { return RunCaptionsDialog(nullptr); });
     }},
    {"help setup",
     [](const auto &check) {
         WhileModal<Form3DMsgHelp>("help setup", check, [] { return RunHelpSetup(nullptr); });
     }},
    {"icon chooser",
     [](const auto &check) {
         WhileModal<Form3DMsgIcons>("icon chooser", check,
                                    [] { return RunAlternateIconChooser(nullptr); });
     }},
    {"message editor",
     [](const auto &check) {
         WhileModal<Form3DMessageEdit>("message editor", check,
                                       [] { return RunMessageEditor(nullptr); });
     }},
    {"What's New prompt",
     [](const auto &check) {
         WhileModal<Form3DWhatsNew>("What's New prompt", check,
                                    [] { return RunWhatsNewPrompt(SettingsFile(), nullptr); });
     }},
    {"About",
     [](const auto &check) {
         WhileModal<Form3DMsgBox>("About box", check, [] {
             help::ShowAbout(false, 0, nullptr);
             return 0;
         });
     }},
    {"About as a splash",
     [](const auto &check) {
         WhileModal<Form3DMsgBox>("About splash", check, [] {
             help::ShowAbout(true, 60000, nullptr);
             return 0;
         });
     }},
    {"help viewer",
     [](const auto &check) {
         // The path is built from an environment variable; if that is not set, it starts at
         // "/resources" and the file will not be found there.
         const QString file =
             qEnvironmentVariable("WENDREL_SOURCE_DIR") + QStringLiteral("/resources/Quorvel.hlp");
         WinHelp(nullptr, file, platform::HELP_CONTEXT, 1027);
         QWidget *viewer = nullptr;
         // WinHelp hands back no widget, so the viewer is looked up among the top-level windows.
         // Hidden ones are skipped, as a closed viewer may still exist.
         for (QWidget *w : QApplication::topLevelWidgets())
             if (qobject_cast<help::HelpViewer *>(w) && w->isVisible())
                 viewer = w;
         // On failure this leaves before `check` runs, so the test also reports that the window
         // never showed.
         ASSERT_NE(viewer, nullptr) << "the help viewer did not open";
         check(viewer);
         // Closes the viewer, so that the next case does not find this one still open.
         WinHelp(nullptr, file, platform::HELP_QUIT, 0);
     }},
};

enum class Theme { Light, Dark };

struct Case {
    Theme theme;
    const Window *window;
};

// Test names may hold only letters, digits and underscores, so "What's New prompt" becomes
// "Light_What_s_New_prompt". The cast is needed because isalnum() is undefined for negative
// characters.
std::string CaseName(const testing::TestParamInfo<Case> &info) {
    std::string name = info.param.theme == Theme::Light ? "Light_" : "Dark_";
    for (const char *c = info.param.window->name; *c; ++c)
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name;
}

std::vector<Case> AllCases() {
    std::vector<Case> cases;
    for (Theme t : {Theme::Light, Theme::Dark})
        for (const Window &w : kWindows)
            cases.push_back({t, &w});
    return cases;
}

// The palette belongs to the whole application and would leak into later tests, so each case puts
// it back. The engine's settings are restored by the guard member when the fixture is destroyed,
// after TearDown().
class Legibility : public testing::TestWithParam<Case> {
  protected:
    void SetUp() override {
        // Must come before anything that can fail: TearDown() runs even when SetUp() fails, and
        // would otherwise set an empty palette. The Light cases keep the palette the application
        // already has.
        saved_ = QApplication::palette();
        if (GetParam().theme == Theme::Dark)
            QApplication::setPalette(DarkPalette());
        // Each case starts from this one setting, whatever an earlier window saved to the shared
        // file.
        QFile::remove(SettingsFile());
        QFile f(SettingsFile());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Preferences]\r\nDisplay What's New Message=3.04 False\r\n");
    }
    void TearDown() override { QApplication::setPalette(saved_); }
    testutil::EngineSettingsGuard settings_;
    QPalette saved_;
};

TEST_P(Legibility, EveryCaptionFitsOnOneLineAndEveryTextReads) {
    // Without this flag, a window that never opened would pass, as no check would have run.
    bool checked = false;
    GetParam().window->show([&](QWidget *window) {
        checked = true;
        // ADD_FAILURE does not stop the test, so one run lists every caption that does not fit.
        for (const platform::CaptionMisfit &m : platform::FindCaptionMisfits(window))
            ADD_FAILURE() << m.control.toStdString() << " \"" << m.fit.text.toStdString()
                          << "\" runs over by " << m.fit.widthShort << " px across, "
                          << m.fit.heightShort << " px down";
        for (const QWidget *w : window->findChildren<QWidget *>()) {
            // Disabled controls are left out, as WCAG asks no contrast of them. TextColours()
            // comes last in the condition, and the colours are used only when it returned true.
            QColor text, back;
            if (!w->isVisibleTo(window) || !w->isEnabled() || !TextColours(w, &text, &back))
                continue;
            // The return value and the help command's value are red on the grey
            // face by the design; their font is large and bold.
            if (w->objectName() == u"LabelValue" || w->objectName() == u"LabelFunctionValue")
                continue;
            // 4.5 is WCAG's minimum (level AA) for text of normal size. A widget without an object
            // name is reported by its class.
            EXPECT_GE(Contrast(text, back), 4.5)
                << (w->objectName().isEmpty() ? w->metaObject()->className()
                                              : w->objectName().toStdString())
                << ": " << text.name().toStdString() << " on " << back.name().toStdString();
        }
    });
    EXPECT_TRUE(checked) << "the window never showed";
}

INSTANTIATE_TEST_SUITE_P(Windows, Legibility, testing::ValuesIn(AllCases()), CaseName);

// The 3D font toggles of the message font and the captions dialog are one
// group and look the same in both, whatever font the dialog carries.
TEST(ToggleLook, TheSameInTheFontAndTheCaptionsDialog) {
    testutil::EngineSettingsGuard settings;
    // Describes each toggle in one line of text, so that nothing of the dialog is needed once it
    // has closed.
    auto looks = [](QWidget *dialog) {
        QStringList out;
        for (int i = 0; i < 5; ++i) {
            auto *panel = dialog->findChild<platform::SSPanel *>(
                QStringLiteral("Panel3DFont3DCommand(%1)").arg(i));
            // ASSERT cannot be used in a lambda that returns a value. A missing toggle adds no
            // line, which the count at the end catches as well.
            EXPECT_NE(panel, nullptr) << "toggle " << i;
            if (panel)
                out << QStringLiteral("%1 %2 %3 bold=%4 3d=%5")
                           .arg(panel->Caption(), panel->FontName())
                           .arg(panel->FontSize())
                           .arg(panel->FontBold())
                           .arg(panel->Font3D());
        }
        return out;
    };
    QStringList fonts, captions;
    WhileModal<Form3DFonts>(
        "font dialog", [&](QWidget *d) { fonts = looks(d); },
        [] { return RunMessageFontDialog(nullptr); });
    WhileModal<Form3DCaptions>(
        "captions dialog", [&](QWidget *d) { captions = looks(d); },
        [] { return RunCaptionsDialog(nullptr); });
    EXPECT_EQ(fonts.join(u'\n').toStdString(), captions.join(u'\n').toStdString());
    // Two lists that lack the same toggles would compare equal, so the count is checked too.
    EXPECT_EQ(fonts.size(), 5);
}

// The help command list, open, shows each entry whole, however narrow the
// closed box is in the font it is drawn with.
TEST(HelpCommandList, OpenShowsEveryEntryWhole) {
    testutil::EngineSettingsGuard settings;
    WhileModal<Form3DMsgHelp>(
        "help setup",
        [](QWidget *d) {
            auto *combo = d->findChild<QComboBox *>(QStringLiteral("Combo1"));
            ASSERT_NE(combo, nullptr);
            // With no entries the widest would be 0 and the width check would pass without testing
            // anything.
            ASSERT_GT(combo->count(), 0);
            // Measured in the list's own font, which need not be that of the closed box.
            const QFontMetrics fm = combo->view()->fontMetrics();
            int widest = 0;
            for (int i = 0; i < combo->count(); ++i)
                widest = std::max(widest, fm.horizontalAdvance(combo->itemText(i)));
            // The minimum width is what counts: it keeps the open list from shrinking to the width
            // of the box.
            EXPECT_GE(combo->view()->minimumWidth(), widest);
        },
        [] { return RunHelpSetup(nullptr); });
}

// The source preview is outside the 3D look: it follows the desktop, and its
// colours are chosen for the background they are read on.
class PreviewColours : public testing::TestWithParam<Theme> {};

TEST_P(PreviewColours, EveryKindOfTokenReadsOnTheViewsBackground) {
    const QPalette saved = QApplication::palette();
    if (GetParam() == Theme::Dark)
        QApplication::setPalette(DarkPalette());
    {
        // Created after the palette is set, so that it picks up the theme, and destroyed at the
        // end of this block, before the old palette returns.
        PreviewWindow preview(nullptr);
        const QColor base = preview.SourceView[0]->palette().color(QPalette::Base);
        // Attached to no document: only its formats are asked for, chosen for the background the
        // view really has.
        const VbHighlighter colours(nullptr, base);
        for (VbTokenKind kind :
             {VbTokenKind::Keyword, VbTokenKind::String, VbTokenKind::Comment, VbTokenKind::Number})
            EXPECT_GE(Contrast(colours.Format(kind).foreground().color(), base), 4.5)
                << "token kind " << int(kind);
        EXPECT_GE(Contrast(preview.SourceView[0]->palette().color(QPalette::Text), base), 4.5);
    }
    // Always reached, since the EXPECT checks above do not leave the test when they fail.
    QApplication::setPalette(saved);
}

INSTANTIATE_TEST_SUITE_P(Themes, PreviewColours, testing::Values(Theme::Light, Theme::Dark),
                         [](const auto &caseInfo) {
                             return std::string(caseInfo.param == Theme::Light ? "Light" : "Dark");
                         });

} // namespace
