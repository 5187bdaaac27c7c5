/*
 * Sells and grants two kinds of draw, upgrade stones and kind-18 pieces. A button message or a
 * video reward picks a size and a price; paid draws then go through the GSM's purchase, which
 * takes the grant, the kind of save and the refresh as separate steps. Free kind-18 draws skip the
 * purchase, so they save and refresh by themselves. The draw level and its experience live in the
 * save record and decide which pieces can be rolled, so they are tested before anything is paid.
 * The price tables must be filled before the labels are first drawn, which awake followed by start
 * sees to.
 */
#include "shop/Shop_Draws_Gear.hpp"

#include <string>

#include "combat/EffectManager.hpp"
#include "combat/GameScript_GSM.hpp"
#include "combat/GameScript_GSM_Hooks.hpp"
#include "combat/Save_Refresh.hpp"
#include "data/DataManager.hpp"
#include "data/GameData.hpp"
#include "engine/log.hpp"
#include "engine/saturate.hpp"
#include "engine/world.hpp"
#include "lobby/FullAD_Ingame.hpp"
#include "lobby/GameScript_UI.hpp"
#include "lobby/State_Manager.hpp"
#include "rules/DataBaseScript.hpp"
#include "shop/Shop_Script.hpp"
#include "shop/Timed_Draws.hpp"
#include "shop/UI_TB_VIEW.hpp"
#include "ui/label.hpp"
#include "ui/sprite.hpp"
#include "ui/unavailable.hpp"

eng::Instance<Shop_Draws_Gear> Shop_Draws_Gear::instance;

namespace {

// The two tables are indexed differently. A stone type counts from 0, so type 1 is eleven stones;
// a kind-18 type counts from 1, so type 1 is a single piece and entry 0 only fills the gap.
constexpr int kStoneCounts[3] = {1, 11, 55};
constexpr int kTbCounts[4] = {0, 1, 11, 55};

void success_clip() {
    if (EffectManager* fx = EffectManager::instance) fx->AudioPlay_Success(1);
}

}  // namespace

Shop_Draws_Gear::Shop_Draws_Gear() {
    // The strings are what the buttons send, so they must stay equal to the messages set on the
    // widgets. The video rewards are not listed here: they arrive through the hooks filled in
    // start().
    on_message("BUY_STONE", &Shop_Draws_Gear::BUY_STONE);
    on_message("BUY_STONE_11X", &Shop_Draws_Gear::BUY_STONE_11X);
    on_message("BUY_STONE_55X", &Shop_Draws_Gear::BUY_STONE_55X);
    on_message("BUY_STONE_GOLD", &Shop_Draws_Gear::BUY_STONE_GOLD);
    on_message("BUY_STONE_GOLD_10X", &Shop_Draws_Gear::BUY_STONE_GOLD_10X);
    on_message("BUY_STONE_GOLD_220X", &Shop_Draws_Gear::BUY_STONE_GOLD_220X);
    on_message("tobuy_tb_gem", &Shop_Draws_Gear::tobuy_tb_gem);
    on_message("tobuy_tb_mat", &Shop_Draws_Gear::tobuy_tb_mat);
}

void Shop_Draws_Gear::awake() {
    registration_.enter(world(), this);
    // Written before the first label refresh.
    Start_Data_Price();
}

void Shop_Draws_Gear::start() {
    // Without a GSM or a shop panel no refresher is added, and the labels then change only when
    // this class redraws them itself.
    if (GameScript_GSM* gsm = GameScript_GSM::instance) {
        if (eng::Node* shop =
                GameScript_UI::instance ? GameScript_UI::instance->menu_panel(GameScript_UI::MENU_SHOP) : nullptr)
            handles_ +=
                save_refresh::add_screen_refresher(*gsm, kSaveShopPrices, *shop, [this] { SetUI_Draw_UI_Tb(); });
    }
    // The lambdas capture this, so their handles are kept in handles_ and given up in
    // on_destroy().
    if (FullAD_Ingame* ads = FullAD_Ingame::instance) {
        Video_Reward_Hooks& r = ads->rewards();
        handles_ += r.BUY_STONE_FREE.fill([this] { BUY_STONE_FREE(); });
        handles_ += r.Get_Stone_11x.fill([this](int pool) { Get_Stone_11x(pool); });
        handles_ += r.toget_tb_free.fill([this](int type) { toget_tb_free(type); });
    }
    SetUI_Draw_UI_Tb();
}

