#include "engine/behaviour.h"

#include "engine/helpdata.h"

#include "platform/vbnum.h"
#include "platform/winhelp.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

// The caption setting of each return code, by code.
const QString *CaptionSetting(const QuorvelSettings &settings, int returnCode) {
    static constexpr QString QuorvelSettings::*kCaptions[] = {
        &QuorvelSettings::UD_OK,    &QuorvelSettings::UD_Cancel, &QuorvelSettings::UD_Abort,
        &QuorvelSettings::UD_Retry, &QuorvelSettings::UD_Ignore, &QuorvelSettings::UD_Yes,
        &QuorvelSettings::UD_No,
    };
    if (returnCode < IDOK || returnCode > IDNo)
        return nullptr;
    return &(settings.*kCaptions[returnCode - IDOK]);
}

} // namespace

// ---- Button sets -----------------------------------------------------------------

QString ButtonCaption(const QuorvelSettings &settings, int returnCode) {
    const QString *setting = CaptionSetting(settings, returnCode);
    // A caption made only of blanks would leave a button nobody can read.
    if (setting && !vb::Trim(*setting).isEmpty())
        return *setting;
    return QRV_DefaultCaption(returnCode);
}

QStringList ButtonCaptions(const QuorvelSettings &settings, ButtonSet set) {
    const ButtonSetInfo &info = ButtonSetFor(set);
    QStringList captions;
    for (int i = 0; i < info.count; ++i)
        captions << ButtonCaption(settings, info.codes[i]);
    return captions;
}

QString HelpButtonCaption(const QString &helpCaption) {
    return helpCaption.isEmpty() ? QStringLiteral("&Help") : helpCaption;
}

// ---- Tab order, focus, default ---------------------------------------------------

TabOrderPlan OrderTabsFromDefault(int count, const DefaultFlags &f) {
    TabOrderPlan plan;
    const int h = kHelpButton;
    if (count <= 1) {
        plan.order = {0};
        return plan;
    }
    if (count == 2) {
        if (f.default2) {
            plan.tabIndexZeroSequence = {0, h, 1};
            plan.snapButton = 1;
        } else {
            plan.tabIndexZeroSequence = {h, 1, 0};
        }
    } else if (f.default1) {
        plan.tabIndexZeroSequence = {h, 2, 1, 0};
    } else if (f.default2) {
        plan.tabIndexZeroSequence = {0, h, 2, 1};
        plan.snapButton = 1;
    } else if (f.default3) {
        plan.tabIndexZeroSequence = {1, 0, h, 2};
        plan.snapButton = 2;
    } else {
        // No default flag at all cannot come from a type code; start at button 0.
        plan.tabIndexZeroSequence = {h, 2, 1, 0};
    }
    // Each tab index 0 moves a button to the front, so the last one given leads.
    plan.order = plan.tabIndexZeroSequence;
    std::reverse(plan.order.begin(), plan.order.end());
    return plan;
}

QPoint SnapPosition(double left, double top, double width, double height, int snapWidth,
                    int snapHeight) {
    return QPoint(vb::RoundToInt(left + (width - snapWidth) / 2),
                  vb::RoundToInt(top + (height - snapHeight) / 2));
}

int FocusButton(int count, const DefaultFlags &f) {
    if (count <= 1)
        return 0;
    if (count == 2)
        return f.default2 ? 1 : 0;
    // The lower default wins for the focus ...
    if (f.default1)
        return 0;
    if (f.default2)
        return 1;
    if (f.default3)
        return 2;
    return -1;
}

int DefaultCloseButton(int count, const DefaultFlags &f) {
    if (count <= 1)
        return 0;
    if (count == 2)
        return f.default2 ? 1 : 0;
    // ... and the higher one for a close without buttons: with 768 they differ.
    if (f.default3)
        return 2;
    if (f.default2)
        return 1;
    return 0;
}

