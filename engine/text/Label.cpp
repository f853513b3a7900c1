/*
 * Draws a line of text with FreeType into an image that becomes the label's texture. The
 * constructor finds and opens the font, `decodeUtf8` turns the bytes into characters, and
 * `typeset` measures them, then has `stamp` copy the glyphs in one by one. The image's rows count
 * upwards from the bottom, FreeType's downwards from the top.
 */
#include "text/Label.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <bit>

#include "core/Services.h"
#include "storage/Files.h"

namespace engine {
namespace {

/// FreeType counts in 64ths of a pixel.
constexpr int wholePixels(FT_Pos length) { return static_cast<int>(length / 64); }

// The count of leading one bits tells a byte's part: none for ASCII, one for a continuation, more
// for the start of a longer character. For C3 A9, C3 has two and leaves 3, then A9 adds its six
// bits: 3 * 64 + 41 = 233, which is é.
std::u32string decodeUtf8(const std::string& text) {
  std::u32string characters;
  for (const unsigned char byte : text) {
    const int leadingOnes = std::countl_one(byte);
    if (leadingOnes == 1 && !characters.empty()) {
      characters.back() = characters.back() << 6 | (byte & 0x3f);
    } else {
      characters.push_back(byte & (0x7f >> leadingOnes));
    }
  }
  return characters;
}

void stamp(const FT_Bitmap& glyph, int left, int top, Image& line) {
  for (int row = 0; row < static_cast<int>(glyph.rows); ++row) {
    for (int column = 0; column < static_cast<int>(glyph.width); ++column) {
      const int x = left + column, y = top - row;
      if (x < 0 || x >= line.width || y < 0 || y >= line.height) continue;
      // Neighbouring glyphs may overlap, so the stronger ink stays. Equal channels make white with
      // its alpha already multiplied in.
      const std::uint8_t ink = std::max(line.at(x, y).a, glyph.buffer[row * glyph.pitch + column]);
      line.at(x, y) = {ink, ink, ink, ink};
    }
  }
}

Image typeset(FT_Face face, const std::u32string& text) {
  constexpr int kMargin = 2, kLongestSide = 2048;
  int width = 2 * kMargin;
  for (const char32_t character : text) {
    // Adding 32, half a pixel, rounds the advance to the nearest pixel: 672 / 64 is 10.5 and gives
    // 11. The drawing pass must round alike, or the text would not fit the measured width.
    if (FT_Load_Char(face, character, FT_LOAD_NO_HINTING) == 0) width += wholePixels(face->glyph->advance.x + 32);
  }
  const FT_Size_Metrics& metrics = face->size->metrics;
  Image line(std::clamp(width, 1, kLongestSide),
             std::clamp(wholePixels(metrics.ascender - metrics.descender), 1, kLongestSide));

  int pen = kMargin;
  // The descender is negative below the baseline, so -320 puts the baseline 5 rows up.
  const int baseline = -wholePixels(metrics.descender);
  for (const char32_t character : text) {
    if (FT_Load_Char(face, character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP | FT_LOAD_RENDER) != 0) continue;
    const FT_GlyphSlot glyph = face->glyph;
    // `bitmap_top` counts the rows from the baseline to the glyph's top, so the topmost row has an
    // index one less.
    stamp(glyph->bitmap, pen + glyph->bitmap_left, baseline + glyph->bitmap_top - 1, line);
    pen += wholePixels(glyph->advance.x + 32);
  }
  return line;
}

}  // namespace

Label::Label(std::string text, const std::string& font, int fontSize) : text_(std::move(text)) {
  const std::string file = font + ".ttf";
  const auto path = files().findAsset(file);
  FT_Library library = nullptr;
  if (!path || FT_Init_FreeType(&library) != 0) return;

  FT_Face face = nullptr;
  if (FT_New_Face(library, path->c_str(), 0, &face) == 0 &&
      FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(fontSize)) == 0) {
    setTexture(make<ImageTexture>(typeset(face, decodeUtf8(text_))));
  } else {
    reportMissing(file, "damaged font");
  }
  // This also frees the face, if one was opened.
  FT_Done_FreeType(library);
}

}  // namespace engine
