/*
 * Checks the list of drawables collected from a world: its order, what is left out, and the clip
 * rect each item carries. Probes draw nothing; they supply a sort key, a visibility flag and an
 * id, so that a test can compare the collected order as one string of ids. Clip regions sit on
 * nodes of the same tree and are read back through the collected items.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render_collect.hpp"
#include "engine/world.hpp"

namespace {

class Probe : public eng::Behaviour, public eng::Drawable {
public:
    Probe(std::string id, int layer, float order) : id_(std::move(id)), key_{layer, order} {}
    eng::DrawKey draw_key() const override { return key_; }
    bool draw_visible() const override { return visible; }
    void draw(eng::RenderContext&) override {}
    const std::string& id() const { return id_; }
    bool visible = true;

private:
    std::string id_;
    eng::DrawKey key_;
};

class Clip : public eng::Behaviour, public eng::ClipRegion {
public:
    explicit Clip(eng::Rect r) : r_(r) {}
    bool clip_rect(eng::Rect& out) const override {
        // The rect is written even when the region is off; the returned flag alone tells whether
        // it applies.
        out = r_;
        return on;
    }
    bool on = true;

private:
    eng::Rect r_;
};

std::string order(const eng::DrawList& list) {
    std::string out;
    for (const auto& item : list.items()) {
        if (!out.empty()) out += " ";
        // This downcast holds only while every drawable in the tested worlds is a Probe; any other
        // kind would make it undefined behaviour.
        out += static_cast<Probe*>(item.drawable)->id();
    }
    return out;
}

TEST(RenderDrawList, LayerThenOrderThenTreeOrder) {
    eng::World world;
    eng::Node* root = world.create("root");
    root->add<Probe>("ui5", eng::DrawKey::kUiLayer, 5.0f);
    eng::Node* child = world.create("child", root);
    child->add<Probe>("w2", eng::DrawKey::kWorldLayer, 2.0f);
    child->add<Probe>("w2b", eng::DrawKey::kWorldLayer, 2.0f);  // same key: tree order
    // The highest order value here, 50, still sorts first, because the layer is compared before
    // the order.
    world.create("bg")->add<Probe>("bg", eng::DrawKey::kBackgroundLayer, 50.0f);
    world.create("w")->add<Probe>("w-1", eng::DrawKey::kWorldLayer, -1.0f);
    world.create("u")->add<Probe>("ui0", eng::DrawKey::kUiLayer, 0.0f);

    eng::DrawList list;
    list.collect(world);
    EXPECT_EQ(order(list), "bg w-1 w2 w2b ui0 ui5");
}

TEST(RenderDrawList, SkipsInactiveDisabledAndHidden) {
    eng::World world;
    eng::Node* a = world.create("a");
    a->add<Probe>("a", 0, 0.0f);
    eng::Node* b = world.create("b", a);
    b->add<Probe>("b", 0, 1.0f);
    eng::Node* c = world.create("c");
    auto* pc = c->add<Probe>("c", 0, 2.0f);
    eng::Node* d = world.create("d");
    auto* pd = d->add<Probe>("d", 0, 3.0f);
    world.create("e")->add<Probe>("e", 0, 4.0f);

    a->set_active(false);  // hides its child too
    pc->set_enabled(false);
    pd->visible = false;
    eng::DrawList list;
    list.collect(world);
    EXPECT_EQ(order(list), "e");

    // b comes back with its parent without being touched itself, while d stays out through its own
    // visible flag.
    a->set_active(true);
    pc->set_enabled(true);
    list.collect(world);  // reused list: refilled, not appended
    EXPECT_EQ(order(list), "a b c e");
}

TEST(RenderDrawList, ClipRegionsNestAndCoverTheirSubtree) {
    eng::World world;
    eng::Node* panel = world.create("panel");
    auto* outer = panel->add<Clip>(eng::Rect{0, 0, 100, 100});
    // On the same node as the outer region, which clips it just as it clips the nodes below.
    panel->add<Probe>("panel", 0, 0.0f);
    eng::Node* inner = world.create("inner", panel);
    inner->add<Clip>(eng::Rect{50, 50, 100, 100});
    eng::Node* leaf = world.create("leaf", inner);
    leaf->add<Probe>("leaf", 0, 1.0f);
    world.create("free")->add<Probe>("free", 0, 2.0f);

    eng::DrawList list;
    list.collect(world);
    // Stops here on a wrong order, since the checks below pick items by index.
    ASSERT_EQ(order(list), "panel leaf free");
    const auto& items = list.items();
    EXPECT_TRUE(items[0].clipped);
    EXPECT_EQ(items[0].clip, (eng::Rect{0, 0, 100, 100}));
    EXPECT_TRUE(items[1].clipped);
    // The overlap of both regions: inner spans 50 to 150 on each axis and outer ends at 100, which
    // leaves 50 x 50.
    EXPECT_EQ(items[1].clip, (eng::Rect{50, 50, 50, 50}));
    EXPECT_FALSE(items[2].clipped);

    outer->on = false;  // a region that does not clip right now
    list.collect(world);
    // Only inner's own rect is left to apply, so leaf gets its full 100 x 100.
    EXPECT_EQ(list.items()[1].clip, (eng::Rect{50, 50, 100, 100}));
}

}  // namespace
