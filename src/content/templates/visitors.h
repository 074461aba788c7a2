#pragma once

#include <vector>

#include "engine/core/template.h"

namespace tocalune {

struct PersonLook;

/// The visitors of the zoo. Each can suffer every prank.
namespace visitors {

Template wellBehaved(const PersonLook& look);
const std::vector<Template>& dayTrippers();
/// One for each errand, with a badge that shows it while it is current.
const std::vector<Template>& taskVisitors();
const std::vector<Template>& naughtyOnes();

}  // namespace visitors
}  // namespace tocalune
