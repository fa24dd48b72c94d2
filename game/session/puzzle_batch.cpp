// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/session/puzzle_batch.h"

#include <QMetaObject>

#include <set>

namespace numerella {

std::optional<std::vector<BatchPuzzle>> MakeBatch(Model& model, RandomSource& rng, const BatchRequest& request,
                                                  const PuzzleSource& source, const std::stop_token& stop,
                                                  const std::function<void(int made)>& made)
{
    const GenerationOptions options{request.oneSolutionOnly};
    std::vector<BatchPuzzle> batch;
    std::set<std::string> seen;
    int repeats = 0;
    while (static_cast<int>(batch.size()) < request.count) {
        GeneratedPuzzle generated = source(model, request.level, rng, options, stop);
        // Checked after the source returns, so that a puzzle from an interrupted run never enters
        // the batch.
        if (stop.stop_requested())
            throw WorkStopped{};
        // A puzzle twice on one sheet would be a poor batch; the generator's
        // draws make it rare, so a source that keeps repeating is broken.
        if (!seen.insert(generated.puzzle).second) {
            // Repeats are counted over the whole batch: for 10 puzzles, ten are tolerated and the
            // eleventh gives up. Without this limit a source that repeats itself would keep the
            // loop going for ever.
            if (++repeats > request.count)
                return std::nullopt;
            continue;
        }
        // The set holds its own copy of the puzzle, so the strings can be moved out here.
        batch.push_back({std::move(generated.puzzle), std::move(generated.solution)});
        if (made)
            made(static_cast<int>(batch.size()));
    }
    return batch;
}

QString PuzzleCode(std::string_view puzzle)
{
    // FNV-1a, 64 bits; its low 30 bits give six characters of five bits.
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (char c : puzzle) {
        // The cast keeps the code the same whether char is signed or not.
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ull;
    }
    static constexpr char kAlphabet[] = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
    QString code;
    // Takes the lowest five bits first, so the first character comes from bits 0-4 and the sixth
    // from bits 25-29. The 32 symbols leave out I, L, O and U. Equal puzzles share a code, but
    // different ones may too.
    for (int i = 0; i < 6; ++i, hash >>= 5)
        code += QLatin1Char(kAlphabet[hash & 31u]);
    return code;
}

PuzzleBatch::PuzzleBatch(std::optional<std::uint64_t> seed, QObject* parent)
    : QObject(parent),
      rng_(seed ? RandomSource(*seed) : RandomSource::FromClock()),
      puzzleSource_(GeneratePuzzle)
{
}

PuzzleBatch::~PuzzleBatch()
{
    Cancel();
    worker_.reset();
}

void PuzzleBatch::setPuzzleSource(PuzzleSource source) { puzzleSource_ = std::move(source); }

void PuzzleBatch::SetRequest(std::optional<Work> request)
{
    const bool was = working();
    request_ = std::move(request);
    if (was != working())
        emit workingChanged(working());
}

void PuzzleBatch::Cancel()
{
    if (request_)
        request_->stop.request_stop();
    SetRequest(std::nullopt);
}

void PuzzleBatch::Request(const BatchRequest& request)
{
    // Stops the old job without calling Cancel, so that replacing a request does not announce a
    // pause in the work.
    if (request_)
        request_->stop.request_stop();
    if (!worker_)
        worker_ = std::make_unique<PuzzleWorker>();
    Work work{++lastTicket_, request, {}};
    // Drawn here and handed over by value, so the job never touches rng_.
    const std::uint64_t seed = DrawJobSeed(rng_);
    work.stop = worker_->Post([this, ticket = work.ticket, request, seed,
                               source = puzzleSource_](PuzzleWorker::Tools& tools, const std::stop_token& stop) {
        // Reseeding makes the batch depend on this seed and not on what the worker drew before.
        tools.rng.Seed(seed);
        std::optional<std::vector<BatchPuzzle>> puzzles;
        try {
            puzzles = MakeBatch(tools.model, tools.rng, request, source, stop, [this, ticket](int made) {
                // Queued, so that Progressed runs on this object's thread and not inside the job.
                QMetaObject::invokeMethod(
                    this, [this, ticket, made] { Progressed(ticket, made); }, Qt::QueuedConnection);
            });
        } catch (...) {
            puzzles.reset();
        }
        if (stop.stop_requested())
            return;
        QMetaObject::invokeMethod(
            this, [this, ticket, puzzles] { WorkDone(ticket, puzzles); }, Qt::QueuedConnection);
    });
    SetRequest(work);
}

void PuzzleBatch::Progressed(std::uint64_t ticket, int made)
{
    if (request_ && request_->ticket == ticket)
        emit progressed(made, request_->request.count);
}

void PuzzleBatch::WorkDone(std::uint64_t ticket, const std::optional<std::vector<BatchPuzzle>>& puzzles)
{
    // A result already queued when its request was replaced or cancelled still arrives; its ticket
    // no longer matches and it is dropped.
    if (!request_ || request_->ticket != ticket)
        return;
    // Copied because the next line clears request_. Clearing comes before the signals, so a slot
    // may ask for a new batch at once.
    const BatchRequest request = request_->request;
    SetRequest(std::nullopt);
    if (puzzles)
        emit batchMade(request, *puzzles);
    else
        emit batchNotMade();
}

} // namespace numerella
