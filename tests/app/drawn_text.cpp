#include "tests/app/drawn_text.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "engine/drawn_ops.hpp"
#include "engine/node.hpp"
#include "engine/render_image.hpp"
#include "engine/render_software.hpp"
#include "engine/world.hpp"
#include "tests/app/frame_pixels.hpp"
#include "ui/caption_contrast.hpp"
#include "ui/label.hpp"

namespace drawn_text {

float line_for(int px) { return px >= 24 ? 3.0f : ui::kMinContrast; }

namespace {

constexpr int kRing = 2;  // pixels around the glyphs taken as what they lie on
using frame_pixels::median;
using frame_pixels::px;

bool meet(const eng::DrawnOp& a, int x0, int y0, int x1, int y1) {
    return a.x0 < x1 && x0 < a.x1 && a.y0 < y1 && y0 < a.y1;
}

// An outline's or a shadow's copy: the same words drawn again a few pixels
// off by a later call (the line that reads is the last one).
bool copy_under(const std::vector<eng::DrawnOp>& ops, std::size_t i) {
    const eng::DrawnOp& a = ops[i];
    for (std::size_t j = i + 1; j < ops.size() && j <= i + 16; ++j) {
        const eng::DrawnOp& b = ops[j];
        if (b.text && b.utf8 == a.utf8 && b.font_size == a.font_size && std::abs(b.ox - a.ox) <= 4 &&
            std::abs(b.oy - a.oy) <= 4)
            return true;
    }
    return false;
}

std::string key_of(const Run& r) {
    char ratio[16];
    std::snprintf(ratio, sizeof ratio, "%.1f", static_cast<double>(r.ratio));
    return r.text + "\x1f" + std::to_string(r.px) + "\x1f" + ratio;
}

std::string hex(ui::Color c) {
    char out[8];
    std::snprintf(out, sizeof out, "#%02X%02X%02X", static_cast<int>(std::lround(c.r * 255.0f)),
                  static_cast<int>(std::lround(c.g * 255.0f)), static_cast<int>(std::lround(c.b * 255.0f)));
    return out;
}

}  // namespace

Reader::Reader(eng::World& world) : world_(world), renderer_(std::make_unique<eng::SoftwareRenderer>()) {}
Reader::~Reader() = default;

namespace {

void all_labels(eng::Node* n, std::vector<ui::Label*>& out) {
    for (ui::Label* l : n->get_all<ui::Label>()) out.push_back(l);
    for (eng::Node* c : n->children()) all_labels(c, out);
}

int channels_apart(const std::uint8_t* p, const std::uint8_t* q) {
    return std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]);
}

}  // namespace

bool Reader::draw_in_probe_colours(eng::Image& out, std::vector<eng::DrawnOp>& ops) {
    std::vector<ui::Label*> labels;
    for (eng::Node* root : world_.roots()) all_labels(root, labels);
    std::vector<ui::Color> kept;
    kept.reserve(labels.size());
    for (ui::Label* l : labels) {
        const ui::Color c = l->color();
        kept.push_back(c);
        l->set_color({c.r > 0.5f ? 0.0f : 1.0f, c.g > 0.5f ? 0.0f : 1.0f, c.b > 0.5f ? 0.0f : 1.0f, c.a});
    }
    renderer_->render(world_);
    const bool ok = renderer_->capture_frame(out);
    ops = renderer_->drawn_ops();
    for (std::size_t i = 0; i < labels.size(); ++i) labels[i]->set_color(kept[i]);
    return ok;
}

