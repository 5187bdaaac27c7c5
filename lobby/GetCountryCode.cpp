/*
 * Reads the device's language and country, and keeps the country code for a component that reads
 * it on awake and again at each request.
 */
#include "lobby/GetCountryCode.hpp"

#include "engine/log.hpp"
#include "engine/world.hpp"
#include "platform/prefs.hpp"
#include "platform/settings.hpp"
#include "ui/label.hpp"

eng::Instance<GetCountryCode> GetCountryCode::instance;

plat::LocaleInfo device_locale(eng::World& world) {
    plat::Settings* settings = world.services().get<plat::Settings>();
    // Declared at function level because settings may point to it until the return.
    plat::Settings fallback;  // environment only
    if (settings == nullptr) settings = &fallback;
    if (auto* prefs = world.services().get<plat::PrefStore>()) {
        const plat::DeviceInfo d = plat::read_device_info(*prefs, *settings);
        return {d.language, d.country};
    }
    // Reached only without a preference store: even registered settings are then passed over for
    // the environment's locale.
    return plat::parse_locale(plat::environment_locale());
}

void GetCountryCode::awake() {
    registration_.enter(world(), this);
    STRING_LANG = device_locale(world()).country;
    show_code();
}

void GetCountryCode::show_code() {
    if (TestMode && Label_Test != nullptr) Label_Test->set_text(STRING_LANG);
}

void GetCountryCode::on_destroy() { registration_.leave(); }

std::string GetCountryCode::GetGDPRCoumtryCode() {
    STRING_LANG = device_locale(world()).country;
    eng::log_info("COUNTRY NAME :::: " + STRING_LANG);
    show_code();
    return STRING_LANG;
}
