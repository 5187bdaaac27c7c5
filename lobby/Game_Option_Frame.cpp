/*
 * Adds the options controller to the lobby's UI node and fills pages that already exist with its
 * widgets: the settings, the player's details and the gem drone's choice. Widgets that change
 * later are stored in references on the controller, so it has to be added before the builders run.
 * A press travels the other way, as a message name with an optional number sent to the UI node. A
 * page that cannot be found is skipped, and the references it would fill stay unset.
 */
#include "lobby/Game_Option_Frame.hpp"

#include <string>

#include "data/FontManager.hpp"
#include "data/Table_Text.hpp"
#include "data/text_ids.hpp"
#include "engine/node.hpp"
#include "engine/world.hpp"
#include "lobby/FullAD_Ingame.hpp"
#include "lobby/GameScript_UI.hpp"
#include "lobby/Game_Analy.hpp"
#include "lobby/Game_Option.hpp"
#include "lobby/Game_Option_Panels.hpp"
#include "lobby/UI_Page.hpp"
#include "ui/builder.hpp"
#include "ui/button.hpp"
#include "ui/label.hpp"
#include "ui/sprite.hpp"

namespace lobby {
namespace {

namespace t = text_ids::lang;

// The options page sits below the menu title and its tab row.
constexpr float kTop = 322.0f;
// Y grows upward, so a step down the page subtracts one row. Switches are 46 high, which leaves 10
// between two of them.
constexpr float kRow = 56.0f;
constexpr float kLeft = -320.0f;
constexpr float kSwitchX = 250.0f;
// Depth of the button plates. Pictures go one above and captions on a picture two above, so text
// is not covered by its own plate.
constexpr int kDepth = 6;
// The plate of the buttons whose tint tells the choice (the selected preset
// and language green, the wide camera's step): white, so the tint shows as it is.
constexpr const char* kTintPlate = "btn_option_white";

ui::Label& text(ui::Builder b, const std::string& name, int id, eng::Vec2 at, int size) {
    ui::Label& l = b.label(name, "", at, size);
    FontManager::apply_font(l, FontManager::language(b.world()));
    l.set_text(lang_text(id));
    l.set_depth(kDepth + 1);
    return l;
}

// Names each language in itself, so a player can find theirs in any language.
constexpr const char* kLanguageNames[Game_Option::kLanguages] = {
    "English", "한국어", "日本語", "简体中文", "繁體中文", "Français", "Español", "Deutsch", "Português", "Русский"};

// The cursor for laying out the options page: `y` is the height of the current row. It holds
// references to the world and the controller, so it must not outlive the build call.
struct Page {
    eng::World& w;
    Game_Option& opt;
    eng::Node* target;
    ui::Builder b;
    float y = kTop;

