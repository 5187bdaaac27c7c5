#pragma once
// Small objects of the first scenes: the survive-scene-loads marker, the
// game-name label shown in three languages, the rewarded-video preload, the
// version labels, the time-and-language label, the culture switch and the
// editor range annotation.

#include <functional>
#include <string>

#include "engine/behaviour.hpp"
#include "engine/hook.hpp"

namespace eng {
class Node;
}
namespace ui {
class Label;
}

// Start step: keeps its own (root) object across scene loads.
class Main_DontDes : public eng::Behaviour {
public:
    void start() override;
};

// Start step: UI_LABEL_GAMENAME shows only for Korean, Japanese and
// simplified Chinese (languages 1 to 3).
class Main_Start : public eng::Behaviour {
public:
    eng::Node* UI_LABEL_GAMENAME = nullptr;
    void start() override { SetUI_Start(); }
    void SetUI_Start();
};

// Start step: asks the second rewarded-video service to load an ad.
class ReQuest_Datas_Main : public eng::Behaviour {
public:
    // VideoAds_Second::LoadAd, filled when the ads wrapper registers.
    static eng::Hook<void()> load_ad;
    void start() override;
};

// Start step: each set label shows its version field.
class Label_Version : public eng::Behaviour {
public:
    ui::Label* Label_This_Version = nullptr;
    ui::Label* Label_Bundle_Version = nullptr;
    ui::Label* Label_Engine_Version = nullptr;
    ui::Label* Label_Platform_Name = nullptr;
    ui::Label* Label_Package_Name = nullptr;
    void start() override { SetUI_Version(); }
    void SetUI_Version();
};

// Start step: local date and time in the display culture, " - ", the
// system language's name.
class LABEL_TIME_LANG : public eng::Behaviour {
public:
    ui::Label* LABEL_DATA = nullptr;
    void start() override { SetUI_LABEL(); }
    void SetUI_LABEL();
};

// Start step: with Bool_Ru the display culture becomes Russian (numbers and
// dates shown to the player only); logs "LAN:" and the culture's name.
class Mornbrook_Culture : public eng::Behaviour {
public:
    bool Bool_Ru = false;
    void start() override;
};

// An annotation for a value's range; no behaviour.
struct MinMaxRangeAttribute {
    float minLimit = 0.0f;
    float maxLimit = 0.0f;
    MinMaxRangeAttribute(float min, float max) : minLimit(min), maxLimit(max) {}
};
