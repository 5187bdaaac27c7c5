#pragma once

#include <functional>
#include <vector>

#include "engine/render_image.hpp"
#include "engine/vec2.hpp"

namespace eng::art {

// Small painter for generated art: shapes are coverage tests in image
// pixels, sampled four times a pixel for soft edges, blended source-over.
class Painter {
 public:
  explicit Painter(Image& image) : image_(image) {}

  using Inside = std::function<bool(float x, float y)>;
  // Paints colour wherever `inside` holds, within the bounding box given.
  void fill(const Inside& inside, Rgba color, float x0, float y0, float x1, float y1);
  void fill(const Inside& inside, Rgba color) {
    fill(inside, color, 0.0f, 0.0f, static_cast<float>(image_.width), static_cast<float>(image_.height));
  }

  void circle(Vec2 c, float r, Rgba color);
  void ring(Vec2 c, float r_outer, float r_inner, Rgba color);
  void rect(float x, float y, float w, float h, Rgba color);
  void rounded_rect(float x, float y, float w, float h, float radius, Rgba color);
  // Polygon by the even-odd rule.
  void polygon(const std::vector<Vec2>& points, Rgba color);
  // Darkens rows towards the bottom and lightens them towards the top of the
  // painted pixels, for a little depth.
  void shade_vertical(float top_gain, float bottom_gain);

  int width() const { return image_.width; }
  int height() const { return image_.height; }

 private:
  void blend(int x, int y, Rgba color, float coverage);
  Image& image_;
};

bool inside_polygon(const std::vector<Vec2>& points, float x, float y);
bool inside_rounded_rect(float x, float y, float w, float h, float radius, float px, float py);

// Hue 0..360, saturation and value 0..1.
Rgba hsv(float hue, float saturation, float value, std::uint8_t alpha = 255);
Rgba scale_rgb(Rgba c, float factor);

}  // namespace eng::art
