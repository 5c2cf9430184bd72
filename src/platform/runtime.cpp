/*
 * Catches exceptions that escape event delivery or the program's steps, reports them, and ends the
 * loop with a failure status.
 */
#include "platform/runtime.h"

#include <QtGlobal>
#include <cstdlib>
#include <exception>

#include "platform/run_scope.h"

namespace {
// Set by UnhandledException, so RunGuarded returns a failure even when the steps return 0.
bool failed = false;
}

Runtime::Runtime(int& argc, char** argv) : QApplication(argc, argv) {}

bool Runtime::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    UnhandledException();
    return true;
  }
}

void UnhandledException() {
  failed = true;
  try {
    // Rethrows the exception being handled to pick its message, so this must be called from inside
    // a catch block.
    throw;
  } catch (const std::exception& e) {
    qCritical("Unhandled exception: %s", e.what());
  } catch (...) {
    qCritical("Unhandled exception");
  }
  // A run in progress stops after its generation; the loop then ends.
  RunScope::DefersQuit();
  QCoreApplication::exit(EXIT_FAILURE);
}

int RunGuarded(const std::function<int()>& steps) {
  failed = false;
  int status = EXIT_FAILURE;
  try {
    status = steps();
  } catch (...) {
    UnhandledException();
  }
  return failed ? EXIT_FAILURE : status;
}
