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
};

// Modal boxes titled "Zarnith".
class BoxDialogs : public Dialogs {
 public:
  void message(QWidget* owner, const QString& text) override;
  bool ask_yes_no(QWidget* owner, const QString& text) override;
};

// Writes every box to the standard error stream and answers No, for runs
// that nobody watches.
class StreamDialogs : public Dialogs {
 public:
  void message(QWidget* owner, const QString& text) override;
  bool ask_yes_no(QWidget* owner, const QString& text) override;
};

}  // namespace zarnith::ui
