/*
 * Builds the shop's draw pages for stones, kind-18 pieces, accessories and blueprints, and adds
 * the video rows for free draws. Each page builder first claims its page from the frame, then
 * stacks lines down it, and gives its buttons a target node and a message name. The labels and
 * sprites it makes are stored in the fields of the handler components, which fill in prices and
 * button states later. build_draws_part creates the shared components first, because the builders
 * write into them.
 */
#include "shop/Shop_Draws_Frame.hpp"

#include <optional>
#include <string>

#include "data/text_ids.hpp"
#include "engine/behaviour.hpp"
#include "engine/hook.hpp"
#include "engine/node.hpp"
#include "engine/world.hpp"
#include "lobby/GameScript_UI.hpp"
#include "lobby/UI_Page.hpp"
#include "progression/Screen_Kit.hpp"
#include "rules/Set_Star_Grade.hpp"
#include "shop/GameScript_Accessories.hpp"
#include "shop/GameScript_UI_Blueprint.hpp"
#include "shop/Shop_Draws_Gear.hpp"
#include "shop/Shop_Pages.hpp"
#include "shop/UI_TB_VIEW.hpp"
#include "ui/builder.hpp"
#include "ui/button.hpp"
#include "ui/label.hpp"
#include "ui/progress_bar.hpp"
#include "ui/sprite.hpp"
#include "ui/unavailable.hpp"

namespace shop {
namespace {

namespace t = text_ids::lang;

// Base depth of the widgets here: back plates sit one below it, captions and icons one or more
// above, so text is not hidden by its plate.
constexpr int kDepth = 6;
constexpr float kWidth = 680.0f;
const ui::Color kGem = ui::Color::from_bytes(200, 90, 200);
const ui::Color kGold = ui::Color::from_bytes(220, 170, 50);
const ui::Color kStone = ui::Color::from_bytes(90, 150, 210);
const ui::Color kHeading = ui::Color::from_bytes(255, 220, 120);
const ui::Color kNote = ui::Color::from_bytes(200, 200, 210);

// Keeps the claims of the pages built here while the draws live.
class Draw_Pages : public eng::Behaviour {
public:
    // One handle is added for each page that claim() finds. They sit on a component, so the claims
    // last as long as the node that carries it.
    eng::HookHandles claims;
};

// Lines stacked down one page from under its tab row.
struct Page_Lines {
    eng::World& w;
    UI_Page& page;
    // Top edge of the next free line. It only moves down, so lines appear on the page in the order
    // of the calls.
    float y;

