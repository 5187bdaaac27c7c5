/*
 * Runs the pickups of the battle and lobby scenes, from the push that throws them out to the
 * moment their contents are credited, plus some debris that is thrown and carries no reward. The
 * base pickup's start step applies the push, hooks into leaving the lobby and starts the timers; a
 * tap or a timer then runs GetItem, which asks the subclass's collect and destroys the node when
 * that succeeds. The shared done_ flag keeps a tap, a timer and the leaving handler from crediting
 * one pickup twice. Credits go to the spawner's hunting hooks in battle and to GameScript_GSM in
 * the lobby. Weapon rewards also keep a stored waiting list in step with the inventory, so one
 * that finds no room can be kept for later.
 */
#include "combat/Items.hpp"

#include <algorithm>
#include <optional>
#include <string>

#include "combat/EffectManager.hpp"
#include "combat/GameScript_GSM.hpp"
#include "combat/Img_Text.hpp"
#include "combat/ItemManager.hpp"
#include "data/PrefKeys.hpp"
#include "data/Table_Text.hpp"
#include "data/text_ids.hpp"
#include "engine/log.hpp"
#include "engine/node.hpp"
#include "engine/physics_body.hpp"
#include "engine/random.hpp"
#include "engine/sprite.hpp"
#include "engine/world.hpp"
#include "platform/prefs.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_Eq.hpp"
#include "rules/RuleSafe.hpp"

// A node without a RigidBody just stays where it was made.
void push_body(eng::Node& node, eng::Vec2 force) {
    if (auto* body = node.get<eng::RigidBody>()) body->add_force(force);
}

// ---------------------------------------------------------------- base

Item_Pickup::Item_Pickup() {
    on_message("GetItem", &Item_Pickup::GetItem);
    on_message("Set_Picture_Only", &Item_Pickup::Set_Picture_Only);
}

// Looked up on each call and null while no spawner is registered, so callers test it before use.
ItemManager* Item_Pickup::items() const { return ItemManager::instance; }

void Item_Pickup::start() {
    Push p{};
    if (push(p)) {
        eng::Random& r = world().random();
        // The + 1 brings the upper bound into the roll, so Push holds inclusive bounds: coins with
        // y 100 to 399 roll range(100, 400).
        const int x = r.range(p.x0, p.x1 + 1);
        const int y = r.range(p.y0, p.y1 + 1);
        push_body(node(), {static_cast<float>(x), static_cast<float>(y)});
    }
    if (credits_on_leave()) {
        if (GameScript_GSM* g = GameScript_GSM::instance) {
            // Leaving the lobby credits what still lies on the field. credits_on_leave is asked
            // again inside the handler because its answer may have changed since the start step,
            // and done_ is set before crediting so that a later tap or timer finds the pickup
            // spent.
            leaving_ = g->Leaving_Lobby().add(0, [this] {
                if (done_ || !credits_on_leave()) return;
                done_ = true;
                credit_on_leave();
            });
        }
    }
    // A negative delay means that timer is off; with both off no routine is started, which
    // Wait_Timers relies on.
    if (auto_delay() >= 0.0f || life() >= 0.0f) start_routine(Wait_Timers(), "Wait_Timers");
}

// Both timers in one routine, so a field full of pickups keeps one routine
// each: the self-collection comes first; only a pickup it leaves (a weapon
// without room) waits on for the rest of its life.
eng::Routine Item_Pickup::Wait_Timers() {
    const float auto_at = auto_delay();
    const float life_at = life();
    float waited = 0.0f;
    // With auto 4 and life 10, the pickup tries to collect at 4 s and, if refused, is destroyed 6
    // s later. With auto 4 and life 3 this branch is skipped and the pickup goes at 3 s without
    // collecting.
    if (auto_at >= 0.0f && (life_at < 0.0f || auto_at <= life_at)) {
        co_await eng::wait_seconds(auto_at);
        GetItem();
        if (done_ || life_at < 0.0f) co_return;
        waited = auto_at;
    }
    co_await eng::wait_seconds(life_at - waited);
    node().destroy();
}

void Item_Pickup::GetItem() {
    // Tap and timer in one frame, or two taps: credited once.
    if (done_ || node().is_destroyed()) return;
    // A refusal returns before done_ is set, so the pickup stays alive and a later tap can try
    // again.
    if (!collect()) return;
    collected_ = true;
    finish();
}

