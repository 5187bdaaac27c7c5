#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/art_atlas.hpp"
#include "engine/art_scenes.hpp"
#include "engine/render_image.hpp"

namespace {

using eng::ArtFamily;

std::string fingerprint(const eng::Image& img) {
    return std::to_string(img.width) + "x" + std::to_string(img.height) + ":" +
           std::string(img.rgba.begin(), img.rgba.end());
}

// Opaque-enough pixels as a mask: the silhouette.
std::string silhouette(const eng::Image& img) {
    std::string mask;
    for (std::size_t i = 3; i < img.rgba.size(); i += 4) mask.push_back(img.rgba[i] > 128 ? '#' : '.');
    return mask;
}

TEST(RenderArt, FamiliesByPrefix) {
    struct Case {
        const char* name;
        ArtFamily family;
    };
    const Case cases[] = {
        {"g12", ArtFamily::Weapon},
        {"gem", ArtFamily::Generic},
        {"m_3", ArtFamily::Material},
        {"m_", ArtFamily::Generic},
        {"z101", ArtFamily::Zombie},
        {"zombie", ArtFamily::Generic},
        {"c_7", ArtFamily::Skin},
        {"eq_18_4", ArtFamily::Shield},
        {"eq_17_1", ArtFamily::Helmet},
        {"eq_19_2", ArtFamily::Armour},
        {"acc_5", ArtFamily::Accessory},
        {"Icon_Gold", ArtFamily::Gold},
        {"Icon_Gem", ArtFamily::Gem},
        {"Icon_Skinbox", ArtFamily::SkinBox},
        {"Icon_RedDot", ArtFamily::RedDot},
        {"7", ArtFamily::Digit},
        {"num_42", ArtFamily::Digit},
        {"btn_close", ArtFamily::Button},
        {"Button_Yellow", ArtFamily::Button},
        {"Popup_Frame", ArtFamily::Frame},
        {"hp_bar", ArtFamily::Bar},
        {"Gauge_bg", ArtFamily::Bar},
        {"star_on", ArtFamily::Star},
        {"bg_lobby", ArtFamily::Background},
        {"", ArtFamily::Generic},
        {"no such sprite", ArtFamily::Generic},
        {"hr_head_3", ArtFamily::BodyPart},
        {"hr_foot_12", ArtFamily::BodyPart},
        {"hr_hand_3", ArtFamily::Generic},
        {"drone_supply", ArtFamily::Drone},
        {"drone_gem", ArtFamily::Drone},
        {"drone_rotor", ArtFamily::Drone},
        {"drone_box_close", ArtFamily::Drone},
        {"drone_box_open", ArtFamily::Drone},
        {"drone_box", ArtFamily::Generic},
        {"mark_new", ArtFamily::Mark},
        {"promo_image", ArtFamily::Poster},
        {"promo_3", ArtFamily::Poster},
        {"notice_img-2", ArtFamily::Poster},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(eng::art_family(c.name), c.family) << "'" << c.name << "'";
    }
}

TEST(RenderArt, NumberOfAName) {
    EXPECT_EQ(eng::art_number("g12"), 12u);
    EXPECT_EQ(eng::art_number("eq_18_4"), 4u);  // the item, not the kind
    EXPECT_EQ(eng::art_number("Icon_Gold"), std::nullopt);
    EXPECT_EQ(eng::art_number("z99999999999999"), 0xFFFFFFFFu);  // saturates instead of wrapping
}

// Every name, including nonsense and broken bytes, shows a picture that is
// neither empty nor one flat colour.
TEST(RenderArt, EveryNameShowsSomething) {
    const char* names[] = {"g1",
                           "m_1",
                           "z1",
                           "c_1",
                           "eq_18_1",
                           "eq_17_1",
                           "eq_19_1",
                           "acc_1",
                           "Icon_Gold",
                           "Icon_Gem",
                           "Icon_Skinbox",
                           "Icon_RedDot",
                           "0",
                           "1234567",
                           "btn_ok",
                           "frame_a",
                           "exp_bar",
                           "star",
                           "bg_main",
                           "hr_head_1",
                           "hr_body_1",
                           "hr_arm_1",
                           "hr_foot_1",
                           "drone_supply",
                           "drone_gem",
                           "drone_rotor",
                           "drone_box_close",
                           "drone_box_open",
                           "mark_new",
                           "promo_image",
                           "notice_image",
                           "",
                           "\xff\xfe broken",
                           "??"};
    for (const char* name : names) {
        eng::Image img = eng::generate_art(name);
        ASSERT_TRUE(img.valid()) << name;
        std::set<std::uint32_t> colours;
        int opaque = 0;
        for (int y = 0; y < img.height; ++y) {
            for (int x = 0; x < img.width; ++x) {
                eng::Rgba p = img.pixel(x, y);
                if (p.a > 0) ++opaque;
                colours.insert(static_cast<std::uint32_t>(p.r) << 24 | static_cast<std::uint32_t>(p.g) << 16 |
                               static_cast<std::uint32_t>(p.b) << 8 | p.a);
            }
        }
        EXPECT_GT(opaque, img.width * img.height / 8) << name;
        EXPECT_GT(colours.size(), 2u) << name;
    }
}

// Items of one family never look the same, and one number in two families
// gives two different silhouettes.
TEST(RenderArt, DistinctItemsLookDifferent) {
    const char* prefixes[] = {"g", "m_", "z", "c_", "eq_18_", "eq_17_", "eq_19_", "acc_"};
    std::set<std::size_t> seen;
    int made = 0;
    // Every small number, and numbers whose pips wrap onto more rows.
    std::vector<int> numbers;
    for (int n = 0; n < 64; ++n) numbers.push_back(n);
    for (int n : {127, 128, 255, 256, 257, 511, 1000, 4095, 65535, 65536}) numbers.push_back(n);
    for (const char* prefix : prefixes) {
        for (int n : numbers) {
            seen.insert(
                std::hash<std::string>{}(fingerprint(eng::generate_art(std::string(prefix) + std::to_string(n)))));
            ++made;
        }
    }
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(made));

