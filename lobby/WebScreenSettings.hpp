#pragma once
// Settings of the consent, notice and promotion screens: the web addresses
// they use. An empty address means "no service": the screen moves on.

#include <string_view>

namespace plat {
class Settings;
}
namespace eng {
class World;
}

namespace web_settings {

inline constexpr const char* kPolicyUrl = "policy_url";  // the data-protection page
inline constexpr const char* kPolicyUrlIos = "policy_url_ios";
inline constexpr const char* kNoticeBaseUrl = "notice_base_url";  // file service + account/app + "/file/"
inline constexpr const char* kNoticeEntity = "notice_entity";     // the notice entity's name
inline constexpr const char* kNoticeEntityIos = "notice_entity_ios";
inline constexpr const char* kPromoSheetBaseUrl = "promo_sheet_base_url";  // the spreadsheet service
inline constexpr const char* kPromoSheetDoc = "promo_sheet_doc_id";
inline constexpr const char* kPromoSheetDocIos = "promo_sheet_doc_id_ios";
inline constexpr const char* kPromoAppId = "promo_app_id";  // empty: the app's id

void register_keys(plat::Settings& settings);

// The world's settings with these keys registered, or nullptr when the
// world has none.
plat::Settings* settings_of(eng::World& world);

// Letters, digits, '-' and '_' only, 1 to 128 of them: safe inside a
// request path.
bool is_safe_id(std::string_view id);

}  // namespace web_settings