void Shop_Draws_Gear::on_destroy() {
    // The hooks and the refresher go first, since their callbacks point at this object; only then
    // does it give up its place as the instance.
    handles_.reset();
    registration_.leave();
}

GameData* Shop_Draws_Gear::record() const {
    // Null means there is no save to draw into, and callers stop there. The pointer leads into the
    // keeper's own data and is not owned here.
    DataManager* keeper = DataManager::Instance();
    return keeper != nullptr && keeper->has_record() ? &keeper->gameData : nullptr;
}

void Shop_Draws_Gear::Start_Data_Price() {
    Price_TB_Draw = {};
    Price_TB_Draw_Mat = {};
    // In gems the big draws carry a bonus: eleven pieces cost 500, ten times the single price of
    // 50, and fifty-five cost 2500, fifty times.
    Price_TB_Draw[1] = 50;
    Price_TB_Draw[2] = 500;
    Price_TB_Draw[3] = 2500;
    // In material 29 there is no bonus: 110 is 11 times 10 and 550 is 55 times 10.
    Price_TB_Draw_Mat[1] = 10;
    Price_TB_Draw_Mat[2] = 110;
    Price_TB_Draw_Mat[3] = 550;
}

// ---------------------------------------------------------------- stones

void Shop_Draws_Gear::BUY_STONE() { run_stone_draw({.pay = Pay::Gems, .price = STONE_PRICE, .pool = 1, .type = 0}); }
void Shop_Draws_Gear::BUY_STONE_11X() {
    run_stone_draw({.pay = Pay::Gems, .price = STONE_PRICE_11X, .pool = 1, .type = 1});
}
void Shop_Draws_Gear::BUY_STONE_55X() {
    run_stone_draw({.pay = Pay::Gems, .price = STONE_PRICE_55X, .pool = 1, .type = 2});
}
void Shop_Draws_Gear::BUY_STONE_GOLD() {
    // No pool is given, so the default pool 0 applies; the gem draws name pool 1.
    run_stone_draw({.pay = Pay::Gold, .price = STONE_PRICE_GOLD, .type = 0, .cool_slot = 8});
}
void Shop_Draws_Gear::BUY_STONE_GOLD_10X() {
    // Type 1 rolls eleven stones, although the message says 10X; the price is that of ten single
    // gold draws. Slot 9 keeps its cool-down apart from the single draw's slot 8.
    run_stone_draw({.pay = Pay::Gold, .price = STONE_PRICE_GOLD_11X, .type = 1, .cool_slot = 9});
}
// The video gift's cool-down (slot 15) is started by the reward dispatch.
void Shop_Draws_Gear::BUY_STONE_FREE() { run_stone_draw({.cloud = false}); }
// No gate: the eleven free stones of video 3 are granted whatever is open.
void Shop_Draws_Gear::Get_Stone_11x(int pool) {
    // Tested before the draw starts, so a bad pool number grants nothing and leaves a log line.
    if (pool != 0 && pool != 1) {
        eng::log_error("stone draw: no pool " + std::to_string(pool));
        return;
    }
    // Pay is left at Free and the price at 0, so this runs through the same purchase path as the
    // paid draws.
    run_stone_draw({.pool = pool, .type = 1, .gated = false, .cloud = false});
}

