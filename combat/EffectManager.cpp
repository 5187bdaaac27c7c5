/*
 * Shows the lobby's messages, toasts and reward popups and plays effect sounds. A call takes a
 * template name from a field, make() instantiates it, and the values go to the new node as a
 * message or straight into a component found on it. Toasts that must not pile up keep their last
 * node in a NodeRef, which the next one destroys and replaces. start() fills hooks of
 * GameScript_GSM and DataManager so that those can ask for popups, and on_destroy() gives the
 * hooks back. EffectManager_GetItem handles its own toasts in the same replace-and-send way.
 */
#include "combat/EffectManager.hpp"

#include <algorithm>
#include <string>

#include "combat/GameScript_GSM.hpp"
#include "combat/Hub_Popups.hpp"
#include "combat/Labels.hpp"
#include "combat/UI_EQ.hpp"
#include "data/DataManager.hpp"
#include "data/PrefKeys.hpp"
#include "data/Table_Text.hpp"
#include "engine/audio.hpp"
#include "engine/log.hpp"
#include "engine/node.hpp"
#include "engine/saturate.hpp"
#include "engine/world.hpp"
#include "platform/prefs.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/RuleSafe.hpp"
#include "ui/label.hpp"
#include "ui/sprite.hpp"

eng::Instance<EffectManager> EffectManager::instance;
eng::Instance<EffectManager_GetItem> EffectManager_GetItem::instance;
eng::Instance<EffectManager_Game> EffectManager_Game::instance;

void EffectManager::start() {
    registration_.enter(world(), this);
    register_hooks();
    // The save keeper's pending notice (an unreadable save kept as a backup)
    // is shown as a failure message once the lobby shows.
    if (DataManager* keeper = DataManager::Instance()) {
        // The lambda captures this, so its handle must be kept in handles_, which on_destroy()
        // resets; otherwise the keeper could call into a destroyed manager.
        handles_ += keeper->hooks().show_system_message.fill([this](const std::string& text) {
            eng::Node* n = make("SysMsg_Notice");
            if (n == nullptr) return;
            // The text has to be set before the label is measured below, or the box would be sized
            // for the template's own text.
            world().send(n, "SetLabelMessage", text, true);
            // A notice naming a backup and its cause may wrap to more lines
            // than the box holds: the box grows to the text.
            eng::Node* back = n->find_child("Back");
            eng::Node* label = n->find_child("Label_This");
            if (back != nullptr && label != nullptr && back->get<ui::Sprite>() != nullptr &&
                label->get<ui::Label>() != nullptr) {
                ui::Sprite& box = *back->get<ui::Sprite>();
                // Only the height changes, and it never shrinks; 30 is the room left around the
                // text. With a box 100 high, text of 90 makes it 120, while text of 50 leaves it
                // at 100.
                box.set_size({box.size().x, std::max(box.size().y, label->get<ui::Label>()->text_size().y + 30.0f)});
            }
        });
    }
}

void EffectManager::register_hooks() {
    GameScript_GSM* gsm = GameScript_GSM::instance;
    // There is no second attempt: GameScript_GSM must already be registered when start() runs, or
    // none of these hooks is filled for this manager's lifetime.
    if (gsm == nullptr) return;
    GSM_Hooks& h = gsm->hooks();
    handles_ += h.power_change_popup.fill([this](double power, int up) { LOBBY_POWER_CHANGE_POPUP(power, up); });
    handles_ += h.popup_eq_draw_1x.fill([this](int k, int i, int n) { Make_Popup_Eq_Draw_1x(k, i, n); });
    handles_ += h.popup_full_inventory.fill([this] { Popup_Msg_Full_Inven(); });
    handles_ += h.system_message_lvup.fill([this](int lv) { SystemMessage_LVUP(lv); });
    handles_ += h.audio_success.fill([this](int clip) { AudioPlay_Success(clip); });
    handles_ += h.blueprint_message.fill([this](int w) {
        if (eng::Node* n = make(SystemMessageOb_Weapon_BluePrint)) world().send(n, "GetNum_", w);
    });
}

// The hooks go first, so that no popup request arrives through them while the manager is leaving.
void EffectManager::on_destroy() {
    handles_.reset();
    registration_.leave();
}

// The result may be nullptr, so a caller has to test it before sending values or reading
// components.
eng::Node* EffectManager::make(const std::string& name) {
    // Popups of screens not in this scene have no template: nothing shows.
    if (name.empty()) return nullptr;
    // Interface templates place themselves (their factory sets the position).
    return world().instantiate(name, {});
}

