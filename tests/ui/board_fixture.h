// A board window for tests: plain pictures written into a temporary folder,
// a temporary data folder, message boxes recorded instead of shown, and
// finders for the named controls.
#pragma once

#include <QLabel>
#include <QPoint>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "ui/board_window.h"
#include "ui/boxes.h"
#include "ui/canvas.h"
#include "ui/dialogs.h"

namespace zarnith::ui::test {

// Writes a plain picture for every card and the board's three pictures.
// Leaves out the file named `except`, if any.
void write_pictures(const QString& folder, const QString& except = {});

class RecordingDialogs : public Dialogs {
 public:
  QStringList messages;
  QStringList questions;
  // Answers from the front; an empty queue answers No.
  std::deque<bool> answers;

  // Called while a message is "open", to look at the board behind it.
  std::function<void()> while_open;
  // The same for a question.
  std::function<void()> while_asked;

  void message(QWidget*, const QString& text) override {
    messages << text;
    if (while_open) while_open();
  }
  bool ask_yes_no(QWidget*, const QString& text) override;
  // The questions asked with No as the default button, also in `questions`.
  QStringList asked_with_no_first;
  bool ask_yes_no_default_no(QWidget* owner, const QString& text) override {
    asked_with_no_first << text;
    return ask_yes_no(owner, text);
  }
};

// The first seed from 1 up whose new game gives the first turn to `seat`.
std::uint64_t seed_where_first(int seat, const Settings& settings);

class BoardFixture {
 public:
  QTemporaryDir images;
  QTemporaryDir data;
  RecordingDialogs dialogs;
  std::unique_ptr<BoardWindow> window;
  // The window waits for each computer step where it is started, so that a
  // test sees a computer turn played the moment it starts one. Tests of the
  // thinking itself turn it off before start().
  bool wait_for_computer = true;
  // Why the window writes nothing into its data folder, as the program
  // says when it could not lock it; empty: the folder is the window's.
  std::string folder_not_kept;

  BoardFixture();
  // Builds and loads the window (at the board's own size) and shows it.
  bool start(std::uint64_t seed, const Settings& settings = {});
  // Closes the window, as the person does, and starts the program again on
  // the same folders.
  bool restart(std::uint64_t seed, const Settings& settings = {});

  Game& game() { return window->game(); }

  template <typename T = QWidget>
  T* find(const QString& name) const {
    T* w = window->findChild<T*>(name);
    if (w == nullptr) qWarning("no control named %s", qPrintable(name));
    return w;
  }
  CardBox* box(const QString& name) const { return find<CardBox>(name); }
  QString text(const QString& label) const;
  bool shown(const QString& name) const;
  // The place of a control in twips, as the canvas keeps it.
  TwipPoint place(const QString& name) const;
  // The tags of the first shown boxes of a family, in order.
  QList<int> shown_tags(const char* family) const;
  // A left click in the middle of a control.
  void click(const QString& name);
};

}  // namespace zarnith::ui::test
