#include "platform/thread_start.h"

#ifdef __linux__
#include <sched.h>
#endif

namespace pw {

#ifdef __linux__

int CurrentProcessor() {
    return sched_getcpu();
}

void LeaveProcessor(int processor) {
    if (processor < 0 || sched_getcpu() != processor) return;
    cpu_set_t allowed;
    if (sched_getaffinity(0, sizeof allowed, &allowed) != 0) return;
    cpu_set_t others = allowed;
    CPU_CLR(processor, &others);
    if (CPU_COUNT(&others) == 0) return;
    // Narrowed, the thread is moved at once; widened again, it stays where it now runs.
    if (sched_setaffinity(0, sizeof others, &others) == 0)
        sched_setaffinity(0, sizeof allowed, &allowed);
}

#else

int CurrentProcessor() {
    return -1;
}
void LeaveProcessor(int) {}

#endif

} // namespace pw
