/*
 * Builds the start-up splash window from a control table. It closes when its one-shot timer fires
 * after 7000 ms, or when a click on the background is released. The name-and-version line is
 * AboutFirstLine, so it always matches the first line of the About text. Unlike the About window,
 * it can be resized, has a close button and sets no placement.
 */
#include "infowindows/window_splash.h"

#include "app/pictures.h"
#include "infowindows/about_text.h"
#include "platform/canvas.h"
#include "platform/control_table.h"
#include "platform/static_text.h"
#include "platform/timer.h"

namespace {
using W = WindowSplash;
using Row = ControlRow<W>;

// The table is built once; its texts come from the same functions the About window uses.
const std::vector<Row>& Rows0() {
  static const std::vector<Row> rows = {
      {"LabelTitle", Make<StaticText>,
       {.rect = R(33, 238, 296, 33), .text = TitleText(), .multiline = true, .textSize = 12, .tabIndex = 0}},
      {"StaticText2", Make<StaticText>, {.rect = R(70, 272, 210, 16), .text = PublisherPageAddress(), .tabIndex = 1}},
      {"StaticText1", Make<StaticText>,
       {.rect = R(6, 350, 315, 16), .text = AboutFirstLine(), .textAlign = TextAlign::Centre, .tabIndex = 2}},
      // Fires once; closing the window ends it with the window.
      {"TimerClose", Make<Timer>, {.timerMode = TimerMode::Once, .timerPeriod = 7000}, nullptr, {},
       {{Event::Action, &W::TimerClose_Action}}},
      // The cover takes no keyboard focus.
      {"CanvasVHCover", Make<Canvas>, {.rect = R(127, 33, 166, 204)}, &VHCover},
  };
  return rows;
}
}  // namespace

// The title is empty.
void WindowSplash::Layout() {
  ApplyDesign({.title = QString(), .width = 327, .height = 371, .resizeable = true, .closeButton = true,
               .hasBackColor = true, .backColor = 0xFFFFFF});
}

void WindowSplash::CreateControls() { CreateControls0(); }

void WindowSplash::CreateControls0() { BuildControls(*this, Rows0()); }

// A click that closes the window first also ends the timer, so this handler does not run again
// afterwards.
void WindowSplash::TimerClose_Action() { Close(); }

// Every press returns true, and the release then closes the window in Event_MouseUp.
bool WindowSplash::Event_MouseDown(int, int) { return true; }

void WindowSplash::Event_MouseUp(int, int) { Close(); }
