// The skin screen's merges: four spare copies of the open tab's rarity make
// one skin of that rarity, or of the next when the merge succeeds, in sizes
// of 1, 5, 11 and 55 merges. The fill button picks the inputs; the merge
// button picks them again from the copies held at that moment and merges
// only when every input is still covered (the copies may have been spent on
// an upgrade between the two), else it shows the new, short fill. So spare
// copies never go below 0, and a refused grant gives the copies back.

#include <algorithm>
#include <string>

#include "combat/EffectManager.hpp"
#include "data/DataManager.hpp"
#include "data/DataTableManager.hpp"
#include "data/text_ids.hpp"
#include "engine/log.hpp"
#include "engine/node.hpp"
#include "engine/saturate.hpp"
#include "engine/world.hpp"
#include "lobby/GameScript_UI.hpp"
#include "lobby/SocialManager.hpp"
#include "lobby/State_Manager.hpp"
#include "progression/GameScript_UI_Skin.hpp"
#include "progression/Screen_Kit.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/RuleSafe.hpp"
#include "rules/Set_Star_Grade.hpp"
#include "ui/label.hpp"
#include "ui/sprite.hpp"

namespace {

constexpr int kSignInText = 923;
constexpr int kSignInStar = 3;  // merges of 3 stars and above need the game services
constexpr ui::Color kGreen = ui::Color::from_bytes(153, 255, 102);
constexpr ui::Color kRed = ui::Color::from_bytes(255, 80, 80);

// Stricter than the helper of the same name in the screen's other source: the keeper must also
// have a record. Without one no inputs can be chosen, so no merge can start.
GameData* record() {
    DataManager* keeper = DataManager::Instance();
    return keeper != nullptr && keeper->has_record() ? &keeper->gameData : nullptr;
}

}  // namespace

// Called from the constructor. The suffix is the number in the panel's name, not always its input
// count: the "_55" panel takes 44 copies for 11 merges, while "_20" and "_220" do take 20 and 220.
void GameScript_UI_Skin::register_mix_handlers() {
    on_message("toselect_mix_in", &GameScript_UI_Skin::toselect_mix_in);
    on_message("toselect_mix_in_20", &GameScript_UI_Skin::toselect_mix_in_20);
    on_message("toselect_mix_in_55", &GameScript_UI_Skin::toselect_mix_in_55);
    on_message("toselect_mix_in_220", &GameScript_UI_Skin::toselect_mix_in_220);
    on_message("toselect_mix", &GameScript_UI_Skin::toselect_mix);
    on_message("toselect_mix_20", &GameScript_UI_Skin::toselect_mix_20);
    on_message("toselect_mix_55", &GameScript_UI_Skin::toselect_mix_55);
    on_message("toselect_mix_220", &GameScript_UI_Skin::toselect_mix_220);
}

// Returns the member itself, so callers write straight into it. Any size other than 1 to 3 gives
// the smallest panel's list, so callers check the range first.
std::vector<int>& GameScript_UI_Skin::mix_inputs(int size) {
    switch (size) {
        case 1: return Input_Skin_20;
        case 2: return Input_Skin_55;
        case 3: return Input_Skin_220;
        default: return Input_Skin;
    }
}

// The flag is true only after a show_mix that filled every input; reset_mix clears it.
bool& GameScript_UI_Skin::mix_ready(int size) {
    switch (size) {
        case 1: return Can_Mix_Skin_20;
        case 2: return Can_Mix_Skin_55;
        case 3: return Can_Mix_Skin_220;
        default: return Can_Mix_Skin;
    }
}

