// The three pictures the board window is built with.
#pragma once

#include <QImage>
#include <QSize>

namespace zarnith::art {

inline constexpr QSize kBackgroundSize{727, 1024};
// The backdrop of the computer's activity area is 10440 x 5220 twips.
inline constexpr QSize kWhiteSize{696, 348};
// The Continue button is 119 x 34 pixels at 100 %; three times that stays sharp when enlarged.
inline constexpr QSize kContinueSize{357, 102};

QImage render_background();  // grey stone with cracks, stretched behind the whole board
QImage render_white();
QImage render_continue();  // the word Continue and two arrowheads, yellow on dark blue

}  // namespace zarnith::art
