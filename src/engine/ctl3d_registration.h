#pragma once
// Registration of the engine's dialog with the Ctl3D library: finding the two
// editions and their versions, whether one is usable, registering and
// unregistering the dialog window, and the main window's menu caption.

#include <QString>
#include <functional>

class QWidget;

namespace engine {

inline constexpr const char *kCtl3DV2File = "ctl3dv2.dll";
inline constexpr const char *kCtl3DFile = "ctl3d.dll";
// Version 2.00 of CTL3D.DLL is too old; anything above it will do.
inline constexpr int kCtl3DMinimumVersion = 0x200;

// The version of the library file (high byte major, low byte minor), 0 when
// the file is not found or cannot be bound.
int GetCtl3DVersion(const QString &fileName);

struct Ctl3DVersions {
    int v2 = 0; // CTL3DV2.DLL
    int v1 = 0; // CTL3D.DLL
};

// CTL3DV2.DLL of any version, or CTL3D.DLL above 2.00.
bool Ctl3DUsable(int v2Version, int v1Version);

// The start of every build: looks both versions up again, keeps them for the
// registration and switches QRV_UseCtl3D off when no edition is usable.
Ctl3DVersions CheckCtl3DForBuild();
// The versions the last check found.
Ctl3DVersions LastCtl3DVersions();

// Registers the dialog window once (the edition chosen by the versions of the
// last check). A library call that fails with an error leaves it unregistered
// and shows the warning the first time in the run.
void RegisterWithCtl3D(QWidget *window);
// Unregisters it when registered (the dialog's destroy handler).
void UnregisterFromCtl3D(QWidget *window);
bool Ctl3DRegistered();

// The warning is shown through this function: text, icon value, title. The
// default shows the platform's standard message box.
using Ctl3DWarning = std::function<void(const QString &text, int icon, const QString &title)>;
// Installs a function (an empty one restores the standard message box).
void SetCtl3DWarning(Ctl3DWarning warning);
// The warning's text (CR is the single character 13).
QString Ctl3DSubclassWarningText();

// Clears the registered and once-per-run flags and the versions (tests only).
void ResetCtl3DStateForTesting();

struct Ctl3DMenuState {
    QString caption;
    bool enabled = true;
};

// The caption of MenuFileUseCtl3D, completed from both versions.
Ctl3DMenuState
Ctl3DMenuCaption(int v2Version, int v1Version,
                 const QString &designCaption = QStringLiteral("&Register with Ctl3D"));

} // namespace engine
