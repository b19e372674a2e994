// The game's web pages: the hosts are kept here, in one place.
#pragma once

#include <QUrl>

namespace zarnith::ui {

inline constexpr const char* kForumHost = "https://forum.zarnith.example.org";
inline constexpr const char* kRulesHost = "https://rules.zarnith.example.org";

inline QUrl discuss_url() {
  return QUrl(QString::fromLatin1(kForumHost) + QStringLiteral("/forum/viewtopic.php?f=61&t=3584"));
}
inline QUrl rules_url() {
  return QUrl(QString::fromLatin1(kRulesHost) +
              QStringLiteral("/download/rules/zarnith_rules_hq.pdf"));
}
inline QUrl other_apps_url() {
  return QUrl(QString::fromLatin1(kForumHost) + QStringLiteral("/wiki/Other_Apps_by_corvane"));
}

}  // namespace zarnith::ui
