#pragma once
// A set of shotgun pellets: it only shares the packet out among its pellets
// (each pellet is its own carrier) and ends the whole set after 3 s.

#include <vector>

#include "combat/Damage_Carrier.hpp"
#include "combat/NodeRef.hpp"

class Bim_Shotgun : public Damage_Carrier {
public:
    std::vector<NodeRef> Bim_ob;  // the pellet objects (settings)

    void awake() override;
    void start() override;

    int pellet_count() const { return static_cast<int>(IAttack_Bims.size()); }
    const Damage_Packet& pellet_packet() const { return data_ins_; }
    int pellet_divide_damage() const { return outintdam_; }

protected:
    // The set hits nothing itself: its status needs no roll.
    Arming arming() const override { return {.status_roll = false}; }
    void armed(Armed what) override;

private:
    eng::Routine End_Set();
    // One pellet's share of a figure.
    int share(int figure) const;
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
};
