// The whole program as a process: it starts, opens its one main window, quits from the File
// menu as soon as its event loop runs, and must leave with status 0, not by a crash on the way
// out. A test program of its own, since the runtime makes and ends the toolkit itself here.
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <cstdio>

#include "app/Startup.h"
#include "app/Window1.h"
#include "platform/Runtime.h"
#include "platform/detail/MenuNative.h"

namespace {

bool sawOneWindow = false;

void ChooseQuitOnceRunning() {
  QTimer::singleShot(0, [] {
    sawOneWindow = zp::RuntimeOpenWindows().size() == 1;
    QMenuBar* bar = zp::detail::MenuBarOf(*zp::Window1());
    if (bar == nullptr || bar->actions().isEmpty() || bar->actions().at(0)->menu() == nullptr) {
      std::fprintf(stderr, "no File menu\n");
      zp::RuntimeQuit();
      return;
    }
    bar->actions().at(0)->menu()->actions().at(0)->trigger();
  });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(ChooseQuitOnceRunning)

int main(int argc, char** argv, char** envp) {
  int status = zp::app::ProcessEntry(argc, argv, envp);
  if (!sawOneWindow) {
    std::fprintf(stderr, "the main window was not the one open window\n");
    return 3;
  }
  return status;
}