    std::set<std::string> shapes;
    for (const char* name : {"g5", "m_5", "z5", "c_5", "eq_18_5", "eq_17_5", "eq_19_5", "acc_5", "star_5", "btn_5"}) {
        shapes.insert(silhouette(eng::generate_art(name)));
    }
    EXPECT_EQ(shapes.size(), 10u);
}

// The four parts of one skin have four shapes; one part of two skins differs.
TEST(RenderArt, BodyPartsOfASkin) {
    std::set<std::string> shapes;
    for (const char* part : {"hr_head_4", "hr_body_4", "hr_arm_4", "hr_foot_4"}) {
        shapes.insert(silhouette(eng::generate_art(part)));
    }
    EXPECT_EQ(shapes.size(), 4u);
    EXPECT_NE(fingerprint(eng::generate_art("hr_body_4")), fingerprint(eng::generate_art("hr_body_5")));
}

// The rules name hero tickets "Icon_Skinbox"; the shop and the packs show
// "icon_skin_ticket": both are the one ticket picture.
TEST(RenderArt, TheRulesHeroTicketIsTheShopsTicketPicture) {
    EXPECT_EQ(fingerprint(eng::generate_art("Icon_Skinbox")), fingerprint(eng::generate_art("icon_skin_ticket")));
}

// The two hulls, the box shut and open, and the promotion's rows are pictures apart.
TEST(RenderArt, DroneAndPosterPicturesDifferByPart) {
    std::set<std::string> seen;
    const char* names[] = {"drone_supply", "drone_gem", "drone_box_close", "drone_box_open", "promo_image",
                           "promo_1",      "promo_2",   "promo_3",         "promo_4",        "promo_5"};
    for (const char* name : names) seen.insert(fingerprint(eng::generate_art(name)));
    EXPECT_EQ(seen.size(), std::size(names));
}

TEST(RenderArt, SameNameSamePicture) {
    EXPECT_EQ(fingerprint(eng::generate_art("z17")), fingerprint(eng::generate_art("z17")));
}

}  // namespace

TEST(RenderArt, OnAndOffSwitchesReadApartGreenAndGrey) {
    // Mean colour of the opaque pixels.
    const auto mean = [](const eng::Image& img) {
        double sum[3] = {0, 0, 0};
        int n = 0;
        for (std::size_t i = 0; i + 3 < img.rgba.size(); i += 4) {
            if (img.rgba[i + 3] < 200) continue;
            for (int c = 0; c < 3; ++c) sum[c] += img.rgba[i + static_cast<std::size_t>(c)];
            ++n;
        }
        std::array<double, 3> m{};
        for (int c = 0; c < 3; ++c) m[static_cast<std::size_t>(c)] = n > 0 ? sum[c] / n : 0.0;
        return m;
    };
    const auto on = mean(eng::generate_art("Btn_On"));
    const auto off = mean(eng::generate_art("Btn_Off"));
    EXPECT_GT(on[1], on[0] + 40.0);  // green over red and blue
    EXPECT_GT(on[1], on[2] + 40.0);
    EXPECT_NEAR(off[0], off[1], 2.0);  // grey: no hue
    EXPECT_NEAR(off[1], off[2], 2.0);
}

