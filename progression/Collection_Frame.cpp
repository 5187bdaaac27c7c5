/*
 * Builds the collection screen's widgets into pages that the lobby frame already has, and stores
 * references to them in the components that work on them. build_collection_part creates the
 * Lobby_Collection node first, because the later steps register rows and page claims in it and
 * some buttons send to it. The summaries follow, then the rarity lists of kinds 1, 2, 4 and 5, the
 * skin sets and the proficiency lists. Helpers in collection_layout give the rows a common look,
 * stacked by depths counted from kDepth.
 */
#include "progression/Collection_Frame.hpp"

#include <algorithm>
#include <string>

#include "data/DataTableManager.hpp"
#include "data/text_ids.hpp"
#include "engine/log.hpp"
#include "engine/node.hpp"
#include "engine/world.hpp"
#include "lobby/GameScript_UI.hpp"
#include "lobby/UI_Message_Buttons.hpp"
#include "lobby/UI_Page.hpp"
#include "progression/Collection_Layout.hpp"
#include "progression/Collection_Rows.hpp"
#include "progression/Lobby_Collection.hpp"
#include "progression/Screen_Kit.hpp"
#include "progression/Skin_Collect.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/RuleSafe.hpp"
#include "rules/Set_Star_Grade.hpp"
#include "ui/button.hpp"
#include "ui/label.hpp"
#include "ui/panel.hpp"
#include "ui/progress_bar.hpp"
#include "ui/scroll_list.hpp"
#include "ui/sprite.hpp"
#include "ui/unavailable.hpp"

