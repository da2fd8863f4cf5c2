#pragma once

namespace quillby {

// The whole app state (the static fields of every screen) back to that of a new process: tests
// run many "processes" in one.
void resetAppState();

}  // namespace quillby
