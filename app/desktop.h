#pragma once

#include "app/command_line.h"

namespace chipstack {

// Runs the game in a desktop window until the player closes it. Returns the process exit status.
int runDesktop(const CommandLine& options);

}  // namespace chipstack
