#pragma once
// The consent scene's country reader. On a phone the code is the mobile
// network's country; on this desktop it comes from the environment's locale,
// or from the setting "country" (as written, so any case can be tried).

#include <string>

#include "engine/behaviour.hpp"
#include "engine/instance.hpp"
#include "platform/device.hpp"

namespace eng {
class World;
}
namespace ui {
class Label;
}

class GetCountryCode : public eng::Behaviour {
public:
    static eng::Instance<GetCountryCode> instance;

    std::string STRING_LANG;          // the code last read; empty when none
    bool TestMode = false;            // shows STRING_LANG on a small button (developer aid)
    ui::Label* Label_Test = nullptr;  // that button's text

    // Creation step: registers and reads the code.
    void awake() override;
    void on_destroy() override;

    // Logs "COUNTRY NAME :::: " + code and returns it (empty when none).
    std::string GetGDPRCoumtryCode();

private:
    void show_code();
    eng::Registration<GetCountryCode> registration_;
};

// The system language's name and the country code as the device bridge
// reports them (settings "language" and "country" first, then the locale).
plat::LocaleInfo device_locale(eng::World& world);
