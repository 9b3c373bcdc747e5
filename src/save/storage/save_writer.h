// The thread that writes save files, so that no frame waits for the disk. Jobs run one at a time in the order given,
// so a file always ends up with its latest snapshot.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace wf {

class SaveWriter {
public:
    /// Without a thread, a job runs inside Post.
    explicit SaveWriter(bool useThread) : _useThread(useThread) {}
    /// Finishes the jobs first.
    ~SaveWriter();

    /// The job must not throw.
    void Post(std::function<void()> job);
    void WaitUntilIdle();

private:
    void Work();

    bool _useThread;
    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<std::function<void()>> _jobs; ///< the running job stays at the front until it is done
    bool _isClosing = false;
    std::thread _thread;
};

} // namespace wf
