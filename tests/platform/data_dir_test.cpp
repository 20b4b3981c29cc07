/*
 * Hands defaultDataDir a lookup over a map in place of the real environment, so the cases need not
 * change the process's own variables.
 */
#include "platform/sdl/data_dir.h"

#include <gtest/gtest.h>

#include <map>

namespace chipstack {
namespace {

TEST(DataDir, FollowsXdgThenHomeThenWorkingDirectory) {
    struct Case {
        std::map<std::string, std::string> env;
        const char* expected;
    };
    // An empty or relative XDG_DATA_HOME counts as unset and falls through to HOME; an empty HOME
    // falls through to the working directory.
    const Case cases[] = {
        {{{"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/ann"}}, "/xdg/chipstack"},
        {{{"XDG_DATA_HOME", ""}, {"HOME", "/home/ann"}}, "/home/ann/.local/share/chipstack"},
        {{{"XDG_DATA_HOME", "relative/dir"}, {"HOME", "/home/ann"}}, "/home/ann/.local/share/chipstack"},
        {{{"HOME", "/home/ann"}}, "/home/ann/.local/share/chipstack"},
        {{{"HOME", ""}}, "./chipstack-data"},
        {{}, "./chipstack-data"},
    };
    for (const Case& c : cases) {
        const EnvLookup env = [&](const char* name) -> std::optional<std::string> {
            const auto it = c.env.find(name);
            // Keeps an unset variable (nullopt) distinct from one set to an empty string.
            if (it == c.env.end()) return std::nullopt;
            return it->second;
        };
        EXPECT_EQ(defaultDataDir(env), std::filesystem::path(c.expected)) << testing::PrintToString(c.env);
    }
}

}  // namespace
}  // namespace chipstack
