// The row of buttons at the top of every level: previous level, next level, and back to the map.
#pragma once

#include "app/Game.h"

namespace clinic {

class SettingPanal : public Layer {
 public:
  /// For the level in `game.whichlevel`, which must be the panel's parent.
  SettingPanal();

  /// Moves the buttons out of the way of a tool or a popup, and back.
  void hideSettingPanal();
  void showSettingPanal();
  /// The last level's end: the menu button flips away, and no button is left to use.
  void open_settingpanel();

  MenuItem* nextButton = nullptr;

  /// Saves a picture of the level and opens the app's share sheet. No button leads here.
  void Share();

 private:
  MenuItem* addButton(const std::string& picture, Vec2 place, int z, void (SettingPanal::*callback)());
  void Menu();
  void Prev() { leaveFor(game.whichlevel - 1, *previousButton_); }
  void Next() { leaveFor(game.whichlevel + 1, *nextButton); }
  void leaveFor(int level, MenuItem& button);
  void touchonSetting();
  void fun_settingTouchOff();

  MenuItem* previousButton_ = nullptr;
  MenuItem* menuButton_ = nullptr;
};

}  // namespace clinic
