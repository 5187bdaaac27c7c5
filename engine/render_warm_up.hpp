#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/behaviour.hpp"

namespace eng {

class Node;
class PrepareContext;

// A behaviour that fills its widgets only when it is shown (its start or
// on_enable sets the texts and pictures of its rows) fills them ahead on
// the warm-up's call, while its node is hidden and it never started, so
// the warm-up finds and makes those texts and pictures too. Filling must
// change nothing but what the widgets show, and showing fills them again.
class FillsWhenShown {
public:
    virtual ~FillsWhenShown() = default;
    virtual void fill_ahead() = 0;
};

// Makes, over idle frames, what the renderer would make on first drawing
// the interface's hidden drawables (a closed menu's art, its labels' layout
// and text pictures), so that a page opened for the first time finds them
// made. It walks the tree depth first with a cursor, a small slice a frame,
// and prepares the enabled interface drawables (DrawKey::kUiLayer and up) on
// nodes not active in the hierarchy; the shown ones the renderer makes
// itself. Its first pass is short: only what opening one closed area would
// show (each menu's, tab's or popup's default page: drawables with a single
// inactive node on their path, not counting a group shown only with one of
// its children, such as the menus' panel), since that is what a player
// opens first; the rest of the tree follows at once, and later passes walk
// it all. It starts kStartFrames frames after it is made (the scene's first
// frame draws all of it; the lobby's next ones are light), skips every
// frame with input and the next one (a press opens a page; its first frames
// stay the page's own), and every frame after one whose drawing was heavy
// (more than kHeavyFramePixels drawn: the warm-up's slice would come on
// top of it), and goes round again kPassFrames frames after each pass, so a
// text that changed, or one the renderer let go, is made again. A slice
// ends once it has made kMadePerFrame art and text pictures (after a frame
// that drew more than kLightFramePixels, kMadePerBusyFrame) or measured
// kMeasuredPerFrame new texts; a drawable that makes several (a long
// label) stops there and is asked again on the next slice. Before
// preparing a hidden node it asks the FillsWhenShown behaviours on it that
// never started to fill ahead. Without a renderer that keeps art and
// text it does nothing.
class RenderWarmUp : public Behaviour {
public:
    static constexpr int kStartFrames = 1;                 // the scene's first frame, which draws it all, is its own
    static constexpr int kPassFrames = 600;                // between the end of a pass and the next
    static constexpr int kQuietFrames = 2;                 // frames without input before it works again
    static constexpr std::size_t kNodesPerFrame = 1024;    // nodes a frame's slice looks at
    static constexpr std::size_t kDrawablesPerFrame = 64;  // drawables it prepares a frame
    static constexpr std::size_t kMadePerFrame = 6;      // once this much art and text is made, the frame's slice ends
    static constexpr std::size_t kMadePerBusyFrame = 2;  // after a frame that drew more than a light one
    static constexpr std::size_t kMeasuredPerFrame = 8;  // or once this many new texts are measured
    // Drawing that much (two thirds of the 720 x 1280 frame) is a heavy frame's work.
    static constexpr std::size_t kHeavyFramePixels = 614400;
    // Drawing at most that much (a tenth of the frame: an idle lobby's, its
    // field's few movers) leaves room for the larger slice.
    static constexpr std::size_t kLightFramePixels = 92160;

    void late_update() override;

    // Whole passes walked to their end (the first is the short pass and the rest after it).
    int passes() const { return passes_; }
    // Whether the short first pass is done: what opening any one closed menu,
    // tab or popup shows is made.
    bool first_pass_done() const { return first_done_; }
    // In the last frame that did any: nodes looked at, drawables prepared,
    // art and text made, texts measured, behaviours filled ahead.
    struct Slice {
        std::size_t nodes = 0, drawables = 0, made = 0, measured = 0, filled = 0;
    };
    const Slice& last_slice() const { return last_; }
    // The most art and text, and new measures, that any one frame's slice made.
    std::size_t most_made() const { return most_made_; }
    std::size_t most_measured() const { return most_measured_; }
    // Frames it left alone because the one before drew heavily.
    int heavy_frames_skipped() const { return heavy_skipped_; }
    // Frames in which it worked (looked at nodes).
    int slices() const { return slices_; }

private:
    struct Step {
        std::uint64_t id;
        std::size_t next_child;
        bool hidden;  // this node or one above it is not active
        int closed;   // the presses its path from the root takes to show it, itself included, counted up to 2
    };
    // Open: the short first pass, over what opening one closed area shows;
    // Rest: the rest of the tree after it; Whole: every later pass.
    enum class Pass { Open, Rest, Whole };
    // Looks at a node below one hidden or closed as said (a root: false, 0).
    void visit(Node& node, bool hidden, int closed, PrepareContext& context, Slice& slice);
    // Prepares the node's interface drawables; false when one stopped with the slice spent.
    bool prepare_node(Node& node, PrepareContext& context, Slice& slice);
    bool idle();

    std::vector<Step> stack_;
    Pass pass_ = Pass::Open;
    bool first_done_ = false;
    std::vector<std::uint64_t> opened_;  // the nodes the short pass prepared (sorted once it ends)
    std::size_t next_root_ = 0;
    int wait_ = kStartFrames;
    int quiet_ = 0;
    int passes_ = 0;
    int heavy_skipped_ = 0;
    int slices_ = 0;
    std::uint64_t resume_ = 0;  // a node whose drawables stopped with the slice spent (0: none)
    Slice last_;
    std::size_t most_made_ = 0, most_measured_ = 0;
};

// Puts a RenderWarmUp into the scene being built (it goes with the scene).
RenderWarmUp& start_render_warm_up(World& world);

}  // namespace eng
