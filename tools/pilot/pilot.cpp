/*
 * Carries out a script line by looking up its first word in a table of commands, checking how many
 * words follow, and calling the entry's function. Most of these pass the work on to the stage, the
 * fingers or the steering, which share one stage. A bad line or an unmet expectation throws a
 * Failure, which leaves perform and ends the script. The stage is checked after each command,
 * before the next line is read.
 */
#include "pilot/pilot.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <span>

#include <fmt/format.h>

#include "engine/core/search.h"
#include "engine/core/world.h"
#include "pilot/lookup.h"
#include "pilot/measure.h"
#include "pilot/queries.h"
#include "pilot/random_play.h"

namespace tocalune::pilot {
namespace {

constexpr float usualDistance = 1.5f;  // metres
constexpr float onTheSpot = 0.3f;      // metres
constexpr float mostInThrong = 10000;

float numberOr(const Words& words, std::size_t index, float fallback) {
    return index < words.size() ? toNumber(words[index]) : fallback;
}

void printLine(const std::string& line) {
    fmt::print("{}\n", line);
    // Lets a program that reads through a pipe see each answer at once.
    std::fflush(stdout);
}

void tree(const Words& words) {
    if (!words.empty()) return printTree(require(words[0]));
    for (const auto& root : rootObjects()) printTree(*root);
}

void moveClock(SimulatedDevice& device, float seconds) {
    constexpr float century = 3.2e9f;  // seconds
    // Limits one jump, not their sum: 3.2e9 s is a little over 101 years, in either direction.
    if (std::abs(seconds) > century) throw Failure("a jump of at most a century", fmt::format("{} s", seconds));
    device.clockOrigin += std::chrono::round<std::chrono::milliseconds>(std::chrono::duration<double>(seconds));
}

// Gives back its own argument once the name is known to be in the catalogue, so the result lives
// only as long as the caller's word.
const std::string& sceneNamed(const std::string& name) {
    if (!world().catalogue().findScene(name)) throw Failure("a scene's name", name);
    return name;
}

bool asksForDrawing(const Words& words) {
    if (words.size() > 1 && words[1] != "drawn") throw Failure("drawn", words[1]);
    return words.size() > 1;
}

[[noreturn]] void crash() {
    // _Exit flushes no streams, so output such as a printed tree could be lost without this.
    std::fflush(stdout);
    // Runs no destructors, so the pilot and its stage get no orderly end. The status is 0, so the
    // script counts as played, and any lines after this one are not read.
    std::_Exit(0);
}

}  // namespace

// The limits count the words after the command's name. The function is a plain pointer, so the
// lambdas in the table may capture nothing.
struct Pilot::Command {
    std::string_view name;
    std::size_t fewestWords;
    std::size_t mostWords;
    void (*perform)(Pilot& pilot, const Words& words);
};

const Pilot::Command& Pilot::commandNamed(const std::string& name) {
    using W = const Words&;
    // The functions index their words without a test of their own, so fewestWords must cover each
    // word an entry reads unasked; optional ones go through numberOr or a look at the size. Being
    // static, the table outlives the reference that is returned.
    static constexpr auto commands = std::to_array<Command>({
        {"wait", 1, 1, [](Pilot& p, W w) { p.stage_.wait(toNumber(w[0])); }},
        {"tap", 1, 1, [](Pilot& p, W w) { p.fingers_.tap(w[0]); }},
        {"hold", 1, 1, [](Pilot& p, W w) { p.fingers_.hold(w[0]); }},
        {"release", 1, 1, [](Pilot& p, W w) { p.fingers_.release(w[0]); }},
        {"key", 1, 2, [](Pilot& p, W w) { p.key(w); }},
        {"stick", 3, 3,
         [](Pilot& p, W w) {
             p.fingers_.pushStick({toNumber(w[0]), toNumber(w[1])}, toNumber(w[2]));
         }},
        {"face", 1, 1, [](Pilot& p, W w) { p.steering_.face(w[0]); }},
        {"walk", 1, 3, [](Pilot& p, W w) { p.walk(w); }},
        {"follow", 0, 1, [](Pilot& p, W w) { p.steering_.followGuidance(numberOr(w, 0, usualDistance)); }},
        {"warp", 1, 2, [](Pilot& p, W w) { p.steering_.warpTo(w[0], numberOr(w, 1, usualDistance)); }},
        {"load", 1, 1, [](Pilot& p, W w) { p.load(w); }},
        {"network", 1, 1, [](Pilot& p, W w) { p.stage_.device.setOnline(toSwitch(w[0], "online", "offline")); }},
        {"focus", 1, 1, [](Pilot& p, W w) { p.stage_.engine().setFocus(toSwitch(w[0], "on", "off")); }},
        {"clock", 1, 1, [](Pilot& p, W w) { moveClock(p.stage_.device, toNumber(w[0])); }},
        {"closeads", 0, 0, [](Pilot& p, W) { p.fingers_.closeAds(); }},
        {"random", 1, 1, [](Pilot& p, W w) { playAtRandom(p.stage_, p.chance_, toNumber(w[0])); }},
        {"expect", 2, 7, [](Pilot& p, W w) { p.expect(w); }},
        {"print", 1, 2, [](Pilot& p, W w) { printLine(Query(w).answer(p.stage_)); }},
        {"tree", 0, 1, [](Pilot&, W w) { tree(w); }},
        {"shot", 1, 1, [](Pilot& p, W w) { p.stage_.shot(w[0]); }},
        {"measure", 1, 2, [](Pilot& p, W w) { printLine(measure(p.stage_, toNumber(w[0]), asksForDrawing(w))); }},
        {"measureload", 1, 1, [](Pilot& p, W w) { printLine(measureLoad(p.stage_, sceneNamed(w[0]))); }},
        {"throng", 1, 1,
         [](Pilot&, W w) { addThrong(static_cast<int>(std::clamp(toNumber(w[0]), 0.0f, mostInThrong))); }},
        {"crash", 0, 0, [](Pilot&, W) { crash(); }},
    });
    const auto* command = std::ranges::find(commands, name, &Command::name);
    if (command == commands.end()) throw Failure("a command", name);
    return *command;
}

// The complement of the seed differs from it in every bit, yet the same seed still gives the same
// random play.
Pilot::Pilot(const Settings& settings) : stage_(settings), chance_(~settings.seed) {}

void Pilot::perform(std::string_view line) {
    Words words = splitLine(line);
    // A line without words does nothing, and not even the check below is made.
    if (words.empty()) return;
    const Command& command = commandNamed(words.front());
    words.erase(words.begin());
    if (words.size() < command.fewestWords || words.size() > command.mostWords) {
        throw Failure(fmt::format("{} to {} words after {}", command.fewestWords, command.mostWords, command.name),
                      std::to_string(words.size()));
    }
    command.perform(*this, words);
    // Follows each command at once, so a failure found here is reported against the line that
    // caused it.
    stage_.check();
}

void Pilot::key(const Words& words) {
    const Key pressed = keyNamed(words[0]);
    if (pressed == Key::None) throw Failure("a key's name", words[0]);
    // Without a duration this is 0 seconds, which pressKey stretches to one frame.
    fingers_.pressKey(pressed, numberOr(words, 1, 0));
}

void Pilot::walk(const Words& words) {
    // "walk 3 4" goes to x 3, z 4, while "walk Gate 2" goes to an object with a distance of 2. A
    // lone number is taken as a name.
    if (words.size() > 1 && isNumber(words[0])) {
        // A third word sets both distances; without it they are 0.3 and 1.5 metres.
        steering_.walkTo(Vec3(toNumber(words[0]), 0, toNumber(words[1])), numberOr(words, 2, onTheSpot),
                         numberOr(words, 2, usualDistance));
    } else {
        steering_.walkTo(words[0], numberOr(words, 1, usualDistance));
    }
}

void Pilot::load(const Words& words) {
    loadScene(sceneNamed(words[0]));
    stage_.frame();
}

void Pilot::expect(const Words& words) {
    const Query query(words);
    std::span<const std::string> value = std::span(words).subspan(query.length());
    float limit = 0;
    // In "position Player 1 2 3 within 5" the query takes two words, the limit becomes 5 and the
    // value is "1 2 3". A value word must come before "within"; otherwise "within 5" is itself the
    // text expected.
    if (value.size() > 2 && value[value.size() - 2] == "within") {
        limit = toNumber(value.back());
        value = value.first(value.size() - 2);
    }
    if (value.empty()) throw Failure("a value to expect", "none");

    const std::string expected = fmt::format("{}", fmt::join(value, " "));
    // The query is answered afresh at each test, so it follows the game as frames pass.
    if (stage_.waitUntil([&] { return matches(query.answer(stage_), expected); }, limit)) return;
    throw Failure(fmt::format("{} {}", fmt::join(std::span(words).first(query.length()), " "), expected),
                  query.answer(stage_));
}

}  // namespace tocalune::pilot
