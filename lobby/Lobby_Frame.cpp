// The lobby frame laid out with the toolkit (ui space: origin at the screen
// centre, y up, 720 x 1280). Every object the frame's fields point at carries
// the field's name as its node name, so scripts find it by that word.
//
//   GameScript_UI
//     UI_0_NORMAL
//       UI_ON_OFF_0     the battlefield's own widgets: hero HUD, shortcuts, hint, tooltip
//       UI_ON_OFF_1     the menu group: one panel UI_1_<n> per menu
//       Bottom_Bar      BTN_BOT_0 .. BTN_BOT_9
//     UI_1_TUTORIAL .. UI_7_REWARD_Video   the other top layers

#include "lobby/Lobby_Frame.hpp"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <utility>

#include "combat/GamePlay_Scene.hpp"
#include "combat/UI_Lobby_Header.hpp"
#include "data/DataTableManager.hpp"
#include "data/FontManager.hpp"
#include "data/Table_Text.hpp"
#include "data/text_ids.hpp"
#include "engine/anim_clip.hpp"
#include "engine/animator.hpp"
#include "engine/node.hpp"
#include "engine/render_warm_up.hpp"
#include "engine/sprite.hpp"
#include "engine/world.hpp"
#include "lobby/GameScript_UI.hpp"
#include "lobby/Lobby_Locks.hpp"
#include "lobby/Lobby_Shortcuts.hpp"
#include "lobby/Redon_Lobby.hpp"
#include "lobby/Tab_Caption.hpp"
#include "lobby/UI_Page.hpp"
#include "rules/RuleSettings.hpp"
#include "ui/builder.hpp"
#include "ui/button.hpp"
#include "ui/label.hpp"
#include "ui/panel.hpp"
#include "ui/sprite.hpp"
#include "ui/unavailable.hpp"

namespace lobby_frame {
namespace {

namespace t = text_ids::lang;

// Screen areas.
constexpr float kBarY = -595.0f;  // bottom bar centre line
constexpr float kBarHeight = 90.0f;
constexpr float kPanelTop = 454.0f;      // menus cover the screen from below the header ...
constexpr float kPanelBottom = -548.0f;  // ... to the bottom bar
constexpr float kTitleHeight = 56.0f;
constexpr float kRowHeight = 58.0f;
constexpr float kHudLift = 120.0f;  // the hero's skill buttons sit above the bottom bar

// Panel depths: the battlefield HUD is 10, the header 0.
constexpr int kMenuDepth = 30;
constexpr int kBarDepth = 35;
constexpr int kLayerDepth = 50;
// The quit question lies above every popup (the lobby's at 800, the hub's
// level-up and toasts below), so a popup that opens while it shows never
// takes the press meant for it; the fade and debug overlay stay above.
constexpr int kExitLayerDepth = 850;

struct Area {
    float left, right, top, bottom;
    float width() const { return right - left; }
    float height() const { return top - bottom; }
    eng::Vec2 centre() const { return {(left + right) * 0.5f, (top + bottom) * 0.5f}; }
    Area below(float h) const { return {left, right, top - h, bottom}; }
};

constexpr int kMenuTitles[GameScript_UI::kMenus] = {
    t::HERO,      t::WEAPON,     t::UI_SKINS, t::UI_BASE,   t::SHOP,       t::UI_BATTLE, t::UI_BOOKS,
    t::UI_QUESTS, t::UI_OPTIONS, t::UI_CRAFT, t::UI_STATUS, t::COLLECTION, t::EVENT,     t::MASTERY};

// A label with a text from a table (lang_text or info_text), in the player's
// language and its font. Set once here: a change of language loads the lobby again.
ui::Label& table_label(ui::Builder b, const std::string& name, eng::Vec2 at, int size, const std::string& text) {
    ui::Label& l = b.label(name, "", at, size);
    FontManager::apply_font(l, FontManager::language(b.world()));
    l.set_text(text);
    return l;
}

ui::Label& text_label(ui::Builder b, const std::string& name, int text_id, eng::Vec2 at, int size) {
    return table_label(b, name, at, size, lang_text(text_id));
}

class Layout {
public:
    Layout(eng::World& w, GameScript_UI& ui, eng::Node* root) : w_(w), ui_(ui), root_(root) {
        for (const Tab_Def& d : tab_defs()) {
            if (d.host_group < 0) continue;
            auto& pages = hosted_[static_cast<std::size_t>(d.host_group)];
            if (d.host_page == kEveryPage) {
                pages.fill(true);
            } else {
                pages[static_cast<std::size_t>(d.host_page)] = true;
            }
        }
    }

