#pragma once
// A set of shotgun pellets: it only shares the packet out among its pellets
// (each pellet is its own carrier) and ends the whole set after 3 s.

#include <vector>

#include "combat/IAttack.hpp"
#include "combat/NodeRef.hpp"
#include "engine/behaviour.hpp"

class Bim_Shotgun : public eng::Behaviour, public IAttack {
public:
    std::vector<NodeRef> Bim_ob;  // the pellet objects (settings)
    int SP_TYPE = 0;
    int Persent_Sp = 0;

    void SET_DAMAGE(const Damage_Packet& getdam_int_) override;
    void SET_DIDIVE_DAM(int dam_) override;
    void setdam(int setdam_, int bool_critical_) override;
    void SetSp(int sp_index_, int sp_persent) override;

    void awake() override;
    void start() override;

    int pellet_count() const { return static_cast<int>(IAttack_Bims.size()); }
    const Damage_Packet& pellet_packet() const { return data_ins_; }
    int pellet_divide_damage() const { return outintdam_; }

private:
    eng::Routine End_Set();
    // Pellets still alive, in order.
    template <class F>
    void each_pellet(F&& f);

    struct Pellet {
        NodeRef node;
        IAttack* attack = nullptr;
    };
    std::vector<Pellet> IAttack_Bims;
    Damage_Packet data_ins_{};
    int outintdam_ = 0;
    int randnumb_ = 0;
};
