#pragma once
// The looks of the hero and of the mercenaries: six body parts and a gun,
// each switching between variant objects made beforehand (one per skin
// number, one per weapon number), and the sprite order that keeps the parts
// stacked. A variant index from the save that has no object shows the last
// variant, and is logged.

#include <vector>

#include "combat/NodeRef.hpp"
#include "engine/behaviour.hpp"

namespace eng {
class Sprite;
}

// One body part: its variants by skin number.
class SetSkin_num : public eng::Behaviour {
public:
    std::vector<NodeRef> SkinOb;               // one variant per skin number
    NodeRef Sprite_Depth;                      // the shown variant's sprite
    std::vector<NodeRef> Sprite_Depth_Unders;  // sprites drawn just below it

    // Hides every variant, shows variant index_ and takes its sprite.
    void SetSkin(int index_);
    // The shown sprite at d, the ones under it at d - 1; nothing before a variant was shown.
    void SetDepth(int d);
    void to_All_Deactive();

    int shown() const { return shown_; }

private:
    int shown_ = -1;
};

// The gun: one object per weapon number.
class Gun_Select_Object : public eng::Behaviour {
public:
    std::vector<NodeRef> GUN_OB;
    NodeRef Sprite_Depth;

    void SetGun(int index_);
    void SetDepth(int d);
    void to_All_Deactive();

    int gun() const { return Gunnumb_; }

private:
    int Gunnumb_ = -1;
};

class SetSkin_HR : public eng::Behaviour {
public:
    NodeRef Ob_Head, Ob_Body, Ob_Arm_Right, Ob_Arm_Left, Ob_Foot_Right, Ob_Foot_Left;  // SetSkin_num each
    NodeRef Ob_Guns;                                                                   // Gun_Select_Object

    // Every part shows skin index_, head first.
    void SetSkin(int index_);
    void SetGun(int index_);
    // Sprite orders around d: body d, head d + 2, left arm d + 4, right arm
    // d - 2, feet d - 1, gun d + 6.
    void SetDepth_Setting(int default_depth_);

private:
    SetSkin_num* part(const NodeRef& ref) const;
};

// The sprite on a node (nullptr when the node is gone or has none).
eng::Sprite* sprite_of(const eng::World& world, const NodeRef& ref);
