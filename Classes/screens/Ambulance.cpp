/*
 * Turns a table of road bends into the ambulance's place at a stop and its drives between stops.
 * Each stretch pairs an end point with the picture to show on the way there, and starts wherever
 * the previous one ended, so the order of the table is the route itself.
 */
#include "screens/Ambulance.h"

#include "helpers/Motions.h"

namespace clinic {
namespace {

constexpr const char* kUpLeft = "ambulance_1.png";
constexpr const char* kUpRight = "ambulance_2.png";
constexpr const char* kDownLeft = "ambulance_3.png";
constexpr const char* kDownRight = "ambulance_4.png";

constexpr float kStretchSeconds = 0.5f;

/// A straight piece of road.
struct Stretch {
  const char* picture;
  Vec2 end;
};

/// The road between two neighbouring stops. The way back ends near the stop, not on it.
struct Leg {
  std::vector<Stretch> forward;
  std::vector<Stretch> backward;
};

// No leg leads to stop 1, so its arrival is given here.
constexpr Stretch kFirstStop{kDownLeft, {526, 133}};

const Leg& legAfter(int stop) {
  static const std::array<Leg, kLevelCount - 1> kLegs{{
      {{{kDownLeft, {505, 120}}, {kUpLeft, {413, 163}}}, {{kDownRight, {487, 119}}, {kUpRight, {526, 130}}}},
      {{{kDownLeft, {358, 137}}, {kUpLeft, {254, 188}}},
       {{kDownRight, {332, 136}}, {kUpRight, {402, 165}}, {kDownRight, {422, 158}}}},
      {{{kUpLeft, {240, 207}}, {kUpRight, {323, 265}}}, {{kDownLeft, {232, 207}}, {kDownRight, {251, 187}}}},
      {{{kUpRight, {518, 377}}}, {{kDownLeft, {343, 272}}}},
      {{{kUpRight, {597, 424}}, {kUpLeft, {470, 502}}}, {{kDownRight, {580, 439}}, {kDownLeft, {532, 385}}}},
      {{{kUpLeft, {374, 566}}, {kUpRight, {408, 612}}}, {{kDownLeft, {367, 581}}, {kDownRight, {464, 506}}}},
      {{{kUpRight, {516, 682}}, {kUpLeft, {466, 724}}}, {{kDownRight, {511, 688}}, {kDownLeft, {413, 616}}}},
      {{{kUpLeft, {382, 767}}}, {{kDownRight, {382, 767}}, {kDownRight, {466, 724}}}},
  }};
  // The leg after stop 1 is entry 0. A stop below 1 throws, and so does the last one, as no leg
  // follows it.
  return kLegs.at(stop - 1);
}

}  // namespace

Ambulance::Ambulance(int stop) {
  // Stop 4 takes the end of the leg after stop 3: `kUpRight` at {323, 265}, as if it had just
  // driven up.
  const Stretch& arrival = stop == 1 ? kFirstStop : legAfter(stop - 1).forward.back();
  setPicture(arrival.picture);
  setPosition(arrival.end);
  run(pulse(0.2f, {1, 1.04f}, {1, 0.99f}));
}

Action Ambulance::route(int from, int to) {
  std::vector<Action> steps;
  const auto drive = [&steps](const std::vector<Stretch>& stretches) {
    for (const auto& [picture, end] : stretches)
      steps.push_back(sequence(ImageChange(picture), moveTo(kStretchSeconds, end)));
  };
  for (int stop = from; stop < to; ++stop) drive(legAfter(stop).forward);
  // A leg is stored under its lower stop: from 3 to 1 this drives the backward halves of legs 2
  // and 1. With `from` equal to `to` neither loop runs.
  for (int stop = from; stop > to; --stop) drive(legAfter(stop - 1).backward);
  return sequence(std::move(steps));
}

}  // namespace clinic
