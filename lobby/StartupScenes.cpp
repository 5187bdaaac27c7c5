/*
 * Builds the start-up and loading scenes in code and creates the managers that outlive them.
 * register_startup_scenes hands the world one builder function per scene name; each builder makes
 * a "Canvas" node, puts a background on it and, where the scene leads on, adds a behaviour that is
 * told the next scene's name. create_startup_managers puts the long-lived objects on one
 * persistent node instead. Several builders use b.last(), the node the builder made most recently,
 * so the order of their calls matters.
 */
#include "lobby/StartupScenes.hpp"

#include <cstdio>

#include "combat/BGM_MANAGER.hpp"
#include "combat/CombatTemplates.hpp"
#include "data/FontManager.hpp"
#include "data/Label_Language.hpp"
#include "data/text_ids.hpp"
#include "engine/log.hpp"
#include "engine/node.hpp"
#include "engine/world.hpp"
#include "lobby/BootObjects.hpp"
#include "lobby/Cloud_Results.hpp"
#include "lobby/Comic_Script.hpp"
#include "lobby/DebugManager.hpp"
#include "lobby/Global_GameData.hpp"
#include "lobby/Loading.hpp"
#include "lobby/NextScene_Alpha.hpp"
#include "lobby/SceneButtons.hpp"
#include "lobby/State_Manager.hpp"
#include "lobby/VideoAds_Second.hpp"
#include "ui/builder.hpp"
#include "ui/button.hpp"
#include "ui/label.hpp"
#include "ui/progress_bar.hpp"
#include "ui/sprite.hpp"

