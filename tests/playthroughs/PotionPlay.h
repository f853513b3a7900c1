// The touches of the potion popup, for the levels that open it.
#pragma once

#include "support/Child.h"

namespace clinic {

/// The pictures of the ingredients that the recipe board still asks for.
std::vector<std::string> wantedIngredients(const Child& child);
/// Carries one from the shelf to the jar and lets go.
void bringToJar(Child& child, const std::string& ingredient);
/// From the moment that the popup begins to open until the stirring has begun.
void fillAndStir(Child& child);
/// From the moment that the popup begins to open until it has gone.
void mixPotion(Child& child);

}  // namespace clinic
