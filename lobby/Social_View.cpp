/*
 * Shows the player's leaderboard scores and achievement states in two popup panels, of which at
 * most one is open. The cloud slot's screen hooks call the Show methods; each hides the other
 * panel, writes placeholders, takes a new number from a shared counter and sends its requests with
 * that number. Answers come back through callbacks, which write to the labels only while their
 * number is still the current one. build_social_view makes the nodes and must fill the panel and
 * label references, since the methods skip those that are not set.
 */
#include "lobby/Social_View.hpp"

#include <string>

#include "data/FontManager.hpp"
#include "data/GPC_SaveLoad.hpp"
#include "data/Table_Text.hpp"
#include "data/text_ids.hpp"
#include "engine/input.hpp"
#include "engine/node.hpp"
#include "engine/world.hpp"
#include "lobby/SocialManager.hpp"
#include "rules/DataBaseScript.hpp"
#include "ui/builder.hpp"
#include "ui/button.hpp"
#include "ui/label.hpp"
#include "ui/sprite.hpp"

eng::Instance<Social_View> Social_View::instance;

namespace {

namespace t = text_ids::lang;
constexpr int kDepth = 80;  // over the menus and the top layers

// Row i shows this name beside the score asked for with A_Rank[i], so the order must follow the id
// list. Leaving an entry out would still compile and give the last row text id 0.
constexpr int kBoardNames[Social_View::kBoards] = {
    t::BOARD_HVIRUS, t::BOARD_POWER, t::BOARD_HUNTING,   t::BOARD_DEFENCE, t::BOARD_BOSSRAID, t::BOARD_LEVEL,
    t::BOARD_KILLS,  t::BOARD_VIP,   t::BOARD_ADVENTURE, t::BOARD_EGGS_1,  t::BOARD_EGGS_2};
// Stage numbers for the row names; row i takes its state from A_Achieve[i], so both lists must
// keep the same order.
constexpr int kAchieveStages[Social_View::kAchievements] = {1, 10, 20, 30, 40, 50};

// A label that is gone or was never set is skipped, so callbacks may call this without checking
// first.
void set(const ui::WidgetRef<ui::Label>& ref, eng::World& w, const std::string& text) {
    if (ui::Label* l = ref.get(w)) l->set_text(text);
}

}  // namespace

// The message name must match the one panel() gives the close button.
Social_View::Social_View() { on_message("toclose_social", &Social_View::toclose_social); }

void Social_View::awake() { registration_.enter(world(), this); }

// Without a cloud slot the hooks stay unfilled and the view can still be opened by direct calls.
void Social_View::start() {
    if (GPC_SaveLoad* c = world().services().get<GPC_SaveLoad>()) {
        handles_ += c->hooks().show_leaderboards.fill([this] { Show_Boards(); });
        handles_ += c->hooks().show_achievements.fill([this] { Show_Achievements(); });
    }
}

void Social_View::on_destroy() {
    handles_.reset();
    // A weak pointer still locks until the counter itself is destroyed; the new number turns away
    // answers that arrive in that gap.
    ++*asked_;
    registration_.leave();
}

// Read from the panels themselves, so there is no separate flag to keep in step. A panel that is
// not set counts as closed.
bool Social_View::open() const {
    const eng::Node* a = Panel_Boards.get(world());
    const eng::Node* b = Panel_Achievements.get(world());
    return (a != nullptr && a->active_self()) || (b != nullptr && b->active_self());
}

void Social_View::update() {
    if (open() && world().input().back_pressed()) toclose_social();
}

// No entry and a score of 0 are different: the first gives the "no score" text, the second goes
// through the number formatter.
std::string Social_View::score_text(const std::optional<plat::LeaderboardEntry>& entry) {
    if (!entry) return lang_text(t::UI_NO_SCORE);
    return DataBaseScript::Get_String_Number_Gold(static_cast<double>(entry->score));
}

