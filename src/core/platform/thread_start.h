#pragma once
// Where a new thread first runs. On some systems (a virtual machine with two processors, for
// one) a thread made while another processor idles starts on its maker's processor more often
// than not, and stays there for milliseconds until the scheduler next spreads the load: the two
// threads take turns on one processor while the other idles, and work handed over runs after
// the maker's instead of beside it. So a new thread leaves its maker's processor first thing,
// and is then free to run anywhere again.

namespace pw {

// The processor this thread runs on, or -1 where the system does not tell.
int CurrentProcessor();

// For a new thread, made on that processor: moves it to another that it may use, if there is
// one, and lets it run on all of them again.
void LeaveProcessor(int processor);

} // namespace pw
