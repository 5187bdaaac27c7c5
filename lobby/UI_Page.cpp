/*
 * Counts the claims on a page and shows its placeholder line while that count is zero.
 */
#include "lobby/UI_Page.hpp"

#include "engine/node.hpp"
#include "engine/world.hpp"

UI_Page::UI_Page() : claims_(std::make_shared<Claims>()) { claims_->page = this; }

UI_Page::~UI_Page() { claims_->page = nullptr; }

eng::HookHandle UI_Page::claim() {
    ++claims_->count;
    show_placeholder();
    // The weak pointer lets a handle outlive the page; with two claims, releasing one keeps the
    // line hidden.
    return eng::HookHandle([weak = std::weak_ptr<Claims>(claims_)] {
        const std::shared_ptr<Claims> c = weak.lock();
        if (c == nullptr) return;
        if (c->count > 0) --c->count;
        if (c->page != nullptr) c->page->show_placeholder();
    });
}

void UI_Page::show_placeholder() {
    if (eng::Node* n = Not_Built.get(world())) n->set_active(claims_->count == 0);
}