    void build() {
        ui::Builder b(w_, root_);
        eng::Node* normal = b.group("UI_0_NORMAL").parent();
        ui_.UI_0_LAYERS[0] = normal;
        ui::Builder nb = b.in(normal);
        eng::Node* lobby_widgets = nb.group("UI_ON_OFF_0").parent();
        eng::Node* menus = nb.group("UI_ON_OFF_1").parent();
        ui_.UI_ON_OFF = {lobby_widgets, menus};
        build_lobby_widgets(lobby_widgets);
        build_menus(menus);
        build_bottom_bar(normal);
        build_layers(b);
        // The battlefield's opening cover is the frame's too.
        ui_.UI_BLACK_FIRST = w_.find_path("UI Root/BLACK_UI");
        wire_locks();
    }

private:
    // ---- the battlefield's widgets (shown while no menu is open) ----
    void build_lobby_widgets(eng::Node* parent) {
        ui::Builder b(w_, parent);
        // The hero's HUD belongs with the battlefield: it hides while a menu is open.
        if (eng::Node* ui_root = w_.find("UI Root")) {
            if (eng::Node* hud = ui_root->find_child("Hero_HUD")) {
                hud->set_parent(parent, false);
                for (eng::Node* c : hud->children()) {
                    if (c->name().rfind("Skill_", 0) == 0 || c->name() == "Label_Bullet") {
                        c->set_local_position(c->local_position() + eng::Vec2{0.0f, kHudLift});
                    }
                }
                for (int i = 1; i <= 4; ++i) {
                    if (eng::Node* s = hud->find_child("Skill_" + std::to_string(i))) ui_.BTN_SKILL.emplace_back(s);
                }
            }
            if (eng::Node* header = ui_root->find_child("Lobby_Header")) ui_.Header = header->get<UI_Lobby_Header>();
        }

        ui::Builder side = b.panel("Lobby_Shortcuts", kMenuDepth - 1);
        // Menus without a bottom button: collection, event, proficiency, status.
        const std::pair<const char*, int> extra[4] = {
            {"BTN_COLLECTION", 11}, {"BTN_EVENT", 12}, {"BTN_PROFICIENCY", 13}, {"BTN_STATUS", 10}};
        for (int i = 0; i < 4; ++i) {
            const float y = 390.0f - 110.0f * static_cast<float>(i);
            side.button(extra[i].first, "btn_menu_" + std::to_string(extra[i].second), {-312.0f, y}, {72.0f, 72.0f},
                        root_, "selectbot_Btn", extra[i].second);
            ui::Builder in = side.in(side.last());
            text_label(in, "Label", kMenuTitles[extra[i].second], {0.0f, -48.0f}, 16).set_depth(1);
            in.group("Red_Dot", {30.0f, 30.0f});
        }
        side.button("UI_UNLOCK_BTN_SHOP_GEM", "btn_shop_gem", {312.0f, 390.0f}, {72.0f, 72.0f})
            .set_message(nullptr, "OnClick");
        side.last()->add<Button_ToShop>()->STATE_IGAWDA = Button_ToShop::State_Toshop::GEM;
        side.in(side.last()).sprite("Icon", "Icon_Gem", {}, {44.0f, 44.0f}).set_depth(1);
        ui_.UI_UNLOCK_BTN_SHOP_GEM = side.last();
        side.button("BTN_TO_ABILITY", "btn_ability", {312.0f, 280.0f}, {72.0f, 72.0f}).set_message(nullptr, "OnClick");
        side.last()->add<Button_ToSelectBot>()->STATE_IGAWDA = Button_ToSelectBot::State_SB::SUR_ABILITY;
        text_label(side, "Label_Ability", t::UI_ABILITIES, {312.0f, 232.0f}, 16).set_depth(1);

        ui::Builder hint = b.group("TUTO_LV_0_CLICK", {0.0f, 160.0f});
        ui_.TUTO_LV_0_CLICK = hint.parent();
        hint.sprite("Pointer", "icon_pointer", {0.0f, 50.0f}, {60.0f, 60.0f});
        text_label(hint, "Label", t::UI_FIRST_TAP, {0.0f, -10.0f}, 28);

        ui::Builder tip = b.panel("OB_UI_BUFF_INFOR", kMenuDepth + 1, {60.0f, -200.0f});
        ui_.OB_UI_BUFF_INFOR = tip.parent();
        tip.sprite("Back", "bg_tooltip", {}, {460.0f, 120.0f}).set_color(ui::Color::from_bytes(30, 30, 40, 230));
        ui::Label& name = tip.label("Label_Buff_Infor_Name", "", {0.0f, 30.0f}, 22);
        name.set_depth(1);
        ui_.Label_Buff_Infor_Name = &name;
        ui::Label& text = tip.label("Label_Buff_Infor", "", {0.0f, -18.0f}, 18);
        text.set_max_width(430.0f).set_depth(1);
        ui_.Label_Buff_Infor = &text;
        tip.parent()->set_active(false);
    }

