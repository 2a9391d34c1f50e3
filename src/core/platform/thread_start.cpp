#include "platform/thread_start.h"

#ifdef __linux__
#include <pthread.h>
#include <sched.h>

#include <atomic>
#include <memory>
#endif

namespace pw {

#ifdef __linux__

std::thread StartThread(std::function<void()> body) {
    cpu_set_t allowed;
    const int here = sched_getcpu();
    if (here < 0 || sched_getaffinity(0, sizeof allowed, &allowed) != 0)
        return std::thread(std::move(body));
    cpu_set_t others = allowed;
    CPU_CLR(here, &others);
    if (CPU_COUNT(&others) == 0) return std::thread(std::move(body));
    // The thread waits until it is placed, so that it widens its processors only after.
    auto placed = std::make_shared<std::atomic<bool>>(false);
    std::thread thread([placed, allowed, body = std::move(body)] {
        placed->wait(false);
        sched_setaffinity(0, sizeof allowed, &allowed);
        body();
    });
    // Narrowed before it runs, the thread is moved at once; widened again, it stays there.
    pthread_setaffinity_np(thread.native_handle(), sizeof others, &others);
    placed->store(true);
    placed->notify_one();
    return thread;
}

#else

std::thread StartThread(std::function<void()> body) {
    return std::thread(std::move(body));
}

#endif

} // namespace pw
