// The status menu (the lobby frame's menu 10, opened from the battlefield's
// shortcut): a row of five page buttons over the pages hero (the full stat
// list), profile (name, points, spending, honor ranks and the short stat
// list), skin sets, training (the stat list over the page's base values) and
// research.

#include <string>
#include <type_traits>
#include <vector>

#include "data/text_ids.hpp"
#include "engine/log.hpp"
#include "engine/node.hpp"
#include "engine/world.hpp"
#include "lobby/GameScript_UI.hpp"
#include "lobby/UI_Page.hpp"
#include "progression/Quest_Frame.hpp"
#include "progression/Screen_Kit.hpp"
#include "progression/Status_Pages.hpp"
#include "ui/builder.hpp"
#include "ui/button.hpp"
#include "ui/label.hpp"
#include "ui/sprite.hpp"

// The message name has to match the one given to the page buttons in build_status_part, which pass
// their index, 0 to 4, as the argument.
Status_Window::Status_Window() { on_message("totap_status", &Status_Window::totap_status); }

// Brings the buttons in line with State, since the layout builds every one of them with the gray
// sprite.
void Status_Window::start() { SetUI(); }

// The index is checked against Pages before State changes, so a bad one is logged and leaves the
// open page as it was.
void Status_Window::totap_status(int page) {
    if (page < 0 || page >= static_cast<int>(Pages.size())) {
        eng::log_error("status menu: no page " + std::to_string(page));
        return;
    }
    // Tapping the button of the open page does nothing: no redraw and no click sound.
    if (page == State) return;
    // State has to change before SetUI, which reads it to pick the page and the button.
    State = page;
    SetUI();
    screen_kit::click_sound();
}

// Derives everything from State, so it can be called again at any time. With State 2, page 2 is
// shown and button 2 turns green while the others are hidden or gray. Pages and Buttons are
// matched by index alone, so both lists must be filled in the same order.
void Status_Window::SetUI() {
    eng::World& w = world();
    for (std::size_t i = 0; i < Pages.size(); ++i) screen_kit::set_shown(w, Pages[i], static_cast<int>(i) == State);
    for (std::size_t i = 0; i < Buttons.size(); ++i)
        screen_kit::set_sprite(w, Buttons[i], static_cast<int>(i) == State ? "Btn_Green_On" : "Btn_Gray_Off");
}