    // ---- the bottom bar ----
    void build_bottom_bar(eng::Node* parent) {
        ui::Builder b = ui::Builder(w_, parent).panel("Bottom_Bar", kBarDepth);
        b.sprite("Back", "bg_bottom", {0.0f, kBarY}, {720.0f, kBarHeight + 10.0f})
            .set_color(ui::Color::from_bytes(40, 34, 52))
            .set_hit_target(true);
        ui_.UI_1_Sprite.assign(GameScript_UI::kMenus, {});
        const UnlockLevels& u = GameScript_UI::unlock_levels();
        for (int n = 0; n < GameScript_UI::kBottomButtons; ++n) {
            const auto k = static_cast<std::size_t>(n);
            const float x = -324.0f + 72.0f * static_cast<float>(n);
            ui::Button& btn = b.button("BTN_BOT_" + std::to_string(n), "btn_menu", {x, kBarY}, {70.0f, 86.0f}, root_,
                                       "selectbot_Btn", n);
            btn.set_depth(1);
            ui_.BTN_BOT_COLLIDER[k] = &btn;
            ui_.UI_1_Sprite[k] = btn.node().get<ui::Sprite>();
            ui::Builder in = b.in(&btn.node());
            in.sprite("Icon", "btn_menu_" + std::to_string(n), {0.0f, 12.0f}, {46.0f, 46.0f}).set_depth(2);
            text_label(in, "Label", kMenuTitles[n], {0.0f, -30.0f}, 13).set_depth(3);
            in.group("Red_Dot", {26.0f, 34.0f});  // the red dot attaches here
            ui::Builder lock = in.group("Lock");
            // Locked, the button is the plate of what cannot be pressed now.
            ui::unavailable_plate(lock, "Shade", {}, {70.0f, 86.0f}).set_depth(4);
            lock.sprite("Icon", "icon_lock", {22.0f, 32.0f}, {24.0f, 24.0f}).set_depth(5);
            lock.label("Label_LV", "Lv." + std::to_string(lobby::bottom_button_level(u, n)), {0.0f, 10.0f}, 18)
                .set_depth(6);
            ui_.BTN_BOT_LOCKIMG[k] = lock.parent();
        }
    }

