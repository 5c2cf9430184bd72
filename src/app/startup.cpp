/*
 * Runs start-up and shut-down step by step. StartUp registers the text file type, installs the
 * shared menu bar, binds the three application handlers and creates the default window. Shutdown
 * releases them again.
 */
#include "app/startup.h"

#include "app/app.h"
#include "app/menu.h"
#include "app/pictures.h"
#include "platform/runtime.h"
#include "platform/services.h"
#include "simulation/window_fr_a1_vs_g.h"

namespace {
void InitFileTypes() {
  FileType text{QStringLiteral("text"), QString(), QStringLiteral("TEXT"), QStringLiteral("R*ch")};
  text.Register();
}

void ApplicationAddMenuHandlers(App& app) {
  // The handlers capture app by reference, so the App must outlive every dispatch through them.
  app.AddMenuHandler(QStringLiteral("AppleAboutQuintaro"), [&app] { return app.AppleAboutQuintaro_Action(); });
  app.AddMenuHandler(QStringLiteral("FileNew"), [&app] { return app.FileNew_Action(); });
  app.AddMenuHandler(QStringLiteral("HelpShowonlinemanual"), [&app] { return app.HelpShowonlinemanual_Action(); });
}

void MakeDefaultView() { Window::Implicit<WindowFrA1vsG>(); }
}  // namespace

void StartUp(App& app) {
  InitFileTypes();
  app.SetMenuBar(TheMenu());
  ApplicationAddMenuHandlers(app);
  MakeDefaultView();
}

void Shutdown() {
  ReleasePictures();
  Window::ReleaseAll();
  ReleaseFileTypes();
  // The bar is detached before ReleaseMenu destroys it, so the application keeps no pointer to a
  // deleted bar.
  if (App* app = TheApp()) app->SetMenuBar(nullptr);
  ReleaseMenu();
}

int QuintaroMain(App& app) {
  const int status = RunGuarded([&app] {
    StartUp(app);
    return app.Run();
  });
  Shutdown();
  return status;
}
