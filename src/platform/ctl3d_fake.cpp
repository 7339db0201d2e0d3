/*
 * Answers library lookups and calls from values a test has set, and counts the calls as they
 * arrive. A library function counts itself before it looks at its flag, so a call to a missing
 * function is counted too; ok then tells missing from failing.
 */
#include "platform/ctl3d_fake.h"

namespace platform {

std::uint16_t FakeCtl3DLibrary::Ctl3DGetVer() {
    ++getVerCalls;
    return version;
}

int FakeCtl3DLibrary::Ctl3DRegister(std::uintptr_t, bool &ok) {
    ++registerCalls;
    ok = hasRegister;
    return ok ? registerResult : 0;
}

int FakeCtl3DLibrary::Ctl3dSubclassDlgEx(QWidget *, std::uint32_t, bool &ok) {
    ++subclassCalls;
    ok = hasSubclassDlgEx;
    return ok ? subclassResult : 0;
}

int FakeCtl3DLibrary::Ctl3DAutoSubclass(std::uintptr_t, bool &ok) {
    ++autoSubclassCalls;
    ok = hasAutoSubclass;
    return ok ? autoSubclassResult : 0;
}

int FakeCtl3DLibrary::Ctl3DUnregister(std::uintptr_t, bool &ok) {
    ++unregisterCalls;
    ok = hasUnregister;
    return ok ? unregisterResult : 0;
}

// Adding a name again replaces its library, so references to the earlier one dangle. Without a
// path, "ctl3d.dll" is found at "/fake/system/CTL3D.DLL".
FakeCtl3DLibrary &FakeCtl3DProvider::AddLibrary(const QString &fileName, std::uint16_t version,
                                                const QString &path) {
    Entry &e = files_[fileName.toLower()];
    e.path = path.isEmpty() ? "/fake/system/" + fileName.toUpper() : path;
    e.library = std::make_unique<FakeCtl3DLibrary>();
    e.library->version = version;
    return *e.library;
}

// The entry stays without a library, so FindLibraryFile gives a path while Library gives nullptr.
void FakeCtl3DProvider::AddUnbindableFile(const QString &fileName, const QString &path) {
    Entry &e = files_[fileName.toLower()];
    e.path = path.isEmpty() ? "/fake/system/" + fileName.toUpper() : path;
    e.library.reset();
}

void FakeCtl3DProvider::Remove(const QString &fileName) {
    files_.erase(fileName.toLower());
}

// Null both for an unknown name and for a file that cannot be bound; findCalls is not touched.
FakeCtl3DLibrary *FakeCtl3DProvider::Find(const QString &fileName) {
    auto it = files_.find(fileName.toLower());
    return it == files_.end() ? nullptr : it->second.library.get();
}

QString FakeCtl3DProvider::FindLibraryFile(const QString &fileName) {
    ++findCalls;
    auto it = files_.find(fileName.toLower());
    return it == files_.end() ? QString() : it->second.path;
}

Ctl3DLibrary *FakeCtl3DProvider::Library(const QString &fileName) {
    return Find(fileName);
}

} // namespace platform