// ---------------------------------------------------------------- messages

void EffectManager::SystemMessage(const std::string& S_M_String, int colornum) {
    // The negative test must come before the cast, since -1 as a size_t would be a huge index. An
    // empty style name is caught here as well because make() would drop it without a log line.
    if (colornum < 0 || colornum >= static_cast<int>(SystemMessageOb.size()) ||
        SystemMessageOb[static_cast<std::size_t>(colornum)].empty()) {
        eng::log_error("EffectManager: no system message style " + std::to_string(colornum));
        return;
    }
    if (eng::Node* n = make(SystemMessageOb[static_cast<std::size_t>(colornum)])) {
        world().send(n, "SetLabelMessage", S_M_String, true);
    }
}

// This notice and the three after it use style 10, so SystemMessageOb needs at least 11 entries.
// If the style is missing, the error sound still plays, because SystemMessage() only logs and
// returns.
void EffectManager::Popup_Msg_Full_Inven() {
    SystemMessage(lang_text(214), 10);
    AudioPlay_Error(0);
}

void EffectManager::Popup_Msg_Wait() {
    SystemMessage(lang_text(912), 10);
    AudioPlay_Error(0);
}

void EffectManager::Popup_Msg_Need_Login() {
    SystemMessage(lang_text(923), 10);
    AudioPlay_Error(0);
}

void EffectManager::Popup_Msg_Need_Ticket() {
    // The number is looked up with info_text(), not with lang_text() as in the other three
    // notices, so the two kinds of number must not be mixed up.
    SystemMessage(info_text(195), 10);
    AudioPlay_Error(0);
}

// ---------------------------------------------------------------- toasts

namespace {

std::string gold_text(double n) {
    // Without the rules book the number is written as plain whole digits: 1234.9 becomes "1234".
    const DataBaseScript* book = DataBaseScript::instance;
    // A value past the 64-bit range (or NaN) reads as its nearest end, never wraps.
    if (book == nullptr) return std::to_string(eng::trunc_to_int64(n));
    return rule_safe::call([&] { return book->Get_String_Number_Gold(n); }, std::string{}, "number format");
}

}  // namespace

void EffectManager::SystemMessage_Gem_Gold(int GET_NUMB, int ITEM_TYPE_) {
    // The type is checked before the old toast is destroyed, so a bad one leaves the toast on
    // screen alone.
    if (ITEM_TYPE_ < 0 || ITEM_TYPE_ >= static_cast<int>(SystemMessageOb_Gem.size())) {
        eng::log_error("EffectManager: no gem/gold toast " + std::to_string(ITEM_TYPE_));
        return;
    }
    if (eng::Node* old = OB_INS_GET_GEMGOLD.get(world())) old->destroy();
    eng::Node* n = make(SystemMessageOb_Gem[static_cast<std::size_t>(ITEM_TYPE_)]);
    // Stored even when it is nullptr, so the reference does not go on naming the toast just
    // destroyed.
    OB_INS_GET_GEMGOLD = n;
    if (n != nullptr) world().send(n, "SetLabelMessage", "+" + gold_text(GET_NUMB), true);
}

void EffectManager::Popup_GET_BREAK_WP(int wp_index, int wp_break_numb, int mat_index, int mat_numb) {
    // This popup has a reference of its own, so it replaces only an earlier one of its kind and
    // can stand beside a gem or gold toast.
    if (eng::Node* old = OB_INS_BREAK_WP.get(world())) old->destroy();
    eng::Node* n = make(SYSMSG_GET_BREAK_WP);
    OB_INS_BREAK_WP = n;
    if (n == nullptr) return;
    // The values go straight into the label component, found on the node or below it; a template
    // without one still shows, but with its own text.
    if (auto* l = n->get_in_children<Label_break_wp>()) {
        l->setwp(wp_index, wp_break_numb);
        l->setmat(mat_index, mat_numb);
    }
}

std::string EffectManager::power_text(double power, int up_power) const {
    std::string t = lang_text(714) + " : " + gold_text(power);
    // The bracketed codes colour the change and [-] ends the colour. Without the rules book, a
    // power of 1500 with a gain of 25 ends in "1500 [99FF66](+25)[-]". A loss of 25 ends in "1500
    // [FF0000](-25)[-]": its minus comes from the number itself, so only the gain adds a sign.
    // Zero takes the red branch.
    t += up_power > 0 ? " [99FF66](+" : " [FF0000](";
    t += gold_text(up_power) + ")[-]";
    return t;
}

