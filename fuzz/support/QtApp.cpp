// Controls and pictures need a QApplication, as in the real program: one for the whole run,
// on Qt's offscreen platform so no display is needed.
#include <QApplication>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static QApplication app(*argc, *argv);
  return 0;
}
