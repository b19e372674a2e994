#include "ui/board_help.h"

#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <map>
#include <set>

#include "engine/log_words.h"
#include "ui/account_html.h"
#include "ui/account_panel.h"
#include "ui/board_fonts.h"
#include "ui/board_window.h"
#include "ui/boxes.h"
#include "ui/canvas.h"
#include "ui/game_keeper.h"
#include "ui/hint_badge.h"
#include "ui/how_to_play.h"
#include "ui/how_to_play_text.h"
#include "ui/text.h"

namespace zarnith::ui {

namespace {

// Beside Continue, at the right edge of the computer's activity area.
constexpr TwipRect kWhyButton{14280, 4680, 1035, 495};
constexpr int kBadgeWidth = 480;
// On a card of the person's own only the title band shows, and its cost
// circle is all of it that no letter of the name crosses.
constexpr int kOwnBadgeWidth = 300;
constexpr int kBadgeHeight = 330;
constexpr int kBadgeInset = 30;
// Below a card's title band, on its picture.
constexpr int kPictureTop = 420;

// Where a badge sits on what it numbers. A card of the person's own (hand,
// constructs) shows little more than its title band, where the cost no
// longer matters: the badge goes over the cost. An offered card shows whole,
// name and cost both read: the badge goes on its picture. On Done, at its
// right end.
TwipRect badge_place(TwipRect on, int width, bool own_card, bool button) {
  if (button) return {on.left + on.width - width / 2, on.top + kBadgeInset, width, kBadgeHeight};
  if (own_card) {
    return {on.left + kBadgeInset / 2, on.top + kBadgeInset, width - kBadgeWidth + kOwnBadgeWidth,
            kBadgeHeight};
  }
  return {on.left + on.width - width - kBadgeInset, on.top + kPictureTop, width, kBadgeHeight};
}

const QString kNoHintNow =
    QStringLiteral("A hint is for your own turn, while no choice is waiting for you.");

QString why_page(const std::vector<ExplainedStep>& finished,
                 const std::vector<ExplainedStep>& current) {
  if (finished.empty() && !current.empty()) {
    return QStringLiteral(
               "<p>%1 is still playing its turn: why it played what it played can be "
               "read here once it is done.</p>")
        .arg(to_qstring(current.front().player).toHtmlEscaped());
  }
  return turn_account_html(finished);
}

}  // namespace

BoardHelp::BoardHelp(BoardWindow& board) : QObject(&board), board_(board) {
  setObjectName(QStringLiteral("boardHelp"));
  Game& g = board_.game();
  // Called just before each real step is carried out, so the actions are
  // named in the position they are taken from.
  g.on_computer_step = [this](double, std::uint64_t) { computer_step(); };
  board_.keeper().keep_computer_turn(
      {[this]() -> const std::vector<std::string>& { return kept_lines(); },
       [this](KeptComputerTurn turn) { put_back(std::move(turn)); }});
  build_why_button();
  build_why_not_link();
  connect(&board_.view(), &BoardView::redrawn, this, &BoardHelp::board_changed);
  connect(&hint_job_, &SearchJob::ended, this, [] { QApplication::restoreOverrideCursor(); });
  connect(&hint_job_, &SearchJob::finished, this, &BoardHelp::hint_found);
}

BoardHelp::~BoardHelp() { stop_hint(); }

void BoardHelp::build_why_button() {
  BoardCanvas& canvas = board_.canvas();
  why_button_ = new QPushButton(QStringLiteral("Why?"), &canvas);
  why_button_->setObjectName(QStringLiteral("whyButton"));
  why_button_->setToolTip(QStringLiteral("Why the computer played what it played"));
  // The board handles its keys itself, as it does for its other buttons.
  why_button_->setFocusPolicy(Qt::NoFocus);
  canvas.place(why_button_, kWhyButton);
  canvas.set_font(why_button_, kButtonFont);
  why_button_->hide();
  connect(why_button_, &QPushButton::clicked, this, &BoardHelp::why_pressed);
  // The button comes and goes with Continue, at the end of a computer turn.
  QWidget* go_on = board_.view().continue_button();
  go_on->installEventFilter(this);
  why_button_->setVisible(!go_on->isHidden());
}

void BoardHelp::build_why_not_link() {
  why_not_link_ = new QPushButton(QStringLiteral("Why can't I?"));
  why_not_link_->setObjectName(QStringLiteral("whyNotLink"));
  // A link to the rules beside the status line, not one more button.
  why_not_link_->setFlat(true);
  why_not_link_->setStyleSheet(QStringLiteral(
      "QPushButton { border: none; color: palette(link); text-decoration: underline; }"));
  why_not_link_->setMinimumWidth(
      why_not_link_->fontMetrics().horizontalAdvance(why_not_link_->text()) + 16);
  why_not_link_->setCursor(Qt::PointingHandCursor);
  why_not_link_->setFocusPolicy(Qt::NoFocus);
  QStatusBar* status = board_.statusBar();
  status->addPermanentWidget(why_not_link_);
  why_not_link_->hide();
  // Offered while the status line says why a click did nothing, not beside
  // a menu's tip or any other word of the status line.
  connect(status, &QStatusBar::messageChanged, why_not_link_, [this](const QString& text) {
    why_not_link_->setVisible(!text.isEmpty() && text == refusal_);
  });
  connect(why_not_link_, &QPushButton::clicked, this,
          [this] { show_how_to_play(QLatin1String(kRefusedClicksAnchor)); });
}

bool BoardHelp::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Show || event->type() == QEvent::Hide) {
    why_button_->setVisible(!static_cast<QWidget*>(watched)->isHidden());
  }
  // Continue shows once a computer turn has ended: whatever its last step
  // was told as, the turn is over and can be read.
  if (event->type() == QEvent::Show && !turn_over_ && !current_.empty()) {
    finished_ = std::move(current_);
    current_.clear();
    turn_over_ = true;
    kept_lines_stale_ = true;
    if (!why_panel_.isNull()) why_panel_->set_page(why_page(finished_, current_));
  }
  return QObject::eventFilter(watched, event);
}

