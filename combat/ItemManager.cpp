/*
 * Spawns the field's floating numbers, loot pickups, reward drones and hit effects from template
 * names held in its lists. The entry lookup logs a bad index and gives an empty name, which the
 * spawning calls take as nothing to show. Digit numbers pass through show_number, which takes a
 * finished node back into use or makes a new one, sets its digits and then moves it inside the
 * field. In the lobby, start also fills the reward hooks and sends stored weapon rewards out
 * again; both ways of giving a weapon meet in spawn_weapon_reward.
 */
#include "combat/ItemManager.hpp"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <string>
#include <utility>

#include "combat/Float_Up.hpp"
#include "combat/GameScript_GSM.hpp"
#include "combat/Img_Text.hpp"
#include "combat/Items.hpp"
#include "data/DataTableManager.hpp"
#include "data/PrefKeys.hpp"
#include "engine/log.hpp"
#include "engine/node.hpp"
#include "engine/random.hpp"
#include "engine/routine.hpp"
#include "engine/sprite.hpp"
#include "engine/world.hpp"
#include "platform/prefs.hpp"
#include "rules/DataBaseScript_Eq.hpp"
#include "rules/RuleSafe.hpp"

eng::Instance<ItemManager> ItemManager::instance;

void ItemManager::start() {
    registration_.enter(world(), this);
    Pos_Up_Dam = {0.0f, 2.5f};
    feedback_registration_.enter(world(), this);
    register_hooks();
    fly_waiting_rewards();
}

// Weapon rewards that found no room when the lobby last went fly in again,
// uncredited, so their pickups wait for room. Each stays in the stored list
// while it flies and leaves it in the commit of the save that credits it
// (unlist_weapon_reward): a run that ends at any moment leaves it either
// waiting or owned, and nothing waits for the store's writer. Numbers that
// no weapon has are logged and dropped.
void ItemManager::fly_waiting_rewards() {
    if (GameScript_GSM::instance == nullptr) return;  // only the lobby's spawner
    plat::PrefStore* prefs = world().services().get<plat::PrefStore>();
    if (prefs == nullptr || !prefs->has(pref_keys::kRewardWeaponWait)) return;
    const std::string wait = prefs->get_string(pref_keys::kRewardWeaponWait);
    const DataTableManager* tables = DataTableManager::Instance;
    std::vector<int> weapons;
    std::string kept;
    std::size_t at = 0;
    // The bound includes the end, so the word after a trailing comma is looked at too: "3,7" gives
    // 3 and 7 and then stops with at = 4, while "3," gives 3 and an empty word, which is dropped
    // below.
    while (at <= wait.size()) {
        const std::size_t comma = std::min(wait.find(',', at), wait.size());
        const std::string word = wait.substr(at, comma - at);
        at = comma + 1;
        int weapon = 0;
        const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), weapon);
        // The whole word must be a number: "12x" stops short of its end, and a figure too big for
        // int sets ec. Without the weapon tables, a positive number passes unchecked.
        if (ec != std::errc{} || end != word.data() + word.size() || weapon <= 0 ||
            (tables != nullptr && !tables->refWeapons.contains(weapon))) {
            eng::log_error("ItemManager: waiting weapon reward '" + eng::outside_text(word) +
                           "' is no weapon; dropped");
            continue;
        }
        kept += (kept.empty() ? "" : ",") + word;
        weapons.push_back(weapon);
    }
    // The cleaned list is stored before the pickups spawn, and the store is left alone when
    // nothing was dropped.
    if (kept != wait) {
        if (kept.empty()) prefs->remove(pref_keys::kRewardWeaponWait);
        else prefs->set_string(pref_keys::kRewardWeaponWait, kept);
    }
    for (int weapon : weapons) spawn_weapon_reward(weapon, false, true);
}

void ItemManager::register_hooks() {
    GameScript_GSM* gsm = GameScript_GSM::instance;
    if (gsm == nullptr) return;
    handles_ += gsm->hooks().make_weapon_lobby.fill([this](int w, bool credited) { Make_Weapon_Lobby(w, credited); });
    handles_ += gsm->hooks().make_material_lobby.fill([this](int m, int n, bool credited) {
        Make_Material_Lobby({m, n}, credited);
    });
}

void ItemManager::on_destroy() {
    feedback_registration_.leave();
    // The hook lambdas hold this, so they must be released before the object is gone; a reward
    // sent later would call into a dead spawner.
    handles_.reset();
    registration_.leave();
}

