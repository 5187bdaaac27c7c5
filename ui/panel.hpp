#pragma once

#include <cstdint>
#include <string_view>

#include "engine/anim_target.hpp"
#include "engine/behaviour.hpp"
#include "engine/render_context.hpp"
#include "engine/vec2.hpp"
#include "ui/rect.hpp"

namespace ui {

// Groups the widgets below its node: their alpha is multiplied by the
// panel's, they sort by the panel's depth first, and with clipping on they
// show (and take taps) only inside the clip area, centred on the node.
// An animation's alpha key sets the panel's alpha when its node has no
// widget (as the alpha tween does), so a node's alpha is not applied twice.
class Panel : public eng::Behaviour, public eng::ClipRegion, public eng::Animatable {
public:
    float alpha() const { return alpha_; }
    Panel& set_alpha(float alpha);
    int depth() const { return depth_; }
    Panel& set_depth(int depth) {
        depth_ = depth;
        return *this;
    }

    bool clipping() const { return clipping_; }
    // Clip area of `size`, its centre `offset` from the node (both scaled with it).
    Panel& set_clipping(eng::Vec2 size, eng::Vec2 offset = {});
    Panel& clear_clipping() {
        clipping_ = false;
        return *this;
    }
    eng::Vec2 clip_size() const { return clip_size_; }
    eng::Vec2 clip_offset() const { return clip_offset_; }
    // The clip area in ui space (meaningful only with clipping on).
    Rect clip_rect() const;

    // The clip area for the renderer, in screen units.
    bool clip_rect(eng::Rect& out) const override;

    // Nearest enabled panel on this node or above it (nullptr if none); a
    // disabled panel has no effect at all.
    static Panel* find_for(const eng::Node& node);
    // The panel on this very node, enabled or not (nullptr if none).
    static Panel* on(const eng::Node& node);
    // The first panel on this node or above it, enabled or not: where the
    // chain of panels a widget's alpha, depth and clip come from starts.
    static Panel* nearest(const eng::Node* node);
    // The next panel of that chain, on a node above this one's. Kept while
    // the world's tree stays as it is, so a frame does not search for it.
    Panel* above() const;

    void anim_set_alpha(float alpha) override;
    void anim_set_sprite(std::string_view /*name*/) override {}

private:
    float alpha_ = 1.0f;
    int depth_ = 0;
    bool clipping_ = false;
    eng::Vec2 clip_size_{};
    eng::Vec2 clip_offset_{};
    mutable Panel* above_ = nullptr;
    mutable std::uint64_t above_version_ = 0;  // the tree version above_ was found in (0: never)
};

}  // namespace ui
