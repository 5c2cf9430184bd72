// On X11 Qt never leaves a window's name empty: for an empty title it names the
// window after the application. This keeps the name that the window manager
// reads empty while the window's title is, for the window's whole life.
#pragma once

class QWidget;

// Does nothing on other platforms, which keep Qt's own behaviour.
void KeepUntitledNameEmpty(QWidget* window);
