#pragma once
// Private to progression/: the row builders of the collection and
// proficiency menus, shared by Collection_Frame.cpp and Pro_Frame.cpp.

#include <array>
#include <string>

#include "combat/NodeRef.hpp"
#include "engine/vec2.hpp"
#include "progression/Screen_Kit.hpp"
#include "ui/builder.hpp"
#include "ui/color.hpp"

class GameScript_UI;
class Lobby_Collection;
struct Row_Face;
class UI_Page;
namespace ui {
class Label;
class Sprite;
}  // namespace ui

namespace collection_layout {

inline constexpr int kDepth = 6;
inline constexpr int kListDepth = 31;  // above the menu panel's backdrop (depth 30)
inline constexpr float kRowWidth = 660.0f;
inline constexpr float kBottom = -540.0f;

// The top of a page's area: where its "not built yet" line sits.
using screen_kit::page_top;
// A clipped scrolling list of one column of rows under the page.
ui::Builder row_list(eng::World& w, UI_Page& page, float top, float row_height);
// The row's backdrop and its top stripe.
ui::Sprite& row_back(ui::Builder r, float height);
ui::Label& text(ui::Builder b, const std::string& name, eng::Vec2 at, int size, bool left = false);
// A coloured button with a language caption.
eng::Node* caption_button(ui::Builder b, const std::string& name, eng::Vec2 at, eng::Vec2 size, eng::Node* target,
                          const char* message, int caption, ui::Color colour);
// A generic integer button (BTN_MSG_INT) sending `handler` to `target`.
eng::Node* numbered_button(ui::Builder b, const std::string& name, eng::Vec2 at, eng::Vec2 size, eng::Node* target,
                           const char* handler, int caption, ui::Color colour);
// A plain mark (not a button) with a language caption, in the unavailable look.
eng::Node* mark(ui::Builder b, const std::string& name, eng::Vec2 at, eng::Vec2 size, int caption);

// The picture with its two frames, and its number above.
struct Framed {
    std::array<ui::Sprite*, 2> frame;
    ui::Sprite* icon;
    ui::Label* no;
};
Framed framed_icon(ui::Builder b, eng::Vec2 at, float size);
// The shared face of a paid collection row and a proficiency row (the row's
// backdrop and buttons are the caller's).
void row_face(ui::Builder r, Row_Face& face);

void build_proficiency_lists(eng::World& w, GameScript_UI& ui, Lobby_Collection& lc);

}  // namespace collection_layout
