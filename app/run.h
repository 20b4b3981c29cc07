#pragma once

namespace chipstack {

// The program: parses the command line and runs the desktop game or the screenshot mode.
int runMain(int argc, char** argv);

}  // namespace chipstack
