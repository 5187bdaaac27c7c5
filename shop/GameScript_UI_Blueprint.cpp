/*
 * Sells white papers and weapon blueprints in the shop and gives out the papers earned by videos.
 * Button messages reach the buy handlers, which pass the gate check and hand a price and callbacks
 * to the GSM's purchase: one callback rolls the results into the save data, the other redraws the
 * panel and opens a result popup. Video gifts use the same rolling and popup code but pay nothing
 * and save by themselves. Button looks and blueprint handlers share one readiness rule, so a
 * button takes taps just when its draw would go through.
 */
#include "shop/GameScript_UI_Blueprint.hpp"

#include <string>

#include "combat/GameScript_GSM.hpp"
#include "combat/Save_Refresh.hpp"
#include "data/DataManager.hpp"
#include "data/GameData.hpp"
#include "engine/log.hpp"
#include "engine/node.hpp"
#include "engine/world.hpp"
#include "lobby/FullAD_Ingame.hpp"
#include "lobby/GameScript_UI.hpp"
#include "lobby/State_Manager.hpp"
#include "progression/Draw_Templates.hpp"
#include "rules/DataBaseScript.hpp"
#include "ui/label.hpp"
#include "ui/sprite.hpp"
#include "ui/unavailable.hpp"

eng::Instance<GameScript_UI_Blueprint> GameScript_UI_Blueprint::instance;

GameScript_UI_Blueprint::GameScript_UI_Blueprint()
    : OB_BP_BUY(draw_templates::kBlueprint), OB_BP_BUY_10X(draw_templates::kBlueprint10) {
    // These strings are the messages the page builder puts on the buttons, so a rename has to be
    // made in both places. The two blueprint handlers also take the paper star as the button's
    // argument.
    on_message("buy_whitepaper", &GameScript_UI_Blueprint::buy_whitepaper);
    on_message("buy_whitepaper_10x", &GameScript_UI_Blueprint::buy_whitepaper_10x);
    on_message("buy_blueprint", &GameScript_UI_Blueprint::buy_blueprint);
    on_message("buy_blueprint_10x", &GameScript_UI_Blueprint::buy_blueprint_10x);
}

void GameScript_UI_Blueprint::awake() { registration_.enter(world(), this); }

void GameScript_UI_Blueprint::start() {
    // The panel works without the ads object: the gift hook is simply not filled then.
    if (FullAD_Ingame* ads = FullAD_Ingame::instance) {
        handles_ += ads->rewards().toget_whitepaper_free.fill([this](int type) { toget_whitepaper_free(type); });
    }
    // Opening the shop (bottom menu 4) refreshes the panel, and so does every
    // save while it shows (gems spent on another page).
    if (GameScript_UI* frame = GameScript_UI::instance) {
        handles_ += frame->screens().Check_UI_Btn_Blueprint.fill([this] { Check_UI_Btn_Blueprint(); });
        GameScript_GSM* gsm = GameScript_GSM::instance;
        // The save refresher needs both the GSM and the shop's menu panel; if either is null, the
        // menu hook above is still filled.
        if (eng::Node* shop = frame->menu_panel(GameScript_UI::MENU_SHOP); gsm != nullptr && shop != nullptr)
            handles_ +=
                save_refresh::add_screen_refresher(*gsm, kSaveShopPrices, *shop, [this] { Check_UI_Btn_Blueprint(); });
    }
    // First fill, so that prices and counts are shown before any hook has fired.
    Check_UI_Btn_Blueprint();
}

void GameScript_UI_Blueprint::on_destroy() {
    // The hooked lambdas capture this, so they are released before the panel gives up its
    // registration.
    handles_.reset();
    registration_.leave();
}

// Null means that the template could not be made; the error is logged here, so callers just skip
// the popup. The draw itself has already been granted by then.
eng::Node* GameScript_UI_Blueprint::spawn(const std::string& name) {
    eng::Node* n = world().instantiate(name, {}, nullptr);
    if (n == nullptr) eng::log_error("blueprint panel: no popup template '" + name + "'");
    return n;
}

// Only rolls and adds: paying and saving are the caller's work. With the GSM or the data book
// absent it returns an empty list, for which show_papers opens nothing.
std::vector<int> GameScript_UI_Blueprint::roll_papers(int count) {
    std::vector<int> stars;
    GameScript_GSM* gsm = GameScript_GSM::instance;
    DataBaseScript* book = DataBaseScript::instance;
    if (gsm == nullptr || book == nullptr) return stars;
    for (int i = 0; i < count; ++i) {
        const int star = book->Get_Star_Draw_W_Paper();
        // The star picks the material: a roll of star 3 adds one of material 32.
        gsm->Plus_Material(book->Get_Material_Index_Blueprint_Star(star), 1);
        stars.push_back(star);
    }
    return stars;
}

