/*
 * Picks one mode from the parsed command line and returns its exit status, with 2 for bad
 * arguments. Help and version are tested first, so they win over any other option.
 */
#include "app/run.h"

#include <iostream>

#include "app/command_line.h"
#include "app/desktop.h"
#include "app/screenshots.h"
#include "app/store_commands.h"
#include "store/editions.h"

namespace chipstack {

int runMain(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    CommandLineResult parsed = parseCommandLine(args);
    if (!parsed.options) {
        std::cerr << "chipstack: " << parsed.error << "\n" << usageText();
        return 2;
    }
    CommandLine& cl = *parsed.options;
    if (cl.help) {
        std::cout << helpText();
        return 0;
    }
    if (cl.version) {
        std::cout << "chipstack " << CHIPSTACK_VERSION << "\n";
        return 0;
    }
    // Filled in before the modes branch, so each of them receives a real edition.
    if (cl.edition.empty()) cl.edition = std::string(kDefaultEdition);
    if (cl.screenshotDir) return runScreenshots(*cl.screenshotDir, cl.edition);
    if (wantsStoreCommand(cl)) return runStoreCommand(cl);
    return runDesktop(cl);
}

}  // namespace chipstack
