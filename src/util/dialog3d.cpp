#include "util/dialog3d.h"

#include "engine/ctl3d_registration.h"
#include "platform/ctl3d.h"

#include <QApplication>
#include <QWidget>

namespace {

// True between the two calls while the program is registered: it makes the
// pair safe against a second Begin or an End without a Begin.
bool Dialog3DActive = false;

std::uintptr_t ProgramInstance() {
    const QWidgetList windows = QApplication::topLevelWidgets();
    return platform::InstanceHandle(windows.isEmpty() ? nullptr : windows.first());
}

} // namespace

void BeginDialog3D() {
    if (Dialog3DActive)
        return;
    const int v2 = engine::GetCtl3DVersion(engine::kCtl3DV2File);
    const int v1 = engine::GetCtl3DVersion(engine::kCtl3DFile);
    if (v2 == 0 && v1 == 0)
        return;
    Dialog3DActive = true;
    const std::uintptr_t instance = ProgramInstance();
    // Any CTL3D.DLL will do for a common dialog, even one too old for the
    // engine's own dialog; the results are not examined.
    platform::Ctl3DLibrary *library =
        platform::Ctl3D().Library(v2 != 0 ? engine::kCtl3DV2File : engine::kCtl3DFile);
    if (!library)
        return;
    bool ok = true;
    library->Ctl3DRegister(instance, ok);
    library->Ctl3DAutoSubclass(instance, ok);
}

void EndDialog3D() {
    if (!Dialog3DActive)
        return;
    const std::uintptr_t instance = ProgramInstance();
    // The edition is the one the startup check found, as for the engine's dialog.
    const bool v2 = engine::LastCtl3DVersions().v2 != 0;
    if (platform::Ctl3DLibrary *library =
            platform::Ctl3D().Library(v2 ? engine::kCtl3DV2File : engine::kCtl3DFile)) {
        bool ok = true;
        library->Ctl3DUnregister(instance, ok);
    }
    Dialog3DActive = false;
}

bool Dialog3DIsActive() {
    return Dialog3DActive;
}