void Shop_Draws_Gear::run_stone_draw(const Stone_Draw& d) {
    // Each refusal comes before the purchase, so a closed gate, a missing record or a running
    // timer costs the player nothing.
    if (d.gated && !State_Manager::gate_open()) return;
    GameScript_GSM* gsm = GameScript_GSM::instance;
    if (gsm == nullptr || record() == nullptr) return;
    // Its own cool-down, tested here too: a button shown in error never draws twice.
    const bool timed = d.pay == Pay::Gold;
    // Only gold draws have a timer. The test on timed comes first, so the default slot of -1 is
    // never looked up.
    if (timed && timed_draws::running(world(), d.cool_slot)) return;
    // The steps capture d and timed by reference and are valid only while this call runs, so they
    // must not be stored for later.
    gsm->purchase(timed_draws::price(d.pay, d.price), {.apply =
                                                           [&] {
                                                               Get_Draw_Stone_With_Popup(d.type, d.pool, true);
                                                               // The timer starts in the same step as the grant: a
                                                               // purchase that does not reach apply gives no stones
                                                               // and starts no cool-down.
                                                               if (timed) timed_draws::start(world(), d.cool_slot);
                                                           },
                                                       .save = GSM_Save::Plain,
                                                       .refresh =
                                                           [&] {
                                                               if (Shop_Script* shop = Shop_Script::instance)
                                                                   shop->SETUI_ONOFF();
                                                               success_clip();
                                                               // The video draws pass cloud = false and skip this
                                                               // copy; the gem and gold draws make it.
                                                               if (d.cloud) {
                                                                   if (DataManager* keeper = DataManager::Instance())
                                                                       keeper->SaveData_Cloud_Draw();
                                                               }
                                                           }});
}

bool Shop_Draws_Gear::Get_Draw_Stone_With_Popup(int type, int pool, bool popup) {
    // Tested before kStoneCounts is indexed. Saving is left to the caller.
    if (type < 0 || type > 2) return false;
    GameScript_GSM* gsm = GameScript_GSM::instance;
    DataBaseScript* book = DataBaseScript::instance;
    if (gsm == nullptr || book == nullptr) return false;
    const int count = kStoneCounts[type];
    // Three parallel lists, one entry for each roll. The same material drawn twice stays as two
    // entries, so an eleven draw hands the popup eleven.
    std::vector<int> kinds, mats, counts;
    for (int i = 0; i < count; ++i) {
        const std::vector<int> s = book->Get_Stone_Draw_End(pool);
        // Each roll gives the material number in s[0] and the amount in s[1].
        gsm->Plus_Material(s[0], s[1]);
        kinds.push_back(0);
        mats.push_back(s[0]);
        counts.push_back(s[1]);
    }
    EffectManager* fx = EffectManager::instance;
    // The stones are already added here, so a missing popup still counts as a successful draw.
    if (!popup || fx == nullptr) return true;
    if (type == 0) {
        fx->Make_Popup_Eq_Draw_1x(0, mats[0], counts[0]);
    } else if (type == 1) {
        fx->Make_Popup_Eq_Draw_11x(kinds, mats, counts);
    } else {
        fx->Make_Popup_Eq_Draw_55x(kinds, mats, counts);
    }
    return true;
}

void Shop_Draws_Gear::BUY_STONE_GOLD_220X() { stone_gold_220x(); }

// Its own loop and the popup after the save: the 220 popup takes only the
// material numbers (each one stone).
void Shop_Draws_Gear::stone_gold_220x() {
    if (!State_Manager::gate_open()) return;
    GameScript_GSM* gsm = GameScript_GSM::instance;
    DataBaseScript* book = DataBaseScript::instance;
    if (gsm == nullptr || book == nullptr || record() == nullptr) return;
    // Slot 10 is this draw's own timer, tested before paying and started in apply below.
    if (timed_draws::running(world(), 10)) return;
    // Declared outside the purchase because apply fills the list and refresh reads it for the
    // popup.
    std::vector<int> mats;
    gsm->purchase(timed_draws::price(Pay::Gold, STONE_PRICE_GOLD_220X),
                  {.apply =
                       [&] {
                           mats.reserve(220);
                           for (int i = 0; i < 220; ++i) {
                               const std::vector<int> s = book->Get_Stone_Draw_End(0);
                               gsm->Plus_Material(s[0], s[1]);
                               mats.push_back(s[0]);
                           }
                           timed_draws::start(world(), 10);
                       },
                   .save = GSM_Save::Plain,
                   .refresh =
                       [&] {
                           if (Shop_Script* shop = Shop_Script::instance) shop->SETUI_ONOFF();
                           if (EffectManager* fx = EffectManager::instance) fx->Make_Popup_Eq_Draw_220x(mats);
                           success_clip();
                           if (DataManager* keeper = DataManager::Instance()) keeper->SaveData_Cloud_Draw();
                       }});
}