// The lowest-numbered skin of the tab's rarity with a spare copy left, copy by copy.
void GameScript_UI_Skin::choose_inputs(int size) {
    if (size < 0 || size >= kMixSizes) return;
    std::vector<int>& in = mix_inputs(size);
    // A 0 marks an empty slot. The list gets its full length before anything can return, so with
    // no save or table it is simply all empty and the panel is not ready.
    in.assign(static_cast<std::size_t>(kMixInputs[static_cast<std::size_t>(size)]), 0);
    // The rarity tab counts from 0 and stars from 1, so tab 2 means 3 stars. Without the frame the
    // last rarity stays.
    if (const GameScript_UI* ui = GameScript_UI::instance) Now_Star = ui->UI_3_1_2_IN_STATE + 1;
    Skin_Star_ins.fill(0);
    Skin_Have_ins.fill(0);
    const GameData* gd = record();
    const DataTableManager* tables = DataTableManager::Instance;
    if (gd == nullptr || tables == nullptr) return;
    for (int k = 1; k < 200; ++k) {
        const RefSkin* row = tables->refSkin.try_get(k);
        if (row == nullptr) continue;
        const auto i = static_cast<std::size_t>(k);
        Skin_Star_ins[i] = row->S_STAR;
        // A working copy of the counts, which the picking below uses up. The save is left alone
        // until merge takes the copies.
        Skin_Have_ins[i] = std::max(0, gd->Skin_Have[i]);
    }
    // The cursor is not set back between inputs, because a skin that was passed has no copy left
    // or the wrong rarity. With 3 copies of skin 12 and 2 of skin 15 in the tab's rarity, four
    // inputs become 12, 12, 12, 15.
    int k = 1;
    for (int& input : in) {
        while (k < 200 && !(Skin_Star_ins[static_cast<std::size_t>(k)] == Now_Star &&
                            Skin_Have_ins[static_cast<std::size_t>(k)] > 0)) {
            ++k;
        }
        // The copies have run out; the remaining slots keep their 0.
        if (k >= 200) break;
        input = k;
        --Skin_Have_ins[static_cast<std::size_t>(k)];
    }
}

// One spare copy is enough, although the smallest merge needs four: a partial fill is allowed and
// shows what is missing. The rarity comes from the tab and not from Now_Star, which may still hold
// an earlier tab.
bool GameScript_UI_Skin::fill_ready() const {
    const GameScript_UI* ui = GameScript_UI::instance;
    const GameData* gd = record();
    const DataTableManager* tables = DataTableManager::Instance;
    if (ui == nullptr || gd == nullptr || tables == nullptr) return false;
    const int star = ui->UI_3_1_2_IN_STATE + 1;
    for (int k = 1; k < 200; ++k) {
        const RefSkin* row = tables->refSkin.try_get(k);
        if (row != nullptr && row->S_STAR == star && gd->Skin_Have[static_cast<std::size_t>(k)] > 0) return true;
    }
    return false;
}

// Indexes by size without a check, so callers must pass 0 to kMixSizes - 1.
void GameScript_UI_Skin::show_fill_look(int size) {
    screen_kit::set_dimmed(world(), Sprite_Btn_Mix_Fill[static_cast<std::size_t>(size)], !fill_ready(), 0.3f);
}

