/*
 * Passes arguments and environment to ProcessEntry, returning its exit status.
 */
#include "app/Startup.h"

int main(int argc, char** argv, char** envp) { return zp::app::ProcessEntry(argc, argv, envp); }
