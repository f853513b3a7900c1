// The hook. Carried to the nose, it opens a maze, through whose corridors the child leads it to the dirt.
#pragma once

#include "helpers/HintAnimation.h"
#include "treatments/ToolPanel.h"
#include "treatments/Ward.h"

namespace clinic {

class HookMaze {
 public:
  /// `onCleared` is called once, when the dirt is out.
  HookMaze(Ward& ward, ToolPanel& panel, ToolNumber tool, std::function<void()> onCleared);

  /// In hand, and not in the maze.
  bool isCarried() const { return state_ == State::Carried; }
  void take();
  /// While the maze is open every touch is its business, and this gives true.
  bool touchPopup(Vec2 touch);
  /// These two do nothing unless the hook is in hand, on its way to the nose or inside the maze.
  void drag(Vec2 touch);
  void release();
  /// By hand. Dirt that the hook has reached already counts as out. False if the maze isn't open.
  bool close();

 private:
  enum class State { Resting, Carried, AtEntrance, Led, Pulling };

  bool isOpen() const { return state_ != State::Resting && state_ != State::Carried; }
  void carry(Vec2 touch);
  void open();
  /// The hand waits a second before each trace: hidden when the maze starts, in sight where it stands on a release.
  void showTheWay(bool waitsInSight = false);
  void lead(Vec2 touch);
  bool isInCorridor() const;
  void warnOfWall();
  void pull();
  void fun_anim();
  void close_tool5();
  void goHome();

  Ward& ward_;
  ToolPanel& panel_;
  ToolNumber tool_;
  std::function<void()> onCleared_;
  HintAnimation* noseRing_;
  Sprite* hook_;
  Layer* maze_;
  Sprite* closeButton_;
  Sprite* hand_;
  Sprite* wallRing_;
  std::vector<Sprite*> corridors_;
  /// The stretches of passage that show clean, one after the other, as the dirt comes out.
  std::vector<Sprite*> rinsed_;
  EffectId pullSound_ = 0;
  State state_ = State::Resting;
  bool cleared_ = false;
};

}  // namespace clinic