namespace collection_layout {

namespace t = text_ids;

// The list fills the space from top down to kBottom. It is placed by its centre, so half the
// height is taken off top: a top of 300 and a height of 700 give a centre at -50.
ui::Builder row_list(eng::World& w, UI_Page& page, float top, float row_height) {
    ui::Builder b(w, page.content());
    const float height = top - kBottom;
    ui::Builder grid =
        b.scroll_list("Collection_List", {0.0f, top - height * 0.5f}, {kRowWidth, height}, {kRowWidth, row_height, 1});
    // The list is found again by name to reach its panel. The name must match the one given to
    // scroll_list above, or the depth is silently left unset.
    if (eng::Node* list = page.content()->find_child("Collection_List")) {
        if (auto* panel = list->get<ui::Panel>()) panel->set_depth(kListDepth);
    }
    return grid;
}

// The plate is 10 lower than the row it is given, which leaves a gap between neighbouring rows: a
// row of 150 gets a plate of 140.
ui::Sprite& row_back(ui::Builder r, float height) {
    ui::Sprite& back = r.sprite("Back", "bg_subpanel", {}, {kRowWidth - 12.0f, height - 10.0f});
    back.set_color(ui::Color::from_bytes(48, 42, 62)).set_depth(kDepth);
    return back;
}

// Labels start empty. With left set, the pivot moves to the left edge as well, so at.x is where
// the text begins and long text grows to the right.
ui::Label& text(ui::Builder b, const std::string& name, eng::Vec2 at, int size, bool left) {
    ui::Label& l = b.label(name, "", at, size);
    l.set_depth(kDepth + 4);
    if (left) {
        l.set_alignment(ui::Align::Left);
        l.set_pivot({0.0f, 0.5f});
    }
    return l;
}

// The button sends its message to target. b.last() has to be read right after the button is made,
// while it still refers to that button's node; the caption is then placed under that node and
// moves with it.
eng::Node* caption_button(ui::Builder b, const std::string& name, eng::Vec2 at, eng::Vec2 size, eng::Node* target,
                          const char* message, int caption, ui::Color colour) {
    ui::Button& btn = b.button(name, "btn_ok", at, size, target, message);
    btn.set_depth(kDepth + 2);
    if (auto* s = b.last()->get<ui::Sprite>()) s->set_color(colour).set_depth(kDepth + 2);
    eng::Node* n = b.last();
    screen_kit::lang_label(b.in(n), "Label", caption, {}, 20, kDepth + 3);
    return n;
}

// Takes the same arguments as caption_button, but puts a BTN_MSG_INT on a plain sprite. That
// component therefore gets its size, depth, handler name and target by hand here.
eng::Node* numbered_button(ui::Builder b, const std::string& name, eng::Vec2 at, eng::Vec2 size, eng::Node* target,
                           const char* handler, int caption, ui::Color colour) {
    ui::Sprite& s = b.sprite(name, "btn_ok", at, size);
    s.set_color(colour).set_depth(kDepth + 2);
    auto* btn = s.node().add<BTN_MSG_INT>();
    btn->set_size(size);
    btn->set_depth(kDepth + 2);
    btn->functionName = handler;
    btn->set_target(target);
    screen_kit::lang_label(b.in(&s.node()), "Label", caption, {}, 20, kDepth + 3);
    return &s.node();
}

// Stands in the buttons' place as a plate in the unavailable look. It is given no target or
// message.
eng::Node* mark(ui::Builder b, const std::string& name, eng::Vec2 at, eng::Vec2 size, int caption) {
    ui::Sprite& s = ui::unavailable_plate(b, name, at, size);
    s.set_depth(kDepth + 2);
    screen_kit::lang_label(b.in(&s.node()), "Label", caption, {}, 20, kDepth + 3).set_color(ui::kUnavailableCaption);
    return &s.node();
}

// Three layers share one centre and shrink inwards so that each outer one shows as a rim: a size
// of 92 gives an edge of 82.8 and an icon of 66.24. The number tag hangs 7 below the frame's lower
// edge.
Framed framed_icon(ui::Builder b, eng::Vec2 at, float size) {
    Framed f{};
    f.frame[0] = &b.sprite("Sprite_Mon_Frame_0", "frame_item", at, {size, size});
    f.frame[0]->set_depth(kDepth + 1);
    f.frame[1] = &b.sprite("Sprite_Mon_Frame_1", "frame_item_edge", at, {size * 0.9f, size * 0.9f});
    f.frame[1]->set_depth(kDepth + 2);
    f.icon = &b.sprite("Sprite_Mon", "", at, {size * 0.72f, size * 0.72f});
    f.icon->set_depth(kDepth + 3);
    f.no = &ui::edged_tag(text(b, "Label_No", {at.x, at.y - size * 0.5f - 7.0f}, 13));
    return f;
}

// Creates the widgets that the paid rows have in common and stores them in face. Positions are
// relative to the row's centre and fit a row 150 high: the plate then reaches 70 up, and the top
// strip covers 37 to 67.
void row_face(ui::Builder r, Row_Face& face) {
    ui::Sprite& top = r.sprite("Sprite_Top_Color", "bg_subpanel", {0.0f, 52.0f}, {kRowWidth - 12.0f, 30.0f});
    top.set_depth(kDepth + 1);
    face.Sprite_Top_Color = &top;
    face.Label_Name = &text(r, "Label_Name", {-310.0f, 52.0f}, 18, true);
    face.Label_Lv = &text(r, "Label_Lv", {250.0f, 52.0f}, 18);
    const Framed f = framed_icon(r, {-262.0f, -12.0f}, 92.0f);
    face.Sprite_Mon_Frame = {f.frame[0], f.frame[1]};
    face.Sprite_Mon = f.icon;
    face.Label_No = f.no;
    face.Label_SP_INDEX_VALUE = &text(r, "Label_SP_INDEX_VALUE", {-200.0f, 18.0f}, 19, true);
    ui::ProgressBar& bar = r.bar("BAR_MONCL", {-80.0f, -16.0f}, {240.0f, 24.0f});
    bar.set_depth(kDepth + 2);
    face.BAR_MONCL = &bar;
    face.Label_Kill_Numb = &text(r, "Label_Kill_Numb", {96.0f, -16.0f}, 17);
    ui::Sprite& mat = r.sprite("Sprite_Mat", "", {-185.0f, -50.0f}, {30.0f, 30.0f});
    mat.set_depth(kDepth + 3);
    face.Sprite_Mat = &mat;
    face.Label_Price_Mat = &text(r, "Label_Price_Mat", {-162.0f, -50.0f}, 17, true);
}

}  // namespace collection_layout

