// A colour of four bytes.
#pragma once

#include <algorithm>
#include <cstdint>

namespace engine {

// Nothing in a value tells whether it is premultiplied, so the caller has to keep track.
struct Color {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 255;

  /// From channels between 0 and 1; anything else is clamped.
  static constexpr Color fromUnit(float r, float g, float b, float a) {
    // Rounds to the nearest byte: 0.5 gives 128. NaN fails the comparison and gives 0.
    const auto byte = [](float unit) {
      return static_cast<std::uint8_t>(unit > 0 ? std::min(unit, 1.f) * 255 + .5f : 0);
    };
    return {byte(r), byte(g), byte(b), byte(a)};
  }

  constexpr Color premultiplied() const {
    // Adding 127 rounds to nearest: 200 at alpha 128 gives 100.
    const auto times = [this](int channel) { return static_cast<std::uint8_t>((channel * a + 127) / 255); };
    return {times(r), times(g), times(b), a};
  }
  constexpr Color unpremultiplied() const {
    if (a == 0) return {0, 0, 0, 0};
    const auto over = [this](int channel) {
      // Rounding loses a little: 100 at alpha 128 comes back as 199, not 200. The limit catches
      // channels that are greater than their alpha.
      return static_cast<std::uint8_t>(std::min(255, (channel * 255 + a / 2) / a));
    };
    return {over(r), over(g), over(b), a};
  }
  constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kTransparent{0, 0, 0, 0};

}  // namespace engine
