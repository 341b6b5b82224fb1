#pragma once
// The application-wide font, set once before the window is built.

namespace tallyrun::ui {

// Makes the window's font the application's default; menus and tooltips keep the desktop's.
// A text box lays out its text in the application's font before it takes its window's, so with
// the two apart Qt would load at start-up a face that nothing draws.
void UseWindowFontThroughout();

}  // namespace tallyrun::ui
