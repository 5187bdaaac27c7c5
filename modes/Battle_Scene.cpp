/*
 * Builds the whole battle scene in code: field, spawn points, hero and allies, music, play
 * display, and the start, pause and result panels. build_battle_scene creates the controllers
 * first and gathers them in a Battle_Scene record; the helpers then make nodes and write
 * references to them into those controllers. Buttons carry the screen controller's node as target
 * and a message name, so a press leads back to that controller. The order matters: the helpers
 * dereference the controllers, and the skill buttons need the play panel. The extra parts run
 * last, on the finished record, and register_battle_scene stores them with the scene's builder.
 */
#include "modes/Battle_Scene.hpp"

#include <string>

#include "combat/BGM_MANAGER.hpp"
#include "combat/CombatTemplates.hpp"
#include "combat/GamePlay_Scene.hpp"
#include "combat/GameScript_GSM.hpp"
#include "combat/Hero_HUD.hpp"
#include "combat/ItemManager.hpp"
#include "combat/Parts_Friends.hpp"
#include "combat/Parts_Tower.hpp"
#include "combat/Player_Hero_Lobby.hpp"
#include "combat/SceneKit.hpp"
#include "combat/UI_Lobby_Header.hpp"
#include "data/DataTableManager.hpp"
#include "data/Label_Language.hpp"
#include "data/text_ids.hpp"
#include "engine/audio_source.hpp"
#include "engine/camera.hpp"
#include "engine/node.hpp"
#include "engine/physics_collider.hpp"
#include "engine/physics_world.hpp"
#include "engine/world.hpp"
#include "lobby/FullAD_Ingame.hpp"
#include "lobby/SocialManager.hpp"
#include "modes/GameScript_Hunting.hpp"
#include "modes/GameScript_UI_Hunting.hpp"
#include "modes/InGameBgm.hpp"
#include "modes/Mission_Manager.hpp"
#include "modes/Result_Cells.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/Set_Star_Grade.hpp"
#include "ui/builder.hpp"
#include "ui/button.hpp"
#include "ui/label.hpp"
#include "ui/progress_bar.hpp"
#include "ui/sprite.hpp"
#include "ui/unavailable.hpp"

