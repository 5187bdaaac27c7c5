/*
 * Adds the widgets during the scene build, then connects their hooks to the frame once the frame's
 * object starts. The hooks must exist by then, which add_lobby_widgets sees to by creating
 * Lobby_Links.
 */
#include "lobby/Lobby_Widgets_Frame.hpp"

#include "engine/hook.hpp"
#include "engine/node.hpp"
#include "lobby/GameScript_UI.hpp"
#include "lobby/Lobby_Links.hpp"
#include "lobby/Lobby_Widgets_Scene.hpp"
#include "lobby/UI_Page.hpp"

namespace lobby {
namespace {

// On the frame's object: fills the widgets' links with the frame's operations.
class Lobby_Links_To_Frame : public eng::Behaviour {
public:
    void start() override {
        GameScript_UI* frame = node().get<GameScript_UI>();
        Lobby_Links_Hooks* l = links();
        if (frame == nullptr || l == nullptr) return;
        handles_ += l->open_new_lv.fill([frame](int lv) { frame->Open_New_Lv(lv); });
        handles_ += l->show_top_layer.fill([frame](int layer) {
            // The layer is stored before SetUI_1 runs, so that the redraw can use it.
            frame->UI_0_STATE = layer;
            frame->SetUI_1();
        });
        handles_ += l->to_review.fill([frame] { frame->toreview(); });
    }
    // The filled functions hold a bare frame pointer, so their handles are dropped together with
    // the frame's object.
    void on_destroy() override { handles_.reset(); }

    eng::HookHandles handles_;  // the links, and the claim of the tutorial's page
};

}  // namespace

lobby_frame::Frame_Part lobby_widgets_part() {
    return [](eng::World& world, GameScript_UI& frame) {
        UI_Page* page = frame.page("UI_1_TUTORIAL_Body");
        // Without that page the tutorial gets a hidden object of its own, and there is nothing to
        // claim.
        add_lobby_widgets(world, page != nullptr ? page->content() : nullptr);
        auto* to_frame = frame.node().add<Lobby_Links_To_Frame>();
        if (page != nullptr) to_frame->handles_ += page->claim();
    };
}

}  // namespace lobby
