#include "combat/UI_Lobby_Header.hpp"

#include "data/Table_Text.hpp"
#include "engine/saturate.hpp"

#include <algorithm>
#include <string>

#include "combat/GameScript_GSM.hpp"
#include "data/text_ids.hpp"
#include "engine/saturate.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_Etc.hpp"
#include "rules/LV_Manager.hpp"
#include "ui/builder.hpp"
#include "ui/label.hpp"
#include "ui/panel.hpp"
#include "ui/progress_bar.hpp"
#include "ui/sprite.hpp"
#include "ui/tween.hpp"

namespace {
constexpr float kTop = 600.0f;  // the header's centre line in ui space (screen top is 640)

// A label whose text starts at `at`, however long the text it shows later:
// its box grows rightwards from there, never back over the icon on its left.
ui::Label& left_label(ui::Builder& b, const std::string& name, const std::string& text, eng::Vec2 at, int size) {
    ui::Label& l = b.label(name, text, at, size);
    l.set_alignment(ui::Align::Left).set_pivot({0.0f, 0.5f});
    return l;
}
}  // namespace

const char* ticket_icon(int mode) {
    static constexpr const char* kIcons[4] = {"icon_ticket_hunting", "icon_ticket_boss", "icon_ticket_defense",
                                              "icon_ticket_event"};
    return mode >= 0 && mode < 4 ? kIcons[mode] : "Icon_Ticket";
}

void UI_Lobby_Header::awake() {
    ui::Builder b(world(), &node());
    b.sprite("Header_Back", "ui_header_frame", {0.0f, kTop - 50.0f}, {720.0f, 190.0f})
        .set_color(ui::Color::from_bytes(70, 60, 80));

    // Gold takes the left half of the top row, so even hundreds of billions
    // ("999,999,999,999") end before the gems.
    b.sprite("Icon_Gold", "Icon_Gold", {-330.0f, kTop + 10.0f}, {36.0f, 36.0f});
    Icon_Gold = b.last();
    Label_Gold = &left_label(b, "Label_Gold", "0", {-305.0f, kTop + 10.0f}, 26);
    b.sprite("Icon_Gem", "Icon_Gem", {20.0f, kTop + 10.0f}, {36.0f, 36.0f});
    Icon_Gem = b.last();
    Label_Gem = &left_label(b, "Label_Gem", "0", {45.0f, kTop + 10.0f}, 26);
    // A short punch of the icon when gold or gems come in.
    for (eng::Node* icon : {Icon_Gold.get(world()), Icon_Gem.get(world())}) {
        icon->add<ui::TweenScale>(eng::Vec2{1.35f, 1.35f}, eng::Vec2{1.0f, 1.0f})->set_duration(0.25f);
    }

    Label_LV = &left_label(b, "Label_LV", "LV.0", {-348.0f, kTop - 30.0f}, 22);
    // The empty part of the bar is dark; the filled part is bright. The bar
    // keeps to the right so the level and power ("LV.14654 - Power:" and
    // hundreds of billions) end before it.
    ui::ProgressBar& bar = b.bar("Bar_Exp", {180.0f, kTop - 30.0f}, {240.0f, 22.0f});
    bar.set_sprites("bar_exp_back", "bar_exp_fill");
    bar.set_color(ui::Color::from_bytes(45, 40, 52));
    bar.set_foreground_color(ui::Color::from_bytes(120, 230, 255));
    Bar_Exp = &bar;
    Label_Exp = &b.label("Label_Exp", "0%", {180.0f, kTop - 30.0f}, 18);

    // Tickets of hunting, boss raid, base defence and event, in a row below.
    const char* names[4] = {"Label_Ticket_Occupation", "Label_Ticket_Boss", "Label_Ticket_Defense",
                            "Label_Ticket_Event"};
    ui::WidgetRef<ui::Label>* refs[4] = {&Label_Ticket_Occupation, &Label_Ticket_Boss, &Label_Ticket_Defense,
                                         &Label_Ticket_Event};
    for (int i = 0; i < 4; ++i) {
        const float x = -270.0f + 180.0f * static_cast<float>(i);
        b.sprite(std::string("Icon_") + (names[i] + 6), ticket_icon(i), {x - 60.0f, kTop - 68.0f}, {28.0f, 28.0f});
        *refs[i] = &left_label(b, names[i], "", {x - 42.0f, kTop - 68.0f}, 16);
    }

    // Bottom row: unspent stat points (the badge blinks while there are any;
    // its caption stays, readable at every step of the blink) and the damage
    // bonus of each proficiency kind (weapons, skins, zombies).
    eng::Node* sp = b.group("SP_Badge", {-300.0f, kTop - 100.0f}).parent();
    ui::Builder spb(world(), sp);
    spb.sprite("Badge", "icon_stat_point", {0.0f, 0.0f}, {30.0f, 30.0f});
    left_label(b, "Label_SP_Title", "SP", {-278.0f, kTop - 100.0f}, 18);
    sp->add<ui::TweenAlpha>(1.0f, 0.35f)->set_duration(0.6f).set_style(ui::TweenStyle::PingPong).set_enabled(false);
    sp->add<ui::Panel>();  // the blink fades the badge as one
    Script_TA_SP = sp;
    Label_Sp = &left_label(b, "Label_Sp", "0", {-238.0f, kTop - 100.0f}, 20);
    const char* kinds[4] = {"", "g1", "c_1", "z1"};
    Label_Pro_Damup.assign(4, {});
    for (int k = 1; k <= 3; ++k) {
        const float x = -80.0f + 150.0f * static_cast<float>(k - 1);
        // A dark plate under the bonus: the field's sky shows through the header.
        b.sprite("Back_Pro_" + std::to_string(k), "msg_back", {x + 50.0f, kTop - 100.0f}, {76.0f, 28.0f})
            .set_color(ui::Color::from_bytes(20, 16, 28, 220));
        b.sprite("Icon_Pro_" + std::to_string(k), kinds[k], {x, kTop - 100.0f}, {34.0f, 34.0f});
        Label_Pro_Damup[static_cast<std::size_t>(k)] =
            &left_label(b, "Label_Pro_Damup_" + std::to_string(k), "+0%", {x + 22.0f, kTop - 100.0f}, 18)
                 .set_outline(ui::Color::from_bytes(20, 16, 28), 2.0f);
    }

    // The shop's copies of the ticket counts live with the header until the
    // shop screen takes them (hidden: the shop is not in this scene).
    eng::Node* shop = b.group("Shop_Ticket_Copies").parent();
    ui::Builder shb(world(), shop);
    ui::WidgetRef<ui::Label>* copies[4] = {&Label_Ticket_Occupation_inshop, &Label_Ticket_Boss_inshop,
                                           &Label_Ticket_Defense_inshop, &Label_Ticket_Event_inshop};
    for (int i = 0; i < 4; ++i) *copies[i] = &shb.label(std::string(names[i]) + "_inshop", "", {}, 16);
    shop->set_active(false);
    built_ = true;
    link();
}

