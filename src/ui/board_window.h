// The board: the game's main window, and the board the rules draw on. It
// owns the game, shows its state, and passes the person's clicks to the
// rules; while a computer seat plays, it shows what that seat does.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QUrl>
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "ai/level_players.h"
#include "engine/board.h"
#include "state/game.h"
#include "ui/boxes.h"
#include "ui/computer_thinker.h"
#include "ui/layout.h"
#include "ui/pictures.h"

class QAction;
class QLabel;
class QTimer;
class QPlainTextEdit;
class QPushButton;

namespace zarnith::ui {

class BoardCanvas;
class BoardHelp;
class Dialogs;
class GameKeeper;
class PileViewer;
class SettingsDialog;
struct FontSpec;

// The families of card boxes built at start-up, in the order they stack
// (later ones in front).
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

struct BoardStart {
  // The game's random generator; from the system when not given.
  std::optional<std::uint64_t> seed;
  // Folder of settings.txt and save.txt.
  std::filesystem::path data_dir;
  // Wait for each computer step where it is started, instead of answering
  // the person meanwhile: for a picture of the board, and for tests that
  // look at a computer turn the moment it is played. The thinking still
  // happens on a thread of its own.
  bool wait_for_computer = false;
};

class BoardWindow : public QMainWindow, public Board {
  Q_OBJECT
 public:
  static constexpr int kScoreRows = 4;

  BoardWindow(Dialogs& dialogs, const BoardStart& start, QWidget* parent = nullptr);
  ~BoardWindow() override;

  // The window's load: the version, the zones, the pictures, card 1 in the
  // detail view, a new game and its first turn. False, after telling the
  // person why, when a picture cannot be read; nothing is dealt then.
  bool load(const QString& images_folder);

  Game& game() { return *game_; }
  // Keeps the game in progress, its undo history and its statistics.
  GameKeeper& keeper() { return *keeper_; }
  const PictureStore& pictures() const { return pictures_; }
  BoardCanvas& canvas() { return *canvas_; }
  QString version() const { return version_; }

  // The board at 100 %, even where the screen is smaller (for a picture).
  void show_full_size();

  // Puts settings into the settings dialog's controls, as if read from
  // settings.txt; the next new game is dealt from them.
  void use_settings(const Settings& settings);
  // The settings dialog, made (and settings.txt read) on first use.
  SettingsDialog& settings_dialog();
  // The pile viewer, made on first use.
  PileViewer& viewer();
  // How to Play, the account of the computer's turn and the hint.
  BoardHelp& help() { return *help_; }
  // The window's menu entries and keys: a new game and its first turn,
  // once the person agrees to abandon the game in progress.
  void new_game_clicked();
  // Edit > Undo and its key: the person's last action taken back, or why
  // not in the status line.
  void undo_pressed();
  // The computer seats' thinking, on a thread of its own.
  ComputerThinker& thinker() { return *thinker_; }
  // Says in the status line, without stopping anything, why a click or key
  // did nothing; an empty text clears the line.
  void show_status(const QString& text);
  // The same for a refused click, with "Why can't I?" beside it.
  void show_refusal(const QString& text);
  QString status() const;
  // Opens a web page; the desktop's handler unless a test sets another.
  void set_link_opener(std::function<void(const QUrl&)> opener) { open_link_ = std::move(opener); }

  // Puts a card into the detail view; it stays until the next card.
  void show_details(CardId card);

  // The card box of a zone, built on demand past the boxes of start-up.
  QWidget* zone_box(Zone zone, int i);
  int zone_size(Zone zone) const;

  // --- Board
  void refresh_lists(const Game& g) override;
  void set_image(ImageZone zone, int index, CardId card) override;
  void append(std::string_view line) override;
  void clear_log() override;
  const std::vector<std::string>& log_lines() const override { return log_lines_; }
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
  bool ask_yes_no(std::string_view text) override;
  Settings settings() override;
  BoardShown shown() const override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  struct ZoneBoxes {
    const char* name;
    TwipPoint first;
    std::vector<QWidget*> boxes;
  };
  struct ScoreRow {
    NameLabel* name;
    QLabel* hand;
    QLabel* discard;
    QLabel* deck;
    QLabel* constructs;
    QLabel* honor;
    // A computer seat's level, under its name; hidden for the person's seat.
    QLabel* level;
    std::array<QLabel*, 6> all() const { return {name, hand, discard, deck, constructs, honor}; }
  };

