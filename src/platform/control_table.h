// Control tables: one row of data per control, applied by one builder.
#pragma once

#include <QString>
#include <span>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/control.h"
#include "platform/window.h"

// A handler of a control's event, a method of the window class W.
template <class W>
using EventMethod = std::variant<void (W::*)(), void (W::*)(Graphics&), bool (W::*)(int, int)>;

// Whether a method of W has the signature its event hands over.
template <class W, class M>
constexpr bool HandlerFits(Event event) {
  if constexpr (std::is_same_v<M, void (W::*)(Graphics&)>) return event == Event::Paint;
  else if constexpr (std::is_same_v<M, bool (W::*)(int, int)>) return event == Event::MouseDown;
  else if constexpr (std::is_same_v<M, void (W::*)()>) return event != Event::Paint && event != Event::MouseDown;
  else return false;
}

template <class W>
struct EventBinding {
  Event event;
  EventMethod<W> method;

  // Evaluated while compiling: a row that binds a handler to an event whose
  // signature it does not fit is not a constant expression, so it does not build.
  template <class M>
  consteval EventBinding(Event e, M m) : event(e), method(m) {
    if (!HandlerFits<W, M>(e)) throw "the handler's signature does not fit its event";
  }
};

template <class W>
struct ControlRow {
  const char* name;
  Control* (*make)(Window&);
  Design design;
  PictureRef (*picture)() = nullptr;         // icon or backdrop, set before the design values
  std::vector<const char*> ownMenuItems;  // menu items the control handles itself
  std::vector<EventBinding<W>> events;
};

// For each row: create for the window, add under its name, picture, design
// values, the control's own menu items, then the handlers; so no handler runs
// for a design value. The window raises the controls' Open events once all are built.
template <class W>
void BuildControls(W& window, std::span<const ControlRow<W>> rows) {
  for (const ControlRow<W>& row : rows) {
    Control* control = row.make(window);
    window.AddControl(QString::fromLatin1(row.name), control);
    if (row.picture != nullptr) control->SetPicture(row.picture());
    control->ApplyDesign(row.design);
    for (const char* item : row.ownMenuItems) window.AddControlMenuHandler(QString::fromLatin1(item), control);
    for (const EventBinding<W>& binding : row.events) {
      std::visit(
          [&](auto method) {
            using M = decltype(method);
            if constexpr (std::is_same_v<M, void (W::*)()>) {
              control->Bind(binding.event, [&window, method] { (window.*method)(); });
            } else if constexpr (std::is_same_v<M, void (W::*)(Graphics&)>) {
              control->BindPaint([&window, method](Graphics& g) { (window.*method)(g); });
            } else {
              control->BindMouseDown([&window, method](int x, int y) { return (window.*method)(x, y); });
            }
          },
          binding.method);
    }
  }
}

template <class W>
void BuildControls(W& window, const std::vector<ControlRow<W>>& rows) {
  BuildControls(window, std::span<const ControlRow<W>>(rows.data(), rows.size()));
}
