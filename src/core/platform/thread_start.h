#pragma once
// New threads, started beside their maker. On some systems (a virtual machine with two
// processors, for one) a thread made soon after another processor was busy is queued on its
// maker's processor and waits there for milliseconds, until the scheduler next spreads the
// load, while the other processor idles: work handed over then runs after the maker's instead
// of beside it. So a new thread is put on another processor before it first runs, and is then
// free to run anywhere again.

#include <functional>
#include <thread>

namespace pw {

// Starts a thread running the body, on another processor than this thread's where this thread
// may use one.
std::thread StartThread(std::function<void()> body);

} // namespace pw
