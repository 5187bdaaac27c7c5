/*
 * Puts the web screens' keys with their defaults on a settings object and checks ids before they
 * join a request path. Code that gets its settings through settings_of finds the keys registered.
 */
#include "lobby/WebScreenSettings.hpp"

#include "engine/world.hpp"
#include "platform/settings.hpp"

namespace web_settings {

void register_keys(plat::Settings& s) {
    // This key is registered last, so its presence means the whole list is in; add new keys above
    // it.
    if (s.is_registered(kPromoAppId)) return;  // once per settings object
    s.register_key(kPolicyUrl, "");
    s.register_key(kPolicyUrlIos, "");
    s.register_key(kNoticeBaseUrl, "");
    s.register_key(kNoticeEntity, "");
    s.register_key(kNoticeEntityIos, "");
    s.register_key(kPromoSheetBaseUrl, "https://docs.google.com");
    s.register_key(kPromoSheetDoc, "");
    s.register_key(kPromoSheetDocIos, "");
    s.register_key(kPromoAppId, "");
}

plat::Settings* settings_of(eng::World& world) {
    plat::Settings* s = world.services().get<plat::Settings>();
    if (s != nullptr) register_keys(*s);
    return s;
}

bool is_safe_id(std::string_view id) {
    // The empty id is refused here because the loop would accept it.
    if (id.empty() || id.size() > 128) return false;
    for (const char c : id) {
        const bool ok =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
        if (!ok) return false;
    }
    return true;
}

}  // namespace web_settings
