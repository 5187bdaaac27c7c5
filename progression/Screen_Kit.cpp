#include "progression/Screen_Kit.hpp"

#include <exception>

#include "combat/EffectManager.hpp"
#include "data/DataTableManager.hpp"
#include "data/FontManager.hpp"
#include "engine/log.hpp"
#include "ui/label.hpp"
#include "ui/sprite.hpp"

namespace screen_kit {

namespace {

template <class F>
std::string table_text(int id, F&& get) {
    const DataTableManager* tables = DataTableManager::Instance;
    if (tables == nullptr) return {};
    try {
        return get(*tables);
    } catch (const std::exception& e) {
        eng::log_error(std::string("text ") + std::to_string(id) + ": " + e.what());
        return {};
    }
}

}  // namespace

std::string lang_text(int id) {
    return table_text(id, [id](const DataTableManager& t) { return t.GetLanguageData(id); });
}

std::string info_text(int id) {
    return table_text(id, [id](const DataTableManager& t) { return t.GetInfortextData(id); });
}

ui::Label& lang_label(ui::Builder b, const std::string& name, int text_id, eng::Vec2 at, int size, int depth) {
    ui::Label& l = b.label(name, text_id != 0 ? lang_text(text_id) : std::string(), at, size);
    FontManager::apply_font(l, FontManager::language(b.world()));
    l.set_depth(depth);
    return l;
}

void set_shown(eng::World& world, const NodeRef& ref, bool on) {
    if (eng::Node* n = ref.get(world)) n->set_active(on);
}

void set_text(eng::World& world, const ui::WidgetRef<ui::Label>& ref, const std::string& text) {
    if (ui::Label* l = ref.get(world)) l->set_text(text);
}

void set_colour(eng::World& world, const ui::WidgetRef<ui::Label>& ref, ui::Color c) {
    if (ui::Label* l = ref.get(world)) l->set_color(c);
}

void set_colour(eng::World& world, const ui::WidgetRef<ui::Sprite>& ref, ui::Color c) {
    if (ui::Sprite* s = ref.get(world)) s->set_color(ui::Color{c.r, c.g, c.b, s->alpha()});
}

void set_alpha(eng::World& world, const ui::WidgetRef<ui::Sprite>& ref, float a) {
    if (ui::Sprite* s = ref.get(world)) s->set_alpha(a);
}

void set_sprite(eng::World& world, const ui::WidgetRef<ui::Sprite>& ref, const std::string& name) {
    if (ui::Sprite* s = ref.get(world)) s->set_sprite_name(name);
}

void click_sound() {
    if (EffectManager* fx = EffectManager::instance) fx->AudioPlay_Click(0);
}

void equip_sound() {
    if (EffectManager* fx = EffectManager::instance) fx->AudioPlay_Equip(0);
}

void upgrade_sound() {
    if (EffectManager* fx = EffectManager::instance) fx->AudioPlay_Upgrade(0);
}

void sell_sound(int clip) {
    if (EffectManager* fx = EffectManager::instance) fx->AudioPlay_Sell(clip);
}

}  // namespace screen_kit
