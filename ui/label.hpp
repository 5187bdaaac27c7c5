#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render_context.hpp"
#include "ui/markup.hpp"
#include "ui/text_layout.hpp"
#include "ui/widget.hpp"
#include "ui/widget_ref.hpp"

namespace ui {

class Sprite;

enum class Align { Left, Center, Right };

// Text in the widget's box: font size, colour, alignment, colour tags
// ([RRGGBB] ... [-], switchable off for outside text such as player names),
// wrapping at a width, and a language that picks the font. A button's caption
// (a label on a button's node, or beside it on a picture laid over the
// button) is drawn in its own colour where that reads at kMinContrast on the
// part of the plate under its glyphs, else in black or white
// (caption_contrast.hpp); an outlined label keeps its colours.
class Label : public Widget, public eng::Drawable {
public:
    // Language index meaning "whatever the ui system's language is".
    static constexpr int kCurrentLanguage = -1;

    Label() = default;
    explicit Label(std::string text) : text_(std::move(text)) {}

    const std::string& text() const { return text_; }
    Label& set_text(std::string text);
    // The text as shown, without its tags.
    std::string plain_text() const { return strip_color_tags(text_, markup_); }
    int font_size() const { return font_size_; }
    Label& set_font_size(int size);
    Align alignment() const { return align_; }
    Label& set_alignment(Align align) {
        align_ = align;
        return *this;
    }
    bool markup() const { return markup_; }
    Label& set_markup(bool on);
    // Lines wrap at this width (0: only at line breaks).
    float max_width() const { return max_width_; }
    Label& set_max_width(float width);
    // A dark edge of `px` screen units drawn around the glyphs (0: none), so
    // that the text reads over a busy picture.
    Label& set_outline(Color color, float px);
    float outline_px() const { return outline_ ? outline_->px : 0.0f; }
    Color outline_color() const { return outline_ ? outline_->color : Color{}; }
    float line_spacing() const { return line_spacing_; }
    Label& set_line_spacing(float factor) {
        line_spacing_ = factor > 0.0f ? factor : 1.0f;
        return *this;
    }
    int language() const { return language_; }
    Label& set_language(int language) {
        if (language != language_) mark_dirty();
        language_ = language;
        return *this;
    }
    // The language whose font draws this label (the ui system's when unset).
    int font_language() const;

    // The lines laid out with the ui's measure, made at each call (the game
    // asks only for text_size; the drawing keeps its own lines).
    std::vector<TextLine> lines() const;
    float line_height() const { return static_cast<float>(font_size_) * line_spacing_; }
    // Width of the widest line and height of all lines, kept until the text,
    // size, width or the ui's text generation change.
    eng::Vec2 text_size() const;

    eng::DrawKey draw_key() const override { return ui_draw_key(); }
    bool draw_visible() const override { return draw_shown() && !text_.empty(); }
    // Lays out again with the renderer's font metrics, then draws line by line.
    void draw(eng::RenderContext& context) override;
    // The layout and the texts' pictures draw would make, without looking
    // for the plate (the hidden menu's layout may not be final). A long
    // label stops once the context's slice is spent, its words measured and
    // lines made so far kept by the fonts and the renderer, and goes on
    // from there when asked again.
    bool prepare(eng::PrepareContext& context) override;
    // The button plate this label is the caption of, as shown now: the
    // topmost sibling picture under its middle while that one shows, else the
    // button's own picture when its middle lies on it (nullptr: none).
    const Sprite* plate() const;
    // The colour a text run of colour `c` is drawn in (see the class comment).
    Color drawn_color(Color c) const;

private:
    eng::TextInk block_ink(eng::RenderContext& context, int language) const;
    // Remakes the drawn lines and their ink when the text or language changed.
    // Within a slice it stops once the slice is spent and gives false,
    // keeping the old lines; the fonts and the renderer keep what it
    // measured and made, so the next call goes on from there.
    bool lay_out_drawn(eng::RenderContext& context, int language, const eng::PrepareContext* slice = nullptr);
    // Calls f(width, runs) for each drawn line, top first.
    template <class F>
    void for_each_drawn_line(F&& f) const;
    std::size_t drawn_line_count() const { return drawn_plain_ ? 1u : drawn_lines_.size(); }
    void mark_dirty() {
        size_dirty_ = true;
        drawn_dirty_ = true;
    }

    // A lobby holds thousands of labels: what few of them need lies out of
    // line, made when first needed.
    std::string text_;
    int font_size_ = 24;
    float max_width_ = 0.0f;
    float line_spacing_ = 1.2f;
    int language_ = kCurrentLanguage;
    int drawn_language_ = -1;
    // What text_size gives: the widest line and the number of lines.
    mutable float size_width_ = 0.0f;
    mutable std::uint32_t size_lines_ = 0;
    mutable unsigned size_generation_ = 0;  // the ui system's text generation measured for
    // The drawn layout is one line of one untagged run that is the whole
    // text (most labels): drawn_lines_ stays empty rather than hold a copy.
    float drawn_width_ = 0.0f;  // that line's width
    // The rows the drawn lines' glyphs cover, from the top of the first line.
    eng::TextInk drawn_ink_;
    Align align_ = Align::Center;
    bool markup_ = true;
    bool drawn_dirty_ = true;
    bool drawn_plain_ = false;
    mutable bool size_dirty_ = true;
    mutable bool plate_found_ = false;
    // Lines as the renderer measures them, remade when the text changes.
    std::vector<TextLine> drawn_lines_;
    // A caption's plate, and the last colour readable_on gave for that wanted
    // colour on that plate colour: it is asked each frame for every run, and
    // seldom changes. Made only when a plate is found.
    struct Plate {
        WidgetRef<Sprite> sprite;  // the topmost sibling picture under the middle (may be unset)
        WidgetRef<Sprite> own;     // the button's picture, when the middle lies on it (may be unset)
        Color wanted, plate, drawn;
        bool set = false;
        // The colour of the part of the plate's picture under the glyphs, for
        // that picture and part.
        std::string art_name;
        std::array<std::int16_t, 4> art_part{};
        Color art;
        bool art_set = false;
    };
    Color plate_art_colour(const Sprite& p) const;
    mutable std::unique_ptr<Plate> plate_;
    struct Outline {
        Color color;
        float px = 0.0f;
    };
    std::unique_ptr<Outline> outline_;  // none: no outline
};

// A small tag on a picture of any colour (a number on an item's frame):
// edged in the dark that keeps it readable on the frame's light band and its
// dark rim alike.
inline constexpr Color kTagEdge = Color::from_bytes(20, 16, 28);
Label& edged_tag(Label& l);

}  // namespace ui
