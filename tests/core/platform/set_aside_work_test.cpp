#include "platform/set_aside_work.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace pw {
namespace {

TEST(SetAsideWork, IsDoneOnceByTheFirstWaitOrElseWhenFinishedAndTellsWhatItThrew) {
    int done = 0;
    SetAsideWork early([&] { ++done; });
    DoWorkSetAside();
    early.Finish();
    DoWorkSetAside();
    EXPECT_EQ(done, 1);
    SetAsideWork late([&] { ++done; });
    late.Finish();
    EXPECT_EQ(done, 2);
    // Work that went undone is not done by a later wait, when what it used may be gone.
    {
        SetAsideWork dropped([&] { ++done; });
    }
    DoWorkSetAside();
    EXPECT_EQ(done, 2);
    SetAsideWork failing([] { throw std::runtime_error("no memory"); });
    DoWorkSetAside();
    EXPECT_THROW(failing.Finish(), std::runtime_error);
}

} // namespace
} // namespace pw
