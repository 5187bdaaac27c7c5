// The lobby's video gifts: the gift of each type with its timer slot as
// cool-down (or, for slots 0..2, as a running buff), the buff purchase and
// its grants, the gem offer, and the refresh of the video buttons.

#include <array>
#include <string>

#include "combat/EffectManager.hpp"
#include "combat/GameScript_GSM.hpp"
#include "data/DataManager.hpp"
#include "data/DataStreamManager.hpp"
#include "engine/log.hpp"
#include "engine/node.hpp"
#include "engine/saturate.hpp"
#include "engine/world.hpp"
#include "lobby/FullAD_Ingame.hpp"
#include "lobby/GameScript_UI.hpp"
#include "lobby/Game_Option.hpp"
#include "lobby/State_Manager.hpp"
#include "rules/DataBaseScript.hpp"
#include "ui/label.hpp"
#include "ui/sprite.hpp"
#include "ui/unavailable.hpp"

namespace {

void save() {
    if (GameScript_GSM* g = GameScript_GSM::instance) g->PlayerData_Save(false);
}
void success_sound() {
    if (EffectManager* fx = EffectManager::instance) fx->AudioPlay_Success(0);
}
void gem_toast(int gems) {
    if (EffectManager* fx = EffectManager::instance) fx->TOPOPUP_GETGEM(gems);
}
void gold_toast(int gold) {
    if (EffectManager* fx = EffectManager::instance) fx->TOPOPUP_GETGOLD(gold);
}
Video_Reward_Hooks* rewards() {
    FullAD_Ingame* ads = FullAD_Ingame::instance;
    return ads != nullptr ? &ads->rewards() : nullptr;
}
int player_level() {
    const DataManager* keeper = DataManager::Instance();
    return keeper != nullptr && keeper->has_record() ? keeper->gameData.playerLevel : 0;
}

}  // namespace

// The gift of each timer slot, as a video gift (toend_video) and as a bought
// or free buff (Buff_Go): the seconds added to the slot, what it grants,
// and what follows. A slot with no row grants nothing and starts nothing.
struct Game_Option::Slot_Gift {
    enum class Grant { None, Gems, Gold_By_Level, Gold_Bonus, Ticket, Papers, Screen };
    float seconds = 0.0f;
    Grant grant = Grant::None;
    bool save = false;     // PlayerData_Save(false) after the grant
    bool success = false;  // the success sound last
    // Grant::Papers and Grant::Screen: the screen's hook, with `arg` or without.
    eng::Hook<void(int)> Video_Reward_Hooks::*hook_arg = nullptr;
    eng::Hook<void()> Video_Reward_Hooks::*hook = nullptr;
    const char* name = "";
    int arg = 0;
    bool gated = false;  // a draw that tests the input gate: no cool-down while it is closed
};

