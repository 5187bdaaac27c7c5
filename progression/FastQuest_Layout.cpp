// The guide quest's popup: laid out on the battlefield's widgets (hidden
// while a menu is open), low on the left over the ground, with the folded
// tab at the screen's edge.

#include "combat/NodeRef.hpp"
#include "data/text_ids.hpp"
#include "engine/behaviour.hpp"
#include "engine/log.hpp"
#include "engine/node.hpp"
#include "engine/world.hpp"
#include "lobby/GameScript_UI.hpp"
#include "progression/FastQuest.hpp"
#include "progression/Quest_Frame.hpp"
#include "progression/Screen_Kit.hpp"
#include "ui/builder.hpp"
#include "ui/button.hpp"
#include "ui/label.hpp"
#include "ui/sprite.hpp"
#include "ui/unavailable.hpp"

namespace progression {
namespace {

constexpr int kDepth = 29;  // over the battlefield's HUD, under the menus (30)
constexpr eng::Vec2 kAt{-185.0f, -455.0f};
constexpr eng::Vec2 kSize{340.0f, 100.0f};

// The guide quest's index goes into the record at the scene's start, when the
// record is there (a new game is made as the scene loads), also while the
// popup waits hidden behind the first-run screens.
class FastQuest_Index : public eng::Behaviour {
public:
    explicit FastQuest_Index(eng::Node* quest) : quest_(quest) {}
    void start() override {
        if (eng::Node* n = quest_.get(world())) {
            if (auto* fq = n->get<FastQuest>()) fq->store_now_index();
        }
    }

private:
    NodeRef quest_;
};

}  // namespace

void build_guide_quest_part(eng::World& world, GameScript_UI& ui) {
    eng::Node* field = ui.UI_ON_OFF[0].get(world);
    if (field == nullptr) {
        eng::log_error("guide quest: the frame has no battlefield widgets");
        return;
    }
    eng::Node* root = world.create("FastQuest", field);
    auto* fq = root->add<FastQuest>();
    ui.node().add<FastQuest_Index>(root);
    ui::Builder p = ui::Builder(world, root).panel("Panel", kDepth, kAt);

    ui::Builder open = p.group("UI_INVENS_OPEN");
    open.sprite("Back", "bg_subpanel", {}, kSize)
        .set_color(ui::Color::from_bytes(30, 26, 40, 215))
        .set_hit_target(true);
    ui::Label& name = open.label("Label_Quest_Name", "", {-20.0f, 20.0f}, 19);
    name.set_max_width(kSize.x - 70.0f).set_depth(2);
    fq->Label_Quest_Name = &name;
    ui::Sprite& icon = open.sprite("Sprite_Icon_Quest", "", {-120.0f, -24.0f}, {30.0f, 30.0f});
    icon.set_depth(2);
    fq->Sprite_Icon_Quest = &icon;
    ui::Label& reward = open.label("Label_Quest_Reward", "", {-60.0f, -24.0f}, 20);
    reward.set_depth(2);
    fq->Label_Quest_Reward = &reward;
    ui::Button& claim = open.button("BTN_REWARD_ON", "btn_ok", {70.0f, -24.0f}, {110.0f, 38.0f}, root, "toget_reward");
    claim.set_depth(2);
    if (auto* s = claim.node().get<ui::Sprite>()) s->set_color(ui::Color::from_bytes(90, 200, 110));
    screen_kit::lang_label(open.in(&claim.node()), "Label", text_ids::lang::UI_CLAIM, {}, 18, 3);
    fq->BTN_REWARD_ON = &claim.node();
    ui::Builder off = open.group("BTN_REWARD_OFF", {70.0f, -24.0f});
    ui::unavailable_plate(off, "Back", {}, {110.0f, 38.0f}).set_depth(2);
    screen_kit::lang_label(off, "Label", text_ids::lang::UI_CLAIM, {}, 18, 3).set_color(ui::kUnavailableCaption);
    fq->BTN_REWARD_OFF = off.parent();
    // On the panel's top corner, clear of the goal line however it wraps.
    open.group("OB_RED_ICON", {kSize.x * 0.5f - 14.0f, kSize.y * 0.5f - 2.0f})
        .sprite("Dot", "Icon_RedDot", {}, {24.0f, 24.0f})
        .set_depth(4);
    fq->OB_RED_ICON = open.parent()->find_child("OB_RED_ICON");
    ui::Button& fold = open.button("BTN_FOLD", "btn_arrow_left", {kSize.x * 0.5f - 20.0f, 0.0f}, {34.0f, 80.0f}, root,
                                   "toopenclose", 1);
    fold.set_depth(2);
    open.in(&fold.node()).label("Label", "<", {}, 22).set_depth(3);
    fq->UI_INVENS_OPEN = open.parent();

    ui::Builder closed = p.group("UI_INVENS_CLOSE");
    ui::Button& unfold =
        closed.button("BTN_UNFOLD", "btn_arrow_right", {-kAt.x - 340.0f, 0.0f}, {40.0f, 80.0f}, root, "toopenclose", 0);
    unfold.set_depth(2);
    closed.in(&unfold.node()).label("Label", ">", {}, 22).set_depth(3);
    fq->UI_INVENS_CLOSE = closed.parent();
    closed.parent()->set_active(false);
}

}  // namespace progression
