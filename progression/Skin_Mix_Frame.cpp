/*
 * Builds the merge panels, one page for each of the four merge sizes, and links their widgets into
 * GameScript_UI_Skin. The two small sizes get a cell per input, the two large ones a single frame
 * with a counter. Both branches report how far down they reach, and the fill and merge buttons are
 * placed from that. Taps go to the target as messages whose names differ by size, so the behaviour
 * knows which panel was used.
 */
#include "progression/Skin_Mix_Frame.hpp"

#include <string>

#include "data/text_ids.hpp"
#include "engine/log.hpp"
#include "engine/node.hpp"
#include "engine/world.hpp"
#include "lobby/GameScript_UI.hpp"
#include "lobby/UI_Page.hpp"
#include "progression/GameScript_UI_Skin.hpp"
#include "progression/Screen_Kit.hpp"
#include "rules/Set_Star_Grade.hpp"
#include "ui/builder.hpp"
#include "ui/button.hpp"
#include "ui/label.hpp"
#include "ui/sprite.hpp"

namespace progression {
namespace {

namespace t = text_ids::lang;
constexpr int kDepth = 6;

// Builds a row of five star sprites centred on its group, with the component that grades them, and
// hides it. With size 22 the step is 24.2, so the centres run from -48.4 to 48.4.
Set_Star_Grade* stars(eng::World& w, ui::Builder b, eng::Vec2 at, float size) {
    eng::Node* n = b.group("Ob_Mix_Star", at).parent();
    ui::Builder sb(w, n);
    for (int i = 0; i < 5; ++i) {
        sb.sprite("Star_" + std::to_string(i), "star_empty", {(static_cast<float>(i) - 2.0f) * size * 1.1f, 0.0f},
                  {size, size})
            .set_depth(kDepth + 3);
    }
    auto* grade = n->add<Set_Star_Grade>();
    const NodeRef ref = n;
    // The callback holds a NodeRef and resolves it at each call, so a row that is gone is passed
    // over instead of followed through a stale pointer. The world is held by reference and must
    // outlive the component. Stars are found by child name, which has to match the name given in
    // the loop above.
    grade->on_star = [&w, ref](int slot, const std::string& sprite) {
        eng::Node* s = ref.get(w);
        if (s == nullptr || slot < 0 || slot > 4) return;
        if (eng::Node* one = s->find_child("Star_" + std::to_string(slot))) {
            if (auto* sp = one->get<ui::Sprite>()) sp->set_sprite_name(sprite);
        }
    };
    n->set_active(false);
    return grade;
}

// Returns the button's own sprite, which the screen keeps as its link to the button; it is null if
// the button's node has none.
ui::Sprite* action(ui::Builder b, const std::string& name, int caption, eng::Vec2 at, eng::Node* target,
                   const std::string& message, ui::Color colour) {
    ui::Button& btn = b.button(name, "btn_option", at, {240.0f, 70.0f}, target, message);
    btn.set_depth(kDepth + 2);
    ui::Sprite* s = btn.node().get<ui::Sprite>();
    if (s != nullptr) s->set_color(colour).set_depth(kDepth + 2);
    screen_kit::lang_label(b.in(&btn.node()), "Label", caption, {}, 24, kDepth + 3);
    return s;
}

}  // namespace

void build_mix_panels(eng::World& w, GameScript_UI& ui, GameScript_UI_Skin& s, eng::Node* target) {
    static const char* kFill[4] = {"toselect_mix_in", "toselect_mix_in_20", "toselect_mix_in_55",
                                   "toselect_mix_in_220"};
    static const char* kMerge[4] = {"toselect_mix", "toselect_mix_20", "toselect_mix_55", "toselect_mix_220"};
    // size indexes the page names, input counts and both message tables, so their orders must
    // agree. A missing page is logged and skipped, and the other sizes are still built.
    for (int size = 0; size < GameScript_UI_Skin::kMixSizes; ++size) {
        UI_Page* page = ui.page(kMixPages[size]);
        if (page == nullptr || page->content() == nullptr) {
            eng::log_error(std::string("skin screen: the frame has no page ") + kMixPages[size]);
            continue;
        }
        float top = 200.0f;
        if (eng::Node* nb = page->Not_Built.get(w)) top = nb->local_position().y + 34.0f;
        ui::Builder b(w, page->content());
        screen_kit::lang_label(b, "Label_Mix_Note", t::SHOP_MERGE_NOTE, {0.0f, top - 24.0f}, 18, kDepth + 1)
            .set_max_width(660.0f)
            .set_color(ui::Color::from_bytes(200, 200, 210));
        ui::Label& chance = b.label("Label_Mix_Chance", "", {0.0f, top - 56.0f}, 20);
        chance.set_depth(kDepth + 1).set_color(ui::Color::from_bytes(255, 220, 120));
        s.Label_Mix_Chance[static_cast<std::size_t>(size)] = &chance;
        const int inputs = GameScript_UI_Skin::kMixInputs[static_cast<std::size_t>(size)];
        float bottom_of_inputs = top - 80.0f;
        if (size <= 1) {
            // Every input in its cell: four in a row, or twenty in four rows of five.
            const float cell = size == 0 ? 140.0f : 104.0f;
            const int per_row = size == 0 ? 4 : 5;
            // The references choose the lists of this size. The loop appends once to each list per
            // input, which keeps index i the same input in pictures, frames, stars and "?" marks.
            auto& pics = size == 0 ? s.Sprite_Mix_Skin : s.Sprite_Mix_Skin_20;
            auto& frames = size == 0 ? s.Sprite_Mix_Skin_Flame : s.Sprite_Mix_Skin_Flame_20;
            auto& star_rows = size == 0 ? s.Ob_Mix_Star : s.Ob_Mix_Star_20;
            auto& nones = size == 0 ? s.Ob_None : s.Ob_None_20;
            for (int i = 0; i < inputs; ++i) {
                // Columns are centred on x 0 and rows go down from top - 80. Of the twenty, input
                // 7 is column 2 of row 1: x 0, y top - 80 - 52 - 104 = top - 236.
                const float x = (static_cast<float>(i % per_row) - static_cast<float>(per_row - 1) * 0.5f) * cell;
                const float y = top - 80.0f - cell * 0.5f - cell * static_cast<float>(i / per_row);
                ui::Builder c = b.group("Input_" + std::to_string(i), {x, y});
                ui::Sprite& frame = c.sprite("Sprite_Mix_Skin_Flame", "frame_item", {}, {cell - 12.0f, cell - 12.0f});
                frame.set_color(screen_kit::kGrey).set_depth(kDepth);
                frames.emplace_back(&frame);
                ui::Sprite& pic = c.sprite("Sprite_Mix_Skin", "", {0.0f, 6.0f}, {cell * 0.65f, cell * 0.65f});
                pic.set_depth(kDepth + 2);
                // A cell starts empty: the picture is hidden and the "?" at the same depth stays
                // visible.
                pic.node().set_active(false);
                pics.emplace_back(&pic);
                ui::Label& none = c.label("Ob_None", "?", {}, static_cast<int>(cell * 0.3f));
                none.set_depth(kDepth + 2).set_color(ui::Color::from_bytes(150, 150, 165));
                nones.emplace_back(&none.node());
                star_rows.emplace_back(stars(w, c, {0.0f, -cell * 0.36f}, cell * 0.11f));
                // The last input's value remains, the lower edge of the last row: top - 220 for
                // four inputs, top - 496 for twenty.
                bottom_of_inputs = y - cell * 0.5f;
            }
        } else {
            // A counter of the inputs filled.
            const float y = top - 170.0f;
            ui::Sprite& frame = b.sprite("Sprite_Mix_Skin_Flame", "frame_item", {0.0f, y}, {200.0f, 160.0f});
            frame.set_depth(kDepth);
            (size == 2 ? s.Sprite_Mix_Skin_Flame_55 : s.Sprite_Mix_Skin_Flame_220) = &frame;
            (size == 2 ? s.Ob_Mix_Star_55 : s.Ob_Mix_Star_220) = stars(w, b, {0.0f, y + 40.0f}, 22.0f);
            ui::Label& count = b.label("Label_mix", "", {0.0f, y - 20.0f}, 34);
            count.set_depth(kDepth + 2);
            (size == 2 ? s.Label_mix_55 : s.Label_mix_220) = &count;
            // Half of the frame's height of 160 under its centre, which is top - 250.
            bottom_of_inputs = y - 80.0f;
        }
        const float buttons_y = bottom_of_inputs - 60.0f;
        // The buttons are 240 wide and centred at -140 and 140, which leaves 40 between them.
        s.Sprite_Btn_Mix_Fill[static_cast<std::size_t>(size)] =
            action(b, "BTN_MIX_FILL", t::SHOP_FILL, {-140.0f, buttons_y}, target, kFill[size],
                   ui::Color::from_bytes(80, 150, 220));
        ui::Sprite* merge = action(b, "BTN_MIX", t::UI_MERGE, {140.0f, buttons_y}, target, kMerge[size],
                                   ui::Color::from_bytes(230, 170, 60));
        auto& btn = size == 0   ? s.Sprite_Btn_Mix
                    : size == 1 ? s.Sprite_Btn_Mix_20
                    : size == 2 ? s.Sprite_Btn_Mix_55
                                : s.Sprite_Btn_Mix_220;
        btn = merge;
        s.Page_Claims += page->claim();
    }
}

}  // namespace progression
