// One of a level's five tools. Levels name theirs in an enum that counts from 1, which converts to this.
#pragma once

#include <array>
#include <cstddef>
#include <type_traits>

namespace clinic {

inline constexpr int kToolCount = 5;

template <class T>
using PerTool = std::array<T, kToolCount>;

struct ToolNumber {
  constexpr ToolNumber(int number) : index(static_cast<std::size_t>(number - 1)) {}
  template <class Tool>
  requires std::is_enum_v<Tool>
  constexpr ToolNumber(Tool tool) : ToolNumber(static_cast<int>(tool)) {}

  std::size_t index;
};

}  // namespace clinic