  // The computer's thinking: the indicator, and stopping it for good.
  void build_thinking_indicator();
  void show_thinking();
  void stop_thinking();
  void carry_out_computer_step(AiAction action);

  // Building the window.
  void fit_to_screen();
  void build_controls();
  void build_backdrop_and_resources();
  void build_offer();
  void build_captions();
  void build_scoreboard();
  void build_front_controls();
  void layout_board();
  QLabel* add_label(const QString& name, TwipRect where, const char* text, const FontSpec& font);
  CardBox* add_card_box(const QString& name, TwipRect where);
  QWidget* create_zone_box(Zone zone, int i);
  void place_zone_box(Zone zone, int i);

  // Refreshing.
  void show_readouts(const Game& g);
  void show_zone(Zone zone, const Pile& pile, int n);
  void show_markers(const Game& g, int n);
  void show_scoreboard(const Game& g);
  void update_piles_visibility();

  // The activity area.
  void open_ai_display(const Game& g);
  void add_activity(Zone zone, CardId card, const QString& mark);
  // Shown boxes of a zone: its filled ones, from the first.
  int shown_in(Zone zone);
  bool activity_open() const;

  // The person's clicks.
  void connect_card_clicks();
  void on_card_clicked(Zone zone, int i);
  void on_center_clicked(int slot);
  // The Done button and the D key.
  void done_pressed();
  // Deals a new game, writes its turn file and starts its first turn.
  void deal_and_start();
  // Carries out an input of the person's, kept and undoable. Continue only
  // lets the game go on: it is no choice of the person's to lose.
  enum class Input { choice, continuing };
  void person_input(const std::function<void()>& input, Input kind = Input::choice);
  // After every input of the person's and every computer step: the game is
  // kept once the event ends, and its record checked.
  void game_changed();
  void run_self_check();
  // Seats a player of the chosen level at each computer seat; a damaged
  // levels.txt is told once per window, not at every deal.
  void seat_chosen_levels();
  bool key_pressed(int key);
  void score_clicked(QObject* label);

  // Menus and help.
  void build_menus();
  void build_edit_menu();
  void update_undo();
  void show_statistics();
  void open_link(const QUrl& url);

  Dialogs& dialogs_;
  // The game's players, one of each level, seated as the settings choose.
  LevelPlayers level_players_;
  bool levels_damage_told_ = false;
  std::unique_ptr<Game> game_;
  std::unique_ptr<ComputerThinker> thinker_;
  QLabel* thinking_ = nullptr;
  QTimer* thinking_clock_ = nullptr;
  std::unique_ptr<GameKeeper> keeper_;
  QAction* undo_action_ = nullptr;
  PictureStore pictures_;
  QString version_;
  QPointer<SettingsDialog> settings_dialog_;
  PileViewer* viewer_ = nullptr;
  BoardHelp* help_ = nullptr;
  QLabel* other_apps_ = nullptr;
  std::function<void(const QUrl&)> open_link_;
  bool piles_shown_ = true;

  BoardCanvas* canvas_ = nullptr;
  PictureBox* background_ = nullptr;
  PictureBox* white_ = nullptr;
  CardBox* details_ = nullptr;
  std::array<CardBox*, 6> center_{};
  std::array<CardBox*, 3> stock_{};
  std::array<ZoneBoxes, kZoneCount> zones_{};
  std::array<ScoreRow, kScoreRows> score_{};
  QLabel* prompt_ = nullptr;
  QLabel* runes_ = nullptr;
  QLabel* cog_money_ = nullptr;
  QLabel* construct_money_ = nullptr;
  QLabel* power_ = nullptr;
  QLabel* honor_ = nullptr;
  QLabel* last_turn_ = nullptr;
  QLabel* runeweaver_count_ = nullptr;
  QLabel* guard_count_ = nullptr;
  QLabel* activity_caption_ = nullptr;
  QLabel* bought_caption_ = nullptr;
  QLabel* end_game_ = nullptr;
  QLabel* score_readout_ = nullptr;
  QLabel* deck_count_readout_ = nullptr;
  QLabel* density_power_readout_ = nullptr;
  QLabel* density_runes_readout_ = nullptr;
  QPushButton* next_ = nullptr;
  PictureButton* continue_ = nullptr;
  QPlainTextEdit* log_ = nullptr;
  // The log as the game gave it, line by line: a line of the game may take
  // several lines of the log box.
  std::vector<std::string> log_lines_;
};

}  // namespace zarnith::ui
