#include "platform/RuntimeStartup.h"

#include <QApplication>
#include <QFileInfo>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/Application.h"
#include "platform/Runtime.h"
#include "platform/System.h"
#include "platform/Window.h"

namespace zp {

namespace {

struct RuntimeState {
  std::unique_ptr<QApplication> ownApp;  // nil when the toolkit was set up before us
  int argc = 0;
  ExceptionHelper helper;
  Double frameworkVersion = 0;
  bool externalClassesReady = false;
  bool pluginsReady = false;
  Ref<Application> app;
  int exitCode = 0;
  bool loopRan = false;
};

RuntimeState& State() {
  static RuntimeState state;
  return state;
}

String ProgramName(char** argv) {
  if (argv == nullptr || argv[0] == nullptr) return "This program";
  return argv[0];
}

// Both ways out after this message skip nothing that the log still holds: it goes first.
void ExplainMissingDisplay(const String& program) {
  System::FlushDebugLog();
  String base = QFileInfo(QString::fromStdString(program)).fileName().toStdString();
  std::fprintf(stderr,
               "%s needs a graphical display, and none could be opened.\n"
               "Start it from a desktop session, or under a virtual display with:\n"
               "    xvfb-run -a %s\n",
               base.empty() ? "This program" : base.c_str(), program.c_str());
  std::fflush(stderr);
}

// True when the environment names no display for a platform plug-in that needs one.
bool NoDisplayNamed() {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  bool needsDisplay = platform == nullptr || *platform == '\0' || std::strncmp(platform, "xcb", 3) == 0 ||
                      std::strncmp(platform, "wayland", 7) == 0;
  if (!needsDisplay) return false;
  auto set = [](const char* name) {
    const char* v = std::getenv(name);
    return v != nullptr && *v != '\0';
  };
  return !set("DISPLAY") && !set("WAYLAND_DISPLAY");
}

String& ProgramForFatalMessage() {
  static String program;
  return program;
}
QtMessageHandler& PreviousHandler() {
  static QtMessageHandler handler = nullptr;
  return handler;
}

// While the toolkit opens its display, a fatal message means there is none to open: the user
// gets an explanation and a plain exit instead of an abort.
void StartupMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtFatalMsg) {
    ExplainMissingDisplay(ProgramForFatalMessage());
    std::_Exit(1);
  }
  if (PreviousHandler() != nullptr) {
    PreviousHandler()(type, context, message);
  } else {
    std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
  }
}

}  // namespace

void RuntimeInit(int argc, char** argv, char** /*envp: the toolkit reads the environment itself*/) {
  RuntimeState& s = State();
  if (QCoreApplication::instance() != nullptr) return;
  String program = ProgramName(argv);
  if (NoDisplayNamed()) {
    ExplainMissingDisplay(program);
    std::exit(1);
  }
  ProgramForFatalMessage() = program;
  PreviousHandler() = qInstallMessageHandler(StartupMessageHandler);
  s.argc = argc;
  s.ownApp = std::make_unique<QApplication>(s.argc, argv);
  qInstallMessageHandler(PreviousHandler());
}

void RuntimePerformInitializers(const std::vector<ClassInitializer>& programInitializers) {
  // The runtime's own classes describe themselves on first use; the program's run in its order.
  for (const ClassInitializer& init : programInitializers) {
    if (init) init();
  }
}

void RuntimeSetExceptionHelper(ExceptionHelper helper) { State().helper = std::move(helper); }

Ref<RuntimeException> RuntimeCallWithExceptionHelper(const std::function<void(void*)>& routine, void* argument) {
  if (State().helper) return State().helper(routine, argument);
  routine(argument);
  return nullptr;
}

void RuntimeSetFrameworkVersion(Double version) { State().frameworkVersion = version; }
Double RuntimeFrameworkVersion() { return State().frameworkVersion; }

void RuntimeInitExternalClasses() { State().externalClassesReady = true; }

void InitPluginEntrypoints() {}
void ResolvePluginClasses() { State().pluginsReady = true; }

void RuntimeRegisterAppObject(Ref<Application> app) {
  if (!app) throw NilObjectException("The application object is nil");
  State().app = std::move(app);
}

Ref<Application> RuntimeAppObject() { return State().app; }

void RunFrameworkInitialization(const std::function<void()>& lateStartup) {
  if (QCoreApplication::instance() == nullptr) throw RuntimeException("The runtime was not initialised");
  if (lateStartup) lateStartup();
}

void RuntimeRun() {
  State().loopRan = true;
  State().exitCode = QCoreApplication::exec();
}

void RuntimePerformFinalizers() {
  RuntimeState& s = State();
  for (const Ref<Window>& w : RuntimeOpenWindows()) w->Close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  s.app.reset();
  // The toolkit goes while its own global state still stands; left to the exit handlers, it
  // would be torn down after that state and crash on the way out.
  s.ownApp.reset();
  System::FlushDebugLog();
}

// A start-up that broke off before the event loop is a failure, whatever was reported on the way.
int RuntimeExit() { return State().loopRan ? State().exitCode : 1; }

}  // namespace zp
