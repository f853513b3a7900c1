/*
 * Queues textured quads and sends them to GL in batches. draw only puts a quad on the list; flush
 * has the list drop hidden parts, and batch gathers the rest as triangles until the texture or
 * blend changes. Since the device transform is applied during the flush, drawing must be closed by
 * endFrame before the next begin replaces it, and changes of the clip or colour mask flush first.
 */
#include "render/Renderer.h"

#include <GLES2/gl2.h>

#include <array>

#include "core/Log.h"

namespace engine {
namespace {

enum Attribute : GLuint { kPosition, kTexturePoint, kTint };

constexpr const char* kVertexShader = R"(
  attribute vec2 position;
  attribute vec2 texturePoint;
  attribute vec4 tint;
  varying vec2 point;
  varying lowp vec4 color;
  void main() {
    gl_Position = vec4(position, 0.0, 1.0);
    point = texturePoint;
    color = tint;
  })";

constexpr const char* kFragmentShader = R"(
  #ifdef GL_FRAGMENT_PRECISION_HIGH
  precision highp float;
  #else
  precision mediump float;
  #endif
  uniform sampler2D picture;
  varying vec2 point;
  varying lowp vec4 color;
  void main() { gl_FragColor = texture2D(picture, point) * color; })";

GLuint buildProgram() {
  const GLuint program = glCreateProgram();
  for (const auto& [type, source] :
       {std::pair{GL_VERTEX_SHADER, kVertexShader}, {GL_FRAGMENT_SHADER, kFragmentShader}}) {
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
  }
  // Takes effect only at the link, so it must come before it; begin and drawBatch rely on these
  // numbers.
  glBindAttribLocation(program, kPosition, "position");
  glBindAttribLocation(program, kTexturePoint, "texturePoint");
  glBindAttribLocation(program, kTint, "tint");
  glLinkProgram(program);

  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (!linked) logInfo("The sprite shader did not build");
  return program;
}

GLenum glFactor(BlendFactor factor) {
  // In the order of BlendFactor, whose value is the index.
  constexpr std::array<GLenum, 5> kFactors{GL_ZERO, GL_ONE, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_DST_ALPHA};
  return kFactors[static_cast<std::size_t>(factor)];
}

// Written so that a NaN side counts as empty too.
bool isEmpty(const Rect& rect) { return !(rect.width > 0 && rect.height > 0); }

}  // namespace

Renderer::~Renderer() {
  if (program_ != 0) glDeleteProgram(program_);
}

void Renderer::forgetContext() {
  ++contextNumber_;
  // The name died with its context, so it isn't deleted; the next begin builds a new program, and
  // textures see the new number when they are bound.
  program_ = 0;
}

void Renderer::beginFrame(Size pixels, Size window) {
  drawCalls_ = 0;
  ++frameNumber_;
  begin(pixels, window, false, kBlack);
}

void Renderer::beginTexture(Size size, std::optional<Color> clear) { begin(size, size, true, clear); }

void Renderer::begin(Size pixels, Size window, bool topRowFirst, std::optional<Color> clear) {
  pixels_ = pixels;
  window_ = Rect::at({}, window);
  const float up = topRowFirst ? -1 : 1;
  // Maps the window to -1 to 1. In a window 600 high, y = 150 gives -0.5 on screen, and 0.5 in a
  // texture, whose rows start at the top.
  toDevice_ = {2 / window.width, 0, 0, up * 2 / window.height, {-1, -up}};

  if (program_ == 0) program_ = buildProgram();
  glUseProgram(program_);
  for (const GLuint attribute : {kPosition, kTexturePoint, kTint}) glEnableVertexAttribArray(attribute);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_DITHER);
  glViewport(0, 0, static_cast<GLsizei>(pixels.width), static_cast<GLsizei>(pixels.height));
  if (clear) {
    glClearColor(clear->r / 255.f, clear->g / 255.f, clear->b / 255.f, clear->a / 255.f);
    glClear(GL_COLOR_BUFFER_BIT);
  }
}

