#include "platform/thread_start.h"

#include <gtest/gtest.h>

#include <thread>

#ifdef __linux__
#include <sched.h>
#endif

namespace pw {
namespace {

#ifdef __linux__
TEST(ThreadStart, AThreadLeavesTheProcessorItIsOnAndMayThenRunOnAllItMayUse) {
    cpu_set_t allowed;
    ASSERT_EQ(sched_getaffinity(0, sizeof allowed, &allowed), 0);
    if (CPU_COUNT(&allowed) < 2) GTEST_SKIP() << "one processor to run on";
    std::thread([&] {
        const int maker = CurrentProcessor();
        LeaveProcessor(maker);
        EXPECT_NE(CurrentProcessor(), maker);
        cpu_set_t now;
        ASSERT_EQ(sched_getaffinity(0, sizeof now, &now), 0);
        EXPECT_TRUE(CPU_EQUAL(&now, &allowed));
    }).join();
}
#endif

} // namespace
} // namespace pw