namespace {

using Gift = Game_Option::Slot_Gift;
using G = Gift::Grant;
using H = Video_Reward_Hooks;

constexpr Gift kGoldBuff{.seconds = 1800.0f, .save = true, .success = true};
constexpr Gift kGems{.seconds = 600.0f, .grant = G::Gems};
constexpr Gift kGoldByLevel{.seconds = 600.0f, .grant = G::Gold_By_Level};
constexpr Gift kGoldBonus{.seconds = 480.0f, .grant = G::Gold_Bonus};
constexpr Gift kSkinDraw{
    .seconds = 300.0f, .grant = G::Screen, .hook = &H::BUY_SKIN_FREE, .name = "BUY_SKIN_FREE", .gated = true};
constexpr Gift kStoneDraw{
    .seconds = 300.0f, .grant = G::Screen, .hook = &H::BUY_STONE_FREE, .name = "BUY_STONE_FREE", .gated = true};
constexpr Gift kSkinDraw11{
    .seconds = 3600.0f, .grant = G::Screen, .hook = &H::BUY_SKIN_11X_FREE, .name = "BUY_SKIN_11X_FREE"};
constexpr Gift with_save(Gift g) {
    g.save = true;
    return g;
}

// Slots 1 and 2 are buffs of their own (1 the auto-skill buff): as video
// gifts they run whether or not the blueprint screen is there for the papers.
constexpr std::array<Gift, Game_Option::kSlots> kVideoGifts{{
    kGoldBuff,
    {.seconds = 600.0f,
     .grant = G::Papers,
     .hook_arg = &H::toget_whitepaper_free,
     .name = "toget_whitepaper_free",
     .arg = 1},
    {.seconds = 3600.0f,
     .grant = G::Papers,
     .hook_arg = &H::toget_whitepaper_free,
     .name = "toget_whitepaper_free",
     .arg = 2},
    {.seconds = 1200.0f, .grant = G::Screen, .hook_arg = &H::Get_Stone_11x, .name = "Get_Stone_11x", .arg = 0},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    with_save(kGems),
    with_save(kGoldByLevel),
    {.seconds = 600.0f, .grant = G::Ticket, .save = true, .success = true},
    kSkinDraw,
    kStoneDraw,
    kSkinDraw11,
    with_save(kGoldBonus),
    {.seconds = 600.0f, .grant = G::Screen, .hook_arg = &H::toget_tb_free, .name = "toget_tb_free", .arg = 1},
    {.seconds = 3600.0f, .grant = G::Screen, .hook_arg = &H::toget_tb_free, .name = "toget_tb_free", .arg = 2},
}};

// The bought and free buffs; slots 4..10 are the cool-downs of the shop's
// timed gold draws (4..7 skins, 8..10 stones), which change only the timers.
constexpr std::array<Gift, Game_Option::kSlots> kBuffGifts{{
    kGoldBuff,
    {.seconds = 1800.0f, .save = true},
    {.seconds = 3600.0f, .save = true},
    {},
    {.seconds = 300.0f},
    {.seconds = 900.0f},
    {.seconds = 2400.0f},
    {.seconds = 4800.0f},
    {.seconds = 300.0f},
    {.seconds = 900.0f},
    {.seconds = 4800.0f},
    kGems,
    kGoldByLevel,
    {.seconds = 600.0f, .grant = G::Ticket, .save = true},
    kSkinDraw,
    kStoneDraw,
    kSkinDraw11,
    kGoldBonus,
    {},
    {},
}};

}  // namespace

const Game_Option::Slot_Gift& Game_Option::slot_gift(int n, bool buff) {
    static constexpr Slot_Gift kNone{};
    if (n < 0 || n >= kSlots) return kNone;
    return (buff ? kBuffGifts : kVideoGifts)[static_cast<std::size_t>(n)];
}

float Game_Option::Buff_Seconds(int slot) { return slot_gift(slot, true).seconds; }

void Game_Option::grant_gift(const Slot_Gift& gift, int slot) {
    if (gift.seconds <= 0.0f) return;
    Video_Reward_Hooks* r = rewards();
    static const Video_Reward_Hooks kNoHooks{};
    const Video_Reward_Hooks& h = r != nullptr ? *r : kNoHooks;
    if (gift.grant == G::Screen) {
        if (gift.hook_arg != nullptr)
            screen_gift(slot, gift.seconds, h.*gift.hook_arg, gift.name, gift.gated, gift.arg);
        else screen_gift(slot, gift.seconds, h.*gift.hook, gift.name, gift.gated);
        return;
    }
    add_time(slot, gift.seconds);
    GameScript_GSM* g = GameScript_GSM::instance;
    int gems = 0, gold = 0;
    switch (gift.grant) {
        case G::Gems:
            gems = world().random().range(10, 50);
            if (g != nullptr) g->GetGem(gems);
            break;
        case G::Gold_By_Level: {
            const auto [low, high] = gold_by_level();
            gold = high > low ? world().random().range(low, high) : low;
            if (g != nullptr) g->GetGold(gold);
            break;
        }
        case G::Gold_Bonus:
            gold = world().random().range(1000, 1500);
            if (g != nullptr) g->GetGold(gold);
            break;
        case G::Ticket:
            if (g != nullptr) g->Plus_Ticket(0, 1);
            break;
        case G::Papers: grant_through(h.*gift.hook_arg, gift.name, gift.arg); break;
        case G::None:
        case G::Screen: break;
    }
    if (gift.save) save();
    if (gift.grant == G::Gems) gem_toast(gems);
    if (gift.grant == G::Gold_By_Level || gift.grant == G::Gold_Bonus) gold_toast(gold);
    if (gift.success) success_sound();
}

