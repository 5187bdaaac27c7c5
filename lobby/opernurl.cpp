/*
 * Shows the start-up notice through two chained requests and then loads the next scene. awake
 * fills the addresses from the settings; start settles the language, starts the timer and asks for
 * the entity; on_entity picks one entry and asks for its image; on_image shows the picture. Both
 * requests share http_, which update polls every frame. The timer, the failures and the close
 * button all end in go_next, where leaving_ lets just the first one load the scene.
 */
#include "lobby/opernurl.hpp"

#include "data/PrefKeys.hpp"
#include "engine/log.hpp"
#include "engine/node.hpp"
#include "engine/world.hpp"
#include "lobby/GetCountryCode.hpp"
#include "lobby/Link_Button.hpp"
#include "lobby/WebScreenSettings.hpp"
#include "platform/http.hpp"
#include "platform/json.hpp"
#include "platform/link_opener.hpp"
#include "platform/prefs.hpp"
#include "platform/settings.hpp"
#include "ui/sprite.hpp"

opernurl::opernurl() {
    // Messages reach the handlers by these strings, so renaming one here cuts off whatever sends
    // it.
    on_message("intoad", &opernurl::intoad);
    on_message("exitbtn", &opernurl::exitbtn);
}
opernurl::~opernurl() = default;

// Names are matched exactly, and any other language, English included, gives 0.
int opernurl::notice_language(const std::string& name) {
    if (name == "Korean") return 1;
    if (name == "Japanese") return 2;
    if (name == "Chinese") return 3;
    return 0;
}

void opernurl::awake() {
    if (plat::Settings* s = web_settings::settings_of(world())) {
        // A value already set on the behaviour wins; the setting fills only an empty one.
        if (server_get.empty()) server_get = s->get_string(web_settings::kNoticeEntity);
        if (server_get_ios.empty()) server_get_ios = s->get_string(web_settings::kNoticeEntityIos);
        if (base_url.empty()) base_url = s->get_string(web_settings::kNoticeBaseUrl);
    }
}

// Ids are appended directly to the result, so a base ending in "/file" becomes "/file/". An empty
// address stays empty rather than turning into a lone "/".
std::string opernurl::base() const {
    std::string b = base_url;
    if (!b.empty() && b.back() != '/') b += '/';
    return b;
}

void opernurl::start() {
    const std::string system_language = device_locale(world()).language;
    eng::log_info("System language: " + system_language);
    auto* prefs = world().services().get<plat::PrefStore>();
    // A language the player has chosen (or the new game has set) stays.
    if (prefs != nullptr && prefs->has(pref_keys::kLanguage)) {
        lang = prefs->get_int(pref_keys::kLanguage);
    } else {
        lang = notice_language(system_language);
        // Stored at once, so the next start finds the key and takes the branch above.
        if (prefs != nullptr) prefs->set_int(pref_keys::kLanguage, lang);
    }
    if (uitexture != nullptr) uitexture->node().set_active(false);

    // Started before the address check and the requests, so the 15 seconds cover loading as well
    // as viewing: an image that arrives after 4 seconds has 11 left.
    start_routine(AUTO_NEXT(), "AUTO_NEXT");

    const std::string& entity = Android_Game ? server_get : server_get_ios;
    // An unset entity name ends here too, since is_safe_id refuses an empty id. http_ then stays
    // null, which is why update tests it.
    if (!plat::is_openable_link(base_url) || !web_settings::is_safe_id(entity)) {
        go_next("no notice address");
        return;
    }
    severin = base() + entity;
    plat::HttpOptions options = plat::http_options(world());
    options.max_reply_bytes = kMaxImageBytes;
    http_ = std::make_unique<plat::HttpClient>(options);
    // The entity is asked for under the 64 KiB limit; the 4 MiB limit is then put back for the
    // image, which on_entity requests from the same client.
    plat::HttpOptions entity_options = options;
    entity_options.max_reply_bytes = kMaxEntityBytes;
    http_->set_options(entity_options);
    http_->get(severin, [this](plat::HttpResponse&& r) { on_entity(std::move(r)); });
    http_->set_options(options);
}

eng::Routine opernurl::AUTO_NEXT() {
    co_await eng::wait_seconds(15.0f);
    eng::log_info("go next");
    go_next("time");
}

void opernurl::update() {
    if (http_) http_->poll();
}

std::optional<opernurl::Entry> opernurl::parse_entity(std::string_view body, int k) {
    const auto json = plat::json_parse(body, nullptr, kMaxEntityBytes);
    if (!json || !json->is_object() || !json->contains("entities") || !(*json)["entities"].is_array() ||
        (*json)["entities"].empty() || !(*json)["entities"][0].is_object()) {
        return std::nullopt;
    }
    const plat::Json& first = (*json)["entities"][0];
    // With k = 3 the keys read are UUID_IMG_3 and URL_3. A missing image id comes back empty and
    // is refused later by on_entity, while an empty link does not stop the notice.
    const auto text_of = [&first](const std::string& key) {
        const auto it = first.find(key);
        return it != first.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    const std::string n = std::to_string(k);
    return Entry{text_of("UUID_IMG_" + n), text_of("URL_" + n)};
}

void opernurl::on_entity(plat::HttpResponse&& reply) {
    if (!reply.ok()) {
        go_next(reply.error.empty() ? "notice request failed" : reply.error.c_str());
        return;
    }
    const int k = world().random().range(1, 7);
    const std::optional<Entry> entry = parse_entity(reply.body, k);
    if (!entry) {
        go_next("the notice is not a notice entity");
        return;
    }
    uuid_img = entry->image_id;
    url_game = entry->link;
    // The id goes into a request path: only a plain id is used.
    if (!web_settings::is_safe_id(uuid_img)) {
        go_next("the notice image id is not a plain id");
        return;
    }
    http_->get(base() + uuid_img + "/data", [this](plat::HttpResponse&& r) { on_image(std::move(r)); });
}

void opernurl::on_image(plat::HttpResponse&& reply) {
    // A successful reply without a body counts as a failure too, as there is no picture to stand
    // for.
    if (!reply.ok() || reply.body.empty()) {
        go_next(reply.error.empty() ? "notice image request failed" : reply.error.c_str());
        return;
    }
    if (uitexture != nullptr) {
        // The art is drawn from the name; the picture stands for the image id.
        uitexture->set_sprite_name("notice_" + uuid_img);
        uitexture->node().set_active(true);
    }
    image_shown_ = true;
}

void opernurl::intoad() { lobby::open_link_button(world(), url_game); }

void opernurl::exitbtn() { go_next("closed"); }

void opernurl::go_next(const char* why) {
    // The timer, a failure and the close button may all ask: load once.
    if (leaving_) return;
    leaving_ = true;
    eng::log_info(std::string("notice: next scene (") + why + ")");
    world().load_scene(NEXTSCENE);
}
