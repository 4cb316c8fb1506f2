#pragma once
// The runtime's start-up and shut-down entry points: what a program's process entry calls to
// prepare the runtime, register its classes and the application object, run the event loop
// and leave with the runtime's exit status.
#include <functional>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/Types.h"

namespace zp {

class Application;

// Prepares the GUI toolkit with the process's arguments, exactly as received. When no display
// can be opened the process ends here, with a message that says so and how to get one.
void RuntimeInit(int argc, char** argv, char** envp);

// One class initialiser: builds a class's description, or readies a module's holder.
using ClassInitializer = std::function<void()>;
// Runs the runtime's own class initialisers, then the program's, each in the order given.
void RuntimePerformInitializers(const std::vector<ClassInitializer>& programInitializers);

// Calls a routine with one argument; answers the RuntimeException that it raised, or nil.
// Exceptions of other kinds pass on.
using ExceptionHelper = std::function<Ref<RuntimeException>(const std::function<void(void*)>& routine, void* argument)>;
void RuntimeSetExceptionHelper(ExceptionHelper helper);
// Runs a routine through the helper that the program installed (directly when none is).
Ref<RuntimeException> RuntimeCallWithExceptionHelper(const std::function<void(void*)>& routine, void* argument);

void RuntimeSetFrameworkVersion(Double version);
Double RuntimeFrameworkVersion();

// The runtime's support classes (value boxes, exceptions, message dialog, weak references).
void RuntimeInitExternalClasses();
// The plug-in controls: the up/down arrows are built into this runtime, so there is nothing
// to load, only to confirm.
void InitPluginEntrypoints();
void ResolvePluginClasses();

// From here on the runtime holds the application object.
void RuntimeRegisterAppObject(Ref<Application> app);
Ref<Application> RuntimeAppObject();

// Finishes the GUI framework's set-up and then calls the late start-up routine once.
void RunFrameworkInitialization(const std::function<void()>& lateStartup);

// The event loop; returns when the application quits.
void RuntimeRun();

// Clean-up after the event loop: closes what is still open and lets the application object go.
void RuntimePerformFinalizers();

// The process exit status: the event loop's exit code, or 1 when start-up never reached it.
int RuntimeExit();

}  // namespace zp