void Item_Pickup::finish() {
    // Set before the destroy, so the leaving handler takes the pickup as settled even if it runs
    // while the node is still being removed.
    done_ = true;
    node().destroy();
}

void Item_Pickup::credit_sound_get_item() const {
    if (ItemManager* m = items(); m != nullptr && m->hooks().audio_get_item) m->hooks().audio_get_item();
}

// Silent when there is no spawner or its audio slot is empty; the credit does not depend on the
// sound.
void Item_Pickup::credit_sound(int clip) const {
    if (ItemManager* m = items(); m != nullptr && m->hooks().audio_play) m->hooks().audio_play(clip);
}

// ---------------------------------------------------------------- gold

Item_Gold::Item_Gold() { on_message("Set_Gold", &Item_Gold::Set_Gold); }

bool Item_Gold::push(Push& p) const {
    p = {-220, -101, 100, 399};
    return true;
}

// In battle the gold goes to the result keeper's hook, not to the wallet, so a battle coin does
// not touch GameScript_GSM here.
bool Item_Gold::collect() {
    ItemManager* m = items();
    if (MODE_HUNTING) {
        if (m != nullptr && m->hooks().hunting_gold) m->hooks().hunting_gold(GETGOLD);
    } else if (GameScript_GSM* g = GameScript_GSM::instance) {
        g->GetGold(GETGOLD);
    }
    if (m != nullptr) m->Make_Txt_Get_Gold(GETGOLD, node().position());
    return true;
}

void Item_Gold::credit_on_leave() {
    if (GameScript_GSM* g = GameScript_GSM::instance) g->GetGold(GETGOLD);
}

// ---------------------------------------------------------------- gem

Item_Gem::Item_Gem() { on_message("Set_Gem", &Item_Gem::Set_Gem); }

bool Item_Gem::push(Push& p) const {
    p = {-100, 99, 0, 199};
    return true;
}

bool Item_Gem::collect() {
    ItemManager* m = items();
    // The gem's number shows whatever "texton1" says.
    if (m != nullptr) {
        // Instantiated directly instead of through Make_Txt_Damage; an empty template name skips
        // the number, and the gem is still collected.
        const std::string tmpl = m->Sprite_Number(7);
        if (!tmpl.empty()) {
            // Number templates are drawn upright, as the number template 2 is.
            if (eng::Node* n = world().instantiate(tmpl, node().position())) {
                world().send(n, "SetTextData", GETGEM, true);
            }
        }
    }
    if (!MODE_HUNTING) {
        if (GameScript_GSM* g = GameScript_GSM::instance) g->GetGem(GETGEM);
    }
    credit_sound(0);
    return true;
}

// Leaving credits through GetGem_no_Save, while a tap in the lobby goes through GetGem.
void Item_Gem::credit_on_leave() {
    if (GameScript_GSM* g = GameScript_GSM::instance) g->GetGem_no_Save(GETGEM);
}

// ---------------------------------------------------------------- material

Item_Material::Item_Material() {
    on_message("Set_Material", &Item_Material::Set_Material);
    on_message("Set_Numb", &Item_Material::Set_Numb);
}

bool Item_Material::push(Push& p) const {
    // NotMove leaves the pickup where it was spawned: start applies no force when push returns
    // false.
    if (NotMove) return false;
    p = {-250, -151, 0, 299};
    return true;
}

bool Item_Material::collect() {
    ItemManager* m = items();
    // A picture-only pickup still shows its text and plays its sound below; crediting it here too
    // would pay the reward twice.
    if (Picture_Only) {
        // credited with its level-up
    } else if (MODE_HUNTING) {
        if (m != nullptr && m->hooks().hunting_materials) m->hooks().hunting_materials(MATERIAL_INDEX, MATERIAL_NUMB);
    } else if (GameScript_GSM* g = GameScript_GSM::instance) {
        g->Get_Materials(MATERIAL_INDEX, MATERIAL_NUMB);
    }
    if (m != nullptr) m->Make_Txt_Get_Material(MATERIAL_INDEX, MATERIAL_NUMB, node().position());
    credit_sound_get_item();
    return true;
}

// Looks at neither Picture_Only nor MODE_HUNTING, so credits_on_leave has to be false for a pickup
// that must not be paid into the wallet.
void Item_Material::credit_on_leave() {
    if (GameScript_GSM* g = GameScript_GSM::instance) g->Get_Materials(MATERIAL_INDEX, MATERIAL_NUMB);
}

// ---------------------------------------------------------------- chest

