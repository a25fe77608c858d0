// The sky panel of the main window (SkyDisplay.h).
#include "main/SkyDisplay.h"

namespace lunavex {

// Every panel control is a child of fraSky. The frame and the eclipse label start hidden, and only
// Show makes them visible.
SkyDisplay::SkyDisplay(ui::Form& form)
    : fraSky(form, "fraSky"),
      lblSkyMoon(fraSky, "lblSkyMoon"),
      lblSkySun(fraSky, "lblSkySun"),
      lblSkyRow{ui::LabelArray{fraSky, "lblSkyRow0", 3}, ui::LabelArray{fraSky, "lblSkyRow1", 3},
                ui::LabelArray{fraSky, "lblSkyRow2", 3}, ui::LabelArray{fraSky, "lblSkyRow3", 3},
                ui::LabelArray{fraSky, "lblSkyRow4", 3}},
      lblLocalEclipse(fraSky, "lblLocalEclipse")
{
    lblSkyMoon.setCaption("Moon");
    lblSkySun.setCaption("Sun");
    fraSky.setVisible(false);
    lblLocalEclipse.setVisible(false);
}

void SkyDisplay::Show(const SkyPanelState& panel)
{
    fraSky.setCaption(panel.title);
    // All five rows are written every time. Rows beyond panel.rows get empty captions, so a
    // shorter panel clears what a longer one left.
    for (std::size_t i = 0; i < lblSkyRow.size(); ++i) {
        const bool has = i < panel.rows.size();
        ui::LabelArray& row = lblSkyRow[i];
        row[0].setCaption(has ? panel.rows[i].heading + ":" : std::string());
        row[1].setCaption(has ? panel.rows[i].moon : std::string());
        row[2].setCaption(has ? panel.rows[i].sun : std::string());
        // The whole text where a narrow window cuts it.
        row[1].setToolTip(row[1].caption());
        row[2].setToolTip(row[2].caption());
    }
    std::string eclipse;
    // Lines are joined with a newline between them and none before the first: "a", "b" gives
    // "a\nb". With no lines the label is hidden.
    for (const std::string& line : panel.eclipseLines)
        eclipse += (eclipse.empty() ? "" : "\n") + line;
    lblLocalEclipse.setCaption(eclipse);
    lblLocalEclipse.setVisible(!eclipse.empty());
    fraSky.setToolTip(panel.placeText);
    // The frame's visibility follows only placeSet. The rows are still updated while it is hidden.
    fraSky.setVisible(panel.placeSet);
}

} // namespace lunavex
