// Starts the program as main() does, without entering the event loop, and
// gives tests short ways to reach windows and controls.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QObject>
#include <QTest>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "app/app.h"
#include "app/startup.h"
#include "platform/buttons.h"
#include "platform/keyboard.h"
#include "platform/window.h"
#include "simulation/draw_generator.h"
#include "simulation/window_fr_a1_vs_g.h"
#include "support/choices.h"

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

// Every open window of a class.
template <class T>
std::vector<T*> OpenWindows() {
  std::vector<T*> windows;
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* w = dynamic_cast<T*>(widget); w && w->IsOpen()) windows.push_back(w);
  return windows;
}

// The one open window of a class; null when there is none or more than one.
template <class T>
T* TheOpenWindow() {
  const std::vector<T*> windows = OpenWindows<T>();
  return windows.size() == 1 ? windows.front() : nullptr;
}

// Every open main window.
inline std::vector<WindowFrA1vsG*> MainWindows() { return OpenWindows<WindowFrA1vsG>(); }

// The default main window.
inline WindowFrA1vsG* DefaultWindow() { return Window::Implicit<WindowFrA1vsG>(); }

// Opens or closes a main window's side panel as a click on its triangle does.
inline void ClickSidePanelTriangle(WindowFrA1vsG* window) {
  static_cast<QAbstractButton*>(window->Find<DisclosureTriangle>(QStringLiteral("DisclosureTriangleMore")).Widget())
      ->click();
}

// Lets deferred work (closes, deletions, batched list rows) happen.
inline void Settle() {
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// Calls f at the n-th poll of the stop keys, that is after generation n of a
// run is drawn, for as long as the returned guard lives.
[[nodiscard]] inline Keyboard::PollHookScope AtGeneration(int n, std::function<void()> f) {
  auto polls = std::make_shared<int>(0);
  return Keyboard::PollHookScope([polls, n, f = std::move(f)] {
    if (++*polls == n) f();
  });
}

// Base of the test classes that need the running program: every test starts
// it afresh, its window drawing on a fixed seed, and stops it afterwards.
// Seams are set through guards inside the tests, so none outlives its test.
class ProgramTest : public QObject {
  Q_OBJECT

 protected:
  static constexpr std::uint64_t kSeed = 20240611;
  App* app = nullptr;
  WindowFrA1vsG* w = nullptr;

 private slots:
  void init() {
    app = StartProgram();
    w = DefaultWindow();
    w->Draws() = DrawGenerator(kSeed);
  }
  void cleanup() {
    // Synthetic key presses leave Qt's keyboard state with their modifiers;
    // one plain press puts it back, so no test inherits a held Ctrl.
    if (QGuiApplication::keyboardModifiers() != Qt::NoModifier) {
      QWidget any;
      QTest::keyClick(&any, Qt::Key_Control);
    }
    Keyboard::ForgetPresses();
    StopProgram();
    w = nullptr;
    app = nullptr;
  }
};

}  // namespace testing
