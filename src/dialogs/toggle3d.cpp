/*
 * Keeps a five-panel style choice consistent and shows it through bevels, menu checks and
 * program-wide flags. The rules work on a plain group value: a click on a pressed panel is first
 * redirected, then the target is pressed, what it excludes is released, and the other pair is
 * filled in from the remembered flags. The widget binding feeds panel and menu clicks into those
 * rules and redraws from the group afterwards, so the group holds the state and the widgets only
 * display it. A new group has nothing pressed until it is initialised or clicked.
 */
#include "dialogs/toggle3d.h"

#include "platform/sspanel.h"

#include <QAction>
#include <QMenu>

// Show copies a group's flags here, while the rules below read the group's own, so these hold the
// flags of whichever binding was shown last.
bool Font3DRaisedChosen = false;
bool Font3DInsetChosen = false;
bool Font3DLightChosen = false;
bool Font3DHeavyChosen = false;

namespace {

// The same rule for both pairs: the first when it was chosen, else the second
// when it was, else the first.
void ShowPair(Toggle3DGroup &group, int first, int second, bool firstChosen, bool secondChosen) {
    // Exactly one of the two ends up pressed. With neither flag set, or with both, the first wins.
    const bool pressFirst = firstChosen || !secondChosen;
    group.pressed[first] = pressFirst;
    group.pressed[second] = !pressFirst;
}

// The panel a click on a pressed panel stands for.
int Retarget(const Toggle3DGroup &group, int index) {
    if (!group.pressed[index])
        return index;
    switch (index) {
    case kToggleRaised:
        return kToggleInset;
    case kToggleInset:
        return kToggleRaised;
    case kToggleLight:
        return kToggleHeavy;
    case kToggleHeavy:
        return kToggleLight;
    default:
        // Clicking a pressed None returns to a face. After Inset Heavy and then None, another
        // click on None gives Inset here, and the kept heavy flag brings back style 4.
        return group.raisedChosen ? kToggleRaised : kToggleInset;
    }
}

const char *const kPanelCaptions[kToggle3DCount] = {"None", "Raised", "Inset", "Light", "Heavy"};
const char *const kMenuCaptions[kToggle3DCount] = {"&None", "&Raised", "&Inset", "&Light",
                                                   "&Heavy"};
// The None panel's design size and top inside its container; the others copy it.
constexpr int kPanelTop = 150, kPanelWidth = 855, kPanelHeight = 350;
constexpr int kPanelGap = 200;

} // namespace

void ShowLightHeavyPair(Toggle3DGroup &group, bool lightChosen, bool heavyChosen) {
    ShowPair(group, kToggleLight, kToggleHeavy, lightChosen, heavyChosen);
}

void ShowRaisedInsetPair(Toggle3DGroup &group, bool raisedChosen, bool insetChosen) {
    ShowPair(group, kToggleRaised, kToggleInset, raisedChosen, insetChosen);
}

std::array<bool, kToggle3DCount> Sync3DFontMenuChecks(const Toggle3DGroup &group) {
    return group.pressed;
}

int Toggle3DStyle(const Toggle3DGroup &group) {
    const bool light = group.pressed[kToggleLight];
    if (group.pressed[kToggleRaised])
        return light ? 1 : 2;
    // A weight pressed without a face falls through to 0.
    if (group.pressed[kToggleInset])
        return light ? 3 : 4;
    return 0;
}

void Initialise3DToggles(Toggle3DGroup &group, int style) {
    group.raisedChosen = group.insetChosen = group.lightChosen = group.heavyChosen = false;
    if (style == 0) {
        // Retarget would send a click on a pressed None to Inset, and with the flags just cleared
        // that would give style 3 instead of 0.
        if (!group.pressed[kToggleNone])
            Click3DToggle(group, kToggleNone);
        return;
    }
    group.raisedChosen = style == 1 || style == 2;
    group.insetChosen = style == 3 || style == 4;
    group.lightChosen = style == 1 || style == 3;
    group.heavyChosen = style == 2 || style == 4;
    ShowRaisedInsetPair(group, group.raisedChosen, group.insetChosen);
    ShowLightHeavyPair(group, group.lightChosen, group.heavyChosen);
    // A face and a weight exclude None. (The group a dialog loads is all
    // released, but one shown again, as the captions dialog's factory set
    // does, may have None pressed.)
    group.pressed[kToggleNone] = false;
}

