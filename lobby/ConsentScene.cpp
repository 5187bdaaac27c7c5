/*
 * Builds the consent scene's whole node tree when the scene registered under scenes::kConsent is
 * loaded, then leaves the running of it to the components on the canvas. Policy_Main receives the
 * pages, the tick marks and the exit dialog as node pointers, so it can switch them without
 * searching by name. The buttons of the pages and the dialog name the canvas as their target and
 * carry a message, which is how a tap gets back to those components. Of all the groups, only the
 * exit dialog is switched off here.
 */
#include "lobby/ConsentScene.hpp"

#include <cctype>
#include <string>

#include "data/Label_Language.hpp"
#include "data/text_ids.hpp"
#include "engine/node.hpp"
#include "engine/world.hpp"
#include "lobby/GetCountryCode.hpp"
#include "lobby/Policy_Main.hpp"
#include "lobby/StartupScenes.hpp"
#include "ui/builder.hpp"
#include "ui/button.hpp"
#include "ui/label.hpp"
#include "ui/sprite.hpp"

namespace lobby {
namespace {

// Positions in this scene are offsets from the parent's centre with y pointing up, so on the
// canvas x runs from -360 to 360 and y from -640 to 640. The backdrop and the dialog's dim layer
// take this size to cover all of it.
constexpr eng::Vec2 kScreen{720.0f, 1280.0f};

// Holds bare pointers and copies nothing; the callers pass string literals, which live as long as
// the program.
struct Texts {
    const char* eng;
    const char* kor;
};

// A wrapped label whose text follows the player's language.
ui::Label& text(ui::Builder& b, const std::string& name, Texts t, eng::Vec2 at, int size, float width = 600.0f) {
    ui::Label& l = b.label(name, t.eng, at, size);
    l.set_max_width(width);
    // last() is the label just made only until this builder makes something else, so the component
    // has to be added before any further call.
    auto* set = b.last()->add<Language_Set>();
    set->ENG = t.eng;
    set->KOR = t.kor;
    return l;
}

// A wrapped label whose text comes from the language table.
ui::Label& table_text(ui::Builder& b, const std::string& name, int id, eng::Vec2 at, int size, float width = 600.0f) {
    ui::Label& l = b.label(name, "", at, size);
    l.set_max_width(width);
    // The label above starts empty, because the text is chosen by this id and not passed in.
    b.last()->add<Language_Set_Csv>()->CSVNUM = id;
    return l;
}

// A button whose caption comes from the language table.
void button(ui::Builder& b, const std::string& name, eng::Vec2 at, eng::Vec2 size, eng::Node* target,
            const std::string& message, int caption_id) {
    // The picture name is the button name in lower case: "POLICY" gives the node "BTN_POLICY" and
    // the sprite "btn_policy". A new name therefore needs a matching sprite. The cast to unsigned
    // char is needed because std::tolower is undefined for negative char values.
    std::string sprite = "btn_";
    for (char ch : name) sprite += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    b.button("BTN_" + name, sprite, at, size, target, message);
    // The empty caption creates the "Label" child that the next line looks up and uses without a
    // null check, so it must come first.
    b.caption("", 30);
    b.last()->find_child("Label")->add<Language_Set_Csv>()->CSVNUM = caption_id;
}

void build_korean_page(ui::Builder page, Policy_Main& policy, eng::Node* target) {
    page.sprite("Frame", "frame_consent", {0.0f, 0.0f}, {660.0f, 900.0f});
    text(page, "Label_Title", {"Terms of use", "약관 동의"}, {0.0f, 370.0f}, 44);
    text(
        page, "Label_Info",
        {"Please agree to both items below to start the game.", "게임을 시작하려면 아래 두 항목에 모두 동의해 주세요."},
        {0.0f, 260.0f}, 28, 520.0f);
    const Texts items[2] = {{"I agree to the terms of service. (required)", "이용약관에 동의합니다. (필수)"},
                            {"I agree to the collection and use of personal data. (required)",
                             "개인정보 수집 및 이용에 동의합니다. (필수)"}};
    for (int i = 0; i < 2; ++i) {
        // The first row sits at y 90 and the second at -100. Node names count from 1, while the
        // index i counts from 0.
        const float y = 90.0f - 190.0f * static_cast<float>(i);
        const std::string n = std::to_string(i + 1);
        ui::Builder row = page.group("Row_" + n, {0.0f, y});
        // The row index travels with the message: "BTN_CHECK_1" sends 0 and "BTN_CHECK_2" sends 1,
        // the same index under which the tick is stored in OB_CHECK_BTN_KOR.
        row.button("BTN_CHECK_" + n, "btn_check_box", {-250.0f, 0.0f}, {90.0f, 90.0f}, target, "btn_korea_check", i);
        // A second builder inside the button puts the tick at the button's centre. It also leaves
        // row.last() pointing at the button, which the depth line below relies on.
        ui::Builder box = row.in(row.last());
        ui::Sprite& tick = box.sprite("Check", "icon_check_mark", {}, {70.0f, 70.0f});
        tick.set_color(ui::Color::from_bytes(60, 200, 90, 255));
        // One step above the button's own picture, so that the tick is not hidden behind the box.
        tick.set_depth(row.last()->get<ui::Sprite>()->depth() + 1);
        // Policy_Main gets the tick's node, not the button's, so hiding it removes the mark and
        // leaves the box in place.
        policy.OB_CHECK_BTN_KOR[static_cast<std::size_t>(i)] = box.last();
        // Kept inside the frame's inner border, right of the box.
        text(row, "Label_Item", items[i], {50.0f, 0.0f}, 28, 400.0f);
    }
}

// Takes no Policy_Main, since nothing inside this page is handed over: both buttons only send
// messages.
void build_gdpr_page(ui::Builder page, eng::Node* target) {
    page.sprite("Frame", "frame_consent", {0.0f, 0.0f}, {660.0f, 900.0f});
    // Shown to players in every language of the listed countries.
    table_text(page, "Label_Title", text_ids::lang::CONSENT_DATA_TITLE, {0.0f, 370.0f}, 44);
    table_text(page, "Label_Info", text_ids::lang::CONSENT_DATA_INFO, {0.0f, 120.0f}, 28, 520.0f);
    button(page, "POLICY", {0.0f, -150.0f}, {420.0f, 90.0f}, target, "togdpr_site",
           text_ids::lang::CONSENT_PRIVACY_POLICY);
    button(page, "OK", {0.0f, -290.0f}, {300.0f, 100.0f}, target, "tonext", text_ids::lang::UI_OK);
}

void build_exit_dialog(ui::Builder dialog, eng::Node* target) {
    // Black at alpha 0.6 leaves the page behind the dialog visible but darkened.
    dialog.sprite("Dim", "bg_dim", {}, kScreen).set_color({0.0f, 0.0f, 0.0f, 0.6f});
    dialog.sprite("Frame", "frame_exit", {}, {600.0f, 500.0f});
    table_text(dialog, "Label_Quit", text_ids::lang::EXIT_QUESTION, {0.0f, 130.0f}, 34, 460.0f);
    button(dialog, "EXIT", {-110.0f, 10.0f}, {190.0f, 90.0f}, target, "toquit", text_ids::lang::UI_EXIT);
    button(dialog, "CLOSE", {110.0f, 10.0f}, {190.0f, 90.0f}, target, "tox", text_ids::lang::UI_CLOSE);
    // Written out instead of calling button(), which fixes the caption size at 30; this caption
    // uses 26.
    dialog.button("BTN_MOREGAMES", "btn_moregames", {0.0f, -115.0f}, {300.0f, 70.0f}, target, "tomoregames");
    dialog.caption("", 26);
    dialog.last()->find_child("Label")->add<Language_Set_Csv>()->CSVNUM = text_ids::lang::MORE_GAMES;
}

}  // namespace

void build_consent_scene(eng::World& w) {
    eng::Node* canvas = w.create("Canvas");
    ui::Builder b(w, canvas);
    b.sprite("BG", "bg_consent", {}, kScreen);

    auto* country = canvas->add<GetCountryCode>();
    country->TestMode = w.launch().debug;
    // Added before the pages are built, because the Korean page writes its ticks straight into
    // this component.
    auto* policy = canvas->add<Policy_Main>();
    policy->Next_Scene = scenes::kAfterConsent;

    ui::Builder all = b.group("UI_0_ALL");
    // For a builder returned by group() or panel(), parent() is the group's own node, the one to
    // switch on and off.
    policy->UI_0_ALL = all.parent();
    ui::Builder none = all.group("UI_NONE");
    none.sprite("Logo", "logo_zombie_hand", {0.0f, 100.0f}, {300.0f, 300.0f});
    policy->UI_NONE = none.parent();
    ui::Builder korea = all.group("UI_CHECKIMG_KOREA");
    build_korean_page(korea, *policy, canvas);
    policy->UI_CHECKIMG_KOREA = korea.parent();
    ui::Builder gdpr = all.group("UI_CHECKING_GDPR");
    build_gdpr_page(gdpr, canvas);
    policy->UI_CHECKING_GDPR = gdpr.parent();

    // The dialog hangs on its own panel and not under UI_0_ALL, so switching that group leaves the
    // dialog alone.
    ui::Builder exit = b.panel("UI_1_EXIT", 50);
    build_exit_dialog(exit, canvas);
    policy->UI_1_EXIT = exit.parent();
    exit.parent()->set_active(false);

    if (country->TestMode) {
        // Developer aid: the country code as read, at the top-left corner, just
        // under the save test button that --debug puts in the very corner.
        b.button("BTN_COUNTRY_TEST", "btn_test", {-310.0f, 480.0f}, {100.0f, 100.0f});
        // Label_Test is set only in a debug run. The button has no target or message and merely
        // carries this text.
        country->Label_Test = &b.caption("", 22);
    }
}

void register_consent_scene(eng::World& world) { world.register_scene(scenes::kConsent, build_consent_scene); }

}  // namespace lobby
