#pragma once
// What screen readers are told beyond Qt's own: the window reports itself as a window with its
// title, and each will-pay scroll bar its will pay in dollars (not Qt's mirrored value), with
// a text such as "$20, odds 1.90" so that stepping it reads the new figure; an AlertLabel is
// an alert.

namespace tallyrun::ui {

// Installs the accessible interfaces of the window's own classes; once, before they are asked.
void InstallAccessibility();

}  // namespace tallyrun::ui
