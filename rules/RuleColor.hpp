#pragma once

// A colour as the rules hand it out: red, green, blue, alpha, each 0..1.
struct RuleColor {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    // From 0..255 channels, opaque; each channel is divided in single precision.
    static constexpr RuleColor rgb255(int r8, int g8, int b8) {
        return RuleColor{static_cast<float>(r8) / 255.0f, static_cast<float>(g8) / 255.0f,
                         static_cast<float>(b8) / 255.0f, 1.0f};
    }
    static constexpr RuleColor white() { return RuleColor{}; }

    friend constexpr bool operator==(const RuleColor&, const RuleColor&) = default;
};