TEST(RenderArt, AnEmptyStarIsAGreyOutlineAndAFullOneIsFilled) {
    // Opaque pixels, and how far from grey the most coloured of them is.
    const auto look = [](const eng::Image& img) {
        int opaque = 0, hue = 0;
        for (std::size_t i = 0; i + 3 < img.rgba.size(); i += 4) {
            if (img.rgba[i + 3] < 200) continue;
            ++opaque;
            const int r = img.rgba[i], g = img.rgba[i + 1], b = img.rgba[i + 2];
            hue = std::max(hue, std::max({r, g, b}) - std::min({r, g, b}));
        }
        return std::pair{opaque, hue};
    };
    const eng::Image empty = eng::generate_art("star_empty");
    const eng::Image full = eng::generate_art("star_full");
    const auto [empty_opaque, empty_hue] = look(empty);
    const auto [full_opaque, full_hue] = look(full);
    EXPECT_GT(empty_opaque, 0);
    EXPECT_LE(empty_hue, 12) << "grey, not a colour of its own";
    EXPECT_GT(full_opaque, 0);
    // Inside: see-through in the empty star (the middle and its upper arm), filled in the full one.
    for (const auto& [x, y] : {std::pair{32, 30}, std::pair{32, 18}}) {
        EXPECT_LT(empty.pixel(x, y).a, 40) << x << "," << y;
        EXPECT_GT(full.pixel(x, y).a, 200) << x << "," << y;
    }
    EXPECT_GT(full_hue, 40);
}

namespace {

// The picture with its lower-left quarter blanked: where a number painted
// into a corner would sit.
std::string without_corner(const eng::Image& img) {
    std::string out(img.rgba.begin(), img.rgba.end());
    for (int y = img.height / 2; y < img.height; ++y) {
        for (int x = 0; x < img.width / 2; ++x) {
            const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(img.width) + x) * 4u;
            out.replace(i, 4, 4, '\0');
        }
    }
    return out;
}

// Each stage map the tables may name (1..23, and a few past them) is a
// picture of its own: two maps never differ only by a mark in a corner.
TEST(RenderArt, EachStageMapIsAPictureOfItsOwnNotAnotherWithANumber) {
    std::set<std::string> pictures;
    for (int n = 1; n <= 24; ++n) {
        SCOPED_TRACE(n);
        const std::string name = "MAP_" + std::to_string(n);
        EXPECT_EQ(eng::art_family(name), ArtFamily::Mark);
        EXPECT_TRUE(pictures.insert(without_corner(eng::generate_art(name))).second);
    }
    // A name of no family still gets the generic badge.
    EXPECT_EQ(eng::art_family("MAPS"), ArtFamily::Generic);
}

// A bar's empty track is dark whatever its name's colours, and darker than any fill.
TEST(RenderArt, ABarsTrackIsDarkAndItsFillBright) {
    auto mean = [](const eng::Image& img) {
        double sum = 0.0;
        int n = 0;
        for (std::size_t i = 0; i + 3 < img.rgba.size(); i += 4) {
            if (img.rgba[i + 3] < 200) continue;
            sum += (img.rgba[i] + img.rgba[i + 1] + img.rgba[i + 2]) / 3.0;
            ++n;
        }
        return n > 0 ? sum / n : 0.0;
    };
    for (const char* track : {"bar_bg", "Gauge_bg", "hp_bar_bg"}) {
        SCOPED_TRACE(track);
        EXPECT_EQ(eng::art_family(track), ArtFamily::Bar);
        EXPECT_LT(mean(eng::generate_art(track)), 70.0);
        for (const char* fill : {"bar_fill", "bar_exp_fill", "hp_bar"}) {
            EXPECT_GT(mean(eng::generate_art(fill)), mean(eng::generate_art(track)) + 50.0) << fill;
        }
    }
}

// A poster's two title lines, each painted alone at the poster's size: the
// rows any ink of the first reaches end above the rows of the second, so the
// second's outline never cuts the first ("HERO" over "RAID" read "HFRO").
TEST(RenderArt, APostersTitleLinesInkNoCommonRow) {
    for (std::uint32_t variant = 0; variant < 6; ++variant) {
        const eng::Image poster = eng::generate_art("promo_" + std::to_string(variant));
        ASSERT_GT(poster.height, 0);
        std::array<std::pair<int, int>, 2> rows{};  // first and last inked row of each line
        for (int line = 0; line < 2; ++line) {
            eng::Image alone(poster.width, poster.height);
            eng::art::Painter p(alone);
            eng::art::paint_poster_title(p, variant, line);
            int first = -1, last = -1;
            for (int y = 0; y < alone.height; ++y) {
                for (int x = 0; x < alone.width; ++x) {
                    if (alone.rgba[(static_cast<std::size_t>(y) * alone.width + x) * 4 + 3] == 0) continue;
                    if (first < 0) first = y;
                    last = y;
                    break;
                }
            }
            ASSERT_GE(first, 0) << "variant " << variant << " line " << line << " paints nothing";
            rows[static_cast<std::size_t>(line)] = {first, last};
        }
        EXPECT_LT(rows[0].second, rows[1].first)
            << "variant " << variant << ": the first line inks rows " << rows[0].first << ".." << rows[0].second
            << ", the second from " << rows[1].first;
    }
}

}  // namespace
