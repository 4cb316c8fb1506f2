#include "app/Startup.h"

#include <exception>

#include "app/App.h"
#include "app/ChartExamples2.h"
#include "app/MainMenuBar.h"
#include "app/Window1.h"
#include "chart/Zentaplot.h"
#include "platform/Runtime.h"

namespace zp::app {

namespace {

// The runtime version this program was written against.
constexpr Double FrameworkVersion = 2017.011;

// A process whose start-up broke off must not look like one that ran and quit normally.
constexpr int StartupFailedStatus = 1;

}  // namespace

const std::vector<ClassInitializer>& ProgramClassInitializers() {
  static const std::vector<ClassInitializer> table{
      [] { App::StaticClassInfo(); },
      // The container's embedding in the main window is a ChartExamples2 itself.
      [] { ChartExamples2::StaticClassInfo(); },
      [] { Window1::StaticClassInfo(); },
      // The menu bar's single-instance holder starts empty: its accessor builds the bar.
      [] {},
      [] { MainMenuBar::StaticClassInfo(); },
      [] { ChartExamples2::StaticClassInfo(); },
      [] { Zentaplot::StaticClassInfo(); },
  };
  return table;
}

Ref<RuntimeException> _CallFunctionWithExceptionHandling(const std::function<void(void*)>& routine, void* argument) {
  try {
    routine(argument);
  } catch (const RuntimeException&) {
    // Answer the very exception raised, not a copy cut down to the base class: the caller may
    // tell a NilObjectException from an IOException. Its exception_ptr keeps it alive.
    auto held = std::make_shared<std::exception_ptr>(std::current_exception());
    try {
      std::rethrow_exception(*held);
    } catch (RuntimeException& raised) {
      return Ref<RuntimeException>(held, &raised);
    }
  }
  return nullptr;
}

void _Main() {
  try {
    RuntimeSetExceptionHelper(&_CallFunctionWithExceptionHandling);
    RuntimeSetFrameworkVersion(FrameworkVersion);
    _EarlyStartup();
    RunFrameworkInitialization(&_LateStartup);
    RuntimeRun();
  } catch (const std::exception& e) {
    RuntimeUnhandledException(e);
  }
}

void _EarlyStartup() {
  RuntimeInitExternalClasses();
  InitPluginEntrypoints();
  ResolvePluginClasses();
  _InitFileTypes();
  _NewAppInstance();
  _ApplicationAddMenuHandlers();
}

// The program opens no documents.
void _InitFileTypes() {}

void _NewAppInstance() {
  Ref<App> app = RuntimeNewObject<App>();
  app->Constructor();
  app->_x_SetVersionData(5, 4, 0, 0, 0, "", "", "");
  app->SetMenuBar(MainMenuBar());
  RuntimeRegisterAppObject(app);
}

// No menu item is handled application-wide.
void _ApplicationAddMenuHandlers() {}

void _LateStartup() { _MakeDefaultView(); }

void _MakeDefaultView() {
  // The runtime holds the open window; start-up keeps no reference to it.
  Window1();
}

int ProcessEntry(int argc, char** argv, char** envp) {
  try {
    RuntimeInit(argc, argv, envp);
    RuntimePerformInitializers(ProgramClassInitializers());
    _Main();
    RuntimePerformFinalizers();
    return RuntimeExit();
  } catch (...) {
    // Something escaped even the runtime's own report: stop at once, skipping what is left.
    return StartupFailedStatus;
  }
}

}  // namespace zp::app