namespace lobby {
namespace {

constexpr eng::Vec2 kScreen{720.0f, 1280.0f};
constexpr int kComicPages = 5;
constexpr int kComicPanels = 3;  // captioned panels on a page
// Five pages of three captions make 15 ids, so the last must be the first plus 14. build_comic
// computes its caption ids this way; a gap in the numbering or a changed page count stops the
// build here.
static_assert(text_ids::lang::COMIC_5_3 == text_ids::lang::COMIC_1_1 + kComicPages * kComicPanels - 1,
              "the captions are numbered page by page");

// Logs each scene as it loads, with the game time, so a run shows its flow.
class SceneLog : public eng::Behaviour {
public:
    void awake() override {
        // The id is kept because the listener captures this and has to be removed before the
        // object goes.
        listener_ = world().add_scene_loaded_listener([this](const std::string& name) {
            char t[32];
            std::snprintf(t, sizeof t, "%.2f", world().clock().time());
            eng::log_info("scene " + name + " at " + t + " s");
        });
    }
    void on_destroy() override {
        // Ids from 0 up are valid; -1 means awake never registered a listener.
        if (listener_ >= 0) world().remove_scene_loaded_listener(listener_);
    }

private:
    int listener_ = -1;
};

// The first registered scene of the start-up chain from `candidates`.
const char* first_registered(eng::World& w, std::initializer_list<const char*> candidates) {
    // Tried in the order given, so the caller lists the preferred scene first.
    for (const char* c : candidates)
        if (w.has_scene(c)) return c;
    // The last candidate is returned even when it is not registered. The list must not be empty,
    // since this reads the element before its end.
    return *(candidates.end() - 1);
}

// The text wraps at 620 inside a box 640 wide.
ui::Label& tip_label(ui::Builder& b, eng::Vec2 at) {
    ui::Label& tip = b.label("Label_TipText", "", at, 28);
    tip.set_max_width(620.0f);
    tip.set_size({640.0f, 120.0f});
    // Puts TipText on the label's own node, so no other widget may be built between the label and
    // this line.
    b.last()->add<TipText>()->Label_TipText = &tip;
    return tip;
}

void build_logo(eng::World& w) {
    eng::Node* canvas = w.create("Canvas");
    ui::Builder b(w, canvas);
    b.sprite("BG", "bg_logo", {}, kScreen);
    b.sprite("Logo", "logo_zombie_hand", {0.0f, 140.0f}, {420.0f, 420.0f});
    b.label("UI_LABEL_GAMENAME", "Idle Zombie Shooter", {0.0f, -170.0f}, 52);
    // Attached to the title's node, which is still the last one built.
    auto* name = b.last()->add<Language_Set>();
    name->ENG = "Idle Zombie Shooter";
    name->KOR = "방치형 좀비 슈터";
    name->JAP = "放置ゾンビシューター";
    name->CHA = "放置僵尸射手";
    // Must stay ahead of the version label: after that, b.last() would no longer be the title.
    canvas->add<Main_Start>()->UI_LABEL_GAMENAME = b.last();
    ui::Label& version = b.label("Label_Version", "", {0.0f, -600.0f}, 20);
    canvas->add<Label_Version>()->Label_This_Version = &version;
    canvas->add<Mornbrook_Culture>();

    // Depth 100 lays the fade over the logo, title and version.
    ui::Builder fade = b.panel("Fade", 100);
    ui::Sprite& overlay = fade.sprite("Fade_Sprite", "bg_fade", {}, kScreen);
    // Black from the start, so the logo isn't seen uncovered before NextScene_Alpha_Main takes
    // over the sprite.
    overlay.set_color(ui::Color::black());
    canvas->add<NextScene_Alpha_Main>()->ThisSprite = &overlay;
}

void build_after_consent(eng::World& w) {
    eng::Node* canvas = w.create("Canvas");
    ui::Builder b(w, canvas);
    b.sprite("BG", "bg_start", {}, kScreen);
    canvas->add<ReQuest_Datas_Main>();
    auto* next = canvas->add<loading>();
    next->Time_Next = 0;
    // Chosen while this scene is being built, so the notice and promotion scenes must be
    // registered by then. With only the promotion registered the chain goes there; with neither it
    // goes to "3_Loading".
    next->NextScene = first_registered(w, {scenes::kNotice, scenes::kPromotion, scenes::kStartLoading});
}

void build_start_loading(eng::World& w) {
    eng::Node* canvas = w.create("Canvas");
    ui::Builder b(w, canvas);
    b.sprite("BG", "bg_loading", {}, kScreen);
    b.sprite("Art", "z3", {0.0f, 180.0f}, {360.0f, 360.0f});
    b.label("Label_Loading", "Loading", {0.0f, -280.0f}, 36);
    auto* loading_text = b.last()->add<Language_Set>();
    loading_text->ENG = "Loading";
    loading_text->KOR = "로딩 중";
    loading_text->JAP = "ロード中";
    loading_text->CHA = "加载中";
    loading_text->CN2 = "載入中";
    loading_text->FR = "Chargement";
    loading_text->SP = "Cargando";
    loading_text->GE = "Wird geladen";
    loading_text->PO = "Carregando";
    loading_text->RU = "Загрузка";
    tip_label(b, {0.0f, -420.0f});
    // Gets both ways out, the lobby and the comic; the choice between them is left to
    // loading_main.
    auto* next = canvas->add<loading_main>();
    next->Time_Next = 2;
    next->NextScene = scenes::kLobby;
    next->NextScene_Comic = scenes::kComic;
}

void build_comic(eng::World& w) {
    eng::Node* canvas = w.create("Canvas");
    ui::Builder b(w, canvas);
    b.sprite("BG", "bg_comic", {}, kScreen);
    // The page groups hang under this node, and the three buttons send it their messages by name:
    // "toright", "toleft" and "toend".
    eng::Node* comic_node = b.group("Comic").parent();
    auto* comic = comic_node->add<Comic_Script>();
    ui::Builder pages = b.in(comic_node);
    // Each page tells a part of the story in three captioned panels, top to bottom.
    for (int i = 1; i <= kComicPages; ++i) {
        ui::Builder page = pages.group("Page_" + std::to_string(i));
        for (int k = 1; k <= kComicPanels; ++k) {
            // Slots lie at 360, 60 and -240. In the first, the picture is centred at 390 and
            // reaches down to 274.5, while the caption bar at 248 reaches up to 271, so the two
            // don't overlap.
            const float slot = 360.0f - 300.0f * static_cast<float>(k - 1);
            const std::string n = std::to_string(k);
            page.sprite("Panel_" + n, "comic_" + std::to_string(i) + "_" + n, {0.0f, slot + 30.0f}, {630.0f, 231.0f});
            page.sprite("Caption_Back_" + n, "msg_back", {0.0f, slot - 112.0f}, {630.0f, 46.0f})
                .set_color(ui::Color{0.0f, 0.0f, 0.0f, 0.6f});
            ui::Label& caption = page.label("Caption_" + n, "", {0.0f, slot - 112.0f}, 26);
            caption.set_max_width(610.0f).set_alignment(ui::Align::Center);
            caption.set_color(ui::Color::from_bytes(255, 244, 214));
            // Both counters start at 1, hence the subtractions. Page 2, panel 3 gives 3 + 2, so
            // the id is COMIC_1_1 + 5.
            caption.node().add<Language_Set_Csv>()->CSVNUM =
                text_ids::lang::COMIC_1_1 + (i - 1) * kComicPanels + (k - 1);
        }
        // Pages are added in reading order, so page i sits at index i - 1.
        comic->UI_INVEN_TUTORIAL.push_back(page.parent());
    }
    b.button("BTN_RIGHT", "btn_arrow_right", {300.0f, -480.0f}, {100.0f, 100.0f}, comic_node, "toright");
    b.caption(">", 48);
    comic->BTN_RIGHT = b.last();
    b.button("BTN_LEFT", "btn_arrow_left", {-300.0f, -480.0f}, {100.0f, 100.0f}, comic_node, "toleft");
    b.caption("<", 48);
    comic->BTN_LEFT = b.last();
    b.button("BTN_END", "btn_end", {0.0f, -560.0f}, {260.0f, 90.0f}, comic_node, "toend");
    // Taken before the caption is added, as the next lines work on the button itself.
    comic->BTN_END = b.last();
    b.caption("Next", 32);
    // Needs the caption made just above, because that is the child named "Label" looked up here.
    comic->BTN_END->find_child("Label")->add<Language_Set_Csv>()->CSVNUM = text_ids::lang::UI_NEXT;
    comic->Label_Number = &b.label("Label_Number", "", {0.0f, -480.0f}, 32);
    comic->NextScene = scenes::kLobby;
    // Set ahead of SetUI_Intutorial, which comes last because the pages, buttons and number label
    // must all be assigned before the scene is drawn from them.
    comic->State_TutorialNumber = 0;
    // The scene as built: its first page, the right arrow, the page number.
    comic->SetUI_Intutorial();
}

void build_lobby(eng::World& w) {
    eng::Node* canvas = w.create("Canvas");
    ui::Builder(w, canvas).sprite("BG", "bg_lobby", {}, kScreen);
}

void build_to_battle(eng::World& w) {
    eng::Node* canvas = w.create("Canvas");
    ui::Builder b(w, canvas);
    b.sprite("BG", "bg_loading_battle", {}, kScreen);
    tip_label(b, {0.0f, -420.0f});
    ui::ProgressBar& bar = b.bar("Bar", {0.0f, -540.0f}, {560.0f, 36.0f});
    auto* next = canvas->add<loading_togame>();
    next->Time_Next = 1.5f;
    next->NextScene = scenes::kBattle;
    // The bar belongs to the same canvas as the behaviour that holds this pointer, so it must not
    // be moved to a node that goes earlier.
    next->persent_bar = &bar;
}

void build_to_lobby(eng::World& w) {
    eng::Node* canvas = w.create("Canvas");
    ui::Builder b(w, canvas);
    b.sprite("BG", "bg_loading_lobby", {}, kScreen);
    tip_label(b, {0.0f, -420.0f});
    // The way back has no progress bar, so the plain loading behaviour is enough, as in "1_AD".
    auto* next = canvas->add<loading>();
    next->Time_Next = 1;
    next->NextScene = scenes::kLobby;
}

void build_battle(eng::World& w) {
    eng::Node* canvas = w.create("Canvas");
    ui::Builder(w, canvas).sprite("BG", "bg_battle", {}, kScreen);
    canvas->add<BGM_SET>(State_BGM::TOGAME);  // the lobby track goes on muted
}

}  // namespace

// The names must be registered before a scene change asks for them; has_scene also decides by this
// list where first_registered leads.
void register_startup_scenes(eng::World& world) {
    world.register_scene(scenes::kLogo, build_logo);
    world.register_scene(scenes::kAfterConsent, build_after_consent);
    world.register_scene(scenes::kStartLoading, build_start_loading);
    world.register_scene(scenes::kComic, build_comic);
    world.register_scene(scenes::kLobby, build_lobby);
    world.register_scene(scenes::kToBattle, build_to_battle);
    world.register_scene(scenes::kToLobby, build_to_lobby);
    world.register_scene(scenes::kBattle, build_battle);
}

void create_startup_managers(eng::World& world) {
    eng::Node* node = world.create("_StartupManagers");
    // Without this the node would go with the first scene, and the managers with it.
    node->set_persistent();
    node->add<Main_DontDes>();
    // On the persistent node a single listener logs the later scene loads too.
    node->add<SceneLog>();
    node->add<State_Manager>();
    node->add<Global_GameData>();
    node->add<FontManager>();
    // Test mode follows the debug setting the program was launched with.
    node->add<DebugManager>()->TestMode = world.launch().debug;
    node->add<Cloud_Results>();
    node->add<VideoAds_Second>();
    // System messages (a link that did not open, say) show from the first scene on.
    combat_templates::register_messages(world);
}

}  // namespace lobby
