#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/render_image.hpp"
#include "engine/vec2.hpp"

namespace eng::art {

// Small painter for generated art: shapes are coverage tests in image
// pixels, sampled four times a pixel for soft edges, blended source-over.
class Painter {
public:
    explicit Painter(Image& image) : image_(image) {}

    // Paints colour wherever `inside(x, y)` holds, within the bounding box given.
    template <class Inside>
    void fill(const Inside& inside, Rgba color, float x0, float y0, float x1, float y1) {
        int ix0 = 0, iy0 = 0, ix1 = 0, iy1 = 0;
        clip_box(x0, y0, x1, y1, ix0, iy0, ix1, iy1);
        for (int y = iy0; y < iy1; ++y) {
            float fy = static_cast<float>(y);
            for (int x = ix0; x < ix1; ++x) {
                float fx = static_cast<float>(x);
                int hits = (inside(fx + 0.25f, fy + 0.25f) ? 1 : 0) + (inside(fx + 0.75f, fy + 0.25f) ? 1 : 0) +
                           (inside(fx + 0.25f, fy + 0.75f) ? 1 : 0) + (inside(fx + 0.75f, fy + 0.75f) ? 1 : 0);
                cover(x, y, color, hits);
            }
        }
    }
    template <class Inside>
    void fill(const Inside& inside, Rgba color) {
        fill(inside, color, 0.0f, 0.0f, static_cast<float>(image_.width), static_cast<float>(image_.height));
    }

    void circle(Vec2 c, float r, Rgba color);
    void ring(Vec2 c, float r_outer, float r_inner, Rgba color);
    void rect(float x, float y, float w, float h, Rgba color);
    void rounded_rect(float x, float y, float w, float h, float radius, Rgba color);
    // Polygon by the even-odd rule.
    void polygon(const std::vector<Vec2>& points, Rgba color);
    // A line through the points with round ends and joins, `radius` half its width.
    void stroke(const std::vector<Vec2>& points, float radius, Rgba color);
    // A disc whose alpha falls from the centre to nothing at its rim (glows, smoke).
    void glow(Vec2 c, float r, Rgba color);
    // Darkens rows towards the bottom and lightens them towards the top of the
    // painted pixels, for a little depth.
    void shade_vertical(float top_gain, float bottom_gain);

    int width() const { return image_.width; }
    Image& image() { return image_; }
    int height() const { return image_.height; }

private:
    void blend(int x, int y, Rgba color, float coverage);
    // Blends `hits` of the pixel's four samples; wholly covered by an opaque
    // colour the pixel is that colour, which is what blending gives.
    void cover(int x, int y, Rgba color, int hits) {
        if (hits == 4 && color.a == 255) {
            std::uint8_t* px =
                image_.rgba.data() +
                (static_cast<std::size_t>(y) * static_cast<std::size_t>(image_.width) + static_cast<std::size_t>(x)) *
                    4u;
            px[0] = color.r;
            px[1] = color.g;
            px[2] = color.b;
            px[3] = 255;
        } else if (hits > 0) {
            blend(x, y, color, static_cast<float>(hits) * 0.25f);
        }
    }
    void clip_box(float x0, float y0, float x1, float y1, int& ix0, int& iy0, int& ix1, int& iy1) const;
    Image& image_;
};

bool inside_polygon(const std::vector<Vec2>& points, float x, float y);
bool near_polyline(const std::vector<Vec2>& points, float radius, float x, float y);
// Points of a regular star (or, with r_inner equal to r_outer, a polygon) of
// `tips` tips, the first pointing up, turned by `turn` radians.
std::vector<Vec2> star_shape(Vec2 c, float r_outer, float r_inner, int tips, float turn = 0.0f);
bool inside_rounded_rect(float x, float y, float w, float h, float radius, float px, float py);

// Hue 0..360, saturation and value 0..1.
Rgba hsv(float hue, float saturation, float value, std::uint8_t alpha = 255);
Rgba scale_rgb(Rgba c, float factor);

}  // namespace eng::art
