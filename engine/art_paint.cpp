/*
 * Rasterises shapes into an RGBA byte image with soft edges. A shape becomes an inside test plus a
 * bounding box; clip_box cuts the box to the image, four samples a pixel are tested, and the
 * number of hits sets how strongly blend lays the colour down. circle, ring, rect and stroke go
 * through the shared fill loop, while rounded_rect and polygon walk the pixels themselves to reuse
 * work along rows and columns, and glow blends by distance instead of hits. The image is the
 * shared state, so calls must run from back to front, and shade_vertical changes whatever has been
 * painted before it.
 */
#include "engine/art_paint.hpp"

#include <algorithm>
#include <cmath>

namespace eng::art {

namespace {
// The negated comparison sends NaN to 0 along with the negatives, since casting NaN to an integer
// is undefined. Adding a half rounds to the nearest byte, so 127.5 gives 128.
std::uint8_t clamp_byte(float v) {
    if (!(v > 0.0f)) return 0;
    if (v >= 255.0f) return 255;
    return static_cast<std::uint8_t>(v + 0.5f);
}
}  // namespace

// Source-over with straight (not premultiplied) alpha. White at coverage 0.5 over opaque black has
// sa 0.5, da 1 and out_a 1, so each channel becomes 127.5, stored as 128, and the pixel stays
// opaque.
void Painter::blend(int x, int y, Rgba color, float coverage) {
    if (coverage <= 0.0f || x < 0 || y < 0 || x >= image_.width || y >= image_.height) return;
    std::uint8_t* px =
        image_.rgba.data() +
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(image_.width) + static_cast<std::size_t>(x)) * 4u;
    float sa = (static_cast<float>(color.a) / 255.0f) * coverage;
    float da = static_cast<float>(px[3]) / 255.0f;
    float out_a = sa + da * (1.0f - sa);
    // out_a is the divisor in mix, and it is zero when both the paint and the pixel are wholly
    // transparent.
    if (out_a <= 0.0f) return;
    // Weighting each colour by its own alpha and dividing by the result keeps the hidden RGB of an
    // empty pixel out of the mix: half-covered red over nothing stays red 255 with alpha 128, so
    // edges gain no dark fringe.
    auto mix = [&](std::uint8_t s, std::uint8_t d) {
        return clamp_byte((static_cast<float>(s) * sa + static_cast<float>(d) * da * (1.0f - sa)) / out_a);
    };
    px[0] = mix(color.r, px[0]);
    px[1] = mix(color.g, px[1]);
    px[2] = mix(color.b, px[2]);
    px[3] = clamp_byte(out_a * 255.0f);
}

// Gives a half-open pixel range, rounding outwards so that partly touched pixels are kept: 2.3 to
// 5.1 becomes 2 to 6, that is pixels 2 to 5. A box off the image yields an empty or inverted
// range, which the pixel loops pass over.
void Painter::clip_box(float x0, float y0, float x1, float y1, int& ix0, int& iy0, int& ix1, int& iy1) const {
    ix0 = std::max(0, static_cast<int>(std::floor(x0)));
    iy0 = std::max(0, static_cast<int>(std::floor(y0)));
    ix1 = std::min(image_.width, static_cast<int>(std::ceil(x1)));
    iy1 = std::min(image_.height, static_cast<int>(std::ceil(y1)));
}

void Painter::circle(Vec2 c, float r, Rgba color) {
    float r2 = r * r;
    fill([&](float x, float y) { return (x - c.x) * (x - c.x) + (y - c.y) * (y - c.y) <= r2; }, color, c.x - r, c.y - r,
         c.x + r, c.y + r);
}

// Squared distances are compared with squared radii, which saves a root for each sample; both rims
// count as inside.
void Painter::ring(Vec2 c, float r_outer, float r_inner, Rgba color) {
    float ro2 = r_outer * r_outer;
    float ri2 = r_inner * r_inner;
    fill(
        [&](float x, float y) {
            float d = (x - c.x) * (x - c.x) + (y - c.y) * (y - c.y);
            return d <= ro2 && d >= ri2;
        },
        color, c.x - r_outer, c.y - r_outer, c.x + r_outer, c.y + r_outer);
}

// The right and bottom edges are excluded, so two rectangles that share an edge never both claim a
// sample on it.
void Painter::rect(float x, float y, float w, float h, Rgba color) {
    fill([&](float px, float py) { return px >= x && py >= y && px < x + w && py < y + h; }, color, x, y, x + w, y + h);
}

