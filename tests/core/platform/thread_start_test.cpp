/*
 * Checks that StartThread runs its work on a processor other than its caller's, and that the new
 * thread may then run on every processor the caller may. The test is Linux only and skipped when
 * fewer than two processors are allowed. Each of ten rounds first spins another thread for 3 ms.
 */
#include "platform/thread_start.h"

#include <gtest/gtest.h>

#include <chrono>

#ifdef __linux__
#include <sched.h>

namespace pw {
namespace {

TEST(ThreadStart, AThreadStartsOnAnotherProcessorAndMayThenRunOnAllItsMakerMay) {
    cpu_set_t allowed, mayRunOn;
    ASSERT_EQ(sched_getaffinity(0, sizeof allowed, &allowed), 0);
    if (CPU_COUNT(&allowed) < 2) GTEST_SKIP() << "one processor to run on";
    for (int round = 0; round < 10; ++round) {
        // Just after another processor was busy, when the system is slowest to spread a new
        // thread.
        std::thread([end = std::chrono::steady_clock::now() + std::chrono::milliseconds(3)] {
            while (std::chrono::steady_clock::now() < end) {
            }
        }).join();
        const int maker = sched_getcpu();
        int ranOn = -1;
        StartThread([&] {
            ranOn = sched_getcpu();
            // Pid 0 reads the new thread's own mask.
            sched_getaffinity(0, sizeof mayRunOn, &mayRunOn);
        }).join();
        EXPECT_NE(ranOn, maker) << "round " << round;
        EXPECT_TRUE(CPU_EQUAL(&mayRunOn, &allowed)) << "round " << round;
    }
}

} // namespace
} // namespace pw
#endif
