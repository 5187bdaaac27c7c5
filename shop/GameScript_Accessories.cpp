/*
 * Sells single and elevenfold draws from three families of accessories, for gems or for gold, and
 * redraws the shop panel that offers them. A button message ends in draw, which checks gate, price
 * and remaining levels, then hands the purchase three things: the level changes, the kind of save
 * and the popup to show. That save in turn triggers SetUI_Accessories through the refresher
 * registered in start. Levels live in the save record's Accessories_Lv, indexed by member number
 * across all families. The panel and draw both ask draw_ready, so a button is dimmed by the same
 * rule that refuses the draw.
 */
#include "shop/GameScript_Accessories.hpp"

#include <algorithm>
#include <string>

#include "combat/EffectManager.hpp"
#include "combat/GameScript_GSM.hpp"
#include "combat/GameScript_GSM_Hooks.hpp"
#include "combat/Player_Hero_Lobby.hpp"
#include "combat/Save_Refresh.hpp"
#include "data/DataManager.hpp"
#include "data/GameData.hpp"
#include "engine/log.hpp"
#include "engine/world.hpp"
#include "lobby/GameScript_UI.hpp"
#include "lobby/State_Manager.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/RuleSafe.hpp"
#include "ui/label.hpp"
#include "ui/sprite.hpp"
#include "ui/unavailable.hpp"

eng::Instance<GameScript_Accessories> GameScript_Accessories::instance;

namespace {

// A run of member numbers from first to first + count - 1; a count of 0 is an empty family.
struct Family {
    int first;
    int count;
};

// The families share one numbering and start at 1, 50 and 70, with their sizes taken from the rule
// book. A jewel count of 3 would mean members 50, 51 and 52. An unknown family comes out empty, so
// no levels are left in it and draw_ready refuses it.
Family family_of(const DataBaseScript& book, int family) {
    switch (family) {
        case GameScript_Accessories::kAccessory: return {1, book.MAX_ACCESSORIES_NUMB};
        case GameScript_Accessories::kJewel: return {50, book.MAX_ACCESSORIES_NUMB_JEWEL};
        case GameScript_Accessories::kSoulstone: return {70, book.MAX_ACCESSORIES_NUMB_SOULSTONE};
        default: return {0, 0};
    }
}

}  // namespace

// Prices are set before any message can arrive. The names bound here are the strings the shop's
// buttons send, so they must match exactly.
GameScript_Accessories::GameScript_Accessories() {
    set_prices();
    on_message("buy_access", &GameScript_Accessories::buy_access);
    on_message("buy_access_11x", &GameScript_Accessories::buy_access_11x);
    on_message("buy_access_manual", &GameScript_Accessories::buy_access_manual);
    on_message("buy_access_manual_11x", &GameScript_Accessories::buy_access_manual_11x);
    on_message("buy_access_soulstone", &GameScript_Accessories::buy_access_soulstone);
    on_message("buy_access_soulstone_11x", &GameScript_Accessories::buy_access_soulstone_11x);
}

// Fixed prices, written again at every refresh; the 11 draw is ten singles.
void GameScript_Accessories::set_prices() {
    Price_Draw_Accessorie[0] = 200;
    Price_Draw_Accessorie[1] = Price_Draw_Accessorie[0] * 10;
    Price_Draw_Manual[0] = 20'000'000;
    Price_Draw_Manual[1] = Price_Draw_Manual[0] * 10;
    // Kept in floating point because ten times 1,000,000,000 is 10,000,000,000, beyond what a
    // 32-bit int can hold.
    Price_Draw_Soulstone[0] = 1'000'000'000.0;
    Price_Draw_Soulstone[1] = Price_Draw_Soulstone[0] * 10.0;
}

void GameScript_Accessories::awake() { registration_.enter(world(), this); }

void GameScript_Accessories::start() {
    // Every lobby save refreshes the panel (when the shop next opens, while it is closed),
    // so each draw does through its own save.
    if (GameScript_GSM* gsm = GameScript_GSM::instance) {
        // The refresher is tied to the shop panel's node; without that panel none is registered.
        if (eng::Node* shop =
                GameScript_UI::instance ? GameScript_UI::instance->menu_panel(GameScript_UI::MENU_SHOP) : nullptr)
            handles_ +=
                save_refresh::add_screen_refresher(*gsm, kSaveAccessories, *shop, [this] { SetUI_Accessories(); });
    }
    // The refresher waits for a save, so the first fill has to be made here.
    SetUI_Accessories();
}

// The refresher's callback holds this object's pointer, so its handle is dropped before the object
// goes.
void GameScript_Accessories::on_destroy() {
    handles_.reset();
    registration_.leave();
}