// Chooses the inputs anew, then draws them and sets the ready flag. The flag and the picture come
// from the same choice, so an enabled merge button means that every slot was filled at that
// moment.
void GameScript_UI_Skin::show_mix(int size) {
    if (size < 0 || size >= kMixSizes) return;
    choose_inputs(size);
    show_fill_look(size);
    eng::World& w = world();
    std::vector<int>& in = mix_inputs(size);
    bool& ready = mix_ready(size);
    ready = std::none_of(in.begin(), in.end(), [](int s) { return s == 0; });
    if (size <= 1) {
        auto& pics = size == 0 ? Sprite_Mix_Skin : Sprite_Mix_Skin_20;
        auto& frames = size == 0 ? Sprite_Mix_Skin_Flame : Sprite_Mix_Skin_Flame_20;
        auto& stars = size == 0 ? Ob_Mix_Star : Ob_Mix_Star_20;
        auto& nones = size == 0 ? Ob_None : Ob_None_20;
        for (std::size_t i = 0; i < in.size(); ++i) {
            const bool held = in[i] != 0;
            // The widget lists are linked separately from the inputs and may be shorter, so each
            // is tested against its own length.
            if (i < pics.size()) {
                if (ui::Sprite* p = pics[i].get(w)) {
                    p->node().set_active(held);
                    if (held) p->set_sprite_name("c_" + std::to_string(in[i]));
                }
            }
            if (i < frames.size()) screen_kit::set_colour(w, frames[i], held ? kGreen : screen_kit::kGrey);
            if (i < nones.size()) screen_kit::set_shown(w, nones[i], !held);
            if (i < stars.size()) {
                if (Set_Star_Grade* st = stars[i].get(w)) {
                    st->node().set_active(held);
                    // The rarity is read from the table that choose_inputs has just filled, so the
                    // choice has to come first.
                    if (held) st->SetStar(Skin_Star_ins[static_cast<std::size_t>(in[i])]);
                }
            }
        }
        screen_kit::set_dimmed(w, size == 0 ? Sprite_Btn_Mix : Sprite_Btn_Mix_20, !ready, 0.3f);
        return;
    }
    // The two large panels show a count instead of pictures: 30 copies for 11 merges read "30 /
    // 44" in red, and 44 turn it green.
    const int filled = static_cast<int>(std::count_if(in.begin(), in.end(), [](int s) { return s != 0; }));
    if (Set_Star_Grade* st = (size == 2 ? Ob_Mix_Star_55 : Ob_Mix_Star_220).get(w)) {
        st->node().set_active(true);
        st->SetStar(Now_Star);
    }
    const auto& label = size == 2 ? Label_mix_55 : Label_mix_220;
    screen_kit::set_text(w, label, std::to_string(filled) + " / " + std::to_string(in.size()));
    screen_kit::set_colour(w, label, ready ? kGreen : kRed);
    screen_kit::set_colour(w, size == 2 ? Sprite_Mix_Skin_Flame_55 : Sprite_Mix_Skin_Flame_220, ready ? kGreen : kRed);
    screen_kit::set_dimmed(w, size == 2 ? Sprite_Btn_Mix_55 : Sprite_Btn_Mix_220, !ready, 0.3f);
}

// Empties one panel without touching the save. The fill button's look is refreshed too, since the
// tab or the copies may have changed since it was last drawn.
void GameScript_UI_Skin::reset_mix(int size) {
    if (size < 0 || size >= kMixSizes) return;
    show_fill_look(size);
    eng::World& w = world();
    std::vector<int>& in = mix_inputs(size);
    std::fill(in.begin(), in.end(), 0);
    if (size <= 1) {
        for (const auto& p : size == 0 ? Sprite_Mix_Skin : Sprite_Mix_Skin_20) {
            if (ui::Sprite* s = p.get(w)) s->node().set_active(false);
        }
        for (const auto& f : size == 0 ? Sprite_Mix_Skin_Flame : Sprite_Mix_Skin_Flame_20)
            screen_kit::set_colour(w, f, screen_kit::kGrey);
        for (const auto& n : size == 0 ? Ob_None : Ob_None_20) screen_kit::set_shown(w, n, true);
        for (const auto& st : size == 0 ? Ob_Mix_Star : Ob_Mix_Star_20) {
            if (Set_Star_Grade* s = st.get(w)) s->node().set_active(false);
        }
        screen_kit::set_dimmed(w, size == 0 ? Sprite_Btn_Mix : Sprite_Btn_Mix_20, true, 0.3f);
    } else {
        const auto& label = size == 2 ? Label_mix_55 : Label_mix_220;
        screen_kit::set_text(w, label, "0 / " + std::to_string(in.size()));
        screen_kit::set_colour(w, label, ui::Color::white());
        screen_kit::set_colour(w, size == 2 ? Sprite_Mix_Skin_Flame_55 : Sprite_Mix_Skin_Flame_220, ui::Color::white());
        if (Set_Star_Grade* s = (size == 2 ? Ob_Mix_Star_55 : Ob_Mix_Star_220).get(w)) s->node().set_active(false);
        screen_kit::set_dimmed(w, size == 2 ? Sprite_Btn_Mix_55 : Sprite_Btn_Mix_220, true, 0.3f);
    }
    mix_ready(size) = false;
    // The odds of the tab's rarity (the rule book's merge roll, in percent).
    if (const GameScript_UI* ui = GameScript_UI::instance) Now_Star = ui->UI_3_1_2_IN_STATE + 1;
    if (const DataBaseScript* book = DataBaseScript::instance) {
        screen_kit::set_text(w, Label_Mix_Chance[static_cast<std::size_t>(size)],
                             screen_kit::lang_text(text_ids::lang::SHOP_MERGE_CHANCE) + ": " +
                                 book->Get_String_Number_Gold(book->Get_Skin_Mix_Persent(Now_Star)) + "%");
    }
}

