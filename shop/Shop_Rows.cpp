/*
 * Builds the scrolling claim lists of the level packs and the passes, the item cells the passes
 * show, and the toasts for package messages. build_pack_rows goes through the two pages, gets a
 * clipped list from scrolling_rows, and lets pack_rows or pass_rows fill it while a single y runs
 * down through both sections and finally gives the scroll length. Each row carries a behaviour
 * that keeps references to its widgets, and that behaviour is also listed in Shop_Script. The
 * toasts are joined by name: register_package_messages and fill_package_messages walk the same
 * numbers and take their names from package_template.
 */
#include "shop/Shop_Rows.hpp"

#include <array>
#include <string>

#include "combat/EffectManager.hpp"
#include "combat/Labels.hpp"
#include "combat/SceneKit.hpp"
#include "combat/UI_EQ.hpp"
#include "data/text_ids.hpp"
#include "engine/node.hpp"
#include "engine/world.hpp"
#include "lobby/GameScript_UI.hpp"
#include "lobby/UI_Page.hpp"
#include "progression/Screen_Kit.hpp"
#include "rules/Set_Star_Grade.hpp"
#include "shop/Btn_Lvpacks.hpp"
#include "shop/Shop_Pages.hpp"
#include "shop/Shop_Script.hpp"
#include "ui/builder.hpp"
#include "ui/button.hpp"
#include "ui/label.hpp"
#include "ui/panel.hpp"
#include "ui/scroll_list.hpp"
#include "ui/sprite.hpp"
#include "ui/unavailable.hpp"

