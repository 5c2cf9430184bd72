#include "app/startup.h"

#include <QApplication>
#include <memory>
#include <vector>

#include "app/app.h"
#include "app/menu.h"
#include "app/pictures.h"
#include "platform/runtime.h"
#include "platform/services.h"
#include "simulation/window_fr_a1_vs_g.h"

void InitFileTypes() {
  FileType text{QStringLiteral("text"), QString(), QStringLiteral("TEXT"), QStringLiteral("R*ch")};
  text.Register();
}

App* NewAppInstance() {
  auto* app = new App();  // owned by the QApplication
  app->SetMenuBar(TheMenu());
  return app;
}

void ApplicationAddMenuHandlers(App* app) {
  app->AddMenuHandler(QStringLiteral("AppleAboutQuintaro"), [app] { return app->_AppleAboutQuintaro_Action(); });
  app->AddMenuHandler(QStringLiteral("FileNew"), [app] { return app->_FileNew_Action(); });
  app->AddMenuHandler(QStringLiteral("HelpShowonlinemanual"), [app] { return app->_HelpShowonlinemanual_Action(); });
}

void MakeDefaultView() { Window::Implicit<WindowFrA1vsG>(); }

void Shutdown() {
  ReleasePictures();
  std::vector<Window*> windows;
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* window = dynamic_cast<Window*>(widget)) windows.push_back(window);
  for (Window* window : windows) delete window;
  ReleaseFileTypes();
  delete TheApp();
  ReleaseMenu();
}

int QuintaroMain() {
  const int status = RunGuarded([] {
    InitFileTypes();
    App* app = NewAppInstance();
    ApplicationAddMenuHandlers(app);
    MakeDefaultView();
    return app->Run();
  });
  Shutdown();
  return status;
}