void Social_View::Show_Boards() {
    GPC_SaveLoad* c = world().services().get<GPC_SaveLoad>();
    SocialManager* s = SocialManager::instance;
    if (eng::Node* n = Panel_Achievements.get(world())) n->set_active(false);
    if (eng::Node* n = Panel_Boards.get(world())) n->set_active(true);
    // Opening, closing and destroying all move the counter. Opened first it gives 1, closing makes
    // it 2, reopening gives 3, so a late answer carrying 1 can't write over the new rows.
    const int asked = ++*asked_;
    for (int i = 0; i < kBoards; ++i) {
        const auto k = static_cast<std::size_t>(i);
        set(Label_Score[k], world(), "...");
        set(Label_Rank[k], world(), "");
        // The row keeps its "..." when there is no service or no id for it; the other rows go on.
        if (c == nullptr || s == nullptr || k >= s->A_Rank.size()) continue;
        std::weak_ptr<int> alive = asked_;
        // The callback may outlive the view, so it must check the counter before it touches any
        // member through this. Rows are answered separately, in whatever order. A rank of 7 shows
        // as "#7"; no entry, or a rank of 0 or less, shows as "-".
        c->Load_Board(s->A_Rank[k], [this, alive, asked, k](std::optional<plat::LeaderboardEntry> entry) {
            auto live = alive.lock();
            if (!live || *live != asked) return;  // the view went, or asked again since
            set(Label_Score[k], world(), score_text(entry));
            set(Label_Rank[k], world(), entry && entry->rank > 0 ? "#" + std::to_string(entry->rank) : "-");
        });
    }
}

// Works like Show_Boards, but one request covers all the rows.
void Social_View::Show_Achievements() {
    GPC_SaveLoad* c = world().services().get<GPC_SaveLoad>();
    SocialManager* s = SocialManager::instance;
    if (eng::Node* n = Panel_Boards.get(world())) n->set_active(false);
    if (eng::Node* n = Panel_Achievements.get(world())) n->set_active(true);
    const int asked = ++*asked_;
    for (const auto& l : Label_Achieve) set(l, world(), "...");
    if (c == nullptr || s == nullptr) return;
    std::weak_ptr<int> alive = asked_;
    // Copied into the callback, so the answer is matched against the ids as they were when asked
    // and does not need the manager any more.
    const std::vector<std::string> ids = s->A_Achieve;
    c->Load_Achievements([this, alive, asked, ids](std::vector<std::string> unlocked) {
        auto live = alive.lock();
        if (!live || *live != asked) return;
        for (int i = 0; i < kAchievements; ++i) {
            const auto k = static_cast<std::size_t>(i);
            bool on = false;
            // The unlocked ids may come in any order. If only ids[2] is among them, row 2 (stage
            // 20) turns on and the others show locked; a row with no id stays locked.
            for (const std::string& u : unlocked) on = on || (k < ids.size() && u == ids[k]);
            if (ui::Label* l = Label_Achieve[k].get(world())) {
                l->set_text(lang_text(on ? t::UI_UNLOCKED : t::UI_LOCKED));
                l->set_color(on ? ui::Color::from_bytes(120, 255, 120) : ui::Color::from_bytes(160, 160, 170));
            }
        }
    });
}

void Social_View::toclose_social() {
    ++*asked_;
    if (eng::Node* n = Panel_Boards.get(world())) n->set_active(false);
    if (eng::Node* n = Panel_Achievements.get(world())) n->set_active(false);
}

