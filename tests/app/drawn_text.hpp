#pragma once
// Every line of text a frame draws, read off the drawn frame: the software
// back end draws the world and hands over its drawing calls; for each text
// call (an outline's or shadow's copies left out: the line drawn last over
// them is what reads) the glyphs' ink is the frame's colour where the glyphs
// cover their pixels wholly, and what it lies on is the frame's colour of the
// pixels right around the glyphs (inside the letters too), both where no
// later call draws over them. Their WCAG contrast must reach 4.5 to 1, or
// 3 to 1 for text of 24 px and more.

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ui/color.hpp"

namespace eng {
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
    int x = 0, y = 0;  // the glyphs' top-left, in frame pixels
    int pages = 1;     // pages it was met on, under the line, with that ratio
};

class Reader {
public:
    explicit Reader(eng::World& world);
    ~Reader();
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    // Draws the world's frame now and measures each text run on it.
    void look(const std::string& where);

    // Runs measured (each call counted), and those covered wholly by what is
    // drawn later or too small to hold a pixel of whole ink.
    int measured() const { return measured_; }
    int unmeasured() const { return unmeasured_; }
    // Runs under the line, once for each text, size and ratio (to a tenth).
    std::vector<Run> failing() const;
    // Every run measured on the last look, in drawing order.
    const std::vector<Run>& last() const { return last_; }

private:
    eng::World& world_;
    std::unique_ptr<eng::SoftwareRenderer> renderer_;
    int measured_ = 0, unmeasured_ = 0;
    std::map<std::string, Run> failing_;
    std::vector<Run> last_;
};

// The runs, one a line: where, "text", ratio, line, px size, ink on back.
std::string report(const std::vector<Run>& runs, std::size_t most = 80);

}  // namespace drawn_text
