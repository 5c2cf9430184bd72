#include <QApplication>

#include "app/startup.h"

int main(int argc, char** argv) {
  QApplication runtime(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Quintaro"));
  return QuintaroMain();
}
