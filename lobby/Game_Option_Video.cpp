// The lobby's video gifts: the gift of each type with its timer slot as
// cool-down (or, for slots 0..2, as a running buff), the buff purchase and
// its grants, the gem offer, and the refresh of the video buttons.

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
    GameScript_GSM* g = GameScript_GSM::instance;
    Video_Reward_Hooks* r = rewards();
    static const Video_Reward_Hooks kNone{};
    const Video_Reward_Hooks& h = r != nullptr ? *r : kNone;
    switch (n) {
        case 0:
            add_time(0, 1800.0f);
            save();
            success_sound();
            break;
        // Slots 1 and 2 are buffs of their own (1 the auto-skill buff): they
        // run whether or not the blueprint screen is there for the papers.
        case 1:
            add_time(1, 600.0f);
            grant_through(h.toget_whitepaper_free, "toget_whitepaper_free", 1);
            break;
        case 2:
            add_time(2, 3600.0f);
            grant_through(h.toget_whitepaper_free, "toget_whitepaper_free", 2);
            break;
        case 3: screen_gift(3, 1200.0f, h.Get_Stone_11x, "Get_Stone_11x", false, 0); break;
        case 11: {
            add_time(11, 600.0f);
            const int gems = world().random().range(10, 50);
            if (g != nullptr) g->GetGem(gems);
            save();
            gem_toast(gems);
            break;
        }
        case 12: {
            add_time(12, 600.0f);
            const auto [low, high] = gold_by_level();
            const int gold = high > low ? world().random().range(low, high) : low;
            if (g != nullptr) g->GetGold(gold);
            save();
            gold_toast(gold);
            break;
        }
        case 13:
            add_time(13, 600.0f);
            if (g != nullptr) g->OCCUPATION_TICKET = eng::sat_add(g->OCCUPATION_TICKET, 1);
            save();
            success_sound();
            break;
        case 14: screen_gift(14, 300.0f, h.BUY_SKIN_FREE, "BUY_SKIN_FREE", true); break;
        case 15: screen_gift(15, 300.0f, h.BUY_STONE_FREE, "BUY_STONE_FREE", true); break;
        case 16: screen_gift(16, 3600.0f, h.BUY_SKIN_11X_FREE, "BUY_SKIN_11X_FREE", false); break;
        case 17: {
            add_time(17, 480.0f);
            const int gold = world().random().range(1000, 1500);
            if (g != nullptr) g->GetGold(gold);
            save();
            gold_toast(gold);
            break;
        }
        case 18: screen_gift(18, 600.0f, h.toget_tb_free, "toget_tb_free", false, 1); break;
        case 19: screen_gift(19, 3600.0f, h.toget_tb_free, "toget_tb_free", false, 2); break;
        default: break;
    }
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
        GameScript_GSM* g = GameScript_GSM::instance;
        if (g != nullptr && g->Now_Gem() >= kBuffShopGems) {
            g->Minus_Gem(kBuffShopGems);
            Buff_Go(kBuffShopSlot);
        }
    }
    click();
}

// The same gifts with the durations of bought and free buffs.
void Game_Option::Buff_Go(int n) {
    GameScript_GSM* g = GameScript_GSM::instance;
    Video_Reward_Hooks* r = rewards();
    static const Video_Reward_Hooks kNone{};
    const Video_Reward_Hooks& h = r != nullptr ? *r : kNone;
    switch (n) {
        case 0:
            add_time(0, 1800.0f);
            save();
            success_sound();
            break;
        case 1:
            add_time(1, 1800.0f);
            save();
            break;
        case 2:
            add_time(2, 3600.0f);
            save();
            break;
        case 4: add_time(4, 300.0f); break;
        case 5: add_time(5, 900.0f); break;
        case 6: add_time(6, 2400.0f); break;
        case 7: add_time(7, 4800.0f); break;
        case 8: add_time(8, 300.0f); break;
        case 9: add_time(9, 900.0f); break;
        case 10: add_time(10, 4800.0f); break;
        case 11: {
            add_time(11, 600.0f);
            const int gems = world().random().range(10, 50);
            if (g != nullptr) g->GetGem(gems);
            gem_toast(gems);
            break;
        }
        case 12: {
            add_time(12, 600.0f);
            const auto [low, high] = gold_by_level();
            const int gold = high > low ? world().random().range(low, high) : low;
            if (g != nullptr) g->GetGold(gold);
            gold_toast(gold);
            break;
        }
        case 13:
            add_time(13, 600.0f);
            if (g != nullptr) g->OCCUPATION_TICKET = eng::sat_add(g->OCCUPATION_TICKET, 1);
            save();
            break;
        case 14: screen_gift(14, 300.0f, h.BUY_SKIN_FREE, "BUY_SKIN_FREE", true); break;
        case 15: screen_gift(15, 300.0f, h.BUY_STONE_FREE, "BUY_STONE_FREE", true); break;
        case 16: screen_gift(16, 3600.0f, h.BUY_SKIN_11X_FREE, "BUY_SKIN_11X_FREE", false); break;
        case 17: {
            add_time(17, 480.0f);
            const int gold = world().random().range(1000, 1500);
            if (g != nullptr) g->GetGold(gold);
            gold_toast(gold);
            break;
        }
        default: break;
    }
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
        s->set_dimmed(g == nullptr || g->Now_Gem() < kBuffShopGems, kDimmedAlpha);
    }
}
