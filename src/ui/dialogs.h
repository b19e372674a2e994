// The board's message boxes. The window asks through this interface, so a
// run without a person at the screen (a screenshot, a test) can answer
// without a modal box waiting for a click.
#pragma once

#include <QString>

class QWidget;

namespace zarnith::ui {

inline constexpr const char* kBoxTitle = "Zarnith";

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // An OK box.
  virtual void message(QWidget* owner, const QString& text) = 0;
  // A Yes/No box; true for Yes.
  virtual bool ask_yes_no(QWidget* owner, const QString& text) = 0;
  // The same, with No as the button Enter presses: for a question whose Yes
  // throws something away.
  virtual bool ask_yes_no_default_no(QWidget* owner, const QString& text) {
    return ask_yes_no(owner, text);
  }
};

// Space is the board's Continue: pressed quickly, again and again or held
// down, it would also press the button of a box that comes up in between,
// closing it unread. A box takes Space only once Space has been left alone
// this long since the box came up (or since the last Space it held back);
// Enter and Esc answer it at once, and a mouse click does.
inline constexpr int kSpaceQuietMs = 1000;

// Modal boxes titled "Zarnith".
class BoxDialogs : public Dialogs {
 public:
  explicit BoxDialogs(int space_quiet_ms = kSpaceQuietMs) : space_quiet_ms_(space_quiet_ms) {}
  void message(QWidget* owner, const QString& text) override;
  bool ask_yes_no(QWidget* owner, const QString& text) override;
  bool ask_yes_no_default_no(QWidget* owner, const QString& text) override;

 private:
  int ask(QWidget* owner, const QString& text, int buttons, int default_button = 0) const;
  int space_quiet_ms_;
};

// Writes every box to the standard error stream and answers No, for runs
// that nobody watches.
class StreamDialogs : public Dialogs {
 public:
  void message(QWidget* owner, const QString& text) override;
  bool ask_yes_no(QWidget* owner, const QString& text) override;
};

}  // namespace zarnith::ui
