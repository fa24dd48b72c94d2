// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/session/puzzle_worker.h"

namespace numerella {

PuzzleWorker::PuzzleWorker() : thread_([this](const std::stop_token& stop) { Run(stop); }) {}

PuzzleWorker::~PuzzleWorker()
{
    // The jobs still waiting are dropped here; the running one hears the
    // thread's stop when thread_ goes, which joins it.
    std::lock_guard lock(mutex_);
    queue_.clear();
}

std::stop_source PuzzleWorker::Post(Job job)
{
    std::stop_source stop;
    {
        std::lock_guard lock(mutex_);
        queue_.push_back({std::move(job), stop});
    }
    wake_.notify_one();
    return stop;
}

void PuzzleWorker::Run(std::stop_token threadStop)
{
    // The model is set up here, on the thread that uses it.
    tools_.model.InitGrid();
    for (;;) {
        Queued next;
        {
            std::unique_lock lock(mutex_);
            if (!wake_.wait(lock, threadStop, [this] { return !queue_.empty(); }))
                return;
            next = std::move(queue_.front());
            queue_.pop_front();
        }
        if (next.stop.stop_requested())
            continue;
        // The worker's own end stops the job it is running.
        std::stop_callback forward(threadStop, [&next] { next.stop.request_stop(); });
        next.job(tools_, next.stop.get_token());
    }
}

} // namespace numerella
