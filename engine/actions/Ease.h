// Ways to bend an action's progress.
#pragma once

namespace engine {

enum class Ease { Linear, Out, BackIn, BackOut, BackInOut, ElasticOut, BounceOut };

/// Leaves 0 and 1 as they are. The back and elastic eases overshoot in between.
float eased(Ease ease, float progress);

}  // namespace engine
