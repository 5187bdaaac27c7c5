#include "lobby/Upgrade_Frame.hpp"

#include <exception>
#include <string>

#include "data/DataTableManager.hpp"
#include "data/FontManager.hpp"
#include "data/text_ids.hpp"
#include "engine/log.hpp"
#include "engine/world.hpp"
#include "lobby/GameScript_UI.hpp"
#include "lobby/UI_Message_Buttons.hpp"
#include "lobby/UI_Page.hpp"
#include "lobby/Upgrade_Actions.hpp"
#include "lobby/Upgrade_Lists.hpp"
#include "lobby/Upgrade_Rows_Hero.hpp"
#include "ui/builder.hpp"
#include "ui/label.hpp"
#include "ui/sprite.hpp"

namespace upgrade_frame {
namespace {

namespace t = text_ids::lang;

// Page geometry (menu-local units), as the other menus' rows.
constexpr float kTop = 268.0f;
constexpr float kPitch = 96.0f;
constexpr float kWidth = 704.0f;
constexpr float kHeight = 88.0f;
const ui::Color kRowBack = ui::Color::from_bytes(58, 52, 78);
const ui::Color kLockShade = ui::Color::from_bytes(20, 18, 28, 220);

// This component keeps the pages it fills claimed while it lives.
class Upgrade_Pages : public eng::Behaviour {
public:
    eng::HookHandles claims;
};

std::string lang(int id) {
    if (const DataTableManager* tables = DataTableManager::Instance) {
        try {
            return tables->GetLanguageData(id);
        } catch (const std::exception& e) {
            eng::log_error(std::string("upgrade menu: ") + e.what());
        }
    }
    return {};
}

std::string info(int id) {
    if (const DataTableManager* tables = DataTableManager::Instance) {
        try {
            return tables->GetInfortextData(id);
        } catch (const std::exception& e) {
            eng::log_error(std::string("upgrade menu: ") + e.what());
        }
    }
    return {};
}

ui::Label& label(ui::Builder& b, const std::string& name, const std::string& s, eng::Vec2 at, int size, int depth) {
    ui::Label& l = b.label(name, s, at, size);
    FontManager::apply_font(l, FontManager::language(b.world()));
    l.set_depth(depth);
    return l;
}

// An integer button over its sprite, calling `handler` on the frame's node.
eng::Node* int_button(ui::Builder& b, const std::string& name, const std::string& sprite, eng::Vec2 at, eng::Vec2 size,
                      eng::Node* root, const std::string& handler, const std::string& caption, NodeRef* sprite_out) {
    ui::Sprite& s = b.sprite(name, sprite, at, size);
    s.set_depth(4);
    auto* m = s.node().add<BTN_MSG_INT>();
    m->set_size(size);
    m->set_depth(4);
    m->set_target(root);
    m->functionName = handler;
    ui::Builder in = b.in(&s.node());
    label(in, "Label", caption, {0.0f, 12.0f}, 16, 5);
    if (sprite_out != nullptr) *sprite_out = &s.node();
    return &s.node();
}

// A plain marker (maximum, learned, locked) over the button's place.
eng::Node* marker(ui::Builder& b, const std::string& name, const std::string& sprite, eng::Vec2 at,
                  const std::string& caption) {
    ui::Builder m = b.group(name, at);
    m.sprite("Back", sprite, {}, {120.0f, 62.0f}).set_color(kLockShade).set_depth(4);
    label(m, "Label", caption, {}, 18, 5);
    return m.parent();
}

eng::Vec2 row_at(int k) { return {0.0f, kTop - kPitch * 0.5f - kPitch * static_cast<float>(k)}; }

Btn_1_Ability* ability_row(ui::Builder& page, eng::Node* root, int ab, int k, const std::string& name,
                           const char* handler, const std::string& currency_icon) {
    ui::Builder r = page.group("Ability_" + std::to_string(ab), row_at(k));
    r.sprite("Back", "bg_row", {}, {kWidth, kHeight}).set_color(kRowBack).set_depth(2);
    auto* row = r.parent()->add<Btn_1_Ability>();
    row->Numb = ab;
    row->Label_Name = &label(r, "Label_Name", name, {-200.0f, 20.0f}, 20, 4).node();
    row->Label_Value = &label(r, "Label_Value", "", {-200.0f, -18.0f}, 18, 4).node();
    row->Label_Lv = &label(r, "Label_Lv", "", {40.0f, 20.0f}, 18, 4).node();
    row->Btn_Upgrade = int_button(r, "Btn_Upgrade", "btn_ok", {270.0f, 0.0f}, {140.0f, 70.0f}, root, handler,
                                  lang(t::UPGRADE), &row->Sprite_Upgrade);
    ui::Builder up = r.in(row->Btn_Upgrade.get(r.world()));
    up.sprite("Icon", currency_icon, {-40.0f, -16.0f}, {22.0f, 22.0f}).set_depth(5);
    row->Label_UpgradePrice = &label(up, "Label_UpgradePrice", "", {10.0f, -16.0f}, 16, 5).node();
    row->Btn_Max = marker(r, "Btn_Max", "btn_tab", {270.0f, 0.0f}, lang(t::UI_MAX));
    row->Btn_Locked = marker(r, "Btn_Locked", "bg_lock", {270.0f, 0.0f}, lang(t::UI_LOCKED));
    return row;
}

void skill_rows(ui::Builder& page, eng::Node* root, int sk) {
    ui::Builder r = page.group("Skill_" + std::to_string(sk), row_at(0));
    r.sprite("Back", "bg_row", {}, {kWidth, kHeight}).set_color(kRowBack).set_depth(2);
    auto* learn = r.parent()->add<Btn_Skill_Learn>();
    learn->Numb = sk;
    label(r, "Label_Name", lang(t::SKILL) + " " + std::to_string(sk + 1), {-250.0f, 20.0f}, 20, 4);
    learn->Label_NeedLv = &label(r, "Label_NeedLv", "", {-250.0f, -18.0f}, 16, 4).node();
    learn->Label_Cost = &label(r, "Label_Cost", "", {-80.0f, 20.0f}, 18, 4).node();
    learn->Label_Duration = &label(r, "Label_Duration", "", {-80.0f, -18.0f}, 18, 4).node();
    learn->Btn_Learn = int_button(r, "Btn_Learn", "btn_ok", {270.0f, 0.0f}, {140.0f, 70.0f}, root, "tolearn_skill",
                                  lang(t::UI_BUY), &learn->Sprite_Upgrade);
    ui::Builder in = r.in(learn->Btn_Learn.get(r.world()));
    in.sprite("Icon", "gold_icon_1", {-40.0f, -16.0f}, {22.0f, 22.0f}).set_depth(5);
    learn->Label_BuyPrice = &label(in, "Label_BuyPrice", "", {10.0f, -16.0f}, 16, 5).node();
    learn->Btn_Learned = marker(r, "Btn_Learned", "btn_tab", {270.0f, 0.0f}, lang(t::UI_OK));
    learn->Btn_Locked = marker(r, "Btn_Locked", "bg_lock", {270.0f, 0.0f}, lang(t::UI_LOCKED));

    const int slots[2] = {sk < 3 ? 2 * sk : 6, sk < 3 ? 2 * sk + 1 : 7};
    const int names[2] = {text_ids::info::STAT_SKILL_COOLDOWN,
                          sk < 3 ? text_ids::info::STAT_SKILL_DURATION : text_ids::info::STAT_DAMAGE};
    for (int i = 0; i < 2; ++i) {
        ui::Builder u = page.group("Skill_Up_" + std::to_string(slots[i]), row_at(i + 1));
        u.sprite("Back", "bg_row", {}, {kWidth, kHeight}).set_color(kRowBack).set_depth(2);
        auto* up = u.parent()->add<Btn_2_Ability_skillup>();
        up->Numb = slots[i];
        up->Skill_Numb = sk;
        label(u, "Label_Name", info(names[i]), {-200.0f, 20.0f}, 20, 4);
        up->Label_Value = &label(u, "Label_Value", "", {-200.0f, -18.0f}, 18, 4).node();
        up->Label_Lv = &label(u, "Label_Lv", "", {40.0f, 20.0f}, 18, 4).node();
        up->Btn_Upgrade = int_button(u, "Btn_Upgrade", "btn_ok", {270.0f, 0.0f}, {140.0f, 70.0f}, root,
                                     "toupgrade_skill", lang(t::UPGRADE), &up->Sprite_Upgrade);
        ui::Builder b = u.in(up->Btn_Upgrade.get(u.world()));
        b.sprite("Icon", "gold_icon_1", {-40.0f, -16.0f}, {22.0f, 22.0f}).set_depth(5);
        up->Label_UpgradePrice = &label(b, "Label_UpgradePrice", "", {10.0f, -16.0f}, 16, 5).node();
        up->Btn_Max = marker(u, "Btn_Max", "btn_tab", {270.0f, 0.0f}, lang(t::UI_MAX));
        up->Btn_Locked = marker(u, "Btn_Locked", "bg_lock", {270.0f, 0.0f}, lang(t::UI_LOCKED));
    }
}

struct AbilityDef {
    int ab;
    int name;  // info text
    const char* handler;
    const char* icon;
};

}  // namespace

void build_upgrade_part(eng::World& world, GameScript_UI& ui) {
    ui.node().add<Upgrade_Actions>();
    auto* stats = ui.node().add<Lobby_0_Upgrade_Manager>();
    ui.node().add<Base_Manager>();
    auto* pages = ui.node().add<Upgrade_Pages>();
    eng::Node* root = &ui.node();

    namespace i = text_ids::info;
    // Page 0: the stat-point abilities (ability 99's row takes ability 0's
    // place once ability 0 is at its cap); page 1: gems and gold; page 2:
    // the material-35 bonuses.
    const AbilityDef page_defs[3][6] = {
        {{0, i::ABILITY_ATTACK, "toupgrade_ability_LV", "icon_sp"},
         {1, i::ABILITY_CRIT_CHANCE, "toupgrade_ability_LV", "icon_sp"},
         {2, i::ABILITY_CRIT_DAMAGE, "toupgrade_ability_LV", "icon_sp"},
         {3, i::ABILITY_DOUBLE_SHOT, "toupgrade_ability_LV", "icon_sp"},
         {-1, 0, nullptr, nullptr},
         {-1, 0, nullptr, nullptr}},
        {{4, i::STAT_BULLETS, "toupgrade_ability_Gem", "gem_icon_1"},
         {5, i::STAT_RELOAD_SPEED, "toupgrade_ability_Gem", "gem_icon_1"},
         {9, i::STAT_DIVISION_DAMAGE, "toupgrade_ability_Gold", "gold_icon_1"},
         {-1, 0, nullptr, nullptr},
         {-1, 0, nullptr, nullptr},
         {-1, 0, nullptr, nullptr}},
        {{20, i::STAT_GOLD, "toupgrade_ability_Sliver", "m_35"},
         {21, i::STAT_ITEM_DROP, "toupgrade_ability_Sliver", "m_35"},
         {22, i::STAT_EXPERIENCE, "toupgrade_ability_Sliver", "m_35"},
         {23, i::STAT_CHEST_DROP, "toupgrade_ability_Sliver", "m_35"},
         {24, i::STAT_UPGRADE_SUCCESS, "toupgrade_ability_Sliver", "m_35"},
         {-1, 0, nullptr, nullptr}},
    };
    for (int p = 0; p < 3; ++p) {
        UI_Page* page = ui.page("UI_1_1_IN_" + std::to_string(p));
        if (page == nullptr || page->content() == nullptr) continue;
        ui::Builder b(world, page->content());
        for (int k = 0; k < 6; ++k) {
            const AbilityDef& d = page_defs[p][k];
            if (d.ab < 0) continue;
            Btn_1_Ability* row = ability_row(b, root, d.ab, k, info(d.name), d.handler, d.icon);
            stats->Invens_Stats.push_back(row);
            if (d.ab == 0) {
                stats->BTN_STAT_0_DAMUP = &row->node();
                Btn_1_Ability* r99 = ability_row(b, root, 99, k, info(d.name), d.handler, d.icon);
                stats->Invens_Stats.push_back(r99);
                stats->BTN_STATE_99_DAMUP2 = &r99->node();
            }
        }
        pages->claims += page->claim();
    }
    for (int sk = 0; sk < 4; ++sk) {
        UI_Page* page = ui.page("UI_1_2_IN_" + std::to_string(sk));
        if (page == nullptr || page->content() == nullptr) continue;
        ui::Builder b(world, page->content());
        skill_rows(b, root, sk);
        pages->claims += page->claim();
    }
}

}  // namespace upgrade_frame
