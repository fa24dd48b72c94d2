// SPDX-License-Identifier: GPL-3.0-or-later
// Writing for numerella-cli. Every write to standard output is checked: when
// the output cannot be written (a full disk, a closed standard output, a
// reader that went away) the tool says so and ends with status 2 at once,
// rather than running on with its work lost.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include <unistd.h>

namespace numerella::cli {

// A stream's buffer is written once it holds this much: large enough that a
// batch costs few system calls, small enough that a failure shows soon. A
// record of this size or larger goes out at once.
inline constexpr std::size_t kOutputFlushSize = 64 * 1024;

// Writes "numerella-cli: cannot write the output" to standard error and ends
// the process with status 2, without running destructors: it may be called
// from any thread.
[[noreturn]] void CannotWriteOutput();

// Writes `line` to standard error at once, with one call.
void WriteErrorLine(std::string_view line);

// Standard output and standard error, buffered. What goes to a terminal is
// written at once, record by record; otherwise a stream is written when its
// buffer fills, on Flush, and before the other stream is written to, so
// that records and reports keep their order when both streams share a
// file. A record or a report is never split between two writes, and a run
// of bad-line reports costs a few writes instead of one per line.
class Output {
public:
    explicit Output(int outFd = STDOUT_FILENO, int errorFd = STDERR_FILENO);
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    // One whole record for standard output, its line break included.
    void WriteRecord(std::string_view text);
    // One whole line for standard error: a bad-line report or a message.
    void Report(std::string_view line);
    // Writes what is buffered; CannotWriteOutput when standard output fails.
    void Flush();

private:
    struct Stream {
        int fd;
        bool interactive;
        std::string buffer;
    };

    void Append(Stream& to, Stream& other, std::string_view text);
    void Write(Stream& stream);

    Stream out_;
    Stream error_;
};

} // namespace numerella::cli
