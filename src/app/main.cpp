#include <QApplication>

#include "app/app.h"
#include "app/startup.h"

int main(int argc, char** argv) {
  QApplication runtime(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Quintaro"));
  App app;
  return QuintaroMain(app);
}
