/*
 * Cuts a script line into words and turns single words into numbers or switches. Input that does
 * not fit ends in a Failure naming what was expected and what stood there instead; only isNumber
 * answers without throwing.
 */
#include "pilot/script.h"

#include <charconv>
#include <cmath>
#include <optional>

#include <fmt/core.h>

namespace tocalune::pilot {
namespace {

std::optional<float> parseNumber(const std::string& word) {
    float value = 0;
    const char* end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, value);
    // from_chars stops quietly at the first character that does not fit, and it accepts
    // infinities, so `12x` and `inf` each need a test of their own.
    if (error != std::errc{} || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

Failure::Failure(std::string_view expected, std::string_view found)
    : std::runtime_error(fmt::format("expected {}, found {}", expected, found)) {}

Words splitLine(std::string_view line) {
    Words words;
    bool inWord = false;
    bool quoted = false;
    for (const char c : line) {
        if (!quoted && c == '#') break;
        if (!quoted && (c == ' ' || c == '\t' || c == '\r')) {
            inWord = false;
            continue;
        }
        // The word is begun before the quote is looked at, so `""` gives an empty word and `a"b
        // c"d` gives the single word `ab cd`.
        if (!inWord) words.emplace_back();
        inWord = true;
        if (c == '"') {
            quoted = !quoted;
        } else {
            words.back() += c;
        }
    }
    if (quoted) throw Failure("a closing quote", "the end of the line");
    return words;
}

bool isNumber(const std::string& word) {
    return parseNumber(word).has_value();
}

float toNumber(const std::string& word) {
    if (const auto number = parseNumber(word)) return *number;
    throw Failure("a number", word);
}

bool toSwitch(const std::string& word, std::string_view on, std::string_view off) {
    if (word != on && word != off) throw Failure(fmt::format("{} or {}", on, off), word);
    return word == on;
}

}  // namespace tocalune::pilot