void GameScript_UI_Skin::Reset_All() {
    for (int size = 0; size < kMixSizes; ++size) reset_mix(size);
}

void GameScript_UI_Skin::fill_mix(int size) {
    // The test is made again here because dimming the button is only its look.
    if (!State_Manager::gate_open() || !fill_ready()) return;
    show_mix(size);
    screen_kit::click_sound();
}

// Runs in a fixed order: check, choose again, take the copies, ask for the grant, and give the
// copies back on refusal. Every return comes before the copies are taken, so leaving early costs
// nothing.
void GameScript_UI_Skin::merge(int size) {
    if (!State_Manager::gate_open()) return;
    if (size < 0 || size >= kMixSizes || !mix_ready(size)) return;
    if (Now_Star >= kSignInStar) {
        SocialManager* social = SocialManager::instance;
        if (social == nullptr || !social->Logined()) {
            if (EffectManager* fx = EffectManager::instance) {
                fx->SystemMessage(screen_kit::lang_text(kSignInText), EffectManager::kFailureColour);
            }
            // The login is only started here; the merge is dropped and the player has to press
            // again once signed in.
            if (social != nullptr) social->Login_Go();
            return;
        }
    }
    GameData* gd = record();
    DataBaseScript* book = DataBaseScript::instance;
    if (gd == nullptr || book == nullptr) return;
    // The fill may be stale: choose again from the copies held now, and merge
    // only when every input is still covered; otherwise show the new fill.
    const int star = Now_Star;
    show_mix(size);
    // show_mix rereads the open tab, so the rarity can differ from the one the player had filled.
    // In that case the new fill is shown and nothing is merged.
    if (!mix_ready(size) || Now_Star != star) return;
    // Copied on purpose: a refund must give back exactly these skins, even if a grant's handler
    // redraws or resets the panel and so changes the member list.
    const std::vector<int> inputs = mix_inputs(size);
    for (int s : inputs) {
        if (s < 1 || s >= 200) return;  // choose_inputs never gives one; a save array stays in bounds
    }
    // The list has one entry per copy, so a skin listed three times loses three. The copies go
    // before the grant is asked for, so its handler already sees the lower counts.
    for (int s : inputs) {
        int& have = gd->Skin_Have[static_cast<std::size_t>(s)];
        have = std::max(0, have - 1);
    }
    bool granted = false;
    if (size == 0) {
        const int success = rule_safe::call([&] { return book->Get_Skin_Mix_Success(Now_Star); }, 0, "skin merge");
        // Only the single merge rolls here: at 2 stars, a success of 1 asks for a 3-star skin and
        // a 0 for a 2-star one. The larger sizes pass just the input rarity. An unfilled hook
        // yields false, which leads to the refund below.
        granted = mix_grants_.BUY_SKIN_MIX.call_or(false, Now_Star + success, success);
    } else if (size == 1) {
        granted = mix_grants_.BUY_SKIN_MIX_5X.call_or(false, Now_Star);
    } else if (size == 2) {
        granted = mix_grants_.BUY_SKIN_MIX_11X.call_or(false, Now_Star);
    } else {
        granted = mix_grants_.BUY_SKIN_MIX_55X.call_or(false, Now_Star);
    }
    if (!granted) {
        // Nothing was handed out: the copies go back.
        for (int s : inputs) {
            int& have = gd->Skin_Have[static_cast<std::size_t>(s)];
            // The addition saturates, so a count at its maximum cannot wrap round to a negative
            // one.
            have = eng::sat_add(have, 1);
        }
        eng::log_info("skin merge: not granted; the copies are kept");
    }
    screen_kit::click_sound();
    // Done after a refusal as well. All four panels are emptied because they draw on the same
    // copies, so a fill in another panel may no longer be covered.
    Reset_All();
}