// Null while there is no data keeper or no loaded record. The pointer leads into the keeper's own
// data, so a level written through it changes the record itself.
GameData* GameScript_Accessories::record() const {
    DataManager* keeper = DataManager::Instance();
    return keeper != nullptr && keeper->has_record() ? &keeper->gameData : nullptr;
}

// Adds up how many level-ups the family can still take. With a maximum of 10 and levels 10, 7 and
// 12 the answer is 3: a full member adds nothing, and one above its maximum does not count against
// the others.
int GameScript_Accessories::Levels_Left(const GameData& gd, int family) {
    const DataBaseScript* book = DataBaseScript::instance;
    if (book == nullptr) return 0;
    const Family f = family_of(*book, family);
    long long left = 0;
    for (int n = f.first; n < f.first + f.count; ++n) {
        // Member numbers come from the rule book but the level array from the save, so numbers the
        // save has no slot for are passed over.
        if (n <= 0 || n >= static_cast<int>(gd.Accessories_Lv.size())) continue;
        const long long lack =
            static_cast<long long>(book->Get_Max_Lv_Accessories(n)) - gd.Accessories_Lv[static_cast<std::size_t>(n)];
        if (lack > 0) left += lack;
    }
    // Summed in 64 bits and capped at a thousand million, so the result fits an int.
    return static_cast<int>(std::min<long long>(left, 1'000'000'000LL));
}

void GameScript_Accessories::buy_access() { draw(kAccessory, 1); }
void GameScript_Accessories::buy_access_11x() { draw(kAccessory, 11); }
void GameScript_Accessories::buy_access_manual() { draw(kJewel, 1); }
void GameScript_Accessories::buy_access_manual_11x() { draw(kJewel, 11); }
void GameScript_Accessories::buy_access_soulstone() { draw(kSoulstone, 1); }
void GameScript_Accessories::buy_access_soulstone_11x() { draw(kSoulstone, 11); }

// Index 0 is the single price, and any other count takes the price of eleven. Accessories cost
// gems, the other families gold.
GSM_Price GameScript_Accessories::draw_price(int family, int count) const {
    const std::size_t k = count == 1 ? 0 : 1;
    return family == kAccessory
               ? GSM_Price{.in = GSM_Price::In::Gem, .amount = static_cast<double>(Price_Draw_Accessorie[k])}
               : GSM_Price{
                     .in = GSM_Price::In::Gold,
                     .amount = family == kJewel ? static_cast<double>(Price_Draw_Manual[k]) : Price_Draw_Soulstone[k]};
}

// Paid, and every pick finds a member below its maximum.
bool GameScript_Accessories::draw_ready(int family, int count) const {
    // Example: with 10 level-ups left, a draw of eleven is refused even if the player can pay,
    // while a single draw goes through.
    const GameScript_GSM* gsm = GameScript_GSM::instance;
    const GameData* gd = record();
    return gsm != nullptr && gd != nullptr && gsm->can_pay(draw_price(family, count)) &&
           Levels_Left(*gd, family) >= count;
}

void GameScript_Accessories::draw(int family, int count) {
    if (!State_Manager::gate_open()) return;
    GameScript_GSM* gsm = GameScript_GSM::instance;
    DataBaseScript* book = DataBaseScript::instance;
    GameData* gd = record();
    // Tested again at the press, because the wallet or the levels may have changed since the
    // buttons were last drawn.
    if (gsm == nullptr || book == nullptr || gd == nullptr || !draw_ready(family, count)) return;
    const GSM_Price price = draw_price(family, count);
    // Filled by apply and read by refresh. Both lambdas capture locals by reference, so they may
    // run only while this call is still active and must not be stored for later.
    std::vector<int> picks;
    gsm->purchase(price, {.apply =
                              [&] {
                                  for (int i = 0; i < count; ++i) {
                                      int n = 0;
                                      switch (family) {
                                          case kAccessory: n = book->Draw_Accessories(); break;
                                          case kJewel: n = book->Draw_Accessories_Jewel(); break;
                                          // Only soulstones reach this branch, since draw_ready
                                          // has already turned away unknown families.
                                          default: n = book->Draw_Accessories_Soulstone(); break;
                                      }
                                      // A number outside the level array would write past its end,
                                      // so it is logged and skipped. picks can therefore be
                                      // shorter than count, and even empty.
                                      if (n <= 0 || n >= static_cast<int>(gd->Accessories_Lv.size())) {
                                          eng::log_error("accessory draw: no member " + std::to_string(n));
                                          continue;
                                      }
                                      // Raised before the next pick, so a member at its maximum is not picked again.
                                      gd->Accessories_Lv[static_cast<std::size_t>(n)] += 1;
                                      picks.push_back(n);
                                  }
                              },
                          .save = GSM_Save::Hero,
                          .refresh =
                              [&] {
                                  if (Player_Hero_Lobby* hero = Player_Hero_Lobby::instance) hero->Ult_Setting();
                                  if (EffectManager* fx = EffectManager::instance) {
                                      if (count == 1 && !picks.empty()) {
                                          fx->Make_Popup_Eq_Draw_1x(kKind, picks[0], 1);
                                      } else if (!picks.empty()) {
                                          // The three lists run in parallel, one entry per pick,
                                          // so they are sized by picks and not by count.
                                          fx->Make_Popup_Eq_Draw_11x(std::vector<int>(picks.size(), kKind), picks,
                                                                     std::vector<int>(picks.size(), 1));
                                      }
                                      fx->AudioPlay_Success(0);
                                  }
                              }});
}

// Without rule book or save record the panel keeps what it last showed. Without the game script
// the gold reads 0 and draw_ready dims every draw button.
void GameScript_Accessories::SetUI_Accessories() {
    eng::World& w = world();
    const DataBaseScript* book = DataBaseScript::instance;
    GameScript_GSM* gsm = GameScript_GSM::instance;
    GameData* gd = record();
    if (book == nullptr || gd == nullptr) return;
    Now_Gem = gd->gem;
    Now_Gold = gsm != nullptr ? gsm->Now_Gold() : 0.0;
    set_prices();
    // Holds references to the members, so one loop serves all three families and writes their
    // complete flags straight back. Prices are widened to double so that they share a type.
    struct Row {
        std::array<ui::WidgetRef<ui::Label>, 2>& labels;
        std::array<ui::WidgetRef<ui::Sprite>, 2>& sprites;
        double price[2];
        bool gems;
        int family;
        bool& complete;
        NodeRef& open;
        NodeRef& locked;
    };
    Row rows[3] = {
        {Label_Price_Accessories,
         Sprite_Btn_Accessories,
         {static_cast<double>(Price_Draw_Accessorie[0]), static_cast<double>(Price_Draw_Accessorie[1])},
         true,
         kAccessory,
         BOOL_MAX_ACCESS,
         BTN_DRAW_ACCESSORIES,
         BTN_DRAW_ACCESSORIES_LOCKED},
        {Label_Price_Manual,
         Sprite_Btn_Manual,
         {static_cast<double>(Price_Draw_Manual[0]), static_cast<double>(Price_Draw_Manual[1])},
         false,
         kJewel,
         BOOL_MAX_Manual,
         BTN_DRAW_Manual,
         BTN_DRAW_Manual_LOCKED},
        {Label_Price_Soulstone,
         Sprite_Btn_Soulstone,
         {Price_Draw_Soulstone[0], Price_Draw_Soulstone[1]},
         false,
         kSoulstone,
         BOOL_MAX_Soulstone,
         BTN_DRAW_Soulstone,
         BTN_DRAW_Soulstone_LOCKED},
    };
    for (Row& r : rows) {
        for (std::size_t i = 0; i < 2; ++i) {
            if (ui::Label* l = r.labels[i].get(w)) {
                l->set_text(r.gems ? book->Get_String_Number_Gold(r.price[i])
                                   : book->Get_String_Number_Gold_M(r.price[i]));
            }
            // Dimmed too when fewer level-ups are left than the draw gives: draw() refuses it.
            if (ui::Sprite* s = r.sprites[i].get(w))
                ui::set_pressable(s->node(), draw_ready(r.family, i == 0 ? 1 : 11), 0.5f, s);
        }
        // False is passed as the fallback, which keeps a family on sale if its check gives no
        // answer; draw_ready still guards the draw itself.
        r.complete = rule_safe::call([&] { return book->Check_Accessories_Max(r.family); }, false, "accessory family");
        // The draw buttons and the locked sign swap places: exactly one of them is switched on.
        if (eng::Node* n = r.open.get(w)) n->set_active(!r.complete);
        if (eng::Node* n = r.locked.get(w)) n->set_active(r.complete);
    }
    SETUI_Invens();
}

// Runs at the end of each full redraw, so the item slots follow the levels just drawn. Each slot
// node gets a "SetUI" message and redraws itself; references whose node no longer exists are
// skipped.
void GameScript_Accessories::SETUI_Invens() {
    eng::World& w = world();
    for (const std::vector<NodeRef>* list : {&Invens_Acc, &Invens_Manual, &Invens_Soulstone}) {
        for (const NodeRef& ref : *list) {
            if (eng::Node* n = ref.get(w)) w.send(n, "SetUI");
        }
    }
}
