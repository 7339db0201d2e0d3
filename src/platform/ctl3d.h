#pragma once
// The Ctl3D library as the engine sees it: two editions, each with the same
// five functions. This platform has no such library; the default provider finds
// none, and tests install a fake with versions and failures of their choice.

#include <QString>
#include <cstdint>
#include <memory>

class QWidget;

namespace platform {

// One edition of the library, bound by its file name ("ctl3dv2.dll" or "ctl3d.dll").
class Ctl3DLibrary {
  public:
    virtual ~Ctl3DLibrary() = default;
    // 16-bit version: high byte major, low byte minor.
    virtual std::uint16_t Ctl3DGetVer() = 0;
    // Each returns non-zero on success. A library that lacks the function
    // reports it by returning false with ok == false (an error, not a failure).
    virtual int Ctl3DRegister(std::uintptr_t instance, bool &ok) = 0;
    virtual int Ctl3dSubclassDlgEx(QWidget *window, std::uint32_t flags, bool &ok) = 0;
    virtual int Ctl3DAutoSubclass(std::uintptr_t instance, bool &ok) = 0;
    virtual int Ctl3DUnregister(std::uintptr_t instance, bool &ok) = 0;
};

// Finds the library files and binds their functions.
class Ctl3DProvider {
  public:
    virtual ~Ctl3DProvider() = default;
    // The full path of the file on the search path, or the empty text.
    virtual QString FindLibraryFile(const QString &fileName) = 0;
    // The edition bound to that file name; nullptr when it cannot be bound.
    virtual Ctl3DLibrary *Library(const QString &fileName) = 0;
};

// The provider in force: the platform's (finds no library) unless replaced.
Ctl3DProvider &Ctl3D();
// Installs a provider (not owned); nullptr restores the platform's.
void SetCtl3DProvider(Ctl3DProvider *provider);

// The instance handle of a window (GetWindowWord with GWW_HINSTANCE).
std::uintptr_t InstanceHandle(const QWidget *window);

} // namespace platform
