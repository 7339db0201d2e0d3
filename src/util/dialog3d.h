#pragma once
// The Ctl3D bracket around a common dialog: registering the program with the
// library gives the dialog the 3D look while it is open. Without a library
// (this platform) both calls do nothing.

// Registers once; a second call before EndDialog3D does nothing.
void BeginDialog3D();
// Unregisters what BeginDialog3D registered; without a registration, nothing.
void EndDialog3D();
// Whether the program is registered between the two calls.
bool Dialog3DIsActive();
