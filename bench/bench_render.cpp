// Frames per second of the software back end drawing a busy screen: 300
// widgets (labels, sprites, bars, buttons with captions) over 200 world
// sprites, with a few labels changing their text every frame as counters do.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/camera.hpp"
#include "engine/font_library.hpp"
#include "engine/render_software.hpp"
#include "engine/sprite.hpp"
#include "engine/world.hpp"
#include "ui/builder.hpp"
#include "ui/label.hpp"
#include "ui/progress_bar.hpp"
#include "ui/sprite.hpp"
#include "ui/ui_system.hpp"

namespace {

// Builds one fixed busy scene in memory and measures how fast the software renderer draws it, with
// no window involved. The constructor fills the world once and keeps pointers to the few widgets
// that change. Each benchmark iteration then edits those widgets, steps the world and renders it,
// so the timed work covers updating as well as drawing.
struct Screen {
    // Declared before the world, which is given a pointer to it: members are destroyed in reverse
    // order, so the fonts outlive the world.
    eng::FontLibrary fonts;
    eng::World world;
    eng::SoftwareRenderer renderer;
    // Not owned: these point at widgets living in the world's nodes, so those nodes must stay
    // alive while frames run.
    std::vector<ui::Label*> counters;
    std::vector<ui::ProgressBar*> bars;
    int widgets = 0;
    int sprites = 0;

    Screen() {
        world.services().set<eng::FontLibrary>(&fonts);
        ui::UiSystem::install(world);
        world.create("Main Camera")->add<eng::Camera>();

        // 200 world sprites: zombies, pickups and effects across the field.
        const char* kinds[] = {"z", "g", "m_", "Icon_Gold", "star_"};
        for (int i = 0; i < 200; ++i) {
            std::string name = std::string(kinds[i % 5]) + std::to_string(i);
            eng::Node* n = world.create("S" + std::to_string(i));
            n->add<eng::Sprite>(name, eng::Vec2{72.0f, 72.0f})->set_sorting_order(i % 7);
            // The factors share no divisor with 640 or 1200, so no two sprites share an x or a y:
            // i = 20 gives x = -320 + 740 % 640 = -220.
            n->set_position(
                {-320.0f + static_cast<float>((i * 37) % 640), -600.0f + static_cast<float>((i * 53) % 1200)});
            n->set_local_rotation(static_cast<float>(i % 4) * 15.0f);
            ++sprites;
        }

        // 300 widgets.
        eng::Node* canvas = world.create("Canvas");
        ui::Builder b(world, canvas);
        const char* texts[] = {"Gold [FFCC00]12,345[-]", "공격력 증가", "攻撃力アップ", "攻击力提升", "Сила атаки",
                               "Weapon Lv.25",           "Stage 12-4"};
        for (int i = 0; i < 100; ++i) {  // labels
            float x = -300.0f + static_cast<float>(i % 4) * 200.0f;
            float y = 600.0f - static_cast<float>(i / 4) * 48.0f;
            ui::Label& l = b.label("L" + std::to_string(i), texts[i % 7], {x, y}, 22);
            // Every tenth label, ten in all, changes per frame; the other ninety keep their text.
            if (i % 10 == 0) counters.push_back(&l);
            ++widgets;
        }
        for (int i = 0; i < 100; ++i) {  // item icons
            float x = -315.0f + static_cast<float>(i % 10) * 70.0f;
            float y = -100.0f - static_cast<float>(i / 10) * 52.0f;
            b.sprite("I" + std::to_string(i), "g" + std::to_string(i + 1), {x, y}, {64.0f, 64.0f});
            ++widgets;
        }
        for (int i = 0; i < 50; ++i) {  // bars
            float x = -180.0f + static_cast<float>(i % 2) * 360.0f;
            float y = 500.0f - static_cast<float>(i / 2) * 40.0f;
            bars.push_back(&b.bar("B" + std::to_string(i), {x, y}, {300.0f, 24.0f}, 0.5f));
            ++widgets;
        }
        for (int i = 0; i < 25; ++i) {  // buttons, each with a caption: two widgets
            float x = -280.0f + static_cast<float>(i % 5) * 140.0f;
            float y = -400.0f - static_cast<float>(i / 5) * 50.0f;
            b.button("Btn" + std::to_string(i), "btn_" + std::to_string(i % 3), {x, y}, {120.0f, 44.0f});
            b.caption("OK " + std::to_string(i), 20);
            widgets += 2;
        }
        // Run here, before the timed loop, so that start-up work does not count in the frame rate.
        world.step(1.0f / 60.0f);  // starts, first layouts
    }

    void frame(int n) {
        for (std::size_t i = 0; i < counters.size(); ++i) {
            // Moves by 7 a frame and wraps within 1000 to 1499, so the text differs from the last
            // frame's: n = 71, i = 9 gives 506 % 500, "Gold 1006".
            counters[i]->set_text("Gold " + std::to_string(1000 + (n * 7 + static_cast<int>(i)) % 500));
        }
        for (std::size_t i = 0; i < bars.size(); ++i) {
            // Runs from 0 to 0.99, then back to 0; neighbouring bars are 0.01 apart.
            bars[i]->set_value(static_cast<float>((n + static_cast<int>(i)) % 100) / 100.0f);
        }
        world.step(1.0f / 60.0f);
        renderer.render(world);
    }
};

void BM_RenderBusyScreen(benchmark::State& state) {
    Screen screen;
    int n = 0;
    for (auto _ : state) {
        screen.frame(n++);
    }
    // The library divides the count by the main thread's CPU time, its default: 600 frames in 3 s
    // give 200.
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["widgets"] = screen.widgets;
    state.counters["sprites"] = screen.sprites;
}
BENCHMARK(BM_RenderBusyScreen)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
