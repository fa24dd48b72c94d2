// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/output.h"

#include <cerrno>
#include <cstdlib>

namespace numerella::cli {

namespace {

// Writes all of `text`, resuming after interruptions and partial writes.
bool WriteAll(int fd, std::string_view text)
{
    while (!text.empty()) {
        const ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        // A partial write leaves the unwritten tail for the next round.
        text.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

} // namespace

void CannotWriteOutput()
{
    WriteErrorLine("numerella-cli: cannot write the output\n");
    std::_Exit(2);
}

void WriteErrorLine(std::string_view line)
{
    // Nowhere is left to report a failure of standard error itself.
    static_cast<void>(WriteAll(STDERR_FILENO, line));
}

Output::Output(int outFd, int errorFd)
    : out_{outFd, ::isatty(outFd) == 1, {}},
      error_{errorFd, ::isatty(errorFd) == 1, {}}
{
}

void Output::WriteRecord(std::string_view text) { Append(out_, error_, text); }

void Output::Report(std::string_view line) { Append(error_, out_, line); }

void Output::Flush()
{
    // Append empties the other stream first, so at most one buffer holds text here and this order
    // cannot swap records and reports.
    Write(error_);
    Write(out_);
}

void Output::Append(Stream& to, Stream& other, std::string_view text)
{
    Write(other);
    to.buffer += text;
    // The test follows the append, so 65,000 buffered bytes plus a 1,000-byte record go out
    // together as 66,000.
    if (to.interactive || to.buffer.size() >= kOutputFlushSize)
        Write(to);
}

void Output::Write(Stream& stream)
{
    if (stream.buffer.empty())
        return;
    const bool written = WriteAll(stream.fd, stream.buffer);
    // Cleared even after a failure: text that standard error refused is dropped, not tried again.
    stream.buffer.clear();
    if (!written && &stream == &out_) {
        // CannotWriteOutput skips destructors, so pending reports must go out before it.
        Write(error_);
        CannotWriteOutput();
    }
}

} // namespace numerella::cli
