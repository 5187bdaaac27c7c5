#pragma once
// The cross-promotion screen: reads the promotion sheet, shows a random
// promotion of another app with its store link, writes the game's event
// switches from the same sheet, and moves on by itself.

#include <array>
#include <memory>
#include <string>

#include "engine/behaviour.hpp"

namespace eng {
class Node;
}
namespace plat {
class HttpClient;
}
namespace ui {
class Sprite;
}
class GoSheets;

class GDriver : public eng::Behaviour {
public:
    struct EventClass {
        std::string APP_ID_ = "NULL";
        std::string EVENT1 = "NULL";
        std::string EVENT2 = "NULL";
        std::string EVENT3 = "NULL";
        std::string ACTIVE = "TRUE";
    };

    std::string APPID;       // from the setting "promo_app_id", else the app's id
    std::string URL_GSHEET;  // the sheet's document id (setting)
    std::string URL_GSHEET_IOS;
    std::string sheet_base;  // the spreadsheet service (setting)
    bool Portrait = true;
    eng::Node* AD_OB = nullptr;
    ui::Sprite* Img_Texture = nullptr;
    GoSheets* sheets = nullptr;
    std::string NextScene;

    std::array<std::string, 5> APP_ID, URL_IMG_P, URL_IMG_L, URL_STORE;
    std::array<EventClass, 100> EVENT;

    GDriver();
    ~GDriver() override;

    void awake() override;
    void start() override;
    void update() override;

    void OnCheck(const std::string& url, int column, int row, const std::string& value);
    void SelectAds();
    void CheckEvent();
    void OpenURL_();

    // The sheet's export address; empty when the base or the id is unusable.
    std::string sheet_url() const;
    // An event cell: one leading character, then a decimal integer; anything
    // else gives 0.
    static int event_value(const std::string& cell);

    int randnum_value() const { return randnum; }
    int move_number() const { return MoveNumber; }
    bool moving_on() const { return going_; }  // the event switches are written, the load follows
    bool leaving() const { return leaving_; }
    bool image_shown() const { return image_shown_; }

private:
    eng::Routine NextGo(float wait);
    eng::Routine go_after_check();
    void NextSceneGo();
    void request_image(const std::string& url);

    int randnum = 0;
    int MoveNumber = 20;
    bool exitbool = false;
    bool going_ = false;    // NextSceneGo ran
    bool leaving_ = false;  // the next scene was asked for
    bool image_shown_ = false;
    std::unique_ptr<plat::HttpClient> http_;
};
