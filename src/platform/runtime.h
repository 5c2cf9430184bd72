// The framework's runtime: the QApplication that delivers every event. Qt
// cannot carry an exception through its event loop, so whatever escapes an
// event handler is caught here, reported, and ends the loop with a failure.
#pragma once

#include <QApplication>
#include <functional>

class Runtime : public QApplication {
  Q_OBJECT

 public:
  Runtime(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;
};

// The unhandled-exception routine: writes the message of the exception being
// handled to standard error and ends the event loop; the process's status then
// reports a failure.
void UnhandledException();
// Runs the program's steps under one exception handler: an exception that
// escapes them goes to UnhandledException and the remaining steps are skipped.
// The result is the steps' status, or a failure once anything went unhandled.
int RunGuarded(const std::function<int()>& steps);
