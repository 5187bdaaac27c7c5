/*
 * Builds two scenes in code and registers their builders with the world under their scene names.
 * Each builder creates a root node, adds the scene's script to it, and then lays out widgets whose
 * buttons send their message to that root. The script's fields are filled along the way, so it can
 * later show, hide or change what was built. The message strings are the only tie between a button
 * and its handler, so the two must be renamed together.
 */
#include "lobby/Legacy_Scenes.hpp"

#include "engine/node.hpp"
#include "engine/world.hpp"
#include "lobby/Lobby_Script.hpp"
#include "lobby/RewardManager.hpp"
#include "ui/builder.hpp"
#include "ui/button.hpp"
#include "ui/label.hpp"
#include "ui/sprite.hpp"

namespace lobby {
namespace {

// Makes one titled screen and stores its node in `ref`, through which the script reaches it. The
// returned builder adds further widgets inside the same group, above the backdrop at depth 1 and
// the title at depth 2.
ui::Builder panel(ui::Builder& b, const char* name, const char* title, NodeRef& ref) {
    ui::Builder p = b.group(name);
    p.sprite("Back", "bg_popup", {0.0f, 0.0f}, {640.0f, 900.0f})
        .set_color(ui::Color::from_bytes(50, 44, 66))
        .set_depth(1);
    p.label("Title", title, {0.0f, 400.0f}, 34).set_depth(2);
    ref = p.parent();
    return p;
}

// The caption call names no button, so it has to follow its own button directly. Without `arg` the
// message is set up with no number.
void btn(ui::Builder& p, eng::Node* target, const char* name, const char* caption, eng::Vec2 at, const char* message,
         std::optional<int> arg = std::nullopt) {
    p.button(name, "btn_menu", at, {260.0f, 70.0f}, target, message, arg).set_depth(3);
    p.caption(caption, 24).set_depth(4);
}

void build_legacy_lobby(eng::World& w) {
    eng::Node* root = w.create("Lobby_Script");
    auto* s = root->add<Lobby_Script>();
    ui::Builder b(w, root);
    ui::Builder normal = panel(b, "UI_NORMAL", "Lobby", s->UI_NORMAL);
    const char* menus[][2] = {{"toweapon", "Weapon"}, {"tochar", "Character"},  {"toplay", "Play"},
                              {"tomine", "Mine"},     {"toupgrade", "Upgrade"}, {"toarmor", "Armor"}};
    // Two columns, filled row by row: i = 3 gives column 1 and row 1, so x = -140 + 280 = 140 and
    // y = 250 - 90 = 160. The first string of each pair serves as both node name and message.
    for (int i = 0; i < 6; ++i) {
        btn(normal, root, menus[i][0], menus[i][1],
            {-140.0f + 280.0f * static_cast<float>(i % 2), 250.0f - 90.0f * static_cast<float>(i / 2)}, menus[i][0]);
    }
    // These three buttons share one message and differ only in the number sent with it.
    btn(normal, root, "BTN_OPTION", "Options", {-140.0f, -50.0f}, "Btn_Lobby_", 1);
    btn(normal, root, "BTN_GPC", "Cloud", {140.0f, -50.0f}, "Btn_Lobby_", 2);
    btn(normal, root, "BTN_REVIEW", "Review", {-140.0f, -140.0f}, "Btn_Lobby_", 3);
    btn(normal, root, "BTN_INFOR", "Info", {140.0f, -140.0f}, "toinfor");
    btn(normal, root, "BTN_FACEBOOK", "Facebook", {-140.0f, -230.0f}, "tofacebook");
    btn(normal, root, "BTN_COMMU", "Community", {140.0f, -230.0f}, "tocommu");
    btn(normal, root, "BTN_ACHIEVE", "Achievements", {-140.0f, -320.0f}, "toachieve");
    btn(normal, root, "BTN_LEADER", "Leaderboard", {140.0f, -320.0f}, "toleader");

    ui::Builder option = panel(b, "UI_OPTION", "Options", s->UI_OPTION);
    btn(option, root, "BTN_BGM", "Music", {-140.0f, 250.0f}, "BTN_BGM");
    option.sprite("SPRITE_BGM", "BTN_ON", {-140.0f, 180.0f}, {80.0f, 40.0f}).set_depth(3);
    // last() has to be read before the next widget is added, or the field would point at something
    // else.
    s->SPRITE_BGM = option.last()->get<ui::Sprite>();
    btn(option, root, "BTN_EFFECT", "Sound", {140.0f, 250.0f}, "BTN_EFFECT");
    option.sprite("SPRITE_EFFECT", "BTN_ON", {140.0f, 180.0f}, {80.0f, 40.0f}).set_depth(3);
    s->SPRITE_EFFECT = option.last()->get<ui::Sprite>();
    const char* languages[10] = {"English",  "한국어",  "日本語",  "简体中文",  "繁體中文",
                                 "Français", "Español", "Deutsch", "Português", "Русский"};
    // The index is the number sent with BTN_LANGUAGE, so reordering the captions changes which
    // number each language sends. Index 9 lands at x = 140, y = 80 - 80 * 4 = -240.
    for (int i = 0; i < 10; ++i) {
        btn(option, root, ("BTN_LANGUAGE_" + std::to_string(i)).c_str(), languages[i],
            {-140.0f + 280.0f * static_cast<float>(i % 2), 80.0f - 80.0f * static_cast<float>(i / 2)}, "BTN_LANGUAGE",
            i);
    }
    btn(option, root, "BTN_X", "Back", {0.0f, -380.0f}, "tox");

    ui::Builder gpc = panel(b, "UI_GPC", "Cloud", s->UI_GPC);
    btn(gpc, root, "BTN_SAVE", "Save", {-140.0f, 0.0f}, "to_s_save");
    btn(gpc, root, "BTN_LOAD", "Load", {140.0f, 0.0f}, "to_s_load");
    btn(gpc, root, "BTN_X", "Back", {0.0f, -380.0f}, "tox");
    ui::Builder review = panel(b, "UI_REVIEW", "Review", s->UI_REVIEW);
    btn(review, root, "BTN_REVIEW", "Review", {0.0f, 0.0f}, "toreview");
    btn(review, root, "BTN_X", "Back", {0.0f, -380.0f}, "tox");
    ui::Builder exit = panel(b, "UI_EXIT", "Quit?", s->UI_EXIT);
    btn(exit, root, "BTN_EXIT", "Quit", {-140.0f, 0.0f}, "toexit");
    btn(exit, root, "BTN_X", "Cancel", {140.0f, 0.0f}, "tox");
    // The returned builder is dropped because this panel holds nothing beyond its backdrop and
    // title.
    panel(b, "UI_Loading", "Loading", s->UI_Loading);
    ui::Builder save = panel(b, "UI_R_SAVE", "Save to the cloud?", s->UI_R_SAVE);
    btn(save, root, "BTN_OK", "OK", {-140.0f, 0.0f}, "tosave");
    btn(save, root, "BTN_X", "Back", {140.0f, 0.0f}, "tox");
    ui::Builder load = panel(b, "UI_R_LOAD", "Load from the cloud?", s->UI_R_LOAD);
    btn(load, root, "BTN_OK", "OK", {-140.0f, 0.0f}, "toload");
    btn(load, root, "BTN_X", "Back", {140.0f, 0.0f}, "tox");
    ui::Builder infor = panel(b, "UI_INFOR", "Information", s->UI_INFOR);
    btn(infor, root, "BTN_X", "Back", {0.0f, -380.0f}, "tox");
    // Every panel except UI_NORMAL starts hidden, so the scene opens on the main menu. A new panel
    // has to be added to this list, or it would lie over the menu from the start.
    for (const NodeRef* r : {&s->UI_OPTION, &s->UI_GPC, &s->UI_REVIEW, &s->UI_EXIT, &s->UI_Loading, &s->UI_R_SAVE,
                             &s->UI_R_LOAD, &s->UI_INFOR}) {
        if (eng::Node* n = r->get(w)) n->set_active(false);
    }
}

void build_reward_log(eng::World& w) {
    w.create("RewardManager")->add<RewardManager>();
    eng::Node* root = w.create("RewardScene");
    auto* s = root->add<RewardScene>();
    ui::Builder b(w, root);
    b.label("Title", "Rewards", {0.0f, 560.0f}, 34);
    for (int i = 0; i < RewardManager::kLines; ++i) {
        ui::Label& l =
            b.label("Label_Reard_" + std::to_string(i), "", {-330.0f, 460.0f - 60.0f * static_cast<float>(i)}, 22);
        // With markup off, brackets in a line are shown as text and not read as tags.
        l.set_alignment(ui::Align::Left).set_markup(false).set_max_width(660.0f);
        s->Label_Reard[static_cast<std::size_t>(i)] = &l;
    }
    b.button("BTN_BACK", "btn_menu", {0.0f, -560.0f}, {260.0f, 70.0f}, root, "Toback");
    b.caption("Back", 24);
}

}  // namespace

void register_legacy_scenes(eng::World& world) {
    world.register_scene(Lobby_Script::kScene, build_legacy_lobby);
    world.register_scene(kRewardLogScene, build_reward_log);
}

}  // namespace lobby
