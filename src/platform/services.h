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
// Test seam: record the addresses instead of opening them.
void SetShowURLRecorder(std::function<void(const QString&)> recorder);

// A page printed once the returned Graphics is destroyed; null when the user
// cancels. One unit is one point from the top left of the printable area. The
// dialog is a child of the window that prints.
std::unique_ptr<Graphics> OpenPrinterDialog(QWidget* parent);
// Test seam: replaces the dialog (return null to act as Cancel).
void SetPrinterDialogReplacement(std::function<std::unique_ptr<Graphics>()> replacement);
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
