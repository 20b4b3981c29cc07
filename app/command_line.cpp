/*
 * Turns the arguments after the program name into a CommandLine, or into one error message that
 * says what is wrong. parseCommandLine walks the arguments once: it splits off a value written
 * after '=', fetches one from the next argument where the flag takes it, and checks it before
 * storing it. The first bad argument ends the walk, so a caller gets either options or an error.
 * The rule that spans several flags is checked after the walk, when each of them has been seen.
 */
#include "app/command_line.h"

#include <algorithm>
#include <charconv>

#include "store/ad_rate.h"
#include "store/editions.h"

namespace chipstack {
namespace {

// Succeeds only when the whole text is one number that fits T: "720" passes, "720p" stops short of
// the end and fails, and so does an empty text. std::from_chars skips no leading spaces and takes
// no plus sign, so " 7" and "+7" fail too.
template <class T>
bool parseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc{} && ptr == end && !text.empty();
}

// "--sandbox-fail purchases,payments,ads,open,review" or "none".
bool parseSandboxFailures(const std::string& list, SandboxSettings& s) {
    std::size_t pos = 0;
    // The bound is <= so that the item after a last comma is read as well: in "ads," it is empty,
    // matches no name and fails the list. For "ads,open" pos goes 0, 4, 9, and 9 is past the size
    // of 8, which ends the loop.
    while (pos <= list.size()) {
        const std::size_t end = std::min(list.find(',', pos), list.size());
        const std::string what = list.substr(pos, end - pos);
        // Items apply from left to right and "none" resets only the load failures, so "none,ads"
        // ends at a chance of 1 and "ads,none" at 0.
        if (what == "none")
            s.adLoadFailureChance = 0;
        else if (what == "purchases")
            s.purchasesUnavailable = true;
        else if (what == "payments")
            s.declinePayments = true;
        else if (what == "ads")
            s.adLoadFailureChance = 1;
        else if (what == "primary")
            s.primaryHasNoFill = true;
        else if (what == "open")
            s.advertFailsToOpen = true;
        else if (what == "review")
            s.reviewFails = true;
        else
            return false;
        pos = end + 1;
    }
    return true;
}

}  // namespace

std::string usageText() {
    return "usage: chipstack [--edition ID] [--data-dir DIR] [--seed N] [--window WxH] [--fullscreen]\n"
           "                [--ad-rate-host HOST] [--product-page-host HOST]\n"
           "                [--sandbox-fail none|purchases,payments,ads,primary,open,review]\n"
           "       chipstack --screenshot DIR [--edition ID]   draw every screen to DIR/<screen>.png and "
           "exit\n"
           "       chipstack --backup FILE | --restore FILE | --export-history FILE.csv [--data-dir DIR]\n"
           "       chipstack --help | --version\n";
}

std::string helpText() {
    return usageText() +
           "\n"
           "Eleven casino games played with virtual chips on one stored balance. The chips cannot be bought "
           "back\n"
           "or cashed out: nothing here is real-money gambling.\n"
           "\n"
           "Options:\n"
           "  --edition ID       the edition to run (default com.chipstack.casino); single-game editions "
           "open\n"
           "                     their game at once\n"
           "  --data-dir DIR     where the balance (prefs.sqlite3) and chipstack.log are kept (default\n"
           "                     $XDG_DATA_HOME/chipstack, else ~/.local/share/chipstack)\n"
           "  --seed N           the seed of the random numbers, to replay a session\n"
           "  --window WxH       the window's size (default 1280x720, at most the desktop's)\n"
           "  --fullscreen       start in fullscreen (F11 toggles it)\n"
           "  --screenshot DIR   draw every screen offscreen to DIR/<screen>.png, then exit\n"
           "  --backup FILE      write the whole store (balance, settings, round history) to FILE, then "
           "exit\n"
           "  --restore FILE     replace the store with a backup after checking it; the old store is kept\n"
           "                     aside beside it\n"
           "  --export-history FILE.csv\n"
           "                     write the recorded rounds to FILE.csv, one row a round, then exit\n"
           "                     (these three refuse while Chipstack runs on the same data directory)\n"
           "  --help, --version  this text, or the version\n"
           "\n"
           "Keys: arrows move between buttons, Enter or Space presses the selected one, Escape closes the\n"
           "topmost panel and then leaves a game; each game's rules panel lists its own keys.\n";
}