    // A row's title, left-aligned.
    void title(const std::string& name, int id) { text(b, name, id, {kLeft, y}, 24).set_alignment(ui::Align::Left); }
    // An on/off switch: its sprite shows the state, the press sends `message`.
    ui::Sprite& on_off(const std::string& name, const std::string& message) {
        ui::Button& btn = b.button(name, "btn_option", {kSwitchX, y}, {120.0f, 46.0f}, target, message);
        btn.set_depth(kDepth);
        // The picture is a child of the button, centred on it. It starts as on whatever the stored
        // setting is; the real state has to be drawn through the reference the caller keeps.
        ui::Sprite& s = b.in(&btn.node()).sprite("Sprite_ONOFF", "Btn_On", {}, {110.0f, 40.0f});
        s.set_depth(kDepth + 1);
        return s;
    }
    // Puts the title and the switch on the current row, then moves down, so the order of the calls
    // is the order on the screen. The name "DT" gives the nodes Label_DT and BTN_DT.
    void toggle_row(const std::string& name, int id, const std::string& message, ui::WidgetRef<ui::Sprite>& into) {
        title("Label_" + name, id);
        into = &on_off("BTN_" + name, message);
        y -= kRow;
    }
};

void build_options_page(eng::World& w, Game_Option& opt, eng::Node* target, eng::Node* content) {
    Page p{w, opt, target, ui::Builder(w, content)};
    ui::Builder& b = p.b;

    // Auto fire: a pair of buttons, one shown at a time.
    p.title("Label_Auto_Title", t::UI_AUTO_FIRE);
    {
        // Both buttons lie on the same spot and send the same message, so the receiver cannot tell
        // from it which was pressed and has to go by its own state.
        ui::Button& on = b.button("BTN_AUTO_ON", "btn_option", {kSwitchX, p.y}, {120.0f, 46.0f}, target, "Btn_toauto");
        on.set_depth(kDepth);
        b.in(&on.node())
            .sprite("Sprite", "Btn_On", {}, {110.0f, 40.0f})
            .set_color(ui::Color::from_bytes(90, 220, 90))
            .set_depth(kDepth + 1);
        ui::Button& off =
            b.button("BTN_AUTO_OFF", "btn_option", {kSwitchX, p.y}, {120.0f, 46.0f}, target, "Btn_toauto");
        off.set_depth(kDepth);
        b.in(&off.node())
            .sprite("Sprite", "Btn_Off", {}, {110.0f, 40.0f})
            .set_color(ui::Color::from_bytes(130, 130, 130))
            .set_depth(kDepth + 1);
        opt.BTN_AUTO_ON = &on.node();
        opt.BTN_AUTO_OFF = &off.node();
        ui::Label& l = b.label("Label_Auto", "AUTO", {kSwitchX - 110.0f, p.y}, 20);
        l.set_depth(kDepth + 1);
        opt.Label_Auto = &l;
        p.y -= kRow;
    }
    // The index is the switch's fixed slot, not its place on the page: slot 5 stands above slot 4,
    // and camera shake has a reference of its own.
    p.toggle_row("DT", t::UI_DAMAGE_NUMBERS, "Btn_DT", opt.Sprite_ONOFF[0]);
    p.toggle_row("Effect_2d", t::UI_EFFECTS, "Btn_Effect_2d", opt.Sprite_ONOFF[1]);
    p.toggle_row("BGM", t::UI_MUSIC, "Btn_BGM", opt.Sprite_ONOFF[2]);
    p.toggle_row("EFFECTSOUND", t::UI_SOUND, "Btn_EFFECTSOUND", opt.Sprite_ONOFF[3]);
    p.toggle_row("shakecam", t::UI_CAMERA_SHAKE, "Btn_shakecam", opt.Sprite_ONOFF_Cam);
    p.toggle_row("skip_skinmix", t::UI_SHORT_MERGE, "Btn_skip_skinmix", opt.Sprite_ONOFF[5]);

    // Wide camera: one button cycling 1, 2, 3.
    p.title("Label_Wide_Title", t::UI_WIDE_CAMERA);
    {
        ui::Button& btn = b.button("BTN_WIDE", "btn_option", {kSwitchX, p.y}, {120.0f, 46.0f}, target, "Btn_wide");
        btn.set_depth(kDepth);
        ui::Builder in = b.in(&btn.node());
        ui::Sprite& s = in.sprite("Sprite_ONOFF_Wide", kTintPlate, {}, {110.0f, 40.0f});
        s.set_depth(kDepth + 1);
        ui::Label& l = in.label("Label_Wide", "1", {}, 26);
        l.set_color(ui::Color::black());
        l.set_depth(kDepth + 2);
        opt.Sprite_ONOFF_Wide = &s;
        opt.Label_Wide = &l;
        p.y -= kRow;
    }
    p.toggle_row("serverdown", t::UI_BUILT_IN_STAGES, "Btn_serverdown", opt.Sprite_ONOFF[4]);

    // Graphics preset: three buttons, the chosen one green.
    p.title("Label_Fps_Title", t::UI_GRAPHICS);
    p.y -= kRow * 0.8f;
    // The position in this array is the number sent with Btn_Fps: 0 for high, 1 for medium, 2 for
    // low. Reordering the captions alone would make buttons ask for the wrong preset.
    const int names[Game_Option::kFpsPresets] = {t::UI_QUALITY_HIGH, t::UI_QUALITY_MEDIUM, t::UI_QUALITY_LOW};
    for (int i = 0; i < Game_Option::kFpsPresets; ++i) {
        const float x = -220.0f + 220.0f * static_cast<float>(i);
        ui::Button& btn =
            b.button("BTN_FPS_" + std::to_string(i), "btn_option", {x, p.y}, {200.0f, 48.0f}, target, "Btn_Fps", i);
        btn.set_depth(kDepth);
        ui::Builder in = b.in(&btn.node());
        ui::Sprite& s = in.sprite("Sprite", kTintPlate, {}, {196.0f, 44.0f});
        s.set_depth(kDepth + 1);
        text(in, "Label", names[i], {}, 20).set_color(ui::Color::black());
        // Appended in preset order, so the sprite's index is the preset's number. That holds while
        // the page is built once per controller.
        opt.Sprite_Btn_Fps.emplace_back(&s);
    }
    p.y -= kRow;

    // Language: two rows of five, each name in its own language.
    p.title("Label_Language_Title", t::UI_LANGUAGE);
    p.y -= kRow * 0.8f;
    for (int i = 0; i < Game_Option::kLanguages; ++i) {
        // Column is the remainder and row the whole part of i / 5: i = 7 gives column 2, so x = 0,
        // one row (56) below the first.
        const float x = -272.0f + 136.0f * static_cast<float>(i % 5);
        const float y = p.y - kRow * static_cast<float>(i / 5);
        ui::Button& btn = b.button("BTN_LANGUAGE_" + std::to_string(i), "btn_option", {x, y}, {128.0f, 48.0f}, target,
                                   "BTN_LANGUAGE", i);
        btn.set_depth(kDepth);
        ui::Builder in = b.in(&btn.node());
        ui::Sprite& s = in.sprite("Sprite", kTintPlate, {}, {124.0f, 44.0f});
        s.set_depth(kDepth + 1);
        ui::Label& l = in.label("Label", kLanguageNames[i], {}, 18);
        // The font is that of language `i`, not of the current one, so that a name can be drawn in
        // its own script. The names must therefore keep the order of the language numbers.
        FontManager::apply_font(l, i);
        l.set_color(ui::Color::black());
        l.set_depth(kDepth + 2);
        opt.Sprite_Language_Selected.emplace_back(&s);
    }
}

void build_info_page(eng::World& w, Game_Option& opt, eng::Node* content) {
    ui::Builder b(w, content);
    // Rows come at 302, 246 and 190; the services rows added later start at 130, so a fourth row
    // here would run into them.
    float y = kTop - 20.0f;
    const struct {
        int title;
        ui::WidgetRef<ui::Label>* value;
    } rows[] = {
        {t::UI_NAME, &opt.Label_UserName}, {t::UI_PLAYER_ID, &opt.Label_UserId}, {t::UI_VERSION, &opt.Label_Version}};
    int i = 0;
    for (const auto& r : rows) {
        text(b, "Label_Title_" + std::to_string(i), r.title, {kLeft, y}, 24).set_alignment(ui::Align::Left);
        ui::Label& v = b.label("Label_Value_" + std::to_string(i), "", {80.0f, y}, 24);
        v.set_alignment(ui::Align::Left);
        v.set_markup(false);  // the platform's name is outside text
        v.set_depth(kDepth + 1);
        *r.value = &v;
        y -= kRow;
        ++i;
    }
}

// The gem drone's choice: take one gem pickup (6 gems) or five for a video
// (30 gems). Closing takes the single gift, so a tapped drone is never lost.
void build_reward_layer(eng::World& w, eng::Node* target, eng::Node* content) {
    ui::Builder b(w, content);
    const struct {
        const char* name;
        const char* message;
        const char* amount;
        float x;
    } choices[] = {{"BTN_GET_1X", "GetGem_Drone_end", "+6", -130.0f}, {"BTN_GET_5X", "GetGem_Drone_5x", "+30", 130.0f}};
    for (const auto& c : choices) {
        // No number goes with the message: the amount is a caption, and changing it does not
        // change what the press grants.
        ui::Button& btn = b.button(c.name, "btn_ok", {c.x, 0.0f}, {220.0f, 120.0f}, target, c.message);
        btn.set_depth(kDepth);
        ui::Builder in = b.in(&btn.node());
        in.sprite("Icon", "Icon_Gem", {-40.0f, 0.0f}, {56.0f, 56.0f}).set_depth(kDepth + 1);
        in.label("Label", c.amount, {30.0f, 0.0f}, 34).set_depth(kDepth + 1);
    }
    ui::Button& x = b.button("BTN_CLOSE", "btn_close", {260.0f, 110.0f}, {48.0f, 48.0f}, target, "GetGem_Drone_end");
    x.set_depth(kDepth);
    b.in(&x.node()).label("Label", "X", {}, 26).set_depth(kDepth + 1);
}

}  // namespace

void build_options_part(eng::World& w, GameScript_UI& ui) {
    auto* opt = ui.node().add<Game_Option>();
    eng::Node* target = &ui.node();
    // The video entry and the ads service's adapter live with the lobby.
    eng::Node* ads = w.create("FullAD_Ingame", &ui.node());
    ads->add<VideoAds_Mediation>();
    ads->add<FullAD_Ingame>();
    ads->add<Game_Analy>();
    if (UI_Page* p = ui.page("UI_9_IN_0")) {
        opt->claim_page(*p);
        build_options_page(w, *opt, target, p->content());
    }
    if (UI_Page* p = ui.page("UI_9_IN_1")) {
        opt->claim_page(*p);
        build_info_page(w, *opt, p->content());
    }
    // Adds rows to the two pages above, placed by fixed heights that assume the layouts built
    // here.
    build_option_panels(w, ui, *opt);
    if (UI_Page* p = ui.page("UI_6_REWARD_Body")) {
        opt->claim_page(*p);
        build_reward_layer(w, target, p->content());
    }
}

}  // namespace lobby