int Click3DToggle(Toggle3DGroup &group, int index) {
    if (index < 0 || index >= kToggle3DCount)
        return Toggle3DStyle(group);
    // This has to come before the press below, since it judges the click by the panels as they
    // stood.
    index = Retarget(group, index);
    group.pressed[index] = true;
    switch (index) {
    // The flags are left alone here, so the face and weight chosen earlier survive a spell of
    // None.
    case kToggleNone:
        for (int i = 0; i < kToggle3DCount; ++i)
            if (i != kToggleNone)
                group.pressed[i] = false;
        break;
    case kToggleRaised:
    case kToggleInset: {
        const bool raised = index == kToggleRaised;
        group.pressed[kToggleNone] = false;
        group.pressed[raised ? kToggleInset : kToggleRaised] = false;
        group.raisedChosen = raised;
        group.insetChosen = !raised;
        // Moving from Inset Heavy to Raised keeps Heavy and gives 2. If no weight was ever chosen,
        // Light is pressed but its flag stays false.
        ShowLightHeavyPair(group, group.lightChosen, group.heavyChosen);
        break;
    }
    default: {
        const bool light = index == kToggleLight;
        group.pressed[kToggleNone] = false;
        group.pressed[light ? kToggleHeavy : kToggleLight] = false;
        group.lightChosen = light;
        group.heavyChosen = !light;
        // The mirror case: after a load with style 0, a click on Heavy also presses Raised and
        // gives 2.
        ShowRaisedInsetPair(group, group.raisedChosen, group.insetChosen);
        break;
    }
    }
    return Toggle3DStyle(group);
}

int Commands3DStyleAtLoad(int font3D, bool no3D) {
    // No-3D is tested first, so it overrides a stored style: 4 with no-3D set still gives 0.
    if (no3D)
        return 0;
    return font3D != 0 ? font3D : 2;
}

int ShowFactory3DToggles(Toggle3DGroup &group) {
    Initialise3DToggles(group, 2);
    group.pressed[kToggleNone] = false;
    return 0;
}

Toggle3DButtons::Toggle3DButtons(QWidget *container, QMenu *menu, QObject *parent)
    : QObject(parent) {
    for (int i = 0; i < kToggle3DCount; ++i) {
        auto *panel = new platform::SSPanel(container);
        panel->setObjectName(QStringLiteral("Panel3DFont3DCommand(%1)").arg(i));
        panel->SetCaption(QString::fromLatin1(kPanelCaptions[i]));
        panel->SetBevelOuter(2);
        panel->SetBevelInner(0);
        panel->SetActsAsToggle(true);
        // The same look in every dialog that has the group, whatever font the
        // dialog's own panels carry: the design font in bold, Light not bold.
        panel->SetFontName(QStringLiteral("MS Sans Serif"));
        panel->SetFontSize(8.25);
        panel->SetFontBold(true);
        panel->SetTwipsGeometry(QRect(0, kPanelTop, kPanelWidth, kPanelHeight));
        // Naming this as the context ends the connection when the binding is destroyed, so a later
        // click can't reach a dead object.
        connect(panel, &platform::SSPanel::Click, this, [this, i] { Click(i); });
        Panel3DFont3DCommand[i] = panel;

        // Without a menu the items are still created, owned by this object, because Show sets the
        // check on all five.
        auto *item = menu ? menu->addAction(QString::fromLatin1(kMenuCaptions[i]))
                          : new QAction(QString::fromLatin1(kMenuCaptions[i]), this);
        item->setObjectName(QStringLiteral("Menu3DFont(%1)").arg(i));
        // A checkable action flips its own check before triggered is emitted; the Show inside
        // Click then sets it back to what the group says.
        item->setCheckable(true);
        // The check mark only mirrors the panels; a click runs the group's rule.
        connect(item, &QAction::triggered, this, [this, i] { Click(i); });
        Menu3DFont[i] = item;
    }
    // Each caption shows what its panel stands for.
    Panel3DFont3DCommand[kToggleRaised]->SetFont3D(1);
    Panel3DFont3DCommand[kToggleInset]->SetFont3D(3);
    Panel3DFont3DCommand[kToggleLight]->SetFontBold(false);
    Panel3DFont3DCommand[kToggleHeavy]->SetFontBold(true);
    for (auto *panel : Panel3DFont3DCommand)
        panel->show();
    // Runs only once all panels and items exist, as it touches each of them. The group is still
    // empty, so this also clears the program-wide flags.
    Show();
}

