// The last level is a game: the child takes things from Brumo's shelf and lays each on its shadow.
#pragma once

#include "levels/LevelBase.h"
#include "levels/level9/ShadowRow.h"

namespace clinic {

class Level_9 : public LevelBase {
 public:
  static Ref<Scene> scene() { return Scene::of<Level_9>("level 9"); }
  /// Starts reading its characters, for a screen that is about to open it.
  static void readAhead();
  Level_9();

 private:
  struct Object {
    int number;
    Vec2 home;
    Sprite* sprite;
  };

  void set_charetr();
  void set_charcter_panel_objects();
  void Char1anim();

  void touchBegan(Vec2 point) override;
  void touchMoved(Vec2 point) override;
  void touchEnded(Vec2 point) override;

  void accept(ShadowRow& row);
  void refuse(const ShadowRow& rightRow);
  void sendHome();
  /// It takes the place of a line that has not begun yet.
  void say(const char* line, float wait);
  void vocal_mathod() { playEffect(nextLine_); }
  void check_continue_tool();

  Draws draws_;
  SkeletonAnimation* brumo_ = nullptr;
  std::vector<ShadowRow*> rows_;
  /// The objects that have not found their shadows.
  std::vector<Object> shelf_;
  std::optional<Object> carried_;
  Sprite* hand_ = nullptr;
  const char* nextLine_ = "";
  bool hasAdvised_ = false;
};

}  // namespace clinic
