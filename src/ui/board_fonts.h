// The board's text styles, in points at 100 %: the canvas scales them with
// the board.
#pragma once

#include "ui/canvas.h"

namespace zarnith::ui {

inline constexpr FontSpec kTitleFont{Face::title, 12, true};
inline constexpr FontSpec kHeadingFont{Face::title, 8.25, true};
inline constexpr FontSpec kResourceFont{Face::resource, 12, true};
inline constexpr FontSpec kPlainFont{Face::sans, 8.25, false};
inline constexpr FontSpec kEndGameFont{Face::sans, 12, false};
inline constexpr FontSpec kButtonFont{Face::sans, 9.75, true};
inline constexpr FontSpec kLinkFont{Face::sans, 8.25, false, true};

}  // namespace zarnith::ui
