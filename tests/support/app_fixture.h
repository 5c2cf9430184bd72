// Starts the program as main() does, without entering the event loop, and
// gives tests short ways to reach windows and controls.
#pragma once

#include <QApplication>
#include <QCoreApplication>
#include <QTest>
#include <vector>

#include "app/app.h"
#include "app/startup.h"
#include "platform/window.h"
#include "simulation/window_fr_a1_vs_g.h"

namespace testing {

// Start-up up to App's Open event; returns the application object.
inline App* StartProgram() {
  auto* app = new App();  // deleted by StopProgram
  StartUp(*app);
  app->Event_Open();
  return app;
}

// Closes and deletes every window and the application object.
inline void StopProgram() {
  Shutdown();
  delete TheApp();
  QCoreApplication::processEvents();
}

// Every open main window.
inline std::vector<WindowFrA1vsG*> MainWindows() {
  std::vector<WindowFrA1vsG*> windows;
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* w = dynamic_cast<WindowFrA1vsG*>(widget); w && w->IsOpen()) windows.push_back(w);
  return windows;
}

// The default main window.
inline WindowFrA1vsG* DefaultWindow() { return Window::Implicit<WindowFrA1vsG>(); }

// Lets deferred work (closes, deletions, batched list rows) happen.
inline void Settle() {
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

}  // namespace testing
