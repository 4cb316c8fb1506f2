#pragma once
// The program's start and end: the process entry hands the runtime the process's arguments,
// registers the program's classes, prepares the runtime and the application object, opens the
// main window once the framework stands, runs the event loop and leaves with the runtime's
// exit status. The program itself reads no argument, environment variable or file.
#include <functional>
#include <vector>

#include "platform/RuntimeStartup.h"

namespace zp::app {

// The process entry's body; main returns what it answers.
int ProcessEntry(int argc, char** argv, char** envp);

// The program's class initialisers, in the order the runtime runs them.
const std::vector<ClassInitializer>& ProgramClassInitializers();

// The start-up driver: prepares the runtime and runs the event loop. An exception from any of
// its steps goes to the runtime's unhandled-exception report and ends start-up there.
void _Main();
void _EarlyStartup();
void _InitFileTypes();
void _NewAppInstance();
void _ApplicationAddMenuHandlers();
// Called back once by the runtime after its framework initialisation.
void _LateStartup();
void _MakeDefaultView();

// Calls routine with argument; answers the RuntimeException it raised, or nil.
Ref<RuntimeException> _CallFunctionWithExceptionHandling(const std::function<void(void*)>& routine, void* argument);

}  // namespace zp::app
