// Opens the main window as start-up does and saves a picture of it per tab, for a look by eye:
//   window_shot <prefix>   writes <prefix>-tab1.png ... <prefix>-tab7.png
#include <QApplication>
#include <QPixmap>
#include <QThread>
#include <cstdio>

#include "app/Window1.h"
#include "platform/Runtime.h"
#include "platform/detail/WindowNative.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QString prefix = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("window");
  zp::Ref<class zp::Window1> window = zp::Window1();
  QWidget* frame = zp::detail::FrameOf(*window);
  if (frame == nullptr) {
    std::fprintf(stderr, "the window has no frame\n");
    return 1;
  }
  for (zp::Integer tab = 0; tab < window->TabPanel1()->TabCount(); ++tab) {
    window->TabPanel1()->SetValue(tab);
    for (int i = 0; i < 10; ++i) {
      QApplication::processEvents();
      QThread::msleep(20);
    }
    const QString path = QStringLiteral("%1-tab%2.png").arg(prefix).arg(tab + 1);
    if (!frame->grab().save(path)) {
      std::fprintf(stderr, "could not write %s\n", qPrintable(path));
      return 1;
    }
  }
  for (const auto& w : zp::RuntimeOpenWindows()) w->Close();
  return 0;
}
