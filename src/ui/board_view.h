// The view: the board the rules draw on. It owns the board's controls (the
// person's zones, the resources, the center row and the stock, the
// scoreboard, the log, the prompt, the buttons and the computer's activity
// area) and shows the game on them. It reads the game and never changes it:
// a click or a key only says what was clicked, for the input controller to
// act on.
#pragma once

#include <QObject>
#include <array>

#include "engine/board.h"
#include "ui/card_zones.h"
#include "ui/scoreboard.h"

class QAbstractButton;
class QLabel;
class QPushButton;

namespace zarnith::ui {

class ActivityArea;
class BoardCanvas;
class CardBox;
class LogView;
class PictureBox;
class PictureButton;
class PictureStore;
class PileViewer;

// What the view leaves to the window it lies in: the boxes that wait for
// the person, the settings dialog and the pile viewer.
class ViewHost {
 public:
  virtual void message(const QString& text) = 0;
  virtual bool ask_yes_no(const QString& text) = 0;
  // What the settings dialog holds now.
  virtual Settings settings() = 0;
  // The pile viewer, made on first use.
  virtual PileViewer& viewer() = 0;
  // The pile viewer if it has been made, else null.
  virtual PileViewer* viewer_if_made() const = 0;

 protected:
  ~ViewHost() = default;
};

class BoardView : public QObject, public Board {
  Q_OBJECT
 public:
  // Makes the board's controls on a canvas of `window`'s.
  BoardView(QWidget* window, const PictureStore& pictures, ViewHost& host);

  // The game shown: read for the seat of the person at the board.
  void show_game(const Game& g) { game_ = &g; }
  BoardCanvas& canvas() { return *canvas_; }

  // Start-up: every zone's boxes built, empty and hidden; then, once the
  // pictures are read, the board's own pictures.
  void lay_out();
  void show_pictures();

  // Puts a card into the detail view; it stays until the next card.
  void show_details(CardId card);

  // The card box of a zone, built on demand past the boxes of start-up.
  QWidget* zone_box(Zone zone, int i) { return zones_->box(zone, i); }
  int zone_size(Zone zone) const { return zones_->size(zone); }
  // Center row slots 0-5, stock 6-8; null for any other slot.
  CardBox* offer_box(int slot) const;
  QWidget* done_button() const;
  QAbstractButton* continue_button() const;

  // --- Board
  void refresh_lists(const Game& g) override;
  void set_image(ImageZone zone, int index, CardId card) override;
  void append(std::string_view line) override;
  void clear_log() override;
  const std::vector<std::string>& log_lines() const override;
  void cut_log(std::size_t lines) override;
  void show_prompt(std::string_view text) override;
  void hide_prompt() override;
  void show_piles() override;
  void hide_piles() override;
  void add_ai_play(const Game& g, CardId card, bool marked) override;
  void add_ai_buy(const Game& g, CardId card, bool marked) override;
  void add_ai_defeat(const Game& g, CardId card, bool marked) override;
  void hide_choices() override;
  void show_continue() override;
  void show_done_button(std::string_view caption) override;
  void hide_done_button() override;
  void load_pictures(const Pile& pile, PileKind kind, int seat, std::string_view title) override;
  void hide_viewer() override;
  bool viewer_shows(PileKind kind, int seat) const override;
  void show_seat_rows(int player_count) override;
  void set_last_turn(std::string_view text) override;
  void set_pool_alarm(bool on) override;
  void show_end_game(std::string_view text) override;
  void hide_end_game() override;
  void message(std::string_view text) override;
  // A question of the rules, put to the person in a box of its own.
  bool ask_yes_no(std::string_view text);
  Settings settings() override;
  BoardShown shown() const override;

 signals:
  // What the person clicked, for the input controller to act on.
  void card_clicked(Zone zone, int i);
  void center_clicked(int slot);
  void stock_clicked(int k);
  void done_clicked();
  void continue_clicked();
  void pile_clicked(int seat, PileKind kind);
  // The board has been redrawn after a change of the game.
  void redrawn();

 private:
  // Controls are made back to front: a control made later lies in front of
  // those made before it.
  void build_backdrop_and_resources();
  void build_offer();
  void build_captions();
  void build_scoreboard();
  void build_front_controls();
  CardBox* add_card_box(const QString& name, TwipRect where);

  void show_resources(const Game& g);
  void show_readouts(const Game& g);
  void show_markers(const Game& g, int n);
  void update_piles_visibility();
  void open_activity(const Game& g);
  static void describe_viewer(const PileViewer& viewer, BoardShown& s);

  const PictureStore& pictures_;
  ViewHost& host_;
  const Game* game_ = nullptr;
  bool piles_shown_ = true;

  BoardCanvas* canvas_ = nullptr;
  CardZones* zones_ = nullptr;
  ActivityArea* activity_ = nullptr;
  Scoreboard* scoreboard_ = nullptr;
  PictureBox* background_ = nullptr;
  CardBox* details_ = nullptr;
  std::array<CardBox*, 6> center_{};
  std::array<CardBox*, 3> stock_{};
  QLabel* prompt_ = nullptr;
  QLabel* runes_ = nullptr;
  QLabel* cog_runes_ = nullptr;
  QLabel* construct_runes_ = nullptr;
  QLabel* power_ = nullptr;
  QLabel* honor_ = nullptr;
  QLabel* last_turn_ = nullptr;
  QLabel* runeweaver_count_ = nullptr;
  QLabel* guard_count_ = nullptr;
  // The computer players' evaluation figures: kept, never shown.
  std::array<QLabel*, 4> readouts_{};
  QPushButton* done_ = nullptr;
  PictureButton* continue_ = nullptr;
  LogView* log_ = nullptr;
};

}  // namespace zarnith::ui
