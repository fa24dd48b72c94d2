// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/fd_input.h"

#include <unistd.h>

#include <cerrno>
#include <ios>

namespace numerella::cli {

// Hands out the buffered characters first, then refills the whole buffer with one read, repeating
// a read that a signal interrupted.
FdInput::int_type FdInput::underflow()
{
    if (gptr() < egptr())
        return traits_type::to_int_type(*gptr());
    ssize_t n;
    do
        n = ::read(fd_, buffer_.data(), buffer_.size());
    while (n < 0 && errno == EINTR);
    if (n < 0)
        throw std::ios_base::failure("read failed");
    if (n == 0)
        return traits_type::eof();
    // At least one byte arrived, so the dereference below is valid.
    setg(buffer_.data(), buffer_.data(), buffer_.data() + n);
    return traits_type::to_int_type(*gptr());
}

} // namespace numerella::cli
