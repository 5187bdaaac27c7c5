#pragma once
// The lobby's modal popups as templates of the lobby scene, and the feedback
// hub's settings that name them (the level-up popup is the hub's own).

class EffectManager;

namespace eng {
class World;
}

namespace lobby {

inline constexpr const char* kPopupGetItem4 = "Popup_Get_Item_4";
inline constexpr const char* kPopupGetItem5 = "Popup_Get_Item_5";
inline constexpr const char* kPopupGetItem4Iap = "Popup_Get_Item_4_IAP";
inline constexpr const char* kPopupMat2 = "Popup_Mat2";
inline constexpr const char* kPopupReview = "Popup_Review";

void register_popup_templates(eng::World& world);
void fill_popup_templates(EffectManager& hub);

}  // namespace lobby