    // ---- the menu panels ----
    void build_menus(eng::Node* parent) {
        ui_.UI_1.assign(GameScript_UI::kMenus, {});
        menu_area_.assign(GameScript_UI::kMenus, Area{});
        menu_node_.assign(GameScript_UI::kMenus, nullptr);
        for (int n = 0; n < GameScript_UI::kMenus; ++n) {
            ui::Builder p = ui::Builder(w_, parent).panel("UI_1_" + std::to_string(n), kMenuDepth);
            eng::Node* panel = p.parent();
            ui_.UI_1[static_cast<std::size_t>(n)] = panel;
            menu_node_[static_cast<std::size_t>(n)] = panel;
            const Area all{-360.0f, 360.0f, kPanelTop, kPanelBottom};
            p.sprite("Back", "bg_menu", all.centre(), {all.width(), all.height()})
                .set_color(ui::Color::from_bytes(46, 40, 60))
                .set_hit_target(true);
            const float title_y = all.top - kTitleHeight * 0.5f;
            p.sprite("Title_Back", "bg_title", {0.0f, title_y}, {all.width(), kTitleHeight})
                .set_color(ui::Color::from_bytes(70, 60, 90))
                .set_depth(1);
            text_label(p, "Label_Title", kMenuTitles[n], {0.0f, title_y}, 28).set_depth(2);
            p.button("BTN_CLOSE", "btn_close", {322.0f, title_y}, {48.0f, 48.0f}, root_, "toclose").set_depth(2);
            p.in(p.last()).label("Label", "X", {}, 26).set_depth(3);
            menu_area_[static_cast<std::size_t>(n)] = all.below(kTitleHeight + 6.0f);
            // The status menu has no tabs: one body page.
            if (n == 10) page(p, "UI_1_10_Body", "Status_Window", menu_area_[10], true, false);
        }
        ui_.ONOFF_BATTLE_UI = ui_.UI_1[5];

        // Menu 1 shows its weapon list under the owner row; the sub-panels cover it.
        for (int g = 0; g < kTabGroups; ++g) build_group(static_cast<Tab_Group>(g));
    }

    void build_group(Tab_Group g) {
        const Tab_Def& d = tab_def(g);
        const auto gi = static_cast<std::size_t>(g);
        eng::Node* host = nullptr;
        Area* area = nullptr;
        if (d.host_menu >= 0) {
            host = menu_node_[static_cast<std::size_t>(d.host_menu)];
            area = &menu_area_[static_cast<std::size_t>(d.host_menu)];
        } else {
            const auto hg = static_cast<std::size_t>(d.host_group);
            // A row of every page starts in the first; the redraw moves it to the one shown.
            host = page_nodes_[hg][static_cast<std::size_t>(d.host_page == kEveryPage ? 0 : d.host_page)];
            area = &page_area_[hg];
        }
        ui::Builder b(w_, host);
        Area rest = *area;
        if (d.buttons != nullptr) {
            rest = build_row(b, d, rest);
            if (d.host_menu >= 0) *area = rest;  // a second row in the same menu sits below
        }
        if (g == Tab_Group::UI_2_IN) {
            // The weapon list itself, behind the sub-panels of the next group.
            page(b, "UI_1_1_Body", "GameScript_UI_Weapon", rest, true, false);
        }
        if (d.pages == nullptr) return;
        page_area_[gi] = rest;
        for (int i = 0; i < d.count; ++i) {
            const bool hosts = hosted_[gi][static_cast<std::size_t>(i)];
            const bool none_page = g == Tab_Group::UI_2_IN_STATE_BREAK && i == 0;  // "no sub-panel"
            eng::Node* p = page(b, std::string(d.pages) + "_" + std::to_string(i), d.screen != nullptr ? d.screen : "",
                                rest, !hosts && !none_page, g == Tab_Group::UI_2_IN_STATE_BREAK && i > 0);
            page_nodes_[gi].push_back(p);
            ui_.tab_pages(g).emplace_back(p);
        }
    }