// ---- Events ------------------------------------------------------------------------
namespace {
Decision Swallowed(Decision d) {
    d.swallow = true;
    return d;
}
Decision Act(DialogAction a, int code = 0) {
    Decision d;
    d.action = a;
    d.code = code;
    return d;
}
int CodeOf(const DialogContext &ctx, int index) {
    return index >= 0 && index < 3 ? ctx.codes[index] : 0;
}
} // namespace

Decision CloseWithDefaultCode(const DialogContext &ctx) {
    // With buttons on show the user has to answer with one of them.
    if (!ctx.noButtons)
        return {};
    return Act(DialogAction::Close, CodeOf(ctx, DefaultCloseButton(ctx.count, ctx.defaults)));
}

Decision ButtonClick(int index, const DialogContext &ctx) {
    if (ctx.aboutMode)
        return Act(DialogAction::ToggleAbout);
    if (ctx.noButtons)
        return CloseWithDefaultCode(ctx);
    if (index == kHelpButton)
        return Act(DialogAction::CallHelp);
    if (index >= 0 && index < ctx.count)
        return Act(DialogAction::Close, CodeOf(ctx, index));
    return {};
}

namespace {
enum VbKey {
    KeyEnter = 13,
    KeyEscape = 27,
    KeyLeft = 37,
    KeyUp = 38,
    KeyRight = 39,
    KeyDown = 40,
    KeyF1 = 112,
    KeyF4 = 115,
    KeyF12 = 123,
};
constexpr int ShiftAlt = 4;

struct KeyRule {
    bool (*applies)(const KeyInput &, const DialogContext &);
    Decision (*decide)(const KeyInput &, const DialogContext &);
};

Decision EscapeKey(const DialogContext &ctx) {
    if (ctx.aboutMode)
        return Swallowed(ButtonClick(0, ctx)); // ends the About display
    if (ctx.count < 2)
        return Swallowed(ButtonClick(0, ctx)); // OK alone: Esc is OK
    if (ctx.hasCancel)
        return Swallowed(Act(DialogAction::Close, IDCancel));
    return Swallowed(CloseWithDefaultCode(ctx)); // YesNo, AbortRetryIgnore: only without buttons
}

// The key rules in the order they are tested; the first that applies decides.
// Key-down rules look at the key code, key-press rules at the character.
const KeyRule kKeyRules[] = {
    // Left and Up arrows move the focus back, as Shift+Tab would.
    {[](const KeyInput &k, const DialogContext &) {
         return k.keyCode == KeyLeft || k.keyCode == KeyUp;
     },
     [](const KeyInput &, const DialogContext &) {
         return Swallowed(Act(DialogAction::FocusPrevious));
     }},
    // Right and Down arrows move it on, as Tab would.
    {[](const KeyInput &k, const DialogContext &) {
         return k.keyCode == KeyRight || k.keyCode == KeyDown;
     },
     [](const KeyInput &, const DialogContext &) {
         return Swallowed(Act(DialogAction::FocusNext));
     }},
    // F1 is the help button, even while it is hidden (then it beeps, or without
    // buttons closes with the default code).
    {[](const KeyInput &k, const DialogContext &) { return k.keyCode == KeyF1; },
     [](const KeyInput &, const DialogContext &ctx) {
         return Swallowed(ButtonClick(kHelpButton, ctx));
     }},
    // F12 switches the About display on and off.
    {[](const KeyInput &k, const DialogContext &) { return k.keyCode == KeyF12; },
     [](const KeyInput &, const DialogContext &) {
         return Swallowed(Act(DialogAction::ToggleAbout));
     }},
    // Alt+F4 is answered like Esc, so it can never end a YesNo message without an answer.
    {[](const KeyInput &k, const DialogContext &) {
         return k.keyCode == KeyF4 && k.shift == ShiftAlt;
     },
     [](const KeyInput &, const DialogContext &ctx) { return EscapeKey(ctx); }},
    // Enter closes a message without buttons with the default code (not in About).
    {[](const KeyInput &k, const DialogContext &ctx) {
         return ctx.noButtons && k.charCode == KeyEnter && !ctx.aboutMode;
     },
     [](const KeyInput &, const DialogContext &ctx) {
         return Swallowed(CloseWithDefaultCode(ctx));
     }},
    // Esc: ends About; is OK for OK alone; is Cancel when the set has one; else
    // only a message without buttons closes (with the default code).
    {[](const KeyInput &k, const DialogContext &) { return k.charCode == KeyEscape; },
     [](const KeyInput &, const DialogContext &ctx) { return EscapeKey(ctx); }},
    // Any other character clicks the one button whose access key it is.
    {[](const KeyInput &k, const DialogContext &ctx) {
         return k.charCode > 0 &&
                FindAcceleratorButton(QChar(k.charCode), ctx.captions, ctx.help, ctx.helpCaption);
     },
     [](const KeyInput &k, const DialogContext &ctx) {
         const int index =
             *FindAcceleratorButton(QChar(k.charCode), ctx.captions, ctx.help, ctx.helpCaption);
         return Swallowed(ButtonClick(index, ctx));
     }},
};
} // namespace