void Game_Option::add_time(int slot, float seconds) {
    DataStreamManager* stream = world().services().get<DataStreamManager>();
    if (stream == nullptr || slot < 0 || slot >= kSlots) return;
    const auto k = static_cast<std::size_t>(slot);
    stream->TimeBuff[k] += seconds;
    stream->BuffBool[k] = true;
}

std::pair<int, int> Game_Option::gold_by_level() const {
    const DataBaseScript* book = DataBaseScript::instance;
    if (book == nullptr) return {0, 0};
    const int level = player_level();
    return {book->Get_Free_Gold_by_Level(level, true), book->Get_Free_Gold_by_Level(level, false)};
}

template <class H, class... A>
void Game_Option::screen_gift(int slot, float seconds, const H& hook, const char* name, bool gated, A... args) {
    if (!hook) {
        log_reward_not_built(name);
        return;
    }
    if (gated && !State_Manager::gate_open()) {
        eng::log_info(std::string("video reward: ") + name + " refused while the input gate is closed");
        return;
    }
    add_time(slot, seconds);
    hook(args...);
}

// The gift of one lobby video (or of a free button, which counts no video).
void Game_Option::toend_video(int n) {
    grant_gift(slot_gift(n, false), n);
    Check_Video_Btn();
}

bool Game_Option::Video_Offered(int n) const {
    const DataStreamManager* stream = world().services().get<DataStreamManager>();
    if (stream == nullptr || n < 0 || n >= kSlots) return true;
    const auto k = static_cast<std::size_t>(n);
    if (n == 0) return stream->TimeBuff[k] < kGoldBuffCap;
    return !stream->BuffBool[k];
}

void Game_Option::toview_video(int n) {
    if (!State_Manager::gate_open()) return;
    // Called by name during a cool-down: no second gift.
    if (!Video_Offered(n)) {
        eng::log_info("options: video " + std::to_string(n) + " is not offered now");
        return;
    }
    if (FullAD_Ingame* ads = FullAD_Ingame::instance) {
        ads->Show_Video_Ads_Reward(n, 0);
    } else {
        eng::log_error("options: no video entry in this scene; video " + std::to_string(n) + " not granted");
    }
}

void Game_Option::toview_video_free(int n) {
    if (!State_Manager::gate_open()) return;
    toend_video(n);
}

void Game_Option::buff_buy(int n) {
    if (!State_Manager::gate_open()) return;
    if (n == 17) {
        Buff_Go(17);
    } else if (n == kBuffShopSlot) {
        // The buff's own row saves.
        if (GameScript_GSM* g = GameScript_GSM::instance)
            g->purchase(buff_shop_price(), {.apply = [this] { Buff_Go(kBuffShopSlot); }, .save = GSM_Save::By_Apply});
    }
    click();
}

GSM_Price Game_Option::buff_shop_price() { return {.in = GSM_Price::In::Gem, .amount = kBuffShopGems}; }

// The same gifts with the durations of bought and free buffs.
void Game_Option::Buff_Go(int n) {
    grant_gift(slot_gift(n, true), n);
    Check_Video_Btn();
}

