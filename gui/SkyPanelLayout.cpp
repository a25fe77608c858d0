// The sky panel's table and the ways to the place dialog (SkyPanelLayout.h).
#include "gui/SkyPanelLayout.h"

#include "gui/FormBinder.h"
#include "gui/FormWindow.h"
#include "gui/LayoutSync.h"
#include "main/frmMain.h"

#include <QAction>
#include <QGridLayout>
#include <QKeySequence>
#include <QLabel>
#include <QSizePolicy>

namespace lunavex::gui {

namespace {
// Fixed width of column 0, the row headings.
constexpr int kRowHeadingWidth = 70;
constexpr double kFontPoints = 9.0;
} // namespace

QWidget* LayoutSkyPanel(FormWindow& window, FormBinder& b, frmMain& f)
{
    SkyDisplay& sky = f.sky;
    // W binds the control through the binder when needed and returns its widget.
    auto W = [&b](ui::Control& c) { return LaidOut(b, c); };
    auto* grid = new QGridLayout(W(sky.fraSky));
    grid->setContentsMargins(10, 6, 10, 6);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(0);
    sky.lblSkyMoon.setFontBold(true);
    sky.lblSkySun.setFontBold(true);
    // Row 0 holds the Moon and Sun headings over columns 1 and 2; column 0 stays empty there.
    grid->addWidget(W(sky.lblSkyMoon), 0, 1);
    grid->addWidget(W(sky.lblSkySun), 0, 2);
    // Grid row i + 1 holds table row i: the heading, then the Moon value, then the Sun value.
    for (int i = 0; i < SkyDisplay::kRows; ++i) {
        ui::LabelArray& row = sky.lblSkyRow[static_cast<std::size_t>(i)];
        for (int k = 0; k < 3; ++k) {
            row[k].setFontSize(kFontPoints);
            QWidget* w = W(row[k]);
            if (k == 0) {
                w->setFixedWidth(kRowHeadingWidth);
            } else {
                w->setMinimumWidth(60);
                // The Ignored horizontal policy lets long values be cut instead of widening the
                // panel; the 60-pixel minimum keeps them readable.
                w->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
            }
            grid->addWidget(w, i + 1, k);
        }
    }
    sky.lblLocalEclipse.setFontSize(kFontPoints);
    QWidget* eclipse = W(sky.lblLocalEclipse);
    eclipse->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // The eclipse lines span all three columns under the last table row.
    grid->addWidget(eclipse, SkyDisplay::kRows + 1, 0, 1, 3);
    grid->setRowMinimumHeight(SkyDisplay::kRows + 1, 0);
    // The Moon and Sun columns share extra width equally, while the heading column keeps its fixed
    // width.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);

    // Hidden, the panel takes no room: the window without a place is the
    // window as it always was.
    QWidget* group = W(sky.fraSky);
    QSizePolicy policy = group->sizePolicy();
    policy.setRetainSizeWhenHidden(false);
    group->setSizePolicy(policy);

    // "Place..." from the window's context menu and Ctrl+L.
    auto* place = new QAction(QStringLiteral("Place..."), &window);
    place->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    // Ctrl+L works anywhere in this window, not only when a given widget has focus.
    place->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(place, &QAction::triggered, &window, [&f] { f.ShowPlaceDialog(); });
    window.addAction(place);
    // Right-clicking the window lists its actions, Place... among them.
    window.setContextMenuPolicy(Qt::ActionsContextMenu);
    return group;
}

} // namespace lunavex::gui