Decision DecideKey(const KeyInput &key, const DialogContext &ctx) {
    for (const KeyRule &rule : kKeyRules)
        if (rule.applies(key, ctx))
            return rule.decide(key, ctx);
    return {};
}

KeyInput KeyInputFromQt(int qtKey, Qt::KeyboardModifiers modifiers, const QString &text) {
    KeyInput k;
    if (modifiers & Qt::ShiftModifier)
        k.shift |= 1;
    if (modifiers & Qt::ControlModifier)
        k.shift |= 2;
    if (modifiers & Qt::AltModifier)
        k.shift |= 4;
    // Keys the rules name by their VB key code; Enter and Esc also carry a character.
    struct Mapped {
        int qtKey;
        int keyCode;
        bool isCharacter;
    };
    static constexpr Mapped kMapped[] = {
        {Qt::Key_Left, KeyLeft, false},   {Qt::Key_Up, KeyUp, false},
        {Qt::Key_Right, KeyRight, false}, {Qt::Key_Down, KeyDown, false},
        {Qt::Key_F1, KeyF1, false},       {Qt::Key_F4, KeyF4, false},
        {Qt::Key_F12, KeyF12, false},     {Qt::Key_Return, KeyEnter, true},
        {Qt::Key_Enter, KeyEnter, true},  {Qt::Key_Escape, KeyEscape, true},
    };
    for (const Mapped &m : kMapped) {
        if (m.qtKey == qtKey) {
            k.keyCode = m.keyCode;
            if (m.isCharacter)
                k.charCode = m.keyCode;
            return k;
        }
    }
    if (!text.isEmpty() && !(k.shift & 2)) {
        k.charCode = text.at(0).unicode();
    } else if ((k.shift & 4) && qtKey >= Qt::Key_Space && qtKey <= Qt::Key_AsciiTilde) {
        // Alt+letter brings no text here; it is the letter's access key all the same.
        k.charCode = qtKey;
    }
    return k;
}

std::optional<int> FindAcceleratorButton(QChar key, const QStringList &captions, bool help,
                                         const QString &helpCaption) {
    const QString wanted = QString(key).toUpper();
    auto acceleratorOf = [](const QString &caption) -> QString {
        // The blanks around make "&" at the very end read as a blank, not past the end.
        const QString s = " " + caption.toUpper() + " ";
        const qsizetype amp = s.indexOf('&');
        return amp < 0 ? QString() : s.mid(amp + 1, 1);
    };
    int count = 0;
    int found = -1;
    const int n = static_cast<int>(std::min<qsizetype>(captions.size(), 3));
    for (int i = 0; i < n; ++i) {
        if (acceleratorOf(captions.at(i)) == wanted) {
            ++count;
            found = i;
        }
    }
    if (help && acceleratorOf(HelpButtonCaption(helpCaption)) == wanted) {
        ++count;
        found = kHelpButton;
    }
    // A shared access key picks no button rather than a surprising one.
    if (count == 1)
        return found;
    return std::nullopt;
}

