#include "ui/label.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "engine/font_library.hpp"
#include "engine/world.hpp"
#include "ui/caption_contrast.hpp"
#include "ui/sprite.hpp"
#include "ui/ui_space.hpp"
#include "ui/ui_system.hpp"

namespace ui {
namespace {

// A plain label's one run: its whole text in its own colour.
struct PlainRun {
    std::string_view text;
    bool tagged = false;
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
};

}  // namespace

template <class F>
void Label::for_each_drawn_line(F&& f) const {
    if (drawn_plain_) {
        const std::array<PlainRun, 1> one{PlainRun{text_}};
        f(drawn_width_, one);
        return;
    }
    for (const TextLine& line : drawn_lines_) f(line.width, line.runs);
}

Label& Label::set_text(std::string text) {
    if (text != text_) {
        text_ = std::move(text);
        mark_dirty();
    }
    return *this;
}

Label& Label::set_font_size(int size) {
    size = std::clamp(size, 1, 512);
    if (size != font_size_) {
        font_size_ = size;
        mark_dirty();
    }
    return *this;
}

Label& Label::set_markup(bool on) {
    if (on != markup_) {
        markup_ = on;
        mark_dirty();
    }
    return *this;
}

Label& Label::set_max_width(float width) {
    width = width > 0.0f ? width : 0.0f;
    if (width != max_width_) {
        max_width_ = width;
        mark_dirty();
    }
    return *this;
}

Label& Label::set_outline(Color color, float px) {
    if (!(px > 0.0f)) {
        outline_.reset();
        return *this;
    }
    if (!outline_) outline_ = std::make_unique<Outline>();
    outline_->color = color;
    outline_->px = px;
    return *this;
}

int Label::font_language() const {
    if (language_ != kCurrentLanguage) return language_;
    const UiSystem* system = UiSystem::of(world());
    return system != nullptr ? system->language() : 0;
}

std::vector<TextLine> Label::lines() const {
    const UiSystem* system = UiSystem::of(world());
    TextMeasure measure;
    if (system != nullptr && system->text_measure()) {
        measure = system->text_measure();
    } else if (eng::FontLibrary* fonts = world().services().get<eng::FontLibrary>(); fonts != nullptr) {
        // The fonts the renderer draws with, so a headless layout matches the picture.
        int language = font_language();
        measure = [fonts, language](std::string_view text, int size) { return fonts->measure(text, size, language); };
    } else {
        measure = estimate_text_width;
    }
    return wrap_text(parse_color_tags(text_, markup_), max_width_, font_size_, measure);
}

eng::Vec2 Label::text_size() const {
    const UiSystem* system = UiSystem::of(world());
    const unsigned generation = system != nullptr ? system->text_generation() : 0;
    if (size_dirty_ || generation != size_generation_) {
        const std::vector<TextLine> ls = lines();
        size_width_ = 0.0f;
        for (const TextLine& line : ls) size_width_ = std::max(size_width_, line.width);
        size_lines_ = static_cast<std::uint32_t>(ls.size());
        size_dirty_ = false;
        size_generation_ = generation;
    }
    return {size_width_, line_height() * static_cast<float>(size_lines_)};
}

const Sprite* Label::plate() const {
    if (!plate_found_) {
        plate_found_ = true;
        const eng::Node* parent = node().parent();
        if (parent == nullptr) return nullptr;
        // A caption is a label on anything that takes taps: a toolkit button
        // or a game's own message button.
        bool pressable = false;
        for (const Widget* w : parent->get_all<Widget>()) pressable = pressable || w->hit_target();
        if (!pressable) return nullptr;
        // The topmost picture under the label's middle among its siblings
        // (an effect that shows only at times is one), and the button's own
        // when the label lies on it: a label set beside its button is no
        // caption of its picture.
        const Rect box = rect();
        const eng::Vec2 mid{box.x + box.w * 0.5f, box.y + box.h * 0.5f};
        Sprite* best = nullptr;
        for (eng::Node* n : parent->children()) {
            Sprite* s = n->get<Sprite>();
            if (s == nullptr || s->depth() >= depth() || !s->rect().contains(mid)) continue;
            if (best == nullptr || s->depth() >= best->depth()) best = s;
        }
        Sprite* own = parent->get<Sprite>();
        if (own != nullptr && !own->rect().contains(mid)) own = nullptr;
        if (best == nullptr && own == nullptr) return nullptr;
        plate_ = std::make_unique<Plate>();
        if (best != nullptr) plate_->sprite.reset(best);
        if (own != nullptr) plate_->own.reset(own);
    }
    if (!plate_) return nullptr;
    const Sprite* top = plate_->sprite.get(world());
    if (top != nullptr && top->shown()) return top;
    return plate_->own.get(world());
}

Color Label::plate_art_colour(const Sprite& p) const {
    // The part of the plate's picture the glyphs cover (a label sized to
    // nothing spreads its text about its anchor by its alignment), in 16ths.
    const Rect box = rect(), pr = p.rect();
    if (pr.empty()) return art_middle_colour(p.shown_sprite_name());
    const eng::Vec2 size = text_size();
    const float tw = box.w > 0.0f ? std::min(size.x, box.w) : size.x;
    const float th = static_cast<float>(font_size_) * static_cast<float>(std::max<std::size_t>(drawn_line_count(), 1u));
    const float anchor = align_ == Align::Left ? box.x : align_ == Align::Right ? box.right() : box.x + box.w * 0.5f;
    const float lead = align_ == Align::Left ? 0.0f : align_ == Align::Right ? 1.0f : 0.5f;
    const float x0 = anchor - tw * lead, cy = box.y + box.h * 0.5f;
    const auto q = [](float f) { return static_cast<std::int16_t>(std::lround(std::clamp(f, 0.0f, 1.0f) * 16.0f)); };
    const std::array<std::int16_t, 4> part{q((x0 - pr.x) / pr.w), q((pr.top() - (cy + th * 0.5f)) / pr.h),
                                           q((x0 + tw - pr.x) / pr.w), q((pr.top() - (cy - th * 0.5f)) / pr.h)};
    const std::string& name = p.shown_sprite_name();
    if (!plate_->art_set || plate_->art_part != part || plate_->art_name != name) {
        plate_->art_part = part;
        plate_->art_name = name;
        plate_->art = art_colour_under(name, part[0] / 16.0f, part[1] / 16.0f, part[2] / 16.0f, part[3] / 16.0f);
        plate_->art_set = true;
    }
    return plate_->art;
}

Color Label::drawn_color(Color c) const {
    if (outline_) return c;
    const Sprite* p = plate();
    if (p == nullptr || !p->shown()) return c;
    // A see-through plate is taken over the dark backdrops the menus have;
    // one nearly clear is no plate.
    const Color tint = p->shown_color();
    if (tint.a < 0.35f) return c;
    Color plate = plate_art_colour(*p) * tint;
    plate = {plate.r * tint.a, plate.g * tint.a, plate.b * tint.a, 1.0f};
    if (!plate_->set || plate_->wanted != c || plate_->plate != plate) {
        plate_->wanted = c;
        plate_->plate = plate;
        plate_->drawn = readable_on(c, plate);
        plate_->set = true;
    }
    return plate_->drawn;
}

eng::TextInk Label::block_ink(eng::RenderContext& context, int language) const {
    eng::TextInk block;
    bool any = false;
    const float step = line_height();
    std::size_t i = 0;
    for_each_drawn_line([&](float, const auto& runs) {
        const float below = step * static_cast<float>(i++);
        for (const auto& run : runs) {
            const eng::TextInk ink = context.text_ink(run.text, font_size_, language);
            if (ink.empty()) continue;
            block.top = any ? std::min(block.top, below + ink.top) : below + ink.top;
            block.bottom = any ? std::max(block.bottom, below + ink.bottom) : below + ink.bottom;
            any = true;
        }
    });
    return block;
}

bool Label::lay_out_drawn(eng::RenderContext& context, int language, const eng::PrepareContext* slice) {
    if (!drawn_dirty_ && language == drawn_language_) return true;
    // Within a slice, the words are measured, then the lines made, each only
    // while it lasts; a width or picture already made costs a look-up.
    struct Measuring {
        eng::RenderContext& context;
        const eng::PrepareContext* slice;
        int language;
        bool cut;
    } m{context, slice, language, false};
    TextMeasure measure = [&m](std::string_view text, int size) {  // one pointer: no allocation
        if (m.cut || (m.slice != nullptr && m.slice->spent())) {
            m.cut = true;
            return 0.0f;
        }
        return m.context.measure_text(text, size, m.language);
    };
    std::vector<TextLine> lines = wrap_text(parse_color_tags(text_, markup_), max_width_, font_size_, measure);
    if (m.cut) return false;
    if (slice != nullptr) {
        for (const TextLine& line : lines) {
            for (const TextRun& run : line.runs) {
                if (slice->spent()) return false;
                (void)context.text_ink(run.text, font_size_, language);
            }
        }
    }
    drawn_plain_ =
        lines.size() == 1 && lines[0].runs.size() == 1 && !lines[0].runs[0].tagged && lines[0].runs[0].text == text_;
    if (drawn_plain_) {
        drawn_width_ = lines[0].width;
        drawn_lines_ = std::vector<TextLine>();  // lets its buffer go
    } else {
        drawn_lines_ = std::move(lines);
    }
    drawn_dirty_ = false;
    drawn_language_ = language;
    drawn_ink_ = block_ink(context, language);
    return true;
}

bool Label::prepare(eng::PrepareContext& context) {
    if (text_.empty()) return true;
    const int language = font_language();
    if (!drawn_dirty_ && language == drawn_language_) {
        eng::TextStyle style;
        style.font_size = font_size_;
        style.language = language;
        for_each_drawn_line([&](float, const auto& runs) {
            for (const auto& run : runs) context.draw_text(run.text, {}, style);
        });
        return true;
    }
    return lay_out_drawn(context, language, &context);
}

void Label::draw(eng::RenderContext& context) {
    int language = font_language();
    lay_out_drawn(context, language);
    Rect box = rect();
    float alpha = final_alpha();
    float step = line_height();
    // The block of lines sits in the middle of the box, each line aligned in it.
    float top = box.y + box.h * 0.5f + step * static_cast<float>(drawn_line_count()) * 0.5f;
    // Centred on its glyphs: the font's line box has more room below the
    // letters than above, which would set a caption low in its plate. The
    // pen moves by whole pixels, so the text stays as crisp.
    float lift = 0.0f;
    if (!drawn_ink_.empty()) {
        const float centre = ui_to_screen({0.0f, box.y + box.h * 0.5f}).y;
        const float first = ui_to_screen({0.0f, top}).y + (step - static_cast<float>(font_size_)) * 0.5f;
        lift = std::round(first + (drawn_ink_.top + drawn_ink_.bottom) * 0.5f - centre);
    }
    float anchor = align_ == Align::Left ? box.x : align_ == Align::Right ? box.right() : box.x + box.w * 0.5f;
    float lead = align_ == Align::Left ? 0.0f : align_ == Align::Right ? 1.0f : 0.5f;
    eng::TextStyle style;
    style.font_size = font_size_;
    style.language = language;
    style.align = eng::TextAlign::Left;
    for_each_drawn_line([&](float width, const auto& runs) {
        eng::Vec2 pen = ui_to_screen({anchor - width * lead, top});
        // Extra line spacing above the glyphs keeps them centred in their row.
        pen.y += (step - static_cast<float>(font_size_)) * 0.5f - lift;
        // An outline is the line drawn in its colour around the pen first.
        if (outline_) {
            eng::TextStyle dark = style;
            Color oc = outline_->color;
            oc.a = outline_->color.a * alpha;
            dark.color = to_rgba(oc);
            const float o = outline_->px;
            const eng::Vec2 offsets[8] = {{-o, 0.0f},
                                          {o, 0.0f},
                                          {0.0f, -o},
                                          {0.0f, o},
                                          {-o * 0.7f, -o * 0.7f},
                                          {o * 0.7f, -o * 0.7f},
                                          {-o * 0.7f, o * 0.7f},
                                          {o * 0.7f, o * 0.7f}};
            for (const eng::Vec2& d : offsets) {
                eng::Vec2 at{pen.x + d.x, pen.y + d.y};
                for (const auto& run : runs) at.x += context.draw_text(run.text, at, dark);
            }
        }
        for (const auto& run : runs) {
            Color c = drawn_color(run.tagged ? Color::from_bytes(run.r, run.g, run.b, 255) : color());
            c.a = alpha;
            style.color = to_rgba(c);
            pen.x += context.draw_text(run.text, pen, style);
        }
        top -= step;
    });
}

Label& edged_tag(Label& l) { return l.set_outline(kTagEdge, 2.0f); }

}  // namespace ui
