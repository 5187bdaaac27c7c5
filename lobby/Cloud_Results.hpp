#pragma once
// What the player sees of the cloud slot's answers: fixed texts as system
// messages ("Data Save(Complete)", "Save_Error", "Data Load(Complete)",
// "None_Data_Error", "Load_Error"). A load that replaced the save opens the
// lobby again on it. Kept with the long-lived managers, so the slot's hooks
// are filled in every scene; the options screen calls the same operations.

#include <string>

#include "engine/behaviour.hpp"
#include "engine/hook.hpp"
#include "engine/instance.hpp"

class GPC_SaveLoad;

// What the screen that asked does once a result is told: the options
// screen closes its panel and, after a save, shows the slot's new time.
struct Cloud_Result_Hooks {
    eng::Hook<void()> saved;
    eng::Hook<void()> failed;  // save or load; the save record is unchanged
};

class Cloud_Results : public eng::Behaviour {
public:
    static eng::Instance<Cloud_Results> instance;

    Cloud_Result_Hooks& after() { return after_; }

    void start() override;
    void update() override;
    void on_destroy() override;

    void saveend();
    void saveend_error();
    // An empty slot or a text that does not read as a save is not a load:
    // the player is told so and the save stays.
    void loadend(const std::string& text);
    void loadend_error();
    void loadend_error_2();

private:
    void message(const std::string& text, int colour);
    Cloud_Result_Hooks after_;
    eng::HookHandles handles_;  // the cloud's result slots
    // "Data Load(Complete)" is told in the lobby that opens on the loaded
    // save, once it has loaded (the old lobby's objects go with it).
    std::string pending_;
    bool reloaded_ = false;
    int listener_ = -1;
    eng::Registration<Cloud_Results> registration_;
};