Item_Mat_Chest::Item_Mat_Chest() { on_message("Set_Material", &Item_Mat_Chest::Set_Material); }

bool Item_Mat_Chest::push(Push& p) const {
    p = {-150, -101, 0, 399};
    return true;
}

// Rolls afresh on each call, so a chest must be opened once, either by collect or by
// credit_on_leave; done_ in the base sees to that. MIN 2 and MAX 4 give 2 to 4 materials.
Item_Mat_Chest::Contents Item_Mat_Chest::open_contents() {
    eng::Random& r = world().random();
    const int lo = MIN;
    const int hi = MAX < MIN ? MIN : MAX;  // a template with MAX below MIN opens with MIN
    Contents c;
    c.materials = r.range(lo, hi + 1);
    const DataBaseScript* book = DataBaseScript::instance;
    const int gem_odds = book != nullptr ? book->Persent_Chest_Gem_Drop() : 500;
    // The roll covers 0 to 10000 and passes at or below the odds, so 500 passes 501 of 10001
    // rolls, about 5%. A GemDrop_Max below 1 counts as 1.
    if (r.range(0, 10001) <= gem_odds) c.gems = r.range(1, (GemDrop_Max < 1 ? 1 : GemDrop_Max) + 1);
    return c;
}

bool Item_Mat_Chest::collect() {
    ItemManager* m = items();
    const eng::Vec2 pos = node().position();
    const float rot = node().rotation();
    if (m != nullptr && !m->FX_ITEM.empty()) m->spawn_rot(m->FX_ITEM[0], pos, rot);
    const Contents c = open_contents();
    if (m != nullptr) {
        // Nothing is credited here: the contents become lobby pickups of one unit each, which
        // credit themselves when collected. Three materials make three pickups.
        for (int i = 0; i < c.materials; ++i) m->Make_Drop_Item_Material(MATERIAL_INDEX, 1, pos, true);
        const std::string& gem = ItemManager::entry(m->Item, 1, "gem");
        for (int i = 0; i < c.gems && !gem.empty(); ++i) {
            if (eng::Node* g = m->spawn_rot(gem, pos, rot)) world().send(g, "Set_Gem", 1);
        }
    }
    return true;
}

// There is no time left for spawned pickups to be collected, so the contents are rolled and paid
// straight into the wallet as totals.
void Item_Mat_Chest::credit_on_leave() {
    GameScript_GSM* g = GameScript_GSM::instance;
    if (g == nullptr) return;
    const Contents c = open_contents();
    if (c.materials > 0) g->Get_Materials(MATERIAL_INDEX, c.materials);
    if (c.gems > 0) g->GetGem_no_Save(c.gems);
}

// ---------------------------------------------------------------- blueprint

Item_Scroll::Item_Scroll() { on_message("Set_Material", &Item_Scroll::Set_Material); }

void Item_Scroll::start() {
    // Must come before the base start step, which asks for the timers and starts their routine.
    Auto_Time = MODE_HUNTING ? 1.0f : 4.0f;
    Item_Pickup::start();
}

bool Item_Scroll::push(Push& p) const {
    if (!MODE_HUNTING) return false;
    p = {-250, -151, 0, 299};
    return true;
}

bool Item_Scroll::collect() {
    ItemManager* m = items();
    if (MODE_HUNTING) {
        if (m != nullptr && m->hooks().hunting_scroll) m->hooks().hunting_scroll(WEAPON_INDEX);
    } else if (GameScript_GSM* g = GameScript_GSM::instance) {
        g->GetWeapon_Scroll(WEAPON_INDEX);
    }
    if (m != nullptr) m->Make_Txt_Get_Scroll(WEAPON_INDEX, node().position());
    credit_sound_get_item();
    return true;
}

void Item_Scroll::credit_on_leave() {
    if (GameScript_GSM* g = GameScript_GSM::instance) g->GetWeapon_Scroll(WEAPON_INDEX);
}

// ---------------------------------------------------------------- weapon

namespace {

// Gives -1 without a wallet. The grants below compare the count before and after, so with no
// wallet -1 > -1 is false and the weapon counts as not credited.
int weapons_held_now(int weapon) {
    const GameScript_GSM* g = GameScript_GSM::instance;
    return g != nullptr ? g->weapon_count(weapon) : -1;
}

}  // namespace

Item_Weapon::Item_Weapon() {
    on_message("Set_Material", &Item_Weapon::Set_Material);
    on_message("Set_Listed", &Item_Weapon::Set_Listed);
}

