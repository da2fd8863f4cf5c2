/*
 * Trims the heap through glibc's malloc_trim; elsewhere the call does nothing.
 */
#include "platform/desktop/FreedMemory.hpp"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace quillby {

void releaseFreedMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

}  // namespace quillby
