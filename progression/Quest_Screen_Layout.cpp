// The quest screen laid out in the lobby frame's menu 7: the achievement
// rows of the two sub-tabs of tab 0 (records: quests of kind 0, growth:
// kind 1), the gifts and the level rewards on tab 1, the daily quests on
// tab 2; the red dots on the menu button, the tabs and the gifts' heading.

#include <string>
#include <vector>

#include "combat/GameScript_GSM.hpp"
#include "combat/Hub_Popups.hpp"
#include "data/text_ids.hpp"
#include "engine/log.hpp"
#include "engine/node.hpp"
#include "engine/world.hpp"
#include "lobby/GameScript_UI.hpp"
#include "lobby/UI_Page.hpp"
#include "progression/Draw_Templates.hpp"
#include "progression/Quest_Frame.hpp"
#include "progression/Quest_Rows.hpp"
#include "progression/Quest_Script.hpp"
#include "progression/Screen_Kit.hpp"
#include "rules/DataBaseScript.hpp"
#include "ui/builder.hpp"
#include "ui/button.hpp"
#include "ui/label.hpp"
#include "ui/panel.hpp"
#include "ui/progress_bar.hpp"
#include "ui/sprite.hpp"

namespace progression {
namespace {

namespace t = text_ids::lang;
// The backdrop lies at this depth, bars one above it, plates and left-aligned labels two above,
// captions on the plates three above.
constexpr int kDepth = 6;
constexpr int kListDepth = 31;  // above the menu panel's backdrop (depth 30)
// Shared by the backdrops and the list cells, so a row fills its cell from side to side.
constexpr float kRowW = 660.0f;
// Lower edge of the scrolling lists; their height is the distance from their top down to here.
constexpr float kBottom = -540.0f;

// The achievement quests of each sub-tab, by the rule book's tab.
constexpr int kRecords[] = {0, 1, 2, 3, 11, 12, 13};
// Together with the records this covers 0 to 13, each number once. A number is also a slot in
// Invens_Quests, so one used twice would overwrite the first row's entry, and each must stay below
// kAchievementQuests.
constexpr int kGrowth[] = {4, 5, 6, 7, 8, 9, 10};
// The gift quests the rule book pays (numbers with a gap); the rows count 1, 2, 3.
constexpr int kGifts[] = {1, 2, 4};

using screen_kit::page_top;

// `at` is the left end of the text, not its centre, because of the pivot set below. The text stays
// empty until the row's first fill.
ui::Label& left_label(ui::Builder& b, const std::string& name, eng::Vec2 at, int size, float width) {
    ui::Label& l = b.label(name, "", at, size);
    l.set_alignment(ui::Align::Left).set_max_width(width).set_depth(kDepth + 2);
    l.set_pivot({0.0f, 0.5f});
    return l;
}

// The backdrop is 8 lower than the row, which leaves a gap between neighbours: a row of 130 gets
// 122.
ui::Sprite& back(ui::Builder& b, float h) {
    ui::Sprite& s = b.sprite("Back", "bg_subpanel", {}, {kRowW, h - 8.0f});
    s.set_color(ui::Color::from_bytes(56, 50, 72)).set_depth(kDepth);
    return s;
}

// Makes two linked widgets: the bar is returned and its count label handed out through `value`, so
// a row can store both in one statement.
ui::ProgressBar& bar(ui::Builder& b, eng::Vec2 at, float width, ui::WidgetRef<ui::Label>& value) {
    ui::ProgressBar& p = b.bar("Bar_Value", at, {width, 24.0f});
    // The empty part dark, the filled part bright, as the header's bar.
    p.set_sprites("bar_exp_back", "bar_exp_fill");
    p.set_color(ui::Color::from_bytes(45, 40, 52));
    p.set_foreground_color(ui::Color::from_bytes(110, 220, 120));
    p.set_depth(kDepth + 1);
    ui::Label& l = b.label("Label_Value", "", at, 17);
    // A dark edge: the count's green digits read on the bar's green fill.
    l.set_outline(ui::Color::from_bytes(20, 16, 28), 2.0f);
    l.set_depth(kDepth + 3);
    value = &l;
    return p;
}

// `row` is the node that carries the row component; `message` must be a name that component
// registered, or the tap finds no handler there.
ui::Button& row_button(ui::Builder& b, const std::string& name, eng::Vec2 at, eng::Vec2 size, eng::Node* row,
                       const std::string& message, ui::Color c) {
    ui::Button& btn = b.button(name, "btn_ok", at, size, row, message);
    btn.set_depth(kDepth + 2);
    if (auto* s = btn.node().get<ui::Sprite>()) {
        s->set_color(c);
        s->set_depth(kDepth + 2);  // over the row's backdrop
    }
    return btn;
}

// A done mark: a check and "Completed".
eng::Node* done_mark(ui::Builder& b, const std::string& name, eng::Vec2 at) {
    // Check and caption hang under one group whose node is returned, so the row shows or hides
    // both with a single switch.
    ui::Builder m = b.group(name, at);
    m.sprite("Check", "icon_check", {0.0f, 10.0f}, {36.0f, 36.0f})
        .set_color(ui::Color::from_bytes(120, 230, 120))
        .set_depth(kDepth + 2);
    screen_kit::lang_label(m, "Label", t::COMPLETED, {0.0f, -22.0f}, 16, kDepth + 3);
    return m.parent();
}

// Two frames and an icon, the look of every reward picture.
ui::Sprite& framed(ui::Builder& b, eng::Vec2 at, float size, std::array<ui::WidgetRef<ui::Sprite>, 2>& frames) {
    // Uses depths +1 to +3 over the base; a count written on the picture goes to +4. The frames
    // are handed out together because the fill gives both the same colour, while the icon gets its
    // own sprite.
    ui::Sprite& f0 = b.sprite("Frame_0", "frame_item", at, {size, size});
    f0.set_depth(kDepth + 1);
    ui::Sprite& f1 = b.sprite("Frame_1", "frame_item_edge", at, {size * 0.9f, size * 0.9f});
    f1.set_depth(kDepth + 2);
    frames = {&f0, &f1};
    ui::Sprite& icon = b.sprite("Icon", "", at, {size * 0.7f, size * 0.7f});
    icon.set_depth(kDepth + 3);
    return icon;
}

// Raises every widget below n by `by` depth steps.
void lift(eng::Node* n, int by) {
    // Leaves n's own depth alone and goes through nodes without a widget as well. All depths rise
    // by the same step, so the order within the cell is kept. A second call would raise them
    // again.
    for (eng::Node* c : n->children()) {
        if (auto* wd = c->get<ui::Widget>()) wd->set_depth(wd->depth() + by);
        lift(c, by);
    }
}

void achievement_row(ui::Builder list, Quest_Script& qs, int q) {
    ui::Builder r = list.group("Quest_" + std::to_string(q));
    auto* row = r.parent()->add<Btn_Quest>();
    row->Numb = q;
    back(r, 130.0f);
    ui::Sprite& icon = r.sprite("Sprite_Icon_Quest", "btn_menu_7", {-284.0f, 12.0f}, {64.0f, 64.0f});
    icon.set_depth(kDepth + 2);
    row->Sprite_Icon_Quest = &icon;
    row->Label_Name = &left_label(r, "Label_Name", {-240.0f, 30.0f}, 18, 380.0f);
    row->Bar_Value = &bar(r, {-50.0f, -22.0f}, 380.0f, row->Label_Value);
    r.sprite("Icon_Gem", "Icon_Gem", {-284.0f, -40.0f}, {26.0f, 26.0f}).set_depth(kDepth + 2);
    ui::Label& gems = r.label("Label_GetGem", "", {-252.0f, -40.0f}, 18);
    gems.set_depth(kDepth + 2);
    row->Label_GetGem = &gems;
    // The message goes to the row's own node, so the handler knows the quest by its Numb and the
    // message needs no number.
    ui::Button& claim =
        row_button(r, "Btn_Reward", {244.0f, 24.0f}, {130.0f, 44.0f}, r.parent(), "QuestEnd", kClaimGreen);
    screen_kit::lang_label(r.in(&claim.node()), "Label", t::UI_CLAIM, {}, 18, kDepth + 3);
    row->Btn_Reward = &claim.node();
    row->Sprite_Btn_Reward = claim.node().get<ui::Sprite>();
    // With heights of 44, the claim covers y = 2 to 46 and this button -50 to -6, leaving 8
    // between them.
    ui::Button& video =
        row_button(r, "Btn_Video", {244.0f, -28.0f}, {130.0f, 44.0f}, r.parent(), "QuestEnd_Video", kVideoOrange);
    ui::Builder vin = r.in(&video.node());
    vin.sprite("Icon", "icon_video", {-38.0f, 0.0f}, {28.0f, 28.0f}).set_depth(kDepth + 3);
    vin.label("Label", "x2", {16.0f, 0.0f}, 20).set_depth(kDepth + 3);
    row->Btn_Video = &video.node();
    row->Sprite_Btn_Video = video.node().get<ui::Sprite>();
    // Centred where the two buttons meet; the fill shows either the buttons or this mark.
    row->Btn_AllClear = done_mark(r, "Btn_AllClear", {244.0f, 0.0f});
    // Stored by quest number, not by build order, so the vector must already have its full size.
    qs.Invens_Quests[static_cast<std::size_t>(q)] = row;
}

// `g` is the rule book's number, used for the data and the claim; `shown_number` is just for the
// title. Gift 4 is therefore titled 3.
void gift_row(eng::World& w, ui::Builder list, Quest_Script& qs, int g, int shown_number) {
    ui::Builder r = list.group("Gift_" + std::to_string(g));
    auto* row = r.parent()->add<Btn_Quest_Gift>();
    row->Numb = g;
    back(r, 110.0f);
    eng::Node* cell = r.group("Reward_Item", {-270.0f, 6.0f}).parent();
    row->Reward_Item = draw_templates::item_view(w, cell, 0.75f, true);
    // Has to follow item_view: the walk raises what is already there, and before that call the
    // cell has no pictures.
    lift(cell, kDepth);  // the cell's pictures over the row's backdrop
    // Sits at the reward cell's own place, so its check needs a depth above the lifted pictures.
    ui::Builder mark = r.group("UI_GETTED_REWARD", {-270.0f, 6.0f});
    mark.sprite("Check", "icon_check", {}, {56.0f, 56.0f})
        .set_color(ui::Color::from_bytes(120, 230, 120))
        .set_depth(kDepth + 9);
    row->UI_GETTED_REWARD = mark.parent();
    // The plain title is replaced at once by the same text with the row's number behind it.
    screen_kit::lang_label(r, "Label_Title", t::UI_QUEST_GIFT, {-60.0f, 24.0f}, 20, kDepth + 2)
        .set_text(screen_kit::lang_text(t::UI_QUEST_GIFT) + " " + std::to_string(shown_number));
    row->Bar_Value = &bar(r, {-60.0f, -20.0f}, 300.0f, row->Label_Value);
    ui::Button& claim = row_button(r, "Btn_Reward", {230.0f, 0.0f}, {130.0f, 48.0f}, r.parent(), "QuestEnd",
                                   ui::Color::from_bytes(90, 200, 110));
    screen_kit::lang_label(r.in(&claim.node()), "Label", t::UI_CLAIM, {}, 18, kDepth + 3);
    row->Btn_Reward = &claim.node();
    row->Btn_Rewarded = done_mark(r, "Btn_Rewarded", {230.0f, 0.0f});
    // The lock, the claim button and the done mark share one spot; the row's fill shows one of
    // them.
    ui::Builder lock = r.group("Btn_Locked", {230.0f, 0.0f});
    lock.sprite("Back", "btn_ok", {}, {130.0f, 48.0f})
        .set_color(ui::Color::from_bytes(90, 90, 100))
        .set_depth(kDepth + 2);
    lock.sprite("Icon", "icon_lock", {}, {28.0f, 28.0f}).set_depth(kDepth + 3);
    row->Btn_Locked = lock.parent();
    qs.Invens_Quest_Gift.emplace_back(row);
}

void daily_row(ui::Builder list, Quest_Script& qs, int d) {
    ui::Builder r = list.group("Daily_" + std::to_string(d));
    auto* row = r.parent()->add<Btn_Quest_Daily>();
    row->Numb = d;
    back(r, 110.0f);
    row->Label_Name = &left_label(r, "Label_Name", {-300.0f, 26.0f}, 18, 400.0f);
    row->Bar_Value = &bar(r, {-100.0f, -20.0f}, 380.0f, row->Label_Value);
    ui::Sprite& icon = framed(r, {150.0f, 8.0f}, 64.0f, row->Sprite_Frame_Get_Item);
    row->Sprite_Get_Item = &icon;
    ui::Label& count = r.label("Label_Get_Item", "", {150.0f, -36.0f}, 18);
    count.set_depth(kDepth + 4);
    row->Label_Get_Item = &count;
    // Starts in the grey of a goal not yet met; the row's fill sets the real colour.
    ui::Button& claim = row_button(r, "Btn_Reward", {262.0f, 0.0f}, {110.0f, 48.0f}, r.parent(), "QuestEnd_Daily",
                                   ui::Color::from_bytes(109, 109, 109));
    screen_kit::lang_label(r.in(&claim.node()), "Label", t::UI_CLAIM, {}, 18, kDepth + 3);
    row->Btn_Reward = &claim.node();
    row->Sprite_Btn_Reward = claim.node().get<ui::Sprite>();
    row->Btn_AllClear = done_mark(r, "Btn_AllClear", {262.0f, 0.0f});
    qs.Invens_Quest_Daily.emplace_back(row);
}

// Makes one of two row types and keeps a base pointer to it, so the parts both have in common are
// built once after the branch. `i` just names the node.
void level_row(ui::Builder list, Quest_Script& qs, const GSM_Level_Reward& lr, int i) {
    ui::Builder r = list.group("Level_" + std::to_string(i));
    Btn_Quest_Lv_Base* base = nullptr;
    ui::Sprite* icon = nullptr;
    std::array<ui::WidgetRef<ui::Sprite>, 2> frames;
    // A weapon number above 0 makes a weapon row; otherwise the entry is read as a material with
    // its count.
    if (lr.weapon > 0) {
        auto* row = r.parent()->add<Btn_Quest_Lv>();
        row->Reward_Weapon_Numb = lr.weapon;
        // The frames go into a local array because the shared pointer is not set yet; they are
        // stored in the row after the branch.
        icon = &framed(r, {170.0f, 0.0f}, 70.0f, frames);
        row->Sprite_Get_Weapon = icon;
        base = row;
    } else {
        auto* row = r.parent()->add<Btn_Quest_Lv_Mat>();
        row->Reward_Material_Index = lr.material;
        row->Reward_Material_Numb = lr.count;
        icon = &framed(r, {170.0f, 0.0f}, 70.0f, frames);
        row->Sprite_Get_Material = icon;
        ui::Label& n = r.label("Label_Mat_Number", "", {190.0f, -28.0f}, 16);
        n.set_depth(kDepth + 4);
        row->Label_Mat_Number = &n;
        base = row;
    }
    base->Sprite_Flame_Reward = frames;
    // The level-up from lr.level hands the reward out: the row's goal is the level after it.
    base->Need_Lv = lr.level + 1;
    // Made after the reward picture but drawn under it, since depth and not creation order
    // decides.
    back(r, 100.0f);
    ui::Label& lv = r.label("Label_Lv", "", {-280.0f, 0.0f}, 22);
    lv.set_depth(kDepth + 2).set_color(ui::Color::from_bytes(255, 220, 90));
    base->Label_Lv = &lv;
    base->Label_Name = &left_label(r, "Label_Name", {-220.0f, 22.0f}, 18, 330.0f);
    base->Bar_Value = &bar(r, {-50.0f, -18.0f}, 320.0f, base->Label_Value);
    // The lock and the done mark take the same place; whether the level is reached decides which
    // is shown.
    ui::Builder yet = r.group("Reward_Yet", {270.0f, 0.0f});
    yet.sprite("Icon", "icon_lock", {}, {30.0f, 30.0f}).set_depth(kDepth + 2);
    base->Reward_Yet = yet.parent();
    base->Reward_End = done_mark(r, "Reward_End", {270.0f, 0.0f});
    qs.Invens_Quest_Lv.emplace_back(base);
}

// A scrolling list from `top` down to the menu's bottom, drawn over the menu.
ui::Builder list(eng::World& w, UI_Page* page, const std::string& name, float top, float cell_h) {
    // Needs a page with content, which claimed_page has checked for its callers. The list is
    // placed by its centre: with top = 300 it is 840 high and centred at -120, so it ends at -540.
    ui::Builder b(w, page->content());
    const float h = top - kBottom;
    ui::Builder l = b.scroll_list(name, {0.0f, top - h * 0.5f}, {kRowW, h}, {kRowW, cell_h, 1});
    // The panel is looked up by name, so two lists on one page need different names.
    if (eng::Node* n = page->content()->find_child(name)) {
        if (auto* p = n->get<ui::Panel>()) p->set_depth(kListDepth);
    }
    return l;
}

// Null tells the caller to leave out that part of the screen; the others are still built. A page
// is claimed after its content is found, so a missing one adds nothing to Page_Claims.
UI_Page* claimed_page(GameScript_UI& ui, Quest_Script& qs, const char* name) {
    UI_Page* p = ui.page(name);
    if (p == nullptr || p->content() == nullptr) {
        eng::log_error(std::string("quest screen: the frame has no page ") + name);
        return nullptr;
    }
    qs.Page_Claims += p->claim();
    return p;
}

// A dot like the frame's: top right of the node's box.
NodeRef dot_on(eng::World& w, eng::Node* on, eng::Vec2 at) {
    // Without a node to sit on the result is an empty reference, which the caller can still store.
    if (on == nullptr) return {};
    eng::Node* dot = w.create("Red_Dot_Quest", on);
    dot->set_local_position(at);
    auto* s = dot->add<ui::Sprite>("Icon_RedDot");
    s->set_size({26.0f, 26.0f});
    s->set_depth(50);
    // Hidden from the start; a dot appears when something switches it on later.
    dot->set_active(false);
    return dot;
}

// Searches depth first and returns the first match, without testing the root itself. A destroyed
// node is skipped together with all below it.
eng::Node* find_named(const eng::Node& root, const std::string& name) {
    for (eng::Node* c : root.children()) {
        if (c->is_destroyed()) continue;
        if (c->name() == name) return c;
        if (eng::Node* n = find_named(*c, name)) return n;
    }
    return nullptr;
}

// A set-up step: it searches the frame once.
void tab_dot(eng::World& w, GameScript_UI& ui, std::vector<NodeRef>& out, const std::string& button) {
    eng::Node* b = find_named(ui.node(), button);
    eng::Vec2 corner{0.0f, 0.0f};
    if (b != nullptr) {
        // Ten in from the right edge and eight down from the top: a button of 120 by 60 gets its
        // dot at (50, 22). Without a widget there is no size to go by, and the dot sits at the
        // node's centre.
        if (const auto* wd = b->get<ui::Widget>()) corner = {wd->size().x * 0.5f - 10.0f, wd->size().y * 0.5f - 8.0f};
    } else {
        eng::log_error("quest screen: no tab button " + button);
    }
    // Stored even when the button was not found: the position in the vector is the tab's flag, and
    // a left-out entry would shift the dots after it.
    out.push_back(dot_on(w, b, corner));
}

}  // namespace

void build_quest_part(eng::World& world, GameScript_UI& ui) {
    eng::Node* root = world.create("Quest_Script", &ui.node());
    auto* qs = root->add<Quest_Script>();
    // Gives each achievement its slot before the rows are stored by number. Quests whose page is
    // missing keep an empty slot.
    qs->Invens_Quests.assign(Quest_Script::kAchievementQuests, {});

    const char* tabs[2] = {"Inven_8_0_Setting_0", "Inven_8_0_Setting_1"};
    for (int k = 0; k < 2; ++k) {
        UI_Page* p = claimed_page(ui, *qs, tabs[k]);
        if (p == nullptr) continue;
        // The cell height repeats the 130 the achievement row gives its backdrop; the gift, daily
        // and level rows keep the same match with 110, 110 and 100.
        ui::Builder l = list(world, p, "Quest_List", page_top(p), 130.0f);
        if (k == 0) {
            for (int q : kRecords) achievement_row(l, *qs, q);
        } else {
            for (int q : kGrowth) achievement_row(l, *qs, q);
        }
    }
    if (UI_Page* p = claimed_page(ui, *qs, "UI_8_IN_1")) {
        const float top = page_top(p);
        ui::Builder b(world, p->content());
        screen_kit::lang_label(b, "Label_Gifts", t::UI_QUEST_GIFT, {-250.0f, top - 18.0f}, 22, kDepth + 2);
        eng::Node* heading = p->content()->find_child("Label_Gifts");
        // A fixed grid, not a scrolling list. The first row's centre is half a row (55) below the
        // grid's upper edge, which lies 40 under `top` to leave space for the heading.
        ui::Builder gifts = b.grid("Gift_List", {0.0f, top - 40.0f - 55.0f}, {kRowW, 110.0f, 1});
        int shown = 0;
        for (int g : kGifts) gift_row(world, gifts, *qs, g, ++shown);
        // The 3 is the number of gift rows, so it has to change along with kGifts. With top = 400
        // the gifts fill 360 down to 30, this heading's block starts at 20 and the level list at
        // -20.
        const float lv_top = top - 40.0f - 110.0f * 3.0f - 10.0f;
        screen_kit::lang_label(b, "Label_Level_Rewards", t::LEVEL_REWARD, {-230.0f, lv_top - 18.0f}, 22, kDepth + 2);
        ui::Builder levels = list(world, p, "Level_List", lv_top - 40.0f, 100.0f);
        int i = 0;
        for (const GSM_Level_Reward& lr : GameScript_GSM::Level_Rewards()) level_row(levels, *qs, lr, i++);
        qs->Red_Icon_Tap_2.push_back(dot_on(world, heading, {70.0f, 10.0f}));
    }
    if (UI_Page* p = claimed_page(ui, *qs, "UI_8_IN_2")) {
        ui::Builder l = list(world, p, "Daily_List", page_top(p), 110.0f);
        // Daily quests count from 1, so the last number is included.
        for (int d = 1; d <= Quest_Script::kDailyQuests; ++d) daily_row(l, *qs, d);
    }

    // Dots: the menu button, then by tab flag (0, 1 the achievement sub-tabs, 2 gifts, 3 daily).
    if (eng::Node* bot = find_named(ui.node(), "BTN_BOT_7")) qs->Red_Icon = dot_on(world, bot, {22.0f, 30.0f});
    // These four calls fill the vector in flag order and must not be swapped.
    tab_dot(world, ui, qs->Red_Icon_Tap_Quest, "Sprite_Tap_8_0_Setting_0");
    tab_dot(world, ui, qs->Red_Icon_Tap_Quest, "Sprite_Tap_8_0_Setting_1");
    tab_dot(world, ui, qs->Red_Icon_Tap_Quest, "UI_8_IN_Sprite_1");
    tab_dot(world, ui, qs->Red_Icon_Tap_Quest, "UI_8_IN_Sprite_2");
}

}  // namespace progression
