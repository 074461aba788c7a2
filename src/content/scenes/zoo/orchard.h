#pragma once

namespace tocalune {

struct Zoo;

/// The yard's fruit trees, which drop their fruit when shaken.
void addOrchard(Zoo& zoo);

}  // namespace tocalune
