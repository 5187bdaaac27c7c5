#include "engine/render_software.hpp"

#include <SDL2/SDL.h>

#include <cstring>

#include "engine/font_library.hpp"
#include "engine/log.hpp"
#include "engine/render_sdl_canvas.hpp"
#include "engine/world.hpp"

namespace eng {

struct SoftwareRenderer::Impl {
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<detail::SdlCanvas> canvas;
  std::unique_ptr<FontLibrary> own_fonts;

  ~Impl() {
    canvas.reset();  // textures go before their renderer
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
  }
};

SoftwareRenderer::SoftwareRenderer() : impl_(std::make_unique<Impl>()) {
  impl_->surface = SDL_CreateRGBSurfaceWithFormat(0, kVirtualWidth, kVirtualHeight, 32, SDL_PIXELFORMAT_RGBA32);
  if (impl_->surface) impl_->renderer = SDL_CreateSoftwareRenderer(impl_->surface);
  if (!impl_->renderer) {
    log_error(std::string("render: cannot create the off-screen surface: ") + SDL_GetError());
    return;
  }
  impl_->canvas = std::make_unique<detail::SdlCanvas>(impl_->renderer);
}

SoftwareRenderer::~SoftwareRenderer() = default;

bool SoftwareRenderer::ok() const { return impl_->canvas != nullptr; }

void SoftwareRenderer::render(World& world) {
  if (!ok()) return;
  FontLibrary* fonts = world.services().get<FontLibrary>();
  if (!fonts) {
    if (!impl_->own_fonts) impl_->own_fonts = std::make_unique<FontLibrary>();
    fonts = impl_->own_fonts.get();
  }
  impl_->canvas->draw_world(world, fonts);
  SDL_RenderPresent(impl_->renderer);
  ++frames_;
}

bool SoftwareRenderer::capture_frame(Image& out) {
  if (!ok() || frames_ == 0) return false;
  SDL_Surface* s = impl_->surface;
  Image image(s->w, s->h);
  SDL_LockSurface(s);
  for (int y = 0; y < s->h; ++y) {
    std::memcpy(image.rgba.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(s->w) * 4u,
                static_cast<const std::uint8_t*>(s->pixels) + static_cast<std::size_t>(y) * static_cast<std::size_t>(s->pitch),
                static_cast<std::size_t>(s->w) * 4u);
  }
  SDL_UnlockSurface(s);
  // The frame is opaque whatever the drawables left in the alpha channel.
  for (std::size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
  out = std::move(image);
  return true;
}

std::size_t SoftwareRenderer::art_texture_count() const {
  return impl_->canvas ? impl_->canvas->art_texture_count() : 0u;
}

}  // namespace eng
