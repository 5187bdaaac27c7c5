#pragma once

namespace eng {

// Something a script can press by node path (buttons implement it).
class Pressable {
public:
    virtual ~Pressable() = default;
    virtual void press() = 0;
};

}  // namespace eng
