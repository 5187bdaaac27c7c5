#pragma once
// The consent screen of "GDPR_MORNBROOK". Korean-language players tick two
// boxes; players whose network country is in the EU, the EEA or the UK see
// the data-protection page; everyone else passes at once. Whoever passes
// gets "GDPR_COUNTY_AGREE" = 1, so the logo skips this scene from then on.

#include <array>
#include <string>
#include <string_view>

#include "engine/behaviour.hpp"

namespace eng {
class Node;
}

class Policy_Main : public eng::Behaviour {
public:
    std::string Next_Scene = "1_AD";
    std::string URL_MOREGAMES;  // from the setting "url_moregames" when empty

    eng::Node* UI_NONE = nullptr;
    eng::Node* UI_CHECKIMG_KOREA = nullptr;
    eng::Node* UI_CHECKING_GDPR = nullptr;
    eng::Node* UI_0_ALL = nullptr;
    eng::Node* UI_1_EXIT = nullptr;
    std::array<eng::Node*, 2> OB_CHECK_BTN_KOR{};

    Policy_Main();

    void awake() override;
    void start() override;
    void update() override;

    // Buttons.
    void btn_korea_check(int i);
    void tonext();
    void togdpr_site();
    void tomoregames();
    void toexit();
    void tox();
    void toquit();
    // The back-key switch without the redraw, and the language writer; the
    // screen itself calls neither.
    void Update_BackBtn();
    void CheckLanguage();

    bool Check_Eu() const;
    // 1 Korean system language, 2 listed country, 0 neither.
    int Get_Numb_Lanaguage() const;

    // One of the 31 listed codes, wholly lower or wholly upper case.
    static bool is_listed_country(std::string_view code);

    int state_policy() const { return State_Policy; }
    int state_all() const { return State_All; }
    bool checked(int i) const { return i >= 0 && i < 2 && checked_kor[static_cast<std::size_t>(i)]; }
    const std::string& policy_url() const { return URL_GDPR; }
    bool leaving() const { return leaving_; }

private:
    void SetUI_View();
    void SetUI_Kor_Check();
    void show_gdpr_page();
    void decide();
    eng::Routine load_next();
    void set_pref(std::string_view key, int value);

    std::string URL_GDPR_ANDROID;
    std::string URL_GDPR_IOS;
    std::string URL_GDPR;
    std::string system_language_;
    std::array<bool, 2> checked_kor{};
    int State_Policy = 0;
    int State_All = 0;
    int Agreed_ = 0;
    int Agreed_Korean = 0;
    bool leaving_ = false;
};
