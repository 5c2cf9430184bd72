/*
 * Entry point: builds the runtime and a stack-held App, then runs QuintaroMain.
 */
#include "app/app.h"
#include "app/startup.h"
#include "platform/runtime.h"

int main(int argc, char** argv) {
  Runtime runtime(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Quintaro"));
  App app;
  return QuintaroMain(app);
}
