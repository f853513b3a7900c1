/*
 * Keeps a rub's sound from starting again until actionfinished, scheduled or called directly,
 * clears the recent_ flag.
 */
#include "treatments/Rubbing.h"

namespace clinic {

bool RubbingSound::playUnlessRecent() {
  if (std::exchange(recent_, true)) return false;
  id_ = audio().playEffect(file_);
  scheduleOnce(&RubbingSound::actionfinished, gap_);
  return true;
}

void RubbingSound::restartUnlessRecent() {
  if (!recent_) stop();
  playUnlessRecent();
}

}  // namespace clinic
