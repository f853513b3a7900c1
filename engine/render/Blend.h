// How a picture's pixels are combined with those under it.
#pragma once

namespace engine {

enum class BlendFactor { Zero, One, SrcAlpha, OneMinusSrcAlpha, DstAlpha };

struct Blend {
  BlendFactor source;
  BlendFactor destination;

  /// Whether a transparent pixel leaves what is under it as it is.
  constexpr bool ignoresClearPixels() const {
    return destination == BlendFactor::One || destination == BlendFactor::OneMinusSrcAlpha;
  }
  constexpr bool operator==(const Blend&) const = default;
};

inline constexpr Blend kBlendNormal{BlendFactor::One, BlendFactor::OneMinusSrcAlpha};
inline constexpr Blend kBlendAdd{BlendFactor::One, BlendFactor::One};
inline constexpr Blend kBlendReplace{BlendFactor::One, BlendFactor::Zero};

}  // namespace engine
