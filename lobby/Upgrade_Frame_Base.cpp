// The base menu's rows: the mercenaries and the drones on the supporter
// tabs, the bases on their two pages, and the zombie lures in the frame's
// lure list (one row per entry). The robot tab is the crafting rows'
// (shop/Craft_Rows_Frame.cpp).

#include <algorithm>
#include <string>
#include <vector>

#include "data/DataTableManager.hpp"
#include "data/Table_Text.hpp"
#include "data/text_ids.hpp"
#include "engine/world.hpp"
#include "lobby/GameScript_UI.hpp"
#include "lobby/UIEF_Frame.hpp"
#include "lobby/UIEF_W_Script.hpp"
#include "lobby/UI_Page.hpp"
#include "lobby/Upgrade_Layout.hpp"
#include "lobby/Upgrade_Lists.hpp"
#include "lobby/Upgrade_Pages.hpp"
#include "lobby/Upgrade_Row.hpp"
#include "lobby/Upgrade_Rows_Allies.hpp"
#include "ui/label.hpp"
#include "ui/sprite.hpp"
#include "ui/unavailable.hpp"

namespace upgrade_frame {
namespace {

namespace t = text_ids::lang;
using namespace upgrade_layout;

// 10 units more than the row height, so neighbouring backdrops don't touch.
constexpr float kPitch = 160.0f;
constexpr float kHeight = 150.0f;
// A 140-wide button here ends at 340, inside the row's right edge at 352.
constexpr float kButtonX = 270.0f;
constexpr eng::Vec2 kButton{140.0f, 62.0f};
constexpr eng::Vec2 kSwitch{110.0f, 44.0f};  // the on/off switches, as on the options page
// With 62-high buttons the upper one spans 3 to 65 and the lower one -67 to -5, leaving 8 units
// between them. Change the two heights together with kButton.
constexpr float kUpperY = 34.0f;             // buy, upgrade, maximum
constexpr float kLowerY = -36.0f;            // on/off, select

// Centre of the k-th row on a page without a scroll list, counted down from kTop: row 0 sits at
// 268 - 80 = 188, row 1 at 28.
eng::Vec2 row_at(int k) { return {0.0f, kTop - kPitch * 0.5f - kPitch * static_cast<float>(k)}; }

// Hands back the same label, so the call can wrap label() and still be chained with .node() or
// set_max_width().
ui::Label& left(ui::Label& l) {
    l.set_alignment(ui::Align::Left);
    return l;
}

// A marker with a lock in the place of a select button not offered yet.
eng::Node* lock_marker(ui::Builder& r, const std::string& name, eng::Vec2 at) {
    // The caption is left empty because the icon takes its place; depth 5 puts it over the plate,
    // which marker() draws at 4.
    eng::Node* m = marker(r, name, at, "", kButton);
    r.in(m).sprite("Icon", "icon_lock", {}, {30.0f, 30.0f}).set_depth(5);
    return m;
}

// A locked marker with its unlock text below the caption.
eng::Node* locked_with_text(ui::Builder& r, eng::Vec2 at, NodeRef* text_out) {
    // The height is 62 * 2 + 8 = 132, the span of the upper and lower buttons with their gap, so
    // one plate can stand in for both.
    eng::Node* m = marker(r, "Btn_Locked", at, lang_text(t::UI_LOCKED), {kButton.x, kButton.y * 2.0f + 8.0f});
    ui::Builder in = r.in(m);
    // marker() centres its caption; it moves up here to free the lower half for the unlock text.
    if (eng::Node* caption = m->find_child("Label")) caption->set_local_position({0.0f, 20.0f});
    *text_out = &label(in, "Label_Unlock", "", {0.0f, -22.0f}, 16, 5)
                     .set_max_width(kButton.x - 8.0f)
                     .set_color(ui::kUnavailableCaption)
                     .node();
    return m;
}

// Builds one mercenary row. The hire button, the hired switch and the locked plate share one
// centre, so they are alternative states of the row rather than things to show together.
void mercenary_row(ui::Builder& page, eng::Node* root, int m) {
    ui::Builder r = row(page, "Mercenary_" + std::to_string(m), row_at(m), kHeight);
    auto* rw = r.parent()->add<Btn_Mercenary_Hire>();
    rw->Numb = m;
    rw->Sprite_Picture = &r.sprite("Sprite_Picture", "c_1", {-280.0f, 0.0f}, {110.0f, 110.0f}).set_depth(3).node();
    // Numbers start at 0 in code but at 1 on screen, so mercenary 0 is captioned with a 1.
    label(r, "Label_Name", lang_text(t::MERCENARY) + " " + std::to_string(m + 1), {-60.0f, 20.0f}, 24, 4);
    rw->Btn_Hire = int_button(r, "Btn_Hire", "btn_action", {kButtonX, 0.0f}, {kButton.x, 70.0f}, root, "tohire",
                              lang_text(t::UI_HIRE), &rw->Sprite_Hire);
    // The field holds a NodeRef, which has to be resolved through the world before a builder can
    // work inside the button's node.
    ui::Builder hire = r.in(rw->Btn_Hire.get(r.world()));
    rw->Label_BuyPrice = price(hire, "Icon_Gold");
    rw->Btn_Hired = int_button(r, "Btn_Hired", "Btn_Off", {kButtonX, 0.0f}, kSwitch, root, "tohire_on", "",
                               &rw->Sprite_Hired_On_Off);
    // The switch says what it does; it shows and hides with the switch.
    ui::Builder hired = r.in(rw->Btn_Hired.get(r.world()));
    label(hired, "Label_Switch", lang_text(t::SHOP2_SWITCH), {0.0f, kSwitch.y * 0.5f + 14.0f}, 16, 5);
    rw->Btn_Locked = locked_with_text(r, {kButtonX, 0.0f}, &rw->Label_Unlock_Text);
}

// Builds one drone row in the scroll list. Buy, upgrade and maximum occupy the same upper spot,
// with the on/off switch below them. The effects service may be null, in which case the row is
// built without its level-up link.
void drone_row(ui::Builder& list, eng::Node* root, UIEF_W_Script* ef, int d) {
    // No position is given because the list places its groups by pitch, in the order they are
    // added.
    ui::Builder r = row(list, "Drone_" + std::to_string(d), {}, kHeight);
    if (ef != nullptr) lobby::link_level_up_row(ef->LVUP_DRONE, d, *r.parent());
    auto* rw = r.parent()->add<Btn_Drone_Buy>();
    rw->Numb = d;
    rw->Sprite_Picture =
        &r.sprite("Sprite_Picture", "dr_" + std::to_string(d), {-290.0f, 8.0f}, {96.0f, 96.0f}).set_depth(3).node();
    rw->Sprite_Active_Checked = &r.sprite("Sprite_Active_Checked", "icon_check", {-250.0f, -46.0f}, {32.0f, 32.0f})
                                     .set_color(ui::Color::from_bytes(153, 255, 0))
                                     .set_depth(4)
                                     .node();
    rw->Label_Name = &left(label(r, "Label_Name", "", {-225.0f, 44.0f}, 22, 4)).node();
    rw->Label_Lv = &label(r, "Label_Lv", "", {120.0f, 44.0f}, 20, 4).node();
    rw->Label_InforText = &left(label(r, "Label_InforText", "", {-225.0f, 4.0f}, 18, 4)).node();
    rw->Label_Value = &left(label(r, "Label_Value", "", {-225.0f, -36.0f}, 18, 4)).set_max_width(400.0f).node();
    rw->Btn_Buy = int_button(r, "Btn_Buy", "btn_action", {kButtonX, kUpperY}, kButton, root, "tobuy_drone",
                             lang_text(t::UI_BUY), &rw->Sprite_BuyBtn);
    ui::Builder buy = r.in(rw->Btn_Buy.get(r.world()));
    rw->Label_BuyPrice = price(buy, "Icon_Gold", &rw->Sprite_Buy_Icon);
    rw->Btn_Upgrade = int_button(r, "Btn_Upgrade", "btn_action", {kButtonX, kUpperY}, kButton, root, "todrone_upgrade",
                                 lang_text(t::UPGRADE), &rw->Sprite_Upgrade);
    ui::Builder up = r.in(rw->Btn_Upgrade.get(r.world()));
    rw->Label_UpgradePrice = price(up, "m_25", &rw->Sprite_Upgrade_Icon);
    rw->Btn_MaxLv = marker(r, "Btn_MaxLv", {kButtonX, kUpperY}, lang_text(t::UI_MAX), kButton);
    rw->Btn_Active_Drone = int_button(r, "Btn_Active_Drone", "Btn_Off", {kButtonX, kLowerY}, kSwitch, root,
                                      "todrone_on", "", &rw->Sprite_Active_On_Off);
    // The check mark starts hidden, so a drone doesn't look active before the row has been filled.
    if (eng::Node* n = rw->Sprite_Active_Checked.get(r.world())) n->set_active(false);
}

// Builds one base row. b is the base's number, used for the node name, the icon and the component;
// k is only its place on the page. On page 1 the two differ, since k starts again at 0.
void base_row(ui::Builder& page, eng::Node* root, int b, int k) {
    ui::Builder r = row(page, "Base_" + std::to_string(b), row_at(k), kHeight);
    auto* rw = r.parent()->add<Btn_Base>();
    rw->Numb = b;
    rw->Sprite_Icon =
        &r.sprite("Sprite_Icon", "base_" + std::to_string(b), {-270.0f, 0.0f}, {140.0f, 110.0f}).set_depth(3).node();
    rw->Label_Name = &left(label(r, "Label_Name", "", {-180.0f, 40.0f}, 22, 4)).node();
    rw->Label_Value_Text = &left(label(r, "Label_Value_Text", "", {-180.0f, 2.0f}, 18, 4)).node();
    rw->Label_Value_Value = &left(label(r, "Label_Value_Value", "", {-180.0f, -36.0f}, 20, 4)).node();
    rw->Btn_Buy = int_button(r, "Btn_Buy", "btn_action", {kButtonX, kUpperY}, kButton, root, "tobuy_base",
                             lang_text(t::UI_BUY), &rw->Sprite_Buy);
    ui::Builder buy = r.in(rw->Btn_Buy.get(r.world()));
    rw->Label_BuyPrice = price(buy, "Icon_Gold", &rw->Sprite_Buy_Icon);
    rw->Btn_Buyed = marker(r, "Btn_Buyed", {kButtonX, kUpperY}, lang_text(t::UI_OWNED), kButton);
    rw->Btn_Sel_off = int_button(r, "Btn_Sel_off", "btn_tab", {kButtonX, kLowerY}, kButton, root, "toselect_base",
                                 lang_text(t::UI_SELECT), nullptr);
    // int_button() raises the caption by 0.17 of the height, about 10.5 units here, to leave room
    // for a price. This button has none, so the caption goes back to the centre.
    if (eng::Node* n = rw->Btn_Sel_off.get(r.world())) {
        if (eng::Node* l = n->find_child("Label")) l->set_local_position({});
    }
    rw->Btn_Sel_on = marker(r, "Btn_Sel_on", {kButtonX, kLowerY}, lang_text(t::UI_SELECTED), kButton);
    rw->Btn_Sel_locked = lock_marker(r, "Btn_Sel_locked", {kButtonX, kLowerY});
    // Shifted 150 to the left, the plate spans x 50 to 190 and clears the button column, which
    // begins at 200. The buy and select places therefore stay visible beside it.
    rw->Btn_Locked = locked_with_text(r, {kButtonX - 150.0f, 0.0f}, &rw->Label_Unlock_infor);
}

// Fills a lure entry that already exists in the frame. Unlike the other rows it creates no group
// or backdrop: the component and the child nodes go straight onto the entry, so calling it twice
// on one entry would double them.
void lure_row(eng::World& w, eng::Node* entry, eng::Node* root, UIEF_W_Script* ef, int z) {
    ui::Builder r(w, entry);
    if (ef != nullptr) lobby::link_level_up_row(ef->LVUP_ZOMBIE, z, *entry);
    auto* rw = entry->add<Btn_4_Ability_Zombie>();
    rw->Numb = z;
    const std::string n = std::to_string(z);
    rw->Sprite_Icon = &r.sprite("Sprite_Icon", "z" + n, {-290.0f, 16.0f}, {96.0f, 96.0f}).set_depth(3).node();
    rw->Label_Lv = &label(r, "Label_Lv", "", {-290.0f, -56.0f}, 18, 4).node();
    rw->Label_Name = &left(label(r, "Label_Name", "", {-225.0f, 54.0f}, 22, 4)).node();
    r.sprite("Icon_HP", "icon_hp", {-210.0f, 16.0f}, {24.0f, 24.0f}).set_depth(3);
    rw->Label_Value_HP = &left(label(r, "Label_Value_HP", "", {-190.0f, 16.0f}, 18, 4)).node();
    r.sprite("Icon_Gold", "Icon_Gold", {-210.0f, -18.0f}, {24.0f, 24.0f}).set_depth(3);
    rw->Label_Value_DROPGOLD = &left(label(r, "Label_Value_DROPGOLD", "", {-190.0f, -18.0f}, 18, 4)).node();
    for (int k = 0; k < 2; ++k) {
        // The two drop slots sit side by side at x -200 and -150. Node names count from 1, so k =
        // 0 makes Sprite_Drop_Frame_1 and Sprite_Drop_1.
        const eng::Vec2 at{-200.0f + 50.0f * static_cast<float>(k), -56.0f};
        const std::string s = std::to_string(k + 1);
        NodeRef& frame = k == 0 ? rw->Sprite_Drop_Frame_1 : rw->Sprite_Drop_Frame_2;
        NodeRef& drop = k == 0 ? rw->Sprite_Drop_1 : rw->Sprite_Drop_2;
        frame = &r.sprite("Sprite_Drop_Frame_" + s, "frame_cell", at, {44.0f, 44.0f}).set_depth(3).node();
        drop = &r.sprite("Sprite_Drop_" + s, "m_25", at, {36.0f, 36.0f}).set_depth(4).node();
    }
    rw->Btn_Buy = int_button(r, "Btn_Buy", "btn_action", {kButtonX, kUpperY}, kButton, root, "tobuy_zombie",
                             lang_text(t::UI_BUY), &rw->Sprite_Buy);
    ui::Builder buy = r.in(rw->Btn_Buy.get(w));
    rw->Label_BuyPrice = price(buy, "Icon_Gold");
    rw->Btn_Upgrade = int_button(r, "Btn_Upgrade", "btn_action", {kButtonX, kUpperY}, kButton, root, "toupgrade_zombie",
                                 lang_text(t::UPGRADE), &rw->Sprite_Upgrade);
    // The upgrade's price, shown with the upgrade only: its figure is the
    // button's caption (drawn in a colour that reads on the button), its
    // coin the material group's.
    eng::Node* up = rw->Btn_Upgrade.get(w);
    ui::Builder cost = r.in(up).group("UI_UP_MATERIAL");
    rw->UI_UP_MATERIAL = cost.parent();
    rw->Label_UpgradePrice = price(cost, "Icon_Gold");
    // Moved only after price() has made the label inside the group. From then on, hiding
    // UI_UP_MATERIAL hides the coin but not the figure, which follows the upgrade button instead.
    if (eng::Node* figure = rw->Label_UpgradePrice.get(w)) figure->set_parent(up, false);
    rw->Btn_Max = marker(r, "Btn_Max", {kButtonX, kUpperY}, lang_text(t::UI_MAX), kButton);
    rw->Btn_Sel_off = int_button(r, "Btn_Sel_off", "btn_tab", {kButtonX, kLowerY}, kButton, root, "toselect_zombie",
                                 lang_text(t::UI_SELECT), nullptr);
    if (eng::Node* b = rw->Btn_Sel_off.get(w)) {
        if (eng::Node* l = b->find_child("Label")) l->set_local_position({});
    }
    rw->Btn_Sel_on = marker(r, "Btn_Sel_on", {kButtonX, kLowerY}, lang_text(t::UI_SELECTED), kButton);
    rw->Btn_Sel_locked = lock_marker(r, "Btn_Sel_locked", {kButtonX, kLowerY});
    rw->Btn_Locked = locked_with_text(r, {kButtonX - 150.0f, 0.0f}, &rw->Label_Unlock_infor);
}

// Works on its own copy and returns it in ascending order, so the rows come out by number whatever
// order the table gives its ids in.
std::vector<int> sorted(std::vector<int> ids) {
    std::sort(ids.begin(), ids.end());
    return ids;
}

}  // namespace

// Fills the base menu's pages one after another. A page that is absent is skipped without stopping
// the rest, and a page is claimed only once it has been given rows or, for the drones, its list.
// New rows must be added before the claim to keep that order.
void build_base_pages(eng::World& world, GameScript_UI& ui, Upgrade_Pages& pages, Base_Manager& lures) {
    eng::Node* root = &ui.node();
    const DataTableManager* tables = DataTableManager::Instance;
    if (UI_Page* page = ui.page("UI_4_1_IN_0"); page != nullptr && page->content() != nullptr) {
        ui::Builder b(world, page->content());
        for (int m = 0; m < 2; ++m) mercenary_row(b, root, m);
        pages.claims += page->claim();
    }
    // The mercenary rows need no table and are already built by now; everything below reads the
    // drone, base or zombie table.
    if (tables == nullptr) return;
    if (UI_Page* page = ui.page("UI_4_1_IN_2"); page != nullptr && page->content() != nullptr) {
        ui::Builder b(world, page->content());
        ui::Builder l = list(b, "Drone_List", kTop, kBottom, kPitch);
        for (int d : sorted(tables->refDrone.ids())) {
            // Only ids 1 to 99 get a row; others in the table are passed over.
            if (d >= 1 && d < 100) drone_row(l, root, pages.effects, d);
        }
        pages.claims += page->claim();
    }
    // The bases in number order, the first half on page 0, the rest on page 1.
    std::vector<int> bases;
    for (int b : sorted(tables->refBase.ids())) {
        if (b >= 0 && b < 50) bases.push_back(b);
    }
    // Rounds up, so an odd count puts the extra base on page 0: with 5 bases half is 3, giving
    // indices 0 to 2 on page 0 and 3 to 4 on page 1.
    const std::size_t half = (bases.size() + 1) / 2;
    for (int p = 0; p < 2; ++p) {
        UI_Page* page = ui.page("UI_4_2_IN_" + std::to_string(p));
        if (page == nullptr || page->content() == nullptr) continue;
        ui::Builder b(world, page->content());
        const std::size_t from = p == 0 ? 0 : half, to = p == 0 ? half : bases.size();
        // k - from restarts the placement at the top of each page; passing k itself would push
        // page 1's rows down by half a list.
        for (std::size_t k = from; k < to; ++k) base_row(b, root, bases[k], static_cast<int>(k - from));
        // With a single base, half is 1 and page 1 runs from 1 to 1: it gets no rows and is left
        // unclaimed.
        if (to > from) pages.claims += page->claim();
    }
    // The page's content isn't tested here, as the rows go into the frame's own entries and the
    // page is needed just for the claim.
    if (UI_Page* page = ui.page("UI_4_3_IN_0"); page != nullptr) {
        const auto& entries = ui.UI_1_ZOMBIE_INVEN_INDIVIDAL;
        bool any = false;
        for (std::size_t z = 0; z < entries.size(); ++z) {
            eng::Node* e = entries[z].get(world);
            // The entry's index is the zombie's number, so empty entries and numbers missing from
            // the table are skipped without renumbering the others.
            if (e == nullptr || !tables->refZombie.contains(static_cast<int>(z))) continue;
            lure_row(world, e, root, pages.effects, static_cast<int>(z));
            // Has to follow lure_row(), which adds the component fetched here.
            // Base_Manager::SetUI_Invens later refills the lures through this list, and a row left
            // out of it would not be refreshed there.
            lures.Invens_Zombie_Upgrade.push_back(e->get<Btn_4_Ability_Zombie>());
            any = true;
        }
        if (any) pages.claims += page->claim();
    }
}

}  // namespace upgrade_frame
