/*
 * Builds the widgets of the battle-modes menu and wires them to the components that draw and
 * answer them. build_dungeon_part() puts the sweep component on the frame's node, then runs one
 * builder per section. The page builders look up their lobby pages, add widgets under the page's
 * content, store pointers to them in the row or panel component, and claim the page through a
 * shared Dungeon_Pages. Hunting, raid, defence and event buttons send their message to the frame's
 * node, whereas an adventure button sends to its own row. A missing page is skipped without
 * stopping the others.
 */
#include "modes/Dungeon_Frame.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "combat/UI_Lobby_Header.hpp"
#include "data/DataTableManager.hpp"
#include "data/FontManager.hpp"
#include "data/Table_Text.hpp"
#include "data/text_ids.hpp"
#include "engine/world.hpp"
#include "lobby/GameScript_UI.hpp"
#include "lobby/GameScript_UI_Tabs.hpp"
#include "lobby/UI_Message_Buttons.hpp"
#include "lobby/UI_Page.hpp"
#include "modes/Btn_Alpha_Dungeon.hpp"
#include "modes/Btn_Exploration.hpp"
#include "modes/Btn_M5_Adv.hpp"
#include "modes/DB_Dungeon_Manager.hpp"
#include "modes/Dungeon_Pass_Actions.hpp"
#include "modes/Lobby_Dungeon_Manager.hpp"
#include "ui/builder.hpp"
#include "ui/button.hpp"
#include "ui/grid_layout.hpp"
#include "ui/label.hpp"
#include "ui/panel.hpp"
#include "ui/sprite.hpp"
#include "ui/unavailable.hpp"

