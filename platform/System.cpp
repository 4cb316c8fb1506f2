#include "platform/System.h"

#include <QApplication>
#include <QMessageBox>
#include <QString>
#include <cstdio>

namespace zp {

namespace {
System::LogSink& Sink() {
  static System::LogSink sink;
  return sink;
}
MsgBoxHandler& Handler() {
  static MsgBoxHandler handler;
  return handler;
}
}  // namespace

void System::DebugLog(const String& line) {
  if (Sink()) {
    Sink()(line);
    return;
  }
  std::fprintf(stderr, "%s\n", line.c_str());
  std::fflush(stderr);
}

System::LogSink System::SetDebugLogSink(LogSink sink) { return std::exchange(Sink(), std::move(sink)); }

void MsgBox(const String& text) {
  if (Handler()) {
    Handler()(text);
    return;
  }
  if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
    // Without a GUI there is no one to click OK; the text must still reach the user.
    std::fprintf(stderr, "%s\n", text.c_str());
    return;
  }
  QMessageBox box(QMessageBox::NoIcon, QCoreApplication::applicationName(), QString::fromStdString(text),
                  QMessageBox::Ok);
  box.exec();
}

MsgBoxHandler SetMsgBoxHandler(MsgBoxHandler handler) { return std::exchange(Handler(), std::move(handler)); }

}  // namespace zp
