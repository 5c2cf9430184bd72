// The texts of the About and splash windows.
#pragma once

#include <QString>

// Twelve lines joined by CR (code 13): name, version and rights notice, then
// the terms of use, the warranty disclaimer, credits and a contact address.
QString AboutText();

// The first line of AboutText(): name, version and rights notice.
QString AboutFirstLine();

// The web address of the textbook publisher's page, set when building.
QString PublisherPageAddress();

// "Quintaro", CR, "Software for Varnholt".
QString TitleText();
