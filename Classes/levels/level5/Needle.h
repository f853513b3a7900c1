// The three tears in Brumo's coat, and the needle that stitches each of them by itself once it is led there.
#pragma once

#include "levels/level5/BrumosTool.h"

namespace clinic {

class Needle : public BrumosTool {
 public:
  explicit Needle(const Setting& setting);

  void take(Vec2 touch) override;
  bool drag(Vec2 touch) override;
  void putBack() override;

 private:
  struct Seam;
  struct Tear {
    const Seam& seam;
    Sprite* cloth;
    Sprite* ring;
  };

  void niddleAction(const Tear& tear);
  void niddle_Com();

  Sprite* needle_;
  std::vector<Tear> tears_;
  std::size_t begun_ = 0;
  std::size_t mended_ = 0;
};

}  // namespace clinic
