// Where everything sits on the board, in twips (15 twips to a pixel at 100 %).
// The board keeps these coordinates whatever the window's size: the canvas
// scales them as a whole.
#pragma once

namespace zarnith::ui {

inline constexpr int kBoardWidth = 15915;
inline constexpr int kBoardHeight = 11205;
inline constexpr int kTwipsPerPixel = 15;

inline constexpr int kCardWidth = 1455;
inline constexpr int kCardHeight = 2040;
inline constexpr int kCenterCardHeight = 2047;
inline constexpr int kMarkerHeight = 375;

// Boxes each zone is built with; a zone grows past this on demand.
inline constexpr int kZoneBoxes = 41;
// What a cascaded card leaves visible of the card before it.
inline constexpr int kCascadeStep = 400;

struct TwipPoint {
  int left = 0;
  int top = 0;
  friend bool operator==(const TwipPoint&, const TwipPoint&) = default;
};

struct TwipRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

// Element i of a hand, played or construct zone whose element 0 sits at
// `first`: eight cards step 400 down, then each further column starts 400 to
// the right and 600 below the first card. A column ends where the next
// card's title band would fall off the board, so a long pile stays on the
// board as a fan of columns instead of running out of sight.
TwipPoint cascade_place(TwipPoint first, int i);

// Construct i of `count` in play, whose first sits at `first`. Up to eight
// make one column as a cascade does. More make two columns side by side,
// their cards drawn a little smaller so that both fit between the played
// cards and the scoreboard's names, each column stepping down as far as
// the board allows: every title stays in view, none covered by another
// column and none off the board.
TwipRect construct_place(TwipPoint first, int i, int count);
// The person's played cards: card i of `count` played, whose first sits at
// `first`, laid out as the constructs are, in the order played, down the
// first column and then down the second; the second column keeps clear of
// the constructs.
TwipRect played_place(TwipPoint first, int i, int count);
// The constructs' first card, which the played cards keep clear of.
inline constexpr int kConstructsLeft = 8040;
// The scoreboard's names, and the pointer left of the name of the seat to
// play.
inline constexpr int kScoreNamesLeft = 10440;
inline constexpr int kTurnMarkerWidth = 240;
// The right edge the constructs keep clear of: the pointer and the names.
inline constexpr int kConstructsRight = kScoreNamesLeft - kTurnMarkerWidth;

// The computer's activity area: what it played and used, what it bought and
// what it defeated, one column each. A column of `count` cards steps 400
// down while they fit above the bottom of the area, and closer beyond that,
// so a long turn stays one column in the order it was played.
enum class ActivityColumn { played, bought, defeated };
TwipPoint activity_first(ActivityColumn column);
TwipPoint activity_place(ActivityColumn column, int i, int count);
// The bottom of the activity area, which no card of it passes.
inline constexpr int kActivityBottom = 5340;

}  // namespace zarnith::ui
