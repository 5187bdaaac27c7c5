/*
 * Shows a rise of one level in the popup and tells the lobby about it on closing. GetNum_ receives
 * the old level, stores it with its successor and redraws through SetUI. closing_work later reads
 * the same Numb_next to choose button effects and the new menu, so the message must arrive before
 * the popup closes.
 */
#include "lobby/UI_LV_Up.hpp"

#include <vector>

#include "combat/EffectManager.hpp"
#include "combat/GSM_Safe.hpp"
#include "engine/node.hpp"
#include "lobby/Lobby_Links.hpp"
#include "lobby/Lobby_Unlock.hpp"
#include "rules/DataBaseScript.hpp"
#include "ui/label.hpp"

UI_LV_Up::UI_LV_Up() { on_message("GetNum_", &UI_LV_Up::GetNum_); }

void UI_LV_Up::start() {
  Lobby_Popup::start();
  close_after(kSelfClose);
}

void UI_LV_Up::GetNum_(int lv_ins) {
  Numb_now = lv_ins;
  Numb_next = lv_ins + 1;
  SetUI();
}

void UI_LV_Up::SetUI() {
  if (ui::Label* l = Label_value.get(world())) {
    l->set_text("LV." + std::to_string(Numb_now) + " ->  [99ff00]LV." + std::to_string(Numb_next));
  }
  if (eng::Node* charge = Label_Map_All_Charge.get(world())) {
    charge->set_active(false);
    if (Numb_next >= lobby::unlock_levels().LV_HUNTING_BTN) charge->set_active(true);
  }
  std::vector<std::string> texts;
  if (const DataBaseScript* book = DataBaseScript::instance) {
    texts = gsm_safe::call([&] { return book->Get_Unlock_String_By_Level(Numb_next); }, std::vector<std::string>{},
                           "level-up unlock texts");
  }
  // Runs over the three slots rather than the texts: with two texts the third label is blanked,
  // and a fourth text is ignored.
  for (std::size_t i = 0; i < getstring_.size(); ++i) {
    getstring_[i] = i < texts.size() ? texts[i] : std::string();
    if (ui::Label* l = Label_Unlock_Data[i].get(world())) l->set_text(getstring_[i]);
  }
}

void UI_LV_Up::play_close_sound(EffectManager& hub) { hub.AudioPlay_Click(0); }

void UI_LV_Up::closing_work() {
  const UnlockLevels& u = lobby::unlock_levels();
  const int buttons[] = {u.LV_SURVIVOR_BTN, u.LV_WEAPON_BTN, u.LV_SKIN_BTN, u.LV_CRAFT_BTN,
                         u.LV_BASE_BTN,     u.LV_HUNTING_BTN, u.LV_SHOP_BTN};
  Lobby_Links_Hooks* links = lobby::links();
  // The index n itself goes to unlock_effect, so the order of buttons matters; buttons that share
  // a level each get their effect.
  for (int n = 0; n < static_cast<int>(std::size(buttons)); ++n) {
    if (Numb_next == buttons[n] && links != nullptr) links->unlock_effect(n);
  }
  Check_New_Tap(Numb_next);
}

void UI_LV_Up::Check_New_Tap(int lv) {
  if (Lobby_Links_Hooks* links = lobby::links()) links->open_new_lv(lv);
}