// Measures from the point to the nearest spot of the box shrunk by r. In a 10 by 10 box with
// radius 3, the point (1, 1) is nearest (3, 3) at squared distance 8, within 9, so it is inside;
// (0.5, 0.5) gives 12.5 and is cut off by the corner.
bool inside_rounded_rect(float x, float y, float w, float h, float radius, float px, float py) {
    if (px < x || py < y || px >= x + w || py >= y + h) return false;
    // A radius above half the shorter side would put the low bound of the clamps below above the
    // high one, which std::clamp does not allow.
    float r = std::min(radius, std::min(w, h) * 0.5f);
    float cx = std::clamp(px, x + r, x + w - r);
    float cy = std::clamp(py, y + r, y + h - r);
    return (px - cx) * (px - cx) + (py - cy) * (py - cy) <= r * r;
}

void Painter::rounded_rect(float x, float y, float w, float h, float radius, Rgba color) {
    int ix0 = 0, iy0 = 0, ix1 = 0, iy1 = 0;
    clip_box(x, y, x + w, y + h, ix0, iy0, ix1, iy1);
    // Must come before cols is sized: an inverted range would turn into a huge unsigned count.
    if (ix0 >= ix1 || iy0 >= iy1) return;
    // inside_rounded_rect with its sums split: a sample column's part (in
    // the box, its squared distance across to the straight edges' span)
    // and a sample row's, each worked out once.
    const float r = std::min(radius, std::min(w, h) * 0.5f);
    struct Side {
        bool in;
        float d2;
    };
    auto side = [r](float lo, float size, float p) {
        if (p < lo || p >= lo + size) return Side{false, 0.0f};
        const float c = std::clamp(p, lo + r, lo + size - r);
        return Side{true, (p - c) * (p - c)};
    };
    // Two entries a pixel column, for the samples at 0.25 and 0.75, counted from ix0. With ix0 at
    // 10, pixel 12 has entries 4 and 5.
    std::vector<Side> cols(static_cast<std::size_t>(ix1 - ix0) * 2u);
    for (int px = ix0; px < ix1; ++px) {
        const float fx = static_cast<float>(px);
        cols[static_cast<std::size_t>(px - ix0) * 2u] = side(x, w, fx + 0.25f);
        cols[static_cast<std::size_t>(px - ix0) * 2u + 1u] = side(x, w, fx + 0.75f);
    }
    const float r2 = r * r;
    for (int py = iy0; py < iy1; ++py) {
        const float fy = static_cast<float>(py);
        const Side rows[2] = {side(y, h, fy + 0.25f), side(y, h, fy + 0.75f)};
        if (!rows[0].in && !rows[1].in) continue;
        for (int px = ix0; px < ix1; ++px) {
            const Side* c = &cols[static_cast<std::size_t>(px - ix0) * 2u];
            int hits = 0;
            for (const Side& row : rows)
                for (int k = 0; k < 2; ++k) hits += (c[k].in && row.in && c[k].d2 + row.d2 <= r2) ? 1 : 0;
            cover(px, py, color, hits);
        }
    }
}

// Even-odd test with a ray to the right: each edge crossed flips the answer. Comparing with > on
// both ends counts a vertex lying exactly on the ray once where the outline passes through, and
// drops horizontal edges, so b.y - a.y is never zero in the division. With no points n - 1 wraps,
// but the loop does not run.
bool inside_polygon(const std::vector<Vec2>& points, float x, float y) {
    bool in = false;
    std::size_t n = points.size();
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const Vec2& a = points[i];
        const Vec2& b = points[j];
        if ((a.y > y) != (b.y > y)) {
            float cross_x = (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x;
            if (x < cross_x) in = !in;
        }
    }
    return in;
}

