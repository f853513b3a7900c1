// The touches that make the eye drops in the perfume maker. The finger goes to where things are seen.
#pragma once

#include "support/Child.h"

namespace clinic {

/// From the moment that the maker opens until it has closed itself, for any recipe.
void makeEyeDrops(Child& child);

/// Waits for the maker to grow, and reads its recipe from left to right.
std::vector<int> readPerfumeRecipe(Child& child);
/// The button on the shelf.
Sprite& perfumeBottle(const Child& child, int bottle);
/// Waits until the shelf takes taps, taps the bottle and drags it to the bowl.
void bringBottleToBowl(Child& child, int bottle);

}  // namespace clinic
