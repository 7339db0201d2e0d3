#include "engine/ctl3d_registration.h"

#include "engine/layout.h"
#include "engine/quorvel.h"
#include "platform/ctl3d.h"
#include "platform/vbmsgbox.h"

#include <QWidget>

namespace engine {
namespace {

// The state lives as long as the run: the dialog window is the only one the
// engine ever registers, so one flag serves.
Ctl3DVersions lastVersions;
bool registered = false;
bool warnedThisRun = false;
Ctl3DWarning warningFn;

// Errors of the library calls, numbered as the language reports them.
struct CallError {
    int number;
    const char *text;
};
constexpr CallError kLoadError{48, "Error in loading DLL"};
constexpr CallError kMissingFunction{453, "Specified DLL function not found"};

void ShowWarning(const QString &text, int icon, const QString &title) {
    if (warningFn) {
        warningFn(text, icon, title);
        return;
    }
    platform::VbMsgBoxStatement(text, icon, title);
}

// The edition the last check chose: the second edition whenever it is there.
platform::Ctl3DLibrary *ChosenLibrary() {
    return platform::Ctl3D().Library(lastVersions.v2 != 0 ? kCtl3DV2File : kCtl3DFile);
}

} // namespace

int GetCtl3DVersion(const QString &fileName) {
    const QString path = platform::Ctl3D().FindLibraryFile(fileName);
    if (path.isEmpty())
        return 0;
    // The path names the edition; anything but CTL3D.DLL is taken as the second.
    const bool first = path.toUpper().contains("CTL3D.DLL");
    platform::Ctl3DLibrary *lib = platform::Ctl3D().Library(first ? kCtl3DFile : kCtl3DV2File);
    // A file that cannot be bound has no version to offer: treat it as absent.
    if (!lib)
        return 0;
    return lib->Ctl3DGetVer();
}

bool Ctl3DUsable(int v2Version, int v1Version) {
    return v2Version != 0 || v1Version > kCtl3DMinimumVersion;
}

Ctl3DVersions CheckCtl3DForBuild() {
    lastVersions.v2 = GetCtl3DVersion(kCtl3DV2File);
    lastVersions.v1 = GetCtl3DVersion(kCtl3DFile);
    if (!Ctl3DUsable(lastVersions.v2, lastVersions.v1))
        QRV_UseCtl3D = VbFalse;
    return lastVersions;
}

Ctl3DVersions LastCtl3DVersions() {
    return lastVersions;
}

QString Ctl3DSubclassWarningText() {
    const QChar cr(13);
    return QString("You version of Ctl3D.DLL does not support ") + cr +
           "the Ctl3dSubClassDlgEx function. " + cr + "Please install a newer version.";
}

void RegisterWithCtl3D(QWidget *window) {
    if (registered)
        return;
    const std::uintptr_t instance = platform::InstanceHandle(window);
    const CallError *error = nullptr;
    if (platform::Ctl3DLibrary *lib = ChosenLibrary()) {
        bool ok = true;
        lib->Ctl3DRegister(instance, ok);
        if (ok)
            lib->Ctl3dSubclassDlgEx(window, 0, ok);
        if (!ok)
            error = &kMissingFunction;
    } else {
        error = &kLoadError;
    }
    if (!error) {
        registered = true;
        return;
    }
    // Once per run is enough to tell the user; every later message just goes
    // on without the library.
    if (!warnedThisRun) {
        warnedThisRun = true;
        ShowWarning(Ctl3DSubclassWarningText(), MB_IconExclamation,
                    ErrorTitle(error->number, error->text));
    }
}

void UnregisterFromCtl3D(QWidget *window) {
    if (!registered)
        return;
    const std::uintptr_t instance = platform::InstanceHandle(window);
    if (platform::Ctl3DLibrary *lib = ChosenLibrary()) {
        bool ok = true;
        lib->Ctl3DUnregister(instance, ok); // a failure is not reported
    }
    registered = false;
}

bool Ctl3DRegistered() {
    return registered;
}

void SetCtl3DWarning(Ctl3DWarning warning) {
    warningFn = std::move(warning);
}

void ResetCtl3DStateForTesting() {
    lastVersions = {};
    registered = false;
    warnedThisRun = false;
}

Ctl3DMenuState Ctl3DMenuCaption(int v2Version, int v1Version, const QString &designCaption) {
    if (v2Version != 0)
        return {designCaption + "V2.DLL", true};
    if (v1Version > kCtl3DMinimumVersion)
        return {designCaption + ".DLL", true};
    if (v1Version != 0) {
        const int major = v1Version / 256;
        const int minor = v1Version - 256 * major;
        return {"Ctl3D.DLL Obsolete, Version " + QString::number(major) + "." +
                    QString::number(minor) + " found.",
                false};
    }
    return {"Could Not Find Ctl3D.DLL or Ctl3DV2.DLL", false};
}

} // namespace engine
