/*
 * Adds the controls beyond the plain settings to pages that already exist, and hands the options
 * controller references to the parts it must show, hide, dim or relabel. Each builder finds its
 * own page and adds nothing to one that is missing. A press goes to the UI node as a message with
 * an optional number. Two states of one control, such as ready and cooling down, are built as two
 * groups on the same spot, of which one is meant to be seen at a time.
 */
#include "lobby/Game_Option_Panels.hpp"

#include <string>

#include "data/FontManager.hpp"
#include "data/Table_Text.hpp"
#include "data/text_ids.hpp"
#include "engine/node.hpp"
#include "engine/world.hpp"
#include "lobby/GameScript_UI.hpp"
#include "lobby/Game_Option.hpp"
#include "lobby/UI_Page.hpp"
#include "ui/builder.hpp"
#include "ui/button.hpp"
#include "ui/label.hpp"
#include "ui/sprite.hpp"
#include "ui/unavailable.hpp"

namespace lobby {
namespace {

namespace t = text_ids::lang;
constexpr int kDepth = 6;
// Colours go by purpose: blue for ordinary actions, green for taking or confirming, grey for
// cancel, close and the test buttons, purple for gem prices and red for the reset.
const ui::Color kButton = ui::Color::from_bytes(80, 150, 220);
const ui::Color kGift = ui::Color::from_bytes(90, 190, 110);
const ui::Color kWait = ui::Color::from_bytes(165, 165, 180);
const ui::Color kGem = ui::Color::from_bytes(200, 90, 200);
const ui::Color kDanger = ui::Color::from_bytes(200, 80, 80);
// The controller's own alpha, so a locked gift looks as dim as a purchase that cannot be paid.
constexpr float kDimmed = Game_Option::kDimmedAlpha;

ui::Label& text(ui::Builder b, const std::string& name, const std::string& s, eng::Vec2 at, int size, int depth) {
    // Made empty first: a box sized to no text keeps a left-aligned line at `at`.
    ui::Label& l = b.label(name, "", at, size);
    FontManager::apply_font(l, FontManager::language(b.world()));
    l.set_text(s);
    l.set_depth(depth);
    return l;
}

ui::Label& text(ui::Builder b, const std::string& name, int id, eng::Vec2 at, int size, int depth = kDepth + 1) {
    return text(b, name, lang_text(id), at, size, depth);
}

// A coloured button with a caption; `arg` is sent with the message when set.
ui::Button& button(ui::Builder b, const std::string& name, const std::string& caption, eng::Vec2 at, eng::Vec2 size,
                   eng::Node* target, const std::string& message, ui::Color colour,
                   std::optional<int> arg = std::nullopt) {
    ui::Button& btn = b.button(name, "btn_option", at, size, target, message, arg);
    btn.set_depth(kDepth);
    // The picture is a widget of its own on the button's node: it sorts by its own depth.
    if (auto* s = btn.node().get<ui::Sprite>()) {
        s->set_color(colour);
        s->set_depth(kDepth);
    }
    // The caption node is named Label, and the gift layer finds it by that name to move it up for
    // a second line.
    ui::Label& l = text(b.in(&btn.node()), "Label", caption, {}, 20, kDepth + 1);
    // Keeps 6 units free at each side: a button 200 wide gives its caption at most 188.
    l.set_max_width(size.x - 12.0f);
    return btn;
}

ui::Button& button(ui::Builder b, const std::string& name, int caption, eng::Vec2 at, eng::Vec2 size, eng::Node* target,
                   const std::string& message, ui::Color colour, std::optional<int> arg = std::nullopt) {
    return button(b, name, lang_text(caption), at, size, target, message, colour, arg);
}

// The left edge matches the first wide button below: its centre at -220 less half of 200 is -320.
void section(ui::Builder b, const std::string& name, int id, float y) {
    text(b, name, id, {-320.0f, y}, 22).set_alignment(ui::Align::Left).set_color(ui::Color::from_bytes(255, 220, 120));
}

// ---- the info page: services under the name, id and version rows ----
void build_services_rows(eng::World& w, GameScript_UI& ui, Game_Option& opt) {
    UI_Page* page = ui.page("UI_9_IN_1");
    if (page == nullptr || page->content() == nullptr) return;
    ui::Builder b(w, page->content());
    eng::Node* target = &ui.node();
    const eng::Vec2 wide{200.0f, 58.0f};

    // The steps below are set by hand: headings come at 130, 14 and -102, their buttons at 78, -38
    // and -154, then the last two rows at -224 and -294. Changing one step moves the rows after
    // it.
    float y = 130.0f;
    section(b, "Label_Services", t::UI_SERVICES, y);
    y -= 52.0f;
    // Sign-in is the one button of this row that is kept, because SetUI_Login hides it while the
    // player is signed in.
    opt.BTN_LOGIN = &button(b, "BTN_LOGIN", t::UI_SIGN_IN, {-220.0f, y}, wide, target, "tologin", kButton).node();
    button(b, "BTN_LEADER", t::UI_LEADERBOARDS, {0.0f, y}, wide, target, "toleader", kButton);
    button(b, "BTN_ACHIEVE", t::UI_ACHIEVEMENTS, {220.0f, y}, wide, target, "toachieve", kButton);

    y -= 64.0f;
    section(b, "Label_Cloud", t::UI_CLOUD, y);
    y -= 52.0f;
    button(b, "BTN_CLOUD_SAVE", t::UI_CLOUD_SAVE, {-220.0f, y}, wide, target, "to_s_save", kButton);
    button(b, "BTN_CLOUD_LOAD", t::UI_CLOUD_LOAD, {0.0f, y}, wide, target, "to_s_load", kButton);
    {
        ui::Builder at = b.group("Saved_Time", {220.0f, y});
        text(at, "Label_Title", t::UI_SAVED_AT, {0.0f, 14.0f}, 16).set_max_width(210.0f);
        ui::Label& saved = at.label("Label_SavedTime", "", {0.0f, -12.0f}, 16);
        // The text comes from the social service at run time, so it is shown literally, tags
        // included.
        saved.set_markup(false);
        saved.set_depth(kDepth + 1);
        opt.Label_SavedTime = &saved;
    }

    y -= 64.0f;
    section(b, "Label_Links", t::UI_LINKS, y);
    y -= 52.0f;
    const struct {
        const char* name;
        std::string caption;
        const char* message;
    } links[] = {{"BTN_YOUTUBE", "YouTube", "toyoutube"},
                 {"BTN_MOREGAME", lang_text(t::MORE_GAMES), "tomoregame"},
                 {"BTN_FACEBOOK", "Facebook", "tofacebook"},
                 {"BTN_REVIEW", lang_text(t::UI_REVIEW), "toreview"},
                 {"BTN_COMMUNITY", lang_text(t::UI_COMMUNITY), "tocommunity"}};
    // The count has to follow the table above. Centres 136 apart with buttons 128 wide leave gaps
    // of 8, from -336 to 336.
    for (int i = 0; i < 5; ++i) {
        button(b, links[i].name, links[i].caption, {-272.0f + 136.0f * static_cast<float>(i), y}, {128.0f, 52.0f},
               target, links[i].message, kButton);
    }

    y -= 70.0f;
    button(b, "BTN_STORY", t::UI_STORY, {-220.0f, y}, wide, target, "tostory", kButton);
    button(b, "BTN_TUTORIAL", t::UI_TUTORIAL, {0.0f, y}, wide, target, "totutorial", kButton);

    y -= 70.0f;
    // Captures y by reference, so it places a button at the height y has when it is called. It
    // returns the button's own plate, not the gem icon: that is the sprite SetUI_Gem_Buys dims.
    const auto priced = [&](const char* name, int caption, int gems, const char* message, float x) {
        ui::Button& btn = button(b, name, lang_text(caption) + " (" + std::to_string(gems) + ")", {x, y},
                                 {300.0f, 58.0f}, target, message, kGem);
        ui::Builder in = b.in(&btn.node());
        in.sprite("Icon_Gem", "Icon_Gem", {-130.0f, 0.0f}, {28.0f, 28.0f}).set_depth(kDepth + 1);
        return btn.node().get<ui::Sprite>();
    };
    // Slot 0 and slot 1 must match the order in gem_buy_price. The caption uses the same constants
    // as that function, so the price shown is the price passed to the purchase.
    opt.Sprite_Gem_Buys[0] = priced("BTN_RESET_SP", t::UI_RESET_SP, Game_Option::kResetSpGems, "buy_reset_sp", -160.0f);
    opt.Sprite_Gem_Buys[1] =
        priced("BTN_SKILL_CHARGE", t::UI_CHARGE_SKILLS, Game_Option::kSkillChargeGems, "buy_skill_charge", 160.0f);
}

// ---- the options page: the developer test panel under the languages ----
// Shown only in a --debug run (the start step decides). It has the page's
// free bottom to itself: no other control of any menu lies under it, so a
// tap meant for something else never lands on a grant or the reset.
void build_test_panel(eng::World& w, GameScript_UI& ui, Game_Option& opt) {
    UI_Page* page = ui.page("UI_9_IN_0");
    if (page == nullptr || page->content() == nullptr) return;
    ui::Builder b(w, page->content());
    eng::Node* target = &ui.node();
    // The second language row ends near -408 and this row of buttons begins at -415, so enlarging
    // either of them would soon make them overlap.
    ui::Builder dev = b.group("BTN_ON_TESTMODE", {0.0f, -440.0f});
    opt.BTN_ON_TESTMODE = dev.parent();
    const struct {
        const char* name;
        const char* caption;
        const char* message;
    } tests[] = {{"BTN_TEST_GOLD", "+100M gold", "totest_gold"},
                 {"BTN_TEST_GET", "Test items", "totest"},
                 {"BTN_TEST_SKIN", "Test skins", "totest_skin"},
                 {"BTN_TEST_UNLOCK", "Unlock weapons", "totest_unlock"},
                 {"BTN_TEST_WEAPON", "Weapons 1-10", "totest_weapon_get"},
                 {"BTN_TEST_LVUP", "+1000 exp", "totest_lvup"},
                 {"BTN_TEST_TICKET", "+1 tickets", "totest_ticket"}};
    // Seven buttons 86 wide, 90 apart, run from -313 to 313; the count must follow the table.
    for (int i = 0; i < 7; ++i) {
        const float x = -270.0f + 90.0f * static_cast<float>(i);
        button(dev, tests[i].name, tests[i].caption, {x, 0.0f}, {86.0f, 50.0f}, target, tests[i].message, kWait);
    }
    button(dev, "BTN_RESET_ALL", t::UI_RESET_ALL, {0.0f, -60.0f}, {360.0f, 50.0f}, target, "toreset", kDanger);
    // Hidden until something activates the node kept in BTN_ON_TESTMODE. Hiding the group hides
    // the reset button too, and toreset still asks test_panel_allowed for itself.
    dev.parent()->set_active(false);
}

// ---- top layers 4 and 5: the cloud's save and load checks ----
void build_cloud_checks(eng::World& w, GameScript_UI& ui, Game_Option& opt) {
    eng::Node* target = &ui.node();
    const eng::Vec2 size{220.0f, 80.0f};
    if (UI_Page* p = ui.page("UI_4_SAVE_CHECK_Body"); p != nullptr && p->content() != nullptr) {
        opt.claim_page(*p);
        ui::Builder b(w, p->content());
        text(b, "Label_Ask", t::UI_CLOUD_SAVE_ASK, {0.0f, 110.0f}, 26).set_max_width(540.0f);
        // Sends tosave, while the layer is opened by to_s_save, which has already asked for the
        // cloud slot to be opened.
        button(b, "BTN_SAVE", t::UI_CLOUD_SAVE, {-120.0f, -100.0f}, size, target, "tosave", kGift);
        button(b, "BTN_X", t::UI_CANCEL, {120.0f, -100.0f}, size, target, "load_cancel_new", kWait);
    }
    if (UI_Page* p = ui.page("UI_5_LOAD_CHECK_Body"); p != nullptr && p->content() != nullptr) {
        opt.claim_page(*p);
        ui::Builder b(w, p->content());
        text(b, "Label_Ask", t::UI_CLOUD_LOAD_ASK, {0.0f, 110.0f}, 26).set_max_width(540.0f);
        // Both lines lie on one spot, so one of them has to be hidden. Index 0 is the
        // first-load-today text and index 1 the already-loaded one.
        opt.UI_CLOUD_ONEDAY[0] = &text(b, "UI_CLOUD_ONEDAY_0", t::UI_CLOUD_FIRST_TODAY, {0.0f, 30.0f}, 20).node();
        opt.UI_CLOUD_ONEDAY[1] = &text(b, "UI_CLOUD_ONEDAY_1", t::UI_CLOUD_LOADED_TODAY, {0.0f, 30.0f}, 20).node();
        opt.UI_CLOUD_ONOFF[0] =
            &button(b, "BTN_LOAD", t::UI_CLOUD_LOAD, {-120.0f, -100.0f}, size, target, "toload_new", kGift).node();
        // Stands exactly where the load button is and has its size. It takes index 1 of
        // UI_CLOUD_ONOFF against the button's 0, and as one group it hides its plate, caption and
        // countdown together.
        ui::Builder wait = b.group("UI_CLOUD_WAIT", {-120.0f, -100.0f});
        ui::unavailable_plate(wait, "Back", {}, size).set_depth(kDepth);
        text(wait, "Label", t::UI_CLOUD_WAIT, {0.0f, 14.0f}, 18);
        ui::Label& left = wait.label("Label_CLOUD_Delay_Time", "", {0.0f, -14.0f}, 22);
        left.set_depth(kDepth + 1);
        opt.Label_CLOUD_Delay_Time = &left;
        opt.UI_CLOUD_ONOFF[1] = wait.parent();
        button(b, "BTN_X", t::UI_CANCEL, {120.0f, -100.0f}, size, target, "load_cancel_new", kWait);
    }
}

// ---- top layer 7: the video gifts ----
void build_gift_layer(eng::World& w, GameScript_UI& ui, Game_Option& opt) {
    UI_Page* p = ui.page("UI_7_REWARD_Video_Body");
    if (p == nullptr || p->content() == nullptr) return;
    opt.claim_page(*p);
    ui::Builder b(w, p->content());
    eng::Node* target = &ui.node();
    text(b, "Label_Title", t::UI_VIDEO_GIFTS, {0.0f, 158.0f}, 26);
    struct Gift {
        int slot;  // the timer slot whose cool-down the button shows
        int caption;
        const char* message;
        int arg;
        std::string extra;  // a second line ("" for the cool-down only)
    };
    // The order here is the order in the grid. `slot` picks the cool-down and `arg` goes with the
    // message; they are equal except in the last row, which has slot 16 and sends 0.
    const Gift gifts[] = {{0, t::UI_GOLD_BUFF, "toview_video", 0, lang_text(t::UI_PLUS_30_MIN)},
                          {1, t::UI_AUTO_SKILL, "toview_video", 1, lang_text(t::UI_PLUS_10_MIN)},
                          {2, t::UI_BUFF_3, "toview_video", 2, lang_text(t::UI_PLUS_60_MIN)},
                          {11, t::UI_GEMS, "toview_video", 11, "10 ~ 49"},
                          {12, t::UI_GOLD, "toview_video", 12, ""},
                          {13, t::UI_TICKET_GIFT, "toview_video", 13, "+1"},
                          {17, t::UI_FREE, "buff_buy", 17, "1,000 ~ 1,499"},
                          {16, t::UI_GEMS, "viewvideo_mediation_popup", 0, "+20"}};
    const eng::Vec2 size{180.0f, 74.0f};
    for (int i = 0; i < 8; ++i) {
        const Gift& g = gifts[i];
        const auto k = static_cast<std::size_t>(g.slot);
        // Three to a row, counted from the top left: i = 7 gives column 1 and row 2, so x = 0 and
        // y = 92 - 168 = -76. The ninth cell, at x = 195, is left for the gem button below.
        const eng::Vec2 at{-195.0f + 195.0f * static_cast<float>(i % 3), 92.0f - 84.0f * static_cast<float>(i / 3)};
        ui::Builder cell = b.group("Gift_" + std::to_string(i), at);
        ui::Button& on = button(cell, "Btn_Ads_On", g.caption, {}, size, target, g.message, kGift, g.arg);
        if (auto* l = on.node().find_child("Label")) l->set_local_position({0.0f, 14.0f});
        ui::Label& extra = cell.in(&on.node()).label("Label_Extra", g.extra, {0.0f, -16.0f}, 16);
        extra.set_depth(kDepth + 1);
        if (g.slot == 12) opt.Label_12_GOLD_BY_LEVEL = &extra;
        // The wording is kept beside the label, so it can be put back after the label has shown
        // something else.
        if (g.slot == 0) {
            extra.set_max_width(size.x - 12.0f);
            opt.Label_Gold_Buff_Offer = &extra;
            opt.Gold_Buff_Offer = g.extra;
        }
        ui::Builder lock = cell.group("Btn_Ads_Lock");
        // A gift on its cool-down is dimmed: only what can be taken is drawn bright.
        ui::Sprite& wait = ui::unavailable_plate(lock, "Back", {}, size);
        wait.set_depth(kDepth);
        wait.set_alpha(kDimmed);
        text(lock, "Label", g.caption, {0.0f, 14.0f}, 18);
        ui::Label& left = lock.label("Label_Ads_Time", "", {0.0f, -16.0f}, 18);
        left.set_depth(kDepth + 1);
        if (g.slot == 0) {
            opt.Label_Ads_Time[k] = &left;
            // The gold buff stacks up to 48 hours: its button has a pair of its own.
            opt.Btn_Ads_0_Gold_Buff = &on.node();
            opt.Btn_Ads_0_Gold_Buff_Locked = lock.parent();
        } else {
            // A slot the shop's rows fill too keeps theirs; this pair is refreshed as a gift's.
            if (opt.Btn_Ads_On[k].get(w) == nullptr) {
                // Button, lock and time are taken together, so a slot does not mix a shop row's
                // button with a gift's countdown.
                opt.Btn_Ads_On[k] = &on.node();
                opt.Btn_Ads_Lock[k] = lock.parent();
                opt.Label_Ads_Time[k] = &left;
            }
            // Added even when the shop keeps the slot, so the seven gifts other than slot 0 are
            // all in the list. The list is appended to and not cleared here; a second build would
            // double it.
            opt.Gift_Ads_Buttons.push_back({.slot = g.slot, .on = &on.node(), .lock = lock.parent(), .time = &left});
        }
        lock.parent()->set_active(false);
    }
    // The third buff for gems, beside its video.
    ui::Button& buy =
        button(b, "BTN_BUFF_BUY", lang_text(t::UI_BUFF_3) + " (" + std::to_string(Game_Option::kBuffShopGems) + ")",
               {195.0f, 92.0f - 84.0f * 2.0f}, size, target, "buff_buy", kGem, Game_Option::kBuffShopSlot);
    b.in(&buy.node()).sprite("Icon_Gem", "Icon_Gem", {0.0f, 24.0f}, {22.0f, 22.0f}).set_depth(kDepth + 1);
    opt.Sprite_Buff_Buy = buy.node().get<ui::Sprite>();  // dimmed while the gems do not pay for it
    button(b, "BTN_X", t::UI_CLOSE, {0.0f, -165.0f}, {200.0f, 52.0f}, target, "load_cancel_new", kWait);
}

// ---- the lobby's buff icons and gift buttons (shown while no menu is open) ----
void build_lobby_buffs(eng::World& w, GameScript_UI& ui, Game_Option& opt) {
    eng::Node* widgets = ui.UI_ON_OFF.empty() ? nullptr : ui.UI_ON_OFF[0].get(w);
    if (widgets == nullptr) return;
    // Built under that widget node, so whatever hides the node hides the icons too.
    ui::Builder b = ui::Builder(w, widgets).panel("Lobby_Buffs", 4);
    eng::Node* target = &ui.node();
    const char* icons[Game_Option::kBuffIcons] = {"Icon_Buff_Gold", "Icon_Buff_Skill", "Icon_Buff_3"};
    // Runs one step past the buffs: the last pass builds the base icon, for which icons[i] would
    // be out of range. With three buffs the centres are -120, -40, 40 and 120.
    for (int i = 0; i <= Game_Option::kBuffIcons; ++i) {
        const bool base = i == Game_Option::kBuffIcons;
        const float x = -120.0f + 80.0f * static_cast<float>(i);
        // A press opens the gifts, where each buff is offered.
        ui::Button& btn = b.button(base ? "ULT_BUFF_BASE" : "ULT_BUFF_" + std::to_string(i), "frame_item", {x, 270.0f},
                                   {60.0f, 60.0f}, target, "to_video_gifts");
        btn.set_depth(1);
        ui::Sprite* frame = btn.node().get<ui::Sprite>();
        if (frame != nullptr) frame->set_depth(1);
        ui::Builder in = b.in(&btn.node());
        // Bright and dark copies share one spot and one depth, so just one should be active. The
        // pair is kept by node, to be switched as a whole.
        ui::Sprite& lit = in.sprite("ICON_ON", base ? "Icon_Buff_Base" : icons[i], {}, {46.0f, 46.0f});
        lit.set_depth(2);
        ui::Sprite& dark = in.sprite("ICON_OFF", base ? "Icon_Buff_Base" : icons[i], {}, {46.0f, 46.0f});
        dark.set_color(ui::Color::from_bytes(70, 70, 70)).set_depth(2);
        if (base) {
            opt.ULT_BUFF_BASE_ICON_ON = &lit.node();
            opt.ULT_BUFF_BASE_ICON_OFF = &dark.node();
            opt.ULT_BUFF_BASE_ICON_SPRITE_FLAME = frame;
            continue;
        }
        const auto k = static_cast<std::size_t>(i);
        opt.ULT_BUFF_ICON_ON[k] = &lit.node();
        opt.ULT_BUFF_ICON_OFF[k] = &dark.node();
        opt.ULT_BUFF_ICON_SPRITE_FLAME[k] = frame;
        ui::Label& left = in.label("Label_LastTime", "", {0.0f, -40.0f}, 16);
        left.set_depth(3);
        opt.ULT_BUFF_LABEL_LASTTIME[k] = &left;
    }
    // The buff shop and the gift shop: both open the gifts' layer, shown from the shop's level.
    const struct {
        const char* name;
        int caption;
        float y;
        NodeRef* into;
    } shops[] = {{"BTN_LOBBY_BUFF_SHOP", t::UI_BUFF_3, 150.0f, &opt.BTN_LOBBY_BUFF_SHOP},
                 {"BTN_LOBBY_ADS_SHOP", t::UI_VIDEO_GIFTS, 60.0f, &opt.BTN_LOBBY_ADS_SHOP}};
    // Both shortcuts send the same message; their nodes are kept apart so that each can be shown
    // on its own condition.
    for (const auto& s : shops) {
        // A plate for a tint, so that the gift green shows whole: a pressable
        // shortcut is never as dull as what cannot be pressed.
        ui::Button& btn = b.button(s.name, "btn_white", {300.0f, s.y}, {110.0f, 64.0f}, target, "to_video_gifts");
        btn.set_depth(1);
        if (auto* sp = btn.node().get<ui::Sprite>()) {
            sp->set_color(kGift);
            sp->set_depth(1);
        }
        text(b.in(&btn.node()), "Label", s.caption, {}, 16, 2).set_max_width(104.0f);
        *s.into = &btn.node();
    }
}

}  // namespace

// The builders write to separate references and look up their own pages, so their order among
// themselves does not matter. The controller and the pages must be there first, and the call
// belongs once per controller because the gift list grows.
void build_option_panels(eng::World& world, GameScript_UI& ui, Game_Option& opt) {
    build_services_rows(world, ui, opt);
    build_test_panel(world, ui, opt);
    build_cloud_checks(world, ui, opt);
    build_gift_layer(world, ui, opt);
    build_lobby_buffs(world, ui, opt);
}

}  // namespace lobby
