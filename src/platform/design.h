// The design values of one control: one row of a window's control table.
#pragma once

#include <QLine>
#include <QRect>
#include <QString>

#include "platform/color.h"

struct Design {
  QRect rect;               // left, top, width, height in window pixels
  QString text;             // text, caption or initial value (CR separates lines or entries)
  bool value = false;       // radio button chosen, triangle open
  int textAlign = 0;        // 0 left, 1 centred, 2 right
  bool multiline = false;
  double textSize = 10;
  bool underline = false;
  bool visible = true;
  bool enabled = true;
  int tabIndex = -1;        // -1: takes no keyboard focus
  int menuValue = 0;        // pop-up bevel button: the chosen entry
  int hasMenu = 0;          // bevel button: 0 none, 1 or 2 an attached pop-up menu
  bool readOnly = false;
  int columnCount = 1;      // list box
  bool hasHeading = false;  // list box
  int listIndex = 0;        // pop-up menu
  int timerMode = 0;        // 0 off, 1 once, 2 repeating
  int timerPeriod = 0;      // milliseconds
  QLine line;               // Line controls: end points (x1, y1) to (x2, y2)
  bool isLine = false;
};

// Helpers that keep table rows short.
inline QRect R(int left, int top, int width, int height) { return QRect(left, top, width, height); }
