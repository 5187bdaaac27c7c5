/*
 * Turns each frame's pointer and wheel input into widget events. update() handles press, drag,
 * release, wheel and hover in that order, using hit_test to find the widget concerned. The pressed
 * widget, its scroll list and the drag flag carry a gesture from one frame to the next. Drag comes
 * before release, so a swipe that passes the threshold in the very frame it ends still scrolls and
 * does not click.
 */
#include "ui/ui_system.hpp"

#include "engine/log.hpp"
#include "engine/node.hpp"
#include "engine/world.hpp"
#include "ui/scroll_list.hpp"
#include "ui/ui_space.hpp"
#include "ui/widget.hpp"

namespace ui {
namespace {

void best_hit(const eng::Node& node, eng::Vec2 p, Widget*& best) {
    // Returning here also skips the children, so nothing below an inactive or destroyed node can
    // be hit.
    if (!node.active_self() || node.is_destroyed()) return;
    for (const auto& b : node.behaviours()) {
        auto* w = dynamic_cast<Widget*>(b.get());
        // Equal keys: the later one in the walk is drawn over the earlier.
        if (w != nullptr && w->hit(p) && (best == nullptr || !above(*best, *w))) best = w;
    }
    for (const eng::Node* child : node.children()) best_hit(*child, p, best);
}

}  // namespace

Widget* hit_test(const eng::World& world, eng::Vec2 p) {
    Widget* best = nullptr;
    for (const eng::Node* root : world.roots()) best_hit(*root, p, best);
    return best;
}

ScrollList* scroll_list_of(const Widget* widget) {
    if (widget == nullptr) return nullptr;
    for (const eng::Node* n = &widget->node(); n != nullptr; n = n->parent()) {
        // A disabled list is passed over and the search goes on upward, so an enabled list further
        // out can still scroll.
        ScrollList* list = n->get<ScrollList>();
        if (list != nullptr && list->active_and_enabled()) return list;
    }
    return nullptr;
}

UiSystem& UiSystem::install(eng::World& world) {
    if (UiSystem* existing = of(world)) return *existing;
    eng::Node* node = world.create("UiSystem");
    node->set_persistent();
    UiSystem* system = node->add<UiSystem>();
    // Findable at once, also when made while a scene is being built.
    world.services().set<UiSystem>(system);
    return *system;
}

UiSystem* UiSystem::of(const eng::World& world) { return const_cast<eng::World&>(world).services().get<UiSystem>(); }

void UiSystem::awake() { world().services().set<UiSystem>(this); }

void UiSystem::on_destroy() { world().services().remove_if_same<UiSystem>(this); }

void UiSystem::set_focus(Widget* widget) {
    Widget* old = focused();
    if (old == widget) return;
    // The reference changes before the callbacks run, so focused() already gives the new widget
    // inside on_focus. The old widget is told first.
    focused_.reset(widget);
    if (old != nullptr) old->on_focus(false);
    if (widget != nullptr) widget->on_focus(true);
}

void UiSystem::set_language(int language) {
    if (language == language_) return;
    language_ = language;
    ++text_generation_;
}

void UiSystem::set_text_measure(TextMeasure measure) {
    measure_ = std::move(measure);
    ++text_generation_;
}

void UiSystem::play_click(std::string_view clip) const {
    if (!clip.empty() && play_sound) play_sound(clip);
}

void UiSystem::set_hovered(Widget* widget) {
    Widget* old = hovered();
    if (old == widget) return;
    hovered_.reset(widget);
    if (old != nullptr) old->on_hover(false);
    if (widget != nullptr) widget->on_hover(true);
}

void UiSystem::release(eng::Vec2 p) {
    // The gesture's state is copied and cleared before any callback, so a click handler finds no
    // press or drag in progress. After a drag, update() has already sent on_press(false), so none
    // is sent here.
    Widget* w = pressed();
    bool was_drag = dragging_;
    pressed_.reset();
    scroll_.reset();
    dragging_ = false;
    if (w == nullptr || was_drag) return;
    w->on_press(false);
    // A click only when released over the same widget, still on top there.
    if (hit_test(world(), p) != w) return;
    const double now = world().clock().real_time();
    // With the limit at 0.4, clicks at 10.0 and 10.3 on one widget make a double click. The
    // reference is then emptied, so a click at 10.5 counts as a first one.
    const bool second = last_click_.get(world()) == w && now - last_click_time_ <= double_click_seconds;
    last_click_.reset(second ? nullptr : w);  // a third click starts a new pair
    last_click_time_ = now;
    w->on_click();
    // The click handler may have removed the widget.
    if (second && hit_test(world(), p) == w) w->on_double_click();
}

void UiSystem::update() {
    const eng::Input& in = world().input();
    eng::Vec2 p = screen_to_ui(in.pointer_position());
    // Cleared every update, so it holds only for the frame of the press.
    press_on_ui_ = false;

    if (in.pointer_down()) {
        // The press is tested where it began, which may differ from the pointer's current
        // position.
        eng::Vec2 down = screen_to_ui(in.pointer_down_position());
        Widget* w = hit_test(world(), down);
        press_on_ui_ = w != nullptr;
        pressed_.reset(w);
        scroll_.reset(scroll_list_of(w));
        press_point_ = down;
        last_point_ = down;
        dragging_ = false;
        // A press on empty space, or on a widget that wants no focus, clears the focus.
        set_focus(w != nullptr && w->wants_focus() ? w : nullptr);
        if (w != nullptr) w->on_press(true);
    }

    // The release frame is included so that the last bit of movement still scrolls the list.
    if (ScrollList* list = scroll_.get(world()); list != nullptr && (in.pointer_held() || in.pointer_up())) {
        if (!dragging_ && distance(p, press_point_) > drag_threshold) {
            dragging_ = true;
            // The press turns into a scroll: the widget under it is let go unclicked.
            if (Widget* w = pressed()) w->on_press(false);
            // The first step counts from the press point: a move of 12 units with a threshold of
            // 10 scrolls by 12, not by 2.
            last_point_ = press_point_;
        }
        if (dragging_) {
            list->drag_by(p - last_point_);
            last_point_ = p;
        }
    }

    if (in.pointer_up()) release(p);

    wheel_ += in.wheel();
    if (wheel_ != 0.0f) {
        if (ScrollList* list = scroll_list_of(hit_test(world(), p))) list->scroll_by(-wheel_ * wheel_step);
        // Cleared even when no list was under the pointer, so unused steps do not build up and
        // scroll a later list.
        wheel_ = 0.0f;
    }

    // Hover follows the pointer while it is not held (a mouse moving about).
    if (!in.pointer_held() && p != last_pointer_) {
        // Hover is tested again only after the pointer moves; a widget that appears under a
        // resting pointer gets no on_hover until then.
        last_pointer_ = p;
        set_hovered(hit_test(world(), p));
    }
}

}  // namespace ui
