#include "engine/settingsborrow.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {

// Every borrow in force, outermost first. Borrows end in the reverse order
// they began (they are scoped), but one that ends out of turn is still found.
std::vector<const SettingsBorrow *> &Borrows() {
    static std::vector<const SettingsBorrow *> borrows;
    return borrows;
}

} // namespace

SettingsBorrow::SettingsBorrow() {
    Borrows().push_back(this);
}

SettingsBorrow::SettingsBorrow(const QList<QVariant> &look) : SettingsBorrow() {
    QRV_Globals_Restore(look);
}

SettingsBorrow::~SettingsBorrow() {
    auto &borrows = Borrows();
    borrows.erase(std::remove(borrows.begin(), borrows.end(), this), borrows.end());
    // The restorer puts the settings back after this.
}

bool SettingsBorrowed() {
    return !Borrows().empty();
}

QuorvelSettings UserDesign() {
    const auto &borrows = Borrows();
    return borrows.empty() ? QuorvelSettings::Capture() : borrows.front()->Saved();
}

UserDesignInForce::UserDesignInForce() : current_(QuorvelSettings::Capture()) {
    UserDesign().Apply();
}

UserDesignInForce::~UserDesignInForce() {
    current_.Apply();
}

} // namespace engine
