/*
 * Supplies the fixed texts of the About and splash windows, with lines joined by CR.
 * AboutFirstLine cuts AboutText at its first CR, so the splash line follows any edit to the first
 * line of the About text. The version and the publisher's address come from macros in the
 * build-info header.
 */
#include "infowindows/about_text.h"

#include "app/build_info.h"

QString AboutText() {
  // Adjacent literals are joined at compile time with the version macro spliced in, so that macro
  // must expand to a string literal.
  return QStringLiteral(
      "Quintaro  Version " QUINTARO_VERSION "  (c) 2026 The Quintaro authors\r"
      "\r"
      "Quintaro is free software. You may copy it and give it to anyone you like, provided "
      "that you pass it on as a stand-alone application.  \r"
      "\r"
      "You may not sell Quintaro, and you may not include it in a collection with other "
      "software, whether the collection is sold or given away.\r"
      "\r"
      "Quintaro comes with no warranty or guarantee of its quality or of the accuracy of its "
      "simulations. You use it at your own risk.\r"
      "\r"
      "Quintaro was written with the Qt toolkit. For more information about Qt, see "
      "https://www.qt.io\r"
      "\r"
      "Comments or suggestions about the program are welcome. Please\r"
      "send them by e-mail to quintaro@example.org");
}

// The splash window shows this line, so it must never drift from the About text.
QString AboutFirstLine() { return AboutText().section(QChar(13), 0, 0); }

// QStringLiteral needs a literal, so this macro must also expand to one.
QString PublisherPageAddress() { return QStringLiteral(QUINTARO_PUBLISHER_PAGE_ADDRESS); }

QString TitleText() { return QStringLiteral("Quintaro\rSoftware for Varnholt"); }
