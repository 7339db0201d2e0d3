#pragma once
// Borrowing the engine settings: a box that shows in a look of its own (About,
// a What's New page, a warning in the factory look, the help setup's Test)
// changes the program-wide QRV_ variables for as long as it shows. The user's
// design is then only in the borrow's copy, so every borrow is registered:
// whoever must save the design while something borrows (the exit, a logout)
// asks UserDesign() and never saves the borrowed look.

#include "engine/quorvel_settings.h"

#include <QList>
#include <QVariant>

namespace engine {

// Keeps the engine settings as they are on construction and puts them back
// on destruction, whichever way the scope is left (early return, exception).
// It only restores: the settings it keeps count as nobody's design.
class SettingsRestorer {
  public:
    SettingsRestorer() : saved_(QuorvelSettings::Capture()) {}
    ~SettingsRestorer() { saved_.Apply(); }
    SettingsRestorer(const SettingsRestorer &) = delete;
    SettingsRestorer &operator=(const SettingsRestorer &) = delete;

    // The settings as they were when the scope began.
    const QuorvelSettings &Saved() const { return saved_; }

  private:
    QuorvelSettings saved_;
};

// A box that shows in a look of its own: keeps the settings as a restorer
// does, and registers them as the user's design for as long as it lasts.
class SettingsBorrow : public SettingsRestorer {
  public:
    SettingsBorrow();
    // The same, then the given look (a save array of the 36 settings) in force.
    explicit SettingsBorrow(const QList<QVariant> &look);
    ~SettingsBorrow();
    SettingsBorrow(const SettingsBorrow &) = delete;
    SettingsBorrow &operator=(const SettingsBorrow &) = delete;
};

// Whether any borrow is in force.
bool SettingsBorrowed();
// The user's own design: the settings as the outermost borrow found them, or
// the settings in force when nothing borrows them.
QuorvelSettings UserDesign();

// Puts the user's design in force for its scope and the borrowed look back
// after it, so that a save made inside it writes the design while the box on
// show keeps its look until it is gone.
class UserDesignInForce {
  public:
    UserDesignInForce();
    ~UserDesignInForce();
    UserDesignInForce(const UserDesignInForce &) = delete;
    UserDesignInForce &operator=(const UserDesignInForce &) = delete;

  private:
    QuorvelSettings current_;
};

} // namespace engine
