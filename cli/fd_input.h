// SPDX-License-Identifier: GPL-3.0-or-later
// Standard input read straight from its file descriptor. The C++ streams
// share standard input with C stdio, which takes a lock for every character
// once a program has started a thread; reading in large blocks keeps the
// reading thread as fast with several jobs as with one, and a failed read
// shows as a failure of the stream rather than as an end of input.
#pragma once

#include <array>
#include <streambuf>

namespace numerella::cli {

class FdInput : public std::streambuf {
public:
    explicit FdInput(int fd) : fd_(fd) {}

protected:
    // Throws std::ios_base::failure when the read fails, with errno as the
    // read left it; the stream turns that into its bad state.
    int_type underflow() override;

private:
    int fd_;
    std::array<char, 64 * 1024> buffer_;
};

} // namespace numerella::cli
