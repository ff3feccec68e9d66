// Fault injection for tests of platform::fs. Not for use by the game.
#pragma once

namespace platform::fs {

// While set, WriteFileAtomic fails after writing and flushing the temporary file and before
// renaming it, as a crash at that point would.
void SetFailBeforeRenameForTest(bool fail);

}  // namespace platform::fs