    Area build_row(ui::Builder& b, const Tab_Def& d, Area area) {
        const bool arrows = d.group == Tab_Group::UI_6_1_IN;
        const float row_y = area.top - kRowHeight * 0.5f;
        const float usable = area.width() - 20.0f - (arrows ? 120.0f : 0.0f);
        const float step = std::min(170.0f, usable / static_cast<float>(d.count));
        const float x0 = area.centre().x - step * static_cast<float>(d.count - 1) * 0.5f;
        const int font = d.count >= 6 ? 16 : (d.count >= 4 ? 18 : 22);
        for (int i = 0; i < d.count; ++i) {
            const std::string name = std::string(d.buttons) + "_" + std::to_string(i);
            ui::Button& btn = b.button(name, d.look == Tab_Look::Sprite ? "Btn_Gray_Off" : "btn_tab",
                                       {x0 + step * static_cast<float>(i), row_y}, {step - 6.0f, kRowHeight - 8.0f},
                                       root_, d.handler, i);
            btn.set_depth(3);
            ui_.tab_buttons(d.group).emplace_back(btn.node().get<ui::Sprite>());
            ui::Builder in = b.in(&btn.node());
            const eng::Vec2 tab = btn.size();
            // The red dot's place, which the caption keeps clear of.
            in.group(std::string(Redon_Lobby::kDotName), tab_caption::dot_place(tab));
            const int c = d.captions[static_cast<std::size_t>(i)];
            ui::Label* caption = nullptr;
            if (c >= kCaptionInfo) {
                caption = &table_label(in, "Label", {}, font, info_text(c - kCaptionInfo));
            } else if (c > 0) {
                caption = &text_label(in, "Label", c, {}, font);
            } else {
                caption = &in.label(
                    "Label", c == kCaptionStar ? std::to_string(i + 1) + "\u2605" : std::to_string(i + 1), {}, font);
            }
            caption->set_depth(4);
            tab_caption::fit(*caption, tab, font);
            tab_buttons_[static_cast<std::size_t>(d.group)].push_back(&btn);
        }
        if (arrows) {
            b.button("BTN_LEFT_6_1", "btn_arrow_left", {area.left + 40.0f, row_y}, {52.0f, 48.0f}, root_,
                     "toleft_6_1_in")
                .set_depth(3);
            ui_.BTN_STAGE_ARROWS[0] = b.last();
            b.in(b.last()).label("Label", "<", {}, 26).set_depth(4);
            b.button("BTN_RIGHT_6_1", "btn_arrow_right", {area.right - 40.0f, row_y}, {52.0f, 48.0f}, root_,
                     "toright_6_1_in")
                .set_depth(3);
            ui_.BTN_STAGE_ARROWS[1] = b.last();
            b.in(b.last()).label("Label", ">", {}, 26).set_depth(4);
        }
        return area.below(kRowHeight + 4.0f);
    }

    // A page: a node with UI_Page, its content node and its "not built yet" line.
    eng::Node* page(ui::Builder& b, const std::string& name, const std::string& screen, Area area, bool placeholder,
                    bool opaque) {
        ui::Builder pb = b.group(name);
        eng::Node* n = pb.parent();
        if (opaque) {
            pb.sprite("Back", "bg_subpanel", area.centre(), {area.width(), area.height()})
                .set_color(ui::Color::from_bytes(56, 50, 72))
                .set_depth(5)
                .set_hit_target(true);
            pb.button("BTN_CLOSE_BREAK", "btn_close", {area.right - 34.0f, area.top - 30.0f}, {48.0f, 48.0f}, root_,
                      "Toclse_Break_Tap")
                .set_depth(7);
            pb.in(pb.last()).label("Label", "X", {}, 26).set_depth(8);
        }
        eng::Node* content = pb.group("Content").parent();
        auto* pg = n->add<UI_Page>();
        pg->Screen = screen;
        pg->Content = content;
        if (placeholder) {
            ui::Label& l = text_label(pb, "Not_Built", t::UI_NOT_BUILT, {area.centre().x, area.top - 34.0f}, 22);
            l.set_max_width(area.width() - 40.0f).set_depth(6).set_color(ui::Color::from_bytes(200, 200, 210));
            pg->Not_Built = &l.node();
        }
        ui_.add_page(pg);
        return n;
    }

