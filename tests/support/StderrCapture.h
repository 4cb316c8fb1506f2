#pragma once
// Sends standard error (the file descriptor itself, so every writer is caught) to a temporary
// file for the life of a test, and lets the test read what has arrived so far. Debug lines
// still waiting in the log's buffer are not there until the log is flushed.
#include <unistd.h>

#include <cstdio>
#include <vector>

#include "platform/System.h"

namespace zp::test {

// The lines of a text, without their line ends; a last line without one counts too.
inline std::vector<String> SplitLines(const String& text) {
  std::vector<String> lines;
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = text.find('\n', start);
    if (end == String::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

class StderrCapture {
 public:
  StderrCapture() {
    System::FlushDebugLog();  // what was logged before belongs to the real standard error
    std::fflush(stderr);
    file_ = std::tmpfile();
    saved_ = dup(2);
    if (file_ != nullptr && saved_ >= 0) dup2(fileno(file_), 2);
  }
  ~StderrCapture() {
    System::FlushDebugLog();
    std::fflush(stderr);
    if (saved_ >= 0) {
      dup2(saved_, 2);
      close(saved_);
    }
    if (file_ != nullptr) std::fclose(file_);
  }
  StderrCapture(const StderrCapture&) = delete;
  StderrCapture& operator=(const StderrCapture&) = delete;

  // Everything that reached standard error since the capture began.
  String Text() const {
    String text;
    if (file_ == nullptr) return text;
    char chunk[65536];
    for (off_t at = 0;;) {
      ssize_t n = pread(fileno(file_), chunk, sizeof chunk, at);
      if (n <= 0) break;
      text.append(chunk, static_cast<std::size_t>(n));
      at += n;
    }
    return text;
  }

  std::vector<String> Lines() const { return SplitLines(Text()); }

 private:
  std::FILE* file_ = nullptr;
  int saved_ = -1;
};

// Sends debug lines to standard error for the life of a test, whatever sink the fixture set.
class NoLogSink {
 public:
  NoLogSink() : old_(System::SetDebugLogSink({})) {}
  ~NoLogSink() { System::SetDebugLogSink(std::move(old_)); }
  NoLogSink(const NoLogSink&) = delete;
  NoLogSink& operator=(const NoLogSink&) = delete;

 private:
  System::LogSink old_;
};

}  // namespace zp::test