// The number of stars picks the popup: exactly one opens the single popup, more open the tenfold
// one with the whole list, none opens nothing.
void GameScript_UI_Blueprint::show_papers(const std::vector<int>& stars) {
    if (stars.size() == 1) {
        if (eng::Node* p = spawn(OB_BP_BUY)) {
            world().send(p, "Set_W_Paper_by_star", stars[0]);
            // The highlight is for papers of star 3 and up.
            if (stars[0] > 2) world().send(p, "Great_On");
        }
    } else if (!stars.empty()) {
        if (eng::Node* p = spawn(OB_BP_BUY_10X)) world().send(p, "GETDATA_STAR", stars);
    }
}

void GameScript_UI_Blueprint::buy_whitepaper() { buy_papers(1, buy_price_white_paper); }

void GameScript_UI_Blueprint::buy_whitepaper_10x() { buy_papers(10, buy_price_white_paper_10x); }

void GameScript_UI_Blueprint::buy_papers(int count, int price) {
    if (!State_Manager::gate_open()) return;
    GameScript_GSM* gsm = GameScript_GSM::instance;
    if (gsm == nullptr) return;
    // Filled by the apply callback and read by the refresh callback. Both capture it by reference,
    // so they must run before this function returns, apply first.
    std::vector<int> stars;
    gsm->purchase(paper_price(price), {.apply = [&] { stars = roll_papers(count); },
                                       .save = GSM_Save::Plain,
                                       .refresh =
                                           [&] {
                                               Check_UI_Btn_Blueprint();
                                               show_papers(stars);
                                           }});
}

// The video gifts: granted whatever the gate; the dispatch runs the cool-downs.
void GameScript_UI_Blueprint::toget_whitepaper_free(int type) {
    GameScript_GSM* gsm = GameScript_GSM::instance;
    if (gsm == nullptr) return;
    std::vector<int> stars;
    // Type 2 gives ten papers and type 1 gives one. Another type gives none and opens no popup,
    // though the save and the panel refresh below still run.
    if (type == 2) {
        stars = roll_papers(10);
    } else if (type == 1) {
        stars = roll_papers(1);
    }
    // No purchase is involved here, so nothing else in this function would store the new papers.
    gsm->PlayerData_Save(false);
    Check_UI_Btn_Blueprint();
    show_papers(stars);
}

GSM_Price GameScript_UI_Blueprint::paper_price(int price) {
    return {.in = GSM_Price::In::Gem, .amount = static_cast<double>(price)};
}

// Blueprint draws are paid in papers of their own star, so the star selects the material to
// charge. Without the data book the material is -1, which names no paper.
GSM_Price GameScript_UI_Blueprint::blueprint_price(int star, int price) {
    const DataBaseScript* book = DataBaseScript::instance;
    return {.in = GSM_Price::In::Material,
            .amount = static_cast<double>(price),
            .material = book != nullptr ? book->Get_Material_Index_Blueprint_Star(star) : -1};
}

// A price of 0 is a draw the shop does not price: never free.
bool GameScript_UI_Blueprint::draw_ready(int star, int price) {
    // Read by both draw_blueprints and the button looks; change the rule here and the two stay in
    // step. At the default price of 10, holding 9 papers of the star is not enough.
    const GameScript_GSM* gsm = GameScript_GSM::instance;
    return price > 0 && gsm != nullptr && gsm->can_pay(blueprint_price(star, price));
}

void GameScript_UI_Blueprint::buy_blueprint(int star) { draw_blueprints(star, 1, buy_one_price); }

void GameScript_UI_Blueprint::buy_blueprint_10x(int star) { draw_blueprints(star, 10, buy_ten_price); }