namespace modes {
namespace {

namespace t = text_ids::lang;

// Interface units: 100 of them make one world unit of the 7.2 x 12.8 field.
constexpr eng::Vec2 kScreen{720.0f, 1280.0f};
// The play display lies at 20 and the panels from 60 up, which leaves room for layers between
// them.
constexpr int kHudDepth = 20;
constexpr int kPanelDepth = 60;
constexpr int kMusicClips = 6;
constexpr int kResultCells = 24;
// Where the battle's floating numbers keep to: inside the screen, under the
// right column's buttons and the "Auto Fire" caption (from 3.42 up) and the
// bars, over the skill buttons under the ground.
constexpr eng::Vec2 kNumberFieldMin{-3.55f, kBattleGroundY - 1.0f};
// The top, 3.3 world units, is 330 in interface units, just under the caption's lower edge at 342.
constexpr eng::Vec2 kNumberFieldMax{3.55f, 3.3f};

// Gives the number of walking-enemy templates to register: one more than the highest zombie id,
// but at least 45 and at most 1000. Ids up to 59 give 60; without tables the result is 45.
int zombie_templates() {
    int n = 45;
    if (const DataTableManager* tables = DataTableManager::Instance) {
        for (int id : tables->refZombie.ids()) n = std::max(n, id + 1);
    }
    return std::min(n, 1000);
}

// A button with a caption from the language table.
ui::Button& text_button(ui::Builder& b, const std::string& name, eng::Vec2 at, eng::Vec2 size, eng::Node* target,
                        const std::string& message, int text_id) {
    // The plate's picture name is derived from the button's name, so renaming a button also
    // changes the picture it asks for.
    ui::Button& btn = b.button(name, "btn_" + name, at, size, target, message);
    b.caption("", 28);
    // The caption is made empty and its label then gets a language component with the text id, so
    // the wording comes from the language table. The label is found by its node name "Label";
    // without such a child the button stays without text.
    if (eng::Node* label = b.last()->find_child("Label")) label->add<Language_Set_Csv_InGame>()->CSVNUM = text_id;
    return btn;
}

// The label counterpart of text_button: made empty, with the text id on a language component. The
// returned reference lets the caller go on styling it.
ui::Label& text_label(ui::Builder& b, const std::string& name, int text_id, eng::Vec2 at, int size) {
    ui::Label& l = b.label(name, "", at, size);
    l.node().add<Language_Set_Csv_InGame>()->CSVNUM = text_id;
    return l;
}

// Needs s.screen and s.spawner already set, as it writes the camera and the spawn points into
// them.
void build_field(eng::World& w, Battle_Scene& s) {
    eng::Node* cam = w.create("Main Camera");
    cam->add<eng::Camera>()->set_orthographic_size(combat_templates::kWorldHalfHeight);
    cam->add<Cam_Shake>();
    // The screen controller keeps the node that carries Cam_Shake, so the component must stay on
    // the camera's own node.
    s.screen->CamAni_Shake = cam;

    eng::Node* field = w.create("Field");
    s.field = field;
    ui::Builder(w, field).sprite("BG", "bg_battle", {}, {7.2f, 12.8f});
    eng::Node* ground = w.create("Ground", field);
    // The box is 0.5 high and placed by its centre, so lowering it by 0.25 puts its top edge
    // exactly at kBattleGroundY. Change the height and this offset together.
    ground->set_position({0.0f, kBattleGroundY - 0.25f});
    // At 12 wide the ground reaches 2.4 units past each side of the 7.2-wide picture, so bodies
    // still have ground beneath them beyond the screen's edge.
    ground->add<eng::BoxCollider>(eng::Vec2{12.0f, 0.5f}, false);
    eng::Node* wall = w.create("Wall_Pos", field);
    // Here the wall is a bare position; s.wall_pos hands it on to the parts that run later.
    wall->set_position(kWallPos);
    s.wall_pos = wall;

    eng::Node* spawn = w.create("Pos_Enemy", field);
    spawn->set_position(kEnemySpawn);
    eng::Node* boss = w.create("Pos_Enemy_BossRaid", field);
    boss->set_position(kBossSpawn);
    // The spawner takes the walking enemies' and the raid boss's starting places from these two
    // nodes.
    s.spawner->Pos_Enemy = spawn;
    s.spawner->Pos_Enemy_BossRaid = boss;
}

// Fills the play panel and stores each changing widget in the screen controller. The wave, time
// and score groups share the same place at y 460, so they would cover each other if shown
// together.
void build_hud(eng::World& w, Battle_Scene& s, eng::Node* panel) {
    GameScript_UI_Hunting& ui = *s.screen;
    eng::Node* target = &ui.node();
    ui::Builder b(w, panel);
    ui.Label_Mode = &b.label("Label_Mode", "", {-330.0f, 600.0f}, 28);
    ui.Label_Mode.get(w)->set_alignment(ui::Align::Left);
    ui.Label_Stage = &b.label("Label_Stage", "", {-330.0f, 562.0f}, 28);
    ui.Label_Stage.get(w)->set_alignment(ui::Align::Left);

    ui::Builder fence = b.group("OB_FENSE", {0.0f, 520.0f});
    ui.OB_FENSE = fence.parent();
    fence.sprite("Icon", "icon_fence", {-200.0f, 0.0f}, {44.0f, 44.0f});
    // The bar and its number are made on the panel, not in the fence group: they repeat the
    // group's y of 520, and moving or hiding the group leaves them as they are.
    ui.Bar_Hp = &b.bar("Bar_Hp", {20.0f, 520.0f}, {360.0f, 30.0f}, 1.0f);
    ui.Label_Hp = &b.label("Label_Hp", "", {20.0f, 520.0f}, 24);

    ui::Builder wave = b.group("WAVE_OB", {0.0f, 460.0f});
    ui.WAVE_OB = wave.parent();
    wave.sprite("Bar_Back", "bar_back", {}, {420.0f, 22.0f}).set_color(ui::Color{0.2f, 0.2f, 0.2f, 1.0f});
    ui.Sprite_Bar_Wave = &wave.sprite("Sprite_Bar_Wave", "bar_fill", {}, {420.0f, 22.0f});
    ui.Sprite_Bar_Wave.get(w)->set_fill_amount(0.0f);
    ui.Label_Wave = &wave.label("Label_Wave", "WAVE 1/3", {0.0f, 30.0f}, 24);
    // The bar is 420 wide and centred, so its thirds end at x -70, 70 and 210, the last being its
    // right end.
    for (int i = 0; i < 3; ++i) {
        // A boss mark at the end of each third of the bar.
        wave.sprite("Icon_Wave_Boss_" + std::to_string(i), "icon_wave_boss",
                    {-210.0f + 140.0f * static_cast<float>(i + 1), 0.0f}, {34.0f, 34.0f});
        ui.Icon_Wave_Boss[static_cast<std::size_t>(i)] = wave.last();
    }

    ui::Builder time = b.group("TIME_OB", {0.0f, 460.0f});
    ui.TIME_OB = time.parent();
    time.sprite("Bar_Back", "bar_back", {}, {420.0f, 22.0f}).set_color(ui::Color{0.2f, 0.2f, 0.2f, 1.0f});
    ui.Sprite_Bar_Time = &time.sprite("Sprite_Bar_Time", "bar_fill", {}, {420.0f, 22.0f});
    ui.Label_RemainTime = &time.label("Label_RemainTime", "", {0.0f, 30.0f}, 28);

    // The event's goal under its clock, one line per event stage (the
    // spawner shows the stage's own).
    s.spawner->UI_TEXT_EVENT.assign(3, NodeRef{});
    // Indexed by event stage; entry 0 is a filler, and the spawner's list has three entries for
    // the same reason, its entry 0 staying empty.
    const int goals[3] = {0, t::EVENT_GOAL_EGGS, t::EVENT_GOAL_ORBS};
    for (int stage = 1; stage <= 2; ++stage) {
        // Clear of the speed and auto-fire buttons on the right.
        ui::Label& goal = text_label(b, "UI_TEXT_EVENT_" + std::to_string(stage), goals[stage], {-20.0f, 385.0f}, 26);
        goal.set_max_width(500.0f).set_color(ui::Color::from_bytes(255, 230, 140));
        goal.set_outline(ui::Color::black(), 2.0f);
        // Both goal lines stand at the same place, so they start hidden until one is chosen.
        goal.node().set_active(false);
        s.spawner->UI_TEXT_EVENT[static_cast<std::size_t>(stage)] = &goal.node();
    }

    ui::Builder score = b.group("SCORE_OB", {0.0f, 460.0f});
    ui.SCORE_OB = score.parent();
    ui.Label_Score = &score.label("Label_Score", "0", {0.0f, 0.0f}, 40);

    b.button("BTN_PAUSE", "btn_pause", {310.0f, 590.0f}, {80.0f, 80.0f}, target, "topause");
    b.caption("II", 32);
    ui::Button& fast = b.button("BTN_FAST", "btn_fast", {310.0f, 490.0f}, {90.0f, 64.0f}, target, "tofast");
    // The sprite on the button's own node is kept, so the plate can be changed along with the
    // speed caption.
    ui.Sprite_Fast_Btn = fast.node().get<ui::Sprite>();
    ui.Label_Fast = &b.caption("1X", 28);
    // The on and off buttons lie on the same spot and send the same message; the two stored nodes
    // let the screen show the one that fits the state.
    ui::Builder autofire = b.group("BTN_AUTO", {310.0f, 400.0f});
    autofire.button("BTN_AUTO_ON", "btn_auto_on", {}, {90.0f, 64.0f}, target, "Btn_toauto");
    ui.BTN_AUTO_ON = autofire.last();
    autofire.button("BTN_AUTO_OFF", "btn_auto_off", {}, {90.0f, 64.0f}, target, "Btn_toauto");
    ui.BTN_AUTO_OFF = autofire.last();
    // Edged: grey while off, it lies on the field's sky and ground alike.
    ui.Label_Auto = &ui::edged_tag(text_label(autofire, "Label_Auto", t::UI_AUTO_FIRE, {0.0f, -48.0f}, 20));
}

// Makes the panels under the interface root and stores them in the screen and result controllers,
// so both must exist before the call. The panels' own visibility is not set here.
void build_panels(eng::World& w, Battle_Scene& s, eng::Node* root) {
    GameScript_UI_Hunting& ui = *s.screen;
    eng::Node* target = &ui.node();
    ui::Builder b(w, root);

    ui::Builder start = b.panel("UI_START", kPanelDepth);
    ui.UI_START = start.parent();
    const DataBaseScript* book = DataBaseScript::instance;
    // One banner for each mode at the same place, stored under the mode's number. Without a rule
    // book the banner keeps an empty label.
    for (int m = 0; m < battle::kModes; ++m) {
        ui::Builder banner = start.group("UI_START_1_" + std::to_string(m), {0.0f, 160.0f});
        banner.sprite("Band", "banner_start", {}, {720.0f, 160.0f}).set_color(ui::Color{0.0f, 0.0f, 0.0f, 0.6f});
        banner.label("Label", book != nullptr ? book->Get_Text_Name_By_Mode(m) : std::string{}, {}, 56);
        ui.UI_START_1[static_cast<std::size_t>(m)] = banner.parent();
    }

    ui::Builder game = b.panel("UI_GAME", kHudDepth);
    ui.UI_GAME = game.parent();
    // The play display gets its own panel, so hiding UI_GAME takes the whole display with it.
    build_hud(w, s, game.parent());

    ui::Builder pause = b.panel("UI_PAUSE", kPanelDepth);
    ui.UI_PAUSE = pause.parent();
    pause.sprite("Shade", "bg_shade", {}, kScreen).set_color(ui::Color{0.0f, 0.0f, 0.0f, 0.6f});
    text_label(pause, "Title", t::UI_PAUSE, {0.0f, 240.0f}, 56);
    text_button(pause, "BTN_RESUME", {0.0f, 80.0f}, {300.0f, 90.0f}, target, "toresume", t::UI_RESUME);
    text_button(pause, "BTN_GIVEUP", {0.0f, -40.0f}, {300.0f, 90.0f}, target, "togiveup", t::UI_DEFEAT);
    text_button(pause, "BTN_EXIT", {0.0f, -160.0f}, {300.0f, 90.0f}, target, "toexit", t::UI_EXIT);

    ui::Builder clear = b.panel("UI_CLEAR", kPanelDepth);
    ui.UI_CLEAR = clear.parent();
    text_label(clear, "Title", t::UI_VICTORY, {0.0f, 160.0f}, 72);
    ui::Builder over = b.panel("UI_OVER", kPanelDepth);
    ui.UI_OVER = over.parent();
    text_label(over, "Title", t::UI_DEFEAT, {0.0f, 160.0f}, 72);

    // The result titles have depth 62 and the reward screen 61, which keeps the titles above its
    // full-screen shade.
    ui::Builder clear_end = b.panel("UI_CLEAR_END", kPanelDepth + 2);
    ui.UI_CLEAR_END = clear_end.parent();
    ui::Builder over_end = b.panel("UI_OVER_END", kPanelDepth + 2);
    ui.UI_OVER_END = over_end.parent();
    // Each result has its usual variant (0) and one mode's variant (1).
    const auto variants = [&](ui::Builder& in, const std::string& name, int text0, int text1, eng::Vec2 at) {
        // Makes both variants at the same place and returns their nodes, so the variant number is
        // also the array index.
        std::array<NodeRef, 2> pair;
        for (int v = 0; v < 2; ++v) {
            ui::Builder g = in.group(name + "_" + std::to_string(v), at);
            text_label(g, "Label", v == 0 ? text0 : text1, {}, 64);
            pair[static_cast<std::size_t>(v)] = g.parent();
        }
        return pair;
    };
    // Both variants carry the same text id here, so the two differ by node but not by wording.
    ui.UI_RESULT_1 = variants(clear_end, "UI_RESULT_1", t::UI_VICTORY, t::UI_VICTORY, {0.0f, 460.0f});
    // No second result group is made; the references are set empty.
    ui.UI_RESULT_2 = std::array<NodeRef, 2>{};
    ui.UI_RESULT_1_Over = variants(over_end, "UI_RESULT_1_Over", t::UI_DEFEAT, t::UI_DEFEAT, {0.0f, 460.0f});

    // The reward screen both results share.
    ui::Builder reward = b.panel("UI_REWARD", kPanelDepth + 1);
    ui.UI_REWARD = reward.parent();
    reward.sprite("Shade", "bg_shade", {}, kScreen).set_color(ui::Color{0.0f, 0.0f, 0.0f, 0.55f});
    // The board is 760 high and centred, so it ends at y 380, below the result titles at 460.
    reward.sprite("Board", "bg_result", {0.0f, 0.0f}, {660.0f, 760.0f}).set_color(ui::Color{0.05f, 0.06f, 0.1f, 0.92f});
    ui.Label_Result_Mode_Stage = &reward.label("Label_Result_Mode_Stage", "", {0.0f, 330.0f}, 32);
    ui::Builder score_end = reward.group("SCORE_END", {0.0f, 270.0f});
    ui.Label_Score_End = &score_end.label("Label_Score_End", "", {}, 32);
    ui.UI_SPRITE_NEW = &score_end.sprite("UI_SPRITE_NEW", "mark_new", {120.0f, 0.0f}, {80.0f, 40.0f}).node();
    // The mark for a new score starts hidden, so a result without one shows nothing extra.
    ui.UI_SPRITE_NEW.get(w)->set_active(false);
    reward.sprite("Icon_Gold", "Icon_Gold", {-200.0f, 230.0f}, {44.0f, 44.0f});
    ui.Label_GetGold = &reward.label("Label_GetGold", "+0", {-160.0f, 230.0f}, 30);
    ui.Label_GetGold.get(w)->set_alignment(ui::Align::Left);

    // The cells below are made in this group without a position of their own, so this function
    // lays out no rows or columns.
    ui::Builder grid = reward.group("UI_MATERIAL_ONOFF", {-262.0f, 150.0f});
    ui.UI_MATERIAL_ONOFF = grid.parent();
    // Returns the outer and inner frame in that order, since the cells keep them by index. The
    // sizes 96 and 84 leave a rim of 6 on each side.
    const auto cell_frames = [&](ui::Builder& c) {
        std::array<ui::WidgetRef<ui::Sprite>, 2> frames;
        frames[0] = &c.sprite("Frame_0", "cell_frame", {}, {96.0f, 96.0f});
        frames[1] = &c.sprite("Frame_1", "cell_frame_in", {}, {84.0f, 84.0f});
        return frames;
    };
    // A cell's picture sits in its upper part and its count or number in the
    // band below, so the text never covers the picture (a material's number
    // marks run along its bottom edge).
    const eng::Vec2 icon_at{0.0f, 10.0f};
    const eng::Vec2 icon_size{56.0f, 56.0f};
    // The picture covers y -18 to 38 and an 18-high line around -31 covers about -40 to -22, which
    // leaves a gap of 4 and stays inside the inner frame's edge at -42.
    const eng::Vec2 text_at{0.0f, -31.0f};
    {
        ui::Builder c = grid.group("UI_GETWEAPON");
        ui.UI_GETWEAPON = c.parent();
        Eq_Loot* cell = c.parent()->add<Eq_Loot>();
        cell->Frame_Bg = cell_frames(c);
        cell->Sprite_Eq = &c.sprite("Sprite_Eq", "g1", icon_at, icon_size);
        cell->Label_no = &c.label("Label_no", "", text_at, 18);
        ui.UI_OB_ARRAY_GET_WEAPON = cell;
    }
    {
        ui::Builder c = grid.group("UI_GET_ADV");
        ui.UI_GET_ADV = c.parent();
        Eq_Loot* cell = c.parent()->add<Eq_Loot>();
        cell->Frame_Bg = cell_frames(c);
        // This cell has no number label, unlike the weapon cell, so its Label_no is not set here.
        cell->Sprite_Eq = &c.sprite("Sprite_Eq", "eq_19_1", icon_at, icon_size);
        ui.UI_OB_ARRAY_GET_ADV = cell;
    }
    {
        ui::Builder c = grid.group("UI_OB_REWARD_MATERIAL_0");
        ui.UI_OB_REWARD_MATERIAL_0 = c.parent();
        // Material 0 has no Material_Loot component: the frames are drawn but their references
        // dropped, and the screen controller holds the count label directly.
        cell_frames(c);
        c.sprite("Icon", "m_0", icon_at, icon_size);
        ui.Label_GetMat_0 = &c.label("Label_GetMat_0", "+0", text_at, 18);
    }
    // A cell's inven_numb equals its place in UI_OB_REWARD_MATERIAL, 0 to 23; code that goes from
    // one to the other relies on adding them in this order.
    for (int i = 0; i < kResultCells; ++i) {
        ui::Builder c = grid.group("Material_" + std::to_string(i));
        Material_Loot* cell = c.parent()->add<Material_Loot>();
        cell->inven_numb = i;
        cell->Flame_Bg = cell_frames(c);
        cell->Material_Icon = &c.sprite("Material_Icon", "m_1", icon_at, icon_size);
        cell->Material_Numb = &c.label("Material_Numb", "", text_at, 18);
        ui.UI_OB_REWARD_MATERIAL.push_back(c.parent());
    }

    ui::Builder tickets = reward.group("UI_Ticket_On", {0.0f, -250.0f});
    ui.UI_Ticket_On = tickets.parent();
    // The icon for 0 is just the starting picture; the result keeper holds the sprite and the
    // label.
    s.results->Sprite_Ticket = &tickets.sprite("Sprite_Ticket", ticket_icon(0), {-60.0f, 0.0f}, {44.0f, 44.0f});
    s.results->Label_Ticket = &tickets.label("Label_Ticket", "", {20.0f, 0.0f}, 28);

    text_button(reward, "BTN_EXIT", {-200.0f, -330.0f}, {180.0f, 80.0f}, target, "toexit", t::UI_EXIT);
    // The next button's group is nested in this one: hiding Btns_Next leaves restart in place,
    // while hiding Btns_Restart_Next removes both. The exit button stands outside and is touched
    // by neither.
    ui::Builder rn = reward.group("Btns_Restart_Next", {0.0f, -330.0f});
    ui.Btns_Restart_Next = rn.parent();
    ui::Button& restart =
        text_button(rn, "BTN_RESTART", {0.0f, 0.0f}, {180.0f, 80.0f}, target, "torestart", t::UI_RETRY);
    // Restart goes into the list first and next second, so they are entries 0 and 1.
    s.results->Sprite_Btn_Alpha_Next_Restart.push_back(restart.node().get<ui::Sprite>());
    ui::Builder next = rn.group("Btns_Next", {200.0f, 0.0f});
    ui.Btns_Next = next.parent();
    ui::Button& next_btn = text_button(next, "BTN_NEXT", {}, {180.0f, 80.0f}, target, "tonext", t::UI_NEXT);
    s.results->Sprite_Btn_Alpha_Next_Restart.push_back(next_btn.node().get<ui::Sprite>());

    // The button and the mark of the doubled reward share one place, each in its own group, so
    // that one can take the other's place.
    ui::Builder x2 = reward.group("UI_REWARD2X", {0.0f, -160.0f});
    ui.UI_REWARD2X = x2.parent();
    // Plate names without a number: a number in a name is drawn as marks on the picture.
    x2.button("BTN_REWARD2X", "btn_reward_extra", {}, {260.0f, 80.0f}, target, "toreward2x");
    x2.caption("x2", 32);
    ui::Builder x2_end = reward.group("UI_REWARD2X_END", {0.0f, -160.0f});
    ui.UI_REWARD2X_END = x2_end.parent();
    // The doubled reward's mark is never pressed: the unavailable plate, as
    // "x2" wears when there is nothing to double.
    ui::unavailable_plate(x2_end, "Done", {}, {260.0f, 80.0f});
    x2_end.label("Label", "x2 \u2713", {}, 32).set_color(ui::kUnavailableCaption);
}

}  // namespace

// Builds the scene into the given world in a fixed order: physics and templates, services,
// controllers, then the nodes that refer to them.
void build_battle_scene(eng::World& world, const std::vector<Battle_Part>& parts) {
    // Physics is installed only if the world has none yet, and before the ground's collider is
    // made.
    if (eng::PhysicsWorld::of(world) == nullptr) eng::install_physics(world);
    combat_templates::register_all(world, GameScript_GSM::kMaterials, zombie_templates());

    eng::Node* kit = world.create("SceneKit");
    kit->add<FrameManager>();
    kit->add<BackGroundManager>();
    kit->add<BGM_SET>(State_BGM::TOGAME);
    kit->add<SocialManager>();  // the result's leaderboards and achievements

    // The drop spawner and the feedback hub first: their start steps register
    // them before the result keeper's start step fills their hooks.
    combat_scene::build_drops_and_effects(world).Number_Field = {kNumberFieldMin, kNumberFieldMax};
    eng::Node* ads = world.create("Ads");
    ads->add<VideoAds_Mediation>();
    ads->add<FullAD_Ingame>();

    // The record starts empty. The spawner, result keeper and screen are filled in before
    // build_field and build_panels, which use them without a null check.
    Battle_Scene s;
    eng::Node* manager = world.create("Mission_Manager");
    s.spawner = manager->add<Mission_Manager>();
    eng::Node* keeper = world.create("GameScript_Hunting");
    s.results = keeper->add<GameScript_Hunting>();
    eng::Node* ui_node = world.create("GameScript_UI_Hunting");
    s.screen = ui_node->add<GameScript_UI_Hunting>();

    build_field(world, s);
    const combat_scene::Hero_Build hero =
        combat_scene::build_hero_and_allies(world, kBattleHeroPos, combat_scene::kBattleMercenaries);
    hero.hero->Mode_Hunting = true;
    // The hero is built switched off, so he does not act while the start banner is up.
    hero.hero->Active_Player = false;  // from the start screen's end on
    s.results->Player_Ob = &hero.hero->node();
    // Friends and towers keep their index in the result keeper's arrays, so those need at least as
    // many places as were built.
    for (std::size_t i = 0; i < hero.friends.size(); ++i) s.results->Friend_Ob[i] = &hero.friends[i]->node();
    for (std::size_t i = 0; i < hero.towers.size(); ++i) s.results->Robot_Ob[i] = &hero.towers[i]->node();

    eng::Node* music = world.create("InGameBgm");
    InGameBgm* bgm = music->add<InGameBgm>();
    bgm->thisaudio = music->add<eng::AudioSource>();
    // The clip names run from bgm_0 to bgm_5, and a clip's place in the list is its number.
    for (int c = 0; c < kMusicClips; ++c) bgm->BGM_GAME.push_back("bgm_" + std::to_string(c));

    eng::Node* ui_root = world.create("UI Root");
    s.ui_root = ui_root;
    build_panels(world, s, ui_root);
    // The hero's skill buttons and touch field belong to play: they go with
    // the play panel.
    Hero_HUD_Layout layout;
    layout.field_centre = {0.0f, -20.0f};  // below the heads-up display's buttons
    // Centred at y -20 with a height of 700, the touch field reaches from -370 to 330, so its top
    // stays under the auto-fire caption, whose lower edge is at about 342.
    layout.field_size = {720.0f, 700.0f};
    // The parent is the play panel, so build_panels must have run before this.
    eng::Node* hud = build_hero_hud(world, s.screen->UI_GAME.get(world), *hero.hero, layout);
    // Skill nodes are named from 1, while the list starts at 0. A button that is not found is
    // skipped and the later ones move up a place.
    for (int i = 1; i <= Player_Hero_Lobby::kSkills; ++i) {
        if (eng::Node* n = hud->find_child("Skill_" + std::to_string(i))) s.screen->BTN_SKILL.push_back(n);
    }

    // Parts run in the order given, once the scene's nodes and references are in place; empty ones
    // are skipped. The record is local to this function, so a part has to copy whatever it wants
    // to keep.
    for (const Battle_Part& part : parts) {
        if (part) part(world, s);
    }
}

void register_battle_scene(eng::World& world, std::vector<Battle_Part> parts) {
    // The parts are moved into the stored function, which owns them from then on and can build the
    // scene with them on each load.
    world.register_scene(kBattleScene, [parts = std::move(parts)](eng::World& w) { build_battle_scene(w, parts); });
}

}  // namespace modes
