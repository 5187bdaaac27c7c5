#include "combat/ScriptCommands_Combat.hpp"

#include <cstdio>
#include <ostream>
#include <string>

#include "combat/GameScript_GSM.hpp"
#include "combat/UI_Lobby_Header.hpp"
#include "engine/script.hpp"
#include "engine/world.hpp"
#include "ui/label.hpp"

namespace combat_commands {
namespace {

// Gold is a double; whole amounts print without a fraction.
std::string number(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.17g", v);
    return buf;
}

std::string shown(const eng::World& world, const ui::WidgetRef<ui::Label>& ref) {
    const ui::Label* l = ref.get(world);
    return l != nullptr ? "\"" + l->text() + "\"" : "-";
}

}  // namespace

void register_combat_commands(eng::ScriptRunner& runner) {
    runner.add_command("wallet", 0, 1, "wallet [save]           print the lobby wallet and the header (save first)",
                       [](eng::ScriptContext& ctx, const std::vector<std::string>& args) {
                           GameScript_GSM* g = GameScript_GSM::instance;
                           if (g == nullptr) return eng::ScriptResult::error("wallet: the lobby is not open");
                           if (!args.empty()) {
                               if (args[0] != "save") return eng::ScriptResult::error("wallet: unknown word " + args[0]);
                               g->PlayerData_Save(false);
                           }
                           ctx.out << "wallet gold " << number(g->Now_Gold()) << " gem " << g->Now_Gem() << " level "
                                   << g->LV << " exp " << g->EXP << " kills " << number(g->KILL_ENEMY) << '\n';
                           ctx.out << "header gold " << shown(ctx.world, g->Label_Gold) << " gem "
                                   << shown(ctx.world, g->Label_Gem);
                           if (const UI_Lobby_Header* h = g->Header.get(ctx.world)) {
                               ctx.out << " level " << shown(ctx.world, h->Label_LV) << " exp "
                                       << shown(ctx.world, h->Label_Exp);
                           }
                           ctx.out << '\n';
                           return eng::ScriptResult::ok();
                       });
}

}  // namespace combat_commands
