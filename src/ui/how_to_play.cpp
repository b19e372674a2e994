/*
 * A separate window that teaches the game in two tabs: the rules, and a list of every card with
 * its picture made small. It is built once with the board as its parent. open() sizes and places
 * it beside the board on the first call only, then shows it and brings it to the front. show_rules
 * and show_cards pick a tab before opening. Escape closes it.
 */
#include "ui/how_to_play.h"

#include <QKeyEvent>
#include <QScreen>
#include <QTabWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "ui/account_panel.h"
#include "ui/how_to_play_text.h"

namespace zarnith::ui {

namespace {
constexpr QSize kWindowSize(620, 700);
// Wide enough to read a card's name and cost; the board shows it large.
constexpr int kPictureWidth = 96;
}  // namespace

HowToPlay::HowToPlay(const PictureStore& pictures, QWidget* board) : QWidget(board, Qt::Window) {
  setObjectName(QStringLiteral("howToPlay"));
  setWindowTitle(QStringLiteral("How to Play Zarnith"));
  tabs_ = new QTabWidget(this);
  rules_ = new QTextBrowser(tabs_);
  rules_->setObjectName(QStringLiteral("howToPlayRules"));
  // Clicked links do not replace or leave the text shown in the tab.
  rules_->setOpenLinks(false);
  rules_->setHtml(rules_html());
  cards_ = new QTextBrowser(tabs_);
  cards_->setObjectName(QStringLiteral("howToPlayCards"));
  cards_->setOpenLinks(false);
  fill_card_list(pictures);
  tabs_->addTab(rules_, QStringLiteral("Rules"));
  tabs_->addTab(cards_, QStringLiteral("Cards"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addWidget(tabs_);
  resize(kWindowSize);
}

// The pictures are the cards' own, made small; without them (a board that
// could not read its pictures) the list still reads.
void HowToPlay::fill_card_list(const PictureStore& pictures) {
  // Each card's small picture is added as a resource under card_picture_name(id) before setHtml
  // runs, so the list's HTML can find it by that name.
  for (int i = 0; i < kCardCount; ++i) {
    const auto id = static_cast<CardId>(i);
    if (!pictures.loaded() || pictures.card(id).isNull()) continue;
    const QPixmap small = pictures.card(id).scaledToWidth(kPictureWidth, Qt::SmoothTransformation);
    cards_->document()->addResource(QTextDocument::ImageResource, QUrl(card_picture_name(id)),
                                    small.toImage());
  }
  cards_->setHtml(card_list_html());
}

void HowToPlay::open() {
  if (!placed_ && parentWidget() != nullptr) {
    if (const QScreen* s = parentWidget()->screen()) {
      // Shrinks the window to fit the screen, with room left for the frame and title bar: on a
      // 700-pixel-high available area, 700 becomes 652.
      resize(size().boundedTo(s->availableSize() - QSize(16, 48)));
    }
    move(place_beside(*parentWidget(), frameGeometry().size()));
    // Placement happens only once, so later opens keep the window wherever the person moved it.
    placed_ = true;
  }
  show();
  raise();
  activateWindow();
}

void HowToPlay::show_rules(const QString& anchor) {
  tabs_->setCurrentWidget(rules_);
  open();
  // With no anchor, the rules start from the top.
  if (anchor.isEmpty()) {
    rules_->moveCursor(QTextCursor::Start);
  } else {
    rules_->scrollToAnchor(anchor);
  }
}

void HowToPlay::show_cards() {
  tabs_->setCurrentWidget(cards_);
  open();
}

void HowToPlay::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace zarnith::ui
