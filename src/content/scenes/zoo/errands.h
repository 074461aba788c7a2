#pragma once

namespace tocalune {

struct Zoo;

/// The chain of tasks, the five lost things and the guidance line. It comes after the places that they lead to.
void addErrands(Zoo& zoo);

}  // namespace tocalune