// Without a store each setting reads 0, which both switches below take as their default: numbers
// shown, 2D effects on.
int ItemManager::pref(std::string_view key) const {
    plat::PrefStore* prefs = world().services().get<plat::PrefStore>();
    return prefs != nullptr ? prefs->get_int(key, 0) : 0;
}

bool ItemManager::numbers_off() const { return pref(pref_keys::kTextOn1) != 0; }

bool ItemManager::Check_Effect_2D() const { return pref(pref_keys::kEffect2dOn) != 1; }

// The result refers into the list, or to the shared empty string, so it holds only while the list
// is unchanged.
const std::string& ItemManager::entry(const std::vector<std::string>& list, int index, const char* what) {
    static const std::string none;
    if (index < 0 || index >= static_cast<int>(list.size())) {
        eng::log_error(std::string("ItemManager: no ") + what + " template for index " + std::to_string(index));
        return none;
    }
    return list[static_cast<std::size_t>(index)];
}

std::string ItemManager::Sprite_Number(int index) const {
    if (index < 0 || index >= static_cast<int>(Sprite_Number_T.size())) return {};
    return Sprite_Number_T[static_cast<std::size_t>(index)];
}

eng::Node* ItemManager::spawn_rot(const std::string& name, eng::Vec2 pos, float rotation) {
    if (name.empty()) return nullptr;
    eng::Node* n = world().instantiate(name, pos);
    if (n != nullptr) n->set_rotation(rotation);
    return n;
}

eng::Node* ItemManager::spawn(const std::string& name, eng::Vec2 pos) {
    return spawn_rot(name, pos, node().rotation());
}

void ItemManager::show_number(const std::string& tmpl, int value, eng::Vec2 pos) {
    // Number templates keep their own rotation.
    if (tmpl.empty()) return;
    eng::Node* n = reuse_number(tmpl, pos);
    if (n == nullptr) {
        n = world().instantiate(tmpl, pos);
        if (n == nullptr) return;
        keep_number(tmpl, *n);
    }
    // The digits come before the field check, which measures the places that are switched on.
    if (Img_Text* t = n->get<Img_Text>()) t->SetTextData(value);
    keep_in_field(*n);
}

void ItemManager::keep_in_field(eng::Node& number) const {
    if (Number_Field.empty()) return;
    // The shown digits' extent about the number's origin.
    float x0 = 0.0f, x1 = 0.0f, y0 = 0.0f, y1 = 0.0f;
    // Until the first shown digit has set the four edges, the zeros above must not count, or the
    // origin would stretch the box of a number drawn off to one side.
    bool any = false;
    for (eng::Node* c : number.children()) {
        const eng::Sprite* s = c->active_self() ? c->get<eng::Sprite>() : nullptr;
        if (s == nullptr) continue;
        const eng::Vec2 at = c->local_position(), half{s->size().x * 0.5f, s->size().y * 0.5f};
        x0 = any ? std::min(x0, at.x - half.x) : at.x - half.x;
        x1 = any ? std::max(x1, at.x + half.x) : at.x + half.x;
        y0 = any ? std::min(y0, at.y - half.y) : at.y - half.y;
        y1 = any ? std::max(y1, at.y + half.y) : at.y + half.y;
        any = true;
    }
    if (!any) return;
    // It pops in larger about its origin, then rises for its life.
    float pop = 1.0f, rise = 0.0f;
    if (const auto* f = number.get<Float_Up>()) {
        // A Pop below 1 is taken as 1, since the digits must also fit at their normal size; a
        // downward Speed adds no rise.
        pop = std::max(f->Pop, 1.0f);
        rise = std::max(f->Speed * f->Life, 0.0f);
    }
    const Field_Box& box = Number_Field;
    // std::clamp needs its low bound not above its high one, which fails for a number wider than
    // the field. With lo -0.5, hi 0.5 and a field of -3 to 3, a position of 2.9 becomes 2.5; a box
    // of -1 to 3 in a field of -1 to 1 is put at -1 and sticks out by 1 on both sides.
    const auto fit = [](float at, float lo, float hi, float min, float max) {
        if (hi - lo > max - min) return (min + max) * 0.5f - (lo + hi) * 0.5f;  // wider than the field: centred
        return std::clamp(at, min - lo, max - hi);
    };
    const eng::Vec2 p = number.position();
    // The top must hold both the popped size and the risen number: with y1 0.5, pop 2 and rise 1
    // it is max(1, 1.5) = 1.5. The bottom takes just the pop, as rise is never negative.
    number.set_position({fit(p.x, x0 * pop, x1 * pop, box.min.x, box.max.x),
                         fit(p.y, y0 * pop, std::max(y1 * pop, y1 + rise), box.min.y, box.max.y)});
}

