#pragma once

namespace tocalune {

/// Has the process give large blocks back to the system as soon as they are freed, and reuse small ones across its
/// threads. Left alone, the C library keeps all that scene loads and music ever needed. Call it before any thread
/// starts.
void keepHeapLean();

}  // namespace tocalune