void EffectManager::LOBBY_POWER_CHANGE_POPUP(double power, int up_power) {
    plat::PrefStore* prefs = world().services().get<plat::PrefStore>();
    // Any stored value other than 0 turns the popup off. A missing key reads as 0 and a missing
    // store skips the test, so by default the popup shows.
    if (prefs != nullptr && prefs->get_int(pref_keys::kPopupOnPower, 0) != 0) return;
    start_routine(Wait_Power_Popup(power, up_power), "Wait_Power_Popup");
}

// Both parameters are taken by value because the routine outlives its caller: references could
// dangle by the time the wait ends.
eng::Routine EffectManager::Wait_Power_Popup(double power, int up_power) {
    co_await eng::wait_seconds(0.2f);
    // The old popup is looked up after the wait, not before, so one that appeared during the 0.2 s
    // is replaced too.
    if (eng::Node* old = INS_OB_LOBBYPOPUP.get(world())) old->destroy();
    const std::string text = power_text(power, up_power);
    eng::Node* n = make(SMSG_POWER_UPDOWN);
    INS_OB_LOBBYPOPUP = n;
    if (n != nullptr) world().send(n, "SetLabelMessage", text, true);
}

// ---------------------------------------------------------------- popups

void EffectManager::SystemMessage_LVUP(int now_lv) {
    if (eng::Node* n = make(SystemMessageOb_LVUP)) world().send(n, "GetNum_", now_lv, true);
}

void EffectManager::SystemMessage_GET_MAT_2(int mat1_index, int mat1_numb, int mat2_index, int mat2_numb) {
    if (eng::Node* n = make(SYSMSG_GET_MAT2)) {
        // Four numbers travel as one payload, so their order is part of the agreement with the
        // "GetData_mat2" handler: index and count of the first material, then of the second.
        world().send(n, "GetData_mat2", std::vector<int>{mat1_index, mat1_numb, mat2_index, mat2_numb}, true);
    }
}

void EffectManager::Popup_Develope_Zombie(int index) {
    if (eng::Node* n = make(SystemMessageOb_Dev_Zombie)) world().send(n, "GetNum_", index);
}

void EffectManager::Popup_Get_Craft_Wp(int index, int numb, bool bool_new) {
    // The crafted-weapon popup is the shop's; its handlers take the values in this order.
    if (eng::Node* n = make(SYSMSG_GET_WP_CRAFT)) {
        world().send(n, "GetNum_", index);
        world().send(n, "tonew", bool_new);
        world().send(n, "tonumb", numb);
    }
}

void EffectManager::SystemMessage_Package(int num) {
    if (num < 0 || num >= static_cast<int>(SystemMessageOb_Package.size())) {
        eng::log_error("EffectManager: no pack message " + std::to_string(num));
        return;
    }
    // Nothing is sent to the new node: each pack has its own template with its content built in.
    // An empty name shows nothing and is not logged.
    make(SystemMessageOb_Package[static_cast<std::size_t>(num)]);
}

void EffectManager::SystemMessage_REVIEW_OUT() { make(SystemMessage_Review); }

void EffectManager::Make_Popup_Eq_Draw_1x(int eq_type, int eq_index, int eq_numb) {
    eng::Node* n = make(UI_POPUP_DRAW_1x);
    if (n == nullptr) return;
    // Two kinds of template fit here. A full draw popup has UI_Eq_Draw on its root and is tried
    // first; otherwise the first UI_EQ on the node or below it is filled directly.
    if (auto* popup = n->get<UI_Eq_Draw>()) {
        popup->Set_Eq(eq_type, eq_index, eq_numb);
    } else if (auto* cell = n->get_in_children<UI_EQ>()) {
        cell->SetUI(eq_type, eq_index, eq_numb);  // a bare item cell
    }
}

namespace {

// Joins the arrays block by block, not item by item: types {1, 2}, indexes {5, 6} and counts {1,
// 3} become {1, 2, 5, 6, 1, 3}. No lengths are sent along, so the blocks can be told apart by the
// total size only if all three arrays are equally long.
std::vector<int> flatten3(const std::vector<int>& a, const std::vector<int>& b, const std::vector<int>& c) {
    std::vector<int> out;
    out.reserve(a.size() + b.size() + c.size());
    out.insert(out.end(), a.begin(), a.end());
    out.insert(out.end(), b.begin(), b.end());
    out.insert(out.end(), c.begin(), c.end());
    return out;
}

}  // namespace

