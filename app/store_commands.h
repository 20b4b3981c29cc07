#pragma once

// The commands that work on the store while no game runs: --backup, --restore and --export-history.
// Each takes the instance lock first and refuses while a game holds it.

#include "app/command_line.h"

namespace chipstack {

// True when the command line asks for one of them.
bool wantsStoreCommand(const CommandLine& options);
// Runs it; the exit status (0 done, 1 refused or failed, with the reason on standard error).
int runStoreCommand(const CommandLine& options);

}  // namespace chipstack