// Each template's ids stand oldest first, so if the front one is still active the later ones are
// taken to be floating too, and nullptr asks the caller for a new node. Ids are kept rather than
// pointers, because a node may have been destroyed meanwhile.
eng::Node* ItemManager::reuse_number(const std::string& tmpl, eng::Vec2 pos) {
    const auto it = numbers_.find(tmpl);
    if (it == numbers_.end()) return nullptr;
    std::deque<std::uint64_t>& ids = it->second;
    while (!ids.empty()) {
        eng::Node* n = world().by_id(ids.front());
        if (n == nullptr || n->is_destroyed()) {  // gone some other way
            ids.pop_front();
            continue;
        }
        if (n->active_self()) return nullptr;  // the oldest still floats
        // Moving the id to the back keeps the order of use. The node is placed and its float
        // restarted while it is still inactive, so it never shows at its old spot.
        ids.pop_front();
        ids.push_back(n->id());
        n->set_position(pos);
        if (auto* f = n->get<Float_Up>()) f->restart();
        n->set_active(true);
        return n;
    }
    return nullptr;
}

void ItemManager::keep_number(const std::string& tmpl, eng::Node& n) {
    // Only a number whose components a restart sets back wholly: a float and
    // digits (a coin number's sound plays once, at its creation).
    Float_Up* f = nullptr;
    for (const auto& b : n.behaviours()) {
        if (auto* up = dynamic_cast<Float_Up*>(b.get())) {
            f = up;
        } else if (dynamic_cast<Img_Text*>(b.get()) == nullptr) {
            return;
        }
    }
    std::deque<std::uint64_t>& ids = numbers_[tmpl];
    // At kKeptNumbers the new node still shows but isn't remembered, so a burst of hits can't grow
    // the list without end.
    if (f == nullptr || ids.size() >= kKeptNumbers) return;
    f->Reused = true;
    ids.push_back(n.id());
}

// ---------------------------------------------------------------- numbers

void ItemManager::Make_DamTxt_LastHit(int damage, eng::Vec2 pos) {
    if (numbers_off()) return;
    show_number(Sprite_DamTxt_LastHit, damage, pos + Pos_Up_Dam);
}

void ItemManager::Make_Txt_Damage(int type, int amount, eng::Vec2 pos) {
    // The off switch is asked before the lookup, so a bad index is logged only when numbers are
    // shown.
    if (numbers_off()) return;
    show_number(entry(Sprite_Number_T, type, "number"), amount, pos);
}

void ItemManager::Make_Txt_Damage_Condition(int status, int damage, eng::Vec2 pos) {
    if (numbers_off()) return;
    show_number(entry(Sprite_DamTxt_Sp, status, "status number"), damage, pos);
}

void ItemManager::Make_Txt_Miss(eng::Vec2 pos) {
    if (numbers_off() || Sprite_Txt_Miss.empty()) return;
    world().instantiate(Sprite_Txt_Miss, pos);
}

void ItemManager::Make_Txt_Block(eng::Vec2 pos) {
    if (numbers_off() || Sprite_Txt_Block.empty()) return;
    world().instantiate(Sprite_Txt_Block, pos);
}

void ItemManager::Make_Txt_Get_Gold(int gold, eng::Vec2 pos) {
    if (numbers_off()) {
        if (!FX_GOLD_DUST.empty()) world().instantiate(FX_GOLD_DUST, pos);
        return;
    }
    show_number(Sprite_Txt_Gold, gold, pos);
}

void ItemManager::Make_Txt_Get_Material(int material, int count, eng::Vec2 pos) {
    if (numbers_off()) {
        if (!FX_GOLD_DUST.empty()) world().instantiate(FX_GOLD_DUST, pos);
        return;
    }
    show_number(entry(Sprite_Txt_Material, material, "material number"), count, pos);
}

