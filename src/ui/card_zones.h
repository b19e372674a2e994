// The families of card boxes: the person's hand, played cards and
// constructs, the markers over his usable constructs, and the three columns
// of the computer's activity area. Each family is built with its boxes at
// start-up and grows on demand for a longer pile.
#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <vector>

#include "engine/board_shown.h"
#include "state/pile.h"
#include "ui/layout.h"

namespace zarnith::ui {

class BoardCanvas;
class CardBox;
class PictureStore;

// In the order they stack (later ones in front).
enum class Zone {
  hand,
  played,
  constructs,
  markers,
  opponent_played,
  opponent_bought,
  opponent_defeated,
};
inline constexpr int kZoneCount = static_cast<int>(Zone::opponent_defeated) + 1;

class CardZones : public QObject {
  Q_OBJECT
 public:
  CardZones(BoardCanvas& canvas, const PictureStore& pictures, QObject* parent);

  // Start-up: every zone's boxes built, placed, empty and hidden. Every box,
  // then and later, lies behind `front`: the log, and the buttons made
  // after it.
  void lay_out(QWidget* front);

  // The box of a zone, built on demand past the boxes of start-up.
  QWidget* box(Zone zone, int i);
  CardBox* card_box(Zone zone, int i);
  int size(Zone zone) const;

  // The first n cards of the pile in the zone's first boxes; the rest hidden.
  // The played cards show in the order they were played, which the pile,
  // kept in card order, no longer tells: a card that comes goes after those
  // shown already.
  void show_pile(Zone zone, const Pile& pile, int n);
  // The pile position of the card a box shows, and the box that shows the
  // card at a pile position: the same but for the played cards.
  int position_of(Zone zone, int box) const;
  int box_of(Zone zone, int position) const;
  // Hides the zone's boxes from the n-th on.
  void hide_from(Zone zone, int n);

  // The card goes into the first free box of an activity column, and the
  // column closes up to hold it.
  void add_to_column(Zone zone, CardId card, const QString& mark);
  // A construct used after it was played, or used again: the mark goes on
  // the card the column shows for it already, and no card is added. False
  // when the column shows none.
  bool mark_again(Zone zone, CardId card, const QString& mark);
  // Empties an activity column, marks and all.
  void clear_column(Zone zone);
  // What an activity column shows, from its first card.
  std::vector<ActivityEntry> column_entries(Zone zone) const;

 signals:
  // A card of the person's own zones was clicked; the activity columns take
  // no clicks.
  void clicked(Zone zone, int i);
  void hovered(CardId card);

 private:
  struct Family {
    const char* name;
    TwipPoint first;
    std::vector<QWidget*> boxes;
  };

  QWidget* create(Zone zone, int i);
  void place(Zone zone, int i);
  // The constructs and their markers follow how many constructs are in play,
  // and the played cards how many were played.
  void place_constructs(int count);
  void place_played(int count);
  // The played cards in the order they were played, from what was shown.
  void order_played(const Pile& pile, int n);
  // Shown boxes of a zone: its filled ones, from the first.
  int shown(Zone zone) const;
  Family& family(Zone zone) { return families_[static_cast<std::size_t>(zone)]; }
  const Family& family(Zone zone) const { return families_[static_cast<std::size_t>(zone)]; }

  BoardCanvas& canvas_;
  const PictureStore& pictures_;
  QWidget* front_ = nullptr;
  std::array<Family, kZoneCount> families_;
  int constructs_ = 0;
  int played_ = 0;
  // What the played boxes show, in order, and each one's pile position.
  std::vector<CardId> played_order_;
  std::vector<int> played_positions_;
};

}  // namespace zarnith::ui
