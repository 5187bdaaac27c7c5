/*
 * Passes renderer calls on to one canvas that lives as long as the renderer, so what it keeps from
 * one frame serves the next. Only render raises the frame count, and until then capture_frame,
 * prepare_context and drawn_ops give nothing.
 */
#include "engine/render_software.hpp"

#include "engine/font_library.hpp"
#include "engine/render_soft_canvas.hpp"
#include "engine/world.hpp"

namespace eng {

struct SoftwareRenderer::Impl {
    detail::SoftCanvas canvas;
    // Built from canvas, so canvas must stay declared above it: members are initialised in
    // declaration order.
    detail::CanvasPrepare<detail::SoftCanvas> prepare{canvas};
    std::unique_ptr<FontLibrary> own_fonts;
};

SoftwareRenderer::SoftwareRenderer() : impl_(std::make_unique<Impl>()) {}

// Defined here, where Impl is complete, as unique_ptr needs to delete it.
SoftwareRenderer::~SoftwareRenderer() = default;

bool SoftwareRenderer::ok() const { return impl_->canvas.frame().valid(); }

void SoftwareRenderer::render(World& world) {
    if (!ok()) return;
    FontLibrary* fonts = world.services().get<FontLibrary>();
    if (!fonts) {
        // Made on the first frame that finds no service, then kept for later ones.
        if (!impl_->own_fonts) impl_->own_fonts = std::make_unique<FontLibrary>();
        fonts = impl_->own_fonts.get();
    }
    impl_->canvas.draw_world(world, fonts);
    ++frames_;
}

bool SoftwareRenderer::capture_frame(Image& out) {
    if (!ok() || frames_ == 0) return false;
    out = impl_->canvas.frame();
    return true;
}

PrepareContext* SoftwareRenderer::prepare_context() { return ok() && frames_ > 0 ? &impl_->prepare : nullptr; }

void SoftwareRenderer::scene_loaded() { impl_->canvas.scene_loaded(); }

std::size_t SoftwareRenderer::art_texture_count() const { return impl_->canvas.art_count(); }

std::size_t SoftwareRenderer::texts_made() const { return impl_->canvas.texts_made(); }

std::size_t SoftwareRenderer::texts_kept() const { return impl_->canvas.texts_kept(); }

// Sums the areas of the redrawn rectangles: x 10 to 30 and y 20 to 50 adds 20 * 30 = 600.
std::size_t SoftwareRenderer::changed_pixels() const {
    std::size_t n = 0;
    for (const auto& r : impl_->canvas.redrawn())
        n += static_cast<std::size_t>(r.x1 - r.x0) * static_cast<std::size_t>(r.y1 - r.y0);
    return n;
}

std::size_t SoftwareRenderer::drawn_pixels() const { return impl_->canvas.last_frame_pixels(); }

std::vector<DrawnOp> SoftwareRenderer::drawn_ops() const {
    if (frames_ == 0) return {};
    return impl_->canvas.drawn_ops();
}

}  // namespace eng
