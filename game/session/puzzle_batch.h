// SPDX-License-Identifier: GPL-3.0-or-later
// A batch of new puzzles for paper, made on a worker's thread of its own so
// that the window answers throughout: so many puzzles of one level, with or
// without "Una sola soluzione", all different, each with its solution.
//
// A request is answered by batchMade or batchNotMade on the thread the
// batch lives on, with progressed after every puzzle on the way, unless it
// is cancelled first; then nothing answers it. A new request replaces the
// one under way. The worker's thread starts with the first request, since
// most games never print.
#pragma once

#include "game/session/game_maker.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace numerella {

struct BatchRequest {
    int level = 0;
    bool oneSolutionOnly = true;
    int count = 1;
    bool operator==(const BatchRequest&) const = default;
};

struct BatchPuzzle {
    std::string puzzle;   // PuzzleString, '0' for an open cell
    std::string solution; // the grid it was thinned from, one of its solutions
};

// The batch as the worker makes it: `count` different puzzles from `source`,
// a repeat made again; nothing when the source repeats itself more than
// `count` times in all. `made` is told of each puzzle as it comes. Throws
// WorkStopped once stop is asked for.
std::optional<std::vector<BatchPuzzle>> MakeBatch(Model& model, RandomSource& rng, const BatchRequest& request,
                                                  const PuzzleSource& source, const std::stop_token& stop,
                                                  const std::function<void(int made)>& made = {});

// A short code that tells printed puzzles apart: six characters of a hash of
// the puzzle's 81 cells, from an alphabet without look-alikes (no I, L, O
// or U), so that a puzzle and its solution can be matched on paper.
QString PuzzleCode(std::string_view puzzle);

class PuzzleBatch : public QObject {
    Q_OBJECT
public:
    // Without a seed the random source is seeded from the clock.
    explicit PuzzleBatch(std::optional<std::uint64_t> seed = std::nullopt, QObject* parent = nullptr);
    // Stops the work under way and waits for the worker to end.
    ~PuzzleBatch() override;

    // NewPuzzle unless a test puts its own.
    void setPuzzleSource(PuzzleSource source);

    bool working() const { return request_.has_value(); }
    void Request(const BatchRequest& request);
    // The request under way is stopped and its answer will not come.
    void Cancel();

signals:
    void progressed(int made, int count);
    void batchMade(const numerella::BatchRequest& request, const std::vector<numerella::BatchPuzzle>& puzzles);
    void batchNotMade();
    void workingChanged(bool working);

private:
    struct Work {
        std::uint64_t ticket = 0;
        BatchRequest request;
        std::stop_source stop;
    };
    void Progressed(std::uint64_t ticket, int made);
    void WorkDone(std::uint64_t ticket, const std::optional<std::vector<BatchPuzzle>>& puzzles);
    void SetRequest(std::optional<Work> request);

    RandomSource rng_;
    PuzzleSource puzzleSource_;
    std::uint64_t lastTicket_ = 0;
    std::optional<Work> request_;
    // Last: it is stopped and joined before anything its jobs report to goes.
    std::unique_ptr<PuzzleWorker> worker_;
};

} // namespace numerella
