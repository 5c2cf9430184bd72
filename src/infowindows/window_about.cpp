/*
 * Builds the About window from a table of control rows and closes it in three ways: on OK, on "Go
 * there", which also opens the publisher's page, and on a background click once the mouse is
 * released. Rows0 builds the table on first use and keeps it, so the texts are read only once.
 * CreateControls hands the table to BuildControls. Layout makes a fixed-size, white window,
 * centred on the screen, without a close button.
 */
#include "infowindows/window_about.h"

#include "app/pictures.h"
#include "infowindows/about_text.h"
#include "platform/buttons.h"
#include "platform/canvas.h"
#include "platform/control_table.h"
#include "platform/services.h"
#include "platform/static_text.h"

namespace {
using W = WindowAbout;
using Row = ControlRow<W>;

// The function-local static is built on the first call and reused by every later window built from
// it.
const std::vector<Row>& Rows0() {
  static const std::vector<Row> rows = {
      {"StaticTextAboutBlurb", Make<StaticText>,
       {.rect = R(32, 299, 386, 212), .text = AboutText(), .multiline = true, .tabIndex = 0}},
      {"LabelTitle", Make<StaticText>,
       {.rect = R(87, 217, 253, 33), .text = TitleText(), .multiline = true, .textSize = 12, .tabIndex = 1}},
      {"LabelWebAddress", Make<StaticText>, {.rect = R(87, 258, 210, 16), .text = PublisherPageAddress(), .tabIndex = 2}},
      {"PushButtonClose", Make<PushButton>, {.rect = R(362, 517, 60, 28), .text = "OK", .textSize = 12, .tabIndex = 3},
       nullptr, {}, {{Event::Action, &W::PushButtonClose_Action}}},
      // The cover takes no keyboard focus.
      {"CanvasVHCover", Make<Canvas>, {.rect = R(190, 18, 166, 204)}, &VHCover},
      {"PushButtonGoThere", Make<PushButton>, {.rect = R(285, 252, 80, 28), .text = "Go there", .tabIndex = 5},
       nullptr, {}, {{Event::Action, &W::PushButtonGoThere_Action}}},
  };
  return rows;
}
}  // namespace

// The size 441 by 560 is fixed, since resizing is off.
void WindowAbout::Layout() {
  ApplyDesign({.title = QStringLiteral("About MyApplication"), .width = 441, .height = 560, .resizeable = false,
               .closeButton = false, .hasBackColor = true, .backColor = 0xFFFFFF, .placement = Placement::CentredOnScreen});
}

void WindowAbout::CreateControls() { CreateControls0(); }

void WindowAbout::CreateControls0() { BuildControls(*this, Rows0()); }

void WindowAbout::PushButtonClose_Action() { Close(); }

// The window is gone before the browser is asked; nothing waits for it.
void WindowAbout::PushButtonGoThere_Action() {
  Close();
  // The address shown in LabelWebAddress is the same one opened here.
  ShowURL(PublisherPageAddress());
}

// Every press returns true, and the release then closes the window in Event_MouseUp.
bool WindowAbout::Event_MouseDown(int, int) { return true; }

void WindowAbout::Event_MouseUp(int, int) { Close(); }
