// The texts of the Manual window: nine topics chosen from a pop-up menu.
#pragma once

#include <QString>

inline constexpr int kManualTopicCount = 9;

// The pop-up row of a topic; an index outside 0..8 gives topic 0.
QString ManualTopicName(int index);

// The text of a topic, lines broken by CR (code 13); an index outside 0..8
// gives topic 0.
QString ManualTopicText(int index);
