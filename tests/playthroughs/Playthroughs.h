// Each takes its level from the moment that its iris has opened to its end, by touches alone and for any seed.
#pragma once

#include "support/Child.h"

namespace clinic {

void playLevel1(Child& child);
void playLevel2(Child& child);
void playLevel3(Child& child);
void playLevel4(Child& child);
void playLevel5(Child& child);
void playLevel6(Child& child);
void playLevel7(Child& child);
void playLevel8(Child& child);
void playLevel9(Child& child);
void playLevel(Child& child, int number);

/// From the splash through the title, the map and all nine levels, and back to the map.
void playWholeGame(Child& child, const std::function<void(int level)>& onLevelEnd = {});

}  // namespace clinic
