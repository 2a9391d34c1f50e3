#pragma once
// Work needed later that the thread which sets it aside does at a moment it would otherwise
// spend waiting for another thread, or else once the work is needed. With two processors, work
// handed to a third thread while two are busy takes a processor from one of them; set aside,
// it fills a wait instead (the command line tool's, while the system's font configuration is
// read).

#include <exception>
#include <functional>

namespace pw {

class SetAsideWork {
public:
    explicit SetAsideWork(std::function<void()> work);
    // Work not done by then is not done.
    ~SetAsideWork();
    SetAsideWork(const SetAsideWork&) = delete;
    SetAsideWork& operator=(const SetAsideWork&) = delete;

    // Does the work now unless a wait has, and throws what it threw.
    void Finish();

private:
    friend void DoWorkSetAside();
    void Run() noexcept;

    std::function<void()> work_; // none once done
    std::exception_ptr failure_;
};

// Does the work this thread has set aside and not done yet; for a thread about to wait.
void DoWorkSetAside();

} // namespace pw
