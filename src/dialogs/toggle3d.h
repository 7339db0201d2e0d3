#pragma once
// The 3D font toggle group of the message font and the captions dialogs:
// five toggle panels None, Raised, Inset, Light and Heavy, mirrored by the
// five items of the dialog's "&3D Font" menu. Either None is pressed, or one
// face (Raised or Inset) together with one weight (Light or Heavy). The four
// last-choice flags remember the face and the weight chosen last, so that
// changing one keeps the other.
//
// Two layers:
//
// - Toggle3DGroup, a plain value (which panels are pressed, the four flags),
//   and one function per event on it: Initialise3DToggles at load,
//   Click3DToggle for a click on panel i or menu item i. Tests drive these.
//
// - Toggle3DButtons, the thin binding onto widgets: it creates the panels
//   Panel3DFont3DCommand(0..4) inside the dialog's Panel3DFont3D and the items
//   Menu3DFont(0..4) in its 3D Font menu, forwards clicks of either to
//   Click3DToggle, and shows the resulting value (bevels, menu checks, the
//   program-wide flags).
//
// How a dialog uses it:
//
//     Toggles = new Toggle3DButtons(Panel3DFont3D, Menu3DFonts, this);
//     // ... further items of the 3D Font menu after the five toggles ...
//     Toggles->Place(centreLine);          // twips, inside Panel3DFont3D
//     Toggles->Initialise(working3DStyle); // at load
//     connect(Toggles, &Toggle3DButtons::StyleChosen, this, [this](int style) {
//         working3DStyle = style;          // a click's resulting style, 0..4
//         // ... show it in the preview ...
//     });
//
// The captions dialog's caption set 0 calls Toggles->ShowFactoryDefault()
// and takes its result as the working style; its load computes the style to
// initialise from with Commands3DStyleAtLoad. Toggles->Click(i) is a click as
// the user's, for tests and for menu commands of the dialog's own.

#include <QObject>
#include <QString>
#include <array>

class QAction;
class QMenu;
class QWidget;
namespace platform {
class SSPanel;
}

// The panels' (and menu items') indexes.
enum Toggle3DIndex : int {
    kToggleNone = 0,
    kToggleRaised = 1,
    kToggleInset = 2,
    kToggleLight = 3,
    kToggleHeavy = 4,
};
inline constexpr int kToggle3DCount = 5;

// The last-choice flags; program-wide, shared by both dialogs. Each dialog's
// load sets them again from its working style.
extern bool Font3DRaisedChosen;
extern bool Font3DInsetChosen;
extern bool Font3DLightChosen;
extern bool Font3DHeavyChosen;

struct Toggle3DGroup {
    // true = pressed (inset bevel), false = released (raised bevel).
    std::array<bool, kToggle3DCount> pressed{};
    bool raisedChosen = false;
    bool insetChosen = false;
    bool lightChosen = false;
    bool heavyChosen = false;

    bool operator==(const Toggle3DGroup &) const = default;
};

// Light pressed when lightChosen, else Heavy pressed when heavyChosen, else
// Light pressed; the other of the two released.
void ShowLightHeavyPair(Toggle3DGroup &group, bool lightChosen, bool heavyChosen);
// The same rule for Raised (as Light) and Inset (as Heavy).
void ShowRaisedInsetPair(Toggle3DGroup &group, bool raisedChosen, bool insetChosen);
// The menu's check marks: item i is checked exactly when panel i is pressed.
std::array<bool, kToggle3DCount> Sync3DFontMenuChecks(const Toggle3DGroup &group);

// The style the pressed panels stand for: Raised with Light 1, Raised 2,
// Inset with Light 3, Inset 4; otherwise (None) 0.
int Toggle3DStyle(const Toggle3DGroup &group);

// At load, from a 3D style 0..4: the flags are cleared; style 0 presses None
// (releasing the rest); 1..4 press the face and weight they stand for and set
// the flags of both. A style outside 0..4 shows Raised Light, the pair the
// rule falls back on, and sets no flag.
void Initialise3DToggles(Toggle3DGroup &group, int style);

// A click on panel (or menu item) index: a click on a pressed panel goes to
// its partner (Raised to Inset and back, Light to Heavy and back; None to
// Raised when Raised was the last face, otherwise to Inset); that panel is
// pressed and the panels it excludes released; the flags follow the choice.
// Returns the resulting style 0..4. An index outside 0..4 changes nothing.
int Click3DToggle(Toggle3DGroup &group, int index);

// The captions dialog's command buttons: the style the group shows at load.
// With no-3D set it is 0; otherwise the stored style, where 0 (never chosen)
// stands for 2, raised heavy, so that OK without a change stores 2.
int Commands3DStyleAtLoad(int font3D, bool no3D);
// The captions dialog's factory set: the group shows Raised Heavy (flags as
// for style 2, None released) while the working style becomes 0, no 3D font
// chosen. Returns that working style.
int ShowFactory3DToggles(Toggle3DGroup &group);

class Toggle3DButtons : public QObject {
    Q_OBJECT
  public:
    // Creates the five panels inside container (their captions "None",
    // "Raised", "Inset", "Light", "Heavy", each drawn the way it stands for)
    // and appends the five checkable items "&None" ... "&Heavy" to menu.
    Toggle3DButtons(QWidget *container, QMenu *menu, QObject *parent = nullptr);

    // Lays the panels out in a row in the container, 200 twips apart, Inset
    // centred on centreLine (twips).
    void Place(int centreLine);
    // Initialise3DToggles, then Show.
    void Initialise(int style);
    // Click3DToggle, then Show, then StyleChosen with the resulting style.
    int Click(int index);
    // ShowFactory3DToggles, then Show; returns the working style (0).
    int ShowFactoryDefault();
    // Presses or releases one panel without any rule (then call Show).
    void SetPressed(int index, bool pressed);
    // Shows the value: the panels' bevels, the menu's checks and the four
    // program-wide flags.
    void Show();

    const Toggle3DGroup &Group() const { return group_; }

    std::array<platform::SSPanel *, kToggle3DCount> Panel3DFont3DCommand{};
    std::array<QAction *, kToggle3DCount> Menu3DFont{};

  signals:
    // After a click of a panel or a menu item: the resulting style 0..4.
    void StyleChosen(int style);

  private:
    Toggle3DGroup group_;
};

// The widget binding's menu mirror, under the routine's usual name.
void Sync3DFontMenuChecks(Toggle3DButtons &buttons);
