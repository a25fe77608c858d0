#pragma once
// The sky panel of the main window: the Moon's and the Sun's rise, set,
// transit, altitude and azimuth from the user's place, side by side, and the
// local circumstances of the eclipse whose report is shown. Its controls
// live on the main window in a frame of their own (fraSky), hidden while no
// place is set, so the window without a place is the window without the
// panel. It draws the computed display state (s.shown.sky,
// session/SkyPanel.h) and holds nothing else.
#include "session/SkyPanel.h"
#include "platform/ui/Ui.h"

#include <array>

namespace lunavex {

class SkyDisplay {
public:
    static constexpr int kRows = 5;

    explicit SkyDisplay(ui::Form& form);

    ui::Frame fraSky;
    ui::Label lblSkyMoon;   // column headings
    ui::Label lblSkySun;
    // Each row: [0] heading, [1] the Moon's value, [2] the Sun's.
    std::array<ui::LabelArray, kRows> lblSkyRow;
    ui::Label lblLocalEclipse;

    // Shows the panel (hidden when no place is set).
    void Show(const SkyPanelState& panel);
};

} // namespace lunavex
