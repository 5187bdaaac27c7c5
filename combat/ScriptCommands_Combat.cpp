/*
 * Adds two script commands that report on the running lobby, each able to trigger one action
 * before it prints. Both reach the lobby through GameScript_GSM::instance and return an error when
 * it is null. An optional argument is checked and carried out first, so the printed text describes
 * the state after the action. The wallet report puts the stored amounts beside the label texts,
 * which lets a script compare the two, while the drone report walks the world's root nodes.
 */
#include "combat/ScriptCommands_Combat.hpp"

#include <cstdio>
#include <ostream>
#include <string>

#include "combat/Drone_Ob.hpp"
#include "combat/Drone_Ob_GEM.hpp"
#include "combat/GameScript_GSM.hpp"
#include "combat/UI_Lobby_Header.hpp"
#include "engine/camera.hpp"
#include "engine/script.hpp"
#include "engine/world.hpp"
#include "ui/label.hpp"

namespace combat_commands {
namespace {

// Gold is a double; whole amounts print without a fraction.
std::string number(double v) {
    char buf[64];
    // Seventeen significant digits let every double be read back exactly; the price is that 0.1
    // prints as 0.10000000000000001.
    std::snprintf(buf, sizeof buf, "%.17g", v);
    return buf;
}

std::string shown(const eng::World& world, const ui::WidgetRef<ui::Label>& ref) {
    // A label that no longer resolves prints as a bare dash, while an empty one prints as two
    // quotes, so the two cases stay distinct.
    const ui::Label* l = ref.get(world);
    return l != nullptr ? "\"" + l->text() + "\"" : "-";
}

// Where a node shows on the virtual screen, as the tap command takes it.
std::string on_screen(eng::World& world, const eng::Node* n) {
    const eng::Camera* cam = eng::Camera::main(world);
    if (n == nullptr || cam == nullptr) return "-";
    const eng::Vec2 p = cam->world_to_screen(n->position());
    // Adding 0.5 before the truncating cast rounds non-negative coordinates to the nearest
    // integer: 12.6 becomes 13.1 and prints as 13.
    return std::to_string(static_cast<int>(p.x + 0.5f)) + " " + std::to_string(static_cast<int>(p.y + 0.5f));
}

void print_drones(eng::World& world, std::ostream& out) {
    int n = 0;
    // Only root nodes are examined, so a drone component on a child node is not listed. Nodes
    // already marked destroyed can still be among the roots and are skipped.
    for (eng::Node* root : world.roots()) {
        if (root->is_destroyed()) continue;
        if (const Drone_Ob* d = root->get<Drone_Ob>()) {
            out << "supply drone "
                << (d->Bool_Mat_Drop ? "material " + std::to_string(d->Mat_Index) + " x" + std::to_string(d->Mat_Numb)
                                     : "weapon " + std::to_string(d->getweaponindex))
                << (d->Picture_Only ? " credited" : " uncredited") << (d->dropped() ? " dropped" : " carried") << '\n';
            ++n;
        } else if (const Drone_Ob_GEM* g = root->get<Drone_Ob_GEM>()) {
            out << "gem drone state " << g->State_This << (g->paid() ? " paid" : "") << " at "
                << on_screen(world, g->Drone_Object.get(world)) << '\n';
            ++n;
        }
    }
    if (n == 0) out << "no drones\n";
}

}  // namespace

void register_combat_commands(eng::ScriptRunner& runner) {
    runner.add_command(
        "wallet", 0, 1, "wallet [save]           print the lobby wallet and the header (save first)",
        [](eng::ScriptContext& ctx, const std::vector<std::string>& args) {
            GameScript_GSM* g = GameScript_GSM::instance;
            if (g == nullptr) return eng::ScriptResult::error("wallet: the lobby is not open");
            if (!args.empty()) {
                // An unknown word returns here, before anything is saved or printed.
                if (args[0] != "save") return eng::ScriptResult::error("wallet: unknown word " + args[0]);
                g->PlayerData_Save(false);
            }
            ctx.out << "wallet gold " << number(g->Now_Gold()) << " gem " << g->Now_Gem() << " level " << g->LV
                    << " exp " << g->EXP << " kills " << number(g->KILL_ENEMY) << '\n';
            ctx.out << "header gold " << shown(ctx.world, g->Label_Gold) << " gem " << shown(ctx.world, g->Label_Gem);
            if (const UI_Lobby_Header* h = g->Header.get(ctx.world)) {
                ctx.out << " level " << shown(ctx.world, h->Label_LV) << " exp " << shown(ctx.world, h->Label_Exp);
            }
            ctx.out << '\n';
            return eng::ScriptResult::ok();
        });
    runner.add_command(
        "drone", 0, 1, "drone [gem]             list the drones in flight; \"gem\" sends a gem drone first",
        [](eng::ScriptContext& ctx, const std::vector<std::string>& args) {
            if (GameScript_GSM::instance == nullptr) return eng::ScriptResult::error("drone: the lobby is not open");
            if (!args.empty()) {
                if (args[0] != "gem") return eng::ScriptResult::error("drone: unknown word " + args[0]);
                // A null result ends the command with an error, so the list is not printed in that
                // case.
                if (make_gem_drone(ctx.world) == nullptr)
                    return eng::ScriptResult::error("drone: no gem drone could be sent (one flies already?)");
            }
            print_drones(ctx.world, ctx.out);
            return eng::ScriptResult::ok();
        });
}

}  // namespace combat_commands
