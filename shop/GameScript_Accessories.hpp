#pragma once
// The accessory draws: accessories for gems, jewels and soulstones for gold,
// each family a single draw and an 11 draw at ten times the price. A draw
// raises a random member still below its maximum level by one. A family
// with every member at its maximum shows its locked look instead.
//
// Sound forms: a draw of a family with fewer level-ups left than it draws
// (an 11 draw with under 11 left, any draw of a complete family) is refused
// before paying, so no member ever passes its maximum level.

#include <array>
#include <vector>

#include "combat/NodeRef.hpp"
#include "engine/behaviour.hpp"
#include "engine/hook.hpp"
#include "engine/instance.hpp"
#include "ui/widget_ref.hpp"

namespace ui {
class Label;
class Sprite;
}  // namespace ui
struct GameData;
struct GSM_Price;

class GameScript_Accessories : public eng::Behaviour {
public:
    static eng::Instance<GameScript_Accessories> instance;

    static constexpr int kAccessory = 0, kJewel = 1, kSoulstone = 2;
    static constexpr int kKind = 15;  // the accessories' item kind on the popups

    // The rows of each family (the hero menu's accessory rows); each is asked to refill.
    std::vector<NodeRef> Invens_Acc, Invens_Manual, Invens_Soulstone;
    std::array<int, 10> Price_Draw_Accessorie{};
    std::array<int, 10> Price_Draw_Manual{};
    std::array<double, 10> Price_Draw_Soulstone{};
    std::array<ui::WidgetRef<ui::Label>, 2> Label_Price_Accessories{}, Label_Price_Manual{}, Label_Price_Soulstone{};
    std::array<ui::WidgetRef<ui::Sprite>, 2> Sprite_Btn_Accessories{}, Sprite_Btn_Manual{}, Sprite_Btn_Soulstone{};
    NodeRef BTN_DRAW_ACCESSORIES, BTN_DRAW_Manual, BTN_DRAW_Soulstone;
    NodeRef BTN_DRAW_ACCESSORIES_LOCKED, BTN_DRAW_Manual_LOCKED, BTN_DRAW_Soulstone_LOCKED;
    bool BOOL_MAX_ACCESS = false, BOOL_MAX_Manual = false, BOOL_MAX_Soulstone = false;
    int Now_Gem = 0;
    double Now_Gold = 0.0;

    GameScript_Accessories();
    void awake() override;
    void start() override;
    void on_destroy() override;

    void buy_access();
    void buy_access_11x();
    void buy_access_manual();
    void buy_access_manual_11x();
    void buy_access_soulstone();
    void buy_access_soulstone_11x();

    void SetUI_Accessories();
    void SETUI_Invens();

    // Level-ups left in a family: the sum over its members of what each
    // still lacks to its maximum (a member above it counts 0).
    static int Levels_Left(const GameData& gd, int family);

private:
    void draw(int family, int count);
    // What a draw of `count` (1 or 11) of `family` costs, and whether it would
    // draw: its handler's rule, which its button's look reads too.
    GSM_Price draw_price(int family, int count) const;
    bool draw_ready(int family, int count) const;
    void set_prices();
    GameData* record() const;

    eng::Registration<GameScript_Accessories> registration_;
    eng::HookHandles handles_;
};
