// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/batch.h"

#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "cli/puzzle_input.h"

namespace numerella::cli {

namespace {

std::string BadLineReport(std::string_view source, long line, const std::string& reason)
{
    const std::string where = source.empty() ? std::string() : std::string(source) + ": ";
    return "numerella-cli: " + where + "line " + std::to_string(line) + ": " + reason + " (skipped)\n";
}

// A failure inside a worker cannot be thrown to the reader; it ends the
// run the way main ends it for the one-thread case.
[[noreturn]] void Fail(const std::exception& e)
{
    WriteErrorLine(std::string("numerella-cli: ") + e.what() + "\n");
    std::_Exit(2);
}

int RunOnThisThread(const PuzzleReader& read, std::string_view source, const PuzzleCommand& command, Output& out)
{
    Model model;
    model.InitGrid();
    return read(
        [&](long line, const std::string& puzzle) {
            const std::string drawn = command.draw ? command.draw(puzzle) : std::string();
            out.WriteRecord(command.work(model, puzzle, drawn, line));
        },
        [&](long line, const std::string& reason) { out.Report(BadLineReport(source, line, reason)); });
}

// The lines between reading and writing, in a ring of fixed size: the
// reader fills slots in input order and waits while the ring is full, the
// workers fill in the output of the puzzles, and the writer empties the
// slots in input order as they become ready.
class Pipeline {
public:
    Pipeline(const PuzzleCommand& command, Output& out, std::size_t slots) : command_(command), out_(out), ring_(slots)
    {
    }

    // On the reading thread.
    void AddPuzzle(long line, const std::string& puzzle)
    {
        std::string drawn = command_.draw ? command_.draw(puzzle) : std::string();
        std::unique_lock lock(mutex_);
        Slot& slot = Claim(lock);
        slot.puzzle = puzzle;
        slot.line = line;
        slot.drawn = std::move(drawn);
        slot.report = false;
        slot.ready = false;
        work_.push_back(read_++);
        workAdded_.notify_one();
    }

    void AddReport(std::string report)
    {
        std::unique_lock lock(mutex_);
        // With nothing in flight and the writer idle, the report is next in
        // order anyway: writing it here spares the writer a wake-up per line
        // on input that is all bad lines.
        if (read_ == written_ && !writing_) {
            out_.Report(report);
            return;
        }
        Slot& slot = Claim(lock);
        slot.text = std::move(report);
        slot.report = true;
        slot.ready = true;
        if (read_++ == written_)
            slotReady_.notify_one();
    }

    void Run(int jobs, const std::function<int()>& read)
    {
        std::vector<std::thread> threads;
        for (int j = 0; j < jobs; ++j)
            threads.emplace_back([this] { Work(); });
        threads.emplace_back([this] { Write(); });
        std::exception_ptr failure;
        try {
            bad_ = read();
        } catch (...) {
            failure = std::current_exception();
        }
        {
            std::lock_guard lock(mutex_);
            finished_ = true;
        }
        workAdded_.notify_all();
        slotReady_.notify_all();
        for (std::thread& t : threads)
            t.join();
        if (failure)
            std::rethrow_exception(failure);
    }

    int bad() const { return bad_; }

private:
    struct Slot {
        std::string puzzle;
        std::string drawn;
        std::string text; // the output, or the report
        bool report = false;
        bool ready = false;
        long line = 0; // of the puzzle in its input
    };

    Slot& Claim(std::unique_lock<std::mutex>& lock)
    {
        slotFree_.wait(lock, [this] { return read_ - written_ < ring_.size(); });
        return ring_[read_ % ring_.size()];
    }

    void Work()
    {
        Model model;
        model.InitGrid();
        std::unique_lock lock(mutex_);
        for (;;) {
            workAdded_.wait(lock, [this] { return !work_.empty() || finished_; });
            if (work_.empty())
                return;
            const std::uint64_t index = work_.front();
            work_.pop_front();
            Slot& slot = ring_[index % ring_.size()];
            lock.unlock();
            // The slot is this worker's alone until it is marked ready.
            std::string text;
            try {
                text = command_.work(model, slot.puzzle, slot.drawn, slot.line);
            } catch (const std::exception& e) {
                Fail(e);
            }
            lock.lock();
            slot.text = std::move(text);
            slot.ready = true;
            if (index == written_)
                slotReady_.notify_one();
        }
    }

    // Takes every slot that is ready in a row at once, then writes them
    // without holding the lock.
    void Write()
    {
        std::vector<Slot> batch;
        std::unique_lock lock(mutex_);
        for (;;) {
            slotReady_.wait(lock, [this] { return NextReady() || (finished_ && written_ == read_); });
            if (!NextReady())
                return;
            for (; NextReady(); ++written_) {
                Slot& slot = ring_[written_ % ring_.size()];
                batch.push_back({{}, {}, std::move(slot.text), slot.report, true});
                slot.ready = false;
            }
            slotFree_.notify_one();
            writing_ = true;
            lock.unlock();
            for (const Slot& done : batch)
                if (done.report)
                    out_.Report(done.text);
                else
                    out_.WriteRecord(done.text);
            batch.clear();
            lock.lock();
            writing_ = false;
        }
    }

    bool NextReady() const { return written_ < read_ && ring_[written_ % ring_.size()].ready; }

    const PuzzleCommand& command_;
    Output& out_;
    std::vector<Slot> ring_;
    std::mutex mutex_;
    std::condition_variable workAdded_;
    std::condition_variable slotReady_;
    std::condition_variable slotFree_;
    std::deque<std::uint64_t> work_; // slots whose puzzle waits for a worker, oldest first
    std::uint64_t read_ = 0;         // slots filled by the reader
    std::uint64_t written_ = 0;      // slots emptied by the writer
    bool finished_ = false;
    bool writing_ = false; // the writer is using the output outside the lock
    int bad_ = 0;
};

} // namespace

int RunPuzzleCommand(const PuzzleReader& read, std::string_view source, const PuzzleCommand& command, int jobs,
                     Output& out, std::size_t linesInFlight)
{
    if (jobs <= 1)
        return RunOnThisThread(read, source, command, out);
    if (linesInFlight == 0)
        linesInFlight = static_cast<std::size_t>(jobs) * kLinesInFlightPerJob;
    Pipeline pipeline(command, out, linesInFlight);
    pipeline.Run(jobs, [&] {
        return read(
            [&](long line, const std::string& puzzle) { pipeline.AddPuzzle(line, puzzle); },
            [&](long line, const std::string& reason) { pipeline.AddReport(BadLineReport(source, line, reason)); });
    });
    return pipeline.bad();
}

int RunPuzzleCommand(std::istream& in, const PuzzleCommand& command, int jobs, Output& out, std::size_t linesInFlight)
{
    const PuzzleReader read = [&](const NumberedPuzzle& onPuzzle, const auto& onError) {
        return ReadPuzzles(in, onPuzzle, onError);
    };
    return RunPuzzleCommand(read, {}, command, jobs, out, linesInFlight);
}

} // namespace numerella::cli
