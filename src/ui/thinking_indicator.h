// While a computer seat thinks, the status line says who and how far it has
// got; a short think shows nothing at all.
#pragma once

#include <QLabel>
#include <QTimer>

namespace zarnith {
struct Game;
}

namespace zarnith::ui {

class SearchJob;

class ThinkingIndicator : public QLabel {
  Q_OBJECT
 public:
  // Watches the job that thinks the computer seats' steps of `g`.
  ThinkingIndicator(const SearchJob& job, const Game& g, QWidget* parent);

 private:
  void show_progress();

  const SearchJob& job_;
  const Game& g_;
  QTimer clock_;
};

}  // namespace zarnith::ui
