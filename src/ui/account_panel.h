// A window of text beside the board: the account of the last computer turn
// (the "Why?" panel) or the hint for the person's turn.
#pragma once

#include <QString>
#include <QWidget>

class QTextBrowser;

namespace zarnith::ui {

class AccountPanel : public QWidget {
  Q_OBJECT
 public:
  AccountPanel(const QString& name, const QString& title, QWidget* board);

  // Shows the page; opened beside the board the first time, and wherever the
  // person left it afterwards.
  void show_page(const QString& html);
  // Changes the page without opening the panel.
  void set_page(const QString& html);
  QString page_text() const;

 signals:
  void closed();

 protected:
  void closeEvent(QCloseEvent* event) override;
  // Esc closes the panel, as it closes a dialog.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QTextBrowser* text_;
  bool placed_ = false;
};

// Where a window of `size` opens beside `board`: to its right where there
// is room, else to its left, else over the board's right edge; always wholly
// on the screen.
QPoint place_beside(const QWidget& board, QSize size);

}  // namespace zarnith::ui
