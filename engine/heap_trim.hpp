#pragma once

// Gives the system back the heap's free pages (malloc keeps what a scene
// freed for later use otherwise): after a scene's objects or a renderer's
// pictures of it went.

namespace eng {

void return_freed_heap();

}  // namespace eng
