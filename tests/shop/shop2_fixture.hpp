#pragma once
// The real lobby with the shop, its draw pages and the crafting rows, on the
// shipped tables: the wallet, the record and the world's random source are
// the real ones, and tests queue the rolls they need.

#include <string>
#include <vector>

#include "combat/GameScript_GSM.hpp"
#include "data/DataManager.hpp"
#include "data/DataStreamManager.hpp"
#include "engine/node.hpp"
#include "lobby/State_Manager.hpp"
#include "lobby/Upgrade_Frame.hpp"
#include "progression/Draw_Templates.hpp"
#include "progression/Weapon_Screen_Layout.hpp"
#include "shop/Craft_Rows_Frame.hpp"
#include "shop/Shop_Draws_Frame.hpp"
#include "shop/Shop_Frame.hpp"
#include "tests/progression/screen_fixture.hpp"
#include "ui/label.hpp"
#include "ui/sprite.hpp"

namespace shop2_test {

struct Shop : screen_test::Screens {
    Shop()
        : screen_test::Screens({upgrade_frame::build_upgrade_part, progression::build_weapon_part,
                                shop::build_shop_part, shop::build_draws_part, shop::build_craft_part}) {
        // The result popups, as the binary registers them.
        draw_templates::register_draw_templates(*world);
    }

    GameScript_GSM& gsm() { return *GameScript_GSM::instance; }
    eng::Random& rnd() { return world->random(); }
    DataStreamManager& timers() { return *world->services().get<DataStreamManager>(); }
    void gate(bool open) { State_Manager::instance->UI_ACTIVE = open; }

    // Opens the lobby with the wallet holding these amounts.
    void open_with(int gems, double gold) {
        open();
        set_wallet(gems, gold);
    }
    void set_wallet(int gems, double gold) {
        gsm().Minus_Gem(gsm().Now_Gem());
        gsm().GetGem_no_Save(gems);
        gsm().Minus_Gold(gsm().Now_Gold());
        gsm().GetGold_Double(gold);
    }
    void set_material(int m, int n) { gsm().Minus_Material(m, gsm().Now_Material(m)), gsm().Plus_Material(m, n); }

    eng::Node* find(const std::string& path) const { return world->find_path(path); }
    // Every node of that name, shown or not, in tree order.
    std::vector<eng::Node*> find_all(const std::string& name) const {
        std::vector<eng::Node*> out;
        std::vector<eng::Node*> todo(world->roots().rbegin(), world->roots().rend());
        while (!todo.empty()) {
            eng::Node* n = todo.back();
            todo.pop_back();
            if (n->name() == name) out.push_back(n);
            for (auto it = n->children().rbegin(); it != n->children().rend(); ++it) todo.push_back(*it);
        }
        return out;
    }
    // The behaviour of that type on the first node of that name.
    template <class T>
    T* named(const std::string& name) const {
        for (eng::Node* n : find_all(name)) {
            if (auto* b = n->get<T>()) return b;
        }
        return nullptr;
    }
    static std::string text(ui::Label* l) { return l != nullptr ? l->text() : std::string("<none>"); }
    static float alpha(ui::Sprite* s) { return s != nullptr ? s->alpha() : -1.0f; }
    // The newest live root of that name (a result popup), or nullptr.
    eng::Node* last_root(const std::string& name) const {
        eng::Node* found = nullptr;
        for (eng::Node* r : world->roots()) {
            if (r->name() == name && !r->is_destroyed()) found = r;
        }
        return found;
    }
    // Result popups spawned since the start (roots with this name).
    int popups(const std::string& name) const {
        int n = 0;
        for (eng::Node* r : world->roots()) n += r->name() == name && !r->is_destroyed() ? 1 : 0;
        return n;
    }
};

}  // namespace shop2_test
