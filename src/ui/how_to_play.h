// How to Play: the rules of the game as it plays them and a list of every
// card, in a window of its own, with no browser and no network.
#pragma once

#include <QWidget>

#include "ui/pictures.h"

class QTabWidget;
class QTextBrowser;

namespace zarnith::ui {

class HowToPlay : public QWidget {
  Q_OBJECT
 public:
  HowToPlay(const PictureStore& pictures, QWidget* board);

  // Opens on the rules, at the section of that anchor when one is given.
  void show_rules(const QString& anchor = {});
  // Opens on the card list.
  void show_cards();

 protected:
  // Esc closes the window, as it closes a dialog.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void fill_card_list(const PictureStore& pictures);
  void open();

  QTabWidget* tabs_;
  QTextBrowser* rules_;
  QTextBrowser* cards_;
  bool placed_ = false;
};

}  // namespace zarnith::ui
