#pragma once

#include <memory>
#include <vector>

#include "engine/drawn_ops.hpp"
#include "engine/screenshot.hpp"
#include "engine/systems.hpp"

namespace eng {

class FontLibrary;

// Off-screen back end: draws every frame into a 720 x 1280 image in memory
// with its own rasteriser (nearest-pixel sampling, tint, alpha, flips,
// rotation, clipping), again only where it changed since the last frame. Needs no display and no video driver, so
// screenshots and benchmarks run anywhere. Text uses the world's FontLibrary service, or fonts of its own when there is
// none.
class SoftwareRenderer : public Renderer, public FrameSource {
public:
    SoftwareRenderer();
    ~SoftwareRenderer() override;
    SoftwareRenderer(const SoftwareRenderer&) = delete;
    SoftwareRenderer& operator=(const SoftwareRenderer&) = delete;

    // False when the frame could not be made (then render draws nothing).
    bool ok() const;
    void render(World& world) override;
    bool capture_frame(Image& out) override;
    PrepareContext* prepare_context() override;
    void scene_loaded() override;
    long long frames_drawn() const { return frames_; }
    // Cached generated-art textures (for tests of the atlas cache).
    std::size_t art_texture_count() const;
    // Texts rasterised so far, in drawing or ahead of it (only ever grows).
    std::size_t texts_made() const;
    // Texts held in its cache now (bounded: unused ones are let go).
    std::size_t texts_kept() const;
    // Pixels the last frame drew again (only what changed is drawn; the first
    // frame draws them all).
    std::size_t changed_pixels() const;
    // Pixels the last frame's drawing calls covered, once for each call drawn
    // over them (what a frame costs, where changed_pixels is where it went).
    std::size_t drawn_pixels() const;
    // The last frame's drawing calls in order, but for those it left out as
    // wholly under later opaque ones (for tests that read texts off the frame).
    std::vector<DrawnOp> drawn_ops() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    long long frames_ = 0;
};

// Draws nothing (headless runs that need no pictures).
class HeadlessRenderer : public Renderer {
public:
    void render(World&) override {}
};

}  // namespace eng