void EffectManager::Make_Popup_Eq_Draw_11x(const std::vector<int>& eq_type, const std::vector<int>& eq_index,
                                           const std::vector<int>& eq_numb) {
    if (eng::Node* n = make(UI_POPUP_DRAW_11x)) world().send(n, "Set_Array", flatten3(eq_type, eq_index, eq_numb));
}

void EffectManager::Make_Popup_Eq_Draw_55x(const std::vector<int>& eq_type, const std::vector<int>& eq_index,
                                           const std::vector<int>& eq_numb) {
    if (eng::Node* n = make(UI_POPUP_DRAW_55x)) world().send(n, "Set_Array", flatten3(eq_type, eq_index, eq_numb));
}

void EffectManager::Make_Popup_Eq_Draw_220x(const std::vector<int>& index) {
    // Unlike the 11x and 55x draws, this one sends the index list alone, without types or counts.
    if (eng::Node* n = make(UI_POPUP_DRAW_STONE_220x)) world().send(n, "SetStone_220x", index);
}

namespace {

// The item-reward popup's cells: children "Invens/Cell_0".."Cell_4" and
// "Invens_Added", each carrying a UI_EQ.
UI_EQ* cell(eng::Node* popup, int i) {
    // A missing child and a child without UI_EQ both give nullptr, so callers simply skip that
    // cell and fill the rest.
    eng::Node* c = popup->find_child("Invens/Cell_" + std::to_string(i));
    return c != nullptr ? c->get<UI_EQ>() : nullptr;
}

}  // namespace

// Writes no item data, so the callers set the cells first. It hands each cell a time 0.1 later
// than the one before: four cells get 0.0, 0.1, 0.2 and 0.3.
void EffectManager::fill_get_items(eng::Node* popup, int cells_to_show) {
    for (int i = 0; i < cells_to_show; ++i) {
        if (UI_EQ* c = cell(popup, i)) c->toActive_Time(static_cast<float>(i) * 0.1f);
    }
}

void EffectManager::Make_Popup_Get_Item_4_Gold_Mat_Wp(int getgold, int mat_1_index, int mat_1_numb, int mat_2_index,
                                                      int mat_2_numb, int wp_index) {
    // A third material index of 0 fails the "> 0" test in the longer version, so the added cell is
    // left as the template has it.
    Make_Popup_Get_Item_4_Gold_Mat_Wp_Mat(getgold, mat_1_index, mat_1_numb, mat_2_index, mat_2_numb, wp_index, 0, 0);
}

void EffectManager::Make_Popup_Get_Item_4_Gold_Mat_Wp_Mat(int getgold, int mat_1_index, int mat_1_numb, int mat_2_index,
                                                          int mat_2_numb, int wp_index, int mat_3_index,
                                                          int mat_3_numb) {
    eng::Node* n = make(UI_POPUP_GET_ITEM_4);
    if (n == nullptr) return;
    if (UI_EQ* c = cell(n, 0)) c->SetUI_Numb(getgold);
    if (UI_EQ* c = cell(n, 1)) c->SetUI_Material(mat_1_index, mat_1_numb);
    if (UI_EQ* c = cell(n, 2)) c->SetUI_Material(mat_2_index, mat_2_numb);
    if (UI_EQ* c = cell(n, 3)) c->SetUI_Wp(wp_index, 1);
    // The added cell lies outside the Cell_ series that fill_get_items() walks, so it has to be
    // switched on here.
    if (mat_3_index > 0) {
        if (eng::Node* added = n->find_child("Invens_Added")) {
            added->set_active(true);
            if (auto* c = added->get<UI_EQ>()) c->SetUI_Material(mat_3_index, mat_3_numb);
        }
    }
    fill_get_items(n, 4);
}

void EffectManager::Make_Popup_Get_Item_5(int getgold, const std::vector<int>& mat_index,
                                          const std::vector<int>& mat_numb) {
    eng::Node* n = make(UI_POPUP_GET_ITEM_5);
    if (n == nullptr) return;
    if (UI_EQ* c = cell(n, 0)) c->SetUI_Numb(getgold);
    for (int i = 0; i < 4; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        // Stops at the end of the shorter array. Cell 0 holds the gold, so material k goes to cell
        // k + 1: with two materials, cells 1 and 2 are set and cells 3 and 4 keep what the
        // template gave them.
        if (k >= mat_index.size() || k >= mat_numb.size()) break;
        if (UI_EQ* c = cell(n, i + 1)) c->SetUI_Material(mat_index[k], mat_numb[k]);
    }
    fill_get_items(n, 5);
}