void BoardHelp::extend_help_menu(QMenu* help) {
  QAction* first = help->actions().isEmpty() ? nullptr : help->actions().front();
  const auto entry = [this, help, first](const char* name, const QString& caption, auto slot) {
    auto* a = new QAction(caption, help);
    a->setObjectName(QString::fromLatin1(name));
    connect(a, &QAction::triggered, this, slot);
    help->insertAction(first, a);
  };
  entry("howToPlayAction", QStringLiteral("How to &Play"), [this] { show_how_to_play(); });
  entry("hintAction", QStringLiteral("Hin&t\tH"), [this] { hint_pressed(); });
  entry("whyAction", QStringLiteral("&Why? (the last computer turn)"), [this] { why_pressed(); });
  if (first != nullptr) help->insertSeparator(first);
}

void BoardHelp::show_how_to_play(const QString& anchor) {
  if (how_to_play_.isNull()) how_to_play_ = new HowToPlay(board_.pictures(), &board_);
  how_to_play_->show_rules(anchor);
}

// --- The account of the computer's turn.

void BoardHelp::computer_step() {
  const Game& g = board_.game();
  // A player that weighs nothing keeps no account: its step is told as
  // taken without a search.
  static const StepAccount kNothingWeighed;
  const ComputerPlayer* player = g.computer_players[g.current_player];
  const StepAccount* account = player != nullptr ? player->last_account() : nullptr;
  ExplainedStep step = explain_step(g, account != nullptr ? *account : kNothingWeighed);
  if (turn_over_) {
    current_.clear();
    finished_.clear();
    turn_over_ = false;
  }
  const bool last = step.chosen.action.kind == ActionKind::end;
  current_.push_back(std::move(step));
  kept_lines_stale_ = true;
  // The turn is told once it is over: told half way, it would name cards
  // still in the computer's hand while the person may have to choose.
  if (last) {
    finished_ = std::move(current_);
    current_.clear();
    turn_over_ = true;
  }
  if (!why_panel_.isNull() && why_panel_->isVisible()) {
    why_panel_->set_page(why_page(finished_, current_));
  }
}