void Toggle3DButtons::Place(int centreLine) {
    auto widthOf = [this](int i) { return Panel3DFont3DCommand[i]->TwipsGeometry().width(); };
    auto leftOf = [this](int i) { return Panel3DFont3DCommand[i]->TwipsGeometry().left(); };
    // Inset goes first because the others are measured outward from it. With widths of 855 and a
    // centre line of 3000, the lefts are Inset 2573, Raised 1518, None 463, Light 3628 and Heavy
    // 4683.
    Panel3DFont3DCommand[kToggleInset]->SetTwipsLeft(centreLine - widthOf(kToggleInset) / 2);
    Panel3DFont3DCommand[kToggleRaised]->SetTwipsLeft(leftOf(kToggleInset) -
                                                      widthOf(kToggleRaised) - kPanelGap);
    Panel3DFont3DCommand[kToggleNone]->SetTwipsLeft(leftOf(kToggleRaised) - widthOf(kToggleNone) -
                                                    kPanelGap);
    Panel3DFont3DCommand[kToggleLight]->SetTwipsLeft(leftOf(kToggleInset) + widthOf(kToggleInset) +
                                                     kPanelGap);
    Panel3DFont3DCommand[kToggleHeavy]->SetTwipsLeft(leftOf(kToggleLight) + widthOf(kToggleLight) +
                                                     kPanelGap);
}

void Toggle3DButtons::Initialise(int style) {
    Initialise3DToggles(group_, style);
    Show();
}

int Toggle3DButtons::Click(int index) {
    const int style = Click3DToggle(group_, index);
    // Shown before the signal, so a slot finds panels, menu and flags already up to date. An index
    // out of range still emits, with the unchanged style.
    Show();
    emit StyleChosen(style);
    return style;
}

// Emits no StyleChosen, so the caller has to take the result. The group itself stands at Raised
// Heavy, and a click on Light next gives 1.
int Toggle3DButtons::ShowFactoryDefault() {
    const int style = ShowFactory3DToggles(group_);
    Show();
    return style;
}

// The last-choice flags stay as they were, so a later click may fill in a pair from an older
// choice.
void Toggle3DButtons::SetPressed(int index, bool pressed) {
    if (index >= 0 && index < kToggle3DCount)
        group_.pressed[index] = pressed;
}

void Toggle3DButtons::Show() {
    // Bevel 1 draws a panel pressed, 2 released.
    for (int i = 0; i < kToggle3DCount; ++i)
        Panel3DFont3DCommand[i]->SetBevelOuter(group_.pressed[i] ? 1 : 2);
    Sync3DFontMenuChecks(*this);
    Font3DRaisedChosen = group_.raisedChosen;
    Font3DInsetChosen = group_.insetChosen;
    Font3DLightChosen = group_.lightChosen;
    Font3DHeavyChosen = group_.heavyChosen;
}

void Sync3DFontMenuChecks(Toggle3DButtons &buttons) {
    const auto checks = Sync3DFontMenuChecks(buttons.Group());
    // setChecked doesn't emit triggered, so this never loops back into Click.
    for (int i = 0; i < kToggle3DCount; ++i)
        buttons.Menu3DFont[i]->setChecked(checks[i]);
}