void Painter::polygon(const std::vector<Vec2>& points, Rgba color) {
    // Also guards points[0] below.
    if (points.size() < 3) return;
    float x0 = points[0].x, x1 = points[0].x, y0 = points[0].y, y1 = points[0].y;
    for (const Vec2& p : points) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    int ix0 = 0, iy0 = 0, ix1 = 0, iy1 = 0;
    clip_box(x0, y0, x1, y1, ix0, iy0, ix1, iy1);
    // inside_polygon, a sample row at a time: the row's edge crossings
    // (worked out as it does), sorted, and a sample is inside where an odd
    // number of them lie to its right.
    const std::size_t n = points.size();
    // Kept outside the row loop because clear() keeps the capacity, so later rows seldom allocate.
    std::vector<float> crossings[2];
    for (int y = iy0; y < iy1; ++y) {
        const float fy = static_cast<float>(y);
        for (int row = 0; row < 2; ++row) {
            const float sy = fy + (row == 0 ? 0.25f : 0.75f);
            std::vector<float>& c = crossings[row];
            c.clear();
            for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
                const Vec2& a = points[i];
                const Vec2& b = points[j];
                if ((a.y > sy) != (b.y > sy)) c.push_back((b.x - a.x) * (sy - a.y) / (b.y - a.y) + a.x);
            }
            std::sort(c.begin(), c.end());
        }
        std::size_t left[2] = {0, 0};  // crossings at or left of the last sample, by sample row
        // With crossings at 2 and 6, a sample at 1 has two to its right and is outside, at 4 it
        // has one and is inside, at 7 none. A sample exactly on a crossing counts as past it,
        // matching the strict test in inside_polygon.
        auto inside = [&](int row, float sx) {
            const std::vector<float>& c = crossings[row];
            std::size_t& k = left[row];
            while (k < c.size() && !(sx < c[k])) ++k;
            return (c.size() - k) % 2 == 1;
        };
        for (int x = ix0; x < ix1; ++x) {
            const float fx = static_cast<float>(x);
            // The samples of each row from left to right, so `left` only moves on.
            const int hits = (inside(0, fx + 0.25f) ? 1 : 0) + (inside(0, fx + 0.75f) ? 1 : 0) +
                             (inside(1, fx + 0.25f) ? 1 : 0) + (inside(1, fx + 0.75f) ? 1 : 0);
            cover(x, y, color, hits);
        }
    }
}

namespace {
// Whether (x, y) lies within sqrt(r2) of the segment from a to b.
bool near_segment(Vec2 a, Vec2 b, float r2, float x, float y) {
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float len2 = dx * dx + dy * dy;
    // t is how far along the segment the sample projects. A segment of no length takes t as 0 and
    // is measured from a, which avoids dividing by zero.
    float t = len2 > 0.0f ? ((x - a.x) * dx + (y - a.y) * dy) / len2 : 0.0f;
    // Clamping to the ends is what rounds them: from (0, 0) to (10, 0), the sample (13, 4) has t
    // 1.3, cut to 1, and lies 5 from the end.
    t = std::clamp(t, 0.0f, 1.0f);
    const float px = a.x + t * dx - x, py = a.y + t * dy - y;
    return px * px + py * py <= r2;
}
}  // namespace

bool near_polyline(const std::vector<Vec2>& points, float radius, float x, float y) {
    const float r2 = radius * radius;
    // The loop below needs two points to make a segment, so a lone point is tested as a disc. No
    // points at all give false.
    if (points.size() == 1) {
        return (x - points[0].x) * (x - points[0].x) + (y - points[0].y) * (y - points[0].y) <= r2;
    }
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (near_segment(points[i - 1], points[i], r2, x, y)) return true;
    }
    return false;
}

void Painter::stroke(const std::vector<Vec2>& points, float radius, Rgba color) {
    if (points.empty() || !(radius > 0.0f)) return;
    float x0 = points[0].x, x1 = points[0].x, y0 = points[0].y, y1 = points[0].y;
    for (const Vec2& p : points) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    if (points.size() == 1) {
        fill([&](float x, float y) { return near_polyline(points, radius, x, y); }, color, x0 - radius, y0 - radius,
             x1 + radius, y1 + radius);
        return;
    }
    // near_polyline, leaving out the segments whose box, grown by the radius
    // and a pixel more, the sample lies outside: none of them is near it.
    struct Box {
        float x0, y0, x1, y1;
    };
    std::vector<Box> boxes(points.size() - 1);
    // The spare pixel leaves room for rounding, so the quick box test does not drop a sample that
    // near_segment would accept.
    const float reach = radius + 1.0f;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vec2 a = points[i - 1], b = points[i];
        boxes[i - 1] = {std::min(a.x, b.x) - reach, std::min(a.y, b.y) - reach, std::max(a.x, b.x) + reach,
                        std::max(a.y, b.y) + reach};
    }
    const float r2 = radius * radius;
    // Answers for the whole line at once, so a translucent stroke is blended once where two
    // segments meet and its joins come out no darker.
    auto near = [&](float x, float y) {
        for (std::size_t i = 1; i < points.size(); ++i) {
            const Box& box = boxes[i - 1];
            if (x < box.x0 || x > box.x1 || y < box.y0 || y > box.y1) continue;
            if (near_segment(points[i - 1], points[i], r2, x, y)) return true;
        }
        return false;
    };
    fill(near, color, x0 - radius, y0 - radius, x1 + radius, y1 + radius);
}

