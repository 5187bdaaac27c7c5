/*
 * Drives short visual effects from the world clock. Fx_Anim and Fx_Sparks turn their age into a
 * share t of Life and derive scale and alpha from it, whereas Fx_Bob runs on a repeating phase.
 * Fx_Sparks creates its child nodes in awake and then moves them itself in update.
 */
#include "combat/Fx_Anim.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/node.hpp"
#include "engine/sprite.hpp"
#include "engine/world.hpp"
#include "ui/sprite.hpp"

namespace {

// Ease out: fast at first, settling at the end.
float ease_out(float t) {
    // Halfway through, u is 0.5 and the result is already 0.875.
    const float u = 1.0f - std::clamp(t, 0.0f, 1.0f);
    return 1.0f - u * u * u;
}

// Alpha for life share t: with from 0.5, a t of 0.75 gives 0.5. A from of 1 or more is handled
// apart, as the division below would otherwise be by zero.
float fade(float t, float from) {
    if (t <= from) return 1.0f;
    if (from >= 1.0f) return t >= 1.0f ? 0.0f : 1.0f;
    return std::clamp(1.0f - (t - from) / (1.0f - from), 0.0f, 1.0f);
}

// A small hash of the object's id and a counter, in [0, 1).
float unit(std::uint64_t id, std::uint32_t k) {
    std::uint64_t h = id * 0x9E3779B97F4A7C15ull + k * 0xBF58476D1CE4E5B9ull;
    h ^= h >> 31;
    h *= 0x94D049BB133111EBull;
    h ^= h >> 29;
    // The shift leaves 24 bits, which a float holds exactly, so dividing by 2^24 never rounds up
    // to 1.
    return static_cast<float>(h >> 40) / 16777216.0f;
}

}  // namespace

void Fx_Anim::start() {
    sprite_ = node().get<eng::Sprite>();
    ui_sprite_ = node().get<ui::Sprite>();
    // The starting alpha is kept because the fade multiplies it; a world sprite's alpha is simply
    // overwritten.
    if (ui_sprite_ != nullptr) ui_alpha_ = ui_sprite_->alpha();
    turn_ = node().local_rotation();
    node().set_local_scale({Start_Scale, Start_Scale});
}

void Fx_Anim::update() {
    age_ += world().clock().dt();
    const float t = Life > 0.0f ? age_ / Life : 1.0f;
    const float s = Start_Scale + (End_Scale - Start_Scale) * ease_out(t);
    node().set_local_scale({s, s});
    if (Spin != 0.0f) node().set_local_rotation(turn_ + Spin * age_);
    if (sprite_ != nullptr) sprite_->set_alpha(fade(t, Fade_From));
    if (ui_sprite_ != nullptr) ui_sprite_->set_alpha(ui_alpha_ * fade(t, Fade_From));
    if (Destroy_At_End && t >= 1.0f) node().destroy();
}

void Fx_Sparks::awake() {
    const std::uint64_t id = node().id();
    const int n = std::clamp(Count, 0, 24);
    for (int i = 0; i < n; ++i) {
        const auto k = static_cast<std::uint32_t>(i);
        // Each spark gets an equal slice of the circle plus up to 0.8 of a slice of jitter: with 6
        // sparks, 60 degrees each and less than 48 of jitter.
        const float a = (static_cast<float>(i) + unit(id, k) * 0.8f) * 6.2831853f / static_cast<float>(n);
        const float v = Speed * (0.6f + 0.6f * unit(id, k + 100u));
        eng::Node* c = world().create("Spark_" + std::to_string(i), &node());
        auto* s = c->add<eng::Sprite>(Sprite_Name, eng::Vec2{Size, Size});
        if (const eng::Sprite* own = node().get<eng::Sprite>()) s->set_sorting_order(own->sorting_order() + 1);
        else s->set_sorting_order(31);
        c->set_local_rotation(unit(id, k + 200u) * 360.0f);
        sparks_.push_back({c, s, {std::cos(a) * v, std::sin(a) * v}});
    }
}

void Fx_Sparks::update() {
    const float dt = world().clock().dt();
    age_ += dt;
    const float t = Life > 0.0f ? age_ / Life : 1.0f;
    // Exponential drag, so the slowing over a given time does not depend on the frame rate.
    const float keep = std::exp(-4.0f * dt);
    for (Spark& s : sparks_) {
        s.velocity = {s.velocity.x * keep, s.velocity.y * keep - Gravity * dt};
        s.node->set_local_position(s.node->local_position() + eng::Vec2{s.velocity.x * dt, s.velocity.y * dt});
        const float k = std::clamp(1.0f - t, 0.0f, 1.0f);
        s.node->set_local_scale({0.4f + 0.6f * k, 0.4f + 0.6f * k});
        s.sprite->set_alpha(k);
    }
}

void Fx_Bob::on_enable() {
    // Taken only once: on a later enable the node may still sit at a bobbed offset, and the mark
    // would drift.
    if (!have_base_) {
        base_ = node().local_position();
        have_base_ = true;
    }
    phase_ = 0.0f;
}

void Fx_Bob::update() {
    phase_ += world().clock().dt() * Rate * 6.2831853f;
    if (phase_ > 6.2831853f) phase_ -= 6.2831853f;
    node().set_local_position({base_.x, base_.y + Height * std::sin(phase_)});
    // Half the phase spans 0 to pi per cycle, so the pulse swells from 1 to 1.06 and is back at 1
    // when the phase wraps.
    const float pulse = 1.0f + 0.06f * std::sin(phase_ * 0.5f);
    node().set_local_scale({pulse, pulse});
}
