#pragma once
// The pickups the drop spawner and the drones create, and three kinds of
// debris. A pickup is pushed out by 2D physics in its start step, waits for
// a tap ("GetItem") or its own timer, credits its value once (the lobby's
// wallet, or the battle scene's result keeper when MODE_HUNTING is set) and
// removes itself; it also removes itself at the end of its life. A lobby
// pickup still lying when the lobby goes is credited then if it would have
// collected itself (and a gem or a weapon always): see credits_on_leave.

#include <functional>
#include <string>

#include "engine/behaviour.hpp"
#include "engine/hook.hpp"
#include "engine/vec2.hpp"

class ItemManager;

class Item_Pickup : public eng::Behaviour {
public:
    bool MODE_HUNTING = false;
    bool AUTO_GET = false;
    // The value is already credited (a level reward saved with its level-up):
    // collecting only shows it.
    bool Picture_Only = false;

    Item_Pickup();
    void Set_Picture_Only(bool on) { Picture_Only = on; }
    void start() override;
    void GetItem();
    bool collected() const { return collected_; }

protected:
    struct Push {
        int x0, x1, y0, y1;  // results x0..x1 and y0..y1, both ends included
    };
    // Per kind: push (none when empty), self-collection delay (< 0 none), life (< 0 none).
    virtual bool push(Push& p) const = 0;
    virtual float auto_delay() const = 0;
    virtual float life() const = 0;
    // Credit and feedback; false keeps the pickup (a weapon without room or
    // not credited).
    virtual bool collect() = 0;
    // A pickup whose value is not in the record yet and must not be lost
    // with the lobby (the scene changing, the run ending): credited without
    // feedback when the lobby goes. By default one that would collect itself
    // if the run went on; a pickup that waits for a tap goes with the lobby.
    virtual bool credits_on_leave() const { return !MODE_HUNTING && !Picture_Only && collects_itself(); }
    virtual void credit_on_leave() {}
    bool collects_itself() const { return auto_delay() >= 0.0f && (life() < 0.0f || auto_delay() <= life()); }

    ItemManager* items() const;
    void credit_sound_get_item() const;
    void credit_sound(int clip) const;
    void finish();

private:
    eng::Routine Wait_Timers();
    bool collected_ = false;
    bool done_ = false;
    eng::HookHandle leaving_;
};

class Item_Gold : public Item_Pickup {
public:
    int GETGOLD = 10;
    Item_Gold();
    void Set_Gold(int g) { GETGOLD = g; }

protected:
    bool push(Push& p) const override;
    float auto_delay() const override { return AUTO_GET ? 1.0f : -1.0f; }
    float life() const override { return 60.0f; }
    bool collect() override;
    void credit_on_leave() override;
};

class Item_Gem : public Item_Pickup {
public:
    int GETGEM = 10;
    Item_Gem();
    void Set_Gem(int g) { GETGEM = g; }

protected:
    bool push(Push& p) const override;
    float auto_delay() const override { return AUTO_GET ? 3.0f : -1.0f; }
    float life() const override { return 60.0f; }
    bool collect() override;
    bool credits_on_leave() const override { return !MODE_HUNTING; }
    void credit_on_leave() override;
};

class Item_Material : public Item_Pickup {
public:
    int MATERIAL_INDEX = 0;
    int MATERIAL_NUMB = 1;
    bool NotMove = false;
    Item_Material();
    void Set_Material(int m) { MATERIAL_INDEX = m; }
    void Set_Numb(int n) { MATERIAL_NUMB = n; }

protected:
    bool push(Push& p) const override;
    float auto_delay() const override { return MODE_HUNTING ? 2.0f : 10.0f; }
    float life() const override { return 300.0f; }
    bool collect() override;
    void credit_on_leave() override;
};

class Item_Mat_Chest : public Item_Pickup {
public:
    int MATERIAL_INDEX = 0;
    int MIN = 1;
    int MAX = 1;
    int GemDrop_Max = 1;
    Item_Mat_Chest();
    void Set_Material(int m) { MATERIAL_INDEX = m; }

protected:
    bool push(Push& p) const override;
    float auto_delay() const override { return MODE_HUNTING ? 1.0f : 180.0f; }
    float life() const override { return 3000.0f; }
    bool collect() override;
    // Opened where it lies: its materials and gems straight into the wallet.
    void credit_on_leave() override;

private:
    // What opening it gives: materials of MATERIAL_INDEX and gems.
    struct Contents {
        int materials = 0;
        int gems = 0;
    };
    Contents open_contents();
};

class Item_Scroll : public Item_Pickup {
public:
    int WEAPON_INDEX = 1;
    float Auto_Time = 0.0f;
    Item_Scroll();
    void start() override;
    void Set_Material(int w) { WEAPON_INDEX = w; }

protected:
    bool push(Push& p) const override;
    float auto_delay() const override { return AUTO_GET ? Auto_Time : -1.0f; }
    float life() const override { return 300.0f; }
    bool collect() override;
    void credit_on_leave() override;
};

class Item_Weapon : public Item_Pickup {
public:
    int MATERIAL_INDEX = 1;  // the weapon number
    // The weapon still waits in the stored list "Reward_Weapon_Wait": its
    // credit takes it off the list in the same commit.
    bool Listed = false;
    Item_Weapon();
    // Carries the weapon and shows its picture and stars.
    void Set_Material(int w);
    void Set_Listed(bool on) { Listed = on; }
    int star() const { return star_; }

protected:
    bool push(Push&) const override { return false; }
    float auto_delay() const override { return MODE_HUNTING ? 2.0f : 20.0f; }
    float life() const override { return -1.0f; }
    bool collect() override;
    bool credits_on_leave() const override { return !MODE_HUNTING && !Picture_Only; }
    void credit_on_leave() override;

private:
    int star_ = 1;
};

// An ejected shell: pushed up and left, gone after 3 s.
class Item_Bullet_Empty : public eng::Behaviour {
public:
    float Speed = 50.0f;
    void start() override;

private:
    eng::Routine Wait_Destroy();
};

// A thrown box without value; stays until the scene ends.
class Item_Chest : public eng::Behaviour {
public:
    void start() override;
};

// A thrown bone; with a dust template the dust appears WaitMake_Fx seconds later.
class Item_Zombie_Bone : public eng::Behaviour {
public:
    float WaitMake_Fx = 2.0f;
    std::string OB_FX_DUST;
    float Speed = 50.0f;
    void start() override;

private:
    eng::Routine Wait_Fx();
};

// A lobby weapon reward that was not credited yet goes into the inventory when
// there is room; otherwise it waits in the preference "Reward_Weapon_Wait"
// and flies again when the lobby next opens. One `listed` there already
// stays listed until it is credited. The caller saves.
void keep_weapon_reward(eng::World& world, int weapon, bool listed = false);

// Credits a weapon reward through `grant` (true when the weapon is in the
// record then). A `listed` one leaves the waiting list in the commit of the
// next save, the one that stores it credited, and stays listed when the grant
// fails. False when nothing was credited.
bool credit_weapon_reward(eng::World& world, int weapon, bool listed, const std::function<bool()>& grant);

// Pushes the node's body once (nothing without a body).
void push_body(eng::Node& node, eng::Vec2 force);
