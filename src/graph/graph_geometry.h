// The main graph's designed geometry: the picture a run draws into, the rows
// its plotted values map to, and the ticks of its axes. The run, the window's
// axes and the printed page all lay themselves out from it.
#pragma once

namespace graph_geometry {

// The picture, in pixels. A run spreads its generations over the whole width
// and repaints strips of the full height.
inline constexpr int kWidth = 300;
inline constexpr int kHeight = 202;

// A plotted value v lies on row kValueRange - kValueRange * v: 1 on row 0 and
// 0 on row kValueRange, whose line with a 2-pixel pen fills the last two rows.
inline constexpr int kValueRange = 200;

// The x axis is marked at 0 and at each of kXTickSteps equal steps of the
// run, the y axis at each of kYTickSteps equal steps of the value range.
inline constexpr int kXTickSteps = 5;
inline constexpr int kYTickSteps = 10;

// Where tick i of the x axis (0 at the origin) stands right of the picture's
// left edge, and tick j of the y axis (0 for value 0) below its top edge.
constexpr int XTickOffset(int i) { return i * (kWidth / kXTickSteps); }
constexpr int YTickOffset(int j) { return kValueRange - j * (kValueRange / kYTickSteps); }

}  // namespace graph_geometry
