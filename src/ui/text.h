// Texts between the game (UTF-8 std::string) and the widgets (QString).
#pragma once

#include <QString>
#include <string>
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

// A widget's text back as the game wrote it: the game's texts hold no line
// feeds, so every line break shown was a carriage return.
inline std::string game_text(const QString& shown) {
  QString s = shown;
  s.replace(QChar('\n'), QChar('\r'));
  return s.toStdString();
}

}  // namespace zarnith::ui
