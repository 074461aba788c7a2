/*
 * Answers questions about the running game as text, for a script to print or compare. A Query
 * finds its kind in a constant table by the first word, keeps the second as its subject if that
 * kind takes one, and calls the kind's function whenever an answer is wanted. Answers are compared
 * word by word, with some room for wildcards, bounds and rounding. Where there is nothing to tell,
 * most kinds say "none".
 */
#include "pilot/queries.h"

#include <array>
#include <iterator>
#include <sstream>

#include "engine/core/search.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/services/preferences.h"
#include "engine/ui/text.h"
#include "game/player/player_controller.h"
#include "game/tasks/task_manager.h"
#include "pilot/lookup.h"

namespace tocalune::pilot {

struct Query::Kind {
    std::string_view name;
    bool takesSubject;
    std::string (*answer)(const Stage& stage, const std::string& subject);
};

namespace {

std::string positionOf(const Object& object) {
    const Vec3 at = object.position();
    // Gives three words, so a script can match each axis on its own, as in "* 0 >5".
    return fmt::format("{:.2f} {:.2f} {:.2f}", at.x, at.y, at.z);
}

std::string scene(const Stage&, const std::string&) {
    return activeSceneName();
}

std::string scale(const Stage&, const std::string&) {
    return fmt::format("{}", timeScale());
}

std::string task(const Stage&, const std::string&) {
    const Ref<TaskManager> tasks = TaskManager::Instance;
    return tasks && tasks->currentTask ? tasks->currentTask->taskID : "none";
}

std::string held(const Stage&, const std::string&) {
    const Ref<PlayerController> hands = PlayerController::Instance;
    return hands && hands->pickableObjectInHand ? hands->pickableObjectInHand->name : "none";
}

std::string preference(const Stage&, const std::string& key) {
    if (!preferences().has(key)) return "none";
    return std::visit([](const auto& value) { return fmt::format("{}", value); }, preferences().values().at(key));
}

// A missing object gives "no", the same as a hidden one, so this cannot tell the two apart.
std::string shown(const Stage&, const std::string& name) {
    const Ref<Object> object = lookUp(name);
    return object && object->active() ? "yes" : "no";
}

std::string text(const Stage&, const std::string& name) {
    const Ref<Object> object = lookUp(name);
    // Includes hidden labels, so a text can be read before it is shown.
    const Ref<Text> label = object ? object->getInChildren<Text>(Among::All) : nullptr;
    return label ? label->text : "none";
}

std::string position(const Stage&, const std::string& name) {
    const Ref<Object> object = lookUp(name);
    return object ? positionOf(*object) : "none";
}

std::string count(const Stage&, const std::string& tag) {
    return std::to_string(findAllByTag(tag).size());
}

std::string triangles(const Stage&, const std::string& name) {
    const Ref<Object> object = lookUp(name);
    const Ref<MeshRenderer> renderer = object ? object->get<MeshRenderer>() : nullptr;
    // The list holds three entries to a triangle: 36 make 12.
    return renderer && renderer->mesh ? std::to_string(renderer->mesh->triangles.size() / 3) : "none";
}

std::string logged(const Stage& stage, const std::string& part) {
    return std::to_string(stage.log.count(part));
}

std::string ad(const Stage& stage, const std::string&) {
    return stage.ad() ? nameOf(*stage.ad()) : "none";
}

constexpr auto kinds = std::to_array<Query::Kind>({
    {"scene", false, scene},
    {"timescale", false, scale},
    {"task", false, task},
    {"held", false, held},
    {"pref", true, preference},
    {"shown", true, shown},
    {"text", true, text},
    {"position", true, position},
    {"count", true, count},
    {"triangles", true, triangles},
    {"logged", true, logged},
    {"ad", false, ad},
});

Words wordsOf(const std::string& line) {
    std::istringstream stream(line);
    // Splits at any white space, so a line break or a double space in a label counts as a single
    // space.
    return {std::istream_iterator<std::string>(stream), {}};
}

bool wordMatches(const std::string& answer, const std::string& expected) {
    // The star stands for exactly one word, whatever it is.
    if (answer == expected || expected == "*") return true;
    if (!isNumber(answer)) return false;
    // Words from wordsOf are never empty, so there is a first character to drop.
    const std::string bound = expected.substr(1);
    if (expected.starts_with('>') && isNumber(bound)) return toNumber(answer) > toNumber(bound);
    if (expected.starts_with('<') && isNumber(bound)) return toNumber(answer) < toNumber(bound);

    // An answer without a decimal point must match as text: 12 is not matched by "12.0".
    if (!isNumber(expected) || answer.find('.') == std::string::npos) return false;
    const auto point = expected.find('.');
    if (point == std::string::npos) return toNumber(answer) == toNumber(expected);
    // Allows half a unit of the last decimal expected: "1.5" allows 0.05, so 1.53 matches and 1.56
    // does not. Without decimals, as above, "2" matches 2.00 but not 2.01.
    return std::abs(toNumber(answer) - toNumber(expected)) < 0.5 * std::pow(0.1, expected.size() - point - 1);
}

}  // namespace

Query::Query(const Words& words) : kind_(std::ranges::find(kinds, words.at(0), &Kind::name)) {
    // Must come before length(), which reads the kind that was found.
    if (kind_ == kinds.end()) throw Failure("a query", words[0]);
    if (words.size() < length()) throw Failure("a word after " + words[0], "none");
    if (kind_->takesSubject) subject_ = words[1];
}

std::size_t Query::length() const {
    return kind_->takesSubject ? 2 : 1;
}

std::string Query::answer(const Stage& stage) const {
    return kind_->answer(stage, subject_);
}

bool matches(const std::string& answer, const std::string& expected) {
    // Both sides need the same number of words; a matching beginning is not enough.
    return std::ranges::equal(wordsOf(answer), wordsOf(expected), wordMatches);
}

void printTree(const Object& object, int depth) {
    // Pads an empty string to indent the line, two spaces for each level of depth.
    fmt::print("{:{}}{} ({}) {}\n", "", depth * 2, object.name, object.active() ? "shown" : "hidden",
               positionOf(object));
    for (const auto& below : object.children()) printTree(*below, depth + 1);
}

}  // namespace tocalune::pilot
