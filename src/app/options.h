#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace tocalune {

/// What the device is to report about its network.
enum class NetworkOption { Auto, Online, Offline };

/// The command line that the game and the pilot share.
struct Options {
    int width = 1280;  ///< pixels
    int height = 720;  ///< pixels
    bool fullscreen = false;
    std::filesystem::path dataDir;  ///< empty: the program's own default
    std::string config;             ///< a file or a URL; empty: the built-in defaults
    NetworkOption network = NetworkOption::Auto;
    std::string scene;  ///< empty: the first screen
};

void describeOptions(CLI::App& command, Options& options);

/// Gives an exit status when there is nothing more to do: after the help, the version, or a one-line complaint.
std::optional<int> parseCommandLine(CLI::App& command, int argc, const char* const* argv);

}  // namespace tocalune
