/*
 * Decides what on a drawn page can be tapped and what merely looks as if it could, by comparing
 * widget state and drawn sprites with the widget the hit test finds at a point. drawn_pressable
 * ties the passes together: plates gathers captioned plates, then buttons_in_groups, lookalikes
 * and bare_buttons append what that pass leaves out. The passes walk the node tree from parent to
 * child, skip inactive branches and append to the caller's list without clearing it. Nothing is
 * kept between calls, so results hold for the tree as it stands at the call.
 */
#include "tests/support/press_rule.hpp"

#include <cctype>

#include "engine/node.hpp"
#include "engine/world.hpp"
#include "lobby/UI_Message_Buttons.hpp"
#include "ui/label.hpp"
#include "ui/sprite.hpp"
#include "ui/ui_system.hpp"
#include "ui/unavailable.hpp"
#include "ui/widget.hpp"

namespace press_rule {

// Null is accepted and counts as not shown, so callers can pass the result of a failed lookup
// straight in.
bool shown(const eng::Node* n) { return n != nullptr && !n->is_destroyed() && n->active_in_hierarchy(); }

std::string path_of(const eng::Node& n) {
    std::string path = n.name();
    // Climbs to the top and puts each ancestor's name in front, so a node C under B under A gives
    // "A/B/C".
    for (const eng::Node* p = n.parent(); p != nullptr; p = p->parent()) path = p->name() + "/" + path;
    return path;
}

// A node may carry several widgets; the first that is a hit target stands for the node. The node
// must not be null.
ui::Widget* tap_target(eng::Node* n) {
    for (ui::Widget* w : n->get_all<ui::Widget>())
        if (w->hit_target()) return w;
    return nullptr;
}

bool takes_taps(eng::Node* n) { return tap_target(n) != nullptr; }

// Stricter than the pressed-plate test in plates: the hit must be this very widget, so a child
// widget lying over the centre makes the node unreachable.
bool reachable(eng::World& world, eng::Node* n) {
    ui::Widget* b = shown(n) ? tap_target(n) : nullptr;
    if (b == nullptr || !b->shown() || !b->interactive()) return false;
    // The tap point is the middle of the visible part, not of the whole widget: if clipping leaves
    // x 60 to 100 of a button, the test is made at x 80.
    const ui::Rect r = b->clipped_rect();
    if (r.empty()) return false;
    return ui::hit_test(world, {r.x + r.w * 0.5f, r.y + r.h * 0.5f}) == b;
}

void reachables(eng::World& world, eng::Node* n, std::vector<std::string>& out) {
    if (!shown(n)) return;
    if (reachable(world, n)) out.push_back(path_of(*n));
    for (eng::Node* c : n->children()) reachables(world, c, out);
}

// One hit target that is hidden, not interactive or unable to send vetoes the whole node. Tap
// catchers are passed over, so a node with nothing else gives false here although takes_taps gives
// true.
bool acts_on_taps(eng::Node* n) {
    bool any = false;
    for (ui::Widget* w : n->get_all<ui::Widget>()) {
        if (!w->hit_target() || dynamic_cast<ui::Tap_Catcher*>(w) != nullptr) continue;
        any = true;
        if (!w->shown() || !w->interactive()) return false;
        if (const auto* m = dynamic_cast<const Button_Message_Base*>(w); m != nullptr && !m->can_send()) return false;
    }
    return any;
}

namespace {

ui::Label* shown_caption(eng::Node* c) {
    ui::Label* l = c != nullptr && c->active_in_hierarchy() ? c->get<ui::Label>() : nullptr;
    // Text at an alpha of exactly 0.5 or less is too faint to count as a caption.
    return l != nullptr && l->shown() && !l->plain_text().empty() && l->final_alpha() > 0.5f ? l : nullptr;
}

// The picture a caption lies on among its siblings (topmost under its
// middle, below it), else the node's own.
ui::Sprite* plate_under(eng::Node* n, const ui::Label& caption) {
    const ui::Rect box = caption.rect();
    const eng::Vec2 mid{box.x + box.w * 0.5f, box.y + box.h * 0.5f};
    ui::Sprite* best = nullptr;
    for (eng::Node* c : n->children()) {
        ui::Sprite* s = c->active_in_hierarchy() ? c->get<ui::Sprite>() : nullptr;
        if (s == nullptr || !s->shown() || s->depth() >= caption.depth() || !s->rect().contains(mid)) continue;
        // At equal depth the later sibling wins: with depths 3, 5 and 5 under a caption at 8, the
        // second 5 is taken.
        if (best == nullptr || s->depth() >= best->depth()) best = s;
    }
    // The node itself may have no sprite either, so the result can be null and the caller has to
    // check it.
    if (best == nullptr) best = n->get<ui::Sprite>();
    return best;
}

bool named_as_button(const std::string& name) {
    std::string low = name;
    // The cast to unsigned char matters because tolower is undefined for negative char values.
    for (char& ch : low) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return low.rfind("btn_", 0) == 0;
}

// Unlike node names, art names match in two spellings only and need no underscore.
bool button_art(const std::string& art) { return art.rfind("btn", 0) == 0 || art.rfind("Btn", 0) == 0; }

// A picture of a button, drawn whole and not in the unavailable look, with a
// caption on it, where nothing takes taps: it looks pressable and is not.
void lookalikes(eng::World& world, eng::Node* n, std::vector<Candidate>& out) {
    if (n == nullptr || !n->active_in_hierarchy()) return;
    if (!takes_taps(n)) {
        for (eng::Node* c : n->children()) {
            ui::Sprite* s = c->active_in_hierarchy() ? c->get<ui::Sprite>() : nullptr;
            // The caption is looked up on the parent, not on the picture, since the two are
            // usually siblings; the test below then requires the caption's middle to lie inside
            // the picture.
            ui::Label* l = caption_of(n);
            if (s == nullptr || l == nullptr || !s->shown() || s->final_alpha() < 0.5f || s->shows_unavailable())
                continue;
            if (!button_art(s->shown_sprite_name())) continue;
            const ui::Rect r = s->rect(), clip = s->clipped_rect();
            const eng::Vec2 mid{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
            // At least 95% of the area must be visible: a 200 x 60 picture covers 12000, so one
            // clipped to 200 x 56 (11200) is left out.
            if (clip.w * clip.h < r.w * r.h * 0.95f || r.w < 40.0f || r.h < 30.0f ||
                !r.contains({l->rect().x + l->rect().w * 0.5f, l->rect().y + l->rect().h * 0.5f}))
                continue;
            // A widget hit at a lower or equal depth does not cover the picture, so only a deeper
            // one rules it out.
            if (const ui::Widget* top = ui::hit_test(world, mid); top != nullptr && top->depth() > s->depth()) continue;
            out.push_back({n->name() + " \"" + l->plain_text() + "\" (no button)", n, r});
            // One entry per node is enough, even when several of its pictures would qualify.
            break;
        }
    }
    for (eng::Node* c : n->children()) lookalikes(world, c, out);
}

// A pressable button whose caption is its group's (the result's "x2"): its
// own plate with the group's caption on it.
void buttons_in_groups(eng::World& world, eng::Node* n, const std::vector<Plate>& known, std::vector<Candidate>& out) {
    if (n == nullptr || !n->active_in_hierarchy()) return;
    for (eng::Node* c : n->children()) {
        // A button with a caption of its own is left to plates; here the caption has to come from
        // the parent n.
        if (!c->active_in_hierarchy() || !takes_taps(c) || !acts_on_taps(c) || caption_of(c) != nullptr) continue;
        ui::Label* caption = caption_of(n);
        ui::Sprite* s = c->get<ui::Sprite>();
        if (caption == nullptr || s == nullptr || !s->shown() || s->shows_unavailable()) continue;
        if (!button_art(s->shown_sprite_name())) continue;
        const ui::Rect r = s->rect();
        const eng::Vec2 mid{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
        const ui::Widget* top = ui::hit_test(world, mid);
        // A hit on a direct child of the button still counts as the button, as a picture or label
        // on it may carry the widget that is hit.
        if (top == nullptr || (&top->node() != c && top->node().parent() != c)) continue;
        bool seen = false;
        for (const Plate& p : known) seen = seen || p.node == c;
        if (!seen) out.push_back({c->name() + " \"" + caption->plain_text() + "\"", c, r});
    }
    for (eng::Node* c : n->children()) buttons_in_groups(world, c, known, out);
}

// A pressable button with no caption of its own or of its group, drawn
// whole on button art (a page arrow).
void bare_buttons(eng::World& world, eng::Node* n, const std::vector<Candidate>& known, std::vector<Candidate>& out) {
    if (n == nullptr || !n->active_in_hierarchy()) return;
    // A caption on the parent makes the node a case for buttons_in_groups, so both levels must be
    // without one.
    if (takes_taps(n) && acts_on_taps(n) && caption_of(n) == nullptr &&
        (n->parent() == nullptr || caption_of(n->parent()) == nullptr)) {
        const ui::Sprite* s = n->get<ui::Sprite>();
        if (s != nullptr && s->shown() && s->final_alpha() >= 0.5f && !s->shows_unavailable() &&
            button_art(s->shown_sprite_name())) {
            const ui::Rect r = s->rect(), clip = s->clipped_rect();
            const eng::Vec2 mid{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
            const ui::Widget* top = ui::hit_test(world, mid);
            bool seen = false;
            for (const Candidate& c : known) seen = seen || c.node == n;
            // The smallest width is 30 here, against 40 for captioned plates, so small square
            // buttons still qualify.
            if (!seen && clip.w * clip.h >= r.w * r.h * 0.95f && r.w >= 30.0f && r.h >= 30.0f && top != nullptr &&
                (&top->node() == n || top->node().parent() == n))
                out.push_back({n->name() + " (" + s->shown_sprite_name() + ")", n, r});
        }
    }
    for (eng::Node* c : n->children()) bare_buttons(world, c, known, out);
}

}  // namespace

ui::Label* caption_of(eng::Node* n) {
    // The child named "Label" is preferred; if it is missing, hidden, empty or faint, the first
    // direct child with a visible caption is used.
    if (ui::Label* l = shown_caption(n->find_child("Label"))) return l;
    for (eng::Node* c : n->children())
        if (ui::Label* l = shown_caption(c)) return l;
    return nullptr;
}

// Lists plates whether or not they can be pressed and records which in the last field. A node that
// takes no taps still gets in by its name, so a switched-off button appears as not pressable.
void plates(eng::World& world, eng::Node* n, std::vector<Plate>& out) {
    if (n == nullptr || !n->active_in_hierarchy()) return;
    ui::Label* caption = caption_of(n);
    const bool button = takes_taps(n);
    if (caption != nullptr && (button || named_as_button(n->name()))) {
        ui::Sprite* s = plate_under(n, *caption);
        // Plates only: button art, the old lock shade, the unavailable plate
        // (not an item cell's frame with its count).
        const std::string art = s != nullptr ? s->shown_sprite_name() : std::string();
        if (s != nullptr && (button_art(art) || art == "bg_lock") && s->shown() && s->final_alpha() > 0.0f) {
            const ui::Rect r = s->rect(), clip = s->clipped_rect();
            const bool whole = clip.w * clip.h >= r.w * r.h * 0.95f && r.w >= 40.0f && r.h >= 30.0f;
            // Drawn where a tap lands on it: not under another widget.
            const eng::Vec2 mid{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
            const ui::Widget* top = ui::hit_test(world, mid);
            bool on_top = true;
            // A node that takes taps must itself, or through a direct child, be what the tap hits.
            // One that takes none can never be hit, so it is enough that no deeper widget lies
            // over its plate.
            if (button) {
                on_top = top != nullptr && (&top->node() == n || top->node().parent() == n);
            } else if (top != nullptr && top->depth() > s->depth()) {
                on_top = false;
            }
            if (whole && on_top) {
                out.push_back(
                    {n->name() + " \"" + caption->plain_text() + "\"", n, s, caption, button && acts_on_taps(n)});
            }
        }
    }
    for (eng::Node* c : n->children()) plates(world, c, out);
}

std::vector<Candidate> drawn_pressable(eng::World& world, eng::Node* root) {
    std::vector<Plate> all;
    plates(world, root, all);
    std::vector<Candidate> out;
    // A plate that can be pressed but wears the unavailable look is dropped here, since it does
    // not present itself as pressable.
    for (const Plate& p : all)
        if (p.pressable && !p.sprite->shows_unavailable()) out.push_back({p.name, p.node, p.sprite->rect()});
    buttons_in_groups(world, root, all, out);
    lookalikes(world, root, out);
    // Collected apart so that the list of earlier finds stays unchanged while bare_buttons checks
    // against it for duplicates.
    std::vector<Candidate> bare;
    bare_buttons(world, root, out, bare);
    out.insert(out.end(), bare.begin(), bare.end());
    return out;
}

}  // namespace press_rule