    // ---- the other top layers ----
    void build_layers(ui::Builder& b) {
        const char* names[GameScript_UI::kLayers] = {"UI_0_NORMAL",  "UI_1_TUTORIAL",    "UI_2_EXIT",
                                                     "UI_3_LOADING", "UI_4_SAVE_CHECK",  "UI_5_LOAD_CHECK",
                                                     "UI_6_REWARD",  "UI_7_REWARD_Video"};
        const char* screens[GameScript_UI::kLayers] = {nullptr,       "Lobby_Tutorial", nullptr,       nullptr,
                                                       "Game_Option", "Game_Option",    "Game_Option", "FullAD_Ingame"};
        for (int i = 1; i < GameScript_UI::kLayers; ++i) {
            ui::Builder l = b.panel(names[i], i == 2 ? kExitLayerDepth : kLayerDepth);
            ui_.UI_0_LAYERS[static_cast<std::size_t>(i)] = l.parent();
            l.sprite("Dim", "bg_dim", {}, {720.0f, 1280.0f})
                .set_color(ui::Color::from_bytes(0, 0, 0, 150))
                .set_hit_target(true);
            const Area box{-300.0f, 300.0f, 200.0f, -200.0f};
            l.sprite("Box", "bg_popup", box.centre(), {box.width(), box.height()})
                .set_color(ui::Color::from_bytes(50, 44, 66))
                .set_depth(1);
            if (i == 2) {
                text_label(l, "Label_Ask", t::UI_QUIT_ASK, {0.0f, 80.0f}, 32).set_depth(2);
                l.button("BTN_EXIT", "btn_ok", {-120.0f, -100.0f}, {200.0f, 80.0f}, root_, "toexit").set_depth(2);
                text_label(l.in(l.last()), "Label", t::UI_OK, {}, 26).set_depth(3);
                l.button("BTN_X", "btn_cancel", {120.0f, -100.0f}, {200.0f, 80.0f}, root_, "tox").set_depth(2);
                text_label(l.in(l.last()), "Label", t::UI_CANCEL, {}, 26).set_depth(3);
            } else if (i == 3) {
                text_label(l, "Label_Wait", t::PLEASE_WAIT, {0.0f, 0.0f}, 30).set_depth(2);
            } else {
                if (i == 6) text_label(l, "Label_Title", t::UI_REWARD_CHOICE, {0.0f, 150.0f}, 28).set_depth(2);
                ui::Builder in = l;
                page(in, std::string(names[i]) + "_Body", screens[i], box.below(i == 6 ? 70.0f : 20.0f), true, false);
            }
            l.parent()->set_active(false);
        }
    }

    // ---- which buttons carry which locks ----
    ui::Button* tab_button(Tab_Group g, int i) const {
        const auto& v = tab_buttons_[static_cast<std::size_t>(g)];
        return i >= 0 && i < static_cast<int>(v.size()) ? v[static_cast<std::size_t>(i)] : nullptr;
    }

    // A lock over a tab button with the level that opens it (none below 0:
    // a supporter's tab opens by hiring), as the bottom bar's locks show
    // theirs; `level_label` keeps the label where a field names it.
    NodeRef lock_on(ui::Button* btn, int level, ui::WidgetRef<ui::Label>* level_label) {
        if (btn == nullptr) return {};
        ui::Builder in(w_, &btn->node());
        ui::Builder lock = in.group("Lock");
        const eng::Vec2 size = btn->size();
        // The locked tab itself shows the plate of what cannot be pressed now, its caption readable on it.
        lock.sprite("Icon", "icon_lock", {-size.x * 0.5f + 11.0f, size.y * 0.5f - 9.0f}, {18.0f, 18.0f}).set_depth(6);
        if (level < 0) return lock.parent();
        ui::Label& l =
            lock.label("Label_LV", "Lv." + std::to_string(level), {size.x * 0.5f - 26.0f, -size.y * 0.5f + 10.0f}, 14);
        l.set_depth(7);
        if (level_label != nullptr) *level_label = &l;
        return lock.parent();
    }

