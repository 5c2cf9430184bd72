#include "platform/native_title.h"

#include <QWidget>

#ifdef QUINTARO_X11
#include <QEvent>
#include <QGuiApplication>
#include <cstdlib>
#include <xcb/xcb.h>

namespace {

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  const xcb_intern_atom_cookie_t cookie =
      xcb_intern_atom(connection, 0, static_cast<uint16_t>(qstrlen(name)), name);
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
  xcb_atom_t atom = XCB_ATOM_NONE;
  if (reply != nullptr) atom = reply->atom;
  free(reply);
  return atom;
}

// Qt writes WM_NAME as the bare title, empty here, and _NET_WM_NAME, which
// window managers prefer, with the application's name in place of an empty title.
void EmptyName(xcb_connection_t* connection, xcb_window_t window) {
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, Atom(connection, "_NET_WM_NAME"),
                      Atom(connection, "UTF8_STRING"), 8, 0, nullptr);
  xcb_flush(connection);
}

// Qt writes the name as it creates the native window and whenever the title
// is set; each time, once it has, the name is emptied again.
class UntitledNameKeeper : public QObject {
 public:
  UntitledNameKeeper(QWidget* window, xcb_connection_t* connection) : QObject(window), connection_(connection) {
    window->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type != QEvent::WinIdChange && type != QEvent::WindowTitleChange) return false;
    auto* window = static_cast<QWidget*>(watched);
    if (window->windowTitle().isEmpty() && window->testAttribute(Qt::WA_WState_Created))
      EmptyName(connection_, static_cast<xcb_window_t>(window->winId()));
    return false;
  }

 private:
  xcb_connection_t* connection_;
};

}  // namespace

void KeepUntitledNameEmpty(QWidget* window) {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
  new UntitledNameKeeper(window, qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection());
}
#else
void KeepUntitledNameEmpty(QWidget*) {}
#endif
