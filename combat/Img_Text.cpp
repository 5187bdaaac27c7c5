/*
 * Draws numbers as rows of digit sprites and places short texts over the battle. Both digit
 * displays clamp a negative number to 0, give each place the sprite of its digit from the units up
 * and switch off the places the number doesn't need. The interface text turns a battle position
 * into an interface one at once but moves there only at the end of the frame.
 */
#include "combat/Img_Text.hpp"

#include <algorithm>
#include <string>

#include "combat/Cam_Manager.hpp"
#include "engine/anim_legacy.hpp"
#include "engine/node.hpp"
#include "engine/sprite.hpp"
#include "engine/world.hpp"
#include "ui/label.hpp"

std::array<std::string, 10> digit_sprite_names() {
    std::array<std::string, 10> s;
    for (int i = 0; i < 10; ++i) s[static_cast<std::size_t>(i)] = std::to_string(i);
    return s;
}

namespace {

void show(eng::Sprite* s, bool on) {
    if (s != nullptr) s->node().set_active(on);
}

}  // namespace

Img_Text::Img_Text() { on_message("SetTextData", &Img_Text::SetTextData); }

void Img_Text::SetTextData(int GetNumber) {
    const int n = std::max(GetNumber, 0);
    // Hiding the whole row first clears the digits of a longer number and keeps places past the
    // sixth dark.
    for (eng::Sprite* s : NumberRender) show(s, false);
    const int places = std::min<int>(kPlaces, static_cast<int>(NumberRender.size()));
    const int len = static_cast<int>(std::to_string(n).size());
    if (len <= kPlaces) {
        int rest = n;
        // For 305 the places take 5, 0, 3 and then 0s, and k < len shows just the first three; a
        // plain 0 has length 1 and so still shows one digit.
        for (int k = 0; k < places; ++k) {
            eng::Sprite* s = NumberRender[static_cast<std::size_t>(k)];
            if (s == nullptr) {
                // A missing place still uses up its digit, so the places after it keep their own
                // value.
                rest /= 10;
                continue;
            }
            s->set_sprite_name(Sprite[static_cast<std::size_t>(rest % 10)]);
            rest /= 10;
            show(s, k < len);
        }
        return;
    }
    // A million or more reads 999999.
    for (int k = 0; k < places; ++k) {
        eng::Sprite* s = NumberRender[static_cast<std::size_t>(k)];
        if (s == nullptr) continue;
        s->set_sprite_name(Sprite[9]);
        show(s, true);
    }
}

void Img_Text::Set_Text_Get_Material(int /*index*/, int count) { SetTextData(count); }

std::string Img_Text::shown_text() const {
    std::string out;
    for (auto it = NumberRender.rbegin(); it != NumberRender.rend(); ++it) {
        const eng::Sprite* s = *it;
        if (s != nullptr && s->node().active_self()) out += s->sprite_name();
    }
    return out;
}

Img_Text_Timer::Img_Text_Timer() { on_message("SetTextData", &Img_Text_Timer::SetTextData); }

void Img_Text_Timer::SetTextData(int GetNumber) {
    const int n = std::max(GetNumber, 0);
    const std::string text = std::to_string(n);
    const int places = static_cast<int>(NumberRender.size());
    // A number longer than the row loses its leading digits: 125 on two places shows 25.
    const int len = std::min(static_cast<int>(text.size()), places);
    for (int k = 0; k < places; ++k) {
        eng::Sprite* s = NumberRender[static_cast<std::size_t>(k)];
        if (s == nullptr) continue;
        const bool on = k < len;
        show(s, on);
        if (!on) continue;
        // Place 0 is the last character, place 1 the one before.
        const char c = text[text.size() - 1 - static_cast<std::size_t>(k)];
        s->set_sprite_name(Sprite[static_cast<std::size_t>(c - '0')]);
        // White again each time, since the units place may still be red from an earlier call.
        s->set_tint(eng::Rgba{255, 255, 255, 255});
    }
    if (!NumberRender.empty() && NumberRender[0] != nullptr && n <= 5)
        NumberRender[0]->set_tint(eng::Rgba{255, 0, 0, 255});
    if (AniThis != nullptr) AniThis->play(Ani_Clip);
}

void DamageText_Script::SetDamageText(int Damage_int) {
    if (ui::Label* l = Label_DamageTextLabel.get(world())) l->set_text(std::to_string(Damage_int));
}

UI_TEXT_Ingame::UI_TEXT_Ingame() {
    on_message("SetUI_Text", &UI_TEXT_Ingame::SetUI_Text);
    on_message("SetPOS", &UI_TEXT_Ingame::SetPOS);
}

void UI_TEXT_Ingame::SetUI_Text(const std::string& text) {
    if (ui::Label* l = Label_TEXT.get(world())) l->set_text(text);
}

void UI_TEXT_Ingame::SetPOS(eng::Vec2 world_pos) {
    const std::array<float, 3> p = Cam_Manager::to_ui(world(), world_pos.x, world_pos.y, 0.0f);
    PosThis = p;
    start_routine(Move_End_Of_Frame(), "Move_End_Of_Frame");
}

eng::Routine UI_TEXT_Ingame::Move_End_Of_Frame() {
    co_await eng::end_of_frame();
    node().set_position({PosThis[0], PosThis[1]});
}