// ---------------------------------------------------------------- kind-18 pieces

bool Shop_Draws_Gear::tb_draw_possible(int type) const {
    // Called before any price is taken, since a draw refused later would already have been paid
    // for. A bad type or level is logged; a missing record or rule book is refused without a log
    // line.
    if (type < 1 || type > 3) {
        eng::log_error("kind-18 draw: no draw type " + std::to_string(type));
        return false;
    }
    const GameData* gd = record();
    const DataBaseScript* book = DataBaseScript::instance;
    if (gd == nullptr || book == nullptr) return false;
    // The draw rolls pieces level + 1 .. level + 6.
    const int top = gd->TB_DRAW_LV + 6;
    // The arrays are indexed by piece number. At level 0 the highest roll is piece 6, so
    // MAX_TB_INDEX must be at least 6 and Eq_13_Tb_Bool must hold at least 7 entries.
    if (gd->TB_DRAW_LV < 0 || top > book->MAX_TB_INDEX || top >= static_cast<int>(gd->Eq_13_Tb_Bool.size())) {
        eng::log_error("kind-18 draw: draw level " + std::to_string(gd->TB_DRAW_LV) + " rolls past the last piece");
        return false;
    }
    return true;
}

void Shop_Draws_Gear::tobuy_tb_gem(int type) {
    if (!State_Manager::gate_open()) return;
    // The click sounds before the price is tested, as the other shop buttons do not.
    if (EffectManager* fx = EffectManager::instance) fx->AudioPlay_Click(0);
    GameScript_GSM* gsm = GameScript_GSM::instance;
    if (gsm == nullptr || !tb_draw_possible(type)) return;
    tb_draw(tb_gem_price(type), type);
}

void Shop_Draws_Gear::tobuy_tb_mat(int type) {
    if (!State_Manager::gate_open()) return;
    if (EffectManager* fx = EffectManager::instance) fx->AudioPlay_Click(0);
    GameScript_GSM* gsm = GameScript_GSM::instance;
    // The same path as the gem draw; only the price differs.
    if (gsm == nullptr || !tb_draw_possible(type)) return;
    tb_draw(tb_mat_price(type), type);
}

GSM_Price Shop_Draws_Gear::tb_gem_price(int type) const {
    // An unknown type gets the amount -1 instead of reading outside the table. The handlers have
    // already refused such a type through tb_draw_possible.
    if (type < 1 || type > 3) return {.in = GSM_Price::In::Gem, .amount = -1};
    return {.in = GSM_Price::In::Gem, .amount = static_cast<double>(Price_TB_Draw[static_cast<std::size_t>(type)])};
}

GSM_Price Shop_Draws_Gear::tb_mat_price(int type) const {
    if (type < 1 || type > 3) return {.in = GSM_Price::In::Material, .amount = -1, .material = kMaterial29};
    return {.in = GSM_Price::In::Material,
            .amount = static_cast<double>(Price_TB_Draw_Mat[static_cast<std::size_t>(type)]),
            .material = kMaterial29};
}

void Shop_Draws_Gear::tb_draw(const GSM_Price& price, int type) {
    GameScript_GSM* gsm = GameScript_GSM::instance;
    if (gsm == nullptr) return;
    // The popup and the clip belong to apply here, because the Get_Eq_TB methods both roll and
    // show. The save is the purchase's own, so tb_after_draw is not needed.
    gsm->purchase(price, {.apply = [&] { Get_Eq_Drawed_TB(type); },
                          .save = GSM_Save::Hero_Quiet,
                          .refresh =
                              [this] {
                                  SetUI_Draw_UI_Tb();
                                  if (DataManager* keeper = DataManager::Instance()) keeper->SaveData_Cloud_Draw();
                              }});
}

