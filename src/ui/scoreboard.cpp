/*
 * Lays out the scoreboard on the board canvas as fixed rows of labels, one per seat up to
 * kScoreRows, placed in twips. The constructor builds the column headings, then each row with one
 * number font computed for all of them. show_rows hides the rows of absent seats, and show fills
 * in names, pile counts, Honor and levels from a game and marks the current player in red. Left
 * clicks on the four pile counts come back as pile_clicked with the seat and pile kind.
 */
#include "ui/scoreboard.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QMouseEvent>
#include <algorithm>

#include "engine/computer_player.h"
#include "engine/display.h"
#include "ui/accessible_names.h"
#include "ui/board_fonts.h"
#include "ui/boxes.h"
#include "ui/layout.h"
#include "ui/level_caption.h"
#include "ui/text.h"

namespace zarnith::ui {

namespace {

// One row of six labels per seat. Each number is centred in a column of its
// own, which ends a little before the next one starts, so that neighbouring
// numbers never run together.
constexpr int kRowStep = 600;
// Row r's numbers start at kNumberTop plus r times kRowStep: row 2 starts at 8400.
constexpr int kNumberTop = 7200;
constexpr int kNumberHeight = 570;
constexpr int kNameTop = 7320;
// A computer seat's level fits between its name and the next row's.
constexpr int kLevelBelowName = 300;
constexpr int kLevelHeight = 270;
// Six edges bound the five number columns. Column c runs from edge c to edge c+1 less the gap:
// column 0 is 680 wide, column 2 the narrowest at 605.
constexpr std::array<int, 6> kColumns{11715, 12435, 13155, 13800, 14475, 15330};
constexpr int kColumnGap = 40;
constexpr std::array<const char*, 5> kHeadings{"Hand", "Discard", "Deck", "Consts", "Honor"};
// Only the top and height are used; columns give the left and width.
constexpr TwipRect kHeadingRow{0, 6810, 0, 360};

TwipRect column_place(int column, int top, int height) {
  const auto c = static_cast<std::size_t>(column);
  return {kColumns[c], top, kColumns[c + 1] - kColumns[c] - kColumnGap, height};
}

// The numbers were drawn for a narrow face; in the face we have, the size
// is chosen so that three digits fit the narrowest column.
FontSpec number_font() {
  constexpr double kLargest = 24;
  QFont probe(family_of(Face::sans));
  probe.setBold(true);
  probe.setPixelSize(200);
  // Width of "888" per pixel of font size, measured at a large size to keep rounding small.
  const double per_pixel = QFontMetricsF(probe).horizontalAdvance(QStringLiteral("888")) / 200.0;
  int narrowest = kBoardWidth;
  for (int c = 0; c + 1 < static_cast<int>(kColumns.size()); ++c) {
    narrowest = std::min(narrowest, column_place(c, 0, 0).width);
  }
  // Twips per point, and a margin for the rounding of small sizes.
  const double fits = 0.9 * narrowest / (20.0 * per_pixel);
  return {Face::sans, std::min(kLargest, fits), true};
}

QString member_name(const char* family, int i) {
  // Gives names such as "seatHand_2", one per row and column.
  return QStringLiteral("%1_%2").arg(QLatin1String(family)).arg(i);
}

}  // namespace

// The level and turn marker are left out, since show_rows and paint_row handle them apart.
std::array<QLabel*, 6> Scoreboard::Row::all() const {
  return {name, hand, discard, deck, constructs, honor};
}

Scoreboard::Scoreboard(BoardCanvas& canvas, QObject* parent) : QObject(parent), canvas_(canvas) {
  build_headings();
  const FontSpec font = number_font();
  // The font is worked out once and shared by every row.
  for (int r = 0; r < kScoreRows; ++r) build_row(r, font);
}

// One heading over each column, centred like the numbers under it.
void Scoreboard::build_headings() {
  for (int c = 0; c < static_cast<int>(kHeadings.size()); ++c) {
    QLabel* heading = add_label(canvas_, member_name("scoreHeading", c),
                                column_place(c, kHeadingRow.top, kHeadingRow.height),
                                kHeadings[static_cast<std::size_t>(c)], kHeadingFont);
    heading->setWordWrap(false);
    heading->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
  }
}

void Scoreboard::build_row(int r, const FontSpec& number_font) {
  Row& row = rows_[static_cast<std::size_t>(r)];
  auto* name = new NameLabel(&canvas_);
  name->setObjectName(member_name("seatName", r));
  canvas_.place(name, {kScoreNamesLeft, kNameTop + kRowStep * r, 1215, 375});
  canvas_.set_font(name, kTitleFont);
  name->set_name(QStringLiteral("Player %1:").arg(r + 1));
  row.name = name;
  // The level sits under the name and stays hidden until show_rows shows it for a computer seat.
  row.level =
      add_label(canvas_, member_name("seatLevel", r),
                {kScoreNamesLeft, kNameTop + kLevelBelowName + kRowStep * r, 1215, kLevelHeight},
                "", kPlainFont);
  row.level->setWordWrap(false);
  row.level->hide();
  // The turn arrow sits just left of the name and shows only through show.
  row.turn = add_label(
      canvas_, member_name("turnMarker", r),
      {kScoreNamesLeft - kTurnMarkerWidth, kNameTop + kRowStep * r, kTurnMarkerWidth, 375},
      "\u25B6", kTitleFont);
  row.turn->setWordWrap(false);
  row.turn->setAccessibleName(QStringLiteral("Plays now"));
  row.turn->hide();
  const int top = kNumberTop + kRowStep * r;
  const auto number = [&](const char* family, int column) {
    QLabel* l = add_label(canvas_, member_name(family, r), column_place(column, top, kNumberHeight),
                          "5", number_font);
    l->setWordWrap(false);
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return l;
  };
  row.hand = number("seatHand", 0);
  row.discard = number("seatDiscard", 1);
  row.deck = number("seatDeck", 2);
  row.constructs = number("seatConstructs", 3);
  row.honor = number("seatHonor", 4);
  // Honor is not watched, so only the four piles can be clicked.
  for (QLabel* l : {row.hand, row.discard, row.deck, row.constructs}) l->installEventFilter(this);
}

void Scoreboard::show_rows(int player_count, int person_seat) {
  for (int r = 0; r < kScoreRows; ++r) {
    const Row& row = rows_[static_cast<std::size_t>(r)];
    for (QLabel* l : row.all()) l->setVisible(r < player_count);
    // Levels show only for seats present and not the person's.
    row.level->setVisible(r < player_count && r != person_seat);
  }
}

void Scoreboard::show(const Game& g) {
  // Seats beyond kScoreRows are not shown.
  const int rows = std::min<int>(g.player_count, kScoreRows);
  for (int r = 0; r < rows; ++r) {
    const Row& row = rows_[static_cast<std::size_t>(r)];
    row.name->set_name(to_qstring(g.player_names[static_cast<std::size_t>(r)]));
    row.hand->setText(QString::number(pile_length(g, g.hand, r)));
    row.discard->setText(QString::number(pile_length(g, g.discard, r)));
    row.deck->setText(QString::number(pile_length(g, g.deck, r)));
    row.constructs->setText(QString::number(pile_length(g, g.constructs, r)));
    row.honor->setText(QString::number(g.honor_points[static_cast<std::size_t>(r)]));
    const ComputerPlayer* player = g.computer_players[r];
    // Only a computer seat with a player gets a level caption; the person's row is blank.
    const QString level =
        r != g.human_seat && player != nullptr ? level_caption(player->level()) : QString();
    row.level->setText(level);
    // Read on its own, "Normal" would not say whose level it is. Set only
    // when it changes: each setting is told to a screen reader.
    set_accessible(row.level,
                   level.isEmpty()
                       ? QString()
                       : QStringLiteral("%1 plays at %2")
                             .arg(to_qstring(g.player_names[static_cast<std::size_t>(r)]), level));
    // Every row is painted black first, so the previous current player loses its red.
    paint_row(row, Qt::black);
    // No arrow is shown in review, when no one plays.
    row.turn->setVisible(r == g.current_player && g.action_mode != ActionMode::review);
  }
  if (g.current_player >= 0 && g.current_player < rows) {
    paint_row(rows_[static_cast<std::size_t>(g.current_player)], Qt::red);
  }
}

void Scoreboard::paint_row(const Row& row, const QColor& colour) {
  for (QLabel* l : row.all()) set_text_colour(l, colour);
  // The level label is painted too, since all() leaves it out.
  set_text_colour(row.level, colour);
}

bool Scoreboard::eventFilter(QObject* watched, QEvent* event) {
  // Only a left-button release counts as a click; every other event passes on unchanged.
  if (event->type() != QEvent::MouseButtonRelease ||
      static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) {
    return QObject::eventFilter(watched, event);
  }
  for (int seat = 0; seat < kScoreRows; ++seat) {
    const Row& row = rows_[static_cast<std::size_t>(seat)];
    const std::array<std::pair<QLabel*, PileKind>, 4> piles{
        {{row.hand, PileKind::hand},
         {row.discard, PileKind::discard},
         {row.deck, PileKind::deck},
         {row.constructs, PileKind::constructs}}};
    for (const auto& [label, kind] : piles) {
      if (watched != label) continue;
      emit pile_clicked(seat, kind);
      // The click is consumed once matched to a pile label.
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace zarnith::ui
