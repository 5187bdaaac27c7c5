// The profile's settings.json: read as a start reads it, then every key
// is resolved in each of its kinds and described as the log would show it.

#include <string>

#include "data/DataSettings.hpp"
#include "lobby/WebScreenSettings.hpp"
#include "platform/settings.hpp"
#include "tests/fuzz/fuzz_target.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const bool quiet = (fuzz::quiet_log(), true);
    (void)quiet;
    static const std::filesystem::path file = fuzz::scratch_dir() / "settings.json";
    fuzz::write_file(file, fuzz::as_text(data, size));
    plat::Settings settings([](std::string_view) { return std::optional<std::string>(); });
    data_settings::register_keys(settings);
    web_settings::register_keys(settings);
    std::string error;
    if (!settings.load_file(file, &error)) return 0;
    for (const char* key :
         {"language", "country", "sntp_host", "sntp_port", "http_connect_timeout_ms", "http_total_timeout_ms",
          "save_passphrase", "notice_base_url", "notice_entity", "promo_sheet_doc_id", "stage_sheet_base_url",
          "cloud_slot_name", "game_services_shared_dir", "game_services_sign_in_fails"}) {
        (void)settings.get_string(key);
        (void)settings.get_int(key);
        (void)settings.get_float(key);
        (void)settings.get_bool(key);
    }
    settings.register_key("late_key", 7);  // a file value kept for a key registered afterwards
    (void)settings.get_int("late_key");
    (void)settings.describe();
    return 0;
}
