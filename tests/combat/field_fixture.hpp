#pragma once
// The lobby battlefield without the hero: the wallet controller over a new
// game (the wallet fixture), the shipped rule book and tables as the game's
// instances, 2D physics, every battlefield template, the drop spawner and
// the feedback hub. Helpers count live objects by template name.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/CombatTemplates.hpp"
#include "combat/EffectManager.hpp"
#include "combat/Enemy_InGame.hpp"
#include "combat/ItemManager.hpp"
#include "combat/Items.hpp"
#include "engine/instance.hpp"
#include "engine/physics_world.hpp"
#include "tests/combat/wallet_fixture.hpp"

namespace field_fixture {

class Field : public wallet_fixture::Lobby {
protected:
    ItemManager* items = nullptr;
    EffectManager* fx = nullptr;
    EffectManager_GetItem* get_item = nullptr;
    eng::Registration<DataBaseScript> book_registration;
    eng::Registration<DataBaseScript_Eq> eq_registration;
    eng::Registration<DataBaseScript_Etc> etc_registration;
    eng::Registration<DataTableManager> tables_registration;

    void SetUp() override {
        wallet_fixture::Lobby::SetUp();
        book_registration.enter(world, db.get());
        eq_registration.enter(world, eq.get());
        etc_registration.enter(world, etc.get());
        tables_registration.enter(world, &wallet_fixture::shipped_tables());
        eng::install_physics(world);
        combat_templates::register_all(world, GameScript_GSM::kMaterials, 45);
        eng::Node* im = world.create("ItemManager");
        items = im->add<ItemManager>();
        combat_templates::fill_item_manager(*items, GameScript_GSM::kMaterials);
        eng::Node* fm = world.create("EffectManager");
        fx = fm->add<EffectManager>();
        combat_templates::fill_effect_manager(*fx);
        get_item = fm->add<EffectManager_GetItem>();
        get_item->UI_GET_GEM = {"Toast_GetGem"};
        get_item->UI_GET_Material = {"Toast_GetMat"};
    }
    void TearDown() override {
        book_registration.leave();
        eq_registration.leave();
        etc_registration.leave();
        tables_registration.leave();
        wallet_fixture::Lobby::TearDown();
    }

    // The controller with the zombie templates; its start step brings the
    // first zombie of the selected lure 0.1 s later.
    GameScript_GSM& make_field_gsm() {
        GameScript_GSM& g = make_gsm();
        for (int z = 0; z < 45; ++z) g.EnemyOb.push_back(combat_templates::zombie(z));
        return g;
    }
    // Steps until the controller's zombie is on the field and can be hit.
    Enemy_InGame* wait_zombie() {
        for (int i = 0; i < 120; ++i) {
            world.step(1.0f / 60.0f);
            if (eng::Node* z = gsm->current_monster()) {
                auto* e = z->get<Enemy_InGame>();
                if (e != nullptr && e->hittable()) return e;
            }
        }
        return nullptr;
    }

    std::vector<eng::Node*> live(const std::string& name) const {
        std::vector<eng::Node*> out;
        collect(name, world.roots(), out);
        return out;
    }
    int count_live(const std::string& name) const { return static_cast<int>(live(name).size()); }
    // Live objects whose name starts with the prefix.
    int count_prefix(const std::string& prefix) const {
        int n = 0;
        for (eng::Node* r : world.roots()) {
            if (!r->is_destroyed() && r->name().rfind(prefix, 0) == 0) ++n;
        }
        return n;
    }

private:
    static void collect(const std::string& name, const std::vector<eng::Node*>& nodes, std::vector<eng::Node*>& out) {
        for (eng::Node* n : nodes) {
            if (n->is_destroyed()) continue;
            if (n->name() == name) out.push_back(n);
        }
    }
};

}  // namespace field_fixture
