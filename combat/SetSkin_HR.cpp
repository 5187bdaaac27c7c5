/*
 * Switches the visible variant of each body part and of the gun, and sets the drawing order of
 * their sprites. SetSkin_HR forwards each request to the components its references lead to,
 * skipping any that do not resolve. Choosing a variant also records its node in Sprite_Depth, and
 * the depth methods act on that node alone. Set the depth after choosing the skin and gun, and
 * again after a change, because a newly shown variant is not given the order set earlier.
 */
#include "combat/SetSkin_HR.hpp"

#include <string>

#include "engine/log.hpp"
#include "engine/sprite.hpp"

namespace {

// The variant to show for an index from the save: the index itself when it
// has an object, else the last one (logged); -1 when there are none.
int variant_index(const std::vector<NodeRef>& list, int index, const char* what) {
    if (list.empty()) return -1;
    // The sign is tested before the cast, since a negative index would turn into a huge unsigned
    // value. With three variants, index 1 stays 1, while 7 and -2 both give 2.
    if (index >= 0 && static_cast<std::size_t>(index) < list.size()) return index;
    eng::log_warn(std::string(what) + " " + std::to_string(index) + " has no look; showing the last one");
    return static_cast<int>(list.size()) - 1;
}

void show_only(const eng::World& world, const std::vector<NodeRef>& list, int index) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Each variant is set on or off in one pass, so an index of -1 matches none and hides them
        // all.
        if (eng::Node* n = list[i].get(world)) n->set_active(static_cast<int>(i) == index);
    }
}

}  // namespace

eng::Sprite* sprite_of(const eng::World& world, const NodeRef& ref) {
    eng::Node* n = ref.get(world);
    return n != nullptr ? n->get<eng::Sprite>() : nullptr;
}

void SetSkin_num::SetSkin(int index_) {
    const int i = variant_index(SkinOb, index_, "skin");
    show_only(world(), SkinOb, i);
    shown_ = i;
    // With no variants, Sprite_Depth keeps whatever it referred to before.
    if (i >= 0) Sprite_Depth = SkinOb[static_cast<std::size_t>(i)];
}

void SetSkin_num::SetDepth(int d) {
    eng::Sprite* s = sprite_of(world(), Sprite_Depth);
    if (s == nullptr) return;
    s->set_sorting_order(d);
    for (const NodeRef& under : Sprite_Depth_Unders) {
        if (eng::Sprite* u = sprite_of(world(), under)) u->set_sorting_order(d - 1);
    }
}

void SetSkin_num::to_All_Deactive() { show_only(world(), SkinOb, -1); }

void Gun_Select_Object::SetGun(int index_) {
    // This keeps the number asked for, even when the last weapon object is shown in its place;
    // shown_ in SetSkin_num holds the variant actually displayed.
    Gunnumb_ = index_;
    const int i = variant_index(GUN_OB, index_, "weapon");
    show_only(world(), GUN_OB, i);
    if (i >= 0) Sprite_Depth = GUN_OB[static_cast<std::size_t>(i)];
}

void Gun_Select_Object::SetDepth(int d) {
    if (eng::Sprite* s = sprite_of(world(), Sprite_Depth)) s->set_sorting_order(d);
}

void Gun_Select_Object::to_All_Deactive() { show_only(world(), GUN_OB, -1); }

SetSkin_num* SetSkin_HR::part(const NodeRef& ref) const {
    eng::Node* n = ref.get(world());
    return n != nullptr ? n->get<SetSkin_num>() : nullptr;
}

void SetSkin_HR::SetSkin(int index_) {
    for (const NodeRef* r : {&Ob_Head, &Ob_Body, &Ob_Arm_Right, &Ob_Arm_Left, &Ob_Foot_Right, &Ob_Foot_Left}) {
        if (SetSkin_num* p = part(*r)) p->SetSkin(index_);
    }
}

void SetSkin_HR::SetGun(int index_) {
    eng::Node* n = Ob_Guns.get(world());
    if (Gun_Select_Object* g = n != nullptr ? n->get<Gun_Select_Object>() : nullptr) g->SetGun(index_);
}

// The offsets leave gaps because each part may also place sprites one below its own. For d = 10
// the right arm gets 8, the feet 9, the body 10, the head 12, the left arm 14 and the gun 16, with
// the head's lower sprites at 11.
void SetSkin_HR::SetDepth_Setting(int default_depth_) {
    const int d = default_depth_;
    if (SetSkin_num* p = part(Ob_Body)) p->SetDepth(d);
    if (SetSkin_num* p = part(Ob_Head)) p->SetDepth(d + 2);
    if (SetSkin_num* p = part(Ob_Arm_Left)) p->SetDepth(d + 4);
    if (SetSkin_num* p = part(Ob_Arm_Right)) p->SetDepth(d - 2);
    if (SetSkin_num* p = part(Ob_Foot_Right)) p->SetDepth(d - 1);
    if (SetSkin_num* p = part(Ob_Foot_Left)) p->SetDepth(d - 1);
    eng::Node* n = Ob_Guns.get(world());
    if (Gun_Select_Object* g = n != nullptr ? n->get<Gun_Select_Object>() : nullptr) g->SetDepth(d + 6);
}
