/*
 * Runs the promotion screen as a chain of sheet replies racing a timer. start asks for a single
 * cell; its answer makes OnCheck ask for the others, and the last cell of each block sets off
 * SelectAds or CheckEvent. The timer, a failed download, the back key and a missing sheet address
 * all end in NextSceneGo, which acts once, writes the event switches from what has arrived and
 * loads NextScene a second later. update drives the image download and watches for the error and
 * the back key.
 */
#include "lobby/GDriver.hpp"

#include <charconv>

#include "data/PrefKeys.hpp"
#include "engine/input.hpp"
#include "engine/log.hpp"
#include "engine/node.hpp"
#include "engine/world.hpp"
#include "lobby/Global_GameData.hpp"
#include "lobby/GoSheets.hpp"
#include "lobby/Link_Button.hpp"
#include "lobby/WebScreenSettings.hpp"
#include "platform/http.hpp"
#include "platform/link_opener.hpp"
#include "platform/prefs.hpp"
#include "platform/settings.hpp"
#include "ui/sprite.hpp"

namespace {

// Rows 9 to 108 are 100 rows and fill EVENT exactly: row 9 goes to EVENT[0], row 108 to EVENT[99].
// Changing either bound means changing the array size too.
constexpr int kFirstEventRow = 9;
constexpr int kLastEventRow = 108;
constexpr std::size_t kMaxImageBytes = 4u * 1024u * 1024u;

// The lobby's event panel knows these kinds only; anything else is off.
int clamp_switch(int value, int max) { return value >= 0 && value <= max ? value : 0; }

}  // namespace

GDriver::GDriver() { on_message("OpenURL_", &GDriver::OpenURL_); }
// Defined here because the header only declares HttpClient, and unique_ptr needs the complete type
// to delete it.
GDriver::~GDriver() = default;

void GDriver::awake() {
    // Settings fill only the fields that are still empty, so a value assigned before awake wins.
    if (plat::Settings* s = web_settings::settings_of(world())) {
        if (APPID.empty()) APPID = s->get_string(web_settings::kPromoAppId);
        if (URL_GSHEET.empty()) URL_GSHEET = s->get_string(web_settings::kPromoSheetDoc);
        if (URL_GSHEET_IOS.empty()) URL_GSHEET_IOS = s->get_string(web_settings::kPromoSheetDocIos);
        if (sheet_base.empty()) sheet_base = s->get_string(web_settings::kPromoSheetBaseUrl);
    }
    if (APPID.empty())
        APPID =
            Global_GameData::instance != nullptr ? Global_GameData::instance->APPID : Global_GameData::GetPackageName();
}

std::string GDriver::sheet_url() const {
    // The id is pasted into the address twice without escaping, so it has to pass this check
    // first. An empty result tells start that there is no sheet.
    if (!web_settings::is_safe_id(URL_GSHEET)) return {};
    if (!plat::is_openable_link(sheet_base)) return {};
    // Trailing slashes are dropped so that exactly one stands before "spreadsheets", however the
    // setting was written.
    std::string base = sheet_base;
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base + "/spreadsheets/u/0/d/" + URL_GSHEET + "/export?format=tsv&id=" + URL_GSHEET + "&gid=0";
}

void GDriver::start() {
    exitbool = false;
    MoveNumber = 20;
    if (AD_OB != nullptr) AD_OB->set_active(false);
    auto* prefs = world().services().get<plat::PrefStore>();
    float wait = 1.0f;
    // The first play skips the sheet: it only sets the flag and moves on after the one-second
    // wait. Later plays read the sheet. Without a preference store the sheet is skipped as well.
    if (prefs != nullptr && prefs->get_int(pref_keys::kFirstPlay) != 0) {
        const std::string url = sheet_url();
        if (url.empty() || sheets == nullptr) {
            // No sheet to read: nothing can arrive, so there is nothing to wait for.
            eng::log_info("promotion: no sheet address");
            NextSceneGo();
            return;
        }
        // Only this one cell is requested here; its arrival proves that the sheet is readable, and
        // OnCheck then asks for the others.
        sheets->GetCell(url, 2, 3,
                        [this](const std::string& u, int c, int r, const std::string& v) { OnCheck(u, c, r, v); });
        // The longer wait gives the sheet and the picture time to arrive. With the second added by
        // go_after_check, the scene changes after about seven seconds, against two on the first
        // play.
        wait = 6.0f;
    } else if (prefs != nullptr) {
        prefs->set_int(pref_keys::kFirstPlay, 1);
    }
    start_routine(NextGo(wait), "NextGo");
}

