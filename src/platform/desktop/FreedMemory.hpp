#pragma once

namespace quillby {

// Hands the heap's free pages back to the system, so that what a screen freed (its textures)
// no longer counts as the process's memory. Does nothing where the C library cannot.
void releaseFreedMemory();

}  // namespace quillby
