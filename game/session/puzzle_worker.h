// SPDX-License-Identifier: GPL-3.0-or-later
// The work the window must not wait for, making a puzzle and solving a
// board, done on a thread of its own. The thread has its own solver model
// and random source, which nothing else touches; the jobs it is given run
// one at a time, in the order given, and hand their results back as their
// author arranged (a queued call to an object on the window's thread).
//
// Every job has a stop source of its own: stopping it keeps a waiting job
// from starting and asks a running one to end. The thread is joined when the
// worker goes, after the waiting jobs are dropped and the running one is
// asked to stop; it is never left running on its own.
#pragma once

#include "puzzles/random_source.h"
#include "solver/model.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>

namespace numerella {

class PuzzleWorker {
public:
    // What a job works with, on the worker's thread only.
    struct Tools {
        Model model;
        RandomSource rng{0};
    };
    // A job must not throw: what goes wrong in it is part of its result.
    using Job = std::function<void(Tools& tools, const std::stop_token& stop)>;

    PuzzleWorker();
    ~PuzzleWorker();
    PuzzleWorker(const PuzzleWorker&) = delete;
    PuzzleWorker& operator=(const PuzzleWorker&) = delete;

    // Queues the job behind the others; the source returned stops it.
    std::stop_source Post(Job job);

private:
    struct Queued {
        Job job;
        std::stop_source stop;
    };

    void Run(std::stop_token threadStop);

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::deque<Queued> queue_; // guarded by mutex_
    Tools tools_;
    // Last, so that it starts once the rest is ready and is joined (its
    // stop asked first, which reaches the running job) before the rest goes.
    std::jthread thread_;
};

} // namespace numerella
