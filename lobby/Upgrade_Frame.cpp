/*
 * Builds the hero half of the lobby's upgrade menus in code and starts the building of the base
 * and accessory pages. The entry point puts the handlers and managers on the lobby frame's node,
 * then fills the content node of each page it finds with rows. A row is a node with a component
 * that holds its number and links to its labels, button and markers; the button carries that
 * number to a handler named by string on the frame's node. Ability rows are also collected in the
 * stats manager's list. A page that is absent or has no content is skipped, so the rest still gets
 * built.
 */
#include "lobby/Upgrade_Frame.hpp"

#include <string>
#include <vector>

#include "data/Table_Text.hpp"
#include "data/text_ids.hpp"
#include "engine/world.hpp"
#include "lobby/GameScript_UI.hpp"
#include "lobby/UIEF_Frame.hpp"
#include "lobby/UIEF_W_Script.hpp"
#include "lobby/UI_Page.hpp"
#include "lobby/Upgrade_Ability_Kinds.hpp"
#include "lobby/Upgrade_Actions.hpp"
#include "lobby/Upgrade_Layout.hpp"
#include "lobby/Upgrade_Lists.hpp"
#include "lobby/Upgrade_Pages.hpp"
#include "lobby/Upgrade_Row.hpp"
#include "lobby/Upgrade_Rows_Hero.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/RuleSafe.hpp"
#include "ui/label.hpp"

