#include "combat/UI_Lobby_Header.hpp"

#include <string>

#include "combat/GameScript_GSM.hpp"
#include "data/DataTableManager.hpp"
#include "data/text_ids.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_Etc.hpp"
#include "rules/LV_Manager.hpp"
#include "ui/builder.hpp"
#include "ui/label.hpp"
#include "ui/progress_bar.hpp"
#include "ui/sprite.hpp"

namespace {
constexpr float kTop = 600.0f;  // the header's centre line in ui space (screen top is 640)
}

void UI_Lobby_Header::awake() {
    ui::Builder b(world(), &node());
    b.sprite("Header_Back", "ui_header_frame", {0.0f, kTop - 20.0f}, {720.0f, 130.0f})
        .set_color(ui::Color::from_bytes(70, 60, 80));

    b.sprite("Icon_Gold", "Icon_Gold", {-320.0f, kTop + 10.0f}, {40.0f, 40.0f});
    Label_Gold = &b.label("Label_Gold", "0", {-295.0f, kTop + 10.0f}, 26).set_alignment(ui::Align::Left);
    b.sprite("Icon_Gem", "Icon_Gem", {-120.0f, kTop + 10.0f}, {40.0f, 40.0f});
    Label_Gem = &b.label("Label_Gem", "0", {-95.0f, kTop + 10.0f}, 26).set_alignment(ui::Align::Left);

    Label_LV = &b.label("Label_LV", "LV.0", {-330.0f, kTop - 30.0f}, 22).set_alignment(ui::Align::Left);
    Bar_Exp = &b.bar("Bar_Exp", {150.0f, kTop - 30.0f}, {300.0f, 22.0f});
    Label_Exp = &b.label("Label_Exp", "0%", {150.0f, kTop - 30.0f}, 18);

    // Tickets of hunting, boss raid, base defence and event, in a row below.
    const char* names[4] = {"Label_Ticket_Occupation", "Label_Ticket_Boss", "Label_Ticket_Defense",
                            "Label_Ticket_Event"};
    const char* icons[4] = {"icon_ticket_hunting", "icon_ticket_boss", "icon_ticket_defense", "icon_ticket_event"};
    ui::WidgetRef<ui::Label>* refs[4] = {&Label_Ticket_Occupation, &Label_Ticket_Boss, &Label_Ticket_Defense,
                                         &Label_Ticket_Event};
    for (int i = 0; i < 4; ++i) {
        const float x = -270.0f + 180.0f * static_cast<float>(i);
        b.sprite(std::string("Icon_") + (names[i] + 6), icons[i], {x - 60.0f, kTop - 68.0f}, {28.0f, 28.0f});
        *refs[i] = &b.label(names[i], "", {x - 42.0f, kTop - 68.0f}, 16).set_alignment(ui::Align::Left);
    }
    built_ = true;
    link();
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
    gsm.Header = this;
}

void UI_Lobby_Header::SetUI_Lv(int level, int exp, double power) {
    Now_Lv = level;
    Now_Exp = exp;
    Need_Exp = LV_Manager::Need_Exp(level);
    Float_Exp = Need_Exp != 0 ? static_cast<float>(exp) / static_cast<float>(Need_Exp) : 0.0f;
    Power_Ins = power;

    const DataBaseScript* book = DataBaseScript::instance;
    const DataTableManager* tables = DataTableManager::Instance;
    if (ui::Label* l = Label_LV.get(world())) {
        std::string text = "LV." + std::to_string(level) + " - ";
        if (tables != nullptr) text += tables->GetLanguageData(text_ids::lang::POWER);
        text += ":";
        text += book != nullptr ? book->Get_String_Number_Gold(power) : std::to_string(static_cast<long long>(power));
        l->set_text(std::move(text));
    }
    if (ui::Label* l = Label_Exp.get(world())) {
        const DataBaseScript_Etc* etc = DataBaseScript_Etc::instance;
        l->set_text((etc != nullptr ? etc->View_Persent_Exp_String(Float_Exp) : std::to_string(Float_Exp * 100.0f)) + "%");
    }
    if (ui::ProgressBar* bar = Bar_Exp.get(world())) bar->set_value(Float_Exp);
}
