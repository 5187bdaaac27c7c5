#pragma once
// The bytes live on the heap through operator new (every container's and
// object's), counted by this test binary's own operator new and delete.

#include <cstddef>

namespace heap_count {

// Bytes allocated through operator new and not yet deleted.
std::size_t live();
// The most bytes live at once since the last reset_peak().
std::size_t peak();
// Starts the peak again from what is live now.
void reset_peak();

}  // namespace heap_count