void Reader::look(const std::string& where) {
    last_.clear();
    renderer_->render(world_);
    eng::Image frame;
    if (!renderer_->capture_frame(frame)) return;
    const std::vector<eng::DrawnOp> ops = renderer_->drawn_ops();
    const int fw = frame.width, fh = frame.height;
    // The frame drawn again with every label in a far colour, made once a
    // later drawing lies over some text: how much of the text's change of
    // colour reaches a pixel is how much of the text shows there.
    eng::Image probe;
    std::vector<eng::DrawnOp> probe_ops;
    bool probed = false;
    std::vector<std::size_t> over;
    std::vector<std::pair<int, int>> ink_at, back_at, through_at, back_through_at;
    std::vector<std::uint8_t> near;
    for (std::size_t i = 0; i < ops.size(); ++i) {
        const eng::DrawnOp& t = ops[i];
        if (!t.text || t.utf8.empty() || t.width <= 0 || copy_under(ops, i)) continue;
        // The glyphs' pixels inside the clip, and the ring around them: in
        // the clip where the text is cut by it, else up to kRing beyond.
        const bool cut = t.x0 > t.ox || t.y0 > t.oy || t.x1 < t.ox + t.width || t.y1 < t.oy + t.height;
        const int x0 = cut ? t.x0 : std::max(t.x0 - kRing, 0), y0 = cut ? t.y0 : std::max(t.y0 - kRing, 0);
        const int x1 = cut ? t.x1 : std::min(t.x1 + kRing, fw), y1 = cut ? t.y1 : std::min(t.y1 + kRing, fh);
        if (x1 <= x0 || y1 <= y0) continue;
        over.clear();
        bool drawn_over = false;
        for (std::size_t j = i + 1; j < ops.size(); ++j) {
            if (!meet(ops[j], x0, y0, x1, y1)) continue;
            over.push_back(j);
            drawn_over = drawn_over || !ops[j].text;
        }
        if (drawn_over && !probed) {
            if (!draw_in_probe_colours(probe, probe_ops)) return;
            probed = true;
        }
        // The text's own change of colour in the probe (none for a run in a
        // colour of its own markup: such a run is hidden wherever a later
        // drawing's box lies over it).
        int swing = 0;
        if (drawn_over && probe_ops.size() == ops.size() && probe_ops[i].text && probe_ops[i].utf8 == t.utf8) {
            const std::uint8_t a[3] = {t.color.r, t.color.g, t.color.b};
            const std::uint8_t b[3] = {probe_ops[i].color.r, probe_ops[i].color.g, probe_ops[i].color.b};
            swing = channels_apart(a, b);
        }
        const auto under_text = [&](int x, int y) {
            for (std::size_t j : over)
                if (ops[j].text && ops[j].coverage_at(x, y) != 0) return true;
            return false;
        };
        const auto under_drawing = [&](int x, int y) {
            for (std::size_t j : over)
                if (!ops[j].text && ops[j].touches(x, y)) return true;
            return false;
        };
        // Under a later drawing's box, the share of the text's change of
        // colour that reaches the pixel: all of it, the drawing left it
        // alone (clear, as a frame's open middle); some, the text shows
        // through; none to speak of, it is hidden.
        enum class Seen { Hidden, Through, Clear };
        const auto seen = [&](int x, int y, int c) {
            if (under_text(x, y)) return Seen::Hidden;
            if (!under_drawing(x, y)) return Seen::Clear;
            if (swing == 0) return Seen::Hidden;
            const float full =
                static_cast<float>(swing) * static_cast<float>(c) * static_cast<float>(t.color.a) / (255.0f * 255.0f);
            const int moved = channels_apart(px(frame, x, y), px(probe, x, y));
            if (static_cast<float>(moved) >= 0.9f * full) return Seen::Clear;
            return moved >= 12 ? Seen::Through : Seen::Hidden;
        };
        int most = 0;
        for (int y = t.y0; y < t.y1; ++y)
            for (int x = t.x0; x < t.x1; ++x) most = std::max(most, static_cast<int>(t.coverage_at(x, y)));
        if (most == 0) continue;  // nothing of it inside the clip
        const int w = x1 - x0, h = y1 - y0;
        near.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
        ink_at.clear();
        back_at.clear();
        through_at.clear();
        int clear = 0;
        int gx0 = t.x1, gy0 = t.y1, gx1 = t.x0, gy1 = t.y0;
        for (int y = t.y0; y < t.y1; ++y) {
            for (int x = t.x0; x < t.x1; ++x) {
                const int c = t.coverage_at(x, y);
                if (c == 0) continue;
                const Seen s = seen(x, y, c);
                if (s == Seen::Hidden) continue;
                gx0 = std::min(gx0, x), gy0 = std::min(gy0, y), gx1 = std::max(gx1, x + 1), gy1 = std::max(gy1, y + 1);
                // Bit 1: near a shown glyph pixel; bit 2: near one seen through.
                const std::uint8_t mark = s == Seen::Through ? 3 : 1;
                for (int v = std::max(y - kRing, y0); v < std::min(y + kRing + 1, y1); ++v)
                    for (int u = std::max(x - kRing, x0); u < std::min(x + kRing + 1, x1); ++u)
                        near[static_cast<std::size_t>(v - y0) * static_cast<std::size_t>(w) + (u - x0)] |= mark;
                if (c * 20 < most * 17) continue;
                ink_at.emplace_back(x, y);
                if (s == Seen::Clear) ++clear;
                else through_at.emplace_back(x, y);
            }
        }
        // Nowhere clear: it lies wholly behind a later see-through layer (a
        // popup's dimmed backdrop, a message's band), which sets it aside.
        if (clear == 0) ink_at.clear();
        // What the shown glyphs lie on, as drawn, with whatever lies over it.
        back_through_at.clear();
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                const std::uint8_t m = near[static_cast<std::size_t>(y - y0) * static_cast<std::size_t>(w) + (x - x0)];
                if (m == 0 || t.coverage_at(x, y) != 0 || under_text(x, y)) continue;
                back_at.emplace_back(x, y);
                if (m & 2) back_through_at.emplace_back(x, y);
            }
        }
        if (ink_at.size() < 3 || back_at.size() < 3) {
            ++unmeasured_;
            continue;
        }
        ++measured_;
        Run r;
        r.where = where;
        r.text = t.utf8;
        r.px = t.font_size;
        r.ink = median(frame, ink_at);
        r.back = median(frame, back_at);
        r.ratio = ui::contrast_ratio(r.ink, r.back);
        r.x = ink_at[0].first, r.y = ink_at[0].second;
        r.x0 = gx0, r.y0 = gy0, r.x1 = gx1, r.y1 = gy1;
        r.drawn_over = !through_at.empty();
        // The part seen through a later drawing reads on its own too (a
        // selection frame over a count's last digit): the lower of the two.
        if (through_at.size() >= 3 && back_through_at.size() >= 3) {
            const ui::Color ink = median(frame, through_at), back = median(frame, back_through_at);
            const float ratio = ui::contrast_ratio(ink, back);
            if (ratio < r.ratio) {
                r.ink = ink, r.back = back, r.ratio = ratio;
                r.x = through_at[0].first, r.y = through_at[0].second;
            }
        }
        last_.push_back(r);
        if (r.ratio >= line_for(r.px)) continue;
        auto [it, fresh] = failing_.emplace(key_of(r), r);
        if (!fresh) ++it->second.pages;
    }
}

