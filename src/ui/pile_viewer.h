// The pile viewer: a window of its own showing every card of one pile, as
// it was when the viewer was filled. Hovering shows a card in the board's
// detail view; a click may answer a choice from the discard pile.
#pragma once

#include <QWidget>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/board.h"
#include "ui/layout.h"
#include "ui/pictures.h"

namespace zarnith::ui {

class CardBox;

// Boxes the viewer is built with; a longer pile gets more by the same rule.
inline constexpr int kViewerBoxes = 43;
inline constexpr int kViewerWidth = 4335;
inline constexpr int kViewerHeight = 8715;

// Box i: 21 cards down the first column, 22 down the second, then further
// columns of 21 to the right for a pile that needs them.
TwipPoint viewer_place(int i);

class PileViewer : public QWidget {
  Q_OBJECT
 public:
  PileViewer(const PictureStore& pictures, QWidget* parent);

  // Fills the viewer with a copy of the pile and shows it; opened (again,
  // after the person closed it) beside the board, within the screen.
  void load_pictures(const Pile& pile, PileKind kind, int seat, std::string_view title);
  bool shows(PileKind kind, int seat) const;

  int box_count() const { return static_cast<int>(boxes_.size()); }
  CardBox* box(int i);

 signals:
  void card_clicked(int position);
  void card_hovered(CardId card);

 protected:
  void closeEvent(QCloseEvent* event) override;
  // Esc closes the viewer, as it closes a dialog.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void layout_viewer();
  // The part of the screen the viewer may take, its frame left out.
  QRect screen_room() const;
  QPoint place_beside_board(const QRect& room) const;
  CardBox* create_box(int i);

  const PictureStore& pictures_;
  std::vector<CardBox*> boxes_;
  bool loaded_ = false;
  std::optional<PileKind> kind_;
  int seat_ = -1;
};

}  // namespace zarnith::ui