    // 268 is the start height if the page has no such line. With that line at 234, the start is
    // 234 + 34 = 268 as well; the margin of 10 then puts the first top edge at 258.
    Page_Lines(eng::World& world, UI_Page& p) : w(world), page(p), y(268.0f) {
        // The frame puts its "not built yet" line 34 below the page's top edge.
        if (eng::Node* nb = p.Not_Built.get(world)) y = nb->local_position().y + 34.0f;
        y -= 10.0f;
    }
    ui::Builder line(const std::string& name, float height) {
        // Groups are placed by their centre, while y tracks the top edge. From y = 258, a heading
        // of height 34 is centred at 241 and leaves y at 216, which includes the gap of 8.
        const float centre = y - height * 0.5f;
        y -= height + 8.0f;
        return ui::Builder(w, page.content()).group(name, {0.0f, centre});
    }
    void heading(int text_id) {
        // The text id is part of the node name, which keeps headings with different texts apart on
        // one page.
        ui::Builder b = line("Heading_" + std::to_string(text_id), 34.0f);
        screen_kit::lang_label(b, "Label", text_id, {}, 24, kDepth + 1).set_color(kHeading);
    }
    void note(int text_id) {
        ui::Builder b = line("Note_" + std::to_string(text_id), 40.0f);
        // The width limit keeps a long note 20 inside the plate width on both sides.
        screen_kit::lang_label(b, "Label", text_id, {}, 17, kDepth + 1).set_max_width(kWidth - 40.0f).set_color(kNote);
    }
};

// Borrowed pointers to widgets owned by the scene. The sprite is null if the button's node has
// none, so test it before use.
struct Price_Button {
    ui::Button* button;
    ui::Sprite* sprite;
    ui::Label* price;
};

// A draw button: its caption above, the price with its currency's icon below.
Price_Button price_button(ui::Builder b, const std::string& name, const std::string& caption, eng::Vec2 at,
                          eng::Vec2 size, eng::Node* target, const std::string& message, ui::Color colour,
                          const std::string& icon, std::optional<int> arg = std::nullopt) {
    // Target and message decide who handles the tap. The optional argument goes along with the
    // message, so one handler can serve several buttons, such as the five blueprint stars.
    ui::Button& btn = b.button(name, "btn_option", at, size, target, message, arg);
    btn.set_depth(kDepth);
    auto* sprite = btn.node().get<ui::Sprite>();
    if (sprite != nullptr) sprite->set_color(colour).set_depth(kDepth);
    // From here on positions are relative to the button's own centre. Offsets scale with its size:
    // at a height of 96 the caption sits 19.2 above the centre and the price row 21.12 below it.
    ui::Builder in = b.in(&btn.node());
    // The caption is already composed text, such as the draw word with a count, so the label is
    // made with text id 0 and its text is set directly afterwards.
    ui::Label& c = screen_kit::lang_label(in, "Label", 0, {0.0f, size.y * 0.2f}, 19, kDepth + 1);
    c.set_text(caption);
    c.set_max_width(size.x - 10.0f);
    in.sprite("Icon", icon, {-size.x * 0.3f, -size.y * 0.22f}, {22.0f, 22.0f}).set_depth(kDepth + 1);
    // Left blank here; the panel that receives the returned pointer writes the price.
    ui::Label& p = in.label("Label_Price", "", {size.x * 0.08f, -size.y * 0.22f}, 18);
    p.set_depth(kDepth + 1);
    return {&btn, sprite, &p};
}

// Returns null, without claiming, if the page does not exist or has no content node. Callers then
// build nothing on it, and the page stays unclaimed.
UI_Page* claim(GameScript_UI& ui, Draw_Pages& pages, const char* name) {
    UI_Page* page = ui.page(name);
    if (page == nullptr || page->content() == nullptr) return nullptr;
    pages.claims += page->claim();
    return page;
}

// A sprite at a depth (the builder's setters return the base widget).
ui::Sprite& spr(ui::Builder b, const std::string& name, const std::string& sprite, eng::Vec2 at, eng::Vec2 size,
                int depth) {
    ui::Sprite& s = b.sprite(name, sprite, at, size);
    s.set_depth(depth);
    return s;
}

std::string lang(int id) { return screen_kit::lang_text(id); }

// ---- stones: the gem draws here; the gold ones are the frame's timed draw buttons 4..6 ----

void build_stones(eng::World& w, GameScript_UI& ui, Draw_Pages& pages, Shop_Draws_Gear& d, eng::Node* host) {
    UI_Page* page = claim(ui, pages, kPageStoneDraws);
    if (page == nullptr) return;
    Page_Lines lines(w, *page);
    lines.heading(t::SHOP2_STONE_DRAW);
    lines.note(t::SHOP2_STONE_NOTE);
    ui::Builder r = lines.line("Stone_Draw_Gems", 110.0f);
    const char* messages[3] = {"BUY_STONE", "BUY_STONE_11X", "BUY_STONE_55X"};
    const char* counts[3] = {" x1", " x11", " x55"};
    // The buttons are centred at -215, 0 and 215; at a width of 200 that leaves gaps of 15.
    for (int i = 0; i < 3; ++i) {
        const Price_Button b = price_button(r, std::string("BTN_") + messages[i], lang(t::DRAW) + counts[i],
                                            {-215.0f + 215.0f * static_cast<float>(i), 0.0f}, {200.0f, 96.0f}, host,
                                            messages[i], kGem, "Icon_Gem");
        // Slots 0 to 2 hold the gem prices; the gold prices follow in slots 3 to 5.
        d.Label_Price_Stone[static_cast<std::size_t>(i)] = b.price;
    }
    // The gold stone draws: the frame's timed buttons 4..6 on the first draw
    // page (timer slots 8..10), with their cool-downs shown.
    const char* gold[3] = {"BUY_STONE_GOLD", "BUY_STONE_GOLD_10X", "BUY_STONE_GOLD_220X"};
    // Button 4 takes gold[0] and price slot 3, button 6 takes gold[2] and slot 5. The table has
    // just three names, so raising kDrawButtons past 7 needs more names here and more price slots.
    for (int k = 4; k < GameScript_UI::kDrawButtons; ++k) {
        // A null result means there is no label to fill, and the price slot is left as it was.
        if (ui::Label* price = timed_draw(w, ui, k, host, gold[k - 4])) {
            d.Label_Price_Stone[static_cast<std::size_t>(k - 1)] = price;
        }
    }
}

// ---- kind-18 pieces with the odds view ----

void build_tb(eng::World& w, GameScript_UI& ui, Draw_Pages& pages, Shop_Draws_Gear& d, eng::Node* host) {
    UI_Page* page = claim(ui, pages, kPageTbDraws);
    if (page == nullptr) return;
    Page_Lines lines(w, *page);
    lines.heading(t::SHOP2_TB_DRAW);
    // The odds view: level, experience, six cells and the material 29 held.
    ui::Builder v = lines.line("UI_TB_VIEW", 300.0f);
    // The view component goes on the line's own group node, and the gear handler keeps a pointer
    // to it. The widgets made below are handed to the view one by one; it has to have them before
    // it can show anything.
    auto* view = v.parent()->add<UI_TB_VIEW>();
    d.UI_TB_INVEN = view;
    v.sprite("Back", "bg_subpanel", {}, {kWidth, 300.0f})
        .set_color(ui::Color::from_bytes(48, 44, 64))
        .set_depth(kDepth - 1);
    ui::Label& lv = v.label("Label_Draw_Lv", "", {-200.0f, 118.0f}, 24);
    lv.set_depth(kDepth + 1);
    view->Label_Draw_Lv = &lv;
    ui::ProgressBar& bar = v.bar("Bar_Exp", {70.0f, 118.0f}, {300.0f, 22.0f});
    // As the header's experience bar: dark when empty, bright when filled.
    bar.set_sprites("bar_exp_back", "bar_exp_fill");
    // The plain colour tints the back and the foreground colour tints the filled part, so the two
    // calls are not interchangeable.
    bar.set_color(ui::Color::from_bytes(45, 40, 52));
    bar.set_foreground_color(ui::Color::from_bytes(120, 230, 255));
    bar.set_depth(kDepth + 1);
    view->Bar_Exp = &bar;
    // Shares the bar's position and is one depth higher, so the experience text reads on top of
    // the bar.
    ui::Label& exp = v.label("Label_Draw_Exp", "", {70.0f, 118.0f}, 17);
    exp.set_depth(kDepth + 2);
    view->Label_Draw_Exp = &exp;
    screen_kit::lang_label(v, "Label_Odds", t::SHOP2_TB_ODDS, {0.0f, 82.0f}, 18, kDepth + 1).set_color(kNote);
    for (int k = 0; k < UI_TB_VIEW::kCells; ++k) {
        const auto i = static_cast<std::size_t>(k);
        // Six cells at steps of 110 run from -275 to 275, centred on the line. Names count from 1
        // while the view's arrays count from 0: Cell_1 is slot 0.
        ui::Builder c = v.group("Cell_" + std::to_string(k + 1), {-275.0f + 110.0f * static_cast<float>(k), -10.0f});
        // Within a cell the depths rise from back plate to edge, icon and then texts, so that the
        // number and the percentage stay readable over the icon.
        view->Sprite_Bg_Items[i] = &spr(c, "Sprite_Bg", "frame_item", {}, {96.0f, 120.0f}, kDepth);
        view->Sprite_Round_Items[i] =
            &spr(c, "Sprite_Round", "frame_item_edge", {0.0f, 14.0f}, {80.0f, 80.0f}, kDepth + 1);
        view->Sprite_Icon_Items[i] = &spr(c, "Sprite_Icon", "", {0.0f, 14.0f}, {64.0f, 64.0f}, kDepth + 2);
        ui::Label& no = ui::edged_tag(c.label("Label_No", "", {0.0f, 52.0f}, 14));
        no.set_depth(kDepth + 3);
        view->Label_No_Items[i] = &no;
        ui::Label& pc = c.label("Label_Persent", "", {0.0f, -42.0f}, 20);
        pc.set_depth(kDepth + 3);
        view->Label_Persent_Items[i] = &pc;
    }
    v.sprite("Icon_Mat29", "m_29", {-60.0f, -112.0f}, {40.0f, 40.0f}).set_depth(kDepth + 1);
    screen_kit::lang_label(v, "Label_Held", t::SHOP2_HELD, {-130.0f, -112.0f}, 18, kDepth + 1);
    ui::Label& mat = v.label("Label_Mat29", "", {20.0f, -112.0f}, 22);
    mat.set_depth(kDepth + 1);
    view->Label_Mat29 = &mat;
    // The draws: for gems, then for material 29.
    const char* counts[4] = {"", " x1", " x11", " x55"};
    // Row 0 pays in gems and row 1 in material 29. The rows differ in message, colour, icon and
    // target arrays, but share their layout.
    for (int row = 0; row < 2; ++row) {
        ui::Builder r = lines.line(row == 0 ? "TB_Draw_Gems" : "TB_Draw_Mat", 100.0f);
        // The type is the message argument, the array slot and the index into counts at once, so
        // it starts at 1 and the first count is just padding. Type 2 is the x11 draw, centred at x
        // = 0.
        for (int type = 1; type <= 3; ++type) {
            const auto k = static_cast<std::size_t>(type);
            const Price_Button b =
                price_button(r, std::string(row == 0 ? "BTN_TB_GEM_" : "BTN_TB_MAT_") + std::to_string(type),
                             lang(t::DRAW) + counts[type], {-215.0f + 215.0f * static_cast<float>(type - 1), 0.0f},
                             {200.0f, 90.0f}, host, row == 0 ? "tobuy_tb_gem" : "tobuy_tb_mat",
                             row == 0 ? kGem : kStone, row == 0 ? "Icon_Gem" : "m_29", type);
            // Slot 0 of these four arrays is not written here, so code that walks them must allow
            // for an unset entry.
            if (row == 0) {
                d.Label_Price_TB[k] = b.price;
                d.Sprite_Buy_TB[k] = b.sprite;
            } else {
                d.Label_Price_TB_MAT[k] = b.price;
                d.Sprite_Buy_TB_MAT[k] = b.sprite;
            }
        }
    }
}

// ---- accessories ----

void build_accessories(eng::World& w, GameScript_UI& ui, Draw_Pages& pages) {
    UI_Page* page = claim(ui, pages, kPageAccessoryDraws);
    if (page == nullptr) return;
    // On the frame (always active), so its handlers work while the shop is closed.
    eng::Node* host = w.create("GameScript_Accessories", &ui.node());
    // Created before the table below, which stores the addresses of this component's fields.
    auto* acc = host->add<GameScript_Accessories>();
    Page_Lines lines(w, *page);
    // One row of the table that drives the loop below. The pointers lead to fields of the
    // accessories panel, so the same code can wire three families whose fields have different
    // names.
    struct Family {
        int title;
        const char* single;
        const char* eleven;
        bool gems;
        std::array<ui::WidgetRef<ui::Label>, 2>* labels;
        std::array<ui::WidgetRef<ui::Sprite>, 2>* sprites;
        NodeRef* open;
        NodeRef* locked;
        const char* icon;
    };
    // The flag after the two messages is the currency: accessories cost gems, jewels and
    // soulstones gold. It picks just the button colour and the icon; the real price is set by the
    // panel.
    const Family families[3] = {
        {t::UI_ACCESSORIES, "buy_access", "buy_access_11x", true, &acc->Label_Price_Accessories,
         &acc->Sprite_Btn_Accessories, &acc->BTN_DRAW_ACCESSORIES, &acc->BTN_DRAW_ACCESSORIES_LOCKED, "acc_1"},
        {t::SHOP2_JEWELS, "buy_access_manual", "buy_access_manual_11x", false, &acc->Label_Price_Manual,
         &acc->Sprite_Btn_Manual, &acc->BTN_DRAW_Manual, &acc->BTN_DRAW_Manual_LOCKED, "acc_50"},
        {t::SHOP2_SOULSTONES, "buy_access_soulstone", "buy_access_soulstone_11x", false, &acc->Label_Price_Soulstone,
         &acc->Sprite_Btn_Soulstone, &acc->BTN_DRAW_Soulstone, &acc->BTN_DRAW_Soulstone_LOCKED, "acc_70"},
    };
    for (const Family& f : families) {
        ui::Builder r = lines.line(std::string("Family_") + f.single, 150.0f);
        r.sprite("Back", "bg_subpanel", {}, {kWidth, 150.0f})
            .set_color(ui::Color::from_bytes(48, 44, 64))
            .set_depth(kDepth - 1);
        r.sprite("Icon", f.icon, {-280.0f, 18.0f}, {70.0f, 70.0f}).set_depth(kDepth);
        screen_kit::lang_label(r, "Label_Title", f.title, {-280.0f, -46.0f}, 20, kDepth + 1).set_max_width(130.0f);
        // The open and the locked look are sibling groups on one line and cover the same area. The
        // panel gets both nodes, so it can show one and hide the other.
        ui::Builder open = r.group("BTN_DRAW");
        *f.open = open.parent();
        const char* counts[2] = {" x1", " x11"};
        const char* messages[2] = {f.single, f.eleven};
        // Slot 0 is the single draw and slot 1 the 11 draw, the order in which the panel's label
        // and sprite arrays are filled. The centres are -20 and 220, a gap of 20 between buttons.
        for (std::size_t i = 0; i < 2; ++i) {
            const Price_Button b = price_button(open, std::string("BTN_") + messages[i], lang(t::DRAW) + counts[i],
                                                {-20.0f + 240.0f * static_cast<float>(i), 0.0f}, {220.0f, 110.0f}, host,
                                                messages[i], f.gems ? kGem : kGold, f.gems ? "Icon_Gem" : "Icon_Gold");
            (*f.labels)[i] = b.price;
            (*f.sprites)[i] = b.sprite;
        }
        ui::Builder locked = r.group("BTN_DRAW_LOCKED");
        *f.locked = locked.parent();
        ui::unavailable_plate(locked, "Back", {100.0f, 0.0f}, {460.0f, 110.0f}).set_depth(kDepth);
        screen_kit::lang_label(locked, "Label", t::SHOP2_FAMILY_COMPLETE, {100.0f, 0.0f}, 20, kDepth + 1)
            .set_color(ui::kUnavailableCaption);
        // Starts hidden so that the plate does not cover the draw buttons before the panel has
        // decided which look applies.
        locked.parent()->set_active(false);
    }
    // The family rows live on the hero menu's accessory pages; the panel asks them to refill.
    for (int p = 0; p < 2; ++p) {
        // A hero menu page that is missing, or not built yet at this moment, is skipped and its
        // rows are not collected. These pages must therefore be built before this runs.
        UI_Page* rows = ui.page("UI_1_3_IN_" + std::to_string(p));
        if (rows == nullptr || rows->content() == nullptr) continue;
        // The number in the row's name decides its family: 1 to 49 are accessories, 50 to 69
        // jewels, 70 to 99 soulstones. Accessory_49 goes to Invens_Acc and Accessory_50 to
        // Invens_Manual. Numbers without a row are passed over, so gaps do no harm.
        for (int n = 1; n < 100; ++n) {
            eng::Node* row = rows->content()->find_child("Accessory_" + std::to_string(n));
            if (row == nullptr) continue;
            (n < 50 ? acc->Invens_Acc : n < 70 ? acc->Invens_Manual : acc->Invens_Soulstone).push_back(row);
        }
    }
}

// ---- blueprints ----

void build_blueprints(eng::World& w, GameScript_UI& ui, Draw_Pages& pages) {
    UI_Page* page = claim(ui, pages, kPageBlueprintDraws);
    if (page == nullptr) return;
    // Placed on the frame like the accessories' node, not on the page, so that its hooks do not
    // depend on the shop being open.
    eng::Node* host = w.create("GameScript_UI_Blueprint", &ui.node());
    auto* bp = host->add<GameScript_UI_Blueprint>();
    Page_Lines lines(w, *page);
    lines.heading(t::WHITE_PAPER);
    {
        ui::Builder r = lines.line("White_Paper", 96.0f);
        const char* messages[2] = {"buy_whitepaper", "buy_whitepaper_10x"};
        const char* counts[2] = {" x1", " x10"};
        // Slot 0 is the single price and slot 1 the tenfold one, as Check_UI_Btn_Blueprint
        // expects.
        for (std::size_t i = 0; i < 2; ++i) {
            const Price_Button b = price_button(r, std::string("BTN_") + messages[i], lang(t::DRAW) + counts[i],
                                                {-120.0f + 240.0f * static_cast<float>(i), 0.0f}, {220.0f, 90.0f}, host,
                                                messages[i], kGem, "Icon_Gem");
            bp->Label_Price_White_Paper[i] = b.price;
            bp->Sprite_Btn_White_Paper[i] = b.sprite;
        }
    }
    lines.heading(t::SHOP2_BLUEPRINTS);
    lines.note(t::SHOP2_BLUEPRINT_NOTE);
    // One line for each paper star. Star 1 uses icon m_30 and star 5 uses m_34, the material the
    // draw spends, so the 29 + star here has to agree with the data book's lookup.
    for (int star = 1; star <= GameScript_UI_Blueprint::kStars; ++star) {
        const auto i = static_cast<std::size_t>(star - 1);
        ui::Builder r = lines.line("Blueprint_Star_" + std::to_string(star), 84.0f);
        r.sprite("Back", "bg_subpanel", {}, {kWidth, 84.0f})
            .set_color(ui::Color::from_bytes(48, 44, 64))
            .set_depth(kDepth - 1);
        r.sprite("Icon", "m_" + std::to_string(29 + star), {-290.0f, 0.0f}, {60.0f, 60.0f}).set_depth(kDepth);
        ui::Builder stars = r.group("Stars", {-190.0f, 0.0f});
        const std::array<std::string, 5> names = Set_Star_Grade::star_sprites(star);
        // Five small sprites at steps of 22, from -44 to 44 around the group's centre.
        // star_sprites supplies a sprite name for each place.
        for (int s = 0; s < 5; ++s) {
            stars
                .sprite("Star_" + std::to_string(s), names[static_cast<std::size_t>(s)],
                        {-44.0f + 22.0f * static_cast<float>(s), 0.0f}, {20.0f, 20.0f})
                .set_depth(kDepth);
        }
        const char* messages[2] = {"buy_blueprint", "buy_blueprint_10x"};
        const char* counts[2] = {" x1", " x10"};
        // The five lines send the same two messages; only the argument tells the handler which
        // star was tapped. The star in the button's name keeps the nodes distinct.
        for (std::size_t k = 0; k < 2; ++k) {
            const Price_Button b =
                price_button(r, std::string("BTN_") + messages[k] + "_" + std::to_string(star),
                             lang(t::DRAW) + counts[k], {40.0f + 200.0f * static_cast<float>(k), 0.0f}, {190.0f, 76.0f},
                             host, messages[k], kStone, "m_" + std::to_string(29 + star), star);
            (k == 0 ? bp->Label_Buy_Blueprint : bp->Label_Buy_Blueprint_10x)[i] = b.price;
            (k == 0 ? bp->Sprite_Btn_Buy_Blueprint : bp->Sprite_Btn_Buy_Blueprint_10x)[i] = b.sprite;
        }
    }
}

}  // namespace

// Entry point for the draw pages. A page that cannot be claimed is left out by its own builder,
// and the others are still built.
void build_draws_part(eng::World& world, GameScript_UI& ui) {
    // The stone and kind-18 handlers sit on the shop's node beside Shop_Script.
    eng::Node* host = ui.node().find_child("Shop_Script");
    // An existing shop node is reused, so the handlers join the components already on it;
    // otherwise a node of that name is made under the frame.
    if (host == nullptr) host = world.create("Shop_Script", &ui.node());
    // Both components must exist before the builders run: they take references to them, for the
    // price widgets and for the page claims.
    auto* gear = host->add<Shop_Draws_Gear>();
    auto* pages = host->add<Draw_Pages>();
    build_stones(world, ui, *pages, *gear, host);
    build_tb(world, ui, *pages, *gear, host);
    build_accessories(world, ui, *pages);
    build_blueprints(world, ui, *pages);
    // Their video gifts on the shop's free page, under the skin draws' (timer slot = video type).
    video_row(world, ui, 1, 1, t::SHOP2_FREE_PAPER, "x1");
    // Type 2 is the value for which toget_whitepaper_free rolls ten papers, and type 1 in the row
    // above gives one, so the captions have to follow that function.
    video_row(world, ui, 2, 2, t::SHOP2_FREE_PAPER, "x10");
    video_row(world, ui, 15, 15, t::SHOP2_FREE_STONE, "x1");
    video_row(world, ui, 3, 3, t::SHOP2_FREE_STONE, "x11");
    video_row(world, ui, 18, 18, t::SHOP2_FREE_TB, "x1");
    video_row(world, ui, 19, 19, t::SHOP2_FREE_TB, "x11");
}

}  // namespace shop
