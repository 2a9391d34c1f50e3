#include "platform/thread_start.h"

#include <gtest/gtest.h>

#include <chrono>

#ifdef __linux__
#include <sched.h>
#endif

namespace pw {
namespace {

#ifdef __linux__
TEST(ThreadStart, AThreadStartsOnAnotherProcessorAndMayThenRunOnAllItsMakerMay) {
    cpu_set_t allowed;
    ASSERT_EQ(sched_getaffinity(0, sizeof allowed, &allowed), 0);
    if (CPU_COUNT(&allowed) < 2) GTEST_SKIP() << "one processor to run on";
    for (int round = 0; round < 10; ++round) {
        // Just after another processor was busy, when the system is slowest to spread a new
        // thread.
        std::thread([] {
            const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(3);
            while (std::chrono::steady_clock::now() < until) {
            }
        }).join();
        const int maker = sched_getcpu();
        int ranOn = -1;
        cpu_set_t mayRunOn;
        CPU_ZERO(&mayRunOn);
        StartThread([&] {
            ranOn = sched_getcpu();
            sched_getaffinity(0, sizeof mayRunOn, &mayRunOn);
        }).join();
        EXPECT_NE(ranOn, maker) << "round " << round;
        EXPECT_TRUE(CPU_EQUAL(&mayRunOn, &allowed)) << "round " << round;
    }
}
#endif

} // namespace
} // namespace pw
