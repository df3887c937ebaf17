#pragma once
// Loads the nine sprite sheets the menus draw from, one asynchronous texture load at a time and always in
// the same order. The owner polls it (the splash every frame, the hub every 1/60 s); once every sheet is
// in, poll() returns true. A texture already cached completes at once, so a later preload takes about ten
// polls. A sheet whose texture cannot be loaded is logged and skipped: the preload still completes.
#include <array>
#include <memory>

struct PreloadSheet {
    const char* frameList;
    const char* texture;
};

extern const std::array<PreloadSheet, 9> kPreloadSheets;

class SheetPreloader {
public:
    SheetPreloader();

    // One step: nothing while a load is in flight, else starts the next load; true once all are in.
    bool poll();

    // The sheet in hand, 1..9 (0 before the first, 10 once finished).
    int index() const { return state_->index; }
    bool isInFlight() const { return state_->inFlight; }
    bool isFinished() const { return state_->index > static_cast<int>(kPreloadSheets.size()); }

private:
    struct State {
        int index = 0;
        bool inFlight = false;
    };
    // Shared with the load in flight, which may complete after the owner is gone.
    std::shared_ptr<State> state_;
};
