// The level map: a village with a numbered board for each level. The ambulance drives to the board that is tapped.
#pragma once

#include "screens/Ambulance.h"
#include "screens/FrontScreen.h"

namespace clinic {

class Level : public FrontScreen {
 public:
  static Ref<Scene> scene() { return Scene::of<Level>("map"); }
  Level();

  void keyBackClicked() override;

 private:
  void addVillage();
  void addBoard(int number);
  Node& board(int number) const { return *childWithTag(number); }

  void setTouchON();
  void show_fulladd();

  void touchBegan(Vec2 point) override;
  void tapHomeButton();
  void tapLanguageButton();
  void call_multi() { openChooser(100000); }
  void tapBoard(int number);
  void particles();
  void level_redirect();
  void leaveForTitle(float seconds);

  Ambulance* ambulance_ = nullptr;
  Sprite* homeButton_ = nullptr;
  Sprite* languageButton_ = nullptr;
};

}  // namespace clinic
