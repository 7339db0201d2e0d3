#include "util/dialog3d.h"

namespace {
bool Dialog3DActive = false;
} // namespace

void BeginDialog3D() {}

void EndDialog3D() {}

bool Dialog3DIsActive() {
    return Dialog3DActive;
}
