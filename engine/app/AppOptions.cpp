/*
 * Turns the command line into an AppOptions value, or into an Error whose message can be shown to
 * the user. Parse walks the arguments once and hands values to small helpers that accept a text
 * only when all of it is valid. The first bad argument ends the parse, so no partly filled options
 * get out. BuildSceneIndex is also used when the first scene is started, which keeps both places
 * agreed on what "#N" means.
 */
#include "engine/app/AppOptions.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace engine {
namespace {

// Accepts finite numbers from zero up. On failure out may already hold a rejected number, so
// callers must look at the result first.
bool ParseDouble(const std::string& text, double& out) {
    try {
        std::size_t used = 0;
        out = std::stod(text, &used);
        // stod stops quietly at the first character it can't use: "12abc" gives 12 with used at 2,
        // which the length check refuses. It also reads "inf" and "nan", hence isfinite.
        return used == text.size() && std::isfinite(out) && out >= 0;
    } catch (const std::exception&) {
        // stod throws both for text that is no number and for one out of range; either becomes a
        // plain refusal.
        return false;
    }
}

// from_chars takes no leading spaces or plus sign, and for an unsigned type no minus either. A
// number too large for 64 bits comes back as an error code rather than wrapping.
bool ParseUnsigned(const std::string& text, std::uint64_t& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc{} && end == text.data() + text.size();
}

// "WIDTHxHEIGHT", each side a whole number from kMinSide to kMaxSide.
bool ParseWindowSize(const std::string& text, WindowSize& out) {
    constexpr int kMinSide = 200, kMaxSide = 16384;
    const std::size_t x = text.find('x');
    if (x == std::string::npos) return false;
    auto side = [](std::string_view digits, int& value) {
        auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        // The end check also catches a second separator: "1024x768x2" splits at the first x, and
        // the height "768x2" stops early and is refused.
        return !digits.empty() && ec == std::errc{} && end == digits.data() + digits.size() &&
               value >= kMinSide && value <= kMaxSide;
    };
    const std::string_view all(text);
    // The width is written before the height is checked, so a failed call can leave out half
    // changed.
    return side(all.substr(0, x), out.width) && side(all.substr(x + 1), out.height);
}

// Far enough for any timer the game runs; DateTime stays well inside its range.
constexpr std::uint64_t kMaxClockAheadSeconds = 100ull * 366 * 24 * 3600;

}  // namespace

std::optional<int> BuildSceneIndex(std::string_view scene) {
    // The size test must precede the look at scene[1]. The digit test is needed because from_chars
    // would read "#-1" as a negative index.
    if (!scene.starts_with('#') || scene.size() < 2 || scene[1] < '0' || scene[1] > '9') return std::nullopt;
    int index = 0;
    auto [end, ec] = std::from_chars(scene.data() + 1, scene.data() + scene.size(), index);
    // "#12" gives 12, while "#12a" stops before the end and "#99999999999" overflows int; both
    // give null.
    if (ec != std::errc{} || end != scene.data() + scene.size()) return std::nullopt;
    return index;
}

std::variant<AppOptions, AppOptions::Error> AppOptions::Parse(int argc, const char* const* argv) {
    AppOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        // Takes the next argument as the flag's value and moves i past it, so the loop doesn't
        // read it as a flag of its own.
        auto value = [&](std::string& out) -> bool {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string text;
        if (flag == "--help" || flag == "-h") {
            // Parsing goes on after this, so a bad argument later on still gives an error.
            options.help = true;
        } else if (flag == "--headless") {
            options.headless = true;
        } else if (flag == "--offline") {
            options.offline = true;
        } else if (flag == "--data-dir" || flag == "--input-script" || flag == "--screenshot" ||
                   flag == "--scene" || flag == "--quit-after" || flag == "--seed" || flag == "--window" ||
                   flag == "--clock-ahead") {
            // An empty argument is refused like a missing one, so the branches below can count on
            // some text.
            if (!value(text) || text.empty()) return Error{flag + " needs a value"};
            if (flag == "--data-dir")
                options.dataDir = text;
            else if (flag == "--input-script")
                options.inputScript = text;
            else if (flag == "--screenshot")
                options.screenshot = text;
            else if (flag == "--scene") {
                // A malformed index is reported here, at once, instead of being looked up later as
                // a scene name. Names without # pass unchecked.
                if (text.starts_with('#') && !BuildSceneIndex(text))
                    return Error{"--scene takes a build index after #, not \"" + text + "\""};
                options.scene = text;
            } else if (flag == "--window") {
                if (!ParseWindowSize(text, options.window))
                    return Error{
                        "--window takes WIDTHxHEIGHT, each from 200 to 16384 (e.g. 1024x768), not \"" + text +
                        "\""};
            } else if (flag == "--quit-after") {
                double seconds = 0;
                if (!ParseDouble(text, seconds))
                    return Error{"--quit-after takes a number of seconds, not \"" + text + "\""};
                options.quitAfter = seconds;
            } else if (flag == "--clock-ahead") {
                std::uint64_t seconds = 0;
                if (!ParseUnsigned(text, seconds) || seconds > kMaxClockAheadSeconds)
                    return Error{"--clock-ahead takes a whole number of seconds up to 100 years, not \"" +
                                 text + "\""};
                options.clockAhead = seconds;
            } else {
                // Only --seed is left for this branch; a flag added to the list above needs its
                // own branch before it.
                std::uint64_t seed = 0;
                if (!ParseUnsigned(text, seed))
                    return Error{"--seed takes a whole number, not \"" + text + "\""};
                options.seed = seed;
            }
        } else {
            return Error{"unknown option \"" + flag + "\""};
        }
    }
    // Checked after the loop so that the two flags may come in either order.
    if (options.clockAhead && !options.headless)
        return Error{"--clock-ahead needs --headless (a window runs on the real clock)"};
    return options;
}

// The defaults and limits quoted in this text are not tied to the code, so change them together.
std::string AppOptions::Usage(const std::string& program) {
    return "Usage: " + program +
           " [options]\n"
           "  --data-dir DIR        where the save file and settings live\n"
           "                        (default $XDG_DATA_HOME/brisolo, else ~/.local/share/brisolo)\n"
           "  --headless            no window and no audio; fixed frame step and a virtual clock\n"
           "  --quit-after SECONDS  quit after this much run time (also while the game is paused)\n"
           "  --input-script FILE   play a script of taps, clicks and checks (see docs/engine.md)\n"
           "  --screenshot FILE     save a PNG of the last frame when quitting\n"
           "  --seed N              seed the game's randomness\n"
           "  --clock-ahead SECONDS with --headless: start the virtual clock this far after now\n"
           "  --offline             behave as if there were no internet connection\n"
           "  --scene NAME          start in this scene (e.g. gallery, or #0 for build scene 0)\n"
           "  --window WxH          the window's size (default 1280x720); a portrait window shows the\n"
           "                        landscape game between bars\n"
           "  --help                this text\n";
}

}  // namespace engine