// The video gifts: no gate, no price, no click, no cloud copy.
void Shop_Draws_Gear::toget_tb_free(int type) {
    if (GameScript_GSM::instance == nullptr || !tb_draw_possible(type)) return;
    Get_Eq_Drawed_TB(type);
    tb_after_draw(false);
}

void Shop_Draws_Gear::tb_after_draw(bool cloud) {
    // Does for a free draw what the purchase's save and refresh steps do for a paid one, in the
    // same order: first the save, then the labels.
    if (GameScript_GSM* gsm = GameScript_GSM::instance) gsm->PlayerData_Save_and_Player_Data_Chanage(false);
    SetUI_Draw_UI_Tb();
    if (cloud) {
        if (DataManager* keeper = DataManager::Instance()) keeper->SaveData_Cloud_Draw();
    }
}

void Shop_Draws_Gear::Get_Eq_Drawed_TB(int type) {
    // Tested again because this method is public and kTbCounts below is indexed by type.
    if (!tb_draw_possible(type)) return;
    // The pieces are rolled at the level the draw started at.
    switch (type) {
        case 1: Get_Eq_TB_1x(); break;
        case 2: Get_eq_TB_11x(); break;
        case 3: Get_eq_TB_55x(); break;
        default: return;
    }
    // Experience comes after the rolls and equals the number of pieces: an eleven draw adds 11,
    // and a level gained here counts from the next draw on.
    Check_Lvup_Draw_Lv(kTbCounts[type]);
}

std::vector<int> Shop_Draws_Gear::roll_tb(int count) {
    std::vector<int> pieces;
    DataBaseScript* book = DataBaseScript::instance;
    // An empty list tells the callers that nothing was rolled, and they show no popup.
    if (book == nullptr) return pieces;
    for (int i = 0; i < count; ++i) {
        const int n = book->Get_Draw_TB_Index();
        // Granted one at a time, so a piece that comes up twice in one batch is owned by the first
        // copy and spare by the second.
        grant_tb(n);
        pieces.push_back(n);
    }
    return pieces;
}

void Shop_Draws_Gear::grant_tb(int n) {
    GameData* gd = record();
    // Pieces count from 1; 0 or a number past the array is ignored.
    if (gd == nullptr || n <= 0 || n >= static_cast<int>(gd->Eq_13_Tb_Bool.size())) return;
    const auto k = static_cast<std::size_t>(n);
    // The first copy owns the piece; every further one is a spare.
    if (gd->Eq_13_Tb_Bool[k]) {
        // The saturating add holds the count at its limit instead of overflowing. Three copies of
        // a new piece leave it owned with two spares.
        gd->Eq_13_Tb_Have[k] = eng::sat_add(gd->Eq_13_Tb_Have[k], 1);
    } else {
        gd->Eq_13_Tb_Bool[k] = true;
    }
}

void Shop_Draws_Gear::Get_Eq_TB_1x() {
    const std::vector<int> p = roll_tb(1);
    if (p.empty()) return;
    success_clip();
    // Count 0: the popup names the piece without a count.
    if (EffectManager* fx = EffectManager::instance) fx->Make_Popup_Eq_Draw_1x(kTbKind, p[0], 0);
}

void Shop_Draws_Gear::Get_eq_TB_11x() {
    const std::vector<int> p = roll_tb(11);
    if (p.empty()) return;
    success_clip();
    if (EffectManager* fx = EffectManager::instance) {
        // The popup takes kinds, pieces and counts as lists of equal length; the zero counts mean
        // the same as in the single draw.
        fx->Make_Popup_Eq_Draw_11x(std::vector<int>(p.size(), kTbKind), p, std::vector<int>(p.size(), 0));
    }
}

void Shop_Draws_Gear::Get_eq_TB_55x() {
    const std::vector<int> p = roll_tb(55);
    if (p.empty()) return;
    success_clip();
    if (EffectManager* fx = EffectManager::instance) {
        fx->Make_Popup_Eq_Draw_55x(std::vector<int>(p.size(), kTbKind), p, std::vector<int>(p.size(), 0));
    }
}

