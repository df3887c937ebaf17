#pragma once
// The battle's pause dialog: continue resumes the battle after a 3-2-1 count (the dialog hides while the
// count runs, the battle stays paused), home returns to the hub's main menu and books nothing.
#include "app/layers/dialogs/DialogLayer.h"

class PauseDialog : public DialogLayer {
public:
    PauseDialog();

private:
    void onContinue();
    void onHome();
};
