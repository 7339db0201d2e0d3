#include "platform/ctl3d.h"

#include <QCoreApplication>

namespace platform {
namespace {

// This platform has no Ctl3D library: nothing is ever found.
class NoCtl3DProvider : public Ctl3DProvider {
  public:
    QString FindLibraryFile(const QString &) override { return {}; }
    Ctl3DLibrary *Library(const QString &) override { return nullptr; }
};

NoCtl3DProvider none;
Ctl3DProvider *current = nullptr;

} // namespace

Ctl3DProvider &Ctl3D() {
    return current ? *current : none;
}

void SetCtl3DProvider(Ctl3DProvider *provider) {
    current = provider;
}

std::uintptr_t InstanceHandle(const QWidget *) {
    // One program instance: its address stands for the instance handle.
    return reinterpret_cast<std::uintptr_t>(QCoreApplication::instance());
}

} // namespace platform
