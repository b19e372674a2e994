#include "ui/quiet_notices.h"

#include <QString>
#include <QtGlobal>
#include <cstdio>

namespace zarnith::ui {

namespace {

// Qt takes a plain function as its message handler, so the one it had
// before, which gets every other message, is kept where that function finds it.
QtMessageHandler& earlier_handler() {
  static QtMessageHandler handler = nullptr;
  return handler;
}

void pass_on_all_but_the_runtime_dir_notice(QtMsgType type, const QMessageLogContext& context,
                                            const QString& text) {
  if (type == QtWarningMsg &&
      text.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"))) {
    return;
  }
  if (QtMessageHandler earlier = earlier_handler()) {
    earlier(type, context, text);
    return;
  }
  std::fprintf(stderr, "%s\n", qUtf8Printable(qFormatLogMessage(type, context, text)));
}

}  // namespace

void quiet_runtime_dir_notice() {
  if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) return;
  earlier_handler() = qInstallMessageHandler(pass_on_all_but_the_runtime_dir_notice);
}

}  // namespace zarnith::ui
