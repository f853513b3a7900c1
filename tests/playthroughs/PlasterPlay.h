// The touches that decorate the plaster, for the two levels that have one.
#pragma once

#include "support/Child.h"

namespace clinic {

/// Waits for the plaster view, fills, draws and adds stickers, and closes it with its button.
void decoratePlaster(Child& child);

}  // namespace clinic
