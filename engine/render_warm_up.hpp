#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/behaviour.hpp"

namespace eng {

class Node;
class PrepareContext;

// Makes, over idle frames, what the renderer would make on first drawing
// the interface's hidden drawables (a closed menu's art, its labels' layout
// and text pictures), so that a page opened for the first time finds them
// made. It walks the whole tree depth first with a cursor, a small slice a
// frame, and prepares the enabled interface drawables (DrawKey::kUiLayer and
// up) on nodes not active in the hierarchy; the shown ones the renderer
// makes itself. It starts kStartFrames frames after it is made, skips every
// frame with input and the next one (a press opens a page; its first frames
// stay the page's own), and goes round again kPassFrames frames after each
// pass, so a text that changed, or one the renderer let go, is made again.
// Without a renderer that keeps art and text it does nothing.
class RenderWarmUp : public Behaviour {
public:
    static constexpr int kStartFrames = 120;               // the lobby's first two seconds are its own
    static constexpr int kPassFrames = 600;                // between the end of a pass and the next
    static constexpr int kQuietFrames = 2;                 // frames without input before it works again
    static constexpr std::size_t kNodesPerFrame = 1024;    // nodes a frame's slice looks at
    static constexpr std::size_t kDrawablesPerFrame = 64;  // drawables it prepares a frame
    static constexpr std::size_t kMadePerFrame = 2;  // once this much art and text is made, the frame's slice ends

    void late_update() override;

    // Passes walked to their end.
    int passes() const { return passes_; }
    // In the last frame that did any: nodes looked at, drawables prepared, art and text made.
    struct Slice {
        std::size_t nodes = 0, drawables = 0, made = 0;
    };
    const Slice& last_slice() const { return last_; }

private:
    struct Step {
        std::uint64_t id;
        std::size_t next_child;
        bool hidden;  // this node or one above it is not active
    };
    void visit(Node& node, bool hidden, PrepareContext& context, Slice& slice);
    bool idle();

    std::vector<Step> stack_;
    std::size_t next_root_ = 0;
    int wait_ = kStartFrames;
    int quiet_ = 0;
    int passes_ = 0;
    Slice last_;
};

// Puts a RenderWarmUp into the scene being built (it goes with the scene).
RenderWarmUp& start_render_warm_up(World& world);

}  // namespace eng