void Item_Weapon::Set_Material(int w) {
    MATERIAL_INDEX = w;
    const DataBaseScript_Eq* eq = DataBaseScript_Eq::instance;
    // Without the equipment table the pickup shows one star.
    star_ = eq != nullptr ? rule_safe::call([&] { return eq->Get_Rare_Weapon(w); }, 1, "weapon pickup star") : 1;
    // The picture and the star row are children named "Gun" and "Star".
    if (eng::Node* gun = node().find_child("Gun")) {
        // Sprite names are built from the number: weapon 12 shows "g12", and a rarity of 3 shows
        // "star_3" below.
        if (auto* s = gun->get<eng::Sprite>()) s->set_sprite_name("g" + std::to_string(w));
    }
    if (eng::Node* star = node().find_child("Star")) {
        if (auto* s = star->get<eng::Sprite>()) s->set_sprite_name("star_" + std::to_string(star_));
    }
}

// The order of checks matters: a picture-only pickup leaves before the room check, since its
// weapon is already held, and the room check comes before any grant or change to the waiting list.
// A missing DataBaseScript counts as no room.
bool Item_Weapon::collect() {
    ItemManager* m = items();
    EffectManager* fx = EffectManager::instance;
    if (Picture_Only) {
        // Already in the inventory since its level-up: only its popup.
        if (fx != nullptr) fx->Make_Popup_Eq_Draw_1x(1, MATERIAL_INDEX, 1);
        credit_sound(1);
        return true;
    }
    const DataBaseScript* book = DataBaseScript::instance;
    const bool room =
        book != nullptr && rule_safe::call([&] { return book->Check_Go_Possible_BossRaid(); }, false, "weapon room");
    if (!room) {
        // No room: the refusal, and the pickup stays for another tap.
        if (fx != nullptr) fx->SystemMessage(info_text(text_ids::info::WEAPON_PICKUP_FULL), 10);
        return false;
    }
    // Only a credited weapon lets its pickup go: one that was not stays for
    // another tap, so nothing a player found is lost with its pickup.
    if (MODE_HUNTING) {
        if (m == nullptr || !m->hooks().hunting_weapon) {
            eng::log_error("weapon pickup " + std::to_string(MATERIAL_INDEX) +
                           ": no battle result keeper to take it; it stays");
            return false;
        }
        m->hooks().hunting_weapon(MATERIAL_INDEX);
    } else if (!credit_weapon_reward(world(), MATERIAL_INDEX, Listed, [&] {
                   // Success is judged by the held count, not by a return value: 2 before and 3
                   // after is credited, 2 and 2 is not. Whatever fills tocraft_free must therefore
                   // raise the count before it returns.
                   const int had = weapons_held_now(MATERIAL_INDEX);
                   if (m != nullptr && m->hooks().tocraft_free) {
                       m->hooks().tocraft_free(MATERIAL_INDEX);
                   } else if (GameScript_GSM* g = GameScript_GSM::instance) {
                       // Until the weapon screen is there, the wallet stores the weapon and
                       // shows it in the one-item popup.
                       g->Get_Item_Lobby(1, MATERIAL_INDEX, 1, true);
                       // Asked for after the weapon is stored, so the save takes in both the
                       // weapon and the list change staged before this grant ran.
                       g->request_save();
                   }
                   return weapons_held_now(MATERIAL_INDEX) > had;
               })) {
        eng::log_error("weapon pickup " + std::to_string(MATERIAL_INDEX) + ": not credited; it stays for another tap");
        return false;
    }
    credit_sound(1);
    return true;
}

// Unlike a tap, leaving cannot refuse and wait for another try, so a weapon without room goes to
// the waiting list or stays in it.
void Item_Weapon::credit_on_leave() { keep_weapon_reward(world(), MATERIAL_INDEX, Listed); }

