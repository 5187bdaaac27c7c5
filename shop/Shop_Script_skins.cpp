// The shop's skin draws (gems, gold, skin tickets, free videos) and the
// grants of the skin screen's fusions.

#include <string>
#include <vector>

#include "combat/EffectManager.hpp"
#include "combat/GameScript_GSM.hpp"
#include "combat/Player_Hero_Lobby.hpp"
#include "combat/TrackingManager.hpp"
#include "data/DataManager.hpp"
#include "data/PrefKeys.hpp"
#include "data/text_ids.hpp"
#include "engine/log.hpp"
#include "engine/node.hpp"
#include "engine/world.hpp"
#include "lobby/GameScript_UI.hpp"
#include "lobby/State_Manager.hpp"
#include "platform/prefs.hpp"
#include "progression/Screen_Kit.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/RuleSafe.hpp"
#include "shop/Shop_Script.hpp"
#include "ui/builder.hpp"
#include "ui/label.hpp"

namespace {

constexpr int kGetSkinColour = 9;

}  // namespace

// ---------------------------------------------------------------- the draws by price

void Shop_Script::BUY_SKIN() {
    // Fields left unnamed in these calls keep the defaults declared in Skin_Draw, so a draw lists
    // just what sets it apart; run_skin_draw does the work for all of them.
    run_skin_draw({.pay = Pay::Gems, .price = SKIN_PRICE, .pool = 1, .popup = OB_SKIN_BUY});
}
void Shop_Script::BUY_SKIN_11X() {
    // The popup's name says 10X, but count is 11: eleven skins are rolled and all eleven numbers
    // go to the popup as one list, because count is not 1.
    run_skin_draw({.pay = Pay::Gems,
                   .price = SKIN_PRICE_11X,
                   .pool = 1,
                   .count = 11,
                   .popup = OB_SKIN_BUY_10X,
                   .message = "SetWeapon_10x"});
}
void Shop_Script::BUY_SKIN_55X() {
    run_skin_draw({.pay = Pay::Gems,
                   .price = SKIN_PRICE_55X,
                   .pool = 1,
                   .count = 55,
                   .popup = OB_SKIN_BUY_50X,
                   .message = "SetWeapon_50x"});
}
void Shop_Script::BUY_SKIN_GOLD() {
    // Paying with gold is what makes a draw timed: run_skin_draw tests and starts cool_slot for
    // Pay::Gold and ignores it otherwise. Each gold draw has its own slot, 4 to 7, so using one
    // size leaves the others available.
    run_skin_draw({.pay = Pay::Gold, .price = SKIN_PRICE_GOLD, .cool_slot = 4, .popup = OB_SKIN_BUY});
}
void Shop_Script::BUY_SKIN_GOLD_10X() {
    run_skin_draw({.pay = Pay::Gold,
                   .price = SKIN_PRICE_GOLD_11X,
                   .count = 11,
                   .cool_slot = 5,
                   .popup = OB_SKIN_BUY_10X,
                   .message = "SetWeapon_10x"});
}
void Shop_Script::BUY_SKIN_GOLD_50X() {
    run_skin_draw({.pay = Pay::Gold,
                   .price = SKIN_PRICE_GOLD_55X,
                   .count = 55,
                   .cool_slot = 6,
                   .popup = OB_SKIN_BUY_50X,
                   .message = "SetWeapon_50x"});
}
void Shop_Script::BUY_SKIN_GOLD_220X() {
    run_skin_draw({.pay = Pay::Gold,
                   .price = SKIN_PRICE_GOLD_220X,
                   .count = 220,
                   .cool_slot = 7,
                   .popup = OB_SKIN_BUY_220X,
                   .message = "SetWeapon_220x"});
}
void Shop_Script::BUY_SKIN_TICKET() {
    // The ticket draws cost one ticket per skin (1, 11 and 55), so price and count have to change
    // together.
    run_skin_draw({.pay = Pay::Tickets, .price = 1, .pool = 1, .popup = OB_SKIN_BUY});
}
void Shop_Script::BUY_SKIN_TICKET_11X() {
    run_skin_draw({.pay = Pay::Tickets,
                   .price = 11,
                   .pool = 1,
                   .count = 11,
                   .popup = OB_SKIN_BUY_10X,
                   .message = "SetWeapon_10x"});
}
void Shop_Script::BUY_SKIN_TICKET_55X() {
    run_skin_draw({.pay = Pay::Tickets,
                   .price = 55,
                   .pool = 1,
                   .count = 55,
                   .popup = OB_SKIN_BUY_50X,
                   .message = "SetWeapon_50x"});
}
// The video gifts: the reward dispatch has started their cool-downs.
void Shop_Script::BUY_SKIN_FREE() {
    // Pay::Free turns into a default GSM_Price and is not timed here, so no slot is tested or
    // started.
    run_skin_draw({.pay = Pay::Free, .popup = OB_SKIN_BUY, .sound = false, .cloud = false});
}
void Shop_Script::BUY_SKIN_11X_FREE() {
    // With gated off, this draw goes ahead even while State_Manager's gate is closed.
    run_skin_draw(
        {.pay = Pay::Free, .count = 11, .popup = OB_SKIN_BUY_10X, .message = "SetWeapon_10x", .gated = false});
}

