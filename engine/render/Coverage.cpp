/*
 * Divides a picture into cells of 16 by 16 pixels and sorts them by alpha into clear, mixed and
 * solid. Coverage::of then takes the largest solid rectangle of cells again and again until none
 * is big enough, and gathers the rest that isn't clear into mixed blocks. Taking a block clears
 * its cells, so that no later block can overlap it; the solid ones must therefore be taken before
 * takeRest.
 */
#include "render/Coverage.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kCellSide = 16;
/// A smaller opaque part saves less than its extra draw call costs.
constexpr int kFewestSolidCells = 64;

enum class Cell { Clear, Mixed, Solid };

struct Block {
  int column = 0;
  int row = 0;
  int columns = 0;
  int rows = 0;
};

class Grid {
 public:
  explicit Grid(const Image& image)
      : image_(image),
        columns_((image.width + kCellSide - 1) / kCellSide),
        rows_((image.height + kCellSide - 1) / kCellSide) {
    for (int row = 0; row < rows_; ++row) {
      for (int column = 0; column < columns_; ++column) cells_.push_back(classify(column, row));
    }
  }

  Block largestSolidBlock() {
    Block best;
    std::vector<int> heights(static_cast<std::size_t>(columns_));
    for (int row = 0; row < rows_; ++row) {
      for (int column = 0; column < columns_; ++column) {
        int rows = heights[column] = at(column, row) == Cell::Solid ? heights[column] + 1 : 0;
        // Tries each width that ends at this cell, while the solid runs going down from this row
        // stay unbroken. Runs of 3, 2 and 4 cells give blocks of 1 by 4, 2 by 2 and 3 by 2, and
        // the last is the largest.
        for (int left = column; left >= 0 && (rows = std::min(rows, heights[left])) > 0; --left) {
          const int columns = column - left + 1;
          if (columns * rows > best.columns * best.rows) best = {left, row - rows + 1, columns, rows};
        }
      }
    }
    return best;
  }

  /// Takes all that is left, as blocks that each go as far right and then as far up as they can.
  std::vector<Rect> takeRest() {
    std::vector<Rect> rects;
    for (int row = 0; row < rows_; ++row) {
      for (int column = 0; column < columns_; ++column) {
        Block block{column, row, 0, 1};
        while (isInked(column + block.columns, row, 1)) ++block.columns;
        if (block.columns == 0) continue;
        while (isInked(column, row + block.rows, block.columns)) ++block.rows;
        rects.push_back(take(block));
      }
    }
    return rects;
  }

  Rect take(const Block& block) {
    for (int row = block.row; row < block.row + block.rows; ++row)
      std::fill_n(&at(block.column, row), block.columns, Cell::Clear);
    const auto pixels = [](int cells) { return static_cast<float>(cells * kCellSide); };
    // Cells at the right and top may stick out: a picture 100 pixels wide has 7 columns, or 112
    // pixels, which are cut back to 100.
    return Rect{pixels(block.column), pixels(block.row), pixels(block.columns), pixels(block.rows)}.overlap(
        Rect::at({}, image_.size()));
  }

 private:
  Cell& at(int column, int row) { return cells_[static_cast<std::size_t>(row * columns_ + column)]; }

  bool isInked(int column, int row, int columns) {
    return row < rows_ && column + columns <= columns_ &&
           std::count(&at(column, row), &at(column, row) + columns, Cell::Clear) == 0;
  }

  // Filtering mixes in the pixels around a cell, so those count too.
  Cell classify(int column, int row) const {
    const int left = std::max(0, column * kCellSide - 1), right = std::min(image_.width, (column + 1) * kCellSide + 1);
    const int bottom = std::max(0, row * kCellSide - 1), top = std::min(image_.height, (row + 1) * kCellSide + 1);
    // `all` stays 255 only if each alpha is 255, and `any` stays 0 only if each is 0; past the
    // loop one of the two holds.
    unsigned all = 255, any = 0;
    for (int y = bottom; y < top; ++y) {
      for (int x = left; x < right; ++x) {
        all &= image_.at(x, y).a;
        any |= image_.at(x, y).a;
      }
      if (all != 255 && any != 0) return Cell::Mixed;
    }
    return any == 0 ? Cell::Clear : Cell::Solid;
  }

  const Image& image_;
  int columns_;
  int rows_;
  std::vector<Cell> cells_;
};

}  // namespace

Coverage Coverage::of(const Image& image) {
  Grid grid(image);
  Coverage coverage;
  // Ends because each block taken clears at least 64 solid cells. Smaller solid blocks are left
  // for takeRest.
  for (Block block; block = grid.largestSolidBlock(), block.columns * block.rows >= kFewestSolidCells;) {
    coverage.solid.push_back(grid.take(block));
  }
  coverage.mixed = grid.takeRest();
  return coverage;
}

}  // namespace engine