// Returns true when the pickup may go, false when it must stay. An unlisted weapon, or a world
// without a preference store, runs the grant alone with no list to keep in step.
bool credit_weapon_reward(eng::World& world, int weapon, bool listed, const std::function<bool()>& grant) {
    plat::PrefStore* prefs = listed ? world.services().get<plat::PrefStore>() : nullptr;
    if (prefs == nullptr) return grant();
    // Off the list before the grant, so that every save which holds the
    // weapon also holds the list without it; the store commits this change
    // only with a save asked for from now on.
    const std::string before = prefs->get_string(pref_keys::kRewardWeaponWait);
    std::string after;
    bool found = false;
    std::size_t at = 0;
    while (at <= before.size()) {
        const std::size_t comma = std::min(before.find(',', at), before.size());
        const std::string word = before.substr(at, comma - at);
        at = comma + 1;
        // Whole words are compared, so 7 does not match 17, and only the first match is dropped
        // because each entry stands for one weapon: taking 7 from "3,7,7" leaves "3,7".
        if (!found && word == std::to_string(weapon)) {
            found = true;
            continue;
        }
        after += (after.empty() ? "" : ",") + word;
    }
    if (!found) {
        eng::log_error("weapon reward " + std::to_string(weapon) +
                       " flew from the waiting list but is no longer in it; it is not credited again");
        return true;  // the list no longer holds it: its grant already counted it
    }
    // Taking the last entry stages no value at all instead of an empty string.
    prefs->stage_with_next_job(pref_keys::kRewardWeaponWait,
                               after.empty() ? std::nullopt : std::optional<plat::PrefValue>(after));
    if (grant()) return true;
    // The grant failed, so the full earlier list is staged over the shortened one. A grant must
    // not edit this list itself, because its change would be overwritten here.
    prefs->stage_with_next_job(pref_keys::kRewardWeaponWait, plat::PrefValue(before));
    return false;
}

void keep_weapon_reward(eng::World& world, int weapon, bool listed) {
    GameScript_GSM* g = GameScript_GSM::instance;
    const DataBaseScript* book = DataBaseScript::instance;
    const bool room =
        book != nullptr && rule_safe::call([&] { return book->Check_Go_Possible_BossRaid(); }, false, "weapon room");
    // Tests run left to right, so without a wallet or room the list is not touched. The grant
    // passes false as its last argument, where the tap passes true to show the popup.
    if (g != nullptr && room && credit_weapon_reward(world, weapon, listed, [&] {
            const int had = weapons_held_now(weapon);
            g->Get_Item_Lobby(1, weapon, 1, false);
            return weapons_held_now(weapon) > had;
        }))
        return;
    // The weapon is still listed here, either because nothing was staged or because the failed
    // grant put the list back. Appending it again would give it out twice.
    if (listed) {
        eng::log_info("weapon reward " + std::to_string(weapon) + " still waits for room until the lobby opens again");
        return;
    }
    plat::PrefStore* prefs = world.services().get<plat::PrefStore>();
    if (prefs == nullptr) {
        eng::log_error("weapon reward " + std::to_string(weapon) + " lost: no room and no preference store");
        return;
    }
    std::string wait = prefs->get_string(pref_keys::kRewardWeaponWait);
    // Appends without looking for duplicates, since two equal weapons need two entries: "3"
    // becomes "3,7", and an empty list becomes "7".
    wait += (wait.empty() ? "" : ",") + std::to_string(weapon);
    prefs->set_string(pref_keys::kRewardWeaponWait, wait);
    eng::log_info("weapon reward " + std::to_string(weapon) + " waits for room until the lobby opens again");
}

// ---------------------------------------------------------------- debris

void Item_Bullet_Empty::start() {
    // Equal parts left and up, so the casing leaves at 45 degrees; it is removed after 3 seconds.
    push_body(node(), {-Speed, Speed});
    start_routine(Wait_Destroy(), "Wait_Destroy");
}

eng::Routine Item_Bullet_Empty::Wait_Destroy() {
    co_await eng::wait_seconds(3.0f);
    node().destroy();
}

void Item_Chest::start() {
    eng::Random& r = world().random();
    const int x = r.range(-200, -100);
    const int y = r.range(0, 250);
    push_body(node(), {static_cast<float>(x), static_cast<float>(y)});
}

void Item_Zombie_Bone::start() {
    eng::Random& r = world().random();
    // Both parts are rolled from 0 up to Speed, so the bone flies to the right and upward, away
    // from the side that pickups are mostly pushed to.
    const float x = r.range(0.0f, Speed);
    const float y = r.range(0.0f, Speed);
    push_body(node(), {x, y});
    if (!OB_FX_DUST.empty()) start_routine(Wait_Fx(), "Wait_Fx");
}

eng::Routine Item_Zombie_Bone::Wait_Fx() {
    co_await eng::wait_seconds(WaitMake_Fx);
    // Position and rotation are read after the wait, so the dust appears where the bone has got
    // to, not where it was thrown from.
    if (eng::Node* dust = world().instantiate(OB_FX_DUST, node().position())) dust->set_rotation(node().rotation());
}
