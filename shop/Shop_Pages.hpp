#pragma once
// Where the shop's widgets go, and the pieces its pages are made of.
//
// The shop menu (bottom menu 4) has four tabs: 0 small buys in gems (three
// sub-tabs: battle tickets, stat reset, warehouse), 1 packs, 2 free video
// draws, 3 draws (six sub-tabs: 0 the timed gold draws, 1 skin draws for gems
// and skin tickets, 2..5 open for the stone, kind-18, accessory and
// blueprint draws). The event menu's pack tab (menu 12) holds the level
// packs (page 0) and the passes (page 1).
//
// A draw family plugs in by building under its page's content(), claiming
// the page (UI_Page::claim, kept by its behaviour), and adding its handlers
// to Shop_Script (their buttons target Shop_Script's node). The pieces
// below keep the pages alike: a stacked line cursor per page, the shop's
// button, a free video row, and a timed gold draw of the frame's row.

#include <optional>
#include <string>

#include "data/text_ids.hpp"
#include "engine/vec2.hpp"
#include "ui/builder.hpp"
#include "ui/color.hpp"

namespace eng {
class Node;
class World;
}  // namespace eng
namespace ui {
class Button;
class Label;
}  // namespace ui
class GameScript_UI;
class UI_Page;

namespace shop {

inline constexpr const char* kPageTickets = "UI_5_1_IN_0";
inline constexpr const char* kPageStatReset = "UI_5_1_IN_1";
inline constexpr const char* kPageWarehouse = "UI_5_1_IN_2";
inline constexpr const char* kPagePacks = "UI_5_IN_1";
inline constexpr const char* kPageFree = "UI_5_IN_2";
inline constexpr const char* kPageGoldDraws = "UI_5_4_IN_0";
inline constexpr const char* kPageSkinDraws = "UI_5_4_IN_1";
inline constexpr const char* kPageStoneDraws = "UI_5_4_IN_2";
inline constexpr const char* kPageTbDraws = "UI_5_4_IN_3";
inline constexpr const char* kPageAccessoryDraws = "UI_5_4_IN_4";
inline constexpr const char* kPageBlueprintDraws = "UI_5_4_IN_5";
inline constexpr const char* kPageLevelPacks = "UI_INVEN_12_0_0";
inline constexpr const char* kPagePasses = "UI_INVEN_12_0_1";

inline constexpr int kDepth = 6;  // over the page's backdrop
inline constexpr float kPageWidth = 680.0f;

// The page's top edge (under its tab rows), in its content's space, where
// the page has no "not built yet" line to take it from (UI_Page::content_top).
inline constexpr float kPageTop = 268.0f;
// The centre of the next line of `height` down the page, below the lines
// taken before (the page's content keeps the cursor, so families that share
// a page stack their lines in the order they build).
eng::Vec2 next_line(UI_Page& page, float height);

// A text of the language table in the player's font.
ui::Label& text(ui::Builder b, const std::string& name, int text_id, eng::Vec2 at, int size, int depth = kDepth + 1);
// A coloured button with a caption; `arg` is sent with the message when set.
// The green actions (claims, free gifts) take the picture "btn_green" untinted.
ui::Button& button(ui::Builder b, const std::string& name, const std::string& caption, eng::Vec2 at, eng::Vec2 size,
                   eng::Node* target, const std::string& message, ui::Color colour,
                   std::optional<int> arg = std::nullopt, const std::string& sprite = "btn_option");
inline constexpr const char* kGreenButton = "btn_green";
// A heading line across the page.
void heading(eng::World& world, UI_Page& page, int text_id);

// Where a video row sits and what its button sends: by default the free
// page's "Watch" asking Game_Option::toview_video; a gift granted without a
// video names its own page, message and caption.
struct Video_Press {
    const char* page = kPageFree;
    const char* message = "toview_video";
    int caption = text_ids::lang::SHOP_WATCH;
};

// A free video draw: the button sends `type` with the press's message and
// gives way to its cool-down, timer slot `slot`, while that runs.
void video_row(eng::World& world, GameScript_UI& ui, int slot, int type, int caption, const std::string& detail,
               const Video_Press& press = {});

// Timed gold draw k (0..6) of the frame's row on the gold-draw page (timer
// slot k + 4): the button gets `message` to the shop, a price label, and a
// waiting object with the cool-down shown while the slot runs. Returns the
// price label.
ui::Label* timed_draw(eng::World& world, GameScript_UI& ui, int k, eng::Node* shop, const std::string& message);

inline const ui::Color kGemColour = ui::Color::from_bytes(200, 90, 200);
inline const ui::Color kGoldColour = ui::Color::from_bytes(220, 170, 50);
inline const ui::Color kTicketColour = ui::Color::from_bytes(80, 150, 220);

}  // namespace shop
