#pragma once

#include <string_view>

namespace eng {

// What an animation clip's alpha and sprite-name keys act on. eng::Sprite is
// driven directly; any other behaviour (an interface widget, say) takes
// these keys by implementing this. Each key goes to every Animatable on the
// target node.
class Animatable {
public:
    virtual ~Animatable() = default;
    virtual void anim_set_alpha(float alpha) = 0;
    virtual void anim_set_sprite(std::string_view name) = 0;
};

}  // namespace eng
