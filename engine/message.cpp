/*
 * Maps the index of a MsgArg's held alternative to a readable name; the cases must follow the
 * variant's order.
 */
#include "engine/message.hpp"

namespace eng {

const char* msg_arg_kind(const MsgArg& arg) {
    switch (arg.index()) {
        case 0: return "none";
        case 1: return "int";
        case 2: return "float";
        case 3: return "bool";
        case 4: return "string";
        case 5: return "int array";
        case 6: return "vector";
    }
    return "unknown";
}

}  // namespace eng
