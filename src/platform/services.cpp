/*
 * Provides the clipboard, URL opening, printing to a printer chosen in a dialog or to a PDF file,
 * pictures loaded from paths, and a list of registered file type names. The URL opener and the
 * printer dialog can each be replaced by a scope object, which swaps a static function in and puts
 * the previous one back when destroyed.
 */
#include "platform/services.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QStringList>
#include <QUrl>
#include <utility>

#include "platform/painter_graphics.h"

void Clipboard::SetText(const QString& text) {
  if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(text);
}

namespace {
std::function<void(const QString&)>& UrlRecorder() {
  static std::function<void(const QString&)> recorder;
  return recorder;
}

std::function<std::unique_ptr<Graphics>()>& DialogReplacement() {
  static std::function<std::unique_ptr<Graphics>()> replacement;
  return replacement;
}

// Owns the printer and its painter; the page is finished when this goes.
class PageGraphics final : public Graphics {
 public:
  explicit PageGraphics(std::unique_ptr<QPrinter> device) : device_(std::move(device)) {
    painter_.begin(device_.get());
    // Without it the PDF engine stores pictures as JPEG: halos on the curve.
    painter_.setRenderHint(QPainter::LosslessImageRendering);
    // Scales so that one unit is a point (1/72 inch): a 1200 dpi device gives about 16.67 device
    // pixels per unit.
    const double scale = device_->resolution() / 72.0;
    painter_.scale(scale, scale);
    graphics_ = std::make_unique<PainterGraphics>(painter_);
  }
  ~PageGraphics() override { painter_.end(); }

  void DrawLine(int x1, int y1, int x2, int y2) override { Sync().DrawLine(x1, y1, x2, y2); }
  void FillRect(int x, int y, int w, int h) override { Sync().FillRect(x, y, w, h); }
  void DrawPicture(const Picture& picture, int x, int y) override { Sync().DrawPicture(picture, x, y); }
  void DrawString(const QString& text, int x, int y) override { Sync().DrawString(text, x, y); }

 private:
  // Callers set colour, pen and text size on this object; each call copies them onto the inner
  // PainterGraphics before drawing.
  PainterGraphics& Sync() {
    graphics_->SetForeColor(ForeColor());
    graphics_->SetPenWidth(PenWidth());
    graphics_->SetPenHeight(PenHeight());
    graphics_->SetTextSize(TextSize());
    return *graphics_;
  }
  // Declared before painter_ and graphics_, so it is destroyed after them.
  std::unique_ptr<QPrinter> device_;
  QPainter painter_;
  std::unique_ptr<PainterGraphics> graphics_;
};

QStringList& RegisteredTypes() {
  static QStringList types;
  return types;
}
}  // namespace

void ShowURL(const QString& address) {
  // When a recorder is set, it receives the address instead of the system opening it.
  if (UrlRecorder()) {
    UrlRecorder()(address);
    return;
  }
  QDesktopServices::openUrl(QUrl(address));
}

// std::exchange installs the new recorder and keeps the old one in previous_ for the destructor.
ShowURLRecorderScope::ShowURLRecorderScope(std::function<void(const QString&)> recorder)
    : previous_(std::exchange(UrlRecorder(), std::move(recorder))) {}

ShowURLRecorderScope::~ShowURLRecorderScope() { UrlRecorder() = std::move(previous_); }

std::unique_ptr<Graphics> OpenPrinterDialog(QWidget* parent) {
  // When a replacement is set, it is called instead and no dialog appears.
  if (DialogReplacement()) return DialogReplacement()();
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  QPrintDialog dialog(printer.get(), parent);
  // A cancelled dialog gives null, and the printer is then freed.
  if (dialog.exec() != QDialog::Accepted) return nullptr;
  return std::make_unique<PageGraphics>(std::move(printer));
}

PrinterDialogReplacementScope::PrinterDialogReplacementScope(std::function<std::unique_ptr<Graphics>()> replacement)
    : previous_(std::exchange(DialogReplacement(), std::move(replacement))) {}

PrinterDialogReplacementScope::~PrinterDialogReplacementScope() { DialogReplacement() = std::move(previous_); }

std::unique_ptr<Graphics> PdfPageGraphics(const QString& path) {
  // The printer the dialog gives when the user prints to a file.
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer->setOutputFormat(QPrinter::PdfFormat);
  printer->setOutputFileName(path);
  printer->setPageMargins(QMarginsF(12.7, 12.7, 12.7, 12.7), QPageLayout::Millimeter);
  return std::make_unique<PageGraphics>(std::move(printer));
}

PictureRef ResourcePicture(const QString& path) {
  QImage image(path);
  // A missing or unreadable file gives null.
  if (image.isNull()) return nullptr;
  return std::make_shared<Picture>(std::move(image));
}

QString FileType::Register() const {
  // Duplicates are ignored, and the name is returned either way.
  if (!RegisteredTypes().contains(Name)) RegisteredTypes().append(Name);
  return Name;
}

bool FileTypeRegistered(const QString& name) { return RegisteredTypes().contains(name); }

// Afterwards FileTypeRegistered is false for every name until that name is registered again.
void ReleaseFileTypes() { RegisteredTypes().clear(); }
