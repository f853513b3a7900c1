// The steps of level 1, for tests that take them in another order or break off half-way.
#pragma once

#include "support/Child.h"

namespace clinic::level1 {

/// Waits until touch is on and presses a tool's icon.
void take(Child& child, int tool);

void brushTeeth(Child& child);
void findKey(Child& child);
void hangKey(Child& child, int key);
void mendKey(Child& child);
void combBeard(Child& child);

void openMixer(Child& child);
/// The numbers of the three fruits on the recipe card.
std::vector<int> readRecipe(const Child& child);
void dropFruit(Child& child, int fruit);
void pourMilk(Child& child);
void makeJuice(Child& child);
void giveJuice(Child& child);

void changeCoat(Child& child);

}  // namespace clinic::level1
