#pragma once
// One page of the lobby frame: a menu panel's body, a tab page or a layer's
// body. It names the behaviour that builds its content (Screen); that
// behaviour builds under content() and claims the page, which hides the
// page's "not built yet" line for as long as the handle it got lives. A page
// nobody claimed says so honestly instead of showing made-up rows.

#include <memory>
#include <string>

#include "combat/NodeRef.hpp"
#include "engine/behaviour.hpp"
#include "engine/hook.hpp"

class UI_Page : public eng::Behaviour {
public:
    UI_Page();
    ~UI_Page() override;

    std::string Screen;  // the behaviour that builds this page's content
    NodeRef Content;     // the node its content goes under
    NodeRef Not_Built;   // the "not built yet" line

    eng::Node* content() const { return Content.get(world()); }
    // Where a screen's content starts: just above the "not built yet" line's
    // place, which sits under the page's title; `fallback` without that line.
    float content_top(float fallback) const {
        const eng::Node* nb = Not_Built.get(world());
        return nb != nullptr ? nb->local_position().y + 34.0f : fallback;
    }
    // Hides the "not built yet" line until the handle goes. The handle may
    // outlive the page (or the world): it then does nothing.
    [[nodiscard]] eng::HookHandle claim();
    bool claimed() const { return claims_->count > 0; }

    void on_destroy() override { claims_->page = nullptr; }

private:
    struct Claims {
        int count = 0;
        UI_Page* page = nullptr;  // null once the page is going
    };
    void show_placeholder();
    std::shared_ptr<Claims> claims_;
};