namespace lobby {

namespace {

ui::Label& text(ui::Builder b, const std::string& name, const std::string& s, eng::Vec2 at, int size, int depth) {
    // Made empty first: a box sized to no text keeps a left-aligned line at `at`.
    ui::Label& l = b.label(name, "", at, size);
    FontManager::apply_font(l, FontManager::language(b.world()));
    l.set_text(s);
    l.set_depth(depth);
    return l;
}

// Builds the frame both panels share and returns a builder whose parent is the panel node. The
// close button sends its message to the view's node, not to the panel.
ui::Builder panel(ui::Builder& b, eng::Node* view, const char* name, int title) {
    ui::Builder p = b.panel(name, kDepth);
    // Covers the whole screen as a hit target, so taps beside the box land here and not on the
    // menus below.
    p.sprite("Dim", "bg_dim", {}, {720.0f, 1280.0f})
        .set_color(ui::Color::from_bytes(0, 0, 0, 170))
        .set_hit_target(true);
    p.sprite("Box", "bg_popup", {0.0f, 0.0f}, {660.0f, 1000.0f})
        .set_color(ui::Color::from_bytes(44, 40, 60))
        .set_depth(1);
    text(p, "Label_Title", lang_text(title), {0.0f, 450.0f}, 32, 2);
    ui::Button& x = p.button("BTN_CLOSE", "btn_close", {290.0f, 455.0f}, {52.0f, 52.0f}, view, "toclose_social");
    x.set_depth(2);
    // The button's sprite carries its own depth and has to be raised above the box (1) too, with
    // the "X" above it at 3.
    if (auto* s = x.node().get<ui::Sprite>()) s->set_depth(2);
    p.in(&x.node()).label("Label", "X", {}, 26).set_depth(3);
    // Starts hidden; the Show methods turn it on.
    p.parent()->set_active(false);
    return p;
}

}  // namespace

void build_social_view(eng::World& world, eng::Node* parent) {
    eng::Node* node = world.create("Social_View", parent);
    auto* view = node->add<Social_View>();
    ui::Builder b(world, node);

    ui::Builder boards = panel(b, node, "Panel_Boards", t::UI_LEADERBOARDS);
    view->Panel_Boards = boards.parent();
    text(boards, "Label_Head_Best", lang_text(t::UI_BEST), {150.0f, 390.0f}, 20, 2);
    text(boards, "Label_Head_Rank", lang_text(t::UI_RANK), {270.0f, 390.0f}, 20, 2);
    for (int i = 0; i < Social_View::kBoards; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // Eleven rows, 72 apart and 64 high: row 0 sits at 330 and row 10 at -390, its lower edge
        // at -422, inside the box that ends at -500.
        const float y = 330.0f - 72.0f * static_cast<float>(i);
        boards.sprite("Row_" + std::to_string(i), "bg_subpanel", {0.0f, y}, {620.0f, 64.0f})
            .set_color(ui::Color::from_bytes(62, 56, 82))
            .set_depth(2);
        text(boards, "Label_Board_" + std::to_string(i), lang_text(kBoardNames[i]), {-300.0f, y}, 22, 3)
            .set_alignment(ui::Align::Left);
        ui::Label& score = boards.label("Label_Score_" + std::to_string(i), "", {150.0f, y}, 22);
        score.set_markup(false);
        score.set_depth(3);
        // The index ties the label to the board number that Show_Boards asks for.
        view->Label_Score[k] = &score;
        ui::Label& rank = boards.label("Label_Rank_" + std::to_string(i), "", {270.0f, y}, 22);
        rank.set_markup(false);
        rank.set_depth(3);
        view->Label_Rank[k] = &rank;
    }

    ui::Builder achieve = panel(b, node, "Panel_Achievements", t::UI_ACHIEVEMENTS);
    view->Panel_Achievements = achieve.parent();
    for (int i = 0; i < Social_View::kAchievements; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // Six rows from 360 down to -90, with 10 free between them.
        const float y = 360.0f - 90.0f * static_cast<float>(i);
        achieve.sprite("Row_" + std::to_string(i), "bg_subpanel", {0.0f, y}, {620.0f, 80.0f})
            .set_color(ui::Color::from_bytes(62, 56, 82))
            .set_depth(2);
        text(achieve, "Label_Name_" + std::to_string(i),
             lang_text(t::ACHIEVE_CLEAR_STAGE) + " " + std::to_string(kAchieveStages[i]), {-300.0f, y}, 22, 3)
            .set_alignment(ui::Align::Left);
        // Left empty here; Show_Achievements writes both text and colour.
        ui::Label& state = achieve.label("Label_State_" + std::to_string(i), "", {230.0f, y}, 22);
        state.set_depth(3);
        view->Label_Achieve[k] = &state;
    }
}

}  // namespace lobby
