/*
 * Declares the command line on a CLI11 command and turns its outcome into an Options or an exit
 * status. describeOptions must run before parseCommandLine, since it ties each option to a field
 * of the Options; the parse then writes those fields. Faults in the input, bad sizes included,
 * come out as CLI11 exceptions that parseCommandLine catches.
 */
#include "app/options.h"

#include <cstdio>
#include <regex>

#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include "content/catalogue.h"

namespace tocalune {
namespace {

constexpr int smallestSide = 200;  // pixels
constexpr int largestSide = 8192;  // pixels

// Text of the wrong form counts as 0 by 0, so the one range check below refuses it too. "1280x720"
// passes; "100x720" fails because its smaller side is under 200.
void readSize(const std::string& text, Options& options) {
    std::smatch sides;
    // Five digits at most keep std::stoi within an int: the largest value is 99999.
    const bool wellFormed = std::regex_match(text, sides, std::regex("([0-9]{1,5})x([0-9]{1,5})"));
    options.width = wellFormed ? std::stoi(sides[1]) : 0;
    options.height = wellFormed ? std::stoi(sides[2]) : 0;
    if (std::min(options.width, options.height) < smallestSide ||
        std::max(options.width, options.height) > largestSide) {
        throw CLI::ValidationError(
            "--size", fmt::format("expected WxH, each from {} to {}, found \"{}\"", smallestSide, largestSide, text));
    }
}

// Other text would leave the option as it was, but the check in describeOptions admits just these
// three words.
void readNetwork(const std::string& text, Options& options) {
    if (text == "auto") options.network = NetworkOption::Auto;
    if (text == "online") options.network = NetworkOption::Online;
    if (text == "offline") options.network = NetworkOption::Offline;
}

// Lists a scene under both its names where it has a second, so that --scene accepts either.
std::vector<std::string> sceneNames() {
    std::vector<std::string> names;
    for (const Catalogue::Entry& scene : gameCatalogue().scenes) {
        names.push_back(scene.name);
        if (!scene.secondName.empty()) names.push_back(scene.secondName);
    }
    return names;
}

}  // namespace

// The command keeps references to the options, which must therefore outlive the parse.
void describeOptions(CLI::App& command, Options& options) {
    command.set_version_flag("--version", "Tocalune Zoo " TOCALUNE_VERSION);
    command
        .add_option_function<std::string>(
            "--size", [&options](const std::string& text) { readSize(text, options); }, "The window's size (1280x720)")
        ->type_name("WxH");
    command.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    command
        .add_option("--data-dir", options.dataDir, "Where the save, the cached configuration and the analytics live")
        ->type_name("DIR");
    command.add_option("--config", options.config, "The remote configuration, a flat JSON object")
        ->type_name("FILE|URL");
    command
        .add_option_function<std::string>(
            "--network", [&options](const std::string& text) { readNetwork(text, options); }, "What the device reports")
        ->check(CLI::IsMember({"auto", "online", "offline"}));
    command.add_option("--scene", options.scene, "Begin in that scene")->check(CLI::IsMember(sceneNames()));
}

std::optional<int> parseCommandLine(CLI::App& command, int argc, const char* const* argv) {
    try {
        command.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::Success& request) {
        return command.exit(request);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{}: {}\n", command.get_name(), error.what());
        return 2;
    }
}

}  // namespace tocalune
