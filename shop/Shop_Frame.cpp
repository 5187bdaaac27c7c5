// The shop's pages: the small buys in gems (battle tickets, stat reset,
// warehouse), the packs, the free video draws, the timed gold draws and the
// skin draws; and the level packs and passes on the event menu's pack tab.
// See shop/Shop_Pages.hpp for which page holds what.

#include "shop/Shop_Frame.hpp"
#include "combat/UI_Lobby_Header.hpp"

#include <string>

#include "combat/EffectManager.hpp"
#include "combat/UI_EQ.hpp"
#include "data/text_ids.hpp"
#include "engine/log.hpp"
#include "engine/node.hpp"
#include "engine/world.hpp"
#include "lobby/GameScript_UI.hpp"
#include "lobby/UIEF_Frame.hpp"
#include "lobby/UIEF_W_Script.hpp"
#include "lobby/UI_Page.hpp"
#include "progression/BTN_Skin_.hpp"
#include "progression/Draw_Templates.hpp"
#include "progression/Screen_Kit.hpp"
#include "shop/Shop_Pages.hpp"
#include "shop/Shop_Products.hpp"
#include "shop/Shop_Rows.hpp"
#include "shop/Shop_Script.hpp"
#include "ui/builder.hpp"
#include "ui/button.hpp"
#include "ui/label.hpp"
#include "ui/sprite.hpp"
#include "ui/unavailable.hpp"

