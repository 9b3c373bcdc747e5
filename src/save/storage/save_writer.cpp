/*
 * Runs posted jobs in order on one thread, started by the first Post, or directly in the caller.
 */
#include "save/storage/save_writer.h"

namespace wf {

SaveWriter::~SaveWriter() {
    if (!_thread.joinable())
        return;
    {
        const std::lock_guard lock(_mutex);
        _isClosing = true;
    }
    _changed.notify_all();
    _thread.join();
}

void SaveWriter::Post(std::function<void()> job) {
    if (!_useThread)
        return job();
    if (!_thread.joinable())
        _thread = std::thread(&SaveWriter::Work, this);
    const std::lock_guard lock(_mutex);
    _jobs.push_back(std::move(job));
    _changed.notify_all();
}

void SaveWriter::WaitUntilIdle() {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return _jobs.empty(); });
}

void SaveWriter::Work() {
    std::unique_lock lock(_mutex);
    for (;;) {
        // Closing ends the loop only once the queue is empty, so jobs already posted still run.
        _changed.wait(lock, [this] { return _isClosing || !_jobs.empty(); });
        if (_jobs.empty())
            return;
        // The emptied slot stays queued while the job runs unlocked, which keeps WaitUntilIdle
        // waiting.
        const std::function<void()> job = std::move(_jobs.front());
        lock.unlock();
        job();
        lock.lock();
        _jobs.pop_front();
        _changed.notify_all();
    }
}

} // namespace wf
