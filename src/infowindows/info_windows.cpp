#include "infowindows/info_windows.h"

// The windows themselves are not built yet.
void ShowSplashWindow() {}
void ShowAboutWindow() {}
void ShowManualWindow() {}
