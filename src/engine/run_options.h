#pragma once
// Options of one message beyond the engine's settings, for callers such as the
// shell command: a deadline, a width in characters, a place on a chosen screen.
// They hold for one call of QuorvelRun only; QuorvelFun and QuorvelSub always
// run without them, so every rule of the settings stays as it is.

#include "engine/behaviour.h"
#include "engine/quorvel.h"

#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <chrono>
#include <optional>

namespace engine {

struct RunOptions {
    // > 0: the message is this many average characters of its font wide (the
    // box's own width instead of a share of the screen).
    int widthChars = 0;
    // The box's top left in pixels, counted from the screen's top left.
    std::optional<QPoint> position;
    // The box is centred on the mouse pointer, on the pointer's screen.
    bool atMouse = false;
    // The screen (its index among the display's screens) the box is centred
    // and kept on; the zone and the position count from its top left. -1: the
    // primary screen, as without options.
    int screen = -1;
    // > 0: the box closes by itself after this many milliseconds, buttons or not.
    int timeoutMs = 0;
    // When the timeout's clock started, so that the time a long message takes
    // to lay out counts; none: the clock starts when the box shows.
    std::optional<std::chrono::steady_clock::time_point> timeoutStartedAt;
    // A timeout answers with the code Enter gives when the box opens (the
    // default button's); otherwise it leaves the return code alone.
    bool timeoutDefault = false;
    // The seconds left are shown in the caption bar (under the message in a box
    // without a title bar).
    bool countdown = false;
    // Called once the message has its answer (the return code set, a timeout
    // noted), before the box is hidden: a caller with nothing left to do with
    // the toolkit may end the process there and spare the user the hide and
    // the clean-up. When it returns, the message ends as usual.
    void (*answered)(VbInteger code, bool timedOut) = nullptr;

    bool operator==(const RunOptions &) const = default;
};

struct RunOutcome {
    VbInteger code = 0;    // the return code, as QuorvelFun returns it
    bool timedOut = false; // the timeout ended the message
};

// Shows one message as QuorvelFun does, with the options for this call.
RunOutcome QuorvelRun(const QString &msg, VbInteger type, const QString &title,
                      const RunOptions &options);

// The options of the message being built or shown (the defaults otherwise).
const RunOptions &CurrentRunOptions();

// ---- Pure rules ------------------------------------------------------------------

// The average character width of a font: the width of the 52 letters A-Z a-z
// divided by 52 and rounded, the measure dialog units have always used.
inline constexpr const char *kAverageWidthSample =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
int AverageCharWidth(int sampleWidthTwips);

// The message width for a width in characters (at least one character); the
// layout keeps the box on its screen (MessageLayoutInput::fixedWidth).
int MessageWidthForChars(int chars, int averageCharWidth);

struct PlaceInput {
    // The zone of the settings (twips, from the screen's top left); used when
    // neither a position nor the mouse decides.
    VbLong zoneLeft = 0, zoneTop = 0, zoneWidth = 0, zoneHeight = 0;
    QRect screen; // the screen's rectangle on the desktop, twips
    QRect window; // the box's outer frame where it stands now, on the desktop, twips
    std::optional<QPoint> position; // top left, twips from the screen's top left
    std::optional<QPoint> mouse;    // the pointer on the desktop, twips
};

// The box's top left on the desktop: at the position, or centred on the mouse,
// both kept on the screen; otherwise centred in the zone or on the screen by
// the engine's own centring, counted from the screen's top left.
QPoint PlaceBox(const PlaceInput &in);

// The content of a message as plain text for the clipboard, in the framed form
// long known from message boxes:
//   ---------------------------
//   Title
//   ---------------------------
//   Message
//   ---------------------------
//   Yes   No   Cancel
//   ---------------------------
// Access-key marks are removed from the captions ("&&" stays one "&"); the
// message's CR line breaks become LF; without buttons their part is left out.
QString MessageCopyText(const QString &title, const QString &message, const QStringList &captions);

// The code a timeout with timeoutDefault returns: the one Enter gives when the
// box opens, that is the focused default button's, or with the buttons hidden
// the no-buttons close's.
int DefaultAnswerCode(const DialogContext &ctx);

// The countdown's text for the milliseconds left: whole seconds, rounded up.
QString CountdownText(int msLeft);

} // namespace engine
