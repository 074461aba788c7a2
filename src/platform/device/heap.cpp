#include "platform/device/heap.h"

#include <malloc.h>

namespace tocalune {

void keepHeapLean() {
#ifdef __GLIBC__
    constexpr int megabyte = 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, megabyte);       // more than anything that a frame allocates
    mallopt(M_TRIM_THRESHOLD, 16 * megabyte);  // more than all that a frame frees
    mallopt(M_ARENA_MAX, 1);
#endif
}

}  // namespace tocalune
