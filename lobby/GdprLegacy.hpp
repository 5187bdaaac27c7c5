#pragma once
// The older consent screen (decided by the system language alone), a scene
// switch by the stored consent and an empty component. Which build scenes
// hold them is a setting of the build; the start-up chain uses Policy_Main.

#include <string>
#include <string_view>

#include "engine/behaviour.hpp"
#include "engine/instance.hpp"

namespace eng {
class Node;
}

class GDPR_Script : public eng::Behaviour {
public:
    bool TestMode = false;
    std::string string_policy;  // the policy page
    std::string NextScene;
    eng::Node* UI_NONE = nullptr;
    eng::Node* UI_EXIST = nullptr;
    eng::Node* UI_GDPR_1 = nullptr;
    eng::Node* UI_GDPR_2 = nullptr;
    bool this_gdpr = false;

    GDPR_Script();
    void start() override;
    void toaccept();
    void toaccept_end();
    void topolicy();

    // One of the 22 language names the older screen asks.
    static bool is_asked_language(std::string_view name);
    // The system language's name (tests set it before the start step).
    std::string system_language;

private:
    void show_consent();
    void leave();
    eng::Routine load_next();
    bool leaving_ = false;
};

class GDPR_YET_SCENE : public eng::Behaviour {
public:
    static eng::Instance<GDPR_YET_SCENE> instance;
    std::string NextScne;
    std::string NextScne_Agreed;

    void awake() override;
    void on_destroy() override;
    void toscene_go();

private:
    eng::Registration<GDPR_YET_SCENE> registration_;
};

class Permission_Main : public eng::Behaviour {
public:
    void awake() override {}
};
