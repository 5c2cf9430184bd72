// The manual, About and splash windows as the application object shows them.
#pragma once

void ShowSplashWindow();
void ShowAboutWindow();
void ShowManualWindow();
