// What all nine levels share: the start-up, the squeezed layer with its snow and buttons, and the way out.
#pragma once

#include "helpers/Rig.h"
#include "treatments/Ward.h"

namespace clinic {

class LevelBase : public Ward {
 public:
  struct Values {
    int number;
    /// The name that analytics knows it by.
    const char* screenName;
    int settingPanalZ;
    /// Of the layer for bursts at targets and the level-end burst.
    int burstZ;
    Vec2 snowPlace{384, 1100};
    int snowZ = 150000;
    /// The length of the iris when the back key leaves the level.
    float leaveSeconds = 0.5f;
    bool backKeyStopsEffects = true;
  };

  /// Closes a popup if one is open, else goes back to the map. It works from the fifth second on.
  void keyBackClicked() override;

 protected:
  /// Touch is off until the level turns it on.
  explicit LevelBase(const Values& values);

  /// The back key's turn: close whatever is open and give true, or give false.
  virtual bool closePopup() { return false; }

  /// Stretched so that it still fills the screen in the squeezed level.
  static Sprite* addBackground(Node& parent, const std::string& picture);
  static SkeletonAnimation* addCharacter(Node& parent, const Rig& rig, const Placement& placement);

  /// The level-end burst, and a closing line that starts at once and is not cut off by it.
  void celebrate(float burstWait, const std::string& closingLine = "");

  void onExit() override;

 private:
  Values values_;
};

}  // namespace clinic