void Renderer::draw(const Ref<Texture>& texture, const Rect& part, const Rect& place, const Affine& toWorld, Color tint,
                    Blend blend) {
  const bool fadedAway = tint.a == 0 && blend.ignoresClearPixels();
  const Rect inPicture = part.overlap(Rect::at({}, texture->size()));
  if (fadedAway || isEmpty(inPicture) || !toWorld.bounds(place).intersects(window_)) return;

  // The scale comes from the whole part asked for, not from what overlaps the picture, so a part
  // that sticks out isn't stretched. With a scale of 2, part.x = 10 and place.x = 100, the shift
  // becomes 2 * -10 + 100 = 80, and pixel 10 lands on 100.
  Affine pixelsToPlace = Affine::of(place.origin(), 0, {place.width / part.width, place.height / part.height});
  pixelsToPlace.shift = pixelsToPlace(-part.origin());
  list_.add({texture, inPicture, toWorld * pixelsToPlace, tint, blend});
}

void Renderer::flush() {
  list_.drain([this](const Quad& quad, const Rect& part) { batch(quad, part); });
  drawBatch();
}

void Renderer::batch(const Quad& quad, const Rect& part) {
  if (quad.texture != batchTexture_ || quad.blend != batchBlend_) {
    drawBatch();
    batchTexture_ = quad.texture;
    batchBlend_ = quad.blend;
  }
  const Affine toDevice = toDevice_ * quad.pixelsToWorld;
  const Size size = quad.texture->size();
  const auto corner = [&](float x, float y) {
    // Parts count y from the bottom and texture rows from the top, so y = 16 of 64 becomes 0.75.
    return Vertex{toDevice({x, y}), {x / size.width, 1 - y / size.height}, quad.tint};
  };
  const Vertex lowerRight = corner(part.right(), part.y), upperLeft = corner(part.x, part.top());
  vertices_.insert(vertices_.end(), {corner(part.x, part.y), lowerRight, upperLeft, upperLeft, lowerRight,
                                     corner(part.right(), part.top())});
}

void Renderer::drawBatch() {
  if (vertices_.empty()) return;
  if (batchBlend_ == kBlendReplace) {
    glDisable(GL_BLEND);
  } else {
    glEnable(GL_BLEND);
    glBlendFunc(glFactor(batchBlend_.source), glFactor(batchBlend_.destination));
  }
  batchTexture_->bind();
  // GL reads these straight from the vector during glDrawArrays, so it mustn't change until then.
  glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertices_.front().position);
  glVertexAttribPointer(kTexturePoint, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertices_.front().texturePoint);
  glVertexAttribPointer(kTint, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &vertices_.front().tint);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
  ++drawCalls_;
  vertices_.clear();
  // A reference kept here would make the texture look used to TextureCache::dropUnused, which
  // counts owners.
  batchTexture_.reset();
}

void Renderer::setClip(std::optional<Rect> clip) {
  flush();
  if (!clip) {
    glDisable(GL_SCISSOR_TEST);
    return;
  }
  const Affine deviceToPixels{pixels_.width / 2, 0, 0, pixels_.height / 2, pixels_.centre()};
  // With 800 units across 1600 pixels, x = 100 goes to -0.75 and then to pixel 200. Taking the
  // bounds also puts the corners in order where y is flipped.
  const Rect box = (deviceToPixels * toDevice_).bounds(clip->overlap(window_));
  const auto whole = [](float value) { return static_cast<GLint>(std::lround(value)); };
  glEnable(GL_SCISSOR_TEST);
  glScissor(whole(box.x), whole(box.y), whole(box.width), whole(box.height));
}

void Renderer::setColorMask(bool red, bool green, bool blue, bool alpha) {
  flush();
  glColorMask(red, green, blue, alpha);
}

}  // namespace engine