std::vector<Run> Reader::failing() const {
    std::vector<Run> out;
    for (const auto& [key, r] : failing_) out.push_back(r);
    std::sort(out.begin(), out.end(), [](const Run& a, const Run& b) { return a.ratio < b.ratio; });
    return out;
}

std::vector<std::string> touching(const std::vector<Run>& runs, int gap) {
    std::vector<std::string> found;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        for (std::size_t j = i + 1; j < runs.size(); ++j) {
            const Run& a = runs[i];
            const Run& b = runs[j];
            if (a.y0 >= b.y1 || b.y0 >= a.y1) continue;  // no row in common
            if (a.x1 + gap <= b.x0 || b.x1 + gap <= a.x0) continue;
            found.push_back(a.where + ": \"" + a.text + "\" (x " + std::to_string(a.x0) + " to " +
                            std::to_string(a.x1) + ") and \"" + b.text + "\" (x " + std::to_string(b.x0) + " to " +
                            std::to_string(b.x1) + ")");
        }
    }
    return found;
}

std::string report(const std::vector<Run>& runs, std::size_t most) {
    std::ostringstream o;
    o.precision(3);
    for (std::size_t i = 0; i < runs.size() && i < most; ++i) {
        const Run& r = runs[i];
        o << r.where << ": \"" << r.text << "\" " << r.ratio << ":1 (line " << line_for(r.px) << ", " << r.px << " px, "
          << hex(r.ink) << " on " << hex(r.back) << " at " << r.x << "," << r.y << ")";
        if (r.drawn_over) o << " drawn over";
        if (r.pages > 1) o << " on " << r.pages << " pages";
        o << "\n";
    }
    if (runs.size() > most) o << "... and " << runs.size() - most << " more\n";
    return o.str();
}

}  // namespace drawn_text
