#include "ui/accessible_names.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTextDocumentFragment>
#include <algorithm>
#include <cctype>

#include "cards/rule_texts.h"
#include "engine/display.h"
#include "state/game.h"
#include "ui/board_view.h"
#include "ui/board_window.h"
#include "ui/boxes.h"
#include "ui/hint_badge.h"
#include "ui/input_controller.h"
#include "ui/pile_viewer.h"
#include "ui/scoreboard.h"
#include "ui/text.h"

namespace zarnith::ui {

namespace {

// The board's own seat: its zones show the person's cards.
constexpr int kBoardSeat = 0;

QString name_of(CardId card) { return to_qstring(card_name_at(card)); }

QString rule_of(CardId card) { return to_qstring(rule_text(card_name_at(card))); }

// A card box is a button to a screen reader, one that can be pressed.
class CardAccessible : public QAccessibleWidget {
 public:
  explicit CardAccessible(QWidget* box) : QAccessibleWidget(box, QAccessible::Button) {}
  // A hint's numbered badge on the card labels it.
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override {
    auto out = QAccessibleWidget::relations(match);
    if ((match & QAccessible::Label) == 0 || widget()->parentWidget() == nullptr) return out;
    for (HintBadge* badge :
         widget()->parentWidget()->findChildren<HintBadge*>(Qt::FindDirectChildrenOnly)) {
      if (badge->marked() != widget()) continue;
      if (QAccessibleInterface* a = QAccessible::queryAccessibleInterface(badge)) {
        out.append({a, QAccessible::Label});
      }
    }
    return out;
  }
  QStringList actionNames() const override {
    return QAccessibleWidget::actionNames() << pressAction();
  }
  void doAction(const QString& action) override {
    if (action == pressAction()) {
      static_cast<CardBox*>(widget())->click();
    } else {
      QAccessibleWidget::doAction(action);
    }
  }
};

QAccessibleInterface* card_accessible(const QString& key, QObject* object) {
  if (key == QLatin1String("zarnith::ui::CardBox") && object != nullptr && object->isWidgetType()) {
    return new CardAccessible(static_cast<QWidget*>(object));
  }
  return nullptr;
}

QLabel* label(BoardWindow& board, const QString& name) { return board.findChild<QLabel*>(name); }

}  // namespace

QString card_price(CardId card) {
  const Card& c = zarnith::card(card);
  if (c.is_monster()) return QStringLiteral("defeat with %1 Power").arg(c.power);
  return c.cost == 1 ? QStringLiteral("costs 1 Rune")
                     : QStringLiteral("costs %1 Runes").arg(c.cost);
}

void set_accessible(QWidget* w, const QString& name, const QString& description) {
  if (w == nullptr) return;
  // Without a description of its own a control is described by its tool
  // tip, which may be markup: a screen reader would read the tags. It is
  // described by the tool tip's words instead.
  QString described = description;
  if (described.isEmpty() && Qt::mightBeRichText(w->toolTip())) {
    described = QTextDocumentFragment::fromHtml(w->toolTip()).toPlainText().trimmed();
  }
  // Qt tells the screen reader of each change itself, and of each setting
  // that changes nothing too: a name is set only when it changes.
  if (w->accessibleName() != name) w->setAccessibleName(name);
  if (w->accessibleDescription() != described) w->setAccessibleDescription(described);
}

AccessibleNames::AccessibleNames(BoardWindow& board, InputController& input)
    : QObject(&board), board_(board) {
  setObjectName(QStringLiteral("accessibleNames"));
  QAccessible::installFactory(card_accessible);
  connect(&input, &InputController::changed, this, &AccessibleNames::name_all);
  QStatusBar* status = board_.statusBar();
  set_accessible(status, QStringLiteral("Status"));
  // A refusal, or any word of the status line, is read out as it comes.
  connect(status, &QStatusBar::messageChanged, this, [status](const QString& text) {
    set_accessible(status, text.isEmpty() ? QStringLiteral("Status") : text);
  });
  BoardView& view = board_.view();
  set_accessible(view.continue_button(), QStringLiteral("Continue"),
                 QStringLiteral("Ends the computer player's turn shown over the center row"));
  set_accessible(board_.findChild<QWidget*>(QStringLiteral("logView")), QStringLiteral("Game log"));
  // The computer players' figures are kept in hidden readouts that nobody
  // reads: named once, so that their numbers, which change after every
  // input, are not told as names.
  for (const char* readout :
       {"scoreReadout", "deckCountReadout", "powerDensityReadout", "runesDensityReadout"}) {
    set_accessible(label(board_, QLatin1String(readout)),
                   QStringLiteral("Computer players' figure, not shown"));
  }
}

void AccessibleNames::name_all() {
  name_cards();
  name_offer();
  name_counters();
  name_scoreboard();
  name_viewer();
  tell_last_line();
  // The prompt is its text; a new prompt is told as a change of its name.
  if (QLabel* prompt = label(board_, QStringLiteral("promptLabel"))) {
    set_accessible(prompt, prompt->isHidden() ? QString() : prompt->text());
  }
}

void AccessibleNames::name_cards() {
  BoardView& view = board_.view();
  const Game& g = board_.game();
  const auto& used = g.construct_used[kBoardSeat];
  const struct {
    Zone zone;
    const char* where;
  } zones[] = {{Zone::hand, "your hand"},
               {Zone::played, "your played cards"},
               {Zone::constructs, "your constructs"}};
  for (const auto& z : zones) {
    int n = 0;
    while (n < view.zone_size(z.zone) && !view.zone_box(z.zone, n)->isHidden()) ++n;
    for (int i = 0; i < n; ++i) {
      auto* box = static_cast<CardBox*>(view.zone_box(z.zone, i));
      if (box->tag() < 0) continue;
      QString name = QStringLiteral("%1, %2, %3 of %4")
                         .arg(name_of(box->tag()), QLatin1String(z.where))
                         .arg(i + 1)
                         .arg(n);
      // The yellow frame says a construct can still be used; the name says it
      // too. One that works by itself is never used; once the game is over
      // none is of any use.
      if (z.zone == Zone::constructs && static_cast<std::size_t>(i) < used.size()) {
        if (zarnith::card(box->tag()).is_passive) {
          name += QStringLiteral(", works by itself");
        } else if (g.action_mode != ActionMode::review) {
          name += used[static_cast<std::size_t>(i)] == 1 ? QStringLiteral(", used")
                                                         : QStringLiteral(", ready to use");
        }
      }
      set_accessible(box, name, rule_of(box->tag()));
    }
  }
  const QString seat = to_qstring(g.player_names[static_cast<std::size_t>(g.current_player)]);
  const struct {
    Zone zone;
    const char* what;
  } columns[] = {{Zone::opponent_played, "played"},
                 {Zone::opponent_bought, "bought"},
                 {Zone::opponent_defeated, "defeated"}};
  for (const auto& c : columns) {
    for (int i = 0; i < view.zone_size(c.zone); ++i) {
      auto* box = static_cast<CardBox*>(view.zone_box(c.zone, i));
      if (box->isHidden() || box->tag() < 0) break;
      QString name =
          QStringLiteral("%1, %2 %3").arg(name_of(box->tag()), seat, QLatin1String(c.what));
      if (!box->mark().isEmpty()) name += QStringLiteral(", ") + box->mark().toLower();
      set_accessible(box, name, rule_of(box->tag()));
    }
  }
}

void AccessibleNames::name_offer() {
  BoardView& view = board_.view();
  const Game& g = board_.game();
  for (int slot = 0; slot <= kStockImpSlot; ++slot) {
    CardBox* box = view.offer_box(slot);
    if (box == nullptr || box->tag() < 0) continue;
    QString name;
    if (slot < kCenterRowSlots) {
      name = QStringLiteral("%1, center row, %2").arg(name_of(box->tag()), card_price(box->tag()));
    } else {
      name = QStringLiteral("%1, stock, %2").arg(name_of(box->tag()), card_price(box->tag()));
      const int left = slot == kStockRuneweaverSlot ? g.runeweaver_stock
                       : slot == kStockImpSlot      ? -1
                                                    : g.guard_stock;
      if (left > 0) name += QStringLiteral(", %1 left").arg(left);
      if (left == 0) name += QStringLiteral(", none left");
    }
    set_accessible(box, name, rule_of(box->tag()));
  }
  if (auto* details = board_.findChild<CardBox*>(QStringLiteral("detailCard"));
      details != nullptr && details->tag() >= 0) {
    set_accessible(details, QStringLiteral("%1, shown large").arg(name_of(details->tag())),
                   rule_of(details->tag()));
  }
}

void AccessibleNames::name_counters() {
  const Game& g = board_.game();
  const struct {
    const char* label;
    QString name;
  } counters[] = {
      {"runesLabel", QStringLiteral("Runes: %1").arg(g.turn_runes)},
      {"cogRunesLabel", QStringLiteral("Runes for Cogwright constructs: %1").arg(g.cog_runes)},
      {"constructRunesLabel", QStringLiteral("Runes for constructs: %1").arg(g.construct_runes)},
      {"powerLabel", QStringLiteral("Power: %1").arg(g.turn_power)},
      {"honorPoolLabel", QStringLiteral("Honor remaining: %1").arg(g.honor_pool)},
      {"runeweaverCountLabel", QStringLiteral("Runeweaver stock: %1 left").arg(g.runeweaver_stock)},
      {"guardCountLabel", QStringLiteral("Shield Guard stock: %1 left").arg(g.guard_stock)},
  };
  for (const auto& c : counters) set_accessible(label(board_, QLatin1String(c.label)), c.name);
}

void AccessibleNames::name_scoreboard() {
  const Game& g = board_.game();
  for (int r = 0; r < std::min<int>(g.player_count, kScoreRows); ++r) {
    const auto s = static_cast<std::size_t>(r);
    const QString seat = to_qstring(g.player_names[s]);
    const int honor = g.honor_points[s];
    const int hand = pile_length(g, g.hand, r);
    const int discard = pile_length(g, g.discard, r);
    const int deck = pile_length(g, g.deck, r);
    const int constructs = pile_length(g, g.constructs, r);
    const auto cell = [&](const char* family, const QString& name) {
      set_accessible(label(board_, QStringLiteral("%1_%2").arg(QLatin1String(family)).arg(r)),
                     name);
    };
    // Whose turn it is shows in red on the board, and in words here.
    const QString turn = r == g.current_player && g.action_mode != ActionMode::review
                             ? QStringLiteral(", playing now")
                             : QString();
    cell("seatName", QStringLiteral("%1: Honor %2, deck %3, hand %4, discard %5, constructs %6%7")
                         .arg(seat)
                         .arg(honor)
                         .arg(deck)
                         .arg(hand)
                         .arg(discard)
                         .arg(constructs)
                         .arg(turn));
    cell("seatHand", QStringLiteral("%1: hand %2").arg(seat).arg(hand));
    cell("seatDiscard", QStringLiteral("%1: discard pile %2").arg(seat).arg(discard));
    cell("seatDeck", QStringLiteral("%1: deck %2").arg(seat).arg(deck));
    cell("seatConstructs", QStringLiteral("%1: constructs %2").arg(seat).arg(constructs));
    cell("seatHonor", QStringLiteral("%1: Honor %2").arg(seat).arg(honor));
  }
  // The rows of seats not in play are hidden, yet read by a screen reader
  // that walks the whole board: they say so, rather than a bare number or
  // a tool tip's markup.
  for (int r = std::max<int>(0, g.player_count); r < kScoreRows; ++r) {
    for (const char* family :
         {"seatName", "seatHand", "seatDiscard", "seatDeck", "seatConstructs", "seatHonor"}) {
      set_accessible(label(board_, QStringLiteral("%1_%2").arg(QLatin1String(family)).arg(r)),
                     QStringLiteral("Seat %1: not in play").arg(r + 1));
    }
  }
}

void AccessibleNames::name_viewer() {
  PileViewer* viewer = board_.viewer_if_made();
  if (viewer == nullptr || !viewer->isVisible()) return;
  int n = 0;
  while (n < viewer->box_count() && !viewer->box(n)->isHidden() && viewer->box(n)->tag() >= 0) {
    ++n;
  }
  for (int i = 0; i < n; ++i) {
    CardBox* box = viewer->box(i);
    set_accessible(box,
                   QStringLiteral("%1, %2, %3 of %4")
                       .arg(name_of(box->tag()), viewer->windowTitle())
                       .arg(i + 1)
                       .arg(n),
                   rule_of(box->tag()));
  }
}

// A rule between turns ("--------------------") tells nothing read out: the
// newest line with words in it is told.
void AccessibleNames::tell_last_line() {
  auto* log = board_.findChild<QWidget*>(QStringLiteral("logView"));
  const std::vector<std::string>& lines = board_.view().log_lines();
  if (log == nullptr) return;
  const auto said = std::find_if(lines.rbegin(), lines.rend(), [](const std::string& line) {
    return std::any_of(line.begin(), line.end(),
                       [](unsigned char c) { return std::isalnum(c) != 0; });
  });
  if (said == lines.rend()) return;
  set_accessible(log, QStringLiteral("Game log"), to_qstring(*said));
}

}  // namespace zarnith::ui
