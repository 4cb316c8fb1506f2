#include "platform/System.h"

#include <QApplication>
#include <QMessageBox>
#include <QString>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>

#include "platform/detail/NoScreen.h"
#include "platform/detail/WindowNative.h"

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

  void Add(std::string_view line) {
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

  // The line buffer, for one line at a time: nullptr while another line has it.
  System::LogLine::Buffer* TakeLineBuffer() noexcept {
    return lineBusy_.exchange(true, std::memory_order_acquire) ? nullptr : &line_;
  }
  void ReturnLineBuffer() noexcept {
    if (line_.size > 4 * kBlock) line_ = NewLineBuffer();  // one outsized line keeps no memory
    lineBusy_.store(false, std::memory_order_release);
  }

  void Flush(bool forGood = false) noexcept {
    flushPosted_ = false;
    std::lock_guard<std::mutex> lock(mutex_);
    WriteLocked();
    if (forGood) unbuffered_ = true;
  }

 private:
  LogBuffer() { pending_.reserve(kBlock); }

  // Room for any of a chart's usual lines.
  static System::LogLine::Buffer NewLineBuffer() { return {std::make_unique<char[]>(256), 256}; }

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
  System::LogLine::Buffer line_ = NewLineBuffer();  // the buffer every LogLine reuses
  std::atomic<bool> lineBusy_{false};                // a line has it
};
}  // namespace

void System::DebugLog(std::string_view line) {
  if (Sink()) {
    Sink()(String(line));
    return;
  }
  LogBuffer::Instance().Add(line);
}

System::LogLine::LogLine(std::string_view start) {
  System::LogLine::Buffer* shared = LogBuffer::Instance().TakeLineBuffer();
  buffer_ = shared != nullptr ? shared : &own_;
  at_ = Begin();
  end_ = at_ + buffer_->size;
  *this << start;
}

System::LogLine::~LogLine() {
  if (buffer_ != &own_) LogBuffer::Instance().ReturnLineBuffer();
}

void System::LogLine::Grow(std::size_t more) {
  const std::size_t used = static_cast<std::size_t>(at_ - Begin());
  const std::size_t size = std::max({std::size_t{64}, 2 * buffer_->size, used + more});
  auto grown = std::make_unique<char[]>(size);
  if (used > 0) std::memcpy(grown.get(), Begin(), used);
  // The log's buffer keeps its new size for the lines after this one.
  *buffer_ = {std::move(grown), size};
  at_ = Begin() + used;
  end_ = Begin() + size;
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
  if (detail::NoScreenToShowOn()) {
    // No one can see the box or click OK: the text reaches the user as one line on standard
    // error, as the log's lines do, and the caller goes on.
    std::fprintf(stderr, "%s\n", text.c_str());
    std::fflush(stderr);
    return;
  }
  QMessageBox box(QMessageBox::NoIcon, QCoreApplication::applicationName(), QString::fromStdString(text),
                  QMessageBox::Ok);
  box.exec();
}

MsgBoxHandler SetMsgBoxHandler(MsgBoxHandler handler) { return std::exchange(Handler(), std::move(handler)); }

namespace detail {

bool NoScreenToShowOn() {
  if (!GuiAvailable()) return true;
  const QString platform = QGuiApplication::platformName();
  return platform == QLatin1String("offscreen") || platform == QLatin1String("minimal");
}

void MsgBoxAfterLoggedLine(const String& text) {
  if (!Handler() && !Sink() && NoScreenToShowOn()) {
    System::FlushDebugLog();
    return;
  }
  MsgBox(text);
}

}  // namespace detail

}  // namespace zp
