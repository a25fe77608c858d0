#pragma once
// MoonBand: the band of the main window above Move: the Moon drawn as
// large as the band allows (astro/MoonDrawing.h, at the screen's device
// pixel ratio, redrawn on every shown instant and every resize) with the
// eclipse report beside it, or under it where that leaves the Moon larger.
// The Moon is the picture box's own widget, grown from its 90 pixels; its
// top left corner stays where the 90-pixel picture was.
#include <QRect>
#include <QSize>
#include <QWidget>

class QLabel;

namespace lunavex {
class frmMain;
}

namespace lunavex::gui {

class PictureWidget;

// Where the Moon and the report go in a band of the given size: the report
// needs reportText (its lines' widest and their height; empty when there is
// no report). Beside when that gives the Moon at least the side it has
// under; the Moon never below minSide (the report then takes what is left).
struct MoonBandPlaces {
    QRect moon;
    QRect report;
    bool reportUnder = false;
};
MoonBandPlaces PlaceMoonBand(QSize band, QSize reportText, int spacing, int minSide);

class MoonBand : public QWidget {
public:
    // Takes the picture box's widget and the report label as its children.
    MoonBand(frmMain& form, PictureWidget& moon, QLabel& report, int minSide);
    ~MoonBand() override;   // the form no longer calls it

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;
    // Places the Moon and the report again (the report's text changed).
    void relayout();

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    QSize reportTextSize() const;

    frmMain& form_;
    PictureWidget& moon_;
    QLabel& report_;
    int minSide_;
};

} // namespace lunavex::gui
