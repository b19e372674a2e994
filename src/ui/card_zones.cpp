/*
 * Owns one family of boxes per zone, grown lazily by box(), whose create builds a CardBox or, for
 * markers, a ConstructMarker, wires its signals and stacks it. place derives each box's twip
 * rectangle from the layout helpers, using the construct and played counts kept in constructs_ and
 * played_; a change in either count places that whole family again. Played cards keep a shown
 * order apart from pile order, which position_of and box_of translate between. Activity columns
 * are filled one card at a time and read back from their first box up to the first hidden one.
 */
#include "ui/card_zones.h"

#include "ui/boxes.h"
#include "ui/canvas.h"

namespace zarnith::ui {

namespace {

// Markers are the only zone without CardBoxes; card_box's static_cast relies on that.
bool is_card_zone(Zone zone) { return zone != Zone::markers; }

bool is_activity_zone(Zone zone) {
  return zone == Zone::opponent_played || zone == Zone::opponent_bought ||
         zone == Zone::opponent_defeated;
}

// Anything but bought or defeated maps to the played column.
ActivityColumn column_of(Zone zone) {
  switch (zone) {
    case Zone::opponent_bought:
      return ActivityColumn::bought;
    case Zone::opponent_defeated:
      return ActivityColumn::defeated;
    default:
      break;
  }
  return ActivityColumn::played;
}

QString member_name(const char* family, int i) {
  return QStringLiteral("%1_%2").arg(QLatin1String(family)).arg(i);
}

}  // namespace

// Entries follow the Zone order, since family() indexes this array by zone number.
CardZones::CardZones(BoardCanvas& canvas, const PictureStore& pictures, QObject* parent)
    : QObject(parent),
      canvas_(canvas),
      pictures_(pictures),
      families_{{
          {"handCard", {3840, 6240}, {}},
          {"playedCard", {6000, 6240}, {}},
          {"constructCard", {8040, 6240}, {}},
          {"constructMarker", {8040, 6240}, {}},
          {"opponentPlayedCard", activity_first(ActivityColumn::played), {}},
          {"opponentBoughtCard", activity_first(ActivityColumn::bought), {}},
          {"opponentDefeatedCard", activity_first(ActivityColumn::defeated), {}},
      }} {}

// front_ must be set before boxes are built, because create stacks under it.
void CardZones::lay_out(QWidget* front) {
  front_ = front;
  for (int z = 0; z < kZoneCount; ++z) {
    const auto zone = static_cast<Zone>(z);
    for (int i = 0; i < kZoneBoxes; ++i) {
      QWidget* b = box(zone, i);
      b->hide();
      place(zone, i);
      // qobject_cast is null for a marker, which has no card to forget.
      if (auto* card = qobject_cast<CardBox*>(b)) card->clear_card();
    }
  }
}

int CardZones::size(Zone zone) const { return static_cast<int>(family(zone).boxes.size()); }

QWidget* CardZones::box(Zone zone, int i) {
  while (size(zone) <= i) create(zone, size(zone));
  return family(zone).boxes[static_cast<std::size_t>(i)];
}

CardBox* CardZones::card_box(Zone zone, int i) { return static_cast<CardBox*>(box(zone, i)); }

QWidget* CardZones::create(Zone zone, int i) {
  QWidget* b = nullptr;
  if (is_card_zone(zone)) {
    auto* card = new CardBox(pictures_, &canvas_);
    connect(card, &CardBox::hovered, this, &CardZones::hovered);
    if (!is_activity_zone(zone)) {
      // The box index is captured; position_of is asked at click time, so a later reordering of
      // played cards still reports the right pile position.
      connect(card, &CardBox::clicked, this,
              [this, zone, i] { emit clicked(zone, position_of(zone, i)); });
    }
    b = card;
  } else {
    b = new ConstructMarker(&canvas_);
  }
  b->setObjectName(member_name(family(zone).name, i));
  b->hide();
  family(zone).boxes.push_back(b);
  place(zone, i);

  // Each box lies in front of the boxes before it and behind the next
  // zone, and every box behind the log and the buttons.
  const auto next = static_cast<std::size_t>(zone) + 1;
  // During lay_out later zones are still empty, so every box goes under front_; a box grown later
  // in an earlier zone goes under the next zone's first box.
  QWidget* above = next < families_.size() && !families_[next].boxes.empty()
                       ? families_[next].boxes.front()
                       : front_;
  b->stackUnder(above);
  return b;
}

void CardZones::place(Zone zone, int i) {
  QWidget* b = family(zone).boxes[static_cast<std::size_t>(i)];
  if (zone == Zone::constructs || zone == Zone::markers) {
    TwipRect at = construct_place(family(zone).first, i, constructs_);
    // A marker shares its construct's place but only covers the top band.
    if (zone == Zone::markers) at.height = kMarkerHeight;
    canvas_.place(b, at);
    return;
  }
  if (zone == Zone::played) {
    canvas_.place(b, played_place(family(zone).first, i, played_));
    return;
  }
  const TwipPoint at = is_activity_zone(zone)
                           ? activity_place(column_of(zone), i, std::max(i + 1, shown(zone)))
                           : cascade_place(family(zone).first, i);
  const int height = zone == Zone::markers ? kMarkerHeight : kCardHeight;
  canvas_.place(b, {at.left, at.top, kCardWidth, height});
}

void CardZones::place_constructs(int count) {
  // Same count: the boxes stand where they are.
  if (count == constructs_) return;
  constructs_ = count;
  for (Zone zone : {Zone::constructs, Zone::markers}) {
    for (int i = 0; i < size(zone); ++i) place(zone, i);
  }
}

void CardZones::place_played(int count) {
  if (count == played_) return;
  played_ = count;
  for (int i = 0; i < size(Zone::played); ++i) place(Zone::played, i);
}

void CardZones::order_played(const Pile& pile, int n) {
  // Example: shown [A,B], pile [B,C,A], n 3: A takes position 2, B position 0; C comes after,
  // giving order [A,B,C] and positions [2,0,1]. Two copies of one card take distinct positions.
  std::vector<bool> taken(static_cast<std::size_t>(n), false);
  // The position of a card not taken yet, its first.
  const auto take = [&](CardId card) {
    for (int p = 0; p < n; ++p) {
      if (taken[static_cast<std::size_t>(p)] || pile[p] != card) continue;
      taken[static_cast<std::size_t>(p)] = true;
      return p;
    }
    return -1;
  };
  std::vector<CardId> order;
  std::vector<int> positions;
  // Those still played, where they were shown; then those that came.
  for (CardId card : played_order_) {
    const int p = take(card);
    // A card no longer in the pile drops out of the shown order.
    if (p < 0) continue;
    order.push_back(card);
    positions.push_back(p);
  }
  for (int p = 0; p < n; ++p) {
    if (taken[static_cast<std::size_t>(p)]) continue;
    taken[static_cast<std::size_t>(p)] = true;
    order.push_back(pile[p]);
    positions.push_back(p);
  }
  played_order_ = std::move(order);
  played_positions_ = std::move(positions);
}

int CardZones::position_of(Zone zone, int box) const {
  // Other zones, and boxes past the known order, map to themselves.
  if (zone != Zone::played || box < 0 || box >= static_cast<int>(played_positions_.size())) {
    return box;
  }
  return played_positions_[static_cast<std::size_t>(box)];
}

int CardZones::box_of(Zone zone, int position) const {
  if (zone != Zone::played) return position;
  // A position no box holds falls back to itself.
  for (std::size_t k = 0; k < played_positions_.size(); ++k) {
    if (played_positions_[k] == position) return static_cast<int>(k);
  }
  return position;
}

int CardZones::shown(Zone zone) const {
  const std::vector<QWidget*>& boxes = family(zone).boxes;
  int n = 0;
  // Counts boxes shown from the first, stopping at the first hidden one.
  while (n < static_cast<int>(boxes.size()) && !boxes[static_cast<std::size_t>(n)]->isHidden()) {
    ++n;
  }
  return n;
}

void CardZones::show_pile(Zone zone, const Pile& pile, int n) {
  // Places and order are settled first, since the loop reads played_order_.
  if (zone == Zone::constructs) place_constructs(n);
  if (zone == Zone::played) {
    place_played(n);
    order_played(pile, n);
  }
  for (int i = 0; i < n; ++i) {
    CardBox* b = card_box(zone, i);
    b->show();
    const CardId card = zone == Zone::played ? played_order_[static_cast<std::size_t>(i)] : pile[i];
    // Only a changed card is drawn again.
    if (b->tag() != card) b->show_card(card);
  }
  hide_from(zone, n);
}

void CardZones::hide_from(Zone zone, int n) {
  for (int i = n; i < size(zone); ++i) box(zone, i)->hide();
}

// A marked card (a construct used, a card taken for nothing) keeps its place
// and says so on its corner: shifted aside, it would lie over the card after
// it.
void CardZones::add_to_column(Zone zone, CardId card, const QString& mark) {
  // The first box after the shown ones; box() grows the family when all are shown.
  const int i = shown(zone);
  CardBox* b = card_box(zone, i);
  b->show_card(card);
  b->set_mark(mark);
  b->show();
  // Activity places depend on how many are shown, so the whole column is placed again.
  for (int k = 0; k <= i; ++k) place(zone, k);
}

bool CardZones::mark_again(Zone zone, CardId card, const QString& mark) {
  // Bad ids are turned away before the card table is read; only constructs can be used again.
  if (card < 0 || card >= kCardCount || !zarnith::card(card).is_construct()) return false;
  // A copy played and not used yet first, the latest of them; else one
  // used already, which says so already.
  bool marked = false;
  // Scans from the latest shown box back, so the latest unmarked copy takes the mark.
  for (int i = shown(zone) - 1; i >= 0; --i) {
    CardBox* b = card_box(zone, i);
    if (b->tag() != card) continue;
    if (b->mark().isEmpty()) {
      b->set_mark(mark);
      return true;
    }
    // True when some copy already carries this same mark.
    marked = marked || b->mark() == mark;
  }
  return marked;
}

void CardZones::clear_column(Zone zone) {
  for (int i = 0; i < size(zone); ++i) {
    CardBox* b = card_box(zone, i);
    b->hide();
    // Marks are wiped so boxes used again start bare; tags stay, as a hidden box keeps its card.
    b->set_mark({});
  }
  // Placed again now that none is shown.
  for (int i = 0; i < size(zone); ++i) place(zone, i);
}

std::vector<ActivityEntry> CardZones::column_entries(Zone zone) const {
  std::vector<ActivityEntry> entries;
  for (QWidget* w : family(zone).boxes) {
    if (w->isHidden()) break;
    const auto* b = static_cast<const CardBox*>(w);
    // An entry counts as marked when its box shows any word.
    entries.push_back({b->tag(), !b->mark().isEmpty()});
  }
  return entries;
}

}  // namespace zarnith::ui
