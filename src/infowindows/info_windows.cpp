/*
 * Each function shows the single implicit instance of one information window. The instance comes
 * from Window::Implicit, so callers never construct these windows themselves.
 */
#include "infowindows/info_windows.h"

#include "infowindows/window_about.h"
#include "infowindows/window_manual.h"
#include "infowindows/window_splash.h"

void ShowSplashWindow() { Window::Implicit<WindowSplash>()->Show(); }
void ShowAboutWindow() { Window::Implicit<WindowAbout>()->Show(); }
void ShowManualWindow() { Window::Implicit<WindowManual>()->Show(); }