namespace progression {
namespace {

using namespace collection_layout;
namespace t = text_ids;

// Each height is used twice, as the cell height of the list and for the row's plate, so the two
// stay in step. The positions inside the rows are fixed numbers and do not follow a change made
// here.
constexpr float kPaidRowHeight = 150.0f;
constexpr float kMatRowHeight = 180.0f;
constexpr float kSetRowHeight = 170.0f;
// One page per rarity. Rarities outside 1 to 5 are clamped, so an entry is not dropped for its
// rarity alone.
constexpr int kStarPages = 5;

const ui::Color kBuyColour = ui::Color::from_bytes(90, 200, 110);
const ui::Color kUpgradeColour = ui::Color::from_bytes(230, 170, 60);

// The rarity that picks an entry's sub-tab.
int entry_star(const DataBaseScript& book, int kind, int n) {
    const DataTableManager* tables = DataTableManager::Instance;
    if (tables == nullptr) return 1;
    // The at() lookups can fail on a number that is not in the table, so the switch runs inside
    // rule_safe::call with rarity 1 as the fallback. Kinds 1 and 2 carry their own rarity; kinds 4
    // and 5 take it from the weapon or skin that the entry points to.
    return rule_safe::call(
        [&] {
            switch (kind) {
                case 1: return tables->refMonCollect.at(n).S_SCO_RARE;
                case 2: return tables->refMatCollect.at(n).S_SCO_RARE;
                case 4: return book.eq().Get_Rare_Weapon(tables->refWpCollect.at(n).S_SCO_MON_INDEX);
                default: return book.eq().Get_Rare_Skin(tables->refSkinPCollect.at(n).S_SCO_MON_INDEX);
            }
        },
        1, "collection rarity");
}

// Numbers may have gaps, so the lists ask here before they build a row. Kind 3 is answered with
// false, since the skin sets have their own builder.
bool entry_exists(int kind, int n) {
    const DataTableManager* tables = DataTableManager::Instance;
    if (tables == nullptr) return false;
    switch (kind) {
        case 1: return tables->refMonCollect.contains(n);
        case 2: return tables->refMatCollect.contains(n);
        case 4: return tables->refWpCollect.contains(n);
        case 5: return tables->refSkinPCollect.contains(n);
        default: return false;
    }
}

// Kind 1, 4 and 5: picture, stat line, progress of the counter, the upgrade
// material, and buy / upgrade / max on the right.
Paid_Collection_Row& paid_row(eng::World& w, ui::Builder grid, int kind, int n, eng::Node* handlers) {
    ui::Builder r = grid.group("Entry_" + std::to_string(n));
    Paid_Collection_Row* row = nullptr;
    if (kind == 1) {
        row = r.parent()->add<BTN_MonCollect>();
    } else {
        // Kinds 4 and 5 share one component, and Type_Collection tells them apart.
        auto* wp = r.parent()->add<BTN_WpCollect>();
        wp->Type_Collection = kind;
        wp->Numb = n;
        row = wp;
    }
    row->SCL_Numb = n;
    row_back(r, kPaidRowHeight);
    row_face(r, *row);
    const eng::Vec2 at{235.0f, -14.0f};
    const eng::Vec2 size{150.0f, 58.0f};
    // Kind 1 sends its presses to the shared handlers node. Kinds 4 and 5 send them to the row's
    // own node, where the component holding the kind and number sits.
    if (kind == 1) {
        row->BTN_BUY = numbered_button(r, "BTN_BUY", at, size, handlers, "toenable_mon_collection", t::lang::UI_ENABLE,
                                       kBuyColour);
        row->BTN_UPGRADE = numbered_button(r, "BTN_UPGRADE", at, size, handlers, "toupgrade_mon_collection",
                                           t::lang::UI_UPGRADE, kUpgradeColour);
    } else {
        row->BTN_BUY =
            caption_button(r, "BTN_BUY", at, size, r.parent(), "toenable_collection", t::lang::UI_ENABLE, kBuyColour);
        row->BTN_UPGRADE = caption_button(r, "BTN_UPGRADE", at, size, r.parent(), "toupgrade_collection",
                                          t::lang::UI_UPGRADE, kUpgradeColour);
    }
    // The button references are used without a null check, which holds because both buttons were
    // created just above. These lines must stay after them.
    row->Sprite_btn_buy = row->BTN_BUY.get(w)->get<ui::Sprite>();
    row->Sprite_btn_upgrade = row->BTN_UPGRADE.get(w)->get<ui::Sprite>();
    row->BTN_MAX = mark(r, "BTN_MAX", at, size, t::lang::UI_MAX);
    return *row;
}

// Kind 2: five material slots, the stat line, and buy / upgrade / the cap's mark.
BTN_MatCollect& mat_row(eng::World& w, ui::Builder grid, int n, eng::Node* handlers) {
    ui::Builder r = grid.group("Entry_" + std::to_string(n));
    auto* row = r.parent()->add<BTN_MatCollect>();
    row->SCL_Numb = n;
    row_back(r, kMatRowHeight);
    ui::Sprite& top = r.sprite("Sprite_Top_Color", "bg_subpanel", {0.0f, 66.0f}, {kRowWidth - 12.0f, 30.0f});
    top.set_depth(kDepth + 1);
    row->Sprite_Top_Color = &top;
    row->Label_Name = &text(r, "Label_Name", {-310.0f, 66.0f}, 18, true);
    // Slot centres are 84 apart, at -262, -178, -94, -10 and 74. The last frame ends at 109, clear
    // of the button, whose left edge is at 160.
    for (int i = 0; i < BTN_MatCollect::kSlots; ++i) {
        const auto k = static_cast<std::size_t>(i);
        ui::Builder slot =
            r.group("OB_MAT_ACTIVE_" + std::to_string(i), {-262.0f + 84.0f * static_cast<float>(i), 4.0f});
        row->OB_MAT_ACTIVE[k] = slot.parent();
        ui::Sprite& bg = slot.sprite("Sprite__Frame_Bg", "frame_item", {}, {70.0f, 70.0f});
        bg.set_depth(kDepth + 1);
        row->Sprite__Frame_Bg[k] = &bg;
        ui::Sprite& round = slot.sprite("Sprite__Frame_Round", "frame_item_edge", {}, {62.0f, 62.0f});
        round.set_depth(kDepth + 2);
        row->Sprite__Frame_Round[k] = &round;
        ui::Sprite& item = slot.sprite("Sprite_Items", "", {}, {50.0f, 50.0f});
        item.set_depth(kDepth + 3);
        row->Sprite_Items[k] = &item;
        row->Label_No[k] = &ui::edged_tag(text(slot, "Label_No", {0.0f, 27.0f}, 12));
        row->Label_Num[k] = &text(slot, "Label_Num", {0.0f, -46.0f}, 15);
    }
    row->Label_SP_INDEX_VALUE = &text(r, "Label_SP_INDEX_VALUE", {-310.0f, -72.0f}, 19, true);
    const eng::Vec2 at{235.0f, -8.0f};
    const eng::Vec2 size{150.0f, 58.0f};
    // Buy, upgrade and the cap's mark get the same place and size, so no more than one of them
    // should be visible at a time.
    row->BTN_BUY =
        numbered_button(r, "BTN_BUY", at, size, handlers, "toenable_mat_collection", t::lang::UI_ENABLE, kBuyColour);
    row->BTN_UPGRADE = numbered_button(r, "BTN_UPGRADE", at, size, handlers, "toupgrade_mat_collection",
                                       t::lang::UI_UPGRADE, kUpgradeColour);
    row->Sprite_Btn_Buy = row->BTN_BUY.get(w)->get<ui::Sprite>();
    row->Sprite_Btn_Upgrade = row->BTN_UPGRADE.get(w)->get<ui::Sprite>();
    row->BTN_ON = mark(r, "BTN_ON", at, size, t::lang::UI_MAX);
    return *row;
}

// The lists of kinds 1, 2, 4 and 5, one sub-tab per rarity.
void build_collection_lists(eng::World& w, GameScript_UI& ui, Lobby_Collection& lc, eng::Node* handlers) {
    const DataBaseScript* book = DataBaseScript::instance;
    if (book == nullptr) return;
    struct Kind {
        int kind;
        int last;
        std::vector<NodeRef>* rows;
    };
    const Kind kinds[4] = {{1, book->MAX_MONCL_INDEX, &lc.UIOB_1_MON_CL},
                           {2, book->MAX_MATCL_INDEX, &lc.UIOB_2_MAT_CL},
                           {4, book->MAX_WP_CL_INDEX, &lc.UIOB_4_WP_CL},
                           {5, book->MAX_SKIN_PIECE_CL_INDEX, &lc.UIOB_5_SKINP_CL}};
    for (const Kind& k : kinds) {
        // lists holds one pointer per rarity and stays null where the page is absent; the row loop
        // below skips entries of such a rarity.
        std::array<ui::Builder*, kStarPages> lists{};
        std::vector<ui::Builder> made;
        // The reserve is required: lists keeps pointers into made, and a reallocation during
        // push_back would leave them dangling.
        made.reserve(kStarPages);
        const float height = k.kind == 2 ? kMatRowHeight : kPaidRowHeight;
        for (int s = 1; s <= kStarPages; ++s) {
            UI_Page* page = ui.page(collection_page(k.kind, s));
            if (page == nullptr || page->content() == nullptr) {
                eng::log_error("collection screen: the frame has no page " + collection_page(k.kind, s));
                continue;
            }
            made.push_back(row_list(w, *page, page_top(page), height));
            lists[static_cast<std::size_t>(s - 1)] = &made.back();
            lc.Page_Claims += page->claim();
        }
        // Caps the count taken from the rule book at 499 for kinds 1 and 2 and at 199 for kinds 4
        // and 5. A negative count becomes 0, which builds no rows.
        const int last = std::clamp(k.last, 0, k.kind <= 2 ? 499 : 199);
        // One slot more than last, so that entry n sits at index n. Index 0 stays empty, as do the
        // numbers that get no row.
        k.rows->assign(static_cast<std::size_t>(last) + 1, NodeRef{});
        for (int n = 1; n <= last; ++n) {
            if (!entry_exists(k.kind, n)) continue;
            // The rarity picks the page: an entry of rarity 3 goes to lists[2], and a rarity of 0
            // is treated as 1.
            const int star = std::clamp(entry_star(*book, k.kind, n), 1, kStarPages);
            ui::Builder* list = lists[static_cast<std::size_t>(star - 1)];
            if (list == nullptr) continue;
            eng::Node* row_node =
                k.kind == 2 ? &mat_row(w, *list, n, handlers).node() : &paid_row(w, *list, k.kind, n, handlers).node();
            (*k.rows)[static_cast<std::size_t>(n)] = row_node;
        }
    }
}

// A star row of five sprites drawn by a Set_Star_Grade.
eng::Node* star_row(eng::World& w, ui::Builder b, eng::Vec2 at, float size, int depth) {
    // The stars are centred on the group, 1.1 sizes apart: a size of 12 puts them at -26.4, -13.2,
    // 0, 13.2 and 26.4. Their names end in the slot number, which the callback below uses to find
    // them.
    eng::Node* stars = b.group("Ob_STAR", at).parent();
    ui::Builder sb(w, stars);
    for (int i = 0; i < 5; ++i) {
        sb.sprite("Star_" + std::to_string(i), "star_empty", {(static_cast<float>(i) - 2.0f) * size * 1.1f, 0.0f},
                  {size, size})
            .set_depth(depth);
    }
    auto* grade = stars->add<Set_Star_Grade>();
    // The callback keeps a NodeRef and resolves it on each call instead of holding a raw node
    // pointer, so it does nothing once the star group is gone. The world is held by plain pointer
    // and must outlive the callback.
    const NodeRef ref = stars;
    eng::World* wp = &w;
    grade->on_star = [wp, ref](int slot, const std::string& sprite) {
        eng::Node* s = ref.get(*wp);
        if (s == nullptr || slot < 0 || slot > 4) return;
        if (eng::Node* one = s->find_child("Star_" + std::to_string(slot))) {
            if (auto* sp = one->get<ui::Sprite>()) sp->set_sprite_name(sprite);
        }
    };
    return stars;
}

// Builds one skin set: its name on the left, its stat line aligned to the right edge, and six skin
// places below. The row is not stored in Lobby_Collection, unlike the rows of the other kinds.
void set_row(eng::World& w, ui::Builder grid, int n) {
    ui::Builder r = grid.group("Set_" + std::to_string(n));
    auto* row = r.parent()->add<BTN_SkinCollect>();
    row->SCL_Numb = n;
    row_back(r, kSetRowHeight);
    row->Label_Name = &text(r, "Label_Name", {-310.0f, 58.0f}, 19, true);
    row->Label_SP_INDEX_VALUE = &text(r, "Label_SP_INDEX_VALUE", {310.0f, 58.0f}, 19);
    if (ui::Label* l = row->Label_SP_INDEX_VALUE.get(w)) {
        l->set_alignment(ui::Align::Right);
        l->set_pivot({1.0f, 0.5f});
    }
    for (int i = 0; i < 6; ++i) {
        // The six places are 106 apart, from -265 to 265, and so lie evenly around the row's
        // centre.
        ui::Builder place = r.group("Ob_Skin_" + std::to_string(i), {-265.0f + 106.0f * static_cast<float>(i), -14.0f});
        auto* icon = place.parent()->add<SkinCollect_Icon>();
        // Frames, picture and stars hang under Ob_Active, while the icon component sits on the
        // outer node. Ob_Active can thus be switched off without switching off the component that
        // controls it.
        ui::Builder on = place.group("Ob_Active");
        icon->Ob_Active = on.parent();
        ui::Sprite& f0 = on.sprite("Sprite_Flame_0", "frame_item", {}, {88.0f, 88.0f});
        f0.set_depth(kDepth + 1);
        ui::Sprite& f1 = on.sprite("Sprite_Flame_1", "frame_item_edge", {}, {80.0f, 80.0f});
        f1.set_depth(kDepth + 2);
        icon->Sprite_Flame = {&f0, &f1};
        ui::Sprite& pic = on.sprite("Sprite_Icon", "", {0.0f, 4.0f}, {64.0f, 64.0f});
        pic.set_depth(kDepth + 3);
        icon->Sprite_Icon = &pic;
        icon->Ob_STAR = star_row(w, on, {0.0f, -48.0f}, 12.0f, kDepth + 4);
        row->Ob_Skin[static_cast<std::size_t>(i)] = place.parent();
    }
}

// A summary panel: title, completion bar and percent, then a line holder per
// stat kind (1..24) that the panel stacks.
SkinCL_Infor& summary(ui::Builder b, const std::string& name, eng::Vec2 at, float width, int title) {
    // Returns the component so that the caller can set the one Bool_ flag that tells the panels
    // apart; nothing here sets it.
    ui::Builder p = b.group(name, at);
    auto* info = p.parent()->add<SkinCL_Infor>();
    screen_kit::lang_label(p, "Label_Title", title, {0.0f, 0.0f}, 22, kDepth + 4);
    // The bar leaves room for the percent label on its right: a width of 310 gives a bar of 200,
    // from -130 to 70, with the label centred at 115.
    ui::ProgressBar& bar = p.bar("Bar_Skincl", {-30.0f, -34.0f}, {width - 110.0f, 22.0f});
    bar.set_foreground_color(ui::Color::from_bytes(153, 255, 0));
    bar.set_depth(kDepth + 2);
    info->Bar_Skincl = &bar;
    info->Label_Skincl_Persent = &text(p, "Label_Skincl_Persent", {width * 0.5f - 40.0f, -34.0f}, 18);
    ui::Builder lines = p.group("Lines", {-width * 0.5f + 12.0f, -70.0f});
    // Lines are indexed by stat kind, so slot 0 of POS_VIEW and Label_Datas is left unset.
    for (int k = 1; k < SkinCL_Infor::kLines; ++k) {
        ui::Builder holder = lines.group("POS_VIEW_" + std::to_string(k));
        info->POS_VIEW[static_cast<std::size_t>(k)] = holder.parent();
        info->Label_Datas[static_cast<std::size_t>(k)] = &text(holder, "Label_Datas", {}, 17, true);
        // The holders are all created at the same spot and would overlap, so they start hidden
        // until the panel places the ones it needs.
        holder.parent()->set_active(false);
    }
    return *info;
}

void build_skin_sets(eng::World& w, GameScript_UI& ui, Lobby_Collection& lc) {
    UI_Page* page = ui.page(kSkinSetPage);
    const DataBaseScript* book = DataBaseScript::instance;
    const DataTableManager* tables = DataTableManager::Instance;
    if (page == nullptr || page->content() == nullptr || book == nullptr || tables == nullptr) {
        eng::log_error(std::string("collection screen: the frame has no page ") + kSkinSetPage);
        return;
    }
    const float top = page_top(page);
    ui::Builder b(w, page->content());
    // The summary plate covers top - 5 to top - 215, and the list below starts at top - 222.
    // Moving or resizing one means adjusting the other.
    b.sprite("Summary_Back", "bg_subpanel", {0.0f, top - 110.0f}, {kRowWidth, 210.0f})
        .set_color(ui::Color::from_bytes(56, 50, 72))
        .set_depth(kDepth - 1);
    summary(b, "SkinCL_Infor", {0.0f, top - 24.0f}, kRowWidth - 20.0f, t::lang::UI_SKIN_SETS).Bool_Skin_Cl = true;
    ui::Builder grid = row_list(w, *page, top - 222.0f, kSetRowHeight);
    // Set numbers start at 1, and numbers without a table entry are passed over, so the rows close
    // up without a hole.
    for (int n = 1; n <= book->MAX_SKIN_COLLECT; ++n) {
        if (tables->refSkinCollect.contains(n)) set_row(w, grid, n);
    }
    lc.Page_Claims += page->claim();
}

void build_summaries(eng::World& w, GameScript_UI& ui, Lobby_Collection& lc) {
    UI_Page* page = ui.page(kCollectionSummaryPage);
    if (page == nullptr || page->content() == nullptr) {
        eng::log_error(std::string("collection screen: the frame has no page ") + kCollectionSummaryPage);
        return;
    }
    const float top = page_top(page);
    ui::Builder b(w, page->content());
    // Both columns use the full height h. The left one holds a single panel, while the right one
    // is shared by two, the second starting half of h lower.
    const float h = top - kBottom;
    b.sprite("All_Back", "bg_subpanel", {-170.0f, top - h * 0.5f}, {330.0f, h})
        .set_color(ui::Color::from_bytes(56, 50, 72))
        .set_depth(kDepth - 1);
    b.sprite("Kinds_Back", "bg_subpanel", {170.0f, top - h * 0.5f}, {330.0f, h})
        .set_color(ui::Color::from_bytes(56, 50, 72))
        .set_depth(kDepth - 1);
    // Each panel gets a different flag, and that flag is the only setting in which the three
    // components differ here.
    summary(b, "SkinCL_Infor_All", {-170.0f, top - 24.0f}, 310.0f, t::lang::UI_ALL_COLLECTIONS).Bool_ALL_Cl = true;
    summary(b, "SkinCL_Infor_Monster", {170.0f, top - 24.0f}, 310.0f, t::lang::UI_ZOMBIES).Bool_Monster_Cl = true;
    summary(b, "SkinCL_Infor_Material", {170.0f, top - 24.0f - h * 0.5f}, 310.0f, t::lang::UI_MATERIALS)
        .Bool_Material_Cl = true;
    lc.Page_Claims += page->claim();
}

}  // namespace

// Stars count from 1 but page names count from 0: kind 1 with star 3 gives "UI_11_IN_1_MONCL_2".
// Stars below 1 are treated as 1, there is no upper limit, and a kind without rarity pages gives
// an empty name.
std::string collection_page(int kind, int star) {
    const std::string s = std::to_string(std::max(star, 1) - 1);
    switch (kind) {
        case 1: return "UI_11_IN_1_MONCL_" + s;
        case 2: return "UI_INVEN_11_2_" + s;
        case 4: return "UI_INVEN_11_4_" + s;
        case 5: return "UI_INVEN_11_5_" + s;
        default: return {};
    }
}

// Follows the same star rule for kinds 1 to 3: kind 2 with star 4 gives "UI_INVEN_13_2_3". Other
// kinds give an empty name.
std::string proficiency_page(int kind, int star) {
    if (kind < 1 || kind > 3) return {};
    return "UI_INVEN_13_" + std::to_string(kind) + "_" + std::to_string(std::max(star, 1) - 1);
}

void build_collection_part(eng::World& world, GameScript_UI& ui) {
    // The node is created under the lobby frame's own node and passed on as the target for the
    // numbered buttons, so it has to exist before the lists are built.
    eng::Node* handlers = world.create("Lobby_Collection", &ui.node());
    auto* lc = handlers->add<Lobby_Collection>();
    build_summaries(world, ui, *lc);
    build_collection_lists(world, ui, *lc, handlers);
    build_skin_sets(world, ui, *lc);
    collection_layout::build_proficiency_lists(world, ui, *lc);
}

}  // namespace progression
