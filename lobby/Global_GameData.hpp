#pragma once
// What the game knows about the app and the device, collected once at start
// (version, build code, engine version, platform, package id, OS level), the
// app's links and id as settings, and a few screen and device questions.
// On this desktop the device bridge is platform/device.hpp.

#include <functional>
#include <string>

#include "engine/behaviour.hpp"
#include "engine/instance.hpp"

class Global_GameData : public eng::Behaviour {
public:
    static eng::Instance<Global_GameData> instance;

    std::string Version_by_Device;
    std::string Bundle_Version_by_Device;
    std::string Engine_Version_by_Device;
    std::string PlatForm_by_Device;
    std::string PackageName_by_Device;
    std::string APPID;          // setting "app_id"; the package id when unset
    std::string URL_REVIEW;     // setting "url_review"
    std::string URL_YOUTUBE;    // setting "url_youtube"
    std::string URL_MOREGAMES;  // setting "url_moregames"
    std::string URL_FACEBOOK;   // setting "url_facebook"
    std::string URL_COMMU;      // setting "url_community"
    int Now_Api = 0;

    // Device facts, read at construction from the bridge; tests replace them
    // before the creation step.
    std::string os_text;          // the OS description
    std::string model_name;       // the device model
    std::string system_language;  // e.g. "Russian"
    // Screen size as the ui toolkit reports it.
    std::function<float()> screen_width;
    std::function<float()> screen_height;

    Global_GameData();

    // Creation step: registers, reads the settings, then Start_SetData; fills
    // the save keeper's narrow-screen hook.
    void awake() override;
    // Start step: Now_Api.
    void start() override;
    void on_destroy() override;

    void Start_SetData();
    static int GetVersionCode();
    static std::string GetOS();
    static std::string GetPackageName();
    bool Check_Norch() const;
    bool Check_TallerThanZFlip3() const;
    int Check_Api_Level() const;
    std::string Check_Api_String() const { return os_text; }
    std::string Get_String_Model() const;
    bool Bool_Model_Samsung() const { return Get_String_Model() == "sams"; }
    bool Check_Ru() const { return system_language == "Russian"; }
    bool Bool_Check_Lobby_Ads_Request() const { return true; }

    // The pure rules behind the questions above.
    static bool narrow(float width, float height);
    static bool taller_than_reference(float width, float height);
    static int api_level(const std::string& os_text);

private:
    eng::Registration<Global_GameData> registration_;
    eng::HookHandles handles_;  // the keeper's screen question
};

// Registers the settings of the app's links and id.
namespace plat {
class Settings;
}
void register_app_settings(plat::Settings& settings);
