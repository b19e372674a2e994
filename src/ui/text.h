// Texts between the game (UTF-8 std::string) and the widgets (QString).
#pragma once

#include <QString>
#include <string_view>

namespace zarnith::ui {

inline QString to_qstring(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The game separates the lines of a text with a carriage return; a widget
// shows each as a line of its own.
inline QString display_text(std::string_view text) {
  QString s = to_qstring(text);
  s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  s.replace(QChar('\r'), QChar('\n'));
  return s;
}

}  // namespace zarnith::ui
