// What the main window's two source files share: the guard that marks the
// window busy.
#pragma once

#include "game/main_window.h"

namespace numerella {

// Marks the window busy for as long as it lives.
class F_Principale::BusyScope {
public:
    explicit BusyScope(F_Principale& window) : window_(window) { window_.setBusy(true); }
    ~BusyScope() { window_.setBusy(false); }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    F_Principale& window_;
};

} // namespace numerella