eng::Routine GDriver::NextGo(float wait) {
    co_await eng::wait_seconds(wait);
    NextSceneGo();
}

void GDriver::NextSceneGo() {
    // The timer, the missing promotion and the back key may all get here.
    if (going_) return;
    // Set before anything else, so that later callers return at once and the scene is loaded only
    // once.
    going_ = true;
    // Writes the switches even if the sheet is still on its way, which gives zeros. A last event
    // cell arriving before the scene changes runs CheckEvent again and replaces them.
    CheckEvent();
    start_routine(go_after_check(), "NextSceneGo");
}

eng::Routine GDriver::go_after_check() {
    co_await eng::wait_seconds(1.0f);
    leaving_ = true;
    world().load_scene(NextScene);
}

void GDriver::update() {
    // The client exists only once an image has been requested, and it needs this call each frame
    // to make progress.
    if (http_) http_->poll();
    if (sheets != nullptr && sheets->ERROR_BOOL) {
        if (AD_OB != nullptr) AD_OB->set_active(false);
        // A failed download answers nothing more: move on now rather than wait.
        NextSceneGo();
    }
    if (world().input().back_pressed() && !exitbool) {
        // Also read by SelectAds, so a promotion chosen after the back key does not open the panel
        // again.
        exitbool = true;
        if (AD_OB != nullptr) AD_OB->set_active(false);
        NextSceneGo();
    }
}

void GDriver::OnCheck(const std::string& url, int column, int row, const std::string& value) {
    if (column >= 2 && column <= 5 && row >= 3 && row <= 7) {
        // The column picks the array and the row picks the entry: cell (4, 5) goes to
        // URL_IMG_L[2].
        const auto i = static_cast<std::size_t>(row - 3);
        std::array<std::string, 5>* cols[] = {&APP_ID, &URL_IMG_P, &URL_IMG_L, &URL_STORE};
        (*cols[column - 2])[i] = value;
    } else if (column >= 2 && column <= 6 && row >= kFirstEventRow && row <= kLastEventRow) {
        // Same scheme for the events: cell (3, 20) goes to the EVENT1 field of EVENT[11].
        EventClass& e = EVENT[static_cast<std::size_t>(row - kFirstEventRow)];
        std::string* fields[] = {&e.APP_ID_, &e.EVENT1, &e.EVENT2, &e.EVENT3, &e.ACTIVE};
        *fields[column - 2] = value;
    } else {
        eng::log_warn("promotion: cell (" + std::to_string(column) + ", " + std::to_string(row) + ") is not read");
        return;
    }

    // url is held by reference, which works because ask is used only within this call; the reply
    // callback keeps just this.
    auto ask = [this, &url](int c, int r) {
        sheets->GetCell(url, c, r,
                        [this](const std::string& u, int cc, int rr, const std::string& v) { OnCheck(u, cc, rr, v); });
    };
    if (column == 2 && row == 3 && sheets != nullptr) {
        // Cell (2, 3) is already here, so this asks for the other 19 promotion cells and then the
        // 500 event cells. The loop order matters: (5, 7) and (6, 108) must stay the last requests
        // of their blocks, because the checks below take them as the sign that a block is
        // complete.
        for (int r = 4; r <= 7; ++r) ask(2, r);
        for (int c = 3; c <= 5; ++c)
            for (int r = 3; r <= 7; ++r) ask(c, r);
        for (int r = kFirstEventRow; r <= kLastEventRow; ++r)
            for (int c = 2; c <= 6; ++c) ask(c, r);
    }
    if (column == 5 && row == 7) SelectAds();
    if (column == 6 && row == kLastEventRow) CheckEvent();
}

