// What the child sees and does in level 9. Rows count from 0 at the top, objects from 1.
#pragma once

#include "support/Child.h"

namespace clinic::level9 {

Vec2 slotOf(int row);
/// The object whose shadow the row shows, or 0.
int shadowIn(const Child& child, int row);
/// Takes it from the shelf, goes along the shelf's edge and then across to the row, and lets go.
void bring(Child& child, int object, int row);

}  // namespace clinic::level9
