/*
 * Takes a hit on the fence from message to picture. The constructor binds the "getdamage" message,
 * and start() reads the miss and block percents that the rolls use. A hit that passes the guards
 * and both rolls is handed to Battle_Links, and the fence is then redrawn from the HP that
 * Battle_Links reports, since the wall keeps no HP of its own.
 */
#include "modes/Wall_Ob.hpp"

#include <algorithm>
#include <string>

#include "combat/ItemManager.hpp"
#include "engine/node.hpp"
#include "engine/random.hpp"
#include "engine/routine.hpp"
#include "engine/sprite.hpp"
#include "engine/world.hpp"
#include "modes/Battle_Links.hpp"
#include "modes/Sprite_Flash.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/RuleSafe.hpp"

Wall_Ob::Wall_Ob() { on_message("getdamage", &Wall_Ob::getdamage); }

void Wall_Ob::start() {
    // With no DataBaseScript instance both percents keep their 0 from the header.
    if (const DataBaseScript* book = DataBaseScript::instance) {
        Player_Miss = rule_safe::call([&] { return book->Get_Total_Player_Miss(); }, 5.0f, "wall miss");
        Player_Block = rule_safe::call([&] { return book->Get_Total_Player_Block(); }, 1.0f, "wall block");
    }
}

void Wall_Ob::getdamage(int damage) {
    if (Invincibility || !Battle_Links::is_playing()) return;
    eng::Node* at = Pos_Body.get(world());
    const eng::Vec2 pos = at != nullptr ? at->position() : node().position();
    eng::Random& rnd = world().random();
    Random_Miss = rnd.range(0.0f, 100.0f);
    // With Player_Miss at 5, a draw of 3.2 misses and 5.1 goes on to the block roll, so the block
    // percent applies only to hits that did not miss.
    if (Random_Miss <= Player_Miss) {
        if (ItemManager* m = ItemManager::instance) m->Make_Txt_Miss(pos);
        return;
    }
    Random_Block = rnd.range(0.0f, 100.0f);
    if (Random_Block <= Player_Block) {
        if (ItemManager* m = ItemManager::instance) m->Make_Txt_Block(pos);
        return;
    }
    start_routine(Invincible(), "Invincible");
    Battle_Links* links = Battle_Links::instance;
    // A negative damage counts as 0, so a hit cannot raise the HP.
    if (links != nullptr) links->Get_Damage(damage < 0 ? 0 : damage);
    for (Sprite_Flash* f : damageFlashScript) {
        if (f != nullptr) f->Flash(1.0f, 0.0f);
    }
    if (links != nullptr) show_damage(links->Player_Hp(), links->Max_Hp());
    const bool fallen = links != nullptr && links->Player_Hp && links->Player_Hp() <= 0;
    if (fallen && !Game_End) {
        if (!FX_DIE.empty()) {
            if (eng::Node* fx = world().instantiate(FX_DIE, node().position())) fx->set_rotation(node().rotation());
        }
        Game_End = true;
    }
}

void Wall_Ob::show_damage(int hp, int max_hp) {
    int stage = 0;
    // Without a positive maximum the fence is shown whole, which also avoids dividing by zero. The
    // limits belong to the more damaged picture: of 1000 HP, 751 gives stage 0, 750 stage 1, 500
    // stage 2 and 250 stage 3.
    if (max_hp > 0) {
        const double left = static_cast<double>(std::max(hp, 0)) / static_cast<double>(max_hp);
        stage = left > 0.75 ? 0 : left > 0.5 ? 1 : left > 0.25 ? 2 : 3;
    }
    const std::string name = "bg_fence_" + std::to_string(stage);
    for (eng::Sprite* s : WallOb) {
        if (s != nullptr && s->sprite_name() != name) s->set_sprite_name(name);
    }
}

eng::Routine Wall_Ob::Invincible() {
    Invincibility = true;
    co_await eng::wait_seconds(1.0f);
    Invincibility = false;
}