Decision DecideMouseDown(MouseTarget target, int button, const DialogContext &ctx) {
    if (target == MouseTarget::Icon) {
        if (ctx.aboutMode || button == 2)
            return Act(DialogAction::ToggleAbout);
        return CloseWithDefaultCode(ctx);
    }
    // Body, label and 3D panel: a title-less dialog is moved by its body.
    if (ctx.noTitle)
        return Act(DialogAction::StartDrag);
    return CloseWithDefaultCode(ctx);
}

SplashDecision SplashElapsed(const DialogContext &ctx) {
    SplashDecision s;
    if (ctx.aboutMode)
        return s; // keeps running; the message goes on after About
    s.stopTimer = true;
    s.clearSplash = true;
    s.then = CloseWithDefaultCode(ctx);
    return s;
}

std::optional<int> SystemCloseCode(bool hasCancel) {
    if (hasCancel)
        return IDCancel;
    return std::nullopt;
}

// ---- Frame style -------------------------------------------------------------------

std::uint32_t FrameStyleFor(std::uint32_t style, bool noTitle, bool useCtl3D) {
    style &= ~DS_MODALFRAME;
    style |= WS_BORDER | WS_CAPTION | WS_DLGFRAME | WS_SYSMENU;
    style &= ~WS_THICKFRAME;
    if (noTitle) {
        style &= ~(WS_BORDER | WS_CAPTION | WS_SYSMENU | WS_DLGFRAME);
    } else if (useCtl3D) {
        style |= DS_MODALFRAME | WS_THICKFRAME;
        style &= ~WS_DLGFRAME;
        style |= WS_CAPTION;
    }
    return style;
}

// ---- System menu -------------------------------------------------------------------

QList<SystemMenuItem> RebuildSystemMenu(bool hasTitle, bool hasCancel, bool systemModal) {
    if (!hasTitle)
        return {};
    QList<SystemMenuItem> items;
    // A system-modal message must stay where the user can answer it.
    if (systemModal)
        items << SystemMenuItem{"&Move", false, 0};
    else
        items << SystemMenuItem{"&Move", true, SC_MOVE};
    if (hasCancel)
        items << SystemMenuItem{"&Close", true, SC_CLOSE};
    return items;
}

// ---- Help button -------------------------------------------------------------------

HelpPlan PlanHelpCall(int command, const QString &helpFile, const QVariant &helpData,
                      bool helpFileExists) {
    HelpPlan plan;
    if (command == 0) {
        plan.beepWithoutCall = true;
        return plan;
    }
    if (command == int(platform::HELP_QUIT)) {
        plan.calls << HelpCall{helpFile, platform::HELP_QUIT, QVariant(qint32(0))};
        return plan;
    }
    if (command == int(platform::HELP_HELPONHELP)) {
        plan.calls << HelpCall{QString(), platform::HELP_HELPONHELP, QVariant(QString())};
        return plan;
    }
    if (vb::Trim(helpFile).isEmpty() || !helpFileExists) {
        plan.beepWithoutCall = true;
        return plan;
    }
    const unsigned cmd = static_cast<unsigned>(command) & 0xFFFF;

    const HelpDataMeaning meaning = InterpretHelpData(helpData);
    if (meaning.kind == HelpDataMeaning::Kind::TooLarge) {
        // Too large for a context number: the call fails, which beeps.
        plan.beepWithoutCall = true;
        return plan;
    }
    if (meaning.kind == HelpDataMeaning::Kind::Context) {
        plan.calls << HelpCall{helpFile, cmd, QVariant(meaning.context)};
        return plan;
    }
    const QString &text = meaning.keyword;
    if (cmd == platform::HELP_PARTIALKEY)
        plan.calls << HelpCall{helpFile, platform::HELP_INDEX, QVariant(QString())};
    plan.calls << HelpCall{helpFile, cmd, QVariant(text)};
    return plan;
}

} // namespace engine
