// The popup that makes Brumo's drink: three fruits of a random recipe go into the blender, then milk; the child
// switches it on and tops the mug with ice cream. The level hands it the touches while it is open.
#pragma once

#include "helpers/Draws.h"
#include "helpers/HintAnimation.h"
#include "treatments/Praise.h"
#include "treatments/Ward.h"

namespace clinic {

class JuiceMixer : public Layer {
 public:
  /// From the call of `onFinished` until the popup closes itself.
  static constexpr float kServingSeconds = 4.5f;

  JuiceMixer(Ward& ward, Sprite& backdrop, HintAnimation& hint, Praise& praise, std::function<void()> onFinished);

  bool isOpen() const { return open_; }
  void open();
  /// Gives up: the jar is emptied and the recipe stays.
  void close();

  void press(Vec2 touch);
  void drag(Vec2 touch);
  void release();

 private:
  /// What the drink needs next.
  enum class Stage { Fruit, Milk, Switch, Blending, IceCream };
  struct Fruit {
    int number;
    Vec2 home;
    const char* splash;
    Sprite* sprite = nullptr;
    bool inJar = false;
  };

  void addFruits();
  void addBlender();
  Sprite* addAt(const std::string& picture, Vec2 place, int z) { return addSprite(picture, {.at = place, .z = z}); }

  void takeFruit(Fruit& fruit, Vec2 touch);
  void dragFruit(Vec2 touch);
  void dropIntoJar(Fruit& fruit);
  void takeUtensil(Sprite& utensil, Vec2 place, Vec2 target);
  void pourMilk();
  void blend();
  void pourJuice();
  void addIceCream();
  void shrinkAway(float wait, float backdropWait);
  /// A line that is only said while the popup stays open.
  void sayLater(float wait, const std::string& file, float length);

  Ward& ward_;
  Sprite& backdrop_;
  HintAnimation& hint_;
  Praise& praise_;
  std::function<void()> onFinished_;

  Draws recipe_{6, 3};
  std::vector<Fruit> fruits_;
  std::vector<Sprite*> pieces_;
  Vec2 handStart_;
  Sprite *base_ = nullptr, *jar_ = nullptr, *juiceInJar_ = nullptr, *lid_ = nullptr, *lidShadow_ = nullptr;
  Sprite *mug_ = nullptr, *juiceInMug_ = nullptr, *iceCream_ = nullptr;
  Sprite *carton_ = nullptr, *milkStream_ = nullptr, *juiceStream_ = nullptr, *maker_ = nullptr;
  Sprite *closeButton_ = nullptr, *hand_ = nullptr;
  /// Holds the lines still to come, so that closing the popup can call them off.
  Node* voice_ = nullptr;

  bool open_ = false;
  Stage stage_ = Stage::Fruit;
  Fruit* carriedFruit_ = nullptr;
  /// The carton or the ice-cream maker.
  Sprite* carriedUtensil_ = nullptr;
};

}  // namespace clinic
