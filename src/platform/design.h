// The design values of one control: one row of a window's control table.
#pragma once

#include <QLine>
#include <QRect>
#include <QString>

#include "platform/color.h"

// The enumerations keep the numbers of the original design rows.
enum class TextAlign { Left = 0, Centre = 1, Right = 2 };
enum class TimerMode { Off = 0, Once = 1, Repeating = 2 };
// A bevel button's attached pop-up menu: none, or shown from the button.
enum class BevelMenu { None = 0, Normal = 1, OnRight = 2 };

struct Design {
  QRect rect;               // left, top, width, height in window pixels
  QString text;             // text, caption or initial value (CR separates lines or entries)
  bool value = false;       // radio button chosen, triangle open
  TextAlign textAlign = TextAlign::Left;
  bool multiline = false;
  double textSize = 10;
  bool underline = false;
  bool visible = true;
  bool enabled = true;
  int tabIndex = -1;        // -1: takes no keyboard focus
  int menuValue = 0;        // pop-up bevel button: the chosen entry
  BevelMenu hasMenu = BevelMenu::None;
  bool readOnly = false;
  int columnCount = 1;      // list box
  bool hasHeading = false;  // list box
  int listIndex = 0;        // pop-up menu
  TimerMode timerMode = TimerMode::Off;
  int timerPeriod = 0;      // milliseconds
  QLine line;               // Line controls: end points (x1, y1) to (x2, y2)
};

// Helpers that keep table rows short.
inline QRect R(int left, int top, int width, int height) { return QRect(left, top, width, height); }