    void wire_locks() {
        // The level labels the frame names, by BTN_TAP_COLLIDER index.
        ui::WidgetRef<ui::Label>* const labels[GameScript_UI::kLockedTabs] = {
            &ui_.Label_LV_Skill_Tap,
            nullptr,
            &ui_.Label_LV_InBase,
            nullptr,
            nullptr,
            nullptr,
            &ui_.Label_LV_Support,
            &ui_.Label_LV_Acess_Tap,
            &ui_.Label_LV_LabSilver,
            &ui_.Label_LV_AlienOrbs,
            &ui_.Label_LV_Shell_Tap,
        };
        for (int i = 0; i < GameScript_UI::kLockedTabs; ++i) {
            const auto k = static_cast<std::size_t>(i);
            const lobby::Level_Lock& l = lobby::level_locked_tabs()[k];
            ui::Button* b = tab_button(l.group, l.tab);
            ui_.BTN_TAP_COLLIDER[k] = b;
            ui_.BTN_TAP_LOCKIMG[k] = lock_on(b, GameScript_UI::locked_tab_level(i), labels[i]);
        }
        ui_.BTN_TAP_COLLIDER_0_3_EQUIPMENT = tab_button(Tab_Group::UI_0_3_EQ_TAP, 0);
        ui_.BTN_TAP_LOCKIMG_0_3_EQUIPMENT =
            lock_on(tab_button(Tab_Group::UI_0_3_EQ_TAP, 0), GameScript_UI::equipment_tab_level(), nullptr);
        ui_.BTN_TAP_COLLIDER_0_3_1_HUNTERRANK = tab_button(Tab_Group::UI_0_3_EQ_TAP, 1);
        ui_.BTN_TAP_LOCKIMG_0_3_1_HUNTERRANK =
            lock_on(tab_button(Tab_Group::UI_0_3_EQ_TAP, 1), GameScript_UI::hunter_rank_tab_level(), nullptr);
        ui_.BTN_TAP_COLLIDER_5_4_RANKUP = tab_button(Tab_Group::UI_6_IN, 4);
        ui_.BTN_TAP_LOCKIMG_5_4_RANKUP =
            lock_on(tab_button(Tab_Group::UI_6_IN, 4), GameScript_UI::adventure_tab_level(), nullptr);
        for (std::size_t k = 0; k < 2; ++k) {
            ui::Button* wb = tab_button(Tab_Group::UI_2_IN, static_cast<int>(k) + 1);
            ui_.BTN_COL_WEAPON_FRIEND[k] = wb;
            ui_.UI_LOCK_WEAPON_FRIEND[k] = lock_on(wb, -1, nullptr);
            ui::Button* sb = tab_button(Tab_Group::UI_3_IN, static_cast<int>(k) + 1);
            ui_.BTN_COL_SKIN_FRIEND[k] = sb;
            ui_.UI_LOCK_SKIN_FRIEND[k] = lock_on(sb, -1, nullptr);
        }
        build_draw_buttons();
        build_lure_list();
        if (UI_Page* info = ui_.page("UI_7_IN_3")) ui_.Book_Wp_Infor = &info->node();
        build_map_ani();
    }

    // The base backdrop's darkening (trigger "DARK"): a black veil over the
    // backgrounds that comes and goes in 0.6 s, as when the base changes.
    void build_map_ani() {
        eng::Node* maps = w_.find("Maps");
        if (maps == nullptr) return;
        eng::Node* veil = w_.create("MAP_ANI", maps);
        auto* sprite = veil->add<eng::Sprite>("bg_veil", eng::Vec2{7.2f, 12.8f});
        sprite->set_tint({0, 0, 0, 255});
        sprite->set_alpha(0.0f);
        sprite->set_sorting_order(-98);  // over the backgrounds and floors, under everything else
        auto dark = std::make_shared<eng::AnimClip>("DARK");
        dark->alpha(0.0f, 0.0f).alpha(0.25f, 0.75f).alpha(0.6f, 0.0f);
        auto controller = std::make_shared<eng::AnimatorController>();
        controller->state("Idle")
            .state("Dark", dark)
            .on_trigger(eng::AnimatorController::kAnyState, "Dark", "DARK")
            .after("Dark", "Idle");
        veil->add<eng::Animator>(controller);
        ui_.MAP_ANI = veil;
    }

