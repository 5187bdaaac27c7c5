#pragma once
// The scene's template lists for the hero's shots: bullets by the weapon
// table's bullet look, casings by its casing look, special bullets by status
// number (entry 0 unused) and muzzle flashes by its flash look. Settings of
// the scene builder; a look index outside a list names no template.

#include <string>
#include <vector>

#include "engine/behaviour.hpp"
#include "engine/instance.hpp"

class ObManager : public eng::Behaviour {
public:
    static eng::Instance<ObManager> instance;

    std::vector<std::string> OB_Bullet;
    std::vector<std::string> OB_Bullet_Empty;
    std::vector<std::string> OB_Bullet_Sp;
    std::vector<std::string> OB_Gunfire;

    void awake() override { registration_.enter(world(), this); }
    void on_destroy() override { registration_.leave(); }

    // The entry, or the empty name for an index outside the list.
    static const std::string& pick(const std::vector<std::string>& list, int index);
    // The allies' form: an index outside the list takes the last entry and
    // is logged as `what`; the empty name only for an empty list.
    static const std::string& pick_or_last(const std::vector<std::string>& list, int index, const char* what);

private:
    eng::Registration<ObManager> registration_;
};