// Takes one sample at the pixel's centre, as the fade needs no edge smoothing. Strength is the
// square of the distance left to the rim: halfway out it is 0.25, so a colour of alpha 160 adds 40
// there.
void Painter::glow(Vec2 c, float r, Rgba color) {
    if (!(r > 0.0f)) return;
    int ix0 = 0, iy0 = 0, ix1 = 0, iy1 = 0;
    clip_box(c.x - r, c.y - r, c.x + r, c.y + r, ix0, iy0, ix1, iy1);
    for (int y = iy0; y < iy1; ++y) {
        for (int x = ix0; x < ix1; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - c.x, dy = static_cast<float>(y) + 0.5f - c.y;
            const float d = std::sqrt(dx * dx + dy * dy) / r;
            if (d >= 1.0f) continue;
            const float k = 1.0f - d;
            blend(x, y, color, k * k);
        }
    }
}

std::vector<Vec2> star_shape(Vec2 c, float r_outer, float r_inner, int tips, float turn) {
    std::vector<Vec2> pts;
    if (tips < 2) return pts;
    // With equal radii the inner points would lie on the same circle and double the corners, so
    // just the tips are made. Four tips with different radii give 8 points, 45 degrees apart, the
    // even ones outer.
    const bool plain = r_inner == r_outer;
    const int n = plain ? tips : tips * 2;
    const float step = 6.2831853f / static_cast<float>(n);
    for (int i = 0; i < n; ++i) {
        const float r = (plain || i % 2 == 0) ? r_outer : r_inner;
        // Minus a quarter turn points up, because y grows downwards in the image.
        const float a = -1.5707964f + turn + static_cast<float>(i) * step;
        pts.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    return pts;
}

// The gain runs linearly between the first and last rows: 1.2 to 0.8 over five rows gives 1.2,
// 1.1, 1.0, 0.9, 0.8. It multiplies the stored colours and keeps alpha, so a second call compounds
// the first. A single row is left alone, as height - 1 is the divisor.
void Painter::shade_vertical(float top_gain, float bottom_gain) {
    if (image_.height <= 1) return;
    for (int y = 0; y < image_.height; ++y) {
        float t = static_cast<float>(y) / static_cast<float>(image_.height - 1);
        float gain = top_gain + (bottom_gain - top_gain) * t;
        for (int x = 0; x < image_.width; ++x) {
            Rgba p = image_.pixel(x, y);
            if (p.a == 0) continue;
            image_.set_pixel(x, y, {clamp_byte(p.r * gain), clamp_byte(p.g * gain), clamp_byte(p.b * gain), p.a});
        }
    }
}

Rgba hsv(float hue, float saturation, float value, std::uint8_t alpha) {
    float h = std::fmod(hue, 360.0f);
    // fmod keeps the sign of its input, so -30 must be lifted to 330.
    if (h < 0.0f) h += 360.0f;
    float c = value * saturation;
    float hp = h / 60.0f;
    // The second strongest channel, rising and falling within each pair of 60-degree sectors. Hue
    // 90 at full saturation and value has hp 1.5 and x 0.5, giving red 128, green 255, blue 0.
    float x = c * (1.0f - std::fabs(std::fmod(hp, 2.0f) - 1.0f));
    float r = 0.0f, g = 0.0f, b = 0.0f;
    if (hp < 1.0f) {
        r = c;
        g = x;
    } else if (hp < 2.0f) {
        r = x;
        g = c;
    } else if (hp < 3.0f) {
        g = c;
        b = x;
    } else if (hp < 4.0f) {
        g = x;
        b = c;
    } else if (hp < 5.0f) {
        r = x;
        b = c;
    } else {
        r = c;
        b = x;
    }
    float m = value - c;
    return {clamp_byte((r + m) * 255.0f), clamp_byte((g + m) * 255.0f), clamp_byte((b + m) * 255.0f), alpha};
}

// Alpha is kept, and a factor above 1 saturates: 200 times 1.5 stops at 255.
Rgba scale_rgb(Rgba c, float factor) {
    return {clamp_byte(c.r * factor), clamp_byte(c.g * factor), clamp_byte(c.b * factor), c.a};
}

}  // namespace eng::art