void UI_Lobby_Header::punch(const NodeRef& icon) {
    eng::Node* n = icon.get(world());
    if (n == nullptr) return;
    if (auto* t = n->get<ui::TweenScale>()) {
        t->reset_to_beginning();
        t->play_forward();
    }
}

void UI_Lobby_Header::start() {
    if (GameScript_GSM* g = gsm_.get(world())) SetUI_Lv(g->LV, g->EXP, g->POWER);
}

void UI_Lobby_Header::attach(GameScript_GSM& gsm) {
    gsm_ = &gsm;
    if (built_) link();
}

void UI_Lobby_Header::link() {
    GameScript_GSM* g = gsm_.get(world());
    if (g == nullptr) return;
    GameScript_GSM& gsm = *g;
    gsm.Label_Gold = Label_Gold;
    gsm.Label_Gem = Label_Gem;
    gsm.Label_Ticket_Occupation = Label_Ticket_Occupation;
    gsm.Label_Ticket_Boss = Label_Ticket_Boss;
    gsm.Label_Ticket_Defense = Label_Ticket_Defense;
    gsm.Label_Ticket_Event = Label_Ticket_Event;
    gsm.Label_Ticket_Occupation_inshop = Label_Ticket_Occupation_inshop;
    gsm.Label_Ticket_Boss_inshop = Label_Ticket_Boss_inshop;
    gsm.Label_Ticket_Defense_inshop = Label_Ticket_Defense_inshop;
    gsm.Label_Ticket_Event_inshop = Label_Ticket_Event_inshop;
    gsm.Label_Sp = Label_Sp;
    gsm.Script_TA_SP = Script_TA_SP;
    gsm.Label_Pro_Damup = Label_Pro_Damup;
    gsm.Header = this;
    // The counter animations: the header's icons punch while it lives.
    handles_ += gsm.hooks().ani_gold.fill([this] { punch(Icon_Gold); });
    handles_ += gsm.hooks().ani_gem.fill([this] { punch(Icon_Gem); });
}

void UI_Lobby_Header::SetUI_Lv(int level, int exp, double power) {
    Now_Lv = level;
    Now_Exp = exp;
    Need_Exp = LV_Manager::Need_Exp(level);
    Float_Exp = Need_Exp != 0 ? static_cast<float>(exp) / static_cast<float>(Need_Exp) : 0.0f;
    Power_Ins = power;

    const DataBaseScript* book = DataBaseScript::instance;
    if (ui::Label* l = Label_LV.get(world())) {
        // Composed in a buffer kept between calls, and given to the label
        // only when it differs from what the label shows (the frame appends
        // the rank to it after us).
        level_line_.assign("LV.");
        level_line_ += std::to_string(level);
        level_line_ += " - ";
        level_line_ += lang_text(text_ids::lang::POWER);
        level_line_ += ":";
        level_line_ += power_text_.of(power, book, [&] {
            return book != nullptr ? book->Get_String_Number_Gold(power) : std::to_string(eng::trunc_to_int64(power));
        });
        if (l->text() != level_line_) l->set_text(level_line_);
    }
    // Experience may wait past the need (while a menu is open, one level a
    // call); the bar and its percent stop at full.
    const float shown = std::clamp(Float_Exp, 0.0f, 1.0f);
    if (ui::Label* l = Label_Exp.get(world())) {
        const DataBaseScript_Etc* etc = DataBaseScript_Etc::instance;
        l->set_text(exp_text_.of(shown, etc, [&] {
            return (etc != nullptr ? etc->View_Persent_Exp_String(shown) : std::to_string(shown * 100.0f)) + "%";
        }));
    }
    if (ui::ProgressBar* bar = Bar_Exp.get(world())) bar->set_value(shown);
}