    // The shop's seven gold draws: the frame locks them by level; the shop
    // gives them their message when it plugs in.
    void build_draw_buttons() {
        UI_Page* p = ui_.page("UI_5_4_IN_0");
        if (p == nullptr) return;
        const Area& a = page_area_[static_cast<std::size_t>(Tab_Group::UI_5_4_IN)];
        ui::Builder b(w_, p->content());
        const char* counts[GameScript_UI::kDrawButtons] = {"x1", "x11", "x55", "x220", "x1", "x11", "x220"};
        for (int i = 0; i < GameScript_UI::kDrawButtons; ++i) {
            const auto k = static_cast<std::size_t>(i);
            const float x =
                i < 4 ? -255.0f + 170.0f * static_cast<float>(i) : -170.0f + 170.0f * static_cast<float>(i - 4);
            const float y = a.top - (i < 4 ? 120.0f : 250.0f);
            ui::Button& btn = b.button("BTN_DRAWS_GOLD_" + std::to_string(i),
                                       i < 4 ? "btn_draw_skin" : "btn_draw_stone", {x, y}, {150.0f, 110.0f});
            btn.set_depth(3);
            ui_.BTN_LOCK_COLLIDER_DRAWS_GOLD[k] = &btn;
            ui::Builder in = b.in(&btn.node());
            // On the plate's light band: drawn in what reads there.
            text_label(in, "Label_Draw", t::DRAW, {0.0f, 14.0f}, 20).set_depth(4);
            in.label("Label_Count", counts[i], {0.0f, -20.0f}, 20).set_depth(4);
            ui::Builder lock = in.group("Lock");
            ui::unavailable_plate(lock, "Shade", {}, {150.0f, 110.0f}).set_depth(5);
            lock.sprite("Icon", "icon_lock", {0.0f, 14.0f}, {34.0f, 34.0f}).set_depth(6);
            ui::Label& level = lock.label("Label_Lock_Draw_Gold", "", {0.0f, -24.0f}, 18);
            level.set_depth(7);
            ui_.Label_Lock_Draw_Gold[k] = &level;
            ui_.BTN_LOCK_LOCKIMG_DRAWS_GOLD[k] = lock.parent();
        }
    }

    // The zombie lures by number, one row each: the frame shows which ones
    // are offered; the lure rows fill each entry when they plug in.
    void build_lure_list() {
        UI_Page* p = ui_.page("UI_4_3_IN_0");
        if (p == nullptr) return;
        const Area a = page_area_[static_cast<std::size_t>(Tab_Group::UI_4_3_IN)];
        int lures = 45;
        if (const DataTableManager* tables = DataTableManager::Instance) {
            for (int id : tables->refZombie.ids()) lures = std::max(lures, id + 1);
        }
        lures = std::min(lures, 100);  // the save's lure arrays hold 100
        constexpr float kLureRow = 170.0f;
        const float width = a.width() - 16.0f;
        ui::Builder list =
            ui::Builder(w_, p->content())
                .scroll_list("Zombie_Lure_List", a.centre(), {width, a.height()}, ui::GridLayout{width, kLureRow, 1});
        for (int z = 0; z < lures; ++z) {
            ui::Builder e = list.group("Zombie_Lure_" + std::to_string(z));
            e.sprite("Frame", "bg_row", {}, {width, kLureRow - 8.0f})
                .set_color(ui::Color::from_bytes(58, 52, 78))
                .set_depth(1);
            ui_.UI_1_ZOMBIE_INVEN_INDIVIDAL.emplace_back(e.parent());
        }
        // The list clips its rows; they draw over the menu's backdrop.
        if (eng::Node* n = p->content()->find_child("Zombie_Lure_List")) {
            if (auto* panel = n->get<ui::Panel>()) panel->set_depth(kMenuDepth + 1);
        }
    }

    eng::World& w_;
    GameScript_UI& ui_;
    eng::Node* root_;
    std::vector<Area> menu_area_;
    std::vector<eng::Node*> menu_node_;
    std::array<std::vector<eng::Node*>, kTabGroups> page_nodes_{};
    std::array<Area, kTabGroups> page_area_{};
    std::array<std::vector<ui::Button*>, kTabGroups> tab_buttons_{};
    std::array<std::array<bool, 10>, kTabGroups> hosted_{};
};

}  // namespace

GameScript_UI& build_lobby_frame(eng::World& world) {
    eng::Node* root = world.create("GameScript_UI");
    GameScript_UI* ui = root->add<GameScript_UI>();
    Layout(world, *ui, root).build();
    return *ui;
}

void register_lobby_scene(eng::World& world, std::vector<Frame_Part> parts) {
    world.register_scene(combat_scene::kSceneName, [parts = std::move(parts)](eng::World& w) {
        combat_scene::build_gameplay(w);
        GameScript_UI& ui = build_lobby_frame(w);
        for (const Frame_Part& part : parts) part(w, ui);
        // Every menu is built by now: their art and texts are made ahead, over idle frames.
        eng::start_render_warm_up(w);
    });
}

}  // namespace lobby_frame
