#include "ui/dialogs.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMessageBox>
#include <cstdio>

namespace zarnith::ui {

namespace {

// Lets a Space through to a box's buttons only after a quiet moment with no
// Space at all: every Space before that is taken as meant for the board
// and starts the moment again.
class SpaceGuard : public QObject {
 public:
  SpaceGuard(int quiet_ms, QObject* parent) : QObject(parent), quiet_ms_(quiet_ms) {
    since_.start();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space && since_.elapsed() < quiet_ms_) {
      since_.restart();
      return true;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  int quiet_ms_;
  QElapsedTimer since_;
};

}  // namespace

// A plain box: the title, the text and the buttons, no icon.
int BoxDialogs::ask(QWidget* owner, const QString& text, int buttons, int default_button) const {
  QMessageBox box(QMessageBox::NoIcon, QString::fromLatin1(kBoxTitle), text,
                  QMessageBox::StandardButtons(buttons), owner);
  if (default_button != 0) {
    box.setDefaultButton(static_cast<QMessageBox::StandardButton>(default_button));
  }
  // Player names come into these texts as typed: plain text, never markup.
  box.setTextFormat(Qt::PlainText);
  auto* guard = new SpaceGuard(space_quiet_ms_, &box);
  for (QAbstractButton* button : box.buttons()) button->installEventFilter(guard);
  return box.exec();
}

void BoxDialogs::message(QWidget* owner, const QString& text) { ask(owner, text, QMessageBox::Ok); }

bool BoxDialogs::ask_yes_no(QWidget* owner, const QString& text) {
  return ask(owner, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

bool BoxDialogs::ask_yes_no_default_no(QWidget* owner, const QString& text) {
  return ask(owner, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

void StreamDialogs::message(QWidget*, const QString& text) {
  std::fprintf(stderr, "%s: %s\n", kBoxTitle, qUtf8Printable(text));
}

bool StreamDialogs::ask_yes_no(QWidget*, const QString& text) {
  std::fprintf(stderr, "%s: %s (answered No)\n", kBoxTitle, qUtf8Printable(text));
  return false;
}

}  // namespace zarnith::ui
