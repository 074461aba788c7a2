#pragma once

#include <string_view>

/// The publisher's pages, set when the game is configured for building. A button whose link is empty is not shown.
namespace tocalune::links {

extern const std::string_view privacy;
extern const std::string_view moreGames;

}  // namespace tocalune::links
