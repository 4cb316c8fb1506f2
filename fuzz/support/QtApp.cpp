// Controls and pictures need a QApplication, as in the real program: one for the whole run,
// on Qt's offscreen platform so no display is needed.
#include <QApplication>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // Never destroyed. libFuzzer ends the run with exit(), where a static application object
  // would go among the other statics, after parts of Qt it needs: closing the windows still
  // open (the fuzzer's host window) from there crashes inside Qt. The process ends instead.
  static auto* app = new QApplication(*argc, *argv);
  (void)app;
  return 0;
}
