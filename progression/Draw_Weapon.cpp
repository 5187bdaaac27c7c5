/*
 * Fills the skin result popups from the messages their callers send. A row passes each skin on to
 * a cell as another "SetWeapon" message, so a lone result and a row's cell share the same path:
 * look the skin up, colour the view by its star, fit the name. The summaries show no pictures and
 * only sort skins into five star counters. The widget and cell references must be in place before
 * a message arrives, as the handlers write only through them.
 */
#include "progression/Draw_Weapon.hpp"

#include <string>

#include "data/DataTableManager.hpp"
#include "engine/log.hpp"
#include "engine/node.hpp"
#include "progression/Screen_Kit.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/Set_Star_Grade.hpp"
#include "ui/label.hpp"
#include "ui/sprite.hpp"

using namespace screen_kit;

namespace {

// Logs and returns null for an unknown skin or when there are no tables; the callers then go on
// with star 0 and an empty name, or leave the skin uncounted.
const RefSkin* skin_row(int s) {
    const DataTableManager* tables = DataTableManager::Instance;
    const RefSkin* row = tables != nullptr ? tables->refSkin.try_get(s) : nullptr;
    if (row == nullptr) eng::log_error("draw result: no skin " + std::to_string(s));
    return row;
}

ui::Color star_colour(int star) {
    const DataBaseScript* book = DataBaseScript::instance;
    return book != nullptr ? book->Get_Color_Star(star) : ui::Color::white();
}

}  // namespace

int summary_slot(int star) {
    if (star < 1) return -1;
    return star > 5 ? 4 : star - 1;
}

// ---------------------------------------------------------------- one skin

Draw_Weapon::Draw_Weapon() { on_message("SetWeapon", &Draw_Weapon::SetWeapon); }

void Draw_Weapon::SetWeapon(int skin) {
    SkinNumber = skin;
    const RefSkin* row = skin_row(skin);
    const int t = row != nullptr ? row->S_STAR : 0;
    eng::World& w = world();
    const ui::Color c = star_colour(t);
    set_colour(w, Label_ItemName, c);
    set_colour(w, Sprite_Glow, c);
    set_colour(w, Sprite_Flame, c);
    const std::array<std::string, 5> stars = Set_Star_Grade::star_sprites(t);
    for (std::size_t i = 0; i < Sprite_Star.size(); ++i) set_sprite(w, Sprite_Star[i], stars[i]);
    set_text(w, Label_ItemName, row != nullptr ? info_text(row->S_NAME) : std::string());
    if (ui::Label* name = Label_ItemName.get(w)) {
        // A word with no space to wrap at that is wider than the cell is set
        // smaller until it fits, so two neighbours' names never run together.
        constexpr int kFitMinPx = 12;
        // Four stars and more start at Name_Px, fewer at the plain size. In a 55 cell (scale 82 /
        // 150) the plain 26 px comes to 14, so three stars start at 14 and four at the floor of
        // 17.
        const int px = t >= 4 || Name_Plain_Px <= 0 ? Name_Px : Name_Plain_Px;
        if (px > 0) name->set_font_size(px);
        // The text is measured again at each size, so it must be set before this; at 12 px the
        // loop stops even if the word is still too wide.
        while (name->max_width() > 0.0f && name->text_size().x > name->max_width() && name->font_size() > kFitMinPx)
            name->set_font_size(name->font_size() - 1);
        // The position is the text's centre, so it goes half the final height below Name_Top: with
        // a top of -74, a text 26 high is centred at -87.
        const eng::Vec2 at = name->node().local_position();
        name->node().set_local_position({at.x, Name_Top - name->text_size().y * 0.5f});
    }
    set_sprite(w, Sprite_Item, "c_" + std::to_string(skin));
}

// ---------------------------------------------------------------- rows

Draw_Skin_Row::Draw_Skin_Row(int cells, int menu, bool sound) : cells_(cells), menu_(menu), sound_(sound) {
    WaitTime_ = 10.0f;
    on_message("Set_Skin_Great", &Draw_Skin_Row::Set_Skin_Great);
}

// Cell i takes skin i. A wrong count is logged, not refused: nine skins for 11 cells fill nine and
// leave two as built.
void Draw_Skin_Row::Fill(const std::vector<int>& skins) {
    if (static_cast<int>(skins.size()) != cells_) {
        eng::log_error("draw result: " + std::to_string(skins.size()) + " skins for a row of " +
                       std::to_string(cells_));
    }
    for (std::size_t i = 0; i < WEAPONOB.size() && i < skins.size(); ++i) {
        if (eng::Node* cell = WEAPONOB[i].get(world())) world().send(cell, "SetWeapon", skins[i], true);
    }
}

// A mark with no flag is hidden: {1, 0, 1} on five cells shows only marks 0 and 2.
void Draw_Skin_Row::Set_Skin_Great(const std::vector<int>& flags) {
    for (std::size_t i = 0; i < GREAT_ELECT.size(); ++i) {
        set_shown(world(), GREAT_ELECT[i], i < flags.size() && flags[i] != 0);
    }
}

Draw_Weapon_10X::Draw_Weapon_10X() : Draw_Skin_Row(11, -1, true) {
    on_message("SetWeapon_10x", &Draw_Weapon_10X::Fill);
}
Draw_Weapon_50X::Draw_Weapon_50X() : Draw_Skin_Row(55, 4, false) {
    on_message("SetWeapon_50x", &Draw_Weapon_50X::Fill);
}
Draw_Weapon_5X_MIX::Draw_Weapon_5X_MIX() : Draw_Skin_Row(5, 2, false) {
    on_message("SetWeapon_5x", &Draw_Weapon_5X_MIX::Fill);
}
Draw_Weapon_11X_MIX::Draw_Weapon_11X_MIX() : Draw_Skin_Row(11, 2, false) {
    on_message("SetWeapon_5x", &Draw_Weapon_11X_MIX::Fill);
}
Draw_Weapon_50X_Mix::Draw_Weapon_50X_Mix() : Draw_Skin_Row(55, 2, false) {
    on_message("SetWeapon_50x", &Draw_Weapon_50X_Mix::Fill);
}

// ---------------------------------------------------------------- summaries

Draw_Star_Summary::Draw_Star_Summary(int menu) : menu_(menu) {
    WaitTime_ = 10.0f;
    on_message("SetWeapon_220x", &Draw_Star_Summary::SetWeapon_220x);
}

// The counts add up over repeated messages. Skins of stars 1, 3 and 6 give 1, 0, 1, 0, 1; an
// unknown skin adds nothing.
void Draw_Star_Summary::SetWeapon_220x(const std::vector<int>& skins) {
    for (int s : skins) {
        const RefSkin* row = skin_row(s);
        const int slot = row != nullptr ? summary_slot(row->S_STAR) : -1;
        if (slot >= 0) counts_[static_cast<std::size_t>(slot)] += 1;
    }
    for (std::size_t i = 0; i < Label_GetNum.size(); ++i)
        set_text(world(), Label_GetNum[i], std::to_string(counts_[i]));
}