void Shop_Draws_Gear::Check_Lvup_Draw_Lv(int draws) {
    GameData* gd = record();
    const DataBaseScript* book = DataBaseScript::instance;
    if (gd == nullptr || book == nullptr || draws <= 0) return;
    // At the top level no more experience is gathered.
    if (gd->TB_DRAW_LV >= book->Max_Draw_Lv_Tb()) return;
    gd->TB_DRAW_EXP = eng::sat_add(gd->TB_DRAW_EXP, draws);
    // At most one level a draw; the rest waits for the next one.
    const int need = book->Need_Exp_DRAW_TB(gd->TB_DRAW_LV);
    // Example with a need of 50: 45 held plus 11 draws makes 56, so the level rises and 6 are
    // kept.
    if (gd->TB_DRAW_EXP >= need) {
        gd->TB_DRAW_LV += 1;
        // need was read before the level rose, so the cost of the level just left is what gets
        // subtracted.
        gd->TB_DRAW_EXP -= need;
    }
}

void Shop_Draws_Gear::SetUI_Draw_UI_Tb() {
    eng::World& w = world();
    GameScript_GSM* gsm = GameScript_GSM::instance;
    const DataBaseScript* book = DataBaseScript::instance;
    // Prices and button looks need both the GSM and the rule book; without either they stay as
    // they are.
    if (gsm != nullptr && book != nullptr) {
        for (std::size_t t = 1; t <= 3; ++t) {
            const int gem = Price_TB_Draw[t];
            const int mat = Price_TB_Draw_Mat[t];
            if (ui::Label* l = Label_Price_TB[t].get(w)) l->set_text(book->Get_String_Number_Gold(gem));
            // Short of the price a draw returns silently: its button shows it.
            const int type = static_cast<int>(t);
            // Asks for the same price the handler will charge, so the look and the purchase cannot
            // disagree about the amount.
            if (ui::Sprite* s = Sprite_Buy_TB[t].get(w))
                ui::set_pressable(s->node(), gsm->can_pay(tb_gem_price(type)), 0.5f, s);
            if (ui::Label* l = Label_Price_TB_MAT[t].get(w)) l->set_text(std::to_string(mat));
            if (ui::Sprite* s = Sprite_Buy_TB_MAT[t].get(w))
                ui::set_pressable(s->node(), gsm->can_pay(tb_mat_price(type)), 0.5f, s);
        }
        // Same order as Label_Price_Stone: three gem draws, then three gold ones. The test i < 3
        // below depends on it.
        const int stone_prices[6] = {STONE_PRICE,      STONE_PRICE_11X,      STONE_PRICE_55X,
                                     STONE_PRICE_GOLD, STONE_PRICE_GOLD_11X, STONE_PRICE_GOLD_220X};
        GameScript_UI* frame = GameScript_UI::instance;
        for (std::size_t i = 0; i < Label_Price_Stone.size(); ++i) {
            ui::Label* l = Label_Price_Stone[i].get(w);
            if (l == nullptr) continue;
            const bool gems = i < 3;
            const bool enough = gsm->can_pay(timed_draws::price(gems ? Pay::Gems : Pay::Gold, stone_prices[i]));
            l->set_text(book->Get_String_Number_Gold(stone_prices[i]));
            // Short of the price a draw does nothing: its button takes no taps
            // and shows so. The gold draws' buttons are the frame's, whose
            // level lock it keeps with this.
            if (!gems) {
                // The frame counts its draw buttons from 1, so the gold entries 3, 4 and 5 go out
                // as 4, 5 and 6.
                if (frame != nullptr) frame->Set_Draw_Gold_Payable(static_cast<int>(i) + 1, enough);
            } else if (eng::Node* btn = l->node().parent()) {
                ui::set_pressable(*btn, enough, 0.5f);
            }
        }
    }
    // Outside the test above, so the piece view is redrawn even when the prices could not be.
    if (UI_TB_VIEW* view = UI_TB_INVEN.get(w)) view->SetUI();
}
