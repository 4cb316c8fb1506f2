#include "platform/System.h"

#include <QApplication>
#include <QMessageBox>
#include <QString>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>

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

// The lines not yet written to standard error. One write per block instead of one flushed
// write per line: a stacked chart of a million values logs a million lines.
class LogBuffer {
 public:
  static constexpr std::size_t kBlock = 64 * 1024;

  // The buffer lives for the whole process, so a line logged by a destructor at exit still
  // finds it; from the exit flush on, lines are written as they come.
  static LogBuffer& Instance() {
    static LogBuffer* buffer = [] {
      auto* b = new LogBuffer;
      std::atexit([] { Instance().Flush(true); });
      return b;
    }();
    return *buffer;
  }

  void Add(const String& line) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (!pending_.empty() && pending_.size() + line.size() + 1 > kBlock) WriteLocked();
      pending_ += line;
      pending_ += '\n';
      // A line longer than a block goes out whole, in one write, right away.
      if (pending_.size() >= kBlock || unbuffered_) WriteLocked();
    }
    // Lines logged outside a drawing (an export that failed, say) go out once the program is
    // back in its event loop, not only at the next drawing.
    if (!flushPosted_.load(std::memory_order_relaxed) && !flushPosted_.exchange(true)) {
      if (QCoreApplication* app = QCoreApplication::instance()) {
        QMetaObject::invokeMethod(app, [] { Instance().Flush(); }, Qt::QueuedConnection);
      } else {
        flushPosted_ = false;
      }
    }
  }

  void Flush(bool forGood = false) noexcept {
    flushPosted_ = false;
    std::lock_guard<std::mutex> lock(mutex_);
    WriteLocked();
    if (forGood) unbuffered_ = true;
  }

 private:
  LogBuffer() { pending_.reserve(kBlock); }

  void WriteLocked() noexcept {
    if (pending_.empty()) return;
    std::fwrite(pending_.data(), 1, pending_.size(), stderr);
    std::fflush(stderr);
    pending_.clear();
    // One outsized line must not keep its memory for the rest of the run.
    if (pending_.capacity() > 4 * kBlock) String().swap(pending_);
  }

  std::mutex mutex_;
  String pending_;
  bool unbuffered_ = false;
  std::atomic<bool> flushPosted_{false};  // a flush waits in the event loop
};
}  // namespace

void System::DebugLog(const String& line) {
  if (Sink()) {
    Sink()(line);
    return;
  }
  LogBuffer::Instance().Add(line);
}

void System::FlushDebugLog() noexcept { LogBuffer::Instance().Flush(); }

System::LogSink System::SetDebugLogSink(LogSink sink) {
  FlushDebugLog();
  return std::exchange(Sink(), std::move(sink));
}

void MsgBox(const String& text) {
  System::FlushDebugLog();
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