namespace shop {
namespace {

namespace t = text_ids::lang;

std::string lang(int id) { return screen_kit::lang_text(id); }

UI_Page* claim(GameScript_UI& ui, Shop_Script& shop, const char* name) {
    UI_Page* page = ui.page(name);
    // A missing page is logged and its builder returns early, so the remaining pages are still
    // built.
    if (page == nullptr || page->content() == nullptr) {
        eng::log_error(std::string("shop: the frame has no page ") + name);
        return nullptr;
    }
    // The shop keeps the claim's handle, so the claim is tied to the shop and not to this call.
    shop.Page_Claims += page->claim();
    return page;
}

ui::Label& note(eng::World& w, UI_Page& page, int text_id) {
    // The place comes from next_line, as it does for the rows, so the order of the calls on a page
    // is the order from top to bottom.
    const eng::Vec2 at = next_line(page, 30.0f);
    ui::Label& l = text(ui::Builder(w, page.content()), "Note_" + std::to_string(text_id), text_id, at, 18);
    l.set_max_width(kPageWidth - 20.0f).set_color(ui::Color::from_bytes(200, 200, 210));
    return l;
}

// A row's backdrop across the page.
ui::Builder row(eng::World& w, UI_Page& page, const std::string& name, float height) {
    // Widgets added to the returned builder are placed relative to this row. The backdrop sits one
    // depth below kDepth, so whatever is drawn at kDepth or above stays in front of it.
    const eng::Vec2 at = next_line(page, height);
    ui::Builder r = ui::Builder(w, page.content()).group(name, at);
    r.sprite("Back", "bg_subpanel", {}, {kPageWidth, height})
        .set_color(ui::Color::from_bytes(56, 50, 72))
        .set_depth(kDepth - 1);
    return r;
}

// A price button: the currency's icon, the price and the draw's count.
ui::Label& price_button(ui::Builder b, const std::string& name, const std::string& caption, eng::Vec2 at,
                        eng::Node* shop, const std::string& message, ui::Color colour, const std::string& icon,
                        std::optional<int> arg = std::nullopt) {
    // The returned label starts empty; the caller fills it or hands it to the object that will.
    // Pressing sends message, with arg if one is given, to the shop node.
    ui::Button& btn = button(b, name, caption, at, {190.0f, 74.0f}, shop, message, colour, arg);
    ui::Builder in = b.in(&btn.node());
    // The caption moves up by 16 to make room for the icon and the price, which sit 16 below the
    // middle.
    if (eng::Node* c = btn.node().find_child("Label")) c->set_local_position({0.0f, 16.0f});
    in.sprite("Icon", icon, {-40.0f, -16.0f}, {24.0f, 24.0f}).set_depth(kDepth + 1);
    // Made inside the button's node, so the label's parent is the button. build_skin_draws relies
    // on this to find the button's sprite.
    ui::Label& price = in.label("Label_Price", "", {14.0f, -16.0f}, 20);
    price.set_depth(kDepth + 1);
    return price;
}

// ---- small buys ----

void build_tickets(eng::World& w, GameScript_UI& ui, Shop_Script& s, eng::Node* host) {
    UI_Page* page = claim(ui, s, kPageTickets);
    if (page == nullptr) return;
    heading(w, *page, t::SHOP_BATTLE_TICKETS);
    note(w, *page, t::SHOP_TICKETS_NOTE);
    // The shop's order of kinds: hunting, base defence, boss raid, event.
    const struct {
        // The position in this table is the number sent with buy_ticket and the index of the
        // shop's label arrays, so the rows must not be reordered. The icon numbers follow another
        // order: kinds 0, 1, 2, 3 use icons 0, 2, 1, 3.
        int name;
        const char* icon;
        int price;
    } kinds[4] = {{t::MODE_HUNTING, ticket_icon(0), s.OCC_TICKET_PRICE},
                  {t::MODE_BASE_DEFENCE, ticket_icon(2), s.DEF_TICKET_PRICE},
                  {t::BOSS_RAID, ticket_icon(1), s.BOR_TICKET_PRICE},
                  {t::EVENT, ticket_icon(3), s.EVE_TICKET_PRICE}};
    for (int k = 0; k < 4; ++k) {
        ui::Builder r = row(w, *page, "Ticket_" + std::to_string(k), 96.0f);
        ui::Sprite& icon = r.sprite("Icon", kinds[k].icon, {-290.0f, 0.0f}, {56.0f, 56.0f});
        icon.set_depth(kDepth);
        // A bought ticket pops on its kind's icon (the kinds are the buy's numbers).
        if (UIEF_W_Script* ef = lobby::interface_effects(ui)) {
            // Grows the list only when slot k is missing. Starting empty, it is resized to 4 at k
            // = 0 and left alone for the other three kinds.
            if (ef->UI_MOVE_TICKET_BUY.size() <= static_cast<std::size_t>(k)) ef->UI_MOVE_TICKET_BUY.resize(4);
            ef->UI_MOVE_TICKET_BUY[static_cast<std::size_t>(k)] = &lobby::add_widget_pulse(icon.node());
        }
        text(r, "Label_Name", kinds[k].name, {-130.0f, 16.0f}, 24).set_max_width(260.0f);
        ui::Label& held = r.label("Label_Ticket_inshop", "", {-130.0f, -20.0f}, 18);
        held.set_depth(kDepth + 1).set_color(ui::Color::from_bytes(200, 200, 210));
        // The shop keeps a pointer to this empty label, to write the number of tickets held.
        s.Label_Ticket_Shop[static_cast<std::size_t>(k)] = &held;
        ui::Label& price = price_button(r, "BTN_BUY_TICKET", lang(t::UI_BUY) + " +1", {220.0f, 0.0f}, host,
                                        "buy_ticket", kGemColour, "Icon_Gem", k);
        // The price is read from the shop while building; the label is kept as well, so that a
        // later change can be written to it.
        price.set_text(std::to_string(kinds[k].price));
        s.Label_Price_Ticket[static_cast<std::size_t>(k)] = &price;
    }
}

void build_stat_reset(eng::World& w, GameScript_UI& ui, Shop_Script& s, eng::Node* host) {
    UI_Page* page = claim(ui, s, kPageStatReset);
    if (page == nullptr) return;
    heading(w, *page, t::SHOP_STAT_RESET);
    note(w, *page, t::SHOP_STAT_RESET_NOTE);
    ui::Builder r = row(w, *page, "Stat_Reset", 120.0f);
    ui::Label& total = r.label("Label_Reset_Stat_Total", "", {-150.0f, 0.0f}, 30);
    total.set_depth(kDepth + 1);
    // Only the label is made here; its number is left to the shop, which holds the pointer.
    s.Label_Reset_Stat_Total = &total;
    if (UIEF_W_Script* ef = lobby::interface_effects(ui))
        ef->UI_MOVE_STAT_RESET = &lobby::add_widget_pulse(total.node());
    ui::Button& reset = button(r, "BTN_RESET_Stat", lang(t::UI_RESET_SP), {180.0f, 0.0f}, {260.0f, 80.0f}, host,
                               "toreset_sp", ui::Color::white(), std::nullopt, kGreenButton);
    // The node is handed over, not the button, so the whole button can be switched on and off.
    s.BTN_RESET_Stat = &reset.node();
    // Same place and same size, 260 by 80, as the reset button. The two are alternatives, and
    // showing both would stack them. The shop holds both nodes.
    ui::Builder locked = r.group("BTN_RESET_Stat_Locked", {180.0f, 0.0f});
    ui::unavailable_plate(locked, "Back", {}, {260.0f, 80.0f}).set_depth(kDepth);
    text(locked, "Label", t::SHOP_NOTHING_SPENT, {}, 18).set_max_width(250.0f).set_color(ui::kUnavailableCaption);
    // parent() is the group itself, so switching this node takes the plate and its caption
    // together.
    s.BTN_RESET_Stat_Locked = locked.parent();
}

void build_warehouse(eng::World& w, GameScript_UI& ui, Shop_Script& s, eng::Node* host) {
    UI_Page* page = claim(ui, s, kPageWarehouse);
    if (page == nullptr) return;
    heading(w, *page, t::SHOP_WAREHOUSE);
    note(w, *page, t::SHOP_WAREHOUSE_NOTE);
    ui::Builder r = row(w, *page, "Warehouse", 120.0f);
    r.sprite("Icon_Gold", "Icon_Gold", {-290.0f, 0.0f}, {48.0f, 48.0f}).set_depth(kDepth);
    ui::Label& gold = r.label("Label_Warehouse_Gold", "", {-120.0f, 0.0f}, 30);
    gold.set_depth(kDepth + 1);
    // Starts empty like the other amounts on these pages; the shop holds the label to write the
    // stored gold.
    s.Label_Warehouse_Gold = &gold;
    ui::Button& take = button(r, "BTN_Warehouse", lang(t::SHOP_WITHDRAW), {200.0f, 0.0f}, {220.0f, 80.0f}, host,
                              "towithdraw_gold", kGoldColour);
    // The button's sprite, not its node, is what the shop keeps, to change how the button looks.
    s.Sprite_Btn_Warehouse = take.node().get<ui::Sprite>();
    // The free gold gift of timer slot 17 sits on this page: its red dot
    // lights this tab while the gift is ready.
    video_row(w, ui, 17, 17, t::UI_GOLD, "1,000 ~ 1,499",
              {.page = kPageWarehouse, .message = "toview_video_free", .caption = t::UI_FREE});
}

// ---- packs ----

void build_packs(eng::World& w, GameScript_UI& ui, Shop_Script& s) {
    UI_Page* page = claim(ui, s, kPagePacks);
    if (page == nullptr) return;
    note(w, *page, t::SHOP_PACKS_NOTE);
    // A height of 0 asks where the next line would start without using any space, so the list
    // begins right under the note.
    const float top = next_line(*page, 0.0f).y;
    // The 112 is the height of one row and must match the step used to place the packs below.
    eng::Node* content = scrolling_rows(w, *page, "Pack_List", top, 112.0f);
    if (content == nullptr) return;
    ui::Builder list(w, content);
    for (int i = 0; i < Shop_Script::kProducts; ++i) {
        // Pack 0 sits at the top and each further one is 112 lower, so pack 3 is at -336. The
        // backdrop is 104 high, which leaves a gap of 8 between rows.
        ui::Builder r = list.group("Pack_" + std::to_string(i), {0.0f, -112.0f * static_cast<float>(i)});
        r.sprite("Back", "bg_subpanel", {}, {kPageWidth - 20.0f, 104.0f})
            .set_color(ui::Color::from_bytes(56, 50, 72))
            .set_depth(kDepth - 1);
        // Products count from 0 in the code and from 1 on screen: product 0 is shown as number 1.
        ui::Label& name = r.label("Label_Name", lang(t::PACKAGE) + " " + std::to_string(i + 1), {-250.0f, 30.0f}, 22);
        name.set_depth(kDepth + 1);
        ui::Label& got = r.label("Label_Inapp", "", {-250.0f, -30.0f}, 16);
        got.set_depth(kDepth + 1).set_color(ui::Color::from_bytes(200, 200, 210));
        // One label is added on each pass, so entry i belongs to product i as long as the list was
        // empty before.
        s.Label_Inapp.emplace_back(&got);
        const std::vector<Product_Cell> cells = product_cells(i);
        // A product that gives no VIP points gets no line at all.
        if (const int vip = product_vip_points(i); vip > 0) {
            r.label("Label_Vip", "VIP +" + std::to_string(vip), {-250.0f, 0.0f}, 16)
                .set_depth(kDepth + 1)
                .set_color(ui::Color::from_bytes(255, 220, 120));
        }
        // At most six cells fit: they start at x = -125 and step by 88, so the sixth is at 315.
        // Any further contents are not shown.
        for (std::size_t c = 0; c < cells.size() && c < 6; ++c) {
            UI_EQ* cell = item_cell(w, r.parent(), {-125.0f + 88.0f * static_cast<float>(c), 4.0f}, 0.8f);
            cell->Set_Eq(cells[c].kind, cells[c].index, cells[c].count);
        }
        // What no item cell shows: product 4's ability level, product 13's drones.
        std::string extra;
        if (i == 4) extra = lang(t::VIP_MEMBERSHIP);
        if (i == 13) extra = lang(t::UI_DRONES) + " 12 + 13";
        if (!extra.empty()) {
            // Without cells the text takes their place at x = 40. With cells it moves to 200,
            // because the third cell already sits at 51.
            r.label("Label_Extra", extra, {cells.empty() ? 40.0f : 200.0f, 0.0f}, 20).set_depth(kDepth + 1);
        }
        // The number is i - 13 and runs on across both names: products 14 and 15 are level packs 1
        // and 2, products 16 and 17 are passes 3 and 4.
        if (i >= 14 && i <= 17) {
            // The level packs and passes: claimed step by step on the event menu.
            ui::Label& l =
                r.label("Label_Steps", lang(i <= 15 ? t::SHOP_LEVEL_PACK : t::SHOP_PASS) + " " + std::to_string(i - 13),
                        {40.0f, 0.0f}, 20);
            l.set_depth(kDepth + 1);
        }
        // Only products with the event material get a badge, drawn at a higher depth than the
        // row's other labels.
        if (product_has_event_material(i)) {
            ui::Builder mark = r.group("ON_EVENT_ITEMS", {300.0f, 20.0f});
            mark.sprite("Back", "frame_item", {}, {56.0f, 56.0f})
                .set_color(ui::Color::from_bytes(255, 200, 60))
                .set_depth(kDepth + 2);
            ui::Sprite& icon = mark.sprite("Sprite_Icon_Event_Item", "", {}, {44.0f, 44.0f});
            icon.set_depth(kDepth + 3);
            mark.label("Label_Plus", "+2,000", {0.0f, -38.0f}, 14).set_depth(kDepth + 3);
            // Both lists grow together, so the same index gives a badge and its icon. That index
            // counts the badges made and is not the product number.
            s.ON_EVENT_ITEMS.emplace_back(mark.parent());
            s.Sprite_Icon_Event_Item.emplace_back(&icon);
            // Built hidden; the shop holds the node and can show it when the badge applies.
            mark.parent()->set_active(false);
        }
    }
}

// ---- free video draws ----

void build_free(eng::World& w, GameScript_UI& ui, Shop_Script& s) {
    UI_Page* page = claim(ui, s, kPageFree);
    if (page == nullptr) return;
    // The slots are not consecutive: 15 belongs to the stone gift and 17 to the gold gift on the
    // warehouse page.
    video_row(w, ui, 14, 14, t::SHOP_FREE_HERO_1, "x1");
    video_row(w, ui, 16, 16, t::SHOP_FREE_HERO_11, "x11");
}

// ---- draws ----

void build_gold_draws(eng::World& w, GameScript_UI& ui, Shop_Script& s, eng::Node* host) {
    UI_Page* page = claim(ui, s, kPageGoldDraws);
    if (page == nullptr) return;
    // The order is that of the timed draws' numbers: entry k is the message sent by draw k.
    const char* messages[4] = {"BUY_SKIN_GOLD", "BUY_SKIN_GOLD_10X", "BUY_SKIN_GOLD_50X", "BUY_SKIN_GOLD_220X"};
    for (int k = 0; k < 4; ++k) {
        // Entries 3 to 6 of Label_Price_Skin are the gold draws; 0 to 2 are filled by
        // build_skin_draws. A draw that returns no label leaves its entry unset.
        if (ui::Label* price = timed_draw(w, ui, k, host, messages[k]))
            s.Label_Price_Skin[static_cast<std::size_t>(3 + k)] = price;
    }
    // Under the frame's two rows of draw buttons.
    ui::Builder b(w, page->content());
    // Measured from the top of the page's content and not through next_line, so this caption takes
    // no line of its own.
    const float top = page->content_top(kPageTop);
    text(b, "Label_Gold_Draws", t::SHOP_GOLD_DRAW, {-255.0f, top - 45.0f}, 20)
        .set_color(ui::Color::from_bytes(255, 220, 120));
}

void build_skin_draws(eng::World& w, GameScript_UI& ui, Shop_Script& s, eng::Node* host) {
    UI_Page* page = claim(ui, s, kPageSkinDraws);
    if (page == nullptr) return;
    // The row results' skin names, made by the warm-up before a draw shows them.
    draw_templates::add_skin_names_ahead(w, page->content());
    heading(w, *page, t::SHOP_PREMIUM_DRAW);
    {
        ui::Builder r = row(w, *page, "Skin_Draw_Gems", 110.0f);
        // The message, the count and the index into Label_Price_Skin share the loop number, so the
        // three must stay in step: 0 is one draw, 1 is eleven, 2 is fifty-five.
        const char* messages[3] = {"BUY_SKIN", "BUY_SKIN_11X", "BUY_SKIN_55X"};
        const char* counts[3] = {"x1", "x11", "x55"};
        for (int i = 0; i < 3; ++i) {
            // The buttons are 190 wide and stand 215 apart, at -215, 0 and 215, which leaves 25
            // between them. Their prices stay empty here, to be written through the shop's
            // pointers.
            s.Label_Price_Skin[static_cast<std::size_t>(i)] = &price_button(
                r, std::string("BTN_") + messages[i], lang(t::SHOP_HERO_DRAW) + " " + counts[i],
                {-215.0f + 215.0f * static_cast<float>(i), 0.0f}, host, messages[i], kGemColour, "Icon_Gem");
        }
    }
    heading(w, *page, t::SHOP_TICKET_DRAW);
    {
        ui::Builder held = row(w, *page, "Skin_Tickets", 50.0f);
        held.sprite("Icon", "icon_skin_ticket", {-200.0f, 0.0f}, {34.0f, 34.0f}).set_depth(kDepth);
        text(held, "Label_Title", t::SHOP_HERO_TICKETS, {-60.0f, 0.0f}, 20);
        ui::Label& count = held.label("Label_Skin_Ticket", "", {120.0f, 0.0f}, 24);
        count.set_depth(kDepth + 1);
        // Shows how many tickets are held; what each draw needs goes on the buttons below.
        s.Label_Skin_Ticket = &count;
        ui::Builder r = row(w, *page, "Skin_Draw_Tickets", 110.0f);
        const char* messages[3] = {"BUY_SKIN_TICKET", "BUY_SKIN_TICKET_11X", "BUY_SKIN_TICKET_55X"};
        const char* counts[3] = {"x1", "x11", "x55"};
        // The skin screen's ticket counter draws the held-against-needed
        // texts and dims the buttons whenever the row is shown.
        auto* counter = r.parent()->add<BTN_Skin_Ticket>();
        // The counter belongs to the row's node; the shop only keeps a pointer to it, so that it
        // can reach the counter.
        s.Skin_Ticket_Counter = counter;
        for (int i = 0; i < 3; ++i) {
            ui::Label& l = price_button(r, std::string("BTN_") + messages[i], lang(t::SHOP_HERO_DRAW) + " " + counts[i],
                                        {-215.0f + 215.0f * static_cast<float>(i), 0.0f}, host, messages[i],
                                        kTicketColour, "icon_skin_ticket");
            // The label's parent is the button made by price_button, and its sprite is the one the
            // counter dims.
            ui::Sprite* sprite = l.node().parent() != nullptr ? l.node().parent()->get<ui::Sprite>() : nullptr;
            // The label and the sprite of one button must go to the fields of the same draw size;
            // crossed over, the counter would dim one button by another's price. These labels do
            // not enter Label_Price_Skin.
            if (i == 0) {
                counter->Label_Number = &l;
                counter->Sprite_Alpha = sprite;
            } else if (i == 1) {
                counter->Label_Number_11x = &l;
                counter->Sprite_Alpha_11x = sprite;
            } else {
                counter->Label_Number_55x = &l;
                counter->Sprite_Alpha_55x = sprite;
            }
        }
    }
}

}  // namespace

void build_shop_part(eng::World& world, GameScript_UI& ui) {
    // The node and its Shop_Script come first, because each builder stores its widgets in the
    // script and several buttons send their messages to this node.
    eng::Node* host = world.create("Shop_Script", &ui.node());
    auto* shop = host->add<Shop_Script>();
    // Entry 4 of the frame's panels is the shop's. With fewer panels the shop keeps its own
    // default.
    if (ui.UI_1.size() > 4) shop->UI_ONOFF_SHOP = ui.UI_1[4];
    build_tickets(world, ui, *shop, host);
    build_stat_reset(world, ui, *shop, host);
    build_warehouse(world, ui, *shop, host);
    build_packs(world, ui, *shop);
    build_free(world, ui, *shop);
    // The gold draws may come before the skin draws, since both write to fixed entries of
    // Label_Price_Skin and neither appends.
    build_gold_draws(world, ui, *shop, host);
    build_skin_draws(world, ui, *shop, host);
    build_pack_rows(world, ui, *shop);
    register_package_messages(world);
    // Finds the effect manager by its root node and not through its static instance, so this does
    // not depend on that being set yet. If there is no such node, no messages are filled in.
    for (eng::Node* n : world.roots()) {
        if (n->name() != "EffectManager") continue;
        if (auto* fx = n->get<EffectManager>()) fill_package_messages(*fx);
    }
}

}  // namespace shop