void BoardHelp::computer_step_carried_out(const Events& events) {
  std::vector<ExplainedStep>& steps = current_.empty() ? finished_ : current_;
  if (steps.empty()) return;
  const Game& g = board_.game();
  std::vector<std::string>& fixed = steps.back().fixed_choices;
  for (const Event& e : events) {
    const bool chosen_by_rule =
        e.type == EventType::banished || e.type == EventType::gave_up ||
        e.type == EventType::stole ||
        ((e.type == EventType::acquired || e.type == EventType::defeated) && e.free);
    if (chosen_by_rule) log_lines(e, g.player_names, fixed);
  }
  kept_lines_stale_ = true;
  if (!why_panel_.isNull() && why_panel_->isVisible()) {
    why_panel_->set_page(why_page(finished_, current_));
  }
}

void BoardHelp::forget_computer_turn() { put_back({}); }

void BoardHelp::turn_restarted() {
  current_.clear();
  turn_over_ = true;
  kept_lines_stale_ = true;
  if (!why_panel_.isNull()) why_panel_->set_page(why_page(finished_, current_));
}

const std::vector<std::string>& BoardHelp::kept_lines() {
  if (kept_lines_stale_) kept_lines_ = computer_turn_lines(finished_, current_);
  kept_lines_stale_ = false;
  return kept_lines_;
}

void BoardHelp::put_back(KeptComputerTurn turn) {
  finished_ = std::move(turn.finished);
  current_ = std::move(turn.current);
  // A turn kept half way goes on from its next step.
  turn_over_ = current_.empty();
  kept_lines_stale_ = true;
  if (!why_panel_.isNull()) why_panel_->set_page(why_page(finished_, current_));
}

AccountPanel& BoardHelp::why_panel() {
  if (why_panel_.isNull()) {
    why_panel_ =
        new AccountPanel(QStringLiteral("whyPanel"), QStringLiteral("Why? — Zarnith"), &board_);
  }
  return *why_panel_;
}

void BoardHelp::why_pressed() { why_panel().show_page(why_page(finished_, current_)); }

// --- The hint.

AccountPanel& BoardHelp::hint_panel() {
  if (hint_panel_.isNull()) {
    hint_panel_ =
        new AccountPanel(QStringLiteral("hintPanel"), QStringLiteral("Hint — Zarnith"), &board_);
    connect(hint_panel_, &AccountPanel::closed, this, &BoardHelp::forget_hint);
  }
  return *hint_panel_;
}

void BoardHelp::hint_pressed() {
  Game& g = board_.game();
  if (!hint_available(g)) {
    board_.show_refusal(kNoHintNow);
    return;
  }
  if (hint_job_.running()) return;
  // The hint is thought about on a copy of the position while the board
  // stays free; the game itself is never handed over.
  hint_ = std::make_shared<Hint>();
  hint_board_changes_ = board_changes_;
  QApplication::setOverrideCursor(Qt::BusyCursor);
  hint_job_.start(g, [hint = hint_](Game& copy) { *hint = think_hint(copy); });
}

void BoardHelp::stop_hint() {
  hint_job_.stop();
  hint_.reset();
}

void BoardHelp::hint_found() {
  const std::shared_ptr<Hint> hint = std::move(hint_);
  // The person acted while the hint was thought about: it is for a
  // position that has gone.
  if (hint_board_changes_ != board_changes_ || !hint_available(board_.game())) return;
  clear_hint_marks();
  shown_hint_ = hint;
  hint_followed_ = 0;
  // Each input is looked at once it is over, its questions answered.
  connect(&board_.input(), &InputController::changed, this, &BoardHelp::follow_hint,
          Qt::UniqueConnection);
  mark_hint_line(*hint);
  hint_panel().show_page(hint_html(*hint));
}

void BoardHelp::board_changed() {
  ++board_changes_;
  if (shown_hint_ != nullptr) {
    // Looked at once the change is over: a rule redraws the board half way
    // through a play, before its card has given what it gives.
    if (!follow_due_) {
      follow_due_ = true;
      QTimer::singleShot(0, this, &BoardHelp::follow_hint);
    }
    return;
  }
  if (hint_marks_.empty()) return;
  clear_hint_marks();
  if (!hint_panel_.isNull() && hint_panel_->isVisible()) {
    hint_panel_->set_page(
        QStringLiteral("<p><i>The board has changed since this hint. Press H "
                       "for a hint from here.</i></p>"));
  }
}