void GDriver::SelectAds() {
    // The result indexes arrays of five, so it has to lie between 0 and 4.
    randnum = world().random().range(0, 5);
    // Draws again while the row promotes this very app. MoveNumber limits this to 20 redraws, so
    // the loop ends even if all five rows name it.
    while (APP_ID[static_cast<std::size_t>(randnum)] == APPID && MoveNumber > 0) {
        --MoveNumber;
        randnum = world().random().range(0, 5);
    }
    if (APP_ID[static_cast<std::size_t>(randnum)] == APPID) {
        eng::log_info("ERROR NOT HAVE ADS");
        // With nothing to show, the screen leaves after 2.5 seconds. If the timer from start fires
        // as well, going_ makes the later one do nothing.
        start_routine(NextGo(2.5f), "NextGo");
        return;
    }
    eng::log_info("SHOW ADS");
    if (AD_OB != nullptr && !exitbool) AD_OB->set_active(true);
    const auto i = static_cast<std::size_t>(randnum);
    request_image(Portrait ? URL_IMG_P[i] : URL_IMG_L[i]);
}

void GDriver::request_image(const std::string& url) {
    if (!plat::is_openable_link(url)) {
        eng::log_warn("promotion: the image address is not a web address");
        return;
    }
    // Made on first use and kept as a member, because the reply arrives after this method has
    // returned.
    if (!http_) {
        plat::HttpOptions options = plat::http_options(world());
        options.max_reply_bytes = kMaxImageBytes;
        http_ = std::make_unique<plat::HttpClient>(options);
    }
    http_->get(url, [this](plat::HttpResponse&& r) {
        // The body only has to be non-empty and is not decoded. For the row at index 2 the sprite
        // shown is "promo_3".
        if (!r.ok() || r.body.empty()) {
            eng::log_warn("promotion: the image did not arrive");
            return;
        }
        // The art is drawn from the name; the picture stands for the chosen row.
        if (Img_Texture != nullptr) Img_Texture->set_sprite_name("promo_" + std::to_string(randnum + 1));
        image_shown_ = true;
        eng::log_info("SHOW ADS_IMG");
    });
}

int GDriver::event_value(const std::string& cell) {
    // The first character is skipped whatever it is, so "x3" gives 3 but "3" alone gives 0. The
    // default "NULL" also gives 0, as "ULL" is no number.
    if (cell.size() < 2) return 0;
    const char* first = cell.data() + 1;
    const char* last = cell.data() + cell.size();
    // std::from_chars rejects a leading plus sign, so it is stepped over by hand; a minus sign is
    // accepted.
    if (*first == '+') ++first;
    int value = 0;
    const auto [end, ec] = std::from_chars(first, last, value);
    // Overflow and trailing characters both give 0, so "x12a" does not count as 12.
    if (ec != std::errc() || end != last) return 0;
    return value;
}

void GDriver::CheckEvent() {
    auto* prefs = world().services().get<plat::PrefStore>();
    // The loop does not stop at a match, so if several rows name this app, the last one wins.
    const EventClass* found = nullptr;
    for (const EventClass& e : EVENT)
        if (e.APP_ID_ == APPID) found = &e;
    // Reached when nothing has arrived and also when the sheet has no row for this app. Writing
    // zeros and an empty notice clears what an earlier run stored.
    if (found == nullptr) {
        eng::log_info("EVENT ERROR 1,2,3 : 0,0,0");
        if (prefs != nullptr) {
            prefs->set_int(pref_keys::kEvent1, 0);
            prefs->set_int(pref_keys::kEvent2, 0);
            prefs->set_int(pref_keys::kEvent3, 0);
            prefs->set_string(pref_keys::kNotice1, "");
        }
        eng::log_info("Internet Error");
        return;
    }
    // A value outside the range becomes 0, not the nearest limit: "x13" in EVENT2 switches it off.
    // EVENT3 is stored without a range check and may be negative.
    const int e1 = clamp_switch(event_value(found->EVENT1), 2);
    const int e2 = clamp_switch(event_value(found->EVENT2), 12);
    const int e3 = event_value(found->EVENT3);
    if (prefs != nullptr) {
        prefs->set_int(pref_keys::kEvent1, e1);
        prefs->set_int(pref_keys::kEvent2, e2);
        prefs->set_int(pref_keys::kEvent3, e3);
        prefs->set_string(pref_keys::kNotice1, found->ACTIVE);
    }
    eng::log_info("EVENT 1,2,3 : " + std::to_string(e1) + "/" + std::to_string(e2) + "/" + std::to_string(e3));
}

void GDriver::OpenURL_() {
    // Uses the row that SelectAds drew, so the link belongs to the picture on show.
    const std::string& link = URL_STORE[static_cast<std::size_t>(randnum)];
    lobby::open_link_button(world(), link);
}
