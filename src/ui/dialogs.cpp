#include "ui/dialogs.h"

#include <QMessageBox>
#include <cstdio>

namespace zarnith::ui {

namespace {

// A plain box: the title, the text and the buttons, no icon.
int ask(QWidget* owner, const QString& text, QMessageBox::StandardButtons buttons) {
  QMessageBox box(QMessageBox::NoIcon, QString::fromLatin1(kBoxTitle), text, buttons, owner);
  // Player names come into these texts as typed: plain text, never markup.
  box.setTextFormat(Qt::PlainText);
  return box.exec();
}

}  // namespace

void BoxDialogs::message(QWidget* owner, const QString& text) { ask(owner, text, QMessageBox::Ok); }

bool BoxDialogs::ask_yes_no(QWidget* owner, const QString& text) {
  return ask(owner, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void StreamDialogs::message(QWidget*, const QString& text) {
  std::fprintf(stderr, "%s: %s\n", kBoxTitle, qUtf8Printable(text));
}

bool StreamDialogs::ask_yes_no(QWidget*, const QString& text) {
  std::fprintf(stderr, "%s: %s (answered No)\n", kBoxTitle, qUtf8Printable(text));
  return false;
}

}  // namespace zarnith::ui