void ItemManager::Make_Txt_Get_Scroll(int /*weapon*/, eng::Vec2 pos) {
    if (numbers_off()) {
        if (!FX_GOLD_DUST.empty()) world().instantiate(FX_GOLD_DUST, pos);
        return;
    }
    // Entry 0 of the material numbers stands for any blueprint; the weapon isn't used and the
    // count is always 1.
    show_number(entry(Sprite_Txt_Material, 0, "blueprint number"), 1, pos);
}

// ---------------------------------------------------------------- loot

int ItemManager::gold_band(int g) {
    // Upper ends are open up to 25000 but the fifth is closed: 49 gives 0, 50 gives 1, 25000 and
    // 99999 both give 4, and 100000 gives 5.
    if (g < 50) return 0;
    if (g < 500) return 1;
    if (g < 5000) return 2;
    if (g < 25000) return 3;
    if (g <= 99999) return 4;
    return 5;
}

void ItemManager::Make_Gold_Lobby_Drop(int gold, eng::Vec2 pos) {
    if (Item_Golds.empty()) {
        eng::log_error("ItemManager: no coin templates");
        return;
    }
    int band = gold_band(gold);
    // A shorter list gives its last coin for the higher bands: band 5 with four templates takes
    // index 3. The band picks the template alone; the coin carries the full amount.
    if (band >= static_cast<int>(Item_Golds.size())) band = static_cast<int>(Item_Golds.size()) - 1;
    eng::Node* n = spawn(Item_Golds[static_cast<std::size_t>(band)], pos);
    if (n == nullptr) return;
    if (::Item_Gold* c = n->get<::Item_Gold>()) c->GETGOLD = gold;
}

void ItemManager::Make_Gold_Drop(int gold, eng::Vec2 pos, bool lobby) {
    if (lobby) {
        Make_Gold_Lobby_Drop(gold, pos);
        return;
    }
    eng::Node* n = spawn(entry(Item_Gold_Hunting, 0, "battle coin"), pos);
    if (n == nullptr) return;
    if (::Item_Gold* c = n->get<::Item_Gold>()) c->GETGOLD = gold;
}

void ItemManager::Make_Drop_Item_Material(int material, int count, eng::Vec2 pos, bool lobby) {
    eng::Node* n = spawn(entry(lobby ? Item_Material : Item_Material_Hunting, material, "material"), pos);
    if (n == nullptr) return;
    // Inside this class Item_Material is the list of templates, so the leading :: is needed to
    // reach the pickup's type.
    if (::Item_Material* m = n->get<::Item_Material>()) {
        m->MATERIAL_INDEX = material;
        m->MATERIAL_NUMB = count;
    }
}

void ItemManager::Make_Drop_Item_Chest(int chest_kind, int material, eng::Vec2 pos, bool lobby) {
    // Chests drop in the lobby alone, so a call for the battle scene ends here.
    if (!lobby) return;
    eng::Node* n = spawn(entry(Item_Chest, chest_kind, "chest"), pos);
    if (n == nullptr) return;
    if (::Item_Mat_Chest* c = n->get<::Item_Mat_Chest>()) c->MATERIAL_INDEX = material;
}

namespace {

int weapon_rarity(int weapon) {
    const DataBaseScript_Eq* eq = DataBaseScript_Eq::instance;
    // Without the table, and when the lookup fails, the rarity is 1, so the blueprint still has a
    // template to drop as long as entry 1 exists.
    if (eq == nullptr) return 1;
    return rule_safe::call([&] { return eq->Get_Rare_Weapon(weapon); }, 1, "blueprint rarity");
}

}  // namespace

void ItemManager::Make_Drop_Item_Scroll(int weapon, eng::Vec2 pos, bool lobby) {
    eng::Node* n = spawn(entry(lobby ? Item_Scroll : Item_Scroll_Hunting, weapon_rarity(weapon), "blueprint"), pos);
    if (n == nullptr) return;
    if (::Item_Scroll* s = n->get<::Item_Scroll>()) s->WEAPON_INDEX = weapon;
}

void ItemManager::Make_Scroll_Lobby(int weapon) {
    const std::string& t = entry(Item_Scroll, weapon_rarity(weapon), "blueprint");
    if (t.empty()) return;
    eng::Node* n = world().instantiate(t, Scroll_Home);
    if (n != nullptr) world().send(n, "Set_Material", weapon);
}

