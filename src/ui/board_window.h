// The board: the game's main window. It owns the game and the parts that
// serve it (the view that shows the game, the input controller that takes
// the person's clicks and keys to the rules, the computer's thinking, the
// keeper of the game and the help), the menus, the status line and the
// dialogs.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QUrl>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <memory_resource>
#include <optional>
#include <string>

#include "state/game.h"
#include "ui/board_view.h"
#include "ui/computer_thinker.h"
#include "ui/input_controller.h"
#include "ui/pictures.h"

class QAction;

namespace zarnith::ui {

class BoardCanvas;
class BoardFocus;
class BoardHelp;
class Dialogs;
class GameKeeper;
class PileViewer;
class SettingsDialog;

struct BoardStart {
  // The game's random generator; from the system when not given.
  std::optional<std::uint64_t> seed;
  // Folder of settings.txt and save.txt.
  std::filesystem::path data_dir;
  // Empty, or why this window writes nothing into the data folder (it could
  // not lock it, or cannot write it): its files are read, never written.
  std::string folder_not_kept;
  // Wait for each computer step where it is started, instead of answering
  // the person meanwhile: for a picture of the board, and for tests that
  // look at a computer turn the moment it is played. The thinking still
  // happens on a thread of its own.
  bool wait_for_computer = false;
  // Where the computer players keep their search tables.
  std::pmr::memory_resource* memory = std::pmr::get_default_resource();
};

class BoardWindow : public QMainWindow, public ViewHost, public InputHost {
  Q_OBJECT
 public:
  BoardWindow(Dialogs& dialogs, const BoardStart& start, QWidget* parent = nullptr);
  ~BoardWindow() override;

  // The window's load: the version, the zones, the pictures, card 1 in the
  // detail view, a new game and its first turn. False, after telling the
  // person why, when a picture cannot be read; nothing is dealt then.
  bool load(const QString& images_folder);

  Game& game() { return *game_; }
  // The board the rules draw on.
  BoardView& view() { return *view_; }
  BoardCanvas& canvas() { return view_->canvas(); }
  // Where the person's clicks and keys reach the game.
  InputController& input() { return *input_; }
  // Keeps the game in progress, its undo history and its statistics.
  GameKeeper& keeper() { return *keeper_; }
  // The computer seats' thinking, on a thread of its own.
  ComputerThinker& thinker() { return *thinker_; }
  // How to Play, the account of the computer's turn and the hint.
  BoardHelp& help() { return *help_; }
  // Where the keyboard stands on the board.
  BoardFocus& focus() { return *focus_; }
  const PictureStore& pictures() const { return pictures_; }
  QString version() const { return version_; }

  // The board at 100 %, even where the screen is smaller (for a picture).
  void show_full_size();
  // Ctrl+Plus and Ctrl+Minus: the board by `factor` larger or smaller;
  // Ctrl+0 (factor 0): back at 100 %.
  void scale_board(double factor);

  // Puts settings into the settings dialog's controls, as if read from
  // settings.txt; the next new game is dealt from them.
  void use_settings(const Settings& settings);
  // The settings dialog, made (and settings.txt read) on first use.
  SettingsDialog& settings_dialog();
  QString status() const;
  // Opens a web page; the desktop's handler unless a test sets another.
  void set_link_opener(std::function<void(const QUrl&)> opener) { open_link_ = std::move(opener); }

  // --- ViewHost
  void message(const QString& text) override;
  bool ask_yes_no(const QString& text) override;
  // What the settings dialog holds now, saved or not.
  Settings settings() override;
  // The pile viewer, made on first use.
  PileViewer& viewer() override;
  PileViewer* viewer_if_made() const override { return viewer_; }

  // --- InputHost
  // Says on the status line, without stopping anything, why a click or key
  // did nothing; an empty text clears the line.
  void show_status(const QString& text) override;
  // The same for a refused click, with "Why can't I?" beside it.
  void show_refusal(const QString& text) override;
  std::array<Level, kMaxPlayers> chosen_levels() override;
  void close_viewer() override;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void keep_nothing();
  void fit_to_screen();
  void build_status_line();

  // Menus and dialogs.
  void build_menus();
  void build_edit_menu();
  void build_view_menu();
  void build_help_menu();
  void update_undo();
  void show_settings();
  void show_statistics();
  void open_link(const QUrl& url);

  Dialogs& dialogs_;
  const std::string folder_not_kept_;
  PictureStore pictures_;
  QString version_;
  BoardView* view_ = nullptr;
  std::unique_ptr<Game> game_;
  std::unique_ptr<ComputerThinker> thinker_;
  std::unique_ptr<GameKeeper> keeper_;
  BoardHelp* help_ = nullptr;
  std::unique_ptr<InputController> input_;
  BoardFocus* focus_ = nullptr;
  QAction* undo_action_ = nullptr;
  QPointer<SettingsDialog> settings_dialog_;
  PileViewer* viewer_ = nullptr;
  // A damaged levels.txt is told once per window, not at every deal.
  bool levels_damage_told_ = false;
  bool settings_damage_told_ = false;
  std::function<void(const QUrl&)> open_link_;
};

}  // namespace zarnith::ui
