// The pictures of the shipped game: every sprite name that the tables, the
// lobby scene and every registered template use draws a picture that is
// neither empty nor one flat colour, and two items of one family (weapons,
// skins, materials, zombies, kind-18 and kind-19 items, drones, robots,
// bases) never draw the same picture.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "combat/GamePlay_Scene.hpp"
#include "data/DataManager.hpp"
#include "data/DataTableManager.hpp"
#include "engine/art_atlas.hpp"
#include "engine/art_items.hpp"
#include "engine/node.hpp"
#include "engine/sprite.hpp"
#include "engine/world.hpp"
#include "platform/prefs.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_Eq.hpp"
#include "tests/combat/game_world.hpp"
#include "ui/sprite.hpp"

namespace {

// Walks the tree from n downwards and gathers names from both sprite types, since a node may carry
// either. Sprites without a name are skipped, and the set keeps a name once however many nodes use
// it. n must not be null.
void collect(const eng::Node* n, std::set<std::string>& names) {
    if (const auto* s = n->get<eng::Sprite>(); s != nullptr && !s->sprite_name().empty())
        names.insert(s->sprite_name());
    if (const auto* s = n->get<ui::Sprite>(); s != nullptr && !s->sprite_name().empty()) names.insert(s->sprite_name());
    for (const eng::Node* c : n->children()) collect(c, names);
}

// The size is part of the key because the bytes alone do not fix the shape: a 2x8 and a 4x4
// picture can have the same bytes. The comparison is exact, so one differing channel value, even
// in a transparent pixel, makes two pictures different.
std::string fingerprint(const eng::Image& img) {
    return std::to_string(img.width) + "x" + std::to_string(img.height) + ":" +
           std::string(img.rgba.begin(), img.rgba.end());
}

// A picture: some pixels drawn, not one flat block (a shape's soft edge or a
// second colour shows).
::testing::AssertionResult draws_a_picture(const std::string& name) {
    const eng::Image img = eng::generate_art(name);
    if (!img.valid()) return ::testing::AssertionFailure() << name << ": no picture";
    int drawn = 0;
    std::set<std::uint32_t> colours;
    for (int y = 0; y < img.height; ++y) {
        for (int x = 0; x < img.width; ++x) {
            const eng::Rgba p = img.pixel(x, y);
            // Fully transparent pixels are left out before their colour is noted, otherwise an
            // unseen background would count as the second colour.
            if (p.a == 0) continue;
            ++drawn;
            // Alpha is part of the packed value, so a half transparent edge in the same red, green
            // and blue counts as another colour.
            colours.insert(static_cast<std::uint32_t>(p.r) << 24 | static_cast<std::uint32_t>(p.g) << 16 |
                           static_cast<std::uint32_t>(p.b) << 8 | p.a);
        }
    }
    // At least a twentieth of the area must be drawn: a 64x64 picture has 4096 pixels and needs
    // 204. For pictures under 20 pixels this limit is 0, and an empty one is caught by the colour
    // count instead.
    if (drawn < img.width * img.height / 20) return ::testing::AssertionFailure() << name << ": nearly empty";
    if (colours.size() < 2) return ::testing::AssertionFailure() << name << ": one flat colour";
    return ::testing::AssertionSuccess();
}

// Runs the game up to the combat scene on a preference store in a temporary directory, so the
// tests read tables and nodes as the running game has them.
class ArtNames : public ::testing::Test {
protected:
    std::filesystem::path dir;
    std::unique_ptr<plat::PrefStore> prefs;
    std::unique_ptr<game_world_test::GameWorld> game;

