#include "combat/Bim_Shotgun.hpp"

#include "engine/node.hpp"
#include "engine/world.hpp"

void Bim_Shotgun::awake() {
    IAttack_Bims.clear();
    for (const NodeRef& ref : Bim_ob) {
        eng::Node* n = ref.get(world());
        if (n == nullptr) continue;
        if (IAttack* a = n->get<IAttack>()) IAttack_Bims.push_back({ref, a});
    }
}

void Bim_Shotgun::start() { start_routine(End_Set(), "End_Set"); }

eng::Routine Bim_Shotgun::End_Set() {
    co_await eng::wait_seconds(3.0f);
    node().destroy();
}

template <class F>
void Bim_Shotgun::each_pellet(F&& f) {
    for (const Pellet& p : IAttack_Bims) {
        if (p.node.get(world()) != nullptr) f(*p.attack);
    }
}

// A set without pellets has nothing to share: its share is 0 rather than a
// division by zero.
void Bim_Shotgun::SET_DAMAGE(const Damage_Packet& p) {
    const int count = pellet_count();
    data_ins_ = {count > 0 ? p[damage_packet::kDamage] / count : 0, p[damage_packet::kPass],
                 p[damage_packet::kCritical]};
    each_pellet([&](IAttack& a) {
        a.SET_DAMAGE(data_ins_);
        if (SP_TYPE > 0) a.SetSp(SP_TYPE, Persent_Sp);
    });
}

void Bim_Shotgun::SET_DIDIVE_DAM(int dam_) {
    const int count = pellet_count();
    outintdam_ = count > 0 ? dam_ / count : 0;
    each_pellet([&](IAttack& a) { a.SET_DIDIVE_DAM(outintdam_); });
}

void Bim_Shotgun::setdam(int setdam_, int /*bool_critical_*/) { outintdam_ = setdam_; }

void Bim_Shotgun::SetSp(int sp_index_, int sp_persent) {
    if (sp_index_ <= 0) return;
    SP_TYPE = sp_index_;
    Persent_Sp = sp_persent;
}
