// The cross-promotion sheet (tab-separated text): every cell the screen
// reads goes through the screen's own handler, in the order it asks for
// them, then the event switches are worked out and the store link opened
// (through a link spawner that only records it). Nothing here reaches the
// network: image addresses that would be downloaded are checked and then
// blanked before the promotion is picked.

#include <memory>
#include <string>
#include <vector>

#include "engine/world.hpp"
#include "lobby/GDriver.hpp"
#include "lobby/GoSheets.hpp"
#include "platform/link_opener.hpp"
#include "tests/fuzz/fuzz_target.hpp"

namespace {

struct Screen {
    eng::World world;
    std::vector<std::string> opened;
    Screen() {
        fuzz::quiet_log();
        world.random().seed(1);
        plat::set_link_spawner([this](const std::vector<std::string>& argv) {
            opened.push_back(argv.back());
            return true;
        });
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static Screen screen;
    if (size > GoSheets::kMaxSheetBytes) return 0;
    const std::string_view sheet = fuzz::as_text(data, size);
    const std::string url = "https://sheets.invalid/promo";
    eng::Node* node = screen.world.create("Promotion");
    GDriver* driver = node->add<GDriver>();
    driver->APPID = "com.example.game";
    auto ask = [&](int c, int r) { driver->OnCheck(url, c, r, GoSheets::cell(sheet, c, r)); };
    for (int c = 2; c <= 4; ++c)
        for (int r = 3; r <= 7; ++r) ask(c, r);
    for (auto* images : {&driver->URL_IMG_P, &driver->URL_IMG_L})
        for (std::string& image : *images)
            if (plat::is_openable_link(image)) image = "blocked";
    for (int r = 3; r <= 7; ++r) ask(5, r);  // the last one picks the promotion
    for (int r = 9; r <= 108; ++r)
        for (int c = 2; c <= 6; ++c) ask(c, r);
    driver->CheckEvent();
    for (const std::string& cell : {GoSheets::cell(sheet, 1, 1), GoSheets::cell(sheet, 7, 2)})
        (void)GDriver::event_value(cell);
    driver->OpenURL_();
    screen.opened.clear();
    node->destroy();
    screen.world.step(0.0f);
    return 0;
}
