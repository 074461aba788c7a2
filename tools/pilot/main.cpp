/*
 * Reads the options, opens the script and hands it line by line to a Pilot until it ends or a line
 * throws. The exit status is 0 for a script played through and 1 for a failure, which is told on
 * standard error.
 */
#include <cstdio>
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>

#include "pilot/pilot.h"
#include "platform/device/heap.h"

namespace tocalune::pilot {
namespace {

int play(const Settings& settings, const std::string& name, std::istream& script) {
    keepHeapLean();
    // Stands outside the try, so a failure to set up is reported by main under the tool's name and
    // not against a line of the script.
    Pilot pilot(settings);
    int lineNumber = 0;
    try {
        for (std::string line; std::getline(script, line);) {
            // Counts blank lines too, and before the line is performed, so the number in a message
            // is that of the failing line.
            ++lineNumber;
            pilot.perform(line);
        }
        pilot.stage().quit();
        return 0;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}:{}: {}\n", name, lineNumber, failure.what());
        return 1;
    }
}

int run(int argc, const char* const* argv) {
    Settings settings;
    std::string script;
    CLI::App command("Plays Tocalune Zoo from a script.", "tocalune-pilot");
    describeOptions(command, settings.game);
    command.add_option("--seed", settings.seed, "The same seed and script give the same run (1)");
    command.add_option("--fps", settings.framesPerSecond, "Frames to a simulated second (60)")
        ->check(CLI::Range(10, 1000));
    command.add_option("SCRIPT", script, "A file, or - for standard input")->required();
    if (const auto status = parseCommandLine(command, argc, argv)) return *status;

    if (script == "-") return play(settings, script, std::cin);
    std::ifstream file(script);
    // Opening a directory as a stream can succeed on Linux, so it is ruled out separately.
    if (!file || std::filesystem::is_directory(script)) throw std::runtime_error("cannot read " + script);
    return play(settings, script, file);
}

}  // namespace
}  // namespace tocalune::pilot

int main(int argc, char** argv) {
    try {
        return tocalune::pilot::run(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "tocalune-pilot: {}\n", error.what());
        return 1;
    }
}
