#pragma once
// The features that go beyond the main window's own pages live in classes of their own;
// the window only calls this once, at the end of its construction, and each feature
// attaches its menu items, windows and connections to it here.

namespace mirelto {

class TMireltoMainForm;

void attachFeatures(TMireltoMainForm& window);

} // namespace mirelto
