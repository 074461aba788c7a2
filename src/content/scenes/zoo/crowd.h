#pragma once

namespace tocalune {

struct Zoo;

/// The visitors who come to the baby monkey's cage, and those who stroll along the paths. The baby monkey must be
/// there already.
void addCrowd(Zoo& zoo);

}  // namespace tocalune
