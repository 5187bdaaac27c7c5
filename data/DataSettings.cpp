/*
 * Registers the subsystem's settings, each under its header constant with a default, in the
 * settings object the caller passes in.
 */
#include "data/DataSettings.hpp"

#include "platform/settings.hpp"

namespace data_settings {

void register_keys(plat::Settings& s) {
    // Only this key passes the extra true; the header marks it as secret.
    s.register_key(kPassphrase, "KODRAVELMU", true);
    s.register_key(kSheetBaseUrl, "https://docs.google.com");
    s.register_key(kSheetDocStage, "");
    s.register_key(kSheetDocStageBr, "");
    s.register_key(kCloudSlotName, "My_Saved_Game");
    s.register_key(kSharedDir, "");
    s.register_key(kPlayerName, "Player");
    s.register_key(kSignInFails, 0);
}

}  // namespace data_settings