void EffectManager::Make_Popup_Get_Item_4_IAP(const std::vector<int>& eq_type, const std::vector<int>& eq_index,
                                              const std::vector<int>& eq_numb) {
    eng::Node* n = make(UI_POPUP_GET_ITEM_4_IAP);
    if (n == nullptr) return;
    for (int i = 0; i < 4; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        // Shorter arrays than four read as empty slots.
        const int kind = k < eq_type.size() ? eq_type[k] : 0;
        const int index = k < eq_index.size() ? eq_index[k] : 0;
        const int count = k < eq_numb.size() ? eq_numb[k] : 0;
        // The node is fetched directly instead of through cell(), because an unused slot has to be
        // hidden even if it carries no UI_EQ.
        eng::Node* cn = n->find_child("Invens/Cell_" + std::to_string(i));
        if (cn == nullptr) continue;
        // A slot is empty only when index and kind are both 0. Kind 2 with index 0 is still shown
        // as an item, and the count plays no part in the choice.
        if (index != 0 || kind != 0) {
            cn->set_active(true);
            if (auto* c = cn->get<UI_EQ>()) {
                c->SetUI(kind, index, count);
                c->toActive_Time(static_cast<float>(i) * 0.1f);
            }
        } else {
            cn->set_active(false);
        }
    }
}

// ---------------------------------------------------------------- sounds

void EffectManager::play_from(eng::World& world, const std::vector<std::string>& clips, int AN) {
    plat::PrefStore* prefs = world.services().get<plat::PrefStore>();
    // The mute setting is tested before the clip number, so a wrong number is logged only while
    // effects are on. Without a preference store, effects count as on.
    if (prefs != nullptr && prefs->get_int(pref_keys::kEffectOff, 0) != 0) return;
    if (AN < 0 || AN >= static_cast<int>(clips.size())) {
        eng::log_error("EffectManager: no sound clip " + std::to_string(AN));
        return;
    }
    if (eng::Audio* audio = eng::Audio::of(world)) audio->play(clips[static_cast<std::size_t>(AN)]);
}

// ---------------------------------------------------------------- get-item toasts

void EffectManager_GetItem::start() { registration_.enter(world(), this); }

void EffectManager_GetItem::on_destroy() { registration_.leave(); }

void EffectManager_GetItem::POPUP_GET_GEM(int getnumb, int index) {
    if (index < 0 || index >= static_cast<int>(UI_GET_GEM.size())) {
        eng::log_error("EffectManager_GetItem: no gem toast " + std::to_string(index));
        return;
    }
    // Gem and material toasts share OB_INS_GETITEM, so each removes the other and at most one of
    // them is tracked at a time.
    if (eng::Node* old = OB_INS_GETITEM.get(world())) old->destroy();
    eng::Node* n = world().instantiate(UI_GET_GEM[static_cast<std::size_t>(index)], {});
    OB_INS_GETITEM = n;
    // The count is written in full, not through gold_text(): 1500 reads "+1500".
    if (n != nullptr) world().send(n, "SetLabelMessage", "+" + std::to_string(getnumb));
}

void EffectManager_GetItem::POPUP_GET_MATERIAL(int mat_index, int mat_numb, int type) {
    // As with the gem toast, a bad type returns before the toast on screen is touched.
    if (type < 0 || type >= static_cast<int>(UI_GET_Material.size())) {
        eng::log_error("EffectManager_GetItem: no material toast " + std::to_string(type));
        return;
    }
    if (eng::Node* old = OB_INS_GETITEM.get(world())) old->destroy();
    eng::Node* n = world().instantiate(UI_GET_Material[static_cast<std::size_t>(type)], {});
    OB_INS_GETITEM = n;
    // The handler gets index and count in one vector, in that order.
    if (n != nullptr) world().send(n, "setmat", std::vector<int>{mat_index, mat_numb});
}

void EffectManager_GetItem::GET_TB_1X(int index) {
    // The template name is used here without make(), so the empty name has to be caught first. The
    // new node is not kept in a reference, so a repeated call adds another popup instead of
    // replacing the last.
    if (UI_GET_TB_1X.empty()) return;
    if (eng::Node* n = world().instantiate(UI_GET_TB_1X, {})) world().send(n, "GetTb", index);
}

void EffectManager_GetItem::GET_TB_11X(const std::vector<int>& index_array) {
    if (UI_GET_TB_11X.empty()) return;
    if (eng::Node* n = world().instantiate(UI_GET_TB_11X, {})) world().send(n, "GetTb_Array", index_array);
}