// The 55 draws' rolls, grants and popup (the draw saves and counts after it).
void Shop_Script::Draw_Skin_55x(int pool) {
    // An empty roll grants nothing and opens no popup. Nothing is saved here, so a caller that
    // skips its own save leaves these grants in memory only.
    const std::vector<int> skins = roll_skins(pool, 55);
    for (int s : skins) grant_skin(s);
    if (!skins.empty()) spawn_popup(OB_SKIN_BUY_50X, "SetWeapon_50x", skins, false);
}

// Shared path of the priced draws. The early returns come first, then purchase is given four
// callbacks that work on the same local list: roll fills it, apply grants it and refresh shows it.
// They capture skins and d by reference, so they must not be kept after this function returns.
void Shop_Script::run_skin_draw(const Skin_Draw& d) {
    if (d.gated && !State_Manager::gate_open()) return;
    GameScript_GSM* gsm = GameScript_GSM::instance;
    if (gsm == nullptr || record() == nullptr) return;
    // Its own cool-down, tested here too: a button shown in error never draws twice.
    const bool timed = d.pay == Pay::Gold;
    // running also answers true for a slot outside the timers, so a wrong cool_slot blocks the
    // gold draw instead of letting it repeat without a wait.
    if (timed && timed_draws::running(world(), d.cool_slot)) return;
    std::vector<int> skins;
    gsm->purchase(timed_draws::price(d.pay, d.price),
                  {// Every skin is rolled before anything is paid: a rule that fails leaves the wallet as it was.
                   .roll =
                       [&] {
                           // roll_skins gives either the full count or nothing, so testing for
                           // empty is enough: a draw of 55 never continues with 54.
                           skins = roll_skins(d.pool, d.count);
                           return !skins.empty();
                       },
                   .apply =
                       [&] {
                           // Granting one at a time lets a batch hold duplicates: if skin 12 is
                           // new and comes up twice, the first grant makes it owned and the second
                           // adds a copy.
                           for (int s : skins) grant_skin(s);
                           if (timed) timed_draws::start(world(), d.cool_slot);
                           if (TrackingManager* trk = TrackingManager::instance)
                               trk->TRK_DRAW_EQUIPMENT(static_cast<int>(skins.size()));
                       },
                   .save = GSM_Save::Plain,
                   .refresh =
                       [&] {
                           // A draw of one sends the popup a plain int and a larger draw sends a
                           // vector, so message must name a handler that takes the matching type.
                           spawn_popup(d.popup, d.message, skins, d.count == 1);
                           hero_reread();
                           SETUI_ONOFF();
                           if (d.sound) {
                               if (EffectManager* fx = EffectManager::instance) fx->AudioPlay_Success(1);
                           }
                           if (d.cloud) cloud_copy();
                       }});
}

// ---------------------------------------------------------------- single grants

void Shop_Script::Get_Skin(int skin) {
    GameScript_GSM* gsm = GameScript_GSM::instance;
    // grant_skin comes last in this test, so it runs only when there is a game script to save
    // with; a refused number ends here with no message, sound or save.
    if (gsm == nullptr || !grant_skin(skin)) return;
    if (EffectManager* fx = EffectManager::instance) {
        fx->SystemMessage("GET SKIN", kGetSkinColour);
        fx->AudioPlay(1);
    }
    gsm->PlayerData_Save(false);
    if (GameScript_UI* ui = GameScript_UI::instance) ui->toclose();
}

