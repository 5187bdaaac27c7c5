#pragma once
// The blueprint panel: white papers (materials 30..34, star 1..5) bought for
// gems or given by two videos, and blueprint draws that spend papers of one
// star, may raise the star by one and unlock a random weapon of it; a weapon
// already unlocked gives one paper of its star back.

#include <array>
#include <string>
#include <vector>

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

class GameScript_UI_Blueprint : public eng::Behaviour {
public:
    static eng::Instance<GameScript_UI_Blueprint> instance;

    static constexpr int kStars = 5;

    // ---- prices (scene values) ----
    int buy_price_white_paper = 100;
    int buy_price_white_paper_10x = 1000;
    int buy_one_price = 10;
    int buy_ten_price = 100;

    std::string OB_BP_BUY, OB_BP_BUY_10X;  // result popup templates
    std::array<ui::WidgetRef<ui::Label>, kStars> Label_Buy_Blueprint{}, Label_Buy_Blueprint_10x{};
    std::array<ui::WidgetRef<ui::Sprite>, kStars> Sprite_Btn_Buy_Blueprint{}, Sprite_Btn_Buy_Blueprint_10x{};
    std::array<ui::WidgetRef<ui::Label>, 2> Label_Price_White_Paper{};  // the single and the tenfold paper price
    std::array<ui::WidgetRef<ui::Sprite>, 2> Sprite_Btn_White_Paper{};  // their buttons' plates
    std::array<int, kStars> mat_index{}, mat_numb{};
    // The last tenfold blueprint draw: already-unlocked flag, weapon, star-up flag.
    std::array<int, 10> First_on{}, Bp_Index{}, Great_On{};

    GameScript_UI_Blueprint();
    void awake() override;
    void start() override;
    void on_destroy() override;

    void buy_whitepaper();
    void buy_whitepaper_10x();
    void toget_whitepaper_free(int type);
    void buy_blueprint(int star);
    void buy_blueprint_10x(int star);
    void Check_UI_Btn_Blueprint();

private:
    // Rolls `count` papers and adds them; their stars in draw order.
    std::vector<int> roll_papers(int count);
    void show_papers(const std::vector<int>& stars);
    void draw_blueprints(int star, int count, int price);
    // What the draws cost, read by their handlers and their buttons' looks.
    static GSM_Price paper_price(int price);
    static GSM_Price blueprint_price(int star, int price);
    static bool draw_ready(int star, int price);
    void buy_papers(int count, int price);
    eng::Node* spawn(const std::string& name);

    eng::Registration<GameScript_UI_Blueprint> registration_;
    eng::HookHandles handles_;
};
