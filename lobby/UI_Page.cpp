#include "lobby/UI_Page.hpp"

#include "engine/node.hpp"
#include "engine/world.hpp"

eng::HookHandle UI_Page::claim() {
    ++claims_;
    show_placeholder();
    const std::uint64_t id = node().id();
    eng::World* w = &world();
    // The page may go before the screen that claimed it: find it again by id.
    return eng::HookHandle([w, id] {
        eng::Node* n = w->by_id(id);
        if (n == nullptr || n->is_destroyed()) return;
        if (auto* p = n->get<UI_Page>()) {
            if (p->claims_ > 0) --p->claims_;
            p->show_placeholder();
        }
    });
}

void UI_Page::show_placeholder() {
    if (eng::Node* n = Not_Built.get(world())) n->set_active(claims_ == 0);
}
