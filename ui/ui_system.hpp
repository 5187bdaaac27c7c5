#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/behaviour.hpp"
#include "engine/vec2.hpp"
#include "ui/text_layout.hpp"
#include "ui/widget_ref.hpp"

namespace eng {
class World;
}

namespace ui {

class Widget;
class ScrollList;

// Top-most interactive, shown widget under p (ui space), taking clipping into
// account; nullptr if none.
Widget* hit_test(const eng::World& world, eng::Vec2 p);

// Routes the pointer to widgets each frame: a press goes to the top-most
// interactive widget under it, a release over the same widget clicks it, a
// drag past a few units scrolls the list it lies in (and cancels the click),
// the wheel scrolls the list under the pointer, and the pointer's moves give
// hover. Lives on one persistent node and is found through the world's services.
class UiSystem : public eng::Behaviour {
public:
    // The world's ui system, made on first call.
    static UiSystem& install(eng::World& world);
    static UiSystem* of(const eng::World& world);

    void awake() override;
    void on_destroy() override;
    void update() override;

    Widget* hovered() const { return hovered_.get(world()); }
    Widget* pressed() const { return pressed_.get(world()); }
    Widget* focused() const { return focused_.get(world()); }
    // Gives keyboard focus (nullptr clears it).
    void set_focus(Widget* widget);
    // The pointer press of this frame landed on a widget: game code leaves
    // such a tap alone.
    bool press_on_ui() const { return press_on_ui_; }

    // Wheel steps, positive turned away from the user (back toward the start
    // of the list), applied in the next update to the list under the pointer.
    void feed_wheel(float steps) { wheel_ += steps; }
    float wheel_step = 60.0f;           // ui units per wheel step
    float drag_threshold = 10.0f;       // ui units before a press becomes a drag
    double double_click_seconds = 0.4;  // real time between the clicks of a double click

    // Language index (0..9) whose font labels use unless they name their own.
    int language() const { return language_; }
    void set_language(int language);
    // Text widths for wrapping. Empty: the world's FontLibrary when there is
    // one, else a per-glyph estimate.
    const TextMeasure& text_measure() const { return measure_; }
    void set_text_measure(TextMeasure measure);
    // Changes whenever language or measure do, so labels know to lay out again.
    unsigned text_generation() const { return text_generation_; }

    // Plays a named one-shot clip (a button's click sound); empty: silent.
    std::function<void(std::string_view clip)> play_sound;
    void play_click(std::string_view clip) const;

private:
    void set_hovered(Widget* widget);
    void release(eng::Vec2 p);

    WidgetRef<Widget> hovered_;
    WidgetRef<Widget> pressed_;
    WidgetRef<Widget> focused_;
    WidgetRef<ScrollList> scroll_;
    WidgetRef<Widget> last_click_;
    double last_click_time_ = 0.0;
    eng::Vec2 press_point_{};
    eng::Vec2 last_point_{};
    eng::Vec2 last_pointer_{-1.0e9f, -1.0e9f};
    bool dragging_ = false;
    bool press_on_ui_ = false;
    float wheel_ = 0.0f;
    int language_ = 0;
    TextMeasure measure_;
    unsigned text_generation_ = 0;
};

// The scroll list the widget belongs to (its own node or one above), or nullptr.
ScrollList* scroll_list_of(const Widget* widget);

}  // namespace ui