void GameScript_UI_Blueprint::draw_blueprints(int star, int count, int price) {
    if (!State_Manager::gate_open()) return;
    GameScript_GSM* gsm = GameScript_GSM::instance;
    DataBaseScript* book = DataBaseScript::instance;
    DataManager* keeper = DataManager::Instance();
    // The unlock flags live in the player's record, so without a loaded record the draw stops
    // before anything is paid.
    if (gsm == nullptr || book == nullptr || keeper == nullptr || !keeper->has_record()) return;
    // The star arrives as a message argument, so it is checked against 1..5 before it is used for
    // a price or a roll.
    if (star < 1 || star > kStars) {
        eng::log_error("blueprint draw: no paper star " + std::to_string(star));
        return;
    }
    GameData& gd = keeper->gameData;
    if (!draw_ready(star, price)) return;
    // Parallel lists with one entry for each draw: already-unlocked flag, weapon index and star-up
    // flag. They live outside the callbacks because apply fills them and refresh sends them to the
    // popup.
    std::vector<int> first(static_cast<std::size_t>(count)), weapon(first.size()), great(first.size());
    gsm->purchase(blueprint_price(star, price),
                  {.apply =
                       [&] {
                           for (std::size_t i = 0; i < first.size(); ++i) {
                               // The roll returns the star-up flag first and the resulting star
                               // second. A star 3 paper that is raised gives {1, 4}: the weapon
                               // then comes from star 4, and a duplicate returns a star 4 paper,
                               // material 33.
                               const std::vector<int> up = book->Get_Star_Draw_Blueprint(star);
                               const int t = up[1];
                               const int w = book->Get_Blueprint_Draw_End_by_rare(t);
                               // The range test comes first so that Unlock_Weapon is not read
                               // outside its bounds. An index of 0 or past the end counts as not
                               // known, and it unlocks nothing either.
                               const bool known = w > 0 && w < static_cast<int>(gd.Unlock_Weapon.size()) &&
                                                  gd.Unlock_Weapon[static_cast<std::size_t>(w)];
                               if (known) {
                                   // Already unlocked (earlier draws of this one count too): a paper of its star back.
                                   gsm->Plus_Material(book->Get_Material_Index_Blueprint_Star(t), 1);
                               } else if (w > 0 && w < static_cast<int>(gd.Unlock_Weapon.size())) {
                                   // Set inside the loop, not after it: if a tenfold draw hits
                                   // weapon 7 twice, the first hit unlocks it with flag 0 and the
                                   // second finds it known, with flag 1 and a paper back.
                                   gd.Unlock_Weapon[static_cast<std::size_t>(w)] = true;
                               }
                               first[i] = known ? 1 : 0;
                               weapon[i] = w;
                               great[i] = up[0];
                               // The public arrays have room for exactly ten results, and a single
                               // draw leaves the last tenfold one in them.
                               if (count == 10) {
                                   First_on[i] = first[i];
                                   Bp_Index[i] = w;
                                   Great_On[i] = up[0];
                               }
                           }
                       },
                   .save = GSM_Save::Plain,
                   .refresh =
                       [&] {
                           Check_UI_Btn_Blueprint();
                           if (count == 1) {
                               if (eng::Node* p = spawn(OB_BP_BUY)) {
                                   world().send(p, "SetWeapon", std::vector<int>{first[0], weapon[0]});
                                   if (great[0] != 0) world().send(p, "Great_On");
                               }
                           } else if (eng::Node* p = spawn(OB_BP_BUY_10X)) {
                               // The popup fills its cells on the star-up flags, so they go last.
                               world().send(p, "GETDATA_FIRST_ON", first);
                               world().send(p, "GETDATA_BP_INDEX", weapon);
                               world().send(p, "GETDATA_GREAT_ON", great);
                           }
                       }});
}

// Rereads the paper counts and sets texts and button states from them. Widgets that are not wired
// are skipped, so it may run before the page is built.
void GameScript_UI_Blueprint::Check_UI_Btn_Blueprint() {
    eng::World& w = world();
    GameScript_GSM* gsm = GameScript_GSM::instance;
    const DataBaseScript* book = DataBaseScript::instance;
    if (gsm == nullptr || book == nullptr) return;
    for (int s = 1; s <= kStars; ++s) {
        // Stars count from 1, the arrays from 0: star 5 is kept in slot 4.
        const auto i = static_cast<std::size_t>(s - 1);
        mat_index[i] = book->Get_Material_Index_Blueprint_Star(s);
        mat_numb[i] = gsm->Now_Material(mat_index[i]);
        // The held count follows the price in brackets: with 37 papers the default labels read
        // 10(37) and 100(37).
        const std::string held = "(" + std::to_string(mat_numb[i]) + ")";
        if (ui::Label* l = Label_Buy_Blueprint[i].get(w)) l->set_text(std::to_string(buy_one_price) + held);
        if (ui::Label* l = Label_Buy_Blueprint_10x[i].get(w)) l->set_text(std::to_string(buy_ten_price) + held);
        // Short of papers a draw does nothing: its button takes no taps then.
        if (ui::Sprite* sp = Sprite_Btn_Buy_Blueprint[i].get(w))
            ui::set_pressable(sp->node(), draw_ready(s, buy_one_price), 0.3f, sp);
        if (ui::Sprite* sp = Sprite_Btn_Buy_Blueprint_10x[i].get(w))
            ui::set_pressable(sp->node(), draw_ready(s, buy_ten_price), 0.3f, sp);
    }
    // Short of gems a paper draw does nothing: the same.
    const int paper_prices[2] = {buy_price_white_paper, buy_price_white_paper_10x};
    // Slot 0 is the single paper draw and slot 1 the tenfold one, in the labels, the sprites and
    // the prices alike.
    for (std::size_t k = 0; k < 2; ++k) {
        if (ui::Label* l = Label_Price_White_Paper[k].get(w))
            l->set_text(book->Get_String_Number_Gold(paper_prices[k]));
        if (ui::Sprite* sp = Sprite_Btn_White_Paper[k].get(w))
            ui::set_pressable(sp->node(), gsm->can_pay(paper_price(paper_prices[k])), 0.5f, sp);
    }
}
