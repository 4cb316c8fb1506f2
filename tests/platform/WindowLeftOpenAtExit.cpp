// A program that ends with a window still open, the way a test program or a short tool does:
// the application object goes at the end of main while the runtime still lists the window, and
// the window's widgets must go before the toolkit does. Run as a process by the suite; it must
// end with status 0, not by a crash on the way out.
#include <QApplication>
#include <cstdio>

#include "platform/Controls.h"
#include "platform/Runtime.h"
#include "platform/Window.h"

namespace {

class PlainWindow : public zp::Window {
 public:
  void Event_CreateControls() override {
    auto button = zp::RuntimeNewObject<zp::PushButton>();
    button->SetCaption("Still open");
    _AddControl("cmdStillOpen", button);
  }
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  auto window = zp::RuntimeNewObject<PlainWindow>();
  window->Constructor();
  window.reset();  // the runtime's list of open windows now holds the only reference
  QApplication::processEvents();
  if (zp::RuntimeOpenWindows().size() != 1) {
    std::fprintf(stderr, "the window was not left open\n");
    return 3;
  }
  return 0;
}
