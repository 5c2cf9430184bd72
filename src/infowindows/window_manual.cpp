/*
 * Builds the manual window, whose read-only HelpText field shows one topic at a time. Each topic's
 * text is stored at build time in a label named by kHolders; these labels sit below the window's
 * 200-pixel height. Choosing a row in the pop-up reads the label with the same index and copies
 * its text, after a CR, into HelpText. Opening the window puts the pop-up back on row 0, and
 * closing it clears the application's ManualWindowOpen flag.
 */
#include "infowindows/window_manual.h"

#include <array>

#include "app/app.h"
#include "infowindows/manual_texts.h"
#include "platform/buttons.h"
#include "platform/control_table.h"
#include "platform/edit_field.h"
#include "platform/popup_menu.h"
#include "platform/static_text.h"
#include "platform/text.h"

namespace {
using W = WindowManual;
using Row = ControlRow<W>;

// The holders in pop-up order.
constexpr std::array<const char*, kManualTopicCount> kHolders = {
    "zIntro", "zSetParms", "zRun", "zSetGens", "zSetLineMode", "zSetColor", "zClear", "zRestore", "zParms"};

// The rows come from ManualTopicName in index order, joined by CR, so row i matches topic i and
// kHolders[i].
QString TopicNames() {
  QStringList names;
  for (int i = 0; i < kManualTopicCount; ++i) names << ManualTopicName(i);
  return names.join(Chr(13));
}

// Every holder label carries the full text of its topic; holders differ only in rectangle and tab
// index.
Design Holder(QRect r, int topic, int tab) { return {.rect = r, .text = ManualTopicText(topic), .tabIndex = tab}; }

// The table is built once, so each topic text is read into its holder a single time.
const std::vector<Row>& Rows0() {
  static const std::vector<Row> rows = {
      {"HelpText", Make<EditField>,
       {.rect = R(-1, -1, 364, 150), .text = ManualTopicText(0), .multiline = true, .tabIndex = 0, .readOnly = true}},
      {"ButtonOK", Make<PushButton>, {.rect = R(293, 167, 60, 24), .text = "OK", .textSize = 12, .tabIndex = 1},
       nullptr, {}, {{Event::Action, &W::ButtonOK_Action}}},
      {"LabelTopic", Make<StaticText>, {.rect = R(7, 157, 41, 18), .text = "Topic:", .textSize = 12, .tabIndex = 2}},
      {"PopupMenuTopics", Make<PopupMenu>,
       {.rect = R(47, 158, 230, 33), .text = TopicNames(), .tabIndex = 3, .listIndex = 0}, nullptr, {},
       {{Event::Change, &W::PopupMenuTopics_Change}}},
      {kHolders[0], Make<StaticText>, Holder(R(13, 212, 60, 19), 0, 4)},
      {kHolders[1], Make<StaticText>, Holder(R(13, 237, 60, 18), 1, 5)},
      {kHolders[2], Make<StaticText>, Holder(R(13, 257, 60, 18), 2, 6)},
      {kHolders[3], Make<StaticText>, Holder(R(105, 213, 60, 18), 3, 7)},
      {kHolders[4], Make<StaticText>, Holder(R(107, 237, 60, 18), 4, 8)},
      {kHolders[5], Make<StaticText>, Holder(R(106, 259, 60, 18), 5, 9)},
      {kHolders[6], Make<StaticText>, Holder(R(190, 214, 60, 18), 6, 10)},
      {kHolders[7], Make<StaticText>, Holder(R(190, 238, 60, 18), 7, 11)},
      {kHolders[8], Make<StaticText>, Holder(R(190, 260, 60, 18), 8, 12)},
  };
  return rows;
}
}  // namespace

// At 362 by 200 the window cuts off the holder labels, which start at y 212.
void WindowManual::Layout() {
  ApplyDesign({.title = QStringLiteral("Quintaro Online Manual"), .width = 362, .height = 200, .resizeable = false,
               .closeButton = false, .placement = Placement::CentredOnScreen});
}

void WindowManual::CreateControls() { CreateControls0(); }

void WindowManual::CreateControls0() { BuildControls(*this, Rows0()); }

void WindowManual::ButtonOK_Action() { Close(); }

void WindowManual::PopupMenuTopics_Change() {
  const int index = Find<PopupMenu>(QStringLiteral("PopupMenuTopics")).ListIndex();
  // Any index outside the table, such as -1, falls back to the introduction holder.
  const char* holder = index >= 0 && index < kManualTopicCount ? kHolders[index] : kHolders[0];
  // The text shown is read back from the label rather than from ManualTopicText, so the label's
  // current text is what appears.
  const QString text = Find<StaticText>(QString::fromLatin1(holder)).Text();
  // The leading CR leaves a blank line above every chosen topic; the introduction text set at
  // build time has none.
  Find<EditField>(QStringLiteral("HelpText")).SetText(Chr(13) + text);
}

void WindowManual::Event_Close() {
  // TheApp() is checked for null, so closing the window with no application object changes
  // nothing.
  if (App* app = TheApp()) app->ManualWindowOpen = false;
}

// Each opening starts the pop-up at the introduction row.
void WindowManual::Event_Open() { Find<PopupMenu>(QStringLiteral("PopupMenuTopics")).SetListIndex(0); }