namespace upgrade_frame {
namespace {

namespace t = text_ids::lang;
namespace i = text_ids::info;
using namespace upgrade_layout;

// Distance between the centres of neighbouring rows; with rows 88 high it leaves a gap of 8.
constexpr float kPitch = 96.0f;
constexpr float kHeight = 88.0f;

// Centre of row k, counted downwards from the top edge. The half pitch keeps row 0 inside the
// page: its centre lies 48 below kTop, that of row 1 lies 144 below.
eng::Vec2 row_at(int k) { return {0.0f, kTop - kPitch * 0.5f - kPitch * static_cast<float>(k)}; }

// Gives an empty name when no rule book is loaded; the empty string passed to the guarded call is
// its fallback, so a row can still be built without a name.
std::string material_name(int m) {
    const DataBaseScript* book = DataBaseScript::instance;
    if (book == nullptr) return {};
    return rule_safe::call([&] { return book->Get_Name_Material(m); }, std::string(), "material name");
}

// The name an ability row shows, by its kind's text.
std::string ability_name(int ab) {
    // The kind covers a run of ability numbers, and `ab - k.first` is the place within that run,
    // used below as a material number or a ticket index.
    const upgrade_abilities::Ability_Kind& k = upgrade_abilities::ability_kind(ab);
    using upgrade_abilities::Name_From;
    switch (k.name_from) {
        case Name_From::None: return {};
        case Name_From::Info: return info_text(k.name_id);
        case Name_From::Lang: return lang_text(k.name_id);
        case Name_From::Material: return info_text(k.name_id) + " (" + material_name(ab - k.first) + ")";
        case Name_From::Ticket: {
            // Hunting, boss raid, base defence, event: the cap, then the refill time.
            const int modes[4] = {t::MODE_HUNTING, t::BOSS_RAID, t::MODE_BASE_DEFENCE, t::EVENT};
            // Two abilities per mode, so the run must hold no more than eight: n = 4 gives
            // modes[2], base defence, with the cap text, and n = 5 the same mode with the refill
            // time.
            const int n = ab - k.first;
            return lang_text(modes[n / 2]) + " " +
                   lang_text(n % 2 == 0 ? t::ABILITY_TICKET_CAP : t::ABILITY_TICKET_TIME);
        }
    }
    // Reached only by a value outside the listed cases; the switch has no default.
    return {};
}

// The price's icon of an ability row.
std::string ability_icon(int ab) {
    const upgrade_abilities::Ability_Kind& k = upgrade_abilities::ability_kind(ab);
    // A kind without a fixed icon takes one by its place in the run: the fourth ability of such a
    // kind gets "m_3".
    return k.icon != nullptr ? std::string(k.icon) : "m_" + std::to_string(ab - k.first);
}

// Builds one ability row and returns its component, which the caller must add to the stats list
// itself. Value, level and price texts are not set here, only their labels are created and linked.
Btn_1_Ability* ability_row(ui::Builder& page, eng::Node* root, UIEF_W_Script* ef, int ab, eng::Vec2 at) {
    ui::Builder r = row(page, "Ability_" + std::to_string(ab), at, kHeight);
    // Without an effects script the row is still built, just not linked to a level-up effect.
    if (ef != nullptr) lobby::link_level_up_row(ef->LVUP_ABILITY, ab, *r.parent());
    auto* rw = r.parent()->add<Btn_1_Ability>();
    rw->Numb = ab;
    // The kind picks the handler, since abilities are paid in different currencies; a kind with
    // none passes an empty name.
    const char* handler = upgrade_abilities::ability_kind(ab).handler;
    rw->Label_Name = &label(r, "Label_Name", ability_name(ab), {-200.0f, 20.0f}, 20, 4).set_max_width(360.0f).node();
    rw->Label_Value = &label(r, "Label_Value", "", {-200.0f, -18.0f}, 18, 4).node();
    rw->Label_Lv = &label(r, "Label_Lv", "", {80.0f, 20.0f}, 18, 4).node();
    rw->Btn_Upgrade = int_button(r, "Btn_Upgrade", "btn_action", {270.0f, 0.0f}, {140.0f, 70.0f}, root,
                                 handler != nullptr ? handler : "", lang_text(t::UPGRADE), &rw->Sprite_Upgrade);
    // The price is built inside the button's own node, so it moves and hides together with the
    // button.
    ui::Builder up = r.in(rw->Btn_Upgrade.get(r.world()));
    rw->Label_UpgradePrice = price(up, ability_icon(ab));
    // Both markers take the button's place at x = 270, so the three are alternatives for one spot.
    rw->Btn_Max = marker(r, "Btn_Max", {270.0f, 0.0f}, lang_text(t::UI_MAX));
    rw->Btn_Locked = marker(r, "Btn_Locked", {270.0f, 0.0f}, lang_text(t::UI_LOCKED));
    return rw;
}

// Fills a skill's page with three rows: learning the skill at the top, then its two upgrade slots.
void skill_rows(ui::Builder& page, eng::Node* root, UIEF_W_Script* ef, int sk) {
    ui::Builder r = row(page, "Skill_" + std::to_string(sk), row_at(0), kHeight);
    auto* learn = r.parent()->add<Btn_Skill_Learn>();
    learn->Numb = sk;
    // Skills count from 0 in code and from 1 on screen.
    label(r, "Label_Name", lang_text(t::SKILL) + " " + std::to_string(sk + 1), {-250.0f, 20.0f}, 20, 4);
    learn->Label_NeedLv = &label(r, "Label_NeedLv", "", {-250.0f, -18.0f}, 16, 4).node();
    learn->Label_Cost = &label(r, "Label_Cost", "", {-80.0f, 20.0f}, 18, 4).node();
    learn->Label_Duration = &label(r, "Label_Duration", "", {-80.0f, -18.0f}, 18, 4).node();
    learn->Btn_Learn = int_button(r, "Btn_Learn", "btn_action", {270.0f, 0.0f}, {140.0f, 70.0f}, root, "tolearn_skill",
                                  lang_text(t::UI_LEARN), &learn->Sprite_Upgrade);
    ui::Builder in = r.in(learn->Btn_Learn.get(r.world()));
    learn->Label_BuyPrice = price(in, "Icon_Gold");
    learn->Btn_Learned = marker(r, "Btn_Learned", {270.0f, 0.0f}, lang_text(t::UI_LEARNED));
    learn->Btn_Locked = marker(r, "Btn_Locked", {270.0f, 0.0f}, lang_text(t::UI_LOCKED));

    // Each skill owns two neighbouring slots: skill 1 has 2 and 3, skill 3 has 6 and 7. These
    // numbers go to toupgrade_skill, so they must stay within 0..7.
    const int slots[2] = {sk < 3 ? 2 * sk : 6, sk < 3 ? 2 * sk + 1 : 7};
    // The first slot is the cooldown for every skill; the second is the duration for skills 0 to 2
    // and the damage for skill 3.
    const int names[2] = {i::STAT_SKILL_COOLDOWN, sk < 3 ? i::STAT_SKILL_DURATION : i::STAT_DAMAGE};
    for (int k = 0; k < 2; ++k) {
        // Row 0 holds the learn row, hence k + 1.
        ui::Builder u = row(page, "Skill_Up_" + std::to_string(slots[k]), row_at(k + 1), kHeight);
        if (ef != nullptr) lobby::link_level_up_row(ef->LVUP_SKILL, slots[k], *u.parent());
        auto* up = u.parent()->add<Btn_2_Ability_skillup>();
        up->Numb = slots[k];
        // The row keeps its skill beside its slot number, as the two differ: slot 5 belongs to
        // skill 2.
        up->Skill_Numb = sk;
        label(u, "Label_Name", info_text(names[k]), {-200.0f, 20.0f}, 20, 4);
        up->Label_Value = &label(u, "Label_Value", "", {-200.0f, -18.0f}, 18, 4).node();
        up->Label_Lv = &label(u, "Label_Lv", "", {80.0f, 20.0f}, 18, 4).node();
        up->Btn_Upgrade = int_button(u, "Btn_Upgrade", "btn_action", {270.0f, 0.0f}, {140.0f, 70.0f}, root,
                                     "toupgrade_skill", lang_text(t::UPGRADE), &up->Sprite_Upgrade);
        ui::Builder b = u.in(up->Btn_Upgrade.get(u.world()));
        up->Label_UpgradePrice = price(b, "Icon_Gold");
        up->Btn_Max = marker(u, "Btn_Max", {270.0f, 0.0f}, lang_text(t::UI_MAX));
        up->Btn_Locked = marker(u, "Btn_Locked", {270.0f, 0.0f}, lang_text(t::UI_LOCKED));
    }
}

// Both ends are included; a last below first gives an empty list.
std::vector<int> span(int first, int last) {
    std::vector<int> v;
    for (int n = first; n <= last; ++n) v.push_back(n);
    return v;
}

void hero_pages(eng::World& world, GameScript_UI& ui, Upgrade_Pages& pages, Lobby_0_Upgrade_Manager& stats) {
    eng::Node* root = &ui.node();
    // Page 0: the stat-point abilities (ability 99's row takes ability 0's
    // place once ability 0 is at its cap).
    if (UI_Page* page = ui.page("UI_1_1_IN_0"); page != nullptr && page->content() != nullptr) {
        ui::Builder b(world, page->content());
        const int abilities[4] = {0, 1, 2, 3};
        for (int k = 0; k < 4; ++k) {
            Btn_1_Ability* rw = ability_row(b, root, pages.effects, abilities[k], row_at(k));
            stats.Invens_Stats.push_back(rw);
            if (abilities[k] == 0) {
                stats.BTN_STAT_0_DAMUP = &rw->node();
                // Built at the same position as ability 0's row, so the two overlap unless one is
                // hidden. The manager gets both nodes to tell them apart.
                Btn_1_Ability* r99 = ability_row(b, root, pages.effects, 99, row_at(k));
                stats.Invens_Stats.push_back(r99);
                stats.BTN_STATE_99_DAMUP2 = &r99->node();
            }
        }
        // Claims are summed over the pages built, here and in the loops below, each taken once the
        // page's rows exist.
        pages.claims += page->claim();
    }
    // Page 1: gems, gold and materials 0..9; page 2: the material-35 and
    // material-39 bonuses. Abilities 33..39 have no level to buy.
    std::vector<int> gem_gold = span(4, 19);
    // Two spans leave out 33..39: 13 abilities from the first and 8 from the second, 21 rows on
    // page 2.
    std::vector<int> bonus = span(20, 32);
    for (int n : span(40, 47)) bonus.push_back(n);
    const std::vector<int>* lists[2] = {&gem_gold, &bonus};
    for (int p = 1; p <= 2; ++p) {
        UI_Page* page = ui.page("UI_1_1_IN_" + std::to_string(p));
        if (page == nullptr || page->content() == nullptr) continue;
        ui::Builder b(world, page->content());
        ui::Builder l = list(b, "Ability_List", kTop, kBottom, kPitch);
        // The list is given the pitch, so rows pass a zero position instead of row_at.
        for (int ab : *lists[p - 1]) stats.Invens_Stats.push_back(ability_row(l, root, pages.effects, ab, {}));
        pages.claims += page->claim();
    }
    for (int sk = 0; sk < 4; ++sk) {
        UI_Page* page = ui.page("UI_1_2_IN_" + std::to_string(sk));
        if (page == nullptr || page->content() == nullptr) continue;
        ui::Builder b(world, page->content());
        skill_rows(b, root, pages.effects, sk);
        pages.claims += page->claim();
    }
}

}  // namespace

// The order matters: the managers must exist before the page builders fill them, and the effects
// script must be set before the first row is made, as rows are linked to it while being built.
void build_upgrade_part(eng::World& world, GameScript_UI& ui) {
    ui.node().add<Upgrade_Actions>();
    auto* stats = ui.node().add<Lobby_0_Upgrade_Manager>();
    auto* lures = ui.node().add<Base_Manager>();
    auto* pages = ui.node().add<Upgrade_Pages>();
    pages->effects = lobby::interface_effects(ui);
    hero_pages(world, ui, *pages, *stats);
    build_base_pages(world, ui, *pages, *lures);
    build_accessory_pages(world, ui, *pages);
    // The pointer serves only the building above; clearing it keeps the long-lived component from
    // holding a script it does not own.
    pages->effects = nullptr;
}

}  // namespace upgrade_frame