void BoardHelp::follow_hint() {
  follow_due_ = false;
  if (shown_hint_ == nullptr) return;
  const std::shared_ptr<const Hint> hint = shown_hint_;
  const int followed = steps_followed(*hint, board_.game(), hint_followed_);
  const int steps = static_cast<int>(hint->steps.size());
  const bool panel_shown = !hint_panel_.isNull() && hint_panel_->isVisible();
  clear_hint_marks();
  if (followed < 0) {
    forget_hint();
    if (panel_shown) {
      hint_panel_->set_page(
          QStringLiteral("<p><i>The board has changed since this hint. Press H "
                         "for a hint from here.</i></p>"));
    }
    return;
  }
  if (followed >= steps) forget_hint();
  if (followed < steps) mark_hint_line(*hint, followed);
  if (followed != hint_followed_ && panel_shown) hint_panel_->set_page(hint_html(*hint, followed));
  hint_followed_ = followed;
}

void BoardHelp::forget_hint() {
  shown_hint_.reset();
  clear_hint_marks();
}

void BoardHelp::clear_hint_marks() {
  for (HintBadge* badge : hint_marks_) delete badge;
  hint_marks_.clear();
}

// Numbers the board's controls in the order the line acts on them: a hand
// card to play, a center or stock card to take, a construct to use, Done to
// end. The line stops at the first card drawn, so every card it plays is in
// the hand now, and a construct it uses was in play or is played by it.
void BoardHelp::mark_hint_line(const Hint& hint, int from_step) {
  std::map<QWidget*, QStringList> numbers;
  std::vector<QWidget*> order;
  std::set<QWidget*> played, used;
  std::multimap<CardId, QWidget*> played_from_hand;
  BoardView& view = board_.view();
  const auto box_in = [&view](Zone zone, CardId card, const std::set<QWidget*>& taken) {
    QWidget* first = nullptr;
    for (int i = 0; i < view.zone_size(zone); ++i) {
      auto* box = static_cast<CardBox*>(view.zone_box(zone, i));
      if (box->isHidden() || box->tag() != card) continue;
      if (!taken.contains(box)) return static_cast<QWidget*>(box);
      if (first == nullptr) first = box;
    }
    return first;
  };
  for (auto i = static_cast<std::size_t>(std::max(from_step, 0)); i < hint.steps.size(); ++i) {
    const ExplainedStep& step = hint.steps[i];
    const AiAction& action = step.chosen.action;
    QWidget* target = nullptr;
    switch (action.kind) {
      case ActionKind::play:
        target = box_in(Zone::hand, step.card, played);
        played.insert(target);
        played_from_hand.emplace(step.card, target);
        break;
      case ActionKind::take:
        target = view.offer_box(action.index);
        break;
      case ActionKind::use:
        target = box_in(Zone::constructs, step.card, used);
        if (target == nullptr) {
          const auto found = played_from_hand.find(step.card);
          if (found != played_from_hand.end()) target = found->second;
        }
        used.insert(target);
        break;
      case ActionKind::end:
        target = view.done_button();
        break;
    }
    if (target == nullptr) continue;
    if (!numbers.contains(target)) order.push_back(target);
    numbers[target] << QString::number(i + 1);
  }
  BoardCanvas& canvas = board_.canvas();
  for (QWidget* target : order) {
    auto* badge = new HintBadge(numbers[target].join(QStringLiteral(", ")), &canvas);
    badge->setObjectName(QStringLiteral("hintBadge_%1").arg(hint_marks_.size()));
    const int width = kBadgeWidth + (numbers[target].size() - 1) * kBadgeWidth * 3 / 4;
    const bool own_card = played.contains(target) || used.contains(target);
    const bool button = qobject_cast<CardBox*>(target) == nullptr;
    canvas.place(badge, badge_place(canvas.place_of(target), width, own_card, button));
    badge->show();
    badge->raise();
    hint_marks_.push_back(badge);
  }
}

}  // namespace zarnith::ui