// The gem offer: 20 gems, and a fresh cool-down of 400..899 s in slot 16
// (set, not added: it replaces a running type-16 cool-down).
void Game_Option::video_lobby_gem_end() {
    if (GameScript_GSM* g = GameScript_GSM::instance) g->GetGem(20);
    if (DataStreamManager* stream = world().services().get<DataStreamManager>()) {
        stream->TimeBuff[16] = static_cast<float>(world().random().range(400, 900));
        stream->BuffBool[16] = true;
    }
    save();
    gem_toast(20);
    if (EffectManager* fx = EffectManager::instance) fx->AudioPlay(1);
    Check_Video_Btn();
    if (GameScript_UI* ui = GameScript_UI::instance) ui->toclose();
}

void Game_Option::viewvideo_mediation() {
    back_to_normal_layer();
    video_lobby_gem_end();
}

void Game_Option::viewvideo_mediation_popup() {
    if (FullAD_Ingame* ads = FullAD_Ingame::instance) ads->Show_Video_Ads_Reward(FullAD_Ingame::kGemOffer, 0);
}

void Game_Option::to_video_gifts() {
    if (!State_Manager::gate_open()) return;
    Check_Video_Btn();  // gems earned since the last redraw light the gem buy
    top_layer(GameScript_UI::LAYER_REWARD_VIDEO);
    click();
}

void Game_Option::Check_Video_Btn() {
    const DataStreamManager* stream = world().services().get<DataStreamManager>();
    if (stream == nullptr) return;
    eng::World& w = world();
    const auto running = [stream](int slot) { return stream->BuffBool[static_cast<std::size_t>(slot)]; };
    const auto show = [&w](const NodeRef& r, bool on) {
        if (eng::Node* n = r.get(w)) n->set_active(on);
    };
    for (int i = 0; i < kSlots; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (Btn_Ads_On[k].get(w) == nullptr) continue;
        show(Btn_Ads_On[k], !running(i));
        show(Btn_Ads_Lock[k], running(i));
    }
    for (const Gift_Ads& g : Gift_Ads_Buttons) {
        if (g.slot < 0 || g.slot >= kSlots) continue;
        show(g.on, !running(g.slot));
        show(g.lock, running(g.slot));
    }
    const bool capped = stream->TimeBuff[0] >= kGoldBuffCap;
    show(Btn_Ads_0_Gold_Buff, !capped);
    show(Btn_Ads_0_Gold_Buff_Locked, capped);
    for (std::size_t k = 0; k < BTN_DRAW_ITEMS.size(); ++k) {
        const int slot = static_cast<int>(k) + 4;
        if (slot >= kSlots) break;
        show(BTN_DRAW_ITEMS[k], !running(slot));
        if (k < BTN_DRAW_ITEMS_WAIT.size()) show(BTN_DRAW_ITEMS_WAIT[k], running(slot));
    }
    const bool shop_level = player_level() >= GameScript_UI::unlock_levels().LV_SHOP_BTN;
    show(BTN_LOBBY_ADS_SHOP, !(running(17) && running(12) && running(11)) && shop_level);
    if (ui::Label* l = Label_12_GOLD_BY_LEVEL.get(w)) {
        const auto [low, high] = gold_by_level();
        const DataBaseScript* book = DataBaseScript::instance;
        const auto text = [book](int v) {
            return book != nullptr ? book->Get_String_Number_Gold(static_cast<double>(v)) : std::to_string(v);
        };
        l->set_text("(" + text(low) + " ~ " + text(high) + ")");
    }
    show(BTN_LOBBY_BUFF_SHOP, shop_level);
    if (ui::Sprite* s = Sprite_Buff_Buy.get(w)) {
        const GameScript_GSM* g = GameScript_GSM::instance;
        ui::set_pressable(s->node(), g != nullptr && g->can_pay(buff_shop_price()), kDimmedAlpha, s);
    }
}
