#include "ui/account_panel.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>

namespace zarnith::ui {

namespace {
// Room for the window manager's frame: its title bar on top, its borders
// elsewhere.
constexpr QMargins kFrame(8, 32, 8, 8);
// Narrow enough to stand beside the board on a 1366-pixel screen.
constexpr QSize kPanelSize(380, 640);
// A short page still opens tall enough to read as a window.
constexpr int kShortestPanel = 160;
}  // namespace

QPoint place_beside(const QWidget& board, QSize size) {
  const QScreen* screen =
      board.screen() != nullptr ? board.screen() : QGuiApplication::primaryScreen();
  const QRect room = screen != nullptr ? screen->availableGeometry().marginsRemoved(kFrame)
                                       : QRect(0, 0, 1 << 16, 1 << 16);
  const QRect beside = board.frameGeometry();
  int left = beside.right() + kFrame.left() + kFrame.right();
  if (left + size.width() > room.right()) left = beside.left() - kFrame.right() - size.width();
  if (left < room.left()) left = room.right() - size.width();
  const int top = std::min(beside.top() + kFrame.top(), room.bottom() - size.height());
  return {std::max(left, room.left()), std::max(top, room.top())};
}

AccountPanel::AccountPanel(const QString& name, const QString& title, QWidget* board)
    : QWidget(board, Qt::Window) {
  setObjectName(name);
  setWindowTitle(title);
  text_ = new QTextBrowser(this);
  text_->setObjectName(name + QStringLiteral("Text"));
  text_->setOpenLinks(false);
  // The page takes the keys as the panel opens: a screen reader names it
  // by the panel's title ("Why?", "Hint").
  text_->setAccessibleName(title.section(QStringLiteral(" — "), 0, 0));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(text_);
  resize(kPanelSize);
}

void AccountPanel::set_page(const QString& html) { text_->setHtml(html); }

void AccountPanel::show_page(const QString& html) {
  set_page(html);
  if (!placed_ && parentWidget() != nullptr) {
    // As tall as the page, up to the usual height: a short page opens short.
    // Laid out at the width the panel opens at, less its frame and a
    // scroll bar's room.
    constexpr int kScrollBarRoom = 24;
    text_->document()->setTextWidth(kPanelSize.width() - kScrollBarRoom);
    const int page = static_cast<int>(text_->document()->size().height()) +
                     2 * text_->frameWidth() + text_->contentsMargins().top() +
                     text_->contentsMargins().bottom();
    resize(kPanelSize.width(), std::clamp(page, kShortestPanel, kPanelSize.height()));
    resize(size().boundedTo(parentWidget()->screen() != nullptr
                                ? parentWidget()->screen()->availableSize() - QSize(16, 48)
                                : size()));
    move(place_beside(*parentWidget(), frameGeometry().size()));
    placed_ = true;
  }
  show();
  raise();
  // The keys go to the page: it scrolls with them, and Esc closes it.
  activateWindow();
}

QString AccountPanel::page_text() const { return text_->toPlainText(); }

void AccountPanel::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  emit closed();
}

void AccountPanel::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace zarnith::ui
