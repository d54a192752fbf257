#pragma once
// The features that go beyond the main window's own pages live in classes of their own.
// The program and the tests attach them once, right after creating the window; each adds
// its menu items, windows and connections through the window's services, and is owned by
// them.

namespace mirelto {

class WindowServices;

void attachFeatures(WindowServices& window);

} // namespace mirelto
