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
int Bim_Shotgun::share(int figure) const {
    const int count = pellet_count();
    return count > 0 ? figure / count : 0;
}

// Every pellet gets the same share of the packet (and the set's status), and
// of a divide damage; setdam only keeps its figure.
void Bim_Shotgun::armed(Armed what) {
    switch (what) {
        case Armed::Packet:
            data_ins_ = {share(Damage), Pass_Number, Critical_Bool};
            each_pellet([&](IAttack& a) {
                a.SET_DAMAGE(data_ins_);
                if (SP_TYPE > 0) a.SetSp(SP_TYPE, Persent_Sp);
            });
            break;
        case Armed::Divide:
            outintdam_ = share(Divive_Dam);
            each_pellet([&](IAttack& a) { a.SET_DIDIVE_DAM(outintdam_); });
            break;
        case Armed::Setdam: outintdam_ = Damage; break;
    }
}
