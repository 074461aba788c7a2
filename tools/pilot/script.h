#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tocalune::pilot {

/// Why a script cannot go on.
class Failure : public std::runtime_error {
public:
    Failure(std::string_view expected, std::string_view found);
};

using Words = std::vector<std::string>;

/// Words end at a space, unless it stands in double quotes; a `#` outside quotes begins a comment.
Words splitLine(std::string_view line);

bool isNumber(const std::string& word);
/// Fails unless the whole word is a finite number.
float toNumber(const std::string& word);
/// Fails unless the word is one of the two.
bool toSwitch(const std::string& word, std::string_view on, std::string_view off);

}  // namespace tocalune::pilot
