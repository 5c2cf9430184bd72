// System services: clipboard, web addresses, the print dialog, the
// application's own pictures and the registered file type.
#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "platform/picture.h"

class QWidget;

namespace Clipboard {
void SetText(const QString& text);
}

// Asks the system to open a web address in the browser.
void ShowURL(const QString& address);
// Test seam: while it lives, ShowURL hands the addresses to the recorder
// instead of opening them; the previous recorder comes back when it goes.
class ShowURLRecorderScope {
 public:
  explicit ShowURLRecorderScope(std::function<void(const QString&)> recorder);
  ~ShowURLRecorderScope();
  ShowURLRecorderScope(const ShowURLRecorderScope&) = delete;
  ShowURLRecorderScope& operator=(const ShowURLRecorderScope&) = delete;

 private:
  std::function<void(const QString&)> previous_;
};

// A page printed once the returned Graphics is destroyed; null when the user
// cancels. One unit is one point from the top left of the printable area. The
// dialog is a child of the window that prints.
std::unique_ptr<Graphics> OpenPrinterDialog(QWidget* parent);
// Test seam: while it lives, the replacement stands in for the dialog
// (return null to act as Cancel); the previous one comes back when it goes.
class PrinterDialogReplacementScope {
 public:
  explicit PrinterDialogReplacementScope(std::function<std::unique_ptr<Graphics>()> replacement);
  ~PrinterDialogReplacementScope();
  PrinterDialogReplacementScope(const PrinterDialogReplacementScope&) = delete;
  PrinterDialogReplacementScope& operator=(const PrinterDialogReplacementScope&) = delete;

 private:
  std::function<std::unique_ptr<Graphics>()> previous_;
};
// A page that goes to a PDF file, through the printer as printing to a file does.
std::unique_ptr<Graphics> PdfPageGraphics(const QString& path);

// A picture of the application's resources by path (":/..."); null when missing.
PictureRef ResourcePicture(const QString& path);

// A file type registered with the framework; nothing opens or saves one.
struct FileType {
  QString Name;
  QString Extensions;
  QString MacType;
  QString MacCreator;
  // Registers the type and yields its name.
  QString Register() const;
};
bool FileTypeRegistered(const QString& name);
void ReleaseFileTypes();
