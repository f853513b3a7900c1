// Four ways to make a sprite wobble like jelly. Each ends at scale 1.
#pragma once

#include "app/Game.h"

namespace clinic::MyEffect {

void BouncingJelly(Node& sprite, float step, float wait);
void SmartJelly(Node& sprite, float springSeconds, float squashSeconds);
void SimpleJelly(Node& sprite, float step);
void ShakingJelly(Node& sprite, float step);

}  // namespace clinic::MyEffect