// Eleven skins of the pool. It saves what it grants (nothing the player got
// waits for the next autosave), as every other draw does.
void Shop_Script::Get_Skin_11x(int pool) {
    // This path bypasses purchase: no gate, price or cool-down is checked, so the caller must have
    // settled those. Tracking, saving and refreshing, which run_skin_draw hands over as callbacks,
    // are therefore written out here.
    GameScript_GSM* gsm = GameScript_GSM::instance;
    if (gsm == nullptr) return;
    const std::vector<int> skins = roll_skins(pool, 11);
    if (skins.empty()) return;
    for (int s : skins) grant_skin(s);
    if (TrackingManager* trk = TrackingManager::instance) trk->TRK_DRAW_EQUIPMENT(11);
    gsm->PlayerData_Save(false);
    spawn_popup(OB_SKIN_BUY_10X, "SetWeapon_10x", skins, false);
    hero_reread();
    SETUI_ONOFF();
    if (EffectManager* fx = EffectManager::instance) fx->AudioPlay_Success(1);
}

// ---------------------------------------------------------------- fusions

bool Shop_Script::BUY_SKIN_MIX(int star, int success) {
    // The caller has already decided the fusion: star is used as given, and success merely picks
    // the popup and its label. A false return means that nothing was granted or saved.
    if (!State_Manager::gate_open()) return false;
    GameScript_GSM* gsm = GameScript_GSM::instance;
    if (gsm == nullptr) return false;
    const std::vector<int> skins = roll_skins("skin fusion", &DataBaseScript::Get_Skin_Draw_End_by_rare, {star});
    if (skins.empty()) return false;
    grant_skin(skins[0]);
    gsm->PlayerData_Save(false);
    // The grant is already saved at this point, so a missing popup template costs just the display
    // and the function still returns true.
    if (eng::Node* n = spawn_popup(success == 1 ? OB_SKIN_MIX_SUCCESS : OB_SKIN_MIX, "SetWeapon", skins, true)) {
        mark_fusion_result(*n, success == 1);
    }
    hero_reread();
    SETUI_ONOFF();
    cloud_copy();
    return true;
}

bool Shop_Script::BUY_SKIN_MIX_5X(int star) { return fusion_grant(star, 5, OB_SKIN_MIX_5X, "SetWeapon_5x", true); }
// Eleven merges use the same "SetWeapon_5x" message as five; the handler gets the whole list, and
// its size tells the two apart.
bool Shop_Script::BUY_SKIN_MIX_11X(int star) { return fusion_grant(star, 11, OB_SKIN_MIX_11X, "SetWeapon_5x", true); }
bool Shop_Script::BUY_SKIN_MIX_55X(int star) {
    // Without a preference store the long result is shown, the same as when the option is 0.
    auto* prefs = world().services().get<plat::PrefStore>();
    // The short result (counts by star) when the player asked for it; no success marks either way.
    if (prefs != nullptr && prefs->get_int(pref_keys::kDrawOption, 0) != 0)
        return fusion_grant(star, 55, OB_SKIN_MIX_55X_FAST, "SetWeapon_220x", false);
    return fusion_grant(star, 55, OB_SKIN_MIX_55X, "SetWeapon_50x", false);
}

