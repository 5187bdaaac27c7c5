/*
 * Runs a supply drone from arrival to removal and makes sure its load is given out once. Messages
 * set the load; start() then begins a chain of four routines, each waiting, acting and starting
 * the next: fly in, open and drop, leave, destroy. The drop and the hand-over on leaving the lobby
 * share dropped_, so whichever comes first shuts out the other. The load must be set before the
 * box opens.
 */
#include "combat/Drone_Ob.hpp"

#include <string>

#include "combat/GameScript_GSM.hpp"
#include "combat/ItemManager.hpp"
#include "combat/Items.hpp"
#include "engine/animator.hpp"
#include "engine/log.hpp"
#include "engine/random.hpp"
#include "engine/world.hpp"

Drone_Ob::Drone_Ob() {
    on_message("Set_Material", &Drone_Ob::Set_Material);
    on_message("Set_Mat_Index", &Drone_Ob::Set_Mat_Index);
    on_message("Set_Mat_Number", &Drone_Ob::Set_Mat_Number);
    on_message("Set_Picture_Only", &Drone_Ob::Set_Picture_Only);
    on_message("Set_Listed", &Drone_Ob::Set_Listed);
}

void Drone_Ob::start() {
    // Picture_Only is read here for the subscription, so it has to be set before start(). A
    // picture-only drone owes the wallet nothing and needs no hand-over.
    if (!Picture_Only) {
        if (GameScript_GSM* g = GameScript_GSM::instance) leaving_ = g->Leaving_Lobby().add(0, [this] { hand_over(); });
    }
    start_routine(Wait_Start(), "Wait_Start");
}

void Drone_Ob::show_box(bool open) {
    if (eng::Node* c = OB_CHEST_CLOSE.get(world())) c->set_active(!open);
    if (eng::Node* o = OB_CHEST_OPEN.get(world())) o->set_active(open);
}

void Drone_Ob::trigger(const char* name) {
    if (eng::Node* n = Ani_Dron.get(world())) {
        if (auto* a = n->get<eng::Animator>()) a->set_trigger(name);
    }
}

eng::Routine Drone_Ob::Wait_Start() {
    show_box(false);
    co_await eng::wait_seconds(kStartIt);
    trigger("STARTIT");
    start_routine(Wait_2(), "Wait_2");
}

eng::Routine Drone_Ob::Wait_2() {
    // The constants count from the start of the chain, so each routine waits only for the
    // difference to the previous one. Moving one moment leaves the later ones where they were.
    co_await eng::wait_seconds(kOpen - kStartIt);
    show_box(true);
    if (Bool_Mat_Drop) {
        DropItem_Material();
    } else {
        DropItem();
    }
    start_routine(Wait_3(), "Wait_3");
}

eng::Routine Drone_Ob::Wait_3() {
    co_await eng::wait_seconds(kEndIt - kOpen);
    show_box(true);
    trigger("ENDIT");
    start_routine(Wait_4(), "Wait_4");
}

eng::Routine Drone_Ob::Wait_4() {
    co_await eng::wait_seconds(kGone - kEndIt);
    node().destroy();
}

namespace {

eng::Vec2 drop_point(const eng::World& world, const NodeRef& pos, const eng::Node& self) {
    const eng::Node* p = pos.get(world);
    return p != nullptr ? p->position() : self.position();
}

}  // namespace

void Drone_Ob::DropItem() {
    if (dropped_) return;
    // Set before the spawn: from here on the pickup or the fallback below carries the weapon, and
    // hand_over() must not credit it again.
    dropped_ = true;
    ItemManager* m = ItemManager::instance;
    eng::Node* pickup =
        m != nullptr ? m->spawn_rot(m->Item_Weapon, drop_point(world(), Pos_Drop, node()), node().rotation()) : nullptr;
    if (pickup == nullptr) {
        // Nowhere to drop it: an uncredited weapon goes to the wallet as it is.
        if (!Picture_Only) keep_weapon_reward(world(), getweaponindex, Listed);
        return;
    }
    // The flags go out ahead of Set_Material; keep this order, as the pickup may need them when it
    // learns its index.
    if (Picture_Only) world().send(pickup, "Set_Picture_Only", true);
    if (Listed) world().send(pickup, "Set_Listed", true);
    world().send(pickup, "Set_Material", getweaponindex);
}

void Drone_Ob::DropItem_Material() {
    if (dropped_) return;
    dropped_ = true;
    ItemManager* m = ItemManager::instance;
    std::string tmpl;
    if (m != nullptr && !m->Item_Material.empty()) {
        const int last = static_cast<int>(m->Item_Material.size()) - 1;
        if (Mat_Index < 0 || Mat_Index > last) {
            eng::log_error("supply drone: no material template " + std::to_string(Mat_Index) + ", the last one drops");
        }
        // With five templates, an index of 7 or -1 uses template 4. Only the look falls back: the
        // pickups and the wallet are still given the original Mat_Index.
        tmpl = m->Item_Material[static_cast<std::size_t>(Mat_Index < 0 || Mat_Index > last ? last : Mat_Index)];
    }
    const eng::Vec2 at = drop_point(world(), Pos_Drop, node());
    // Counts the units that have no pickup yet. If Mat_Numb is 5 and the third spawn fails, two
    // pickups carry one unit each and the remaining 3 are credited directly below. With no manager
    // or no template, all 5 are.
    int left = Mat_Numb;
    eng::Random& r = world().random();
    for (int i = 0; i < Mat_Numb && m != nullptr && !tmpl.empty(); ++i) {
        // A random sideways offset keeps the pickups from all lying on one spot.
        eng::Node* p = m->spawn_rot(tmpl, at + eng::Vec2{r.range(-kDropSpread, kDropSpread), 0.0f}, node().rotation());
        if (p == nullptr) break;
        if (Picture_Only) world().send(p, "Set_Picture_Only", true);
        world().send(p, "Set_Material", Mat_Index);
        --left;
    }
    if (left > 0 && !Picture_Only) {
        if (GameScript_GSM* g = GameScript_GSM::instance) {
            g->Get_Materials(Mat_Index, left);
            g->PlayerData_Save(false);
        }
    }
}

// What was not credited at the level-up is handed to the wallet if the lobby
// goes (a scene change or the game closing) before the box opens; after the
// drop its pickups carry it.
void Drone_Ob::hand_over() {
    if (dropped_ || Picture_Only) return;
    dropped_ = true;
    if (!Bool_Mat_Drop) {
        keep_weapon_reward(world(), getweaponindex, Listed);
    } else if (GameScript_GSM* g = GameScript_GSM::instance) {
        // Nothing has been spawned at this point, so the full number is credited.
        g->Get_Materials(Mat_Index, Mat_Numb);
    }
}