CommandLineResult parseCommandLine(const std::vector<std::string>& args) {
    CommandLine cl;
    // An error carries no options, so what was already stored in cl is dropped, including sandbox
    // settings from the good part of a bad list.
    auto fail = [](std::string message) { return CommandLineResult{std::nullopt, std::move(message)}; };
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string flag = args[i];
        std::optional<std::string> inlineValue;
        // Only the first '=' splits, so "--data-dir=a=b" gives the value "a=b". A single-dash
        // argument is left whole.
        if (auto eq = flag.find('='); flag.rfind("--", 0) == 0 && eq != std::string::npos) {
            inlineValue = flag.substr(eq + 1);
            flag = flag.substr(0, eq);
        }
        // Moves the loop's own index when it takes the next argument, so that argument is not read
        // again as a flag. Call it once for a flag. The next argument is taken whatever it looks
        // like: in "--seed --help" the seed is "--help", which then fails as a number.
        auto value = [&]() -> std::optional<std::string> {
            if (inlineValue) return inlineValue;
            if (i + 1 < args.size()) return args[++i];
            return std::nullopt;
        };
        const bool takesValue = flag == "--edition" || flag == "--data-dir" || flag == "--seed" ||
                                flag == "--window" || flag == "--screenshot" || flag == "--ad-rate-host" ||
                                flag == "--product-page-host" || flag == "--sandbox-fail" ||
                                flag == "--backup" || flag == "--restore" || flag == "--export-history";
        // Without this, "--fullscreen=no" would turn fullscreen on.
        if (!takesValue && inlineValue) return fail("option " + flag + " takes no value");
        if (flag == "--help" || flag == "-h") {
            cl.help = true;
        } else if (flag == "--version") {
            cl.version = true;
        } else if (flag == "--fullscreen") {
            cl.fullscreen = true;
        } else if (takesValue) {
            auto v = value();
            // Catches both a flag at the end of the line and an empty "--seed=", so the branches
            // below can count on some text.
            if (!v || v->empty()) return fail("option " + flag + " needs a value");
            if (flag == "--edition") {
                const auto& rows = editionTable();
                if (std::none_of(rows.begin(), rows.end(),
                                 [&](const EditionRow& r) { return r.identifier == *v; })) {
                    std::string known;
                    for (const EditionRow& r : rows) known += "\n  " + std::string(r.identifier);
                    return fail("unknown edition '" + *v + "'; the editions are:" + known);
                }
                cl.edition = *v;
            } else if (flag == "--data-dir") {
                cl.dataDir = *v;
            } else if (flag == "--ad-rate-host" || flag == "--product-page-host") {
                if (!validHost(*v))
                    return fail(flag + " needs a host name, an IPv4 address or a [bracketed] IPv6 address, " +
                                "with an optional :port, not '" + *v + "'");
                (flag == "--ad-rate-host" ? cl.adRateHost : cl.productPageHost) = *v;
            } else if (flag == "--sandbox-fail") {
                if (!parseSandboxFailures(*v, cl.sandbox))
                    return fail(
                        "--sandbox-fail takes none or a list of purchases, payments, ads, primary, open, "
                        "review; not '" +
                        *v + "'");
            } else if (flag == "--backup") {
                cl.backupFile = *v;
            } else if (flag == "--restore") {
                cl.restoreFile = *v;
            } else if (flag == "--export-history") {
                cl.exportFile = *v;
            } else if (flag == "--screenshot") {
                cl.screenshotDir = *v;
            } else if (flag == "--seed") {
                std::uint64_t seed = 0;
                // The type is unsigned, so from_chars refuses "-1", as it does a number above 64
                // bits.
                if (!parseNumber(*v, seed))
                    return fail("--seed needs a non-negative integer, not '" + *v + "'");
                cl.seed = seed;
            } else {
                // --window is the value flag left over here; a new flag added to takesValue needs
                // its own branch above, or it is read as a size. "1280x720" splits at index 4 into
                // 1280 and 720, while "1280x720x2" fails because "720x2" is not a number. Both
                // limits are themselves allowed.
                const auto x = v->find('x');
                int w = 0, h = 0;
                if (x == std::string::npos || !parseNumber(v->substr(0, x), w) ||
                    !parseNumber(v->substr(x + 1), h) || w < 320 || h < 180 || w > 16384 || h > 16384)
                    return fail("--window needs WIDTHxHEIGHT between 320x180 and 16384x16384, not '" + *v +
                                "'");
                cl.windowWidth = w;
                cl.windowHeight = h;
            }
        } else {
            return fail("unknown option '" + args[i] + "'");
        }
    }
    // A flag given twice counts once, its last value standing; the sum passes 1 only when two
    // different commands are given.
    if ((cl.backupFile ? 1 : 0) + (cl.restoreFile ? 1 : 0) + (cl.exportFile ? 1 : 0) +
            (cl.screenshotDir ? 1 : 0) >
        1)
        return fail(
            "--backup, --restore, --export-history and --screenshot each run alone; give one of them");
    return {cl, {}};
}

}  // namespace chipstack