// Runs several merges of one star level at once. Each merge first rolls its success, which is
// added to the star, and then one skin is drawn for each resulting star. With star 3 and five
// merges giving 1, 0, 0, 1, 0, the skins are drawn for stars 4, 3, 3, 4, 3.
bool Shop_Script::fusion_grant(int star, int merges, const std::string& popup, const char* message, bool flags_too) {
    if (!State_Manager::gate_open()) return false;
    GameScript_GSM* gsm = GameScript_GSM::instance;
    DataBaseScript* book = DataBaseScript::instance;
    if (gsm == nullptr || book == nullptr) return false;
    std::vector<int> flags;
    std::vector<int> stars;
    // All success rolls finish before the first grant, so a rule that fails midway returns false
    // with the record untouched.
    if (!rule_safe::run(
            [&] {
                for (int i = 0; i < merges; ++i) {
                    const int ok = book->Get_Skin_Mix_Success(star);
                    flags.push_back(ok);
                    stars.push_back(star + ok);
                }
            },
            "skin fusion"))
        return false;
    const std::vector<int> skins = roll_skins("skin fusion", &DataBaseScript::Get_Skin_Draw_End_by_rare, stars);
    if (skins.empty()) return false;
    for (int s : skins) grant_skin(s);
    gsm->PlayerData_Save(false);
    // The flags follow the skins in a second message to the same popup. Both lists keep merge
    // order, so flags[i] belongs to skins[i]; sorting either one would mark the wrong skins.
    if (eng::Node* n = spawn_popup(popup, message, skins, false); n != nullptr && flags_too) {
        world().send(n, "Set_Skin_Great", flags);
    }
    hero_reread();
    SETUI_ONOFF();
    cloud_copy();
    return true;
}

// ---------------------------------------------------------------- pieces

std::vector<int> Shop_Script::roll_skins(const char* what, int (DataBaseScript::*draw)(int),
                                         const std::vector<int>& args) {
    // Calls the given rule once per argument and keeps the order. The result is all or nothing: a
    // missing rule book, a failing rule or a single number outside 1..kMaxSkinNumber yields an
    // empty list, which callers treat as "grant nothing".
    DataBaseScript* book = DataBaseScript::instance;
    if (book == nullptr) return {};
    std::vector<int> out;
    out.reserve(args.size());
    if (!rule_safe::run(
            [&] {
                for (int a : args) out.push_back((book->*draw)(a));
            },
            what))
        return {};
    for (int s : out) {
        if (s < 1 || s > kMaxSkinNumber) {
            eng::log_error(std::string(what) + ": the rule gave skin " + std::to_string(s));
            return {};
        }
    }
    return out;
}

std::vector<int> Shop_Script::roll_skins(int pool, int count) {
    // This guard must precede the cast below, where a negative count would become an enormous
    // size. A pool of 1 and a count of 11 become eleven arguments of 1, hence eleven separate
    // rolls.
    if (count <= 0) return {};
    return roll_skins("skin draw", &DataBaseScript::Get_Skin_Draw_End,
                      std::vector<int>(static_cast<std::size_t>(count), pool));
}

// A new skin becomes owned and enters the book; an owned one gains a copy.
bool Shop_Script::grant_skin(int skin) {
    GameScript_GSM* gsm = GameScript_GSM::instance;
    // The range is tested again because Get_Skin passes its number straight in, without going
    // through roll_skins.
    if (gsm == nullptr || skin < 1 || skin > kMaxSkinNumber) return false;
    gsm->Get_Item_Lobby(2, skin, 1, false);
    return true;
}

eng::Node* Shop_Script::spawn_popup(const std::string& name, const char* message, const std::vector<int>& values,
                                    bool single) {
    eng::Node* n = world().instantiate(name, {}, nullptr);
    if (n == nullptr) {
        eng::log_error("shop: no popup template '" + name + "'");
        return nullptr;
    }
    // An empty list is sent as a vector even when single is set, since values[0] would not exist.
    if (single && !values.empty()) {
        world().send(n, message, values[0]);
    } else {
        world().send(n, message, values);
    }
    return n;
}

void Shop_Script::hero_reread() {
    if (Player_Hero_Lobby* hero = Player_Hero_Lobby::instance) {
        hero->SetPlayerData();
        hero->Ult_Setting();
    }
}

void Shop_Script::cloud_copy() {
    if (DataManager* keeper = DataManager::Instance()) keeper->SaveData_Cloud_Draw();
}

// Adds a label to the popup that was just spawned: yellow for a success, pale grey for a failure.
void Shop_Script::mark_fusion_result(eng::Node& popup, bool success) {
    ui::Builder b(world(), &popup);
    ui::Label& l = screen_kit::lang_label(
        b, "Label_Mix_Result", success ? text_ids::lang::UI_UPGRADE_SUCCESS : text_ids::lang::UI_UPGRADE_FAILED,
        {0.0f, 175.0f}, 30, 7);
    l.set_color(success ? ui::Color::from_bytes(255, 220, 60) : ui::Color::from_bytes(200, 200, 210));
}