namespace progression {
namespace {

namespace t = text_ids::lang;
namespace ti = text_ids::info;
// The lowest draw depth used here, for the cell backs. Texts, medals and buttons are placed 1 to 3
// above it, so raising it moves the whole menu together.
constexpr int kDepth = 6;

// A stat line: its caption over its value, in a cell of the page's grid.
struct Caption {
    // A text id, which means nothing without the flag below: the two tables are looked up by
    // different functions.
    int id;
    // True reads the id with info_text, false with lang_text. It has to agree with the namespace
    // of the id: ti ids go with true, t ids with false.
    bool info;
};

// Returns the value label, not the caption. The value starts empty and is written later by the
// page's SetUI_Data; the caption is set here once. The group and the value label share the given
// name, while the caption label is called "Caption" in each cell, which build_research relies on.
LabelRef stat(ui::Builder& b, const std::string& name, Caption c, eng::Vec2 at) {
    ui::Builder cell = b.group(name, at);
    cell.sprite("Back", "bg_subpanel", {}, {320.0f, 58.0f})
        .set_color(ui::Color::from_bytes(56, 50, 72))
        .set_depth(kDepth);
    ui::Label& cap =
        cell.label("Caption", c.info ? screen_kit::info_text(c.id) : screen_kit::lang_text(c.id), {-150.0f, 14.0f}, 15);
    cap.set_alignment(ui::Align::Left).set_pivot({0.0f, 0.5f});
    cap.set_color(ui::Color::from_bytes(190, 185, 210)).set_depth(kDepth + 1);
    ui::Label& v = cell.label(name, "", {-150.0f, -12.0f}, 20);
    v.set_alignment(ui::Align::Left).set_max_width(300.0f).set_depth(kDepth + 1);
    v.set_pivot({0.0f, 0.5f});
    return &v;
}

// Cell i of a two-column grid from `top`.
eng::Vec2 at(int i, float top) {
    // The integer division puts i = 4 and i = 5 in the same row. For i = 5 and top 336 the cell
    // lands at x 168, y 336 - 34 - 128 = 174. Columns are 336 apart and rows 64, which leaves 16
    // and 6 between cells of 320 by 58.
    return {i % 2 == 0 ? -168.0f : 168.0f, top - 34.0f - 64.0f * static_cast<float>(i / 2)};
}

// The shared stat list; `player` adds the lines only the hero's page has.
template <class P>
void stat_list(ui::Builder& b, P& p, float top, bool player, int first = 0) {
    int i = first;
    // Each call takes the next cell, so the order of the calls is the order on screen, and a line
    // that is skipped leaves no gap.
    auto next = [&](const char* name, Caption c) { return stat(b, name, c, at(i++, top)); };
    p.Label_Lv = next("Label_Lv", {t::STAT_LEVEL, false});
    p.Label_Damage = next("Label_Damage", {ti::STAT_DAMAGE, true});
    p.Label_Hd_Persent = next("Label_Hd_Persent", {ti::STAT_CRIT_CHANCE, true});
    p.Label_Hd_Damage = next("Label_Hd_Damage", {ti::STAT_CRIT_DAMAGE, true});
    p.Label_Db_Persent = next("Label_Db_Persent", {ti::STAT_DOUBLE_SHOT, true});
    // Decided at compile time, so Status_Honor needs no members for these two lines.
    if constexpr (std::is_same_v<P, Status_Player>) {
        if (player) {
            p.Label_DIV_Damage = next("Label_DIV_Damage", {ti::STAT_DIVISION_DAMAGE, true});
            p.Label_Dps = next("Label_Dps", {t::BOARD_POWER, false});
        }
    }
    // Bool_Detail must therefore be set before this function is called. For Status_Player with the
    // player flag the short list ends here after 7 cells; the full one runs to 25, and
    // Status_Honor's to 20.
    if (!p.Bool_Detail) return;
    p.Label_Ammo = next("Label_Ammo", {ti::STAT_BULLETS, true});
    p.Label_Fire_rate = next("Label_Fire_rate", {t::STAT_FIRE_RATE, false});
    p.Label_Reload_Time = next("Label_Reload_Time", {t::STAT_RELOAD, false});
    p.Label_Pass = next("Label_Pass", {ti::STAT_PIERCE, true});
    p.Label_Item_Drop = next("Label_Item_Drop", {ti::STAT_ITEM_DROP, true});
    p.Label_Get_Gold = next("Label_Get_Gold", {ti::STAT_GOLD, true});
    p.Label_Get_Exp = next("Label_Get_Exp", {ti::STAT_EXPERIENCE, true});
    p.Label_Fense = next("Label_Fense", {t::WALL_HP, false});
    if constexpr (std::is_same_v<P, Status_Player>) {
        p.Label_Miss = next("Label_Miss", {t::STAT_EVASION, false});
        p.Label_Block = next("Label_Block", {t::STAT_BLOCK, false});
        p.Label_EventTime = next("Label_EventTime", {t::STAT_EVENT_TIME, false});
    }
    p.Label_Chest = next("Label_Chest", {ti::STAT_CHEST_DROP, true});
    p.Label_Enchance = next("Label_Enchance", {ti::STAT_UPGRADE_SUCCESS, true});
    p.Label_e_movespeed_down = next("Label_e_movespeed_down", {t::STAT_ENEMY_SLOW, false});
    p.Label_F_Damage = next("Label_F_Damage", {t::STAT_MERC_DAMAGE, false});
    p.Label_F_Bullet = next("Label_F_Bullet", {t::STAT_MERC_BULLETS, false});
    p.Label_R_Damage = next("Label_R_Damage", {t::STAT_ROBOT_DAMAGE, false});
    p.Label_R_Firerate = next("Label_R_Firerate", {t::STAT_ROBOT_RATE, false});
}

void build_profile(ui::Builder& b, float top) {
    // The component sits on the page's own node, next to the Status_Player added below, so both
    // are shown and hidden with the page.
    auto* info = b.parent()->add<Status_Player_infor>();
    // Five lines fill cells 0 to 4, which leaves the right half of the third row empty.
    int i = 0;
    auto next = [&](const char* name, Caption c) { return stat(b, name, c, at(i++, top)); };
    info->Label_Name = next("Label_Name", {t::UI_NAME, false});
    info->Label_HVIRUS = next("Label_HVIRUS", {t::BOARD_HVIRUS, false});
    info->Label_Killed_Monster = next("Label_Killed_Monster", {t::BOARD_KILLS, false});
    info->Label_USED_GOLD = next("Label_USED_GOLD", {t::UI_GOLD_SPENT, false});
    info->Label_USED_GEM = next("Label_USED_GEM", {t::UI_GEMS_SPENT, false});
    // The honor ranks: a medal per rank, its need under it, a frame on the current one.
    const float y = at(6, top).y - 50.0f;
    // With top at 336, y is 336 - 34 - 192 - 50 = 60, so this heading stands at 134, under the
    // third row of cells at 174.
    ui::Label& title =
        screen_kit::lang_label(b, "Label_Honor_Title", t::UI_HONOR, {-318.0f, y + 74.0f}, 20, kDepth + 1);
    title.set_alignment(ui::Align::Left).set_pivot({0.0f, 0.5f});
    // The needs must stay in ascending order, because the rank is the last one reached. The first
    // is 0, so a player without points already holds rank 0. The length of this list also sets how
    // many medals are built.
    info->Need_Honor = {0.0, 1000.0, 10000.0, 100000.0, 1000000.0, 10000000.0};
    const int ranks = static_cast<int>(info->Need_Honor.size());
    for (int r = 0; r < ranks; ++r) {
        // Six ranks, 110 apart, run from -275 to 275 and so are centred on the page.
        const float x = -275.0f + 110.0f * static_cast<float>(r);
        ui::Builder m = b.group("Honor_" + std::to_string(r), {x, y});
        ui::Sprite& frame = m.sprite("OB_FLAME_ROUND", "frame_select", {}, {100.0f, 118.0f});
        frame.set_color(ui::Color::from_bytes(255, 220, 60)).set_depth(kDepth + 1);
        // The frame, medal and need lists each grow by one per rank, so one index addresses all
        // three in SetUI_Honor and GetNumb_Honor_Numb.
        info->OB_FLAME_ROUND.emplace_back(&frame.node());
        // Sprite names count from 1 while ranks count from 0: rank 0 shows "eq_19_1".
        ui::Sprite& medal = m.sprite("Alpha_Honor", "eq_19_" + std::to_string(r + 1), {0.0f, 12.0f}, {70.0f, 70.0f});
        medal.set_depth(kDepth + 2);
        info->Alpha_Honor.emplace_back(&medal);
        ui::Label& need = m.label("Label_Honor", "", {0.0f, -44.0f}, 15);
        need.set_depth(kDepth + 3);
        info->Label_Honor.emplace_back(&need);
    }
    // The short stat list, which also reports to the leaderboards.
    auto* player = b.parent()->add<Status_Player>();
    // Set before stat_list, which stops after the short list on false. The same flag makes
    // Status_Player send its scores instead of filling detail lines.
    player->Bool_Detail = false;
    stat_list(b, *player, y - 84.0f, true);
}

void build_skin_sets(ui::Builder& b, float top) {
    auto* page = b.parent()->add<Status_Skin_Collection>();
    // Lines are numbered from 1, so one extra slot is made and slot 0 stays unset.
    page->Label_Value.assign(Status_Skin_Collection::kLines + 1, {});
    for (int i = 1; i <= Status_Skin_Collection::kLines; ++i) {
        // The grid counts from 0 and the lines from 1, hence i - 1.
        const eng::Vec2 p = at(i - 1, top + 10.0f);
        ui::Label& l = b.label("Label_Value_" + std::to_string(i), "", {p.x - 150.0f, p.y + 20.0f}, 19);
        l.set_alignment(ui::Align::Left).set_max_width(310.0f).set_depth(kDepth + 1);
        l.set_pivot({0.0f, 0.5f});
        page->Label_Value[static_cast<std::size_t>(i)] = &l;
    }
}

// The order of the lines matters: ReserchResult_Script picks the format of a value by its index in
// Label_Data.
void build_research(ui::Builder& b, float top) {
    auto* page = b.parent()->add<ReserchResult_Script>();
    for (int i = 0; i < 12; ++i) {
        LabelRef v = stat(b, "Label_Data_" + std::to_string(i), {t::UI_STATUS_RESEARCH, false}, at(i, top));
        // Each line's caption carries its number.
        if (ui::Label* l = v.get(b.world())) {
            if (eng::Node* cap = l->node().parent()->find_child("Caption")) {
                if (auto* c = cap->get<ui::Label>()) c->set_text(c->text() + " " + std::to_string(i + 1));
            }
        }
        page->Label_Data.push_back(v);
    }
}

}  // namespace

// Builds the menu into the frame's existing page. Without that page or its content it logs and
// adds nothing.
void build_status_part(eng::World& world, GameScript_UI& ui) {
    UI_Page* page = ui.page(kStatusPage);
    if (page == nullptr || page->content() == nullptr) {
        eng::log_error("status menu: the frame has no status page");
        return;
    }
    // 392 is only the fallback; when the page has a Not_Built node, its height decides where the
    // menu begins.
    float top = 392.0f;
    if (eng::Node* nb = page->Not_Built.get(world)) top = nb->local_position().y + 34.0f;
    ui::Builder b(world, page->content());
    auto* win = page->content()->add<Status_Window>();
    win->Page_Claim = page->claim();
    // Captions are matched to pages by position, so this order must follow the page_node calls
    // below.
    const int captions[5] = {t::HERO, t::UI_STATUS_PROFILE, t::UI_STATUS_SKIN_SETS, t::UI_STATUS_TRAINING,
                             t::UI_STATUS_RESEARCH};
    const float step = 136.0f;
    for (int i = 0; i < 5; ++i) {
        // The message is sent to page->content(), the node that holds Status_Window, with i as the
        // page index. The five buttons stand at -272 to 272, each 130 wide with 6 between them.
        ui::Button& btn = b.button("BTN_STATUS_" + std::to_string(i), "Btn_Gray_Off",
                                   {-2.0f * step + step * static_cast<float>(i), top - 25.0f}, {step - 6.0f, 46.0f},
                                   page->content(), "totap_status", i);
        btn.set_depth(kDepth + 2);
        screen_kit::lang_label(b.in(&btn.node()), "Label", captions[i], {}, 18, kDepth + 3);
        win->Buttons.emplace_back(btn.node().get<ui::Sprite>());
    }
    const float page_top = top - 56.0f;
    // Appends to Pages on each call, so the order of calls numbers the pages: hero 0, profile 1,
    // skin sets 2, training 3, research 4.
    auto page_node = [&](const char* name) {
        ui::Builder p = b.group(name);
        win->Pages.emplace_back(p.parent());
        return p;
    };
    ui::Builder hero = page_node("Status_Page_Hero");
    auto* player = hero.parent()->add<Status_Player>();
    // Has to come before stat_list, which reads the flag to decide whether the detail cells are
    // built.
    player->Bool_Detail = true;
    stat_list(hero, *player, page_top, true);
    ui::Builder profile = page_node("Status_Page_Profile");
    build_profile(profile, page_top);
    ui::Builder sets = page_node("Status_Page_Skin_Sets");
    build_skin_sets(sets, page_top);
    ui::Builder training = page_node("Status_Page_Training");
    auto* honor = training.parent()->add<Status_Honor>();
    honor->Bool_Detail = true;
    honor->data_4_ = {100, 5, 150, 0};  // the training figures: base damage, critical chance and damage, double shot
    stat_list(training, *honor, page_top, false);
    ui::Builder research = page_node("Status_Page_Research");
    build_research(research, page_top);
    // Pages stay inactive until shown, so each refills when first shown.
    for (std::size_t i = 1; i < win->Pages.size(); ++i) screen_kit::set_shown(world, win->Pages[i], false);
}

}  // namespace progression
