// The proficiency menu (13): a row per weapon, skin and zombie, on the
// sub-tab of its rarity.

#include <algorithm>
#include <string>

#include "data/DataTableManager.hpp"
#include "data/text_ids.hpp"
#include "engine/log.hpp"
#include "engine/node.hpp"
#include "engine/world.hpp"
#include "lobby/GameScript_UI.hpp"
#include "lobby/UI_Page.hpp"
#include "progression/BTN_WpPro.hpp"
#include "progression/Collection_Frame.hpp"
#include "progression/Collection_Layout.hpp"
#include "progression/Lobby_Collection.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/RuleSafe.hpp"
#include "ui/sprite.hpp"

namespace collection_layout {
namespace {

namespace t = text_ids;
// Sizes both the row's backdrop and the list's step, so the two change together.
constexpr float kRowHeight = 150.0f;

// Gives a pointer into the manager's own tables, not a copy. An unknown kind gives null, which the
// caller treats as a kind without rows.
const Table<RefEqPro>* pro_table(const DataTableManager& tables, int kind) {
    switch (kind) {
        case 1: return &tables.refWpPro;
        case 2: return &tables.refSkinPro;
        case 3: return &tables.refZombiePro;
        default: return nullptr;
    }
}

eng::Node* pro_row(eng::World& w, ui::Builder grid, int kind, int n) {
    ui::Builder r = grid.group("Pro_" + std::to_string(n));
    auto* row = r.parent()->add<BTN_WpPro>();
    row->Eq_Type = kind;
    row->Numb = n;
    row->SCL_Numb = n;
    row_back(r, kRowHeight);
    row_face(r, *row);
    const eng::Vec2 at{235.0f, -14.0f};
    const eng::Vec2 size{150.0f, 58.0f};
    // The button and the two marks below share one place and size, so they would cover each other
    // if more than one were shown.
    row->BTN_UPGRADE = caption_button(r, "BTN_UPGRADE", at, size, r.parent(), "toupgrade_eq", t::lang::UI_UPGRADE,
                                      ui::Color::from_bytes(230, 170, 60));
    row->Sprite_btn_upgrade = row->BTN_UPGRADE.get(w)->get<ui::Sprite>();
    row->BTN_MAX = mark(r, "BTN_MAX", at, size, t::lang::UI_MAX);
    // The lock icon becomes a child of this mark, so the mark's position is taken off its offset:
    // -262 - 235 = -497 and -12 + 14 = 2 put it at (-262, -12) in the row.
    row->BTN_LOCKED = mark(r, "BTN_LOCKED", at, size, t::lang::UI_LOCKED);
    // The lock over the picture goes and comes with the locked mark.
    ui::Builder(w, row->BTN_LOCKED.get(w))
        .sprite("Icon_Lock", "icon_lock", {-262.0f - at.x, -12.0f - at.y}, {40.0f, 40.0f})
        .set_depth(kDepth + 5);
    return r.parent();
}

}  // namespace

// For each kind the lists of all its rarity pages are made first, then the items are dealt out to
// them by rarity. Without the rule book or the tables nothing is built.
void build_proficiency_lists(eng::World& w, GameScript_UI& ui, Lobby_Collection& lc) {
    const DataBaseScript* book = DataBaseScript::instance;
    const DataTableManager* tables = DataTableManager::Instance;
    if (book == nullptr || tables == nullptr) return;
    struct Kind {
        int kind;
        int pages;
        std::vector<NodeRef>* rows;
    };
    // Kind number, count of rarity pages, and the vector that receives the rows.
    const Kind kinds[3] = {{1, 5, &lc.UIOB_1_WP_PRO}, {2, 6, &lc.UIOB_2_SKIN_PRO}, {3, 4, &lc.UIOB_3_ZOMBIE_PRO}};
    for (const Kind& k : kinds) {
        std::vector<ui::Builder> lists;
        std::vector<bool> have;
        lists.reserve(static_cast<std::size_t>(k.pages));
        for (int s = 1; s <= k.pages; ++s) {
            UI_Page* page = ui.page(progression::proficiency_page(k.kind, s));
            if (page == nullptr || page->content() == nullptr) {
                eng::log_error("proficiency screen: the frame has no page " + progression::proficiency_page(k.kind, s));
                // An empty entry keeps both vectors in step with the page number; without it, the
                // rarities after a missing page would land one list too early.
                lists.emplace_back(w, nullptr);
                have.push_back(false);
                continue;
            }
            lists.push_back(row_list(w, *page, page_top(page), kRowHeight));
            have.push_back(true);
            lc.Page_Claims += page->claim();
        }
        const Table<RefEqPro>* table = pro_table(*tables, k.kind);
        const int last = std::clamp(book->eq().Get_Max_Index_Eq(k.kind), 0, 199);
        // Slot n belongs to item n, so slot 0 stays empty. A highest index of 30 gives 31 slots; a
        // negative one is clamped to 0 and gives a single empty slot.
        k.rows->assign(static_cast<std::size_t>(last) + 1, NodeRef{});
        for (int n = 1; n <= last; ++n) {
            // Items without a table entry leave their slot empty, so readers of the vector must
            // expect gaps.
            if (table == nullptr || !table->contains(n)) continue;
            const int star =
                rule_safe::call([&] { return book->eq().Get_Rare_Equipment(k.kind, n); }, 1, "proficiency rarity");
            // Rarity 1 is list 0. A rarity outside the pages goes to the nearest one: with four
            // zombie pages, 6 gives index 3 and 0 gives index 0. The fallback of 1 above means the
            // first page.
            const auto page = static_cast<std::size_t>(std::clamp(star, 1, k.pages) - 1);
            if (!have[page]) continue;
            (*k.rows)[static_cast<std::size_t>(n)] = pro_row(w, lists[page], k.kind, n);
        }
    }
}

}  // namespace collection_layout
