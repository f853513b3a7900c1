// The title screen: Brumo and the snowman in front of the clinic, the Play button, and the music and voice switches.
#pragma once

#include "helpers/ParticleSetup.h"
#include "screens/FrontScreen.h"

namespace clinic {

class Main_Screen : public FrontScreen {
 public:
  static Ref<Scene> scene() { return Scene::of<Main_Screen>("title"); }
  Main_Screen();
  /// Starts reading the characters and the largest picture, which would make the first frame long: hold on to the
  /// pictures until the title is made.
  static std::vector<Ref<Texture>> readAhead();

  void keyBackClicked() override;

 private:
  enum class Choice { None, Map, Language };

  void addScenery();
  void addButtons();
  void addBrumo();

  void titleVocal();
  void titleSound() { titleTapLocked_ = false; }
  void touchOnOff() { setTouchEnabled(true); }
  void showCustomPopup();
  void show_more();

  void SnowManAnimation();
  void BrumoAnimation();
  void randomEffects();

  void touchBegan(Vec2 point) override;
  void tapLanguageButton();
  void tapTitle();
  void tapMusicSwitch();
  void tapVoiceSwitch();
  void tapPlay();
  void callFunction();

  SkeletonAnimation* snowman_ = nullptr;
  SkeletonAnimation* brumo_ = nullptr;
  Sprite* title_ = nullptr;
  Sprite* playButton_ = nullptr;
  Sprite* musicSwitch_ = nullptr;
  Sprite* voiceSwitch_ = nullptr;
  Sprite* languageButton_ = nullptr;
  ParticleSetup* bursts_ = nullptr;

  bool titleTapLocked_ = false;
  Choice choice_ = Choice::None;
};

}  // namespace clinic
