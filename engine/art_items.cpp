/*
 * Draws the pictures of items, characters, buildings and interface icons out of simple shapes. As
 * a rule a number selects the form through a remainder, so large numbers repeat earlier forms, and
 * the Palette supplies the tint. Many painters use fixed coordinates for an image of 64 x 64,
 * while a few scale with the Painter's width and height. Shapes are laid from back to front,
 * usually a dark one first and a smaller, lighter one over it, so the order of the calls makes the
 * edges and hides the joints. The drone's parts differ: drone_part turns a name into a part,
 * drone_part_size gives its image size and paint_drone_part draws it.
 */
#include "engine/art_items.hpp"

#include <array>
#include <cmath>
#include <vector>

#include "engine/art_glyphs.hpp"

namespace eng::art {

namespace {

constexpr Rgba kWhite{255, 255, 255, 255};
// Used for the darkest details, such as pupils, muzzles and keyholes, and for edges around light
// shapes.
constexpr Rgba kInk{30, 28, 36, 255};
constexpr Rgba kMetal{92, 98, 112, 255};
constexpr Rgba kMetalDark{46, 48, 58, 255};
constexpr Rgba kWood{156, 98, 52, 255};
constexpr Rgba kFace{235, 190, 150, 255};
// The lobby drones' light metal and wood, for their templates' tints.
constexpr Rgba kHullEdge{70, 74, 86, 255};
constexpr Rgba kHullFace{234, 237, 243, 255};
constexpr Rgba kWoodEdge{118, 104, 92, 255};
constexpr Rgba kWoodFace{240, 232, 218, 255};
constexpr Rgba kWoodSeam{196, 184, 168, 255};
constexpr Rgba kStrap{150, 140, 128, 255};

// Coordinates in braces must be floats: a literal such as {33, 31} is accepted there, but an
// integer variable would be a narrowing conversion, which braces forbid.
float f(std::uint32_t v) { return static_cast<float>(v); }

// The shipped weapons' gun families by weapon number (the weapon table's
// names say the same: "Pistol P-1", "Revolver R-4", ...; guns 1 to 20 go from
// the quick families to the slow ones, guns 21 to 61 back from the slow to
// the quick as their damage rises: FAMILY_OF in tools/gen_content.py, which
// tests/content checks this against).
constexpr std::array<std::uint8_t, 62> kWeaponFamily = {0,  0, 0, 0, 1, 1, 1, 1, 3, 3, 3, 3, 3, 9, 9, 5, 5, 5, 7, 7, 10,
                                                        10, 7, 7, 5, 5, 9, 9, 3, 3, 3, 3, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0,
                                                        0,  4, 4, 4, 8, 2, 2, 6, 6, 3, 0, 0, 4, 8, 0, 8, 6, 6, 6, 11};

}  // namespace

int weapon_family(std::uint32_t n) {
    // Numbers past the table still get a family from 0 to 11: gun 62 gives 62 % 12 = 2, an SMG.
    // Number 0 has an entry of its own, the pistol.
    if (n < kWeaponFamily.size()) return kWeaponFamily[n];
    return static_cast<int>(n % 12u);
}

void paint_weapon(Painter& p, std::uint32_t n, const Palette& pal) {
    const Rgba accent = pal.main;
    // The guns point right and the accent from the palette marks the body of each one. Families 0
    // to 10 have their own case, and 11 is the default.
    switch (weapon_family(n)) {
        case 0:  // pistol
            p.rounded_rect(14, 18, 34, 10, 2, kMetalDark);
            // The accent is inset by 2 px on all four sides of the dark slide, which leaves an
            // even edge; other guns make their edges in the same way.
            p.rect(16, 20, 30, 6, accent);
            p.polygon({{18, 27}, {30, 27}, {27, 48}, {16, 48}}, kMetalDark);
            p.polygon({{20, 29}, {28, 29}, {25, 46}, {18, 46}}, pal.dark);
            p.ring({33, 31}, 5, 3, kMetalDark);
            break;
        case 1:  // revolver: long barrel, round cylinder, curved grip
            p.rect(30, 20, 28, 6, kMetalDark);
            p.rect(31, 21, 26, 4, kMetal);
            p.circle({27, 24}, 9, kMetalDark);
            p.circle({27, 24}, 7, accent);
            // i % 2 picks left or right and i < 2 picks upper or lower, so the four chambers stand
            // at the corners of a 7 x 6 rectangle around the cylinder's centre.
            for (int i = 0; i < 4; ++i)
                p.circle({27.0f + (i % 2 ? 3.5f : -3.5f), 24.0f + (i < 2 ? -3.0f : 3.0f)}, 1.6f, kInk);
            p.polygon({{16, 22}, {22, 28}, {20, 48}, {10, 46}, {12, 30}}, kWood);
            p.ring({30, 34}, 5, 3, kMetalDark);
            break;
        case 2:  // SMG: compact body, long magazine
            p.rounded_rect(12, 18, 36, 13, 3, kMetalDark);
            p.rect(14, 20, 32, 8, accent);
            p.rect(48, 22, 10, 5, kMetalDark);
            p.rect(27, 31, 7, 20, kMetalDark);
            p.polygon({{14, 29}, {22, 29}, {20, 42}, {13, 42}}, kMetalDark);
            p.rect(4, 21, 9, 4, kMetalDark);
            break;
        case 3:  // shotgun: double barrel, pump, wooden stock
            p.rect(18, 18, 42, 4, kMetalDark);
            p.rect(18, 23, 42, 4, kMetal);
            p.rounded_rect(34, 27, 16, 6, 2, kWood);
            p.polygon({{4, 24}, {20, 18}, {22, 30}, {6, 38}}, kWood);
            // The receiver comes last because it covers the place where both barrels, which start
            // at x = 18, meet the stock, which ends at x = 22.
            p.rect(18, 18, 14, 12, accent);
            break;
        case 4:  // assault rifle: curved magazine, stock, carry handle
            p.rect(4, 22, 14, 7, kMetalDark);
            p.rounded_rect(16, 19, 30, 11, 2, kMetalDark);
            p.rect(18, 21, 26, 6, accent);
            p.rect(46, 22, 16, 4, kMetalDark);
            p.polygon({{28, 30}, {35, 30}, {38, 46}, {31, 47}}, kMetalDark);
            p.stroke({{22, 17}, {26, 13}, {38, 13}, {40, 17}}, 1.6f, kMetalDark);
            break;
        case 5:  // sniper rifle: very long barrel, scope
            p.rect(22, 23, 40, 3, kMetalDark);
            p.rounded_rect(24, 11, 22, 7, 3, kInk);
            p.circle({24, 14.5f}, 3.5f, {120, 200, 255, 255});
            p.rect(33, 17, 3, 4, kInk);
            p.rounded_rect(12, 20, 22, 9, 2, accent);
            p.polygon({{2, 22}, {14, 20}, {14, 30}, {4, 34}}, kWood);
            // The two legs of the stand start 2 px apart under the barrel and spread to 10 px at
            // the bottom.
            p.stroke({{44, 26}, {40, 38}}, 1.2f, kMetalDark);
            p.stroke({{46, 26}, {50, 38}}, 1.2f, kMetalDark);
            break;
        case 6:  // machine gun: heavy body, ventilated barrel, box magazine, belt
            p.rounded_rect(12, 16, 32, 16, 3, kMetalDark);
            p.rect(14, 18, 28, 10, accent);
            p.rect(44, 20, 18, 7, kMetalDark);
            // The vents are at x = 48, 52, 56 and 60, inside the barrel that runs from 44 to 62.
            for (int i = 0; i < 4; ++i)
                p.circle({48.0f + 4.0f * f(static_cast<std::uint32_t>(i)), 23.5f}, 1.2f, kMetal);
            p.rect(20, 32, 14, 12, {80, 90, 60, 255});
            // The cartridges begin at y = 44, exactly the lower edge of the box at 32 + 12, so the
            // belt seems to hang out of it.
            for (int i = 0; i < 4; ++i)
                p.rect(22.0f + 3.0f * f(static_cast<std::uint32_t>(i)), 44.0f, 2.0f, 6.0f, {210, 170, 60, 255});
            break;
        case 7:  // grenade launcher: fat tube, big bore
            p.rounded_rect(14, 14, 40, 18, 8, kMetalDark);
            p.rounded_rect(16, 16, 36, 14, 7, accent);
            p.circle({54, 23}, 7, kMetalDark);
            // The black disc inside the dark one leaves a 2.5 px wall, which makes the tube look
            // hollow.
            p.circle({54, 23}, 4.5f, kInk);
            p.polygon({{22, 31}, {30, 31}, {28, 46}, {20, 46}}, kMetalDark);
            break;
        case 8: {  // laser rifle: sleek body with a glowing line and emitter fins
            p.polygon({{6, 26}, {14, 18}, {50, 18}, {60, 23}, {50, 28}, {14, 30}}, {220, 225, 235, 255});
            p.rect(14, 22, 38, 3, {80, 255, 230, 255});
            p.polygon({{50, 16}, {56, 12}, {56, 18}}, accent);
            p.polygon({{50, 30}, {56, 34}, {56, 28}}, accent);
            p.polygon({{22, 30}, {30, 30}, {27, 44}, {20, 44}}, kMetalDark);
            break;
        }
        case 9:  // plasma cannon: bulky, coil rings, glowing orb
            p.rounded_rect(8, 16, 40, 18, 6, kMetalDark);
            // The glow is painted before the orb, so the small bright disc stays crisp in front of
            // its own light.
            p.glow({52, 25}, 12, {120, 255, 160, 255});
            p.circle({52, 25}, 5, {200, 255, 220, 255});
            // The coils are 22 high against a body of 18, so they stand out 2 px above and below
            // it.
            for (int i = 0; i < 3; ++i)
                p.rect(20.0f + 8.0f * f(static_cast<std::uint32_t>(i)), 14.0f, 4.0f, 22.0f, accent);
            p.polygon({{16, 33}, {24, 33}, {22, 46}, {14, 46}}, kMetalDark);
            break;
        case 10:  // railgun: two rails with sparks between
            p.rect(14, 16, 48, 4, kMetalDark);
            p.rect(14, 28, 48, 4, kMetalDark);
            // The zigzag keeps between y = 20 and y = 27, the gap between the upper rail's lower
            // edge at 20 and the lower rail's upper edge at 28.
            p.stroke({{22, 20}, {26, 26}, {30, 21}, {34, 27}, {38, 21}, {42, 27}, {46, 22}, {50, 27}}, 1.2f,
                     {120, 210, 255, 255});
            p.rounded_rect(6, 16, 14, 16, 3, accent);
            p.polygon({{10, 31}, {18, 31}, {16, 46}, {8, 46}}, kMetalDark);
            break;
        default:  // flamethrower: tank below, nozzle, pilot flame
            p.rect(16, 20, 34, 7, kMetalDark);
            p.rect(50, 21, 6, 5, kMetal);
            p.polygon({{56, 23.5f}, {62, 18}, {63, 23.5f}, {62, 29}}, {255, 140, 30, 255});
            p.rounded_rect(18, 28, 22, 12, 6, accent);
            p.rect(20, 31, 18, 2, pal.light);
            p.polygon({{40, 27}, {46, 27}, {44, 42}, {38, 42}}, kMetalDark);
            break;
    }
    // This runs once the gun is complete, so the shading treats its parts as one object. A case
    // that returned instead of breaking would come out flat.
    p.shade_vertical(1.12f, 0.85f);
}

void paint_zombie(Painter& p, std::uint32_t n, const Palette& pal) {
    // Eleven kinds repeat within each tier and four tiers follow one another, so pictures repeat
    // after 44 numbers. n = 34 gives 33 % 11 = 0 and 33 / 11 = 3, a plain body in the last tier.
    // Zero is tested first because n - 1 would wrap round to a huge unsigned value.
    const std::uint32_t kind = n == 0 ? 0u : (n - 1u) % 11u;
    const std::uint32_t tier = n == 0 ? 0u : ((n - 1u) / 11u) % 4u;
    // Tiers: plain, mutant (purple), alpha (red eyes, darker), omega (ashen with glowing eyes).
    static constexpr Rgba kSkin[4] = {
        {130, 175, 100, 255}, {150, 130, 190, 255}, {110, 150, 80, 255}, {150, 150, 160, 255}};
    static constexpr Rgba kEyes[4] = {
        {250, 240, 200, 255}, {255, 120, 255, 255}, {255, 40, 30, 255}, {120, 255, 255, 255}};
    const Rgba skin = kSkin[tier];
    const Rgba shade = scale_rgb(skin, 0.6f);
    const Rgba shirt = pal.main;
    float head_r = 11.0f;
    Vec2 head{32, 17};
    float body_w = 22.0f;
    if (kind == 3 || kind == 10) {  // brute, giant: big
        // The body grows from 22 to 32 while the head shrinks from 11 to 10; the changed
        // proportion is what makes these two look big.
        body_w = 32.0f;
        head_r = 10.0f;
    }
    if (kind == 1) head = {36, 17};  // runner leans forward
    // The crawler is a complete picture of its own and returns early. The rest of the function
    // assumes a standing figure with its head at `head`, so none of it, the tier's scars included,
    // applies here.
    if (kind == 2) {                 // crawler: low on the ground
        p.rounded_rect(12, 38, 40, 14, 6, shirt);
        p.circle({16, 40}, 10, shade);
        p.circle({16, 40}, 9, skin);
        p.stroke({{14, 50}, {6, 58}}, 3, skin);
        p.stroke({{26, 52}, {20, 60}}, 3, skin);
        p.circle({12, 38}, 2.2f, kEyes[tier]);
        p.circle({19, 38}, 2.2f, kEyes[tier]);
        p.rect(10, 44, 10, 2.5f, kInk);
        p.rect(44, 50, 10, 4, shade);
        return;
    }
    // Keeps the torso centred on x = 32 for either width: it starts at 21 for a normal body and at
    // 16 for a big one. Arms, hem and belt are placed from bx so that they follow.
    const float bx = 32.0f - body_w * 0.5f;
    // Legs, torso, arms reaching towards the hero on the left.
    p.stroke({{27, 46}, {24, 61}}, 3.5f, scale_rgb(shirt, 0.5f));
    p.stroke({{37, 46}, {40, 61}}, 3.5f, scale_rgb(shirt, 0.5f));
    p.rounded_rect(bx, 27, body_w, 22, 5, scale_rgb(shirt, 0.7f));
    p.rounded_rect(bx + 2, 28, body_w - 4, 19, 4, shirt);
    p.polygon({{bx + 4, 47}, {bx + 8, 42}, {bx + 12, 47}}, scale_rgb(shirt, 0.5f));  // torn hem
    // The arms start inside the torso and are drawn over it, at slightly different heights, so
    // that both can be seen.
    p.stroke({{bx + 2, 32}, {6, 30}}, 3.2f, skin);
    p.stroke({{bx + 4, 38}, {8, 38}}, 3.2f, skin);
    // This first switch adds what belongs under the head. The drool starts at head.y + 8, inside
    // the head's circle, so the head painted later hides its upper end and it seems to run from
    // the mouth.
    switch (kind) {
        case 4:  // spitter: green drool
            p.stroke({{head.x - 4, head.y + 8}, {head.x - 6, head.y + 18}}, 2.0f, {120, 230, 60, 255});
            break;
        case 6:  // bomber: a belt of red charges
            // With the usual bx of 21 the charges start at x = 24, 30 and 36, each 5 wide, and end
            // at 41, inside the shirt.
            for (int i = 0; i < 3; ++i)
                p.rounded_rect(bx + 3 + 6.0f * f(static_cast<std::uint32_t>(i)), 38, 5, 8, 2, {210, 40, 30, 255});
            break;
        case 8:  // doctor: white coat with a red cross
            // The coat has the same rectangle as the shirt, so it covers the palette colour and
            // the torn hem completely. The cross has to follow it.
            p.rounded_rect(bx + 2, 28, body_w - 4, 19, 4, {235, 235, 240, 255});
            p.rect(30, 32, 4, 10, {220, 30, 30, 255});
            p.rect(27, 35, 10, 4, {220, 30, 30, 255});
            break;
        case 9:  // butcher: apron and cleaver
            p.rect(bx + 4, 32, body_w - 8, 16, {220, 220, 210, 255});
            p.rect(bx + 6, 40, 6, 3, {170, 20, 20, 255});
            p.rect(2, 24, 8, 7, {200, 200, 210, 255});
            p.rect(8, 29, 2, 6, kWood);
            break;
        default: break;
    }
    // The head goes over the torso, which begins at y = 27, while the shaded disc reaches down to
    // 17 + 12.5 = 29.5; there is no neck to draw.
    p.circle(head, head_r + 1.5f, shade);
    p.circle(head, head_r, skin);
    // The second switch holds what lies on the face or above it and therefore has to wait until
    // the head is painted.
    switch (kind) {
        case 5:  // screamer: wide open mouth
            p.circle({head.x - 2, head.y + 5}, 4.5f, kInk);
            break;
        case 7:  // soldier: helmet
            // The dome is the part of a disc, 3 px larger than the head, that lies above head.y -
            // 1. The head's position and radius are captured by value, so the shape follows a head
            // that was moved or resized above.
            p.fill(
                [head, head_r](float x, float y) {
                    return y <= head.y - 1.0f &&
                           (x - head.x) * (x - head.x) + (y - head.y) * (y - head.y) <= (head_r + 3) * (head_r + 3);
                },
                {80, 100, 60, 255});
            // The brim is as wide as the dome's disc, twice head_r + 3, and covers its straight
            // lower edge.
            p.rect(head.x - head_r - 3, head.y - 2, head_r * 2 + 6, 2.5f, {60, 76, 44, 255});
            break;
        case 8:  // doctor: head mirror
            p.circle({head.x, head.y - head_r + 2}, 3.5f, {200, 220, 240, 255});
            break;
        case 10:  // giant: heavy brow
            p.rect(head.x - head_r, head.y - 5, head_r * 2, 3, shade);
            break;
        default: break;
    }
    // The screamer already has its open mouth, so the usual mouth with two teeth is left out.
    if (kind != 5) {
        p.polygon(
            {{head.x - 7, head.y + 4}, {head.x + 5, head.y + 3}, {head.x + 4, head.y + 7}, {head.x - 6, head.y + 8}},
            kInk);
        p.rect(head.x - 4, head.y + 4, 2, 2, kWhite);
        p.rect(head.x + 1, head.y + 4, 2, 2, kWhite);
    }
    // Dark sockets go under the coloured eyes. The right eye is a little smaller and higher than
    // the left, which makes the face uneven, and the eye colour shows the tier.
    p.circle({head.x - 5, head.y - 2}, 3.0f, kInk);
    p.circle({head.x + 4, head.y - 1.5f}, 2.6f, kInk);
    p.circle({head.x - 5, head.y - 2}, 1.8f, kEyes[tier]);
    p.circle({head.x + 4, head.y - 1.5f}, 1.5f, kEyes[tier]);
    // Mutations from the second tier on: scars and stitches.
    for (std::uint32_t t = 0; t < tier; ++t)
        p.rect(head.x + 3 + 2.5f * f(t), head.y - head_r + 2, 1.5f, 5, {120, 20, 20, 255});
}

void paint_boss_zombie(Painter& p, std::uint32_t n, const Palette& pal) {
    // 34 + k lands in the fourth tier with kind k, because (33 + k) / 11 = 3 for k from 0 to 10.
    // For n = 13 the remainder is 2, so 3 is added instead: 37 gives kind 36 % 11 = 3, the brute.
    paint_zombie(p, 34u + (n % 11u == 2u ? 3u : n % 11u), pal);  // the omega tier, never the low crawler
    // The crown is painted after the whole zombie, so that it covers the top of the head. Its
    // place is fixed around x = 32 and does not follow `head`.
    p.polygon({{21, 8}, {24, 0}, {28, 6}, {32, 0}, {36, 6}, {40, 0}, {43, 8}}, {250, 200, 40, 255});
    p.rect(21, 7, 22, 3, {200, 145, 20, 255});
}

void paint_skin(Painter& p, std::uint32_t n, const Palette& pal) {
    // Shoulders first, dark and then main, so that the head painted afterwards rests on them.
    p.polygon({{12, 58}, {18, 38}, {46, 38}, {52, 58}}, pal.dark);
    p.polygon({{14, 57}, {20, 40}, {44, 40}, {50, 57}}, pal.main);
    p.rect(30, 40, 4, 17, pal.light);
    // One number in five gets the darker face. This remainder is independent of the one for
    // headgear, so the pairing of face and hat repeats after 5 * 8 = 40 numbers.
    const Rgba face = n % 5u == 3u ? Rgba{190, 140, 100, 255} : kFace;
    p.circle({32, 25}, 13, scale_rgb(face, 0.7f));
    p.circle({32, 25}, 11.5f, face);
    p.circle({27.5f, 26}, 1.6f, kInk);
    p.circle({36.5f, 26}, 1.6f, kInk);
    p.rect(29, 31, 6, 1.5f, scale_rgb(face, 0.6f));
    // Headgear by number: cap, helmet, hair, cowboy hat, hood, bandana, visor, crown.
    const Rgba hat = pal.dark;
    // Headgear is painted last because it has to cover part of the head.
    switch (n % 8u) {
        case 0:
            p.rounded_rect(19, 10, 26, 9, 4, hat);
            p.rect(30, 16, 18, 3, hat);
            break;
        case 1:
            // The helmet is the upper half of a disc of radius 15 around (32, 22). It spans x 17
            // to 47 and y 7 to 22, and the last four numbers of the call, 16, 6, 48 and 23, frame
            // exactly that, so they need to change with it.
            p.fill([](float x,
                      float y) { return y <= 22.0f && (x - 32) * (x - 32) + (y - 22) * (y - 22) <= 15.0f * 15.0f; },
                   hat, 16, 6, 48, 23);
            break;
        case 2:
            p.polygon({{19, 22}, {22, 10}, {30, 14}, {36, 8}, {44, 14}, {45, 24}, {40, 17}, {26, 17}},
                      {90, 55, 30, 255});
            break;
        case 3:
            p.rounded_rect(10, 15, 44, 4, 2, hat);
            p.rounded_rect(20, 4, 24, 13, 4, hat);
            p.rect(20, 13, 24, 2, pal.light);
            break;
        case 4:
            p.fill(
                [](float x, float y) {
                    // d is the squared distance from the middle of the face. Keeping 12.5 to 17
                    // gives a band that begins just inside the face's 13 px edge, so no gap shows
                    // between them, and the limit on y leaves the hood open under the chin.
                    const float d = (x - 32) * (x - 32) + (y - 25) * (y - 25);
                    return d <= 17.0f * 17.0f && d >= 12.5f * 12.5f && y < 34.0f;
                },
                hat, 14, 6, 50, 34);
            break;
        case 5:
            p.rect(19, 14, 26, 6, {200, 40, 40, 255});
            p.polygon({{44, 16}, {52, 12}, {50, 22}}, {200, 40, 40, 255});
            break;
        case 6:
            p.rounded_rect(19, 20, 26, 6, 3, {40, 50, 70, 255});
            p.rect(21, 21, 22, 3, {120, 220, 255, 255});
            break;
        default:
            p.polygon({{20, 16}, {22, 6}, {27, 12}, {32, 4}, {37, 12}, {42, 6}, {44, 16}}, {240, 200, 50, 255});
            break;
    }
}

void paint_material(Painter& p, std::uint32_t n, const Palette& pal) {
    // The number picks one of six shapes and the palette tells apart materials of the same shape,
    // so 1 and 7 are both ore nuggets.
    switch (n % 6u) {
        case 0: {  // crystal
            // Outer and inner radius are the same, so the star has no notches and becomes a plain
            // convex outline. Drawing it at 24 and again at 20 leaves a dark border of 4 px.
            std::vector<Vec2> hex = star_shape({32, 30}, 24, 24, 6, 0.5235988f);
            p.polygon(hex, pal.dark);
            std::vector<Vec2> inner = star_shape({32, 30}, 20, 20, 6, 0.5235988f);
            p.polygon(inner, pal.main);
            p.polygon({{32, 12}, {44, 24}, {32, 30}, {20, 24}}, pal.light);
            break;
        }
        case 1:  // ore nugget with specks
            // The rock keeps one fixed colour and just the specks take the palette, unlike the
            // other shapes, whose largest parts are tinted.
            p.polygon({{12, 40}, {16, 22}, {30, 12}, {48, 18}, {54, 36}, {40, 50}, {20, 50}}, {100, 90, 80, 255});
            p.circle({26, 28}, 5, pal.main);
            p.circle({40, 34}, 4, pal.main);
            p.circle({32, 42}, 3, pal.light);
            break;
        case 2:  // ingot
            p.polygon({{8, 44}, {16, 26}, {48, 26}, {56, 44}}, pal.dark);
            // The upper face is light and the front is main, and the dark outline underneath shows
            // between them as the edge.
            p.polygon({{16, 28}, {48, 28}, {44, 36}, {20, 36}}, pal.light);
            p.polygon({{10, 43}, {20, 37}, {44, 37}, {54, 43}}, pal.main);
            break;
        case 3:  // vial
            p.rect(27, 8, 10, 10, {200, 210, 220, 255});
            p.rect(25, 6, 14, 4, kWood);
            p.circle({32, 36}, 16, {220, 230, 240, 255});
            // The liquid is centred 2 px lower than the glass, so 5 px of glass stay visible above
            // it and just 1 px below.
            p.circle({32, 38}, 13, pal.main);
            p.circle({27, 32}, 3, pal.light);
            break;
        case 4:  // gear
            p.polygon(star_shape({32, 30}, 24, 18, 8), pal.dark);
            p.circle({32, 30}, 17, pal.main);
            // A disc in the dark colour of the teeth stands for the hole; the image itself is not
            // cut through.
            p.circle({32, 30}, 7, pal.dark);
            break;
        default:  // rune stone
            p.rounded_rect(12, 10, 40, 42, 12, {110, 110, 120, 255});
            p.rounded_rect(15, 13, 34, 36, 10, {140, 140, 150, 255});
            p.stroke({{24, 22}, {32, 40}, {40, 22}}, 2.5f, pal.main);
            p.stroke({{26, 30}, {38, 30}}, 2.0f, pal.light);
            break;
    }
}

void paint_relic(Painter& p, std::uint32_t n, const Palette& pal) {
    const Rgba gold{225, 180, 60, 255};
    // Gold is the same for all four forms, and the palette colours the part that tells relics of
    // one form apart, such as the shield's face or the stone.
    switch (n % 4u) {
        case 0:  // shield
            p.polygon({{10, 8}, {54, 8}, {52, 32}, {32, 54}, {12, 32}}, scale_rgb(gold, 0.6f));
            p.polygon({{14, 12}, {50, 12}, {48, 31}, {32, 49}, {16, 31}}, pal.main);
            p.polygon(star_shape({32, 28}, 10, 4.5f, 5), gold);
            break;
        case 1:  // amulet
            p.stroke({{16, 6}, {32, 22}, {48, 6}}, 1.8f, gold);
            // Three gold and coloured discs of radius 17, 14 and 9 make a rim, a setting and a
            // stone; they have to be painted from the largest to the smallest.
            p.circle({32, 34}, 17, scale_rgb(gold, 0.7f));
            p.circle({32, 34}, 14, gold);
            p.circle({32, 34}, 9, pal.main);
            p.circle({29, 31}, 3, pal.light);
            break;
        case 2:  // idol
            p.rounded_rect(20, 8, 24, 20, 8, pal.main);
            p.rect(18, 28, 28, 20, pal.dark);
            p.rect(14, 48, 36, 6, gold);
            p.circle({27, 17}, 2.5f, gold);
            p.circle({37, 17}, 2.5f, gold);
            break;
        default:  // chalice
            p.fill(
                [](float x, float y) {
                    // The cup is 18 wide to either side of x = 32 at the top and narrows by half a
                    // pixel per row, to 18 - 20 * 0.5 = 8 at y = 30.
                    return y >= 10.0f && y <= 30.0f && std::fabs(x - 32.0f) <= 18.0f - (y - 10.0f) * 0.5f;
                },
                gold, 10, 10, 54, 31);
            p.rect(30, 30, 4, 14, gold);
            p.rounded_rect(20, 44, 24, 6, 3, gold);
            p.circle({32, 18}, 5, pal.main);
            break;
    }
}

void paint_rank(Painter& p, std::uint32_t n, const Palette& pal) {
    // Metal of the rank: copper, iron, bronze, silver, gold, platinum, ... then bright colours.
    static constexpr Rgba kMetalOf[6] = {{190, 110, 60, 255},  {150, 150, 160, 255}, {170, 120, 50, 255},
                                         {215, 220, 230, 255}, {240, 200, 60, 255},  {200, 240, 250, 255}};
    // Ranks 1 to 6 have a fixed metal. Zero and anything above 6 take the palette's main colour,
    // and the range test also protects the array index.
    const Rgba metal = n >= 1u && n <= 6u ? kMetalOf[n - 1u] : pal.main;
    // The two ribbons cross above the medal and are painted first, so the disc, whose top is at y
    // = 18, hides their ends at 24.
    p.polygon({{20, 4}, {30, 4}, {34, 24}, {24, 24}}, pal.dark);
    p.polygon({{44, 4}, {34, 4}, {30, 24}, {40, 24}}, pal.main);
    p.circle({32, 38}, 20, scale_rgb(metal, 0.6f));
    p.circle({32, 38}, 17, metal);
    // The number of stars runs from 1 to 5 and starts again: rank 5 has five, rank 6 has one, and
    // rank 7 gives 6 % 5 + 1 = 2. Rank 0 is handled apart, because 0 - 1 would wrap.
    const int stars = static_cast<int>(n == 0 ? 1u : ((n - 1u) % 5u) + 1u);
    for (int i = 0; i < stars; ++i) {
        // Subtracting half of stars - 1 centres the row on x = 32: three stars stand at 25.5, 32
        // and 38.5, a single one at 32.
        const float x = 32.0f + (static_cast<float>(i) - static_cast<float>(stars - 1) * 0.5f) * 6.5f;
        p.polygon(star_shape({x, 38}, 4.5f, 2.0f, 5), kWhite);
    }
}

void paint_drone(Painter& p, std::uint32_t n, const Palette& pal) {
    // The arms come before the body, which then covers their inner ends at x = 26 and x = 38.
    p.stroke({{10, 22}, {26, 30}}, 2.0f, kMetalDark);
    p.stroke({{54, 22}, {38, 30}}, 2.0f, kMetalDark);
    // The same rotor is drawn at both arm tips; x is its hub, and the blades reach 10 px to either
    // side.
    for (float x : {10.0f, 54.0f}) {
        p.rounded_rect(x - 10, 18, 20, 4, 2, {200, 210, 220, 200});
        p.circle({x, 22}, 2.5f, kMetalDark);
    }
    p.rounded_rect(20, 26, 24, 14, 6, pal.dark);
    p.rounded_rect(22, 27, 20, 10, 5, pal.main);
    p.circle({32, 40}, 5, kInk);
    p.circle({32, 40}, 2.5f, {255, 80, 60, 255});
    // Its weapon by number: a gun, a claw, a dish, a pod.
    switch (n % 4u) {
        case 0: p.rect(32, 44, 14, 3, kMetalDark); break;
        case 1: p.stroke({{28, 44}, {26, 52}, {30, 56}}, 1.8f, kMetalDark); break;
        case 2: p.ring({32, 52}, 7, 5, kMetalDark); break;
        default: p.rounded_rect(24, 44, 16, 8, 4, pal.light); break;
    }
}

namespace {

// 130 x 42: the hull's middle is the drone's centre and its rotors stand on
// masts 55 px to either side, so they meet the rotor parts above its top edge.
void paint_hull(Painter& p, bool gem) {
    for (float mast : {10.0f, 120.0f}) {
        // The masts lean outwards from a root inside the hull, at 34 on the left and 96 on the
        // right. 65 is the middle of the 130 px image.
        const float root = mast < 65.0f ? 34.0f : 96.0f;
        // Masts and clamp are painted before the hull, which spans x 22 to 108 and y 7 to 34, so
        // it hides the roots at y = 17 and the clamp's upper bar.
        p.stroke({{root, 17}, {mast, 4}}, 2.6f, kHullEdge);
        p.stroke({{root, 17}, {mast, 4}}, 1.2f, {190, 195, 205, 255});
        p.circle({mast, 4}, 4.0f, kHullEdge);
        p.circle({mast, 4}, 2.0f, {200, 205, 215, 255});
    }
    // The clamp that holds the box under the belly.
    p.rect(48, 30, 34, 6, kHullEdge);
    // The two jaws leave 24 px free between them, from x = 53 to x = 77, and end at the lower edge
    // of the 42 px image.
    p.rect(48, 34, 5, 8, kHullEdge);
    p.rect(77, 34, 5, 8, kHullEdge);
    p.rounded_rect(22, 7, 86, 27, 12, kHullEdge);
    p.rounded_rect(24, 9, 82, 23, 10.5f, kHullFace);
    p.rounded_rect(27, 24, 76, 6, 3, {178, 183, 195, 255});  // belly band
    p.rounded_rect(32, 10, 62, 5, 2.5f, {255, 255, 255, 170});
    // The cockpit at the front (it flies left), a lamp at the tail.
    p.rounded_rect(27, 12, 20, 11, 5, {36, 52, 80, 255});
    p.rounded_rect(30, 13.5f, 8, 3, 1.5f, {160, 205, 240, 255});
    p.glow({103, 19}, 6.0f, {255, 90, 70, 150});
    p.circle({103, 19}, 2.4f, {255, 80, 60, 255});
    if (gem) {
        // The gem is built around c, a dark outline first and then the blue body about 2 px inside
        // it, so moving c moves the whole emblem.
        const Vec2 c{70, 19};
        p.polygon({{c.x - 9, c.y - 4}, {c.x - 5, c.y - 9}, {c.x + 5, c.y - 9}, {c.x + 9, c.y - 4}, {c.x, c.y + 9}},
                  kHullEdge);
        p.polygon(
            {{c.x - 7, c.y - 4}, {c.x - 4, c.y - 7.5f}, {c.x + 4, c.y - 7.5f}, {c.x + 7, c.y - 4}, {c.x, c.y + 6.5f}},
            {120, 215, 255, 255});
        // One lighter triangle at the upper left acts as a lit facet and gives the flat shape some
        // depth.
        p.polygon({{c.x - 7, c.y - 4}, {c.x, c.y - 4}, {c.x - 4, c.y - 7.5f}}, {220, 245, 255, 255});
    } else {
        // The cargo hatch with its slats and a stencilled stripe.
        p.rounded_rect(56, 12, 34, 11, 2, {96, 100, 112, 255});
        // The slats start at x = 59, 67, 75 and 83, so the last one ends at 87, 3 px before the
        // hatch does; the first starts 3 px after it.
        for (int i = 0; i < 4; ++i)
            p.rect(59.0f + 8.0f * f(static_cast<std::uint32_t>(i)), 14, 4, 7, {200, 204, 214, 255});
        p.rect(52, 12, 2.5f, 11, {240, 190, 60, 255});
    }
}

// 120 x 16: the blades a blur around the hub, edged dark so they read over
// a dark panel as well as a light sky.
void paint_rotor(Painter& p) {
    // An ellipse around (60, 8), the middle of the 120 x 16 image, with half axes 59 and 6: a
    // point is inside when the sum of the scaled squares is at most 1.
    const auto disc = [](float x, float y) {
        return (x - 60) * (x - 60) / (59.0f * 59.0f) + (y - 8) * (y - 8) / 36.0f <= 1.0f;
    };
    p.fill(disc, {40, 44, 54, 110});
    // The light ellipse has half axes 56 and about 4.5, so a dark border of 3 px at the ends and
    // 1.5 px above and below is left.
    p.fill([](float x, float y) { return (x - 60) * (x - 60) / (56.0f * 56.0f) + (y - 8) * (y - 8) / 20.0f <= 1.0f; },
           {235, 238, 246, 130});
    // The blade is a thin shape tilted from the upper left to the lower right; drawn in dark and
    // then slightly smaller in light, it keeps an edge against the blur.
    p.polygon({{2, 6}, {60, 5}, {118, 10}, {60, 11}}, kHullEdge);
    p.polygon({{6, 6.8f}, {60, 6}, {114, 9.2f}, {60, 10}}, {215, 220, 230, 255});
    p.circle({60, 8}, 5.5f, kHullEdge);
    p.circle({60, 8}, 2.5f, {190, 195, 205, 255});
}

// 62 x 50: a crate with its lid shut, two straps, a latch, and the tab the
// drone's clamp grips.
void paint_box_shut(Painter& p) {
    // The tab goes first. The lid starts at y = 5 and covers its last 2 px, so it seems fixed
    // beneath the lid.
    p.rect(25, 0, 12, 7, kHullEdge);
    p.rounded_rect(3, 13, 56, 36, 3, kWoodEdge);
    p.rounded_rect(5, 15, 52, 32, 2, kWoodFace);
    p.rect(5, 25.5f, 52, 1.5f, kWoodSeam);
    p.rect(5, 36.5f, 52, 1.5f, kWoodSeam);
    p.rounded_rect(1, 5, 60, 11, 3, kWoodEdge);
    p.rounded_rect(3, 7, 56, 7, 2, {252, 247, 236, 255});
    // The straps run from the lid's top at y = 5 to the bottom at 49 and come after both parts, so
    // that they hold lid and crate together; the latch then lies between them.
    p.rect(12, 5, 6, 44, kStrap);
    p.rect(44, 5, 6, 44, kStrap);
    p.rounded_rect(25, 11, 12, 11, 2, {90, 84, 80, 255});
    p.rounded_rect(27, 13, 8, 7, 1.5f, {250, 215, 90, 255});
    p.rect(30.5f, 15, 1.5f, 3, kInk);
}

// 70 x 42: the same crate open, its lid tipped back, light spilling out.
void paint_box_open(Painter& p) {
    p.polygon({{7, 13}, {13, 1}, {57, 1}, {63, 13}}, kWoodEdge);  // the lid's underside
    p.polygon({{10, 12}, {15, 3}, {55, 3}, {60, 12}}, kWoodSeam);
    p.rounded_rect(6, 14, 58, 27, 3, kWoodEdge);
    p.rounded_rect(8, 16, 54, 23, 2, kWoodFace);
    p.rect(8, 27, 54, 1.5f, kWoodSeam);
    p.rounded_rect(9, 11, 52, 7, 2, {54, 46, 42, 255});  // the opening
    // The light follows the dark opening, so that it brightens the opening and the inside of the
    // lid behind it. The straps come last and stay clear of the glow.
    p.glow({35, 12}, 22.0f, {255, 245, 190, 170});
    for (const Vec2 c : {Vec2{24, 6}, Vec2{44, 4}, Vec2{35, 9}})
        p.polygon(star_shape(c, 4.0f, 1.2f, 4), {255, 255, 240, 255});
    p.rect(15, 14, 6, 27, kStrap);
    p.rect(49, 14, 6, 27, kStrap);
}

}  // namespace

namespace {

// Each part's image has the proportions of its sprite in the templates.
struct PartImage {
    // A view of a string literal, which lasts as long as the program, so the table needs no
    // storage for the names.
    std::string_view name;
    DronePart part;
    int width, height;
};
// One row per drawable part, used to find a part by name and to give its size. The sizes have to
// match the fixed coordinates in the painters: paint_rotor, for example, is centred on (60, 8) and
// needs 120 x 16.
constexpr PartImage kPartImages[] = {
    {"drone_supply", DronePart::Hull, 130, 42},     {"drone_gem", DronePart::GemHull, 130, 42},
    {"drone_rotor", DronePart::Rotor, 120, 16},     {"drone_box_close", DronePart::BoxClose, 62, 50},
    {"drone_box_open", DronePart::BoxOpen, 70, 42},
};

}  // namespace

DronePart drone_part(std::string_view name) {
    // A plain search is enough for a table this short. The whole name has to match; a name that is
    // not listed gives None.
    for (const PartImage& i : kPartImages)
        if (i.name == name) return i.part;
    return DronePart::None;
}

void drone_part_size(DronePart part, int& width, int& height) {
    // For None nothing matches and both outputs keep the values they came in with, so the caller
    // should set them beforehand or check the part first.
    for (const PartImage& i : kPartImages) {
        if (i.part != part) continue;
        width = i.width;
        height = i.height;
    }
}

void paint_drone_part(Painter& p, DronePart part) {
    // The two hulls share one painter that differs in the emblem on the side. None leaves the
    // image as it was.
    switch (part) {
        case DronePart::Hull: paint_hull(p, false); break;
        case DronePart::GemHull: paint_hull(p, true); break;
        case DronePart::Rotor: paint_rotor(p); break;
        case DronePart::BoxClose: paint_box_shut(p); break;
        case DronePart::BoxOpen: paint_box_open(p); break;
        case DronePart::None: break;
    }
}

void paint_robot(Painter& p, std::uint32_t n, const Palette& pal) {
    p.rounded_rect(18, 8, 28, 20, 5, pal.dark);
    p.rounded_rect(20, 10, 24, 16, 4, pal.main);
    p.rect(22, 15, 20, 5, kInk);
    p.circle({27, 17.5f}, 2, {255, 60, 40, 255});
    p.circle({37, 17.5f}, 2, {255, 60, 40, 255});
    p.rect(31, 2, 2, 6, kMetalDark);
    p.circle({32, 3}, 2.5f, {255, 220, 60, 255});
    p.rounded_rect(14, 30, 36, 22, 5, kMetalDark);
    p.rounded_rect(17, 33, 30, 16, 4, pal.light);
    // The number moves both arms inwards by 0, 1 or 2 px: n = 2 puts the left one at x = 10 and
    // the right one at 48, so the figure stays symmetrical. Apart from the palette this is all
    // that varies.
    p.rect(8 + f(n % 3u), 32, 6, 18, kMetal);
    p.rect(50 - f(n % 3u), 32, 6, 18, kMetal);
    p.rect(20, 52, 8, 10, kMetalDark);
    p.rect(36, 52, 8, 10, kMetalDark);
}

void paint_base(Painter& p, std::uint32_t n, const Palette& pal) {
    // The ground is laid first and the buildings stand on its upper edge at y = 52.
    p.rect(2, 52, 60, 10, {110, 90, 60, 255});
    // Eight forms repeat. The fortress is the default and answers to the remainder 0, so bases 0,
    // 8 and 16 all get it.
    switch (n % 8u) {
        case 1:  // camp tent
            p.polygon({{8, 52}, {32, 14}, {56, 52}}, pal.main);
            p.polygon({{26, 52}, {32, 34}, {38, 52}}, kInk);
            break;
        case 2:  // gas station: roof on posts, a pump
            p.rect(6, 16, 52, 6, pal.main);
            p.rect(10, 22, 4, 30, kMetal);
            p.rect(50, 22, 4, 30, kMetal);
            p.rounded_rect(26, 32, 12, 20, 2, {220, 60, 50, 255});
            p.rect(28, 35, 8, 5, kWhite);
            break;
        case 3:  // house
            p.polygon({{6, 30}, {32, 10}, {58, 30}}, pal.dark);
            p.rect(12, 30, 40, 22, pal.main);
            p.rect(28, 38, 8, 14, kWood);
            p.rect(16, 34, 8, 7, {180, 220, 255, 255});
            break;
        case 4:  // bunker
            // The bunker is the upper half of a disc of radius 26 centred on the ground line, so
            // its top is at y = 26. The numbers after the colour frame that area.
            p.fill([](float x,
                      float y) { return y <= 52.0f && (x - 32) * (x - 32) + (y - 52) * (y - 52) <= 26.0f * 26.0f; },
                   {110, 120, 100, 255}, 6, 26, 58, 53);
            p.rect(20, 38, 24, 4, kInk);
            p.rect(14, 48, 36, 4, pal.main);
            break;
        case 5:  // factory
            p.rect(8, 28, 48, 24, pal.main);
            // Each tooth of the roof rises slowly and then drops straight down at x = 20, 32 and
            // 44, which gives the saw shape of factory roofs.
            p.polygon({{8, 28}, {20, 18}, {20, 28}, {32, 18}, {32, 28}, {44, 18}, {44, 28}}, pal.dark);
            p.rect(46, 8, 6, 20, kMetalDark);
            p.glow({49, 6}, 6, {200, 200, 200, 200});
            break;
        case 6:  // castle
            p.rect(10, 24, 44, 28, {150, 150, 160, 255});
            // The five merlons are 9.5 px apart, so the last one ends at 10 + 38 + 6 = 54, flush
            // with the right edge of the wall.
            for (int i = 0; i < 5; ++i)
                p.rect(10.0f + 9.5f * f(static_cast<std::uint32_t>(i)), 18, 6, 6, {150, 150, 160, 255});
            p.rounded_rect(26, 34, 12, 18, 6, kWood);
            p.rect(30, 6, 2, 14, kMetalDark);
            p.polygon({{32, 6}, {42, 9}, {32, 12}}, pal.main);
            break;
        case 7:  // watch tower
            p.rect(24, 20, 16, 32, kWood);
            p.rect(18, 12, 28, 8, pal.main);
            p.polygon({{16, 12}, {32, 2}, {48, 12}}, pal.dark);
            p.stroke({{24, 52}, {16, 60}}, 2, kWood);
            p.stroke({{40, 52}, {48, 60}}, 2, kWood);
            break;
        default:  // fortress
            p.rect(4, 26, 56, 26, {120, 110, 100, 255});
            // Seven merlons at steps of 8.5: the last one ends at 4 + 51 + 5 = 60, again flush
            // with the wall. A change of count or width needs a new step.
            for (int i = 0; i < 7; ++i)
                p.rect(4.0f + 8.5f * f(static_cast<std::uint32_t>(i)), 20, 5, 6, {120, 110, 100, 255});
            p.rect(22, 14, 20, 38, pal.main);
            p.rect(28, 38, 8, 14, kInk);
            break;
    }
}

void paint_chest(Painter& p, std::uint32_t n) {
    // Wood, iron, gold, then a glowing purple chest.
    static constexpr Rgba kBody[4] = {
        {150, 95, 50, 255}, {120, 125, 140, 255}, {210, 160, 40, 255}, {140, 70, 200, 255}};
    const Rgba body = kBody[n % 4u];
    // The light of the fourth chest has to be painted before the body, or it would lie over the
    // front instead of shining from behind.
    if (n % 4u == 3u) p.glow({32, 34}, 30, {200, 120, 255, 150});
    p.rounded_rect(8, 26, 48, 28, 3, scale_rgb(body, 0.6f));
    p.rounded_rect(10, 28, 44, 24, 2, body);
    p.fill(
        [](float x, float y) {
            // The lid is the upper half of an ellipse around (32, 26), 24 to either side and 16
            // high, so it rises from the box to y = 10.
            return y <= 26.0f && y >= 10.0f &&
                   (x - 32) * (x - 32) / (24.0f * 24.0f) + (y - 26) * (y - 26) / (16.0f * 16.0f) <= 1.0f;
        },
        scale_rgb(body, 0.85f), 8, 10, 56, 27);
    // This band covers the seam where the lid ends at y = 26 and the box begins.
    p.rect(8, 25, 48, 4, {70, 60, 50, 255});
    p.rect(14, 12, 4, 42, {70, 60, 50, 200});
    p.rect(46, 12, 4, 42, {70, 60, 50, 200});
    p.rounded_rect(27, 24, 10, 12, 2, {250, 220, 90, 255});
    p.rect(31, 28, 2, 5, kInk);
}

void paint_blueprint(Painter& p, std::uint32_t stars) {
    p.rounded_rect(8, 10, 48, 44, 3, {30, 80, 160, 255});
    p.rounded_rect(10, 12, 44, 40, 2, {50, 120, 210, 255});
    for (int i = 0; i < 4; ++i)
        p.rect(12, 16.0f + 9.0f * f(static_cast<std::uint32_t>(i)), 40, 1, {160, 200, 255, 160});
    p.stroke({{16, 30}, {40, 30}, {44, 26}}, 2.0f, kWhite);  // a gun sketched
    p.stroke({{22, 30}, {20, 40}}, 2.0f, kWhite);
    // The limit is applied before the cast, so a huge number cannot turn negative. Seven stars
    // already put their centres from x = 11 to x = 53 on a sheet that spans 8 to 56; zero stars
    // draw none.
    const int n = static_cast<int>(stars > 7u ? 7u : stars);
    for (int i = 0; i < n; ++i) {
        // The same centring as in paint_rank, here with 7 px between stars: two of them stand at
        // 28.5 and 35.5.
        const float x = 32.0f + (static_cast<float>(i) - static_cast<float>(n - 1) * 0.5f) * 7.0f;
        p.polygon(star_shape({x, 46}, 4.0f, 1.8f, 5), {255, 220, 60, 255});
    }
}

void paint_bullet(Painter& p, std::uint32_t look, bool special) {
    // Tracers: a bright head and a fading tail, pointing right.
    static constexpr Rgba kLook[6] = {{255, 230, 120, 255}, {255, 200, 90, 255},  {255, 245, 170, 255},
                                      {170, 220, 255, 255}, {120, 255, 230, 255}, {255, 140, 40, 255}};
    static constexpr Rgba kStatus[8] = {{255, 255, 255, 255}, {255, 230, 60, 255},  {100, 160, 255, 255},
                                        {230, 30, 40, 255},   {240, 240, 255, 255}, {255, 110, 20, 255},
                                        {150, 230, 255, 255}, {255, 245, 90, 255}};
    // The special colours follow the status numbers used by status_mark in art_fx.cpp: 1 yellow
    // for stun, 2 blue for slow, 3 red for bleeding and so on up to 7. `look` therefore means a
    // status when `special` is set and a gun's look otherwise.
    const Rgba col = special ? kStatus[look % 8u] : kLook[look % 6u];
    const float w = static_cast<float>(p.width());
    const float h = static_cast<float>(p.height());
    // The tail is a triangle that starts as a point at the left edge. Its low alpha goes under the
    // solid head, which begins at 0.45 w and overlaps it, so no gap appears.
    p.polygon({{0, h * 0.5f}, {w * 0.7f, h * 0.2f}, {w * 0.7f, h * 0.8f}}, {col.r, col.g, col.b, 110});
    // The corner radius is half the height of the head, which makes its ends fully round at any
    // image size.
    p.rounded_rect(w * 0.45f, h * 0.2f, w * 0.55f, h * 0.6f, h * 0.3f, col);
    p.rounded_rect(w * 0.7f, h * 0.32f, w * 0.26f, h * 0.36f, h * 0.18f, kWhite);
}

void paint_casing(Painter& p, std::uint32_t n) {
    // Three forms: remainder 0 is a brass case 0.8 of the width long, 1 is brass over the full
    // width, and 2 is a red one of the shorter length.
    const Rgba brass = n % 3u == 2u ? Rgba{200, 60, 50, 255} : Rgba{225, 180, 70, 255};
    const float w = static_cast<float>(p.width());
    const float h = static_cast<float>(p.height());
    p.rounded_rect(0, h * 0.15f, w * (n % 3u == 1u ? 1.0f : 0.8f), h * 0.7f, h * 0.2f, brass);
    // The darker strip at the left end stands for the rim of the case, and the bright one after it
    // is a reflection along the upper side.
    p.rect(0, h * 0.15f, w * 0.12f, h * 0.7f, scale_rgb(brass, 0.7f));
    p.rect(w * 0.1f, h * 0.25f, w * 0.6f, h * 0.15f, {255, 240, 190, 255});
}

void paint_bomb(Painter& p) {
    p.circle({30, 36}, 20, kInk);
    p.circle({30, 36}, 18, {60, 70, 60, 255});
    // A lighter disc up and to the left of the centre makes the flat circle look like a ball.
    p.circle({24, 30}, 5, {120, 130, 120, 255});
    p.rect(38, 12, 8, 8, kMetalDark);
    p.stroke({{44, 12}, {50, 6}, {56, 8}}, 1.5f, {200, 160, 90, 255});
    // The spark is painted over the end of the fuse at (56, 8), so the two need to move together.
    p.polygon(star_shape({57, 7}, 6, 2.5f, 6), {255, 200, 60, 255});
}

void paint_weapon_box(Painter& p) {
    p.rounded_rect(4, 14, 56, 40, 4, {90, 70, 40, 255});
    p.rounded_rect(7, 17, 50, 34, 3, {160, 120, 60, 255});
    p.stroke({{8, 18}, {56, 50}}, 2.5f, {110, 80, 40, 255});
    p.stroke({{56, 18}, {8, 50}}, 2.5f, {110, 80, 40, 255});
    // The band goes on last and hides the place where the two crossed planks meet, at (32, 34).
    p.rect(4, 30, 56, 6, {90, 70, 40, 255});
}

void paint_lock(Painter& p) {
    p.fill(
        [](float x, float y) {
            // The shackle is a ring from 9.5 to 15 around (32, 26), cut off at y = 28 so that the
            // upper half is left.
            const float d = (x - 32) * (x - 32) + (y - 26) * (y - 26);
            return y <= 28.0f && d <= 15.0f * 15.0f && d >= 9.5f * 9.5f;
        },
        {190, 195, 205, 255}, 14, 8, 50, 29);
    // Short legs carry the shackle on to y = 30, past the top of the body at 28. The body is
    // painted over them, so no seam shows.
    p.rect(17, 26, 6, 4, {190, 195, 205, 255});
    p.rect(41, 26, 6, 4, {190, 195, 205, 255});
    p.rounded_rect(10, 28, 44, 30, 6, {150, 105, 20, 255});
    p.rounded_rect(12, 30, 40, 26, 5, {240, 190, 50, 255});
    p.circle({32, 40}, 4.5f, kInk);
    p.rect(30.5f, 42, 3, 8, kInk);
}

void paint_tick(Painter& p, bool boxed) {
    // Without the box nothing is painted behind the mark, and the dark edge of the tick has to
    // make it readable on whatever lies there.
    if (boxed) {
        p.rounded_rect(4, 4, 56, 56, 10, {20, 90, 30, 255});
        p.rounded_rect(7, 7, 50, 50, 8, {60, 190, 80, 255});
    }
    const std::vector<Vec2> tick = {{15, 33}, {27, 45}, {50, 19}};
    // The same line is drawn twice, and the difference in radius leaves a dark edge of 2.5 px
    // around the white tick.
    p.stroke(tick, 7.5f, {20, 60, 20, 255});
    p.stroke(tick, 5.0f, kWhite);
}

void paint_switch(Painter& p, bool on) {
    const float w = static_cast<float>(p.width());
    const float h = static_cast<float>(p.height());
    const Rgba track = on ? Rgba{60, 190, 80, 255} : Rgba{118, 118, 118, 255};
    p.rounded_rect(1, 1, w - 2, h - 2, (h - 2) * 0.5f, scale_rgb(track, 0.55f));
    p.rounded_rect(3, 3, w - 6, h - 6, (h - 6) * 0.5f, track);
    // The knob keeps 5 px from the upper and lower edge, and from the side it rests on. In an 80 x
    // 40 image r is 15, so its centre is at x = 60 when on and at x = 20 when off.
    const float r = (h - 10) * 0.5f;
    const Vec2 knob{on ? w - 5 - r : 5 + r, h * 0.5f};
    // The shadow lies 1.5 px lower and has to go before the knob, so that just a thin crescent of
    // it shows underneath.
    p.circle({knob.x, knob.y + 1.5f}, r, {0, 0, 0, 90});
    p.circle(knob, r, {245, 245, 245, 255});
    // The mark says which way it is: a tick when on, a bar when off.
    const float s = r * 0.5f;
    // The mark fills the side the knob has left free: in the 80 x 40 example x = 24 when on and 56
    // when off.
    const Vec2 mark{on ? 5 + r + 4 : w - 5 - r - 4, h * 0.5f};
    if (on) {
        p.stroke({{mark.x - s, mark.y}, {mark.x - s * 0.3f, mark.y + s * 0.7f}, {mark.x + s, mark.y - s * 0.8f}}, 2.6f,
                 kWhite);
    } else {
        // The inner radius s - 3 is positive when the image is more than 22 px high, since s is (h
        // - 10) / 4.
        p.ring(mark, s, s - 3.0f, {230, 230, 230, 255});
    }
}

void paint_ticket(Painter& p) {
    p.fill(
        [](float x, float y) {
            // The rectangle is tested first, then a circle of radius 6 around the middle of each
            // short side is taken away, which leaves the two notches of a ticket; 36 is that
            // radius squared.
            if (!(x >= 6 && x <= 58 && y >= 16 && y <= 48)) return false;
            const float dl = (x - 6) * (x - 6) + (y - 32) * (y - 32);
            const float dr = (x - 58) * (x - 58) + (y - 32) * (y - 32);
            return dl > 36.0f && dr > 36.0f;
        },
        {230, 80, 90, 255});
    p.rect(40, 18, 2, 28, {255, 200, 200, 255});
    p.polygon(star_shape({24, 32}, 9, 4, 5), {255, 230, 120, 255});
}

void paint_pointer(Painter& p) {
    // The dark shape is the larger one and the white arrow sits inside it, so the pointer can be
    // told from light and dark backgrounds alike.
    p.polygon({{14, 6}, {14, 50}, {25, 40}, {33, 58}, {41, 54}, {33, 37}, {48, 36}}, kInk);
    p.polygon({{17, 13}, {17, 43}, {26, 35}, {34, 53}, {37, 51}, {29, 33}, {41, 33}}, kWhite);
}

void paint_menu_icon(Painter& p, std::uint32_t n, const Palette& pal) {
    // A coloured tile with a white emblem drawn over a dark edge.
    p.rounded_rect(2, 4, 60, 58, 12, pal.dark);
    p.rounded_rect(2, 2, 60, 56, 12, pal.main);
    p.rounded_rect(8, 5, 48, 14, 7, {255, 255, 255, 60});
    const Rgba ink{40, 30, 50, 255};
    const Rgba w = kWhite;
    // Draws a line with its dark edge in one go. Since a call finishes both layers, the edge of a
    // later line cuts across an earlier one.
    auto both = [&](const std::vector<Vec2>& pts, float r) {
        p.stroke(pts, r + 2.5f, ink);
        p.stroke(pts, r, w);
    };
    // The number is not reduced here: 10 has no case of its own and gets the arrow, as does
    // anything above 13.
    switch (n) {
        case 0:  // hero: a head and shoulders
            p.circle({32, 22}, 10.5f, ink);
            p.circle({32, 22}, 8.5f, w);
            p.rounded_rect(15, 33, 34, 18, 8, ink);
            p.rounded_rect(17.5f, 35.5f, 29, 14, 6, w);
            break;
        case 1:  // weapons: a pistol
            p.rounded_rect(11, 17, 42, 14, 3, ink);
            p.rounded_rect(13.5f, 19.5f, 37, 9, 2, w);
            p.polygon({{16, 28}, {29, 28}, {25, 50}, {13, 50}}, ink);
            p.polygon({{18.5f, 30}, {26.5f, 30}, {23, 47.5f}, {15.5f, 47.5f}}, w);
            break;
        case 2:  // heroes: two heads
            // The shoulders span x 10 to 34 and 30 to 54, so they overlap a little, and the right
            // figure, painted second, stands in front.
            for (float x : {22.0f, 42.0f}) {
                p.circle({x, 22}, 9, ink);
                p.circle({x, 22}, 7, w);
                p.rounded_rect(x - 12, 33, 24, 16, 7, ink);
                p.rounded_rect(x - 9.5f, 35.5f, 19, 11, 5, w);
            }
            break;
        case 3:  // base: a house
            both({{12, 32}, {32, 14}, {52, 32}}, 3.0f);
            p.rect(17, 31, 30, 19, ink);
            p.rect(19.5f, 33.5f, 25, 14, w);
            // The door takes the tile's own colour, so it looks like an opening through the white
            // house.
            p.rect(28, 38, 8, 10, pal.main);
            break;
        case 4:  // shop: a cart
            both({{8, 14}, {15, 14}, {20, 40}, {48, 40}}, 2.2f);
            p.polygon({{16, 19}, {54, 19}, {49, 36}, {20, 36}}, ink);
            p.polygon({{19, 21.5f}, {50.5f, 21.5f}, {47, 33.5f}, {22, 33.5f}}, w);
            for (float x : {24.0f, 44.0f}) {
                p.circle({x, 47}, 5, ink);
                p.circle({x, 47}, 3, w);
            }
            break;
        case 5:  // battle: crossed swords
            // The blades cross at (32, 31). The second one is painted over the first, edge
            // included, which makes clear which lies in front; the short strokes are the guards.
            both({{14, 48}, {48, 14}}, 3.0f);
            both({{50, 48}, {16, 14}}, 3.0f);
            both({{12, 40}, {22, 50}}, 2.5f);
            both({{52, 40}, {42, 50}}, 2.5f);
            break;
        case 6:  // books: an open book
            p.polygon({{8, 18}, {32, 22}, {56, 18}, {56, 48}, {32, 52}, {8, 48}}, ink);
            p.polygon({{11, 21}, {30.5f, 25}, {30.5f, 48}, {11, 45}}, w);
            p.polygon({{33.5f, 25}, {53, 21}, {53, 45}, {33.5f, 48}}, w);
            break;
        case 7:  // quests: a checklist
            p.rounded_rect(14, 10, 36, 44, 4, ink);
            p.rounded_rect(16.5f, 12.5f, 31, 39, 3, w);
            for (int i = 0; i < 3; ++i) {
                // Rows at y = 20, 31 and 42; the tick and the bar of a row are both placed from
                // this y.
                const float y = 20.0f + 11.0f * static_cast<float>(i);
                p.stroke({{20, y}, {23, y + 3}, {27, y - 3}}, 1.6f, pal.dark);
                p.rect(30, y - 1, 14, 3, pal.dark);
            }
            break;
        case 8:  // options: a gear
            p.polygon(star_shape({32, 31}, 21, 15, 8), ink);
            p.polygon(star_shape({32, 31}, 18.5f, 13, 8), w);
            p.circle({32, 31}, 6, pal.main);
            break;
        case 9:  // craft: a hammer over an anvil
            p.polygon({{12, 44}, {52, 44}, {46, 36}, {18, 36}}, ink);
            p.polygon({{15, 42}, {49, 42}, {44.5f, 38.5f}, {19.5f, 38.5f}}, w);
            both({{26, 30}, {44, 12}}, 2.5f);
            p.rounded_rect(36, 6, 16, 10, 2, ink);
            p.rounded_rect(38, 8, 12, 6, 1, w);
            break;
        case 11:  // collection: a trophy
            p.fill(
                [](float x, float y) {
                    // The cup narrows by 0.35 px per row to each side, from 16 at y = 12 to 9 at y
                    // = 32. The white one repeats the slope 2.5 px further in, so the edge keeps
                    // an even width.
                    return y >= 12.0f && y <= 32.0f && std::fabs(x - 32.0f) <= 16.0f - (y - 12.0f) * 0.35f;
                },
                ink, 14, 12, 50, 33);
            p.fill(
                [](float x, float y) {
                    return y >= 14.5f && y <= 30.0f && std::fabs(x - 32.0f) <= 13.5f - (y - 14.5f) * 0.35f;
                },
                w, 16, 14, 48, 31);
            p.rect(28, 31, 8, 10, ink);
            p.rounded_rect(20, 40, 24, 9, 3, ink);
            p.rounded_rect(22.5f, 42.5f, 19, 4, 2, w);
            break;
        case 12:  // event: a calendar with a star
            p.rounded_rect(12, 14, 40, 38, 5, ink);
            p.rounded_rect(14.5f, 16.5f, 35, 33, 4, w);
            p.rect(14.5f, 16.5f, 35, 8, {230, 70, 70, 255});
            p.polygon(star_shape({32, 37}, 9, 4, 5), pal.dark);
            break;
        case 13:  // mastery: a medal
            p.polygon({{22, 8}, {30, 8}, {34, 26}, {26, 26}}, ink);
            p.polygon({{42, 8}, {34, 8}, {30, 26}, {38, 26}}, ink);
            p.circle({32, 38}, 14, ink);
            // The medal's discs come after the ribbons and cover their lower ends at y = 26,
            // because the dark disc reaches up to y = 24.
            p.circle({32, 38}, 11.5f, w);
            p.polygon(star_shape({32, 38}, 8, 3.5f, 5), pal.main);
            break;
        default:  // an arrow up (abilities and anything else)
            p.polygon({{32, 10}, {52, 32}, {40, 32}, {40, 52}, {24, 52}, {24, 32}, {12, 32}}, ink);
            p.polygon({{32, 14}, {47, 30}, {37.5f, 30}, {37.5f, 49.5f}, {26.5f, 49.5f}, {26.5f, 30}, {17, 30}}, w);
            break;
    }
}

void paint_skill_icon(Painter& p, std::uint32_t n, bool on) {
    // Skills 1..4: double shots, certain criticals, unlimited ammunition, the bomb.
    static constexpr Rgba kTile[4] = {
        {230, 120, 40, 255}, {220, 50, 60, 255}, {60, 150, 230, 255}, {120, 170, 60, 255}};
    // Adding 3 does the same as subtracting 1 but cannot wrap below zero: skill 1 gives 4 % 4 = 0,
    // skill 4 gives 3, and 0 gives 3 as well. The switch below has to use the same remainder, so
    // that tile and emblem match.
    Rgba tile = kTile[(n + 3u) % 4u];
    if (!on) {
        // A skill that is off becomes a grey of 0.6 times the mean of its channels: {230, 120, 40}
        // gives 390 / 3 = 130 and then 78. The darker rim follows by itself, as it is derived from
        // `tile`.
        const std::uint8_t g = static_cast<std::uint8_t>((tile.r + tile.g + tile.b) / 3 * 0.6f);
        tile = {g, g, g, 255};
    }
    p.circle({32, 32}, 30, scale_rgb(tile, 0.5f));
    p.circle({32, 32}, 27, tile);
    p.circle({32, 24}, 18, {255, 255, 255, 40});
    const Rgba w = on ? kWhite : Rgba{200, 200, 200, 255};
    switch ((n + 3u) % 4u) {
        case 0:  // two bullets
            for (float y : {22.0f, 38.0f}) {
                p.rounded_rect(14, y - 5, 30, 10, 5, kInk);
                p.rounded_rect(16, y - 3, 26, 6, 3, w);
                p.polygon({{42, y - 5}, {52, y}, {42, y + 5}}, w);
            }
            break;
        case 1:  // a crosshair
            p.ring({32, 32}, 17, 13, w);
            p.rect(30, 8, 4, 16, w);
            p.rect(30, 40, 4, 16, w);
            p.rect(8, 30, 16, 4, w);
            p.rect(40, 30, 16, 4, w);
            p.circle({32, 32}, 3.5f, w);
            break;
        case 2:  // unlimited: an infinity sign
            // One line through 13 points: it starts at the centre, runs round the right loop,
            // passes the centre again and closes the left loop there.
            p.stroke({{32, 32},
                      {38, 25},
                      {46, 24},
                      {51, 32},
                      {46, 40},
                      {38, 39},
                      {32, 32},
                      {26, 25},
                      {18, 24},
                      {13, 32},
                      {18, 40},
                      {26, 39},
                      {32, 32}},
                     3.5f, w);
            break;
        default:  // the bomb
            p.circle({30, 36}, 15, kInk);
            p.circle({30, 36}, 12.5f, w);
            p.rect(36, 16, 7, 7, kInk);
            p.stroke({{41, 16}, {46, 11}, {51, 13}}, 1.6f, w);
            // The spark stays yellow when the skill is off; the dimmed colour w applies to the
            // ball and the fuse.
            p.polygon(star_shape({52, 12}, 6, 2.5f, 6), {255, 220, 80, 255});
            break;
    }
}

void paint_ticket_icon(Painter& p, std::uint32_t kind) {
    // Hunting, boss raid, base defence, event, hero: a ticket with its emblem.
    static constexpr Rgba kBody[5] = {
        {230, 90, 80, 255}, {160, 70, 200, 255}, {70, 150, 220, 255}, {240, 180, 50, 255}, {60, 180, 120, 255}};
    // Reduced before its first use, so that the array index is in range and the switch sees the
    // same value.
    kind %= 5u;
    const Rgba body = kBody[kind];
    p.fill(
        [](float x, float y) {
            // The same notched outline as in paint_ticket, a little larger and with notches of
            // radius 7.
            if (!(x >= 4 && x <= 60 && y >= 14 && y <= 50)) return false;
            const float dl = (x - 4) * (x - 4) + (y - 32) * (y - 32);
            const float dr = (x - 60) * (x - 60) + (y - 32) * (y - 32);
            return dl > 49.0f && dr > 49.0f;
        },
        body);
    p.rect(44, 16, 2, 32, {255, 255, 255, 150});
    // The emblem is centred on the wide part of the ticket, left of the tear line at x = 44, and
    // not on the image.
    const Vec2 c{26, 32};
    switch (kind) {
        case 0:
            p.ring(c, 11, 8, kWhite);
            p.rect(25, 18, 2, 28, kWhite);
            p.rect(12, 31, 28, 2, kWhite);
            break;
        case 1:  // a skull
            p.circle({c.x, c.y - 3}, 10, kWhite);
            p.rect(c.x - 6, c.y + 4, 12, 7, kWhite);
            // The eye sockets are painted in the ticket's colour, so they look like holes in the
            // skull.
            p.circle({c.x - 4, c.y - 3}, 3, body);
            p.circle({c.x + 4, c.y - 3}, 3, body);
            break;
        case 2:  // a shield
            p.polygon(
                {{c.x - 11, c.y - 12}, {c.x + 11, c.y - 12}, {c.x + 10, c.y + 2}, {c.x, c.y + 13}, {c.x - 10, c.y + 2}},
                kWhite);
            break;
        case 3: p.polygon(star_shape(c, 12, 5, 5), kWhite); break;
        default:  // a hero's head and shoulders
            p.circle({c.x, c.y - 5}, 7, kWhite);
            p.rounded_rect(c.x - 11, c.y + 4, 22, 10, 5, kWhite);
            break;
    }
}

void paint_stat_point(Painter& p) {
    p.circle({32, 32}, 28, {30, 90, 160, 255});
    p.circle({32, 32}, 25, {70, 170, 250, 255});
    p.polygon(star_shape({32, 33}, 19, 8, 5), {255, 230, 90, 255});
    // Two bars of 6 x 20, centred on (32, 32), form a plus sign and have to come after the star to
    // be seen on it.
    p.rect(29, 22, 6, 20, kInk);
    p.rect(22, 29, 20, 6, kInk);
}

void paint_unlock_flash(Painter& p, std::uint32_t frame) {
    const float w = static_cast<float>(p.width());
    const float h = static_cast<float>(p.height());
    const Vec2 c{w * 0.5f, h * 0.5f};
    // The size steps through 0.4, 0.6, 0.8 and 1.0 and then starts again, so any frame number is
    // accepted.
    const float k = 0.4f + 0.2f * static_cast<float>(frame % 4u);
    p.glow(c, w * 0.5f * k + 8.0f, {255, 240, 160, 200});
    for (int i = 0; i < 12; ++i) {
        // The turn keeps growing with the frame while the size repeats. After four frames it is
        // 0.52, almost exactly the 0.5236 between two of the 12 rays, so frame 4 looks nearly the
        // same as frame 0 and the loop shows no jump.
        const float a = static_cast<float>(i) * 0.5235988f + static_cast<float>(frame) * 0.13f;
        // In a 64 px wide image r1 is 18.8 at frame 0 and 38 at frame 3, more than the 32 to the
        // edge, so the last rays run out of the picture.
        const float r0 = 6.0f, r1 = w * 0.5f * k + 6.0f;
        p.polygon({{c.x + std::cos(a) * r0 - std::sin(a) * 2.0f, c.y + std::sin(a) * r0 + std::cos(a) * 2.0f},
                   {c.x + std::cos(a) * r1, c.y + std::sin(a) * r1},
                   {c.x + std::cos(a) * r0 + std::sin(a) * 2.0f, c.y + std::sin(a) * r0 - std::cos(a) * 2.0f}},
                  {255, 250, 210, 220});
    }
}

void paint_new_mark(Painter& p) {
    // The badge spans x 2 to 94 and y 6 to 42, so its middle is (48, 24), the point the text is
    // centred on below.
    p.rounded_rect(2, 6, 92, 36, 12, {120, 12, 22, 255});
    p.rounded_rect(5, 9, 86, 30, 10, {232, 46, 44, 255});
    p.rounded_rect(11, 11, 74, 9, 4.5f, {255, 255, 255, 70});
    // All five fields are set here, so the defaults of GlyphStyle have no effect on this mark.
    GlyphStyle st;
    st.height = 24.0f;
    st.weight = 0.12f;
    st.outline_px = 2.5f;
    st.face = {255, 238, 120, 255};
    st.outline = {90, 8, 14, 255};
    // At this style text_width gives about 65.5 px for the word, which leaves some 10 px free on
    // each side of the 86 px red plate.
    paint_text(p, "NEW", {48, 24}, st);
}

}  // namespace eng::art
