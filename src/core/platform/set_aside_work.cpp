/*
 * Keeps a per-thread list of pending SetAsideWork objects. Construction adds one, and destruction
 * or running removes it. DoWorkSetAside empties the list and runs each entry; Finish runs the work
 * if it is still pending and rethrows whatever it threw.
 */
#include "platform/set_aside_work.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace pw {

namespace {

std::vector<SetAsideWork*>& WorkSetAside() {
    thread_local std::vector<SetAsideWork*> work;
    return work;
}

void Forget(SetAsideWork* work) {
    auto& all = WorkSetAside();
    all.erase(std::remove(all.begin(), all.end(), work), all.end());
}

} // namespace

SetAsideWork::SetAsideWork(std::function<void()> work) : work_(std::move(work)) {
    WorkSetAside().push_back(this);
}

SetAsideWork::~SetAsideWork() {
    Forget(this);
}

void SetAsideWork::Run() noexcept {
    Forget(this);
    try {
        // Clearing work_ before the call means Finish never runs the same work twice.
        std::exchange(work_, nullptr)();
    } catch (...) {
        failure_ = std::current_exception();
    }
}

void SetAsideWork::Finish() {
    if (work_) Run();
    if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
}

void DoWorkSetAside() {
    // The list is swapped out before anything runs, so work set aside while these run waits for a
    // later call.
    for (SetAsideWork* work : std::exchange(WorkSetAside(), {})) work->Run();
}

} // namespace pw
