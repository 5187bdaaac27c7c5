#pragma once
// Floating-number motion of the number and text templates: pops in from a
// larger size, rises and fades out over its life, then removes its object.

#include <cstdint>
#include <vector>

#include "engine/behaviour.hpp"

namespace eng {
class Sprite;
}

class Float_Up : public eng::Behaviour {
public:
    float Speed = 1.2f;  // world units per second upwards
    float Life = 0.8f;
    float Pop = 1.0f;  // scale at the start, settling to 1 over the first 0.15 s
    // Set by a spawner that reuses its numbers: at the end of its life the
    // object is switched off, waiting for the next number, not destroyed.
    bool Reused = false;
    void update() override;
    float age() const { return age_; }
    // Its life from the start again, fully shown (a reused number).
    void restart();

private:
    float age_ = 0.0f;
    // The children's sprites, looked up again only when the children change
    // (by id, so a new child never passes for a freed one).
    std::vector<std::uint64_t> child_ids_;
    std::vector<eng::Sprite*> sprites_;
};
