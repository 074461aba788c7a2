#pragma once

#include <cstddef>
#include <string>

#include "pilot/script.h"
#include "pilot/stage.h"

namespace tocalune::pilot {

/// A question about the game, as a script asks it.
class Query {
public:
    /// Reads the query that `words` begin with.
    explicit Query(const Words& words);

    /// How many of the words it took.
    std::size_t length() const;
    std::string answer(const Stage& stage) const;

    struct Kind;

private:
    const Kind* kind_;
    std::string subject_;
};

/// Whether an answer is the expected one. A fraction need only agree to as many decimals as are expected; a word
/// such as `>2` or `<0.5` stands for any number on that side, and `*` stands for any word.
bool matches(const std::string& answer, const std::string& expected);

/// Prints an object and those below it, with their state and position.
void printTree(const Object& object, int depth = 0);

}  // namespace tocalune::pilot
