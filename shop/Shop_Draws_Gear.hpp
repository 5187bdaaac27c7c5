#pragma once
// The shop's draws of upgrade stones (materials 25..29, for gems, for gold
// with a cool-down, or free from a video) and of kind-18 pieces (for gems,
// for material 29, or free from a video), with the kind-18 draw level that
// moves the pieces drawn up the ladder. A behaviour beside Shop_Script on the
// shop's node, so the buttons' handler names reach it there.
//
// Sound forms kept in the handlers: a gold draw refuses while its own
// cool-down runs; a kind-18 draw of a type outside 1..3 is refused before
// anything is paid; a draw level that would roll a piece outside the
// ladder (a damaged save) is refused before paying.

#include <array>
#include <vector>

#include "engine/behaviour.hpp"
#include "engine/hook.hpp"
#include "engine/instance.hpp"
#include "shop/Timed_Draws.hpp"
#include "ui/widget_ref.hpp"

namespace ui {
class Label;
class Sprite;
}  // namespace ui
class UI_TB_VIEW;
struct GameData;

class Shop_Draws_Gear : public eng::Behaviour {
public:
    static eng::Instance<Shop_Draws_Gear> instance;

    static constexpr int kMaterial29 = 29;  // pays the kind-18 material draws
    static constexpr int kTbKind = 18;

    // ---- stone prices (scene values) ----
    int STONE_PRICE = 50, STONE_PRICE_11X = 500, STONE_PRICE_55X = 2500;
    int STONE_PRICE_GOLD = 20000, STONE_PRICE_GOLD_11X = 200000, STONE_PRICE_GOLD_220X = 4000000;
    // ---- kind-18 prices: entries 1..3 by draw type, written by Start_Data_Price ----
    std::array<int, 10> Price_TB_Draw{};
    std::array<int, 10> Price_TB_Draw_Mat{};

    // ---- widgets (entries 1..3 used) ----
    std::array<ui::WidgetRef<ui::Label>, 4> Label_Price_TB{}, Label_Price_TB_MAT{};
    std::array<ui::WidgetRef<ui::Sprite>, 4> Sprite_Buy_TB{}, Sprite_Buy_TB_MAT{};
    // Price labels of the stone draws: gems 1, 11, 55, then gold 1, 11, 220.
    std::array<ui::WidgetRef<ui::Label>, 6> Label_Price_Stone{};
    ui::WidgetRef<UI_TB_VIEW> UI_TB_INVEN;

    Shop_Draws_Gear();
    void awake() override;
    void start() override;
    void on_destroy() override;

    // ---- stones ----
    void BUY_STONE();
    void BUY_STONE_11X();
    void BUY_STONE_55X();
    void BUY_STONE_GOLD();
    void BUY_STONE_GOLD_10X();
    void BUY_STONE_GOLD_220X();
    void BUY_STONE_FREE();
    void Get_Stone_11x(int pool);
    // Rolls type 0 (1), 1 (11) or 2 (55) stones of pool 0 (normal) or 1
    // (premium), adds them and shows their popup when asked; false for an
    // unknown type (nothing rolled).
    bool Get_Draw_Stone_With_Popup(int type, int pool, bool popup);

    // ---- kind-18 pieces ----
    void tobuy_tb_gem(int type);
    void tobuy_tb_mat(int type);
    // What the kind-18 draw `type` (1..3) costs, read by its handler and its look.
    GSM_Price tb_gem_price(int type) const;
    GSM_Price tb_mat_price(int type) const;
    void toget_tb_free(int type);
    void Get_Eq_Drawed_TB(int type);
    void Get_Eq_TB_1x();
    void Get_eq_TB_11x();
    void Get_eq_TB_55x();
    void Check_Lvup_Draw_Lv(int draws);
    void Start_Data_Price();

    // The kind-18 half of the shop's label refresh.
    void SetUI_Draw_UI_Tb();

private:
    using Pay = timed_draws::Pay;
    struct Stone_Draw {
        Pay pay = Pay::Free;
        int price = 0;
        int pool = 0;
        int type = 0;        // 0 one, 1 eleven, 2 fifty-five
        int cool_slot = -1;  // the gold draws' timer slot, -1 none
        bool gated = true;
        bool cloud = true;
    };
    void run_stone_draw(const Stone_Draw& d);
    void stone_gold_220x();
    void tb_draw(const GSM_Price& price, int type);
    // A kind-18 draw of `type` (1..3) can roll only pieces of the ladder.
    bool tb_draw_possible(int type) const;
    void tb_after_draw(bool cloud);
    void grant_tb(int n);
    std::vector<int> roll_tb(int count);
    void save_plain();
    GameData* record() const;

    eng::Registration<Shop_Draws_Gear> registration_;
    eng::HookHandles handles_;
};
