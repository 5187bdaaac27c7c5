// The hero menu's accessory pages: the accessories on page 0, the jewels
// and soulstones on page 1, each member a display row of its level and
// value. They are drawn on the shop's draw tab (shop/GameScript_Accessories),
// as a line on each page says.

#include <string>
#include <vector>

#include "data/Table_Text.hpp"
#include "data/text_ids.hpp"
#include "engine/world.hpp"
#include "lobby/GameScript_UI.hpp"
#include "lobby/UI_Page.hpp"
#include "lobby/Upgrade_Layout.hpp"
#include "lobby/Upgrade_Pages.hpp"
#include "lobby/Upgrade_Row.hpp"
#include "lobby/Upgrade_Rows_Other.hpp"
#include "rules/DataBaseScript.hpp"
#include "ui/label.hpp"
#include "ui/sprite.hpp"

namespace upgrade_frame {
namespace {

namespace t = text_ids::lang;
using namespace upgrade_layout;

// 8 units more than kHeight, which is the gap left between one row's backdrop and the next.
constexpr float kPitch = 96.0f;
constexpr float kHeight = 88.0f;
constexpr float kNoteHeight = 44.0f;

// Builds one display row. Its group carries the Btn_Accessories component, and the nodes made here
// are stored in that component's fields. The labels start empty apart from the two language
// captions, and no handler is wired to the row.
void accessory_row(ui::Builder& list, int a) {
    ui::Builder r = row(list, "Accessory_" + std::to_string(a), {}, kHeight);
    auto* rw = r.parent()->add<Btn_Accessories>();
    rw->Numb = a;
    rw->Sprite_Icon =
        &r.sprite("Sprite_Icon", "acc_" + std::to_string(a), {-300.0f, 0.0f}, {70.0f, 70.0f}).set_depth(3).node();
    rw->Label_Now_Have = &label(r, "Label_Now_Have", "", {-272.0f, -28.0f}, 16, 5).node();
    rw->Label_Name = &label(r, "Label_Name", "", {-245.0f, 20.0f}, 20, 4).set_alignment(ui::Align::Left).node();
    rw->Label_INDEX = &label(r, "Label_INDEX", "", {-245.0f, -18.0f}, 16, 4).set_alignment(ui::Align::Left).node();
    rw->Label_VALUE = &label(r, "Label_VALUE", "", {110.0f, 0.0f}, 20, 4).node();
    ui::Builder on = r.group("Btn_Unlocked", {270.0f, 0.0f});
    rw->Btn_Unlocked = on.parent();
    label(on, "Label", lang_text(t::UI_LEVEL), {0.0f, 16.0f}, 16, 5);
    rw->Label_Now_Have_Max = &label(on, "Label_Now_Have_Max", "", {0.0f, -14.0f}, 18, 5).node();
    // The locked marker takes the same spot as the Btn_Unlocked group, so the two are alternatives
    // and showing both would overlap them.
    rw->Btn_Locked = marker(r, "Btn_Locked", {270.0f, 0.0f}, lang_text(t::UI_LOCKED));
}

// Gives the numbers of one family in rising order, cut off below 100: family(70, 4) gives 70 to
// 73, family(70, 40) stops at 99, and a count of zero or less gives an empty list.
std::vector<int> family(int first, int count) {
    std::vector<int> v;
    for (int n = first; n < first + count && n < 100; ++n) v.push_back(n);
    return v;
}

}  // namespace

void build_accessory_pages(eng::World& world, GameScript_UI& ui, Upgrade_Pages& pages) {
    const DataBaseScript* book = DataBaseScript::instance;
    if (book == nullptr) return;
    std::vector<int> first = family(1, book->MAX_ACCESSORIES_NUMB);
    std::vector<int> second = family(50, book->MAX_ACCESSORIES_NUMB_JEWEL);
    // Appended after the jewels, so the soulstones follow them in page 1's single list.
    for (int n : family(70, book->MAX_ACCESSORIES_NUMB_SOULSTONE)) second.push_back(n);
    const std::vector<int>* members[2] = {&first, &second};
    for (int p = 0; p < 2; ++p) {
        UI_Page* page = ui.page("UI_1_3_IN_" + std::to_string(p));
        if (page == nullptr || page->content() == nullptr) continue;
        ui::Builder b(world, page->content());
        // The note takes the top 44 units: centred at 268 - 22 = 246, with the list below starting
        // at 224.
        label(b, "Label_Draws_In_Shop", lang_text(t::SHOP2_ACC_IN_SHOP), {0.0f, kTop - kNoteHeight * 0.5f}, 20, 6)
            .set_max_width(kWidth - 40.0f)
            .set_color(ui::Color::from_bytes(200, 200, 210));
        ui::Builder l = list(b, "Accessory_List", kTop - kNoteHeight, kBottom, kPitch);
        for (int a : *members[p]) accessory_row(l, a);
        // Taken only for a page that was found and filled; the handle lives in pages, which
        // outlasts this function.
        pages.claims += page->claim();
    }
}

}  // namespace upgrade_frame