namespace shop {
namespace {

namespace t = text_ids::lang;
constexpr int kListDepth = 31;  // above the menu panel's backdrop (depth 30)
// Lower edge of the scrolling view in the content's space; the view's height is its top minus this
// value.
constexpr float kBottom = -540.0f;
constexpr int kSteps = 10;
// Distance from one row's centre to the next. row_back draws the backing 8 shorter, so rows are
// 110 high with a gap of 8 between them.
constexpr float kRowStep = 118.0f;

std::string lang(int id) { return screen_kit::lang_text(id); }

// A claim button, its claimed marker and (for the packs) its locked marker, at one place.
struct Claim_Set {
    // `locked` stays unset when the set is built without a lock, as on the free track of a pass.
    NodeRef get, got, locked;
    ui::Sprite* sprite = nullptr;
};
// The markers are stacked on the button's own place and start hidden, so a new row shows the claim
// button until its state is applied. At most one of the three should be active, or they cover each
// other. The button sends `message` to `row`, which must be the node holding the row's behaviour.
Claim_Set claim_set(ui::Builder r, const std::string& suffix, eng::Vec2 at, eng::Node* row, const char* message,
                    bool with_lock) {
    Claim_Set c;
    ui::Button& get = button(r, "Btn_Get" + suffix, lang(t::UI_CLAIM), at, {150.0f, 60.0f}, row, message,
                             ui::Color::white(), std::nullopt, kGreenButton);
    c.get = &get.node();
    c.sprite = get.node().get<ui::Sprite>();
    ui::Builder got = r.group("Btn_Getted" + suffix, at);
    ui::unavailable_plate(got, "Back", {}, {150.0f, 60.0f}).set_depth(kDepth);
    text(got, "Label", t::SHOP_CLAIMED, {}, 20).set_color(ui::kUnavailableCaption);
    c.got = got.parent();
    got.parent()->set_active(false);
    if (with_lock) {
        ui::Builder lock = r.group("Btn_Locked" + suffix, at);
        ui::unavailable_plate(lock, "Back", {}, {150.0f, 60.0f}).set_depth(kDepth);
        lock.sprite("Icon", "icon_lock", {-50.0f, 0.0f}, {24.0f, 24.0f}).set_depth(kDepth + 1);
        text(lock, "Label", t::UI_LOCKED, {12.0f, 0.0f}, 18).set_color(ui::kUnavailableCaption);
        c.locked = lock.parent();
        lock.parent()->set_active(false);
    }
    return c;
}

// `y` is the centre of the row, and everything added through the returned builder is placed
// relative to that centre.
ui::Builder row_back(ui::Builder list, const std::string& name, float y) {
    ui::Builder r = list.group(name, {0.0f, y});
    r.sprite("Back", "bg_subpanel", {}, {kPageWidth - 20.0f, kRowStep - 8.0f})
        .set_color(ui::Color::from_bytes(56, 50, 72))
        .set_depth(kDepth - 1);
    return r;
}

ui::Label& section(ui::Builder list, const std::string& name, const std::string& text, float y) {
    ui::Label& l = list.label(name, text, {0.0f, y}, 24);
    l.set_depth(kDepth + 1).set_color(ui::Color::from_bytes(255, 220, 120));
    return l;
}

// Takes `y` as the centre of the title and leaves it where the next section's title goes. From 0,
// the title takes 50, ten rows take 1180 and the closing gap 20, so the second pack starts at
// -1250.
void pack_rows(ui::Builder list, Shop_Script& s, int pack, float& y) {
    section(list, "Title_Pack_" + std::to_string(pack), lang(t::SHOP_LEVEL_PACK) + " " + std::to_string(pack), y);
    y -= 50.0f;
    for (int step = 0; step < kSteps; ++step) {
        // The centre lies 40 below y. For the first pack's first row that is -90, so its backing
        // runs from -35 to -145 and clears the title at 0.
        ui::Builder r = row_back(list, "Lvpack_" + std::to_string(pack) + "_" + std::to_string(step), y - 40.0f);
        auto* row = r.parent()->add<Btn_Lvpacks>();
        row->Lvpack_Numb = pack;
        row->Numb = step;
        ui::Label& name = r.label("Label_Name", "", {-190.0f, 30.0f}, 20);
        name.set_depth(kDepth + 1);
        row->Label_Name = &name;
        ui::Label& num = r.label("Label_Num", "", {-290.0f, -28.0f}, 16);
        num.set_depth(kDepth + 1).set_color(ui::Color::from_bytes(200, 200, 210));
        row->Label_Num = &num;
        // Ties each reward's picture and place to the row field that receives its count label, so
        // the loop can fill three different fields. The order matters: index 2 is the material,
        // which gets two frames and an icon that the row keeps, while gems and gold have fixed
        // pictures.
        const struct {
            const char* icon;
            float x;
            ui::WidgetRef<ui::Label>* label;
        } rewards[3] = {{"Icon_Gem", -200.0f, &row->Label_Get_Gem},
                        {"Icon_Gold", -70.0f, &row->Label_Get_Gold},
                        {"", 60.0f, &row->Label_Get_Material}};
        for (int i = 0; i < 3; ++i) {
            const auto& rw = rewards[i];
            if (i == 2) {
                ui::Sprite& f0 = r.sprite("Sprite_Frame_Get_Materia_0", "frame_item", {rw.x, -12.0f}, {44.0f, 44.0f});
                f0.set_depth(kDepth);
                ui::Sprite& f1 =
                    r.sprite("Sprite_Frame_Get_Materia_1", "frame_item_edge", {rw.x, -12.0f}, {40.0f, 40.0f});
                f1.set_depth(kDepth + 1);
                row->Sprite_Frame_Get_Materia = {&f0, &f1};
                ui::Sprite& icon = r.sprite("Sprite_Icon_Material", "", {rw.x, -12.0f}, {34.0f, 34.0f});
                icon.set_depth(kDepth + 2);
                row->Sprite_Icon_Material = &icon;
            } else {
                r.sprite("Icon_" + std::to_string(i), rw.icon, {rw.x, -12.0f}, {30.0f, 30.0f}).set_depth(kDepth + 1);
            }
            ui::Label& l = r.label(std::string("Label_Get_") + std::to_string(i), "", {rw.x + 62.0f, -12.0f}, 18);
            l.set_depth(kDepth + 1);
            *rw.label = &l;
        }
        const Claim_Set c = claim_set(r, "", {245.0f, 0.0f}, r.parent(), "get_reward_goalpack", true);
        row->Btn_Get = c.get;
        row->Btn_Getted = c.got;
        row->Btn_Locked = c.locked;
        row->Sprite_Btn_Get = c.sprite;
        (pack == 1 ? s.Invens_Goalpack_1 : s.Invens_Goalpack_2).emplace_back(row);
        // Rows are appended in step order, so within one build the position in the shop's list
        // follows Numb. Any pack number other than 1 lands in the second list.
        y -= kRowStep;
    }
    y -= 20.0f;
}

// Follows the same y rule as pack_rows, but the title and track headings take 64, so a pass uses
// 1264 in all. Pass 3 goes to its own list and any other number to the list for pass 4.
void pass_rows(eng::World& w, ui::Builder list, Shop_Script& s, int pass, float& y) {
    section(list, "Title_Pass_" + std::to_string(pass), lang(t::SHOP_PASS) + " " + std::to_string(pass), y);
    y -= 34.0f;
    ui::Label& free_head = list.label("Track_Free_" + std::to_string(pass), lang(t::SHOP_TRACK_FREE), {-60.0f, y}, 16);
    free_head.set_depth(kDepth + 1);
    ui::Label& bonus_head =
        list.label("Track_Bonus_" + std::to_string(pass), lang(t::SHOP_TRACK_BONUS), {190.0f, y}, 16);
    bonus_head.set_depth(kDepth + 1);
    y -= 30.0f;
    for (int step = 0; step < kSteps; ++step) {
        ui::Builder r = row_back(list, "Pass_" + std::to_string(pass) + "_" + std::to_string(step), y - 40.0f);
        auto* row = r.parent()->add<Btn_Lvpacks_Pass>();
        row->Lvpack_Numb = pass;
        row->Numb = step;
        ui::Label& name = r.label("Label_Name", "", {-250.0f, 0.0f}, 18);
        name.set_max_width(170.0f).set_depth(kDepth + 1);
        row->Label_Name = &name;
        // At scale 0.8 a cell is 80 wide. The free cell covers -160 to -80 and its button -75 to
        // 75; the bonus cell covers 90 to 170 and its button 180 to 330, which is exactly the
        // backing's right edge. Widening any of them needs the others moved.
        row->Item_Free = item_cell(w, r.parent(), {-120.0f, 4.0f}, 0.8f);
        row->Item_Buy = item_cell(w, r.parent(), {130.0f, 4.0f}, 0.8f);
        // Both buttons target the same row, so the differing message names are what separates a
        // free claim from a bonus claim. Only the bonus track has a lock.
        const Claim_Set f = claim_set(r, "_Free", {0.0f, 0.0f}, r.parent(), "get_reward_goalpack_free", false);
        const Claim_Set b = claim_set(r, "", {255.0f, 0.0f}, r.parent(), "get_reward_goalpack", true);
        row->Btn_Get_Free = f.get;
        row->Btn_Getted_Free = f.got;
        row->Btn_Get = b.get;
        row->Btn_Getted = b.got;
        row->Btn_Locked = b.locked;
        // Free track first, bonus second.
        row->Sprite_Btn_Get = {f.sprite, b.sprite};
        (pass == 3 ? s.Invens_Goalpack_3 : s.Invens_Goalpack_4).emplace_back(row);
        y -= kRowStep;
    }
    y -= 20.0f;
}

}  // namespace

// Returns the inner node that moves when scrolling, not the clipped list node, which is its
// parent. With a top of 258 the view is 798 high and centred at -141. The caller still has to set
// the content length once its rows are placed.
eng::Node* scrolling_rows(eng::World& world, UI_Page& page, const std::string& name, float top, float step) {
    eng::Node* content = page.content();
    if (content == nullptr) return nullptr;
    const eng::Vec2 view{kPageWidth, top - kBottom};
    eng::Node* list = ui::Builder(world, content).group(name, {0.0f, (top + kBottom) * 0.5f}).parent();
    list->add<ui::Panel>()->set_clipping(view).set_depth(kListDepth);
    auto* scroll = list->add<ui::ScrollList>();
    scroll->set_size(view);
    eng::Node* rows = world.create("Rows", list);
    // Puts y = 0 half a step below the view's top edge, so a first line of height `step` touches
    // that edge. With 40 here, the first title's centre is 20 below it.
    rows->set_local_position({0.0f, view.y * 0.5f - step * 0.5f});
    scroll->set_content(rows);
    return rows;
}

// `s` scales sizes and offsets alike, and text sizes are cut to whole numbers: at 0.8 the count's
// 22 becomes 17. Depths rise from the back through edge, icon and stars to the labels, so the
// count stays readable over the stars.
UI_EQ* item_cell(eng::World& w, eng::Node* parent, eng::Vec2 at, float s) {
    eng::Node* c = w.create("Cell", parent);
    c->set_local_position(at);
    ui::Builder b(w, c);
    auto* cell = c->add<UI_EQ>();
    ui::Sprite& back = b.sprite("Frame_Back", "frame_item", {}, {100.0f * s, 100.0f * s});
    back.set_depth(kDepth);
    ui::Sprite& edge = b.sprite("Frame", "frame_item_edge", {}, {90.0f * s, 90.0f * s});
    edge.set_depth(kDepth + 1);
    cell->Sprite_Frames = {&back, &edge};
    ui::Sprite& icon = b.sprite("Icon", "", {0.0f, 4.0f * s}, {70.0f * s, 70.0f * s});
    icon.set_depth(kDepth + 2);
    cell->Sprite_Eq = &icon;
    ui::Label& numb = b.label("Numb", "", {0.0f, -40.0f * s}, static_cast<int>(22.0f * s));
    numb.set_outline(ui::Color::from_bytes(20, 16, 28), 2.0f).set_depth(kDepth + 4);
    cell->Label_Numb = &numb;
    ui::Label& no = ui::edged_tag(b.label("No", "", {-26.0f * s, 36.0f * s}, static_cast<int>(15.0f * s)));
    no.set_depth(kDepth + 4);
    cell->Label_No = &no;
    eng::Node* stars = w.create("Stars", c);
    stars->set_local_position({0.0f, -24.0f * s});
    ui::Builder sb(w, stars);
    for (int i = 0; i < 5; ++i) {
        sb.sprite("Star_" + std::to_string(i), "star_empty", {(-28.0f + 14.0f * static_cast<float>(i)) * s, 0.0f},
                  {13.0f * s, 13.0f * s})
            .set_depth(kDepth + 3);
    }
    auto* grade = stars->add<Set_Star_Grade>();
    const NodeRef stars_ref = stars;
    // The node is looked up again on each call, so a change of grade after the stars are gone does
    // nothing. The world is held by reference and must outlive this handler. Slots outside 0 to 4
    // are ignored because only five stars exist.
    grade->on_star = [&w, stars_ref](int slot, const std::string& sprite) {
        eng::Node* st = stars_ref.get(w);
        if (st == nullptr || slot < 0 || slot > 4) return;
        if (eng::Node* one = st->find_child("Star_" + std::to_string(slot))) {
            if (auto* sp = one->get<ui::Sprite>()) sp->set_sprite_name(sprite);
        }
    };
    cell->Star_Ob = grade;
    cell->Star_Node = stars;
    return cell;
}

void build_pack_rows(eng::World& world, GameScript_UI& ui, Shop_Script& shop) {
    const struct {
        const char* page;
        int first, second;
        bool passes;
    } pages[2] = {{kPageLevelPacks, 1, 2, false}, {kPagePasses, 3, 4, true}};
    for (const auto& p : pages) {
        UI_Page* page = ui.page(p.page);
        // A page that is absent or has no content is skipped before it is claimed, and the other
        // page is still built.
        if (page == nullptr || page->content() == nullptr) continue;
        shop.Page_Claims += page->claim();
        const float top = page->content_top(kPageTop);
        eng::Node* rows = scrolling_rows(world, *page, p.passes ? "Pass_List" : "Lvpack_List", top - 10.0f, 40.0f);
        if (rows == nullptr) continue;
        ui::Builder list(world, rows);
        float y = 0.0f;
        for (int n : {p.first, p.second}) {
            if (p.passes) {
                pass_rows(world, list, shop, n, y);
            } else {
                pack_rows(list, shop, n, y);
            }
        }
        // The length is known only after both sections are placed. y has run downward from 0, so
        // its negative is the height used: 2500 for the two packs, 2528 for the two passes.
        if (eng::Node* l = rows->parent()) {
            if (auto* scroll = l->get<ui::ScrollList>()) scroll->set_content_length(-y);
        }
    }
}

// ---------------------------------------------------------------- package messages

namespace {

// Package message n: the pack's name and what it held, as a toast.
constexpr std::array<int, 5> kPackageMessages = {1, 4, 5, 14, 15};

std::string package_template(int n) { return "SysMsg_Package_" + std::to_string(n); }

// Numbers 1, 4 and 5 show as n + 9, so 4 reads as package 13, while 14 and 15 are level packs 1
// and 2. A number added to the list without a case here shows just the bare package word.
std::string package_text(int n) {
    switch (n) {
        case 14: return lang(t::SHOP_LEVEL_PACK) + " 1 - " + lang(t::SHOP_CLAIMED);
        case 15: return lang(t::SHOP_LEVEL_PACK) + " 2 - " + lang(t::SHOP_CLAIMED);
        case 1: return lang(t::PACKAGE) + " 10 - " + lang(t::SHOP_GRANTED);
        case 4: return lang(t::PACKAGE) + " 13 - " + lang(t::SHOP_GRANTED);
        case 5: return lang(t::PACKAGE) + " 14 - " + lang(t::SHOP_GRANTED);
        default: return lang(t::PACKAGE);
    }
}

}  // namespace

void register_package_messages(eng::World& world) {
    for (int n : kPackageMessages) {
        // The text is looked up when the template is built, not when it is registered, so it
        // follows the language table at that moment. `n` is copied into the closure because the
        // loop variable is gone by then.
        world.register_template(package_template(n), [n](eng::World& w) {
            eng::Node* root = w.create(package_template(n));
            ui::Builder b(w, root);
            const eng::Vec2 at{0.0f, 200.0f};
            b.sprite("Back", "msg_back", at, {560.0f, 56.0f})
                .set_color(ui::Color{0.0f, 0.0f, 0.0f, 0.6f})
                .set_depth(900);
            ui::Label& l = screen_kit::lang_label(b, "Label_This", 0, at, 26, 902);
            l.set_outline(ui::Color::from_bytes(20, 16, 28), 2.0f).set_color(ui::Color::from_bytes(255, 230, 90));
            l.set_text(package_text(n));
            root->add<Des_Second>(2.0f);
            return root;
        });
    }
}

void fill_package_messages(EffectManager& hub) {
    // Wipes the hub's earlier entries and leaves a blank name for numbers without a message. The
    // size 16 fits the highest number, 15; a higher one needs a longer list or the write below
    // runs past its end.
    hub.SystemMessageOb_Package.assign(16, "");
    for (int n : kPackageMessages) hub.SystemMessageOb_Package[static_cast<std::size_t>(n)] = package_template(n);
}

}  // namespace shop