    void SetUp() override {
        // The process id keeps test processes that run side by side out of each other's directory.
        // What an earlier run with the same id left behind is cleared first.
        dir = std::filesystem::temp_directory_path() / ("art_names_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        std::string error;
        prefs = plat::PrefStore::open(dir / "prefs.sqlite", error);
        ASSERT_TRUE(prefs) << error;
        game = std::make_unique<game_world_test::GameWorld>(*prefs, dir);
        ASSERT_TRUE(game->enter_first_scene());
        game->world.services().get<DataManager>()->gameData.playerLevel = 20;  // no level-up popup
        ASSERT_TRUE(game->world.load_scene_now(combat_scene::kSceneName));
        game->world.step(1.0f / 60.0f);
    }
    void TearDown() override {
        // The game was built on the preference store, so it goes first. The directory goes last
        // because the store's file lies in it.
        game.reset();
        prefs.reset();
        std::filesystem::remove_all(dir);
    }

    // The icon names of the shipped items, by family.
    std::map<std::string, std::vector<std::string>> item_families() const {
        const DataTableManager* t = DataTableManager::Instance;
        const DataBaseScript_Eq* eq = DataBaseScript_Eq::instance;
        const DataBaseScript* book = DataBaseScript::instance;
        std::map<std::string, std::vector<std::string>> f;
        // Without the tables the map stays empty, which the count of nine families in the test for
        // equal pictures turns into a failure.
        if (t == nullptr || eq == nullptr || book == nullptr) return f;
        auto by_kind = [&](const std::string& family, int kind, const std::vector<int>& ids) {
            // The family's entry appears with its first id. An empty table therefore leaves the
            // family out of the map altogether, and the count of families falls short.
            for (int id : ids) f[family].push_back(eq->Get_Sprite_Name_Equipment(kind, id));
        };
        by_kind("material", 0, t->refMaterial.ids());
        by_kind("weapon", 1, t->refWeapons.ids());
        by_kind("skin", 2, t->refSkin.ids());
        by_kind("zombie", 3, t->refZombie.ids());
        by_kind("kind 18", 18, t->refTB.ids());
        by_kind("kind 19", 19, t->ref19Adv.ids());
        for (int id : t->refRobot.ids()) f["robot"].push_back(book->Get_Sprite_Name_Robot(id));
        for (int id : t->refDrone.ids()) f["drone"].push_back("dr_" + std::to_string(id));
        for (int id : t->refBase.ids()) f["base"].push_back("base_" + std::to_string(id));
        return f;
    }
};

TEST_F(ArtNames, EverySpriteTheTablesTheLobbyAndTheTemplatesUseDrawsAPicture) {
    eng::World& world = game->world;
    std::set<std::string> names;
    for (const eng::Node* r : world.roots()) collect(r, names);
    // Remembered before the templates add theirs, so that the later comparison can tell whether
    // they brought any new names.
    const std::size_t in_scene = names.size();
    EXPECT_GT(in_scene, 100u);
    const std::vector<std::string> templates = world.template_names();
    EXPECT_GT(templates.size(), 100u);
    for (const std::string& t : templates) {
        eng::Node* made = world.instantiate(t, {40.0f, 40.0f});
        ASSERT_NE(made, nullptr) << t;
        // The names are collected before the destroy, while the new nodes are still there to be
        // walked.
        collect(made, names);
        made->destroy();
    }
    world.step(1.0f / 60.0f);
    EXPECT_GT(names.size(), in_scene) << "the templates show sprites the scene does not";
    for (const auto& [family, items] : item_families()) {
        ASSERT_FALSE(items.empty()) << family;
        names.insert(items.begin(), items.end());
    }
    // A failed expectation does not end the loop, so one run lists every bad picture by name.
    for (const std::string& name : names) EXPECT_TRUE(draws_a_picture(name));
}

TEST_F(ArtNames, TwoItemsOfOneFamilyNeverDrawTheSamePicture) {
    const auto families = item_families();
    ASSERT_EQ(families.size(), 9u);
    for (const auto& [family, items] : families) {
        // The map starts anew for each family, so items of different families may share a picture.
        std::map<std::string, std::string> seen;  // picture -> name
        for (const std::string& name : items) {
            // A second insert under the same key changes nothing and returns the entry already
            // there, so the message can name the earlier item.
            const auto [it, fresh] = seen.emplace(fingerprint(eng::generate_art(name)), name);
            EXPECT_TRUE(fresh) << family << ": " << name << " draws the same picture as " << it->second;
        }
    }
    // Each gun family has a silhouette of its own: the first weapon of each
    // family differs in shape (its opaque pixels), not only in colour.
    std::set<std::string> shapes;
    for (int family = 0; family < 12; ++family) {
        // The search stops at the lowest number that belongs to the family. A family with no
        // weapon from 1 to 61 adds no shape, and the total stays below 12.
        for (int n = 1; n <= 61; ++n) {
            if (eng::art::weapon_family(static_cast<std::uint32_t>(n)) != family) continue;
            const eng::Image img = eng::generate_art("g" + std::to_string(n));
            std::string mask;
            // Starts at byte 3 and moves by 4 to read only the alpha of each pixel. Colour is
            // ignored, so a recoloured copy of a gun gives the same mask.
            for (std::size_t i = 3; i < img.rgba.size(); i += 4) mask.push_back(img.rgba[i] > 0 ? '#' : '.');
            shapes.insert(mask);
            break;
        }
    }
    EXPECT_EQ(shapes.size(), 12u);
}

// The gun family each weapon is drawn as agrees with its table row: one
// family shares its seconds per shot, and two families never do.
TEST_F(ArtNames, EachWeaponIsDrawnAsTheGunFamilyItsTableRowSays) {
    const DataTableManager* t = DataTableManager::Instance;
    ASSERT_NE(t, nullptr);
    // Two maps are needed, one for each direction. The first catches a family with two speeds, the
    // second a speed shared by two families.
    std::map<int, float> speed_of_family;
    std::map<float, int> family_of_speed;
    for (int id : t->refWeapons.ids()) {
        const float speed = t->refWeapons.at(id).W_AT_SPEED;
        const int family = eng::art::weapon_family(static_cast<std::uint32_t>(id));
        // The first weapon of a family sets the speed and later ones only read it back. The values
        // come from the table without arithmetic, so comparing floats exactly is right here.
        const auto a = speed_of_family.emplace(family, speed);
        EXPECT_EQ(a.first->second, speed) << "weapon " << id;
        const auto b = family_of_speed.emplace(speed, family);
        EXPECT_EQ(b.first->second, family) << "weapon " << id;
    }
    // Each of the 12 families must occur in the table; otherwise the checks above would pass
    // without having seen it.
    EXPECT_EQ(speed_of_family.size(), 12u);
}

}  // namespace
