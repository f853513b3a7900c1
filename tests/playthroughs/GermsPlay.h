// The touches of the germs cleaning layer, for the levels that have it.
#pragma once

#include "support/Child.h"

namespace clinic {

/// Waits until the germ is big enough to see, and taps it. They count from 1.
void blastGerm(Child& child, int germ);
/// From before the layer grows until it has gone.
void blastAllGerms(Child& child);

}  // namespace clinic