eng::Vec2 ItemManager::next_reward_spot() {
    // Rewards of successive level-ups take turns over five spots across the
    // field, so pickups still waiting for a tap never lie on one another (a
    // weapon pickup is 0.7 wide); a drone at the outer ones (1.7 wide) stays
    // clear of the side buttons. The turns go low, high, low, ...: two
    // drones of level-ups in a row (the fifth and the first too) never touch.
    static constexpr eng::Vec2 kSpots[] = {
        {0.0f, kLowRow}, {-0.8f, kHighRow}, {0.8f, kLowRow}, {-1.6f, kHighRow}, {1.72f, kLowRow}};
    const eng::Vec2 spot = kSpots[reward_turn_ % std::size(kSpots)];
    ++reward_turn_;
    return Drone_Home + spot;
}

// Without a supply drone template the drone's drop lands at once at the
// drone's drop point, so a level reward is never lost. A credited reward is
// already in the record: its pickup (or the drone carrying it) is told it is
// only the reward's picture.
void ItemManager::Make_Weapon_Lobby(int weapon, bool credited) { spawn_weapon_reward(weapon, credited, false); }

void ItemManager::spawn_weapon_reward(int weapon, bool credited, bool listed) {
    const std::string& t = Drone_Item_Weapon.empty() ? Item_Weapon : Drone_Item_Weapon;
    // Checked before next_reward_spot, so a missing template uses up no turn.
    if (t.empty()) return;
    eng::Node* n = world().instantiate(t, next_reward_spot());
    if (n == nullptr) return;
    // The flags go before Set_Material, so the receiver already knows how the reward stands when
    // its weapon number arrives.
    if (credited) world().send(n, "Set_Picture_Only", true);
    if (listed) world().send(n, "Set_Listed", true);
    world().send(n, "Set_Material", weapon);
}

void ItemManager::Make_Material_Lobby(const std::vector<int>& mat_and_count, bool credited) {
    if (mat_and_count.size() < 2) {
        eng::log_error("ItemManager: a material drone needs {material, count}");
        return;
    }
    const eng::Vec2 home = next_reward_spot();
    if (Drone_Item_Material.empty()) {
        eng::Random& r = world().random();
        // One pickup is made for each piece, spread up to 1.5 to either side of the spot; a count
        // of 0 or less makes none.
        for (int i = 0; i < mat_and_count[1]; ++i) {
            const eng::Vec2 at = home + eng::Vec2{r.range(-1.5f, 1.5f), 0.0f};
            if (eng::Node* p = spawn(entry(Item_Material, mat_and_count[0], "material"), at)) {
                if (credited) world().send(p, "Set_Picture_Only", true);
                world().send(p, "Set_Material", mat_and_count[0]);
            }
        }
        return;
    }
    eng::Node* n = world().instantiate(Drone_Item_Material, home);
    if (n == nullptr) return;
    if (credited) world().send(n, "Set_Picture_Only", true);
    world().send(n, "Set_Mat_Index", mat_and_count[0]);
    world().send(n, "Set_Mat_Number", mat_and_count[1]);
}

// ---------------------------------------------------------------- effects

void ItemManager::Make_Fx_Hit_Condition(int status, eng::Vec2 pos) {
    // Status 0 means a hit without one, so it ends here quietly and isn't logged as a bad index.
    if (status <= 0) return;
    spawn(entry(FX_HIT_CONDITION, status, "status hit effect"), pos);
}

void ItemManager::Make_Fx_Hit_Desbox(eng::Vec2 pos) { spawn(FX_HIT_DESBOX, pos); }

void ItemManager::Make_Fx_Hit_Critical(eng::Vec2 pos) { spawn(entry(FX_HIT_CRI, 0, "critical hit effect"), pos); }

// The four shield effects follow the 2D effect setting; the status, box and critical ones above
// don't ask it.
void ItemManager::Make_Fx_Hit_Shield(eng::Vec2 pos) {
    if (Check_Effect_2D()) spawn(FX_HIT_SD_NORMAL, pos);
}
void ItemManager::Make_Fx_Hit_Shield_Critical(eng::Vec2 pos) {
    if (Check_Effect_2D()) spawn(FX_HIT_SD_CRITICAL, pos);
}
void ItemManager::Make_Fx_Hit_Shield_Dam1(eng::Vec2 pos) {
    if (Check_Effect_2D()) spawn(FX_HIT_SD_DAM_1, pos);
}
void ItemManager::Make_Fx_Hit_Shield_DivDam(eng::Vec2 pos) {
    if (Check_Effect_2D()) spawn(FX_HIT_SD_DIVDAM, pos);
}