namespace dungeon_frame {
namespace {

namespace t = text_ids::lang;

// Where the menu's pages sit (menu-local units): the mode pages below the
// mode tabs, the stage and adventure pages below their own tab row.
constexpr float kLeft = -352.0f;
constexpr float kRight = 352.0f;
constexpr float kModePageTop = 330.0f;
constexpr float kSubPageTop = 268.0f;
constexpr float kBottom = -548.0f;
// Ten rows of this pitch below kSubPageTop reach down to 268 - 800 = -532, which still clears
// kBottom. The pitch exceeds the row height by 6 units, and that is the gap between rows.
constexpr float kRowPitch = 80.0f;
constexpr float kRowWidth = kRight - kLeft;
constexpr float kRowHeight = 74.0f;

const ui::Color kRowBack = ui::Color::from_bytes(58, 52, 78);
const ui::Color kGlow = ui::Color::from_bytes(255, 214, 64, 150);

// The widget itself, at a depth (set_depth gives the base type).
template <class T>
T* at_depth(T& widget, int depth) {
    widget.set_depth(depth);
    return &widget;
}

// This component keeps the pages it fills claimed while it lives.
class Dungeon_Pages : public eng::Behaviour {
public:
    eng::HookHandles claims;
};

// Text in this file is made through this helper, so that the font of the current language is
// applied to it.
ui::Label& label(ui::Builder& b, const std::string& name, const std::string& text, eng::Vec2 at, int size) {
    ui::Label& l = b.label(name, text, at, size);
    FontManager::apply_font(l, FontManager::language(b.world()));
    return l;
}

// A message button over its sprite, sending `handler` with its number to
// the frame's node.
eng::Node* message_button(ui::Builder& b, const std::string& name, const std::string& sprite, eng::Vec2 at,
                          eng::Vec2 size, eng::Node* root, const std::string& handler, int caption, int depth,
                          ui::Sprite** sprite_out = nullptr) {
    ui::Sprite& s = b.sprite(name, sprite, at, size);
    s.set_depth(depth);
    // The message component sits on the sprite's own node with the same size and depth, so the
    // area that reacts matches the picture. The number it sends is not set here, unlike in
    // panel_button(), which takes it as an argument.
    auto* m = s.node().add<BTN_MSG_INT>();
    m->set_size(size);
    m->set_depth(depth);
    m->set_target(root);
    m->functionName = handler;
    ui::Builder in = b.in(&s.node());
    // One step above the sprite, so that the caption is not hidden behind its own button.
    label(in, "Label", lang_text(caption), {}, 18).set_depth(depth + 1);
    if (sprite_out != nullptr) *sprite_out = &s;
    return &s.node();
}

// A plain button of the panel, sending `handler` (with `arg`) to the frame's node.
ui::Button& panel_button(ui::Builder& b, const std::string& name, eng::Vec2 at, eng::Vec2 size, eng::Node* root,
                         const std::string& handler, std::optional<int> arg, const std::string& caption) {
    // An empty `arg` suits handlers that take no number, such as play_basedefense; the event
    // buttons pass their stage.
    ui::Button& btn = b.button(name, "btn_ok", at, size, root, handler, arg);
    btn.set_depth(4);
    // The button's picture is a separate widget on the same node and needs its depth set too. This
    // relies on the builder having put a sprite there.
    btn.node().get<ui::Sprite>()->set_depth(4);
    ui::Builder in = b.in(&btn.node());
    label(in, "Label", caption, {}, 20).set_depth(5);
    return btn;
}

// A lock mark: a dark plate with the lock icon and "Locked".
eng::Node* lock_mark(ui::Builder& b, const std::string& name, eng::Vec2 at, eng::Vec2 size) {
    ui::Builder lock = b.group(name, at);
    // Depths 6 and 7 lie above the buttons and captions at 4 and 5, so a visible lock covers the
    // button it shares a place with.
    ui::unavailable_plate(lock, "Shade", {}, size).set_depth(6);
    // The icon is placed from the plate's left edge: for a plate 166 wide it is centred at -83 +
    // 16 = -67.
    lock.sprite("Icon", "icon_lock", {-size.x * 0.5f + 16.0f, 0.0f}, {22.0f, 22.0f}).set_depth(7);
    label(lock, "Label", lang_text(t::UI_LOCKED), {10.0f, 0.0f}, 16).set_color(ui::kUnavailableCaption).set_depth(7);
    return lock.parent();
}

// A drop picture: two frame sprites in the item's colour and its icon.
void drop_cell(ui::Builder& b, const std::string& name, eng::Vec2 at, ui::Sprite*& icon,
               std::array<ui::WidgetRef<ui::Sprite>, 2>& frames) {
    ui::Builder cell = b.group(name, at);
    // Outer frame, inner frame and icon are stacked at depths 3, 4 and 5. "m_0" is a starting
    // picture; in an adventure row SetUI() puts the real drop in its place.
    frames[0] = at_depth(cell.sprite("Flame_0", "frame_cell", {}, {54.0f, 54.0f}), 3);
    frames[1] = at_depth(cell.sprite("Flame_1", "frame_cell_in", {}, {46.0f, 46.0f}), 4);
    icon = at_depth(cell.sprite("Icon", "m_0", {}, {40.0f, 40.0f}), 5);
}

// One hunting or boss-raid row centred at `at` in `parent`.
void exploration_row(ui::Builder& parent, eng::Node* root, int mode, int stage, eng::Vec2 at) {
    ui::Builder r = parent.group("Stage_" + std::to_string(stage), at);
    r.sprite("Back", "bg_row", {}, {kRowWidth, kRowHeight}).set_color(kRowBack).set_depth(2);
    ui::Sprite& map = r.sprite("Sprite_Map", "MAP_1", {-306.0f, 0.0f}, {84.0f, 62.0f});
    map.set_depth(3);
    ui::Label& name = label(r, "Label_Stage", "", {-195.0f, 15.0f}, 20);
    name.set_max_width(130.0f).set_depth(4);
    ui::Label& lv = label(r, "Label_Lv", "", {-195.0f, -18.0f}, 16);
    lv.set_depth(4);

    // Mode 0 is hunting, and this builder treats other values as a boss raid. The two share the
    // row component but differ in layout: hunting has three boss pictures and a label under the
    // second drop, the raid has a coin picture with a count.
    const bool hunting = mode == 0;
    auto* row = r.parent()->add<Btn_Exploration>();
    row->mode = mode;
    row->stage = stage;
    row->Label_Stage = &name;
    row->Label_Lv = &lv;
    row->Sprite_Map = &map;
    if (hunting) {
        // The pictures sit 42 units apart, at x = -92, -50 and -8, which leaves 4 units between
        // them.
        for (int i = 0; i < 3; ++i) {
            row->Sprite_Boss[static_cast<std::size_t>(i)] =
                at_depth(r.sprite("Sprite_Boss_" + std::to_string(i), "z1",
                                  {-92.0f + 42.0f * static_cast<float>(i), 0.0f}, {38.0f, 38.0f}),
                         3);
        }
    }
    // One pointer serves both drop cells, so it has to be copied into the row before the second
    // call overwrites it.
    ui::Sprite* icon = nullptr;
    drop_cell(r, "Drop_1", {hunting ? 55.0f : -40.0f, 4.0f}, icon, row->Sprite_DropItem_1_Flame);
    row->Sprite_DropItem_1 = icon;
    drop_cell(r, "Drop_2", {hunting ? 118.0f : 24.0f, 4.0f}, icon, row->Sprite_DropItem_2_Flame);
    row->Sprite_DropItem_2 = icon;
    if (hunting) {
        row->LB_BP_INDEX = at_depth(label(r, "LB_BP_INDEX", "", {118.0f, -29.0f}, 13), 6);
    } else {
        r.sprite("Coin_Icon", "m_39", {84.0f, 8.0f}, {32.0f, 32.0f}).set_depth(3);
        row->Label_Numb_Get_Coin = at_depth(label(r, "Label_Numb_Get_Coin", "", {84.0f, -22.0f}, 15), 4);
    }

    // The glow is 12 units larger than the start button each way and one depth below it, so it
    // shows as a rim 6 units wide.
    ui::Sprite& glow = r.sprite("BTN_GLOW", "fx_glow", {222.0f, 0.0f}, {92.0f, 64.0f});
    glow.set_color(kGlow).set_depth(3);
    row->BTN_GLOW = &glow.node();
    ui::Sprite* enter = nullptr;
    ui::Sprite* pass = nullptr;
    // The handler names must match those registered on the frame's node: GameScript_UI_Dungeon
    // answers play_hunting and play_boss.
    row->BTN_ENTER = message_button(r, "BTN_ENTER", "btn_ok", {222.0f, 0.0f}, {80.0f, 52.0f}, root,
                                    hunting ? "play_hunting" : "play_boss", t::UI_START, 4, &enter);
    row->BTN_ENTER_Pass = message_button(r, "BTN_ENTER_Pass", "btn_tab", {306.0f, 0.0f}, {80.0f, 52.0f}, root,
                                         hunting ? "play_hunting_pass" : "play_boss_pass", t::UI_SWEEP, 4, &pass);
    row->Sprite_Enter = {enter, pass};
    // The single lock spans both buttons: 166 units centred at 264 run from 181 to 347, while the
    // buttons cover 182 to 262 and 266 to 346.
    row->BTN_LOCKED = lock_mark(r, "BTN_LOCKED", {264.0f, 0.0f}, {166.0f, 56.0f});
}

template <class Table>
std::vector<int> sorted_ids(const Table& table) {
    // The ids are copied and sorted so that rows are created in stage order whatever order the
    // table yields; the raid list takes its order from this.
    std::vector<int> ids(table.ids().begin(), table.ids().end());
    std::sort(ids.begin(), ids.end());
    return ids;
}

// A stage page the tables leave empty says so instead of looking unbuilt.
void no_stages(ui::Builder& b, UI_Page& page, Dungeon_Pages& pages) {
    // The line stands where the centre of the first row would be, at y = 268 - 40 = 228.
    label(b, "No_Stages", lang_text(t::UI_NO_STAGES), {0.0f, kSubPageTop - kRowPitch * 0.5f}, 20)
        .set_max_width(kRowWidth - 40.0f)
        .set_depth(4);
    // An empty page is claimed just like a filled one, since this line is now its content.
    pages.claims += page.claim();
}

void build_hunting(eng::World& w, GameScript_UI& ui, const DataTableManager& tables, Dungeon_Pages& pages) {
    for (int p = 0; p < GameScript_UI::kStagePages; ++p) {
        UI_Page* page = ui.page("UI_6_1_IN_" + std::to_string(p));
        if (page == nullptr || page->content() == nullptr) continue;
        ui::Builder b(w, page->content());
        bool any = false;
        for (int k = 0; k < kStagesPerPage; ++k) {
            // Stages count from 1 and pages from 0: page 2 with k = 4 gives stage 25.
            const int stage = p * kStagesPerPage + k + 1;
            // A stage the table lacks leaves its place blank; later rows keep their position
            // because it depends on k and not on how many rows were made.
            if (!tables.refStage.contains(stage)) continue;
            exploration_row(b, &ui.node(), 0, stage,
                            {0.0f, kSubPageTop - kRowPitch * 0.5f - kRowPitch * static_cast<float>(k)});
            any = true;
        }
        if (any) pages.claims += page->claim();
        else no_stages(b, *page, pages);
    }
}

void build_raid(eng::World& w, GameScript_UI& ui, const DataTableManager& tables, Dungeon_Pages& pages) {
    UI_Page* page = ui.page("UI_6_IN_1");
    if (page == nullptr || page->content() == nullptr) return;
    const std::vector<int> ids = sorted_ids(tables.refStage_B);
    // Without raid stages the page is neither filled nor claimed.
    if (ids.empty()) return;
    const float height = kModePageTop - kBottom;
    // The list fills the space under the mode tabs: 330 + 548 = 878 units high, centred at y =
    // -109. Its grid has one column with cells of row width and row pitch.
    ui::Builder list = ui::Builder(w, page->content())
                           .scroll_list("Raid_List", {0.0f, (kModePageTop + kBottom) * 0.5f}, {kRowWidth, height},
                                        ui::GridLayout{kRowWidth, kRowPitch, 1});
    // Rows are given no position of their own because the grid layout places them.
    for (int stage : ids) exploration_row(list, &ui.node(), 1, stage, {});
    // scroll_list() returns a builder for adding rows, so the panel itself is fetched by name to
    // set its depth.
    if (eng::Node* n = page->content()->find_child("Raid_List")) {
        if (auto* panel = n->get<ui::Panel>()) panel->set_depth(31);
    }
    pages.claims += page->claim();
}

void build_adventure(eng::World& w, GameScript_UI& ui, const DataTableManager& tables, Dungeon_Pages& pages) {
    const std::vector<int> ids = sorted_ids(tables.refStage_M4);
    // The number of pages follows the tabs that exist, so a stage past the last tab's range gets
    // no row.
    const int page_count = static_cast<int>(ui.tab_pages(Tab_Group::UI_INVEN_5_4).size());
    for (int p = 0; p < page_count; ++p) {
        UI_Page* page = ui.page("UI_INVEN_5_4_" + std::to_string(p));
        if (page == nullptr || page->content() == nullptr) continue;
        ui::Builder b(w, page->content());
        bool any = false;
        for (int stage : ids) {
            // Stage 23 has k = 2 on page 2 but 12 on page 1, where it is skipped. The page ranges
            // do not overlap, so a stage lands on one page at most.
            const int k = stage - 1 - p * kStagesPerPage;
            if (k < 0 || k >= kStagesPerPage) continue;
            const RefStage_M4& data = tables.refStage_M4.at(stage);
            ui::Builder r = b.group("Adv_" + std::to_string(stage),
                                    {0.0f, kSubPageTop - kRowPitch * 0.5f - kRowPitch * static_cast<float>(k)});
            r.sprite("Back", "bg_row", {}, {kRowWidth, kRowHeight}).set_color(kRowBack).set_depth(2);
            auto* row = r.parent()->add<Btn_M5_Adv>();
            // SetUI() adds Plus_Stage to this number; that offset keeps its default of 0 here.
            row->stage = stage;
            // The map and boss pictures are the scene's, drawn from the table here.
            row->Sprite_Map = at_depth(
                r.sprite("Sprite_Map", "MAP_" + std::to_string(data.STAGE_BG_MAP), {-306.0f, 0.0f}, {84.0f, 62.0f}), 3);
            row->Sprite_Boss = at_depth(
                r.sprite("Sprite_Boss", "zb" + std::to_string(data.STAGE_BOSS_INDEX), {60.0f, 0.0f}, {50.0f, 50.0f}),
                3);
            // Both labels start empty and are filled by the row's SetUI().
            row->Label_Stage = at_depth(label(r, "Label_Stage", "", {-130.0f, 15.0f}, 18).set_max_width(250.0f), 4);
            row->Label_Lv = at_depth(label(r, "Label_Lv", "", {-130.0f, -18.0f}, 16), 4);
            ui::Sprite* icon = nullptr;
            drop_cell(r, "Drop", {140.0f, 0.0f}, icon, row->Sprite_DropItem_Frame);
            row->Sprite_DropItem = icon;
            ui::Sprite& glow = r.sprite("BTN_GLOW", "fx_glow", {268.0f, 0.0f}, {120.0f, 64.0f});
            glow.set_color(kGlow).set_depth(3);
            row->BTN_GLOW = &glow.node();
            // The target is the row's node, not the frame's, and no number is sent:
            // Btn_M5_Adv::togo_dungeon() supplies the stage and passes the request on.
            ui::Button& go = r.button("BTN_ENTER", "btn_ok", {268.0f, 0.0f}, {110.0f, 52.0f}, r.parent(),
                                      "togo_dungeon", std::nullopt);
            go.set_depth(4);
            go.node().get<ui::Sprite>()->set_depth(4);
            ui::Builder in = r.in(&go.node());
            label(in, "Label", lang_text(t::UI_START), {}, 18).set_depth(5);
            row->BTN_ENTER = &go.node();
            row->BTN_LOCKED = lock_mark(r, "BTN_LOCKED", {268.0f, 0.0f}, {120.0f, 56.0f});
            any = true;
        }
        if (any) pages.claims += page->claim();
        else no_stages(b, *page, pages);
    }
}

// Base defence (page 2) and the event (page 3) of the mode tabs.
void build_panel(eng::World& w, GameScript_UI& ui, eng::Node* holder, Dungeon_Pages& pages) {
    // One component serves both pages. It is created before either page is looked up, so the
    // references belonging to a missing page simply stay unset.
    auto* m = holder->add<Lobby_Dungeon_Manager>();
    eng::Node* root = &ui.node();
    if (UI_Page* page = ui.page("UI_6_IN_2"); page != nullptr && page->content() != nullptr) {
        ui::Builder b(w, page->content());
        ui::Builder box = b.group("Basedefense", {0.0f, 180.0f});
        box.sprite("Back", "bg_row", {}, {kRowWidth, 260.0f}).set_color(kRowBack).set_depth(2);
        label(box, "Label_Title", lang_text(t::MODE_BASE_DEFENCE), {0.0f, 100.0f}, 28).set_depth(3);
        label(box, "Label_Best", lang_text(t::BEST_SCORE), {-80.0f, 50.0f}, 20).set_depth(3);
        m->Label_Score_m2_def = at_depth(label(box, "Label_Score_m2_def", "0", {80.0f, 50.0f}, 24), 3);
        ui::Button& go = panel_button(box, "BTN_GO_M2", {-230.0f, -40.0f}, {200.0f, 70.0f}, root, "play_basedefense",
                                      std::nullopt, lang_text(t::UI_START));
        m->Sprite_Btn_Go_M2 = {go.node().get<ui::Sprite>()};
        m->BTN_PASS_M2 = &panel_button(box, "BTN_PASS_M2", {0.0f, -40.0f}, {200.0f, 70.0f}, root,
                                       "play_basedefense_pass", 0, lang_text(t::UI_SWEEP))
                              .node();
        // Each lock copies the position and size of its button, so the two must be moved together.
        m->BTN_PASS_M2_LOCK = lock_mark(box, "BTN_PASS_M2_LOCK", {0.0f, -40.0f}, {200.0f, 70.0f});
        m->Ob_Basedefense_1000 = &panel_button(box, "Ob_Basedefense_1000", {230.0f, -40.0f}, {200.0f, 70.0f}, root,
                                               "play_basedefense_1000", std::nullopt, lang_text(t::UI_START) + " 1,000")
                                      .node();
        m->Ob_Basedefense_1000_lock = lock_mark(box, "Ob_Basedefense_1000_lock", {230.0f, -40.0f}, {200.0f, 70.0f});
        pages.claims += page->claim();
    }
    if (UI_Page* page = ui.page("UI_6_IN_3"); page != nullptr && page->content() != nullptr) {
        ui::Builder b(w, page->content());
        for (int stage = 1; stage <= 2; ++stage) {
            const std::string k = std::to_string(stage);
            // The boxes are centred at y = 200 and -80; at 250 units high they leave a gap of 30.
            ui::Builder box = b.group("Event_" + k, {0.0f, 200.0f - 280.0f * static_cast<float>(stage - 1)});
            box.sprite("Back", "bg_row", {}, {kRowWidth, 250.0f}).set_color(kRowBack).set_depth(2);
            label(box, "Label_Title", lang_text(t::EVENT) + " " + k, {0.0f, 90.0f}, 28).set_depth(3);
            label(box, "Label_Best", lang_text(t::BEST_SCORE), {-80.0f, 40.0f}, 20).set_depth(3);
            // The score labels are indexed by the stage number itself, so this loop fills slots 1
            // and 2 and leaves slot 0 alone. The start sprites below are appended instead, which
            // puts stage 1 first.
            m->Label_Score_m3_event[static_cast<std::size_t>(stage)] =
                at_depth(label(box, "Label_Score_m3_event", "0", {80.0f, 40.0f}, 24), 3);
            ui::Button& go = panel_button(box, "BTN_GO_M3", {-120.0f, -50.0f}, {200.0f, 70.0f}, root, "play_event",
                                          stage, lang_text(t::UI_START));
            m->Sprite_Btn_Go_M3.emplace_back(go.node().get<ui::Sprite>());
            eng::Node* pass = &panel_button(box, "BTN_PASS_M3", {120.0f, -50.0f}, {200.0f, 70.0f}, root,
                                            "play_event_pass", stage, lang_text(t::UI_SWEEP))
                                   .node();
            eng::Node* lock = lock_mark(box, "BTN_PASS_M3_LOCK", {120.0f, -50.0f}, {200.0f, 70.0f});
            (stage == 1 ? m->BTN_PASS_M3_1 : m->BTN_PASS_M3_2) = pass;
            (stage == 1 ? m->BTN_PASS_M3_1_LOCK : m->BTN_PASS_M3_2_LOCK) = lock;
        }
        pages.claims += page->claim();
    }
}

// The mode tabs 0..3 carry their mode's ticket mark, dimmed without a ticket.
// It hangs on the tab's bottom-left edge, clear of the caption: the other
// corners hold the red dot, the lock and its level.
void build_ticket_marks(eng::World& w, GameScript_UI& ui) {
    auto& tabs = ui.tab_buttons(Tab_Group::UI_6_IN);
    // A tab group with fewer than four tabs is accepted, and a tab whose widget is gone is passed
    // over.
    for (std::size_t i = 0; i < 4 && i < tabs.size(); ++i) {
        ui::Sprite* tab = tabs[i].get(w);
        if (tab == nullptr) continue;
        ui::Builder in(w, &tab->node());
        const eng::Vec2 size = tab->size();
        ui::Sprite& mark = in.sprite("Ticket_Mark", ticket_icon(static_cast<int>(i)),
                                     {-size.x * 0.5f + 12.0f, -size.y * 0.5f + 2.0f}, {18.0f, 18.0f});
        mark.set_depth(5);
        auto* alpha = tab->node().add<Btn_Alpha_Dungeon>();
        // The cast relies on the first four Type_State values following the order of the tabs.
        alpha->Type_This = static_cast<Btn_Alpha_Dungeon::Type_State>(i);
        alpha->Sprite_Alpha = &mark;
    }
}

}  // namespace

void build_dungeon_part(eng::World& world, GameScript_UI& ui) {
    // The sweeps are added ahead of the table check, so they exist even when no tables are loaded
    // and the menu stays empty.
    ui.node().add<Dungeon_Pass_Actions>();
    eng::Node* holder = world.create("Lobby_Dungeon", &ui.node());
    auto* pages = holder->add<Dungeon_Pages>();
    const DataTableManager* tables = DataTableManager::Instance;
    if (tables == nullptr) return;
    build_hunting(world, ui, *tables, *pages);
    build_raid(world, ui, *tables, *pages);
    build_adventure(world, ui, *tables, *pages);
    build_panel(world, ui, holder, *pages);
    build_ticket_marks(world, ui);
}

}  // namespace dungeon_frame
