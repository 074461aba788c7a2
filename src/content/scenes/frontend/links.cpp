/*
 * Turns the two link settings of the build into constants.
 */
#include "content/scenes/frontend/links.h"

namespace tocalune::links {

const std::string_view privacy = TOCALUNE_PRIVACY_LINK;
const std::string_view moreGames = TOCALUNE_MORE_GAMES_LINK;

}  // namespace tocalune::links
