#pragma once
// A Ctl3D provider for tests: library files present or not, their versions,
// functions that fail or are missing, and a count of every call.

#include "platform/ctl3d.h"

#include <QString>
#include <map>
#include <memory>

namespace platform {

// One fake edition.
class FakeCtl3DLibrary : public Ctl3DLibrary {
  public:
    std::uint16_t version = 0;
    // Missing functions report an error (ok == false); failing ones return 0.
    bool hasRegister = true, hasSubclassDlgEx = true, hasAutoSubclass = true, hasUnregister = true;
    int registerResult = 1, subclassResult = 1, autoSubclassResult = 1, unregisterResult = 1;

    int getVerCalls = 0, registerCalls = 0, subclassCalls = 0, autoSubclassCalls = 0,
        unregisterCalls = 0;

    std::uint16_t Ctl3DGetVer() override;
    int Ctl3DRegister(std::uintptr_t instance, bool &ok) override;
    int Ctl3dSubclassDlgEx(QWidget *window, std::uint32_t flags, bool &ok) override;
    int Ctl3DAutoSubclass(std::uintptr_t instance, bool &ok) override;
    int Ctl3DUnregister(std::uintptr_t instance, bool &ok) override;
};

// Files by lower-case name; a file may be present without a bindable library.
class FakeCtl3DProvider : public Ctl3DProvider {
  public:
    // Adds a file found at the path (by default /fake/system/<name>) whose library
    // has the version; returns the library for further settings.
    FakeCtl3DLibrary &AddLibrary(const QString &fileName, std::uint16_t version,
                                 const QString &path = QString());
    // A file that is found but cannot be bound.
    void AddUnbindableFile(const QString &fileName, const QString &path = QString());
    // Removes the file; a library returned for it before is gone with it.
    void Remove(const QString &fileName);
    FakeCtl3DLibrary *Find(const QString &fileName);

    int findCalls = 0;

    QString FindLibraryFile(const QString &fileName) override;
    Ctl3DLibrary *Library(const QString &fileName) override;

  private:
    struct Entry {
        QString path;
        std::unique_ptr<FakeCtl3DLibrary> library;
    };
    std::map<QString, Entry> files_;
};

// Installs a fake for the lifetime of the object, then restores the platform's.
class ScopedFakeCtl3D {
  public:
    ScopedFakeCtl3D() { SetCtl3DProvider(&fake); }
    ~ScopedFakeCtl3D() { SetCtl3DProvider(nullptr); }
    ScopedFakeCtl3D(const ScopedFakeCtl3D &) = delete;
    ScopedFakeCtl3D &operator=(const ScopedFakeCtl3D &) = delete;
    FakeCtl3DProvider fake;
};

} // namespace platform
