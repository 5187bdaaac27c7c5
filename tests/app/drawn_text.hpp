#pragma once
// Every line of text a frame draws, read off the drawn frame as the player
// sees it: the software back end draws the world and hands over its drawing
// calls; for each text call (an outline's or shadow's copies left out: the
// line drawn last over them is what reads) the glyphs' ink is the frame's
// colour where the glyphs cover their pixels wholly, and what it lies on is
// the frame's colour of the pixels right around the glyphs (inside the
// letters too), with whatever is drawn over them. Where a later drawing's
// box lies over a glyph (the frame drawn again without texts tells), the
// glyph is clear where that drawing left it alone, shows through where the
// text still changes the pixel, and is hidden elsewhere; a run partly hidden
// is measured on the rest, and the part of it seen through a drawing also
// on its own (the lower ratio counts). One clear nowhere lies wholly behind a later
// see-through layer (a popup's dimmed backdrop, a message's band) and is
// set aside with what that layer hides. Their WCAG contrast must reach 4.5
// to 1, or 3 to 1 for text of 24 px and more.

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ui/color.hpp"

namespace eng {
struct DrawnOp;
struct Image;
class SoftwareRenderer;
class World;
}  // namespace eng

namespace drawn_text {

// The line a run of that pixel size must reach.
float line_for(int px);

struct Run {
    std::string where;  // the page it was met on first
    std::string text;
    int px = 0;
    float ratio = 0.0f;
    ui::Color ink, back;
    int x = 0, y = 0;                    // the glyphs' top-left, in frame pixels
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // the box of its shown glyphs' pixels, x1 and y1 one past
    int pages = 1;                       // pages it was met on, under the line, with that ratio
    bool drawn_over = false;             // some of its ink shows through a later drawing
};

class Reader {
public:
    explicit Reader(eng::World& world);
    ~Reader();
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    // Draws the world's frame now and measures each text run on it.
    void look(const std::string& where);

    // Runs measured (each call counted), and those hidden or set aside by
    // what is drawn later or too small to hold a pixel of whole ink.
    int measured() const { return measured_; }
    int unmeasured() const { return unmeasured_; }
    // Runs under the line, once for each text, size and ratio (to a tenth).
    std::vector<Run> failing() const;
    // Every run measured on the last look, in drawing order.
    const std::vector<Run>& last() const { return last_; }

private:
    // The frame and its calls as drawn now with every label's colour far
    // from its own, each channel at the other end.
    bool draw_in_probe_colours(eng::Image& out, std::vector<eng::DrawnOp>& ops);

    eng::World& world_;
    std::unique_ptr<eng::SoftwareRenderer> renderer_;
    int measured_ = 0, unmeasured_ = 0;
    std::map<std::string, Run> failing_;
    std::vector<Run> last_;
};

// The pairs of runs of the last look whose shown glyphs, on a common row of
// pixels, come closer than `gap` columns (or overlap), one a line.
std::vector<std::string> touching(const std::vector<Run>& runs, int gap);

// The runs, one a line: where, "text", ratio, line, px size, ink on back.
std::string report(const std::vector<Run>& runs, std::size_t most = 80);

}  // namespace drawn_text
