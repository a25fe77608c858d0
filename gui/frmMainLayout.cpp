// The main window laid out with Qt layouts: the display panel with its date
// and Moon lines on the left, the time scale and the date entry under it;
// the Moon drawn as large as its band with the eclipse report beside or
// under it, moving (with the
// repeated move's group under it while it runs), searching and the history
// and log buttons on the right; the two web links across the bottom.
//
// The window opens 1240 pixels wide and as tall as its groups need (at most
// 730), or smaller when the screen it opens on is smaller (never below the
// layout's minimum). Growth goes to
// the date lines: the left column takes the width, the display panel the
// height. The model's controls keep receiving their widgets' places
// (gui/LayoutSync.h).
#include "gui/frmMainLayout.h"

#include "gui/BusyCursor.h"
#include "gui/ExportDialog.h"
#include "gui/FormBinder.h"
#include "gui/FormWindow.h"
#include "gui/LayoutSync.h"
#include "gui/SkyPanelLayout.h"
#include "gui/MoonBand.h"
#include "gui/Adapters.h"
#include "main/frmMain.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSizePolicy>
#include <QVBoxLayout>

#include <algorithm>

namespace lunavex::gui {

namespace {

// The window's size when the screen has room for it.
constexpr int kWidth = 1240;
constexpr int kHeight = 730;
// Room kept for the title bar and the window frame.
constexpr int kFrameWidth = 16;
constexpr int kFrameHeight = 48;
constexpr int kRightColumnWidth = 488;
constexpr int kRightColumnMinWidth = 440;
constexpr int kHeadingWidth = 190;      // date line headings
constexpr int kValueMinWidth = 430;     // date line values, at the smallest
constexpr int kLineHeight = 25;         // a date line, when there is room
constexpr int kMoonSize = 90;

// Margins inside a group: room for its title above.
void GroupMargins(QLayout* l)
{
    l->setContentsMargins(10, 8, 10, 8);
}

} // namespace

void LayoutMainWindow(FormWindow& window, frmMain& f)
{
    // Frame titles: the groups read as what they are for.
    f.fraDates.setCaption("Date and Moon");
    f.fraTime.setCaption("Time");
    f.fraConvert.setCaption("Convert");
    f.fraMove.setCaption("Move");
    f.fraStopPauseResume.setCaption("Repeated move");
    f.fraSearch.setCaption("Search");
    f.fraHistory.setCaption("History and log");

    // The date and Moon values are what the window is for: a size larger.
    for (int16_t i = 0; i < 9; ++i)
        f.DateLine(i).value().setFontSize(10.5);
    for (ui::LabelArray* line : {&f.lblPhaseOfMoon, &f.lblAgeOfMoon, &f.lblTime, &f.lblDeltaT})
        line->value().setFontSize(10.5);

    FormBinder b(window);
    b.setUnits(FormBinder::Units::Pixels);
    b.bindRest();   // every widget made; the layouts below place them
    auto W = [&b](ui::Control& c) { return LaidOut(b, c); };
    auto group = [&W](ui::Frame& c) { return static_cast<QGroupBox*>(W(c)); };

    // A value that may hold any text without pushing the layout about.
    auto valueLabel = [&W](ui::Label& c, int minWidth) {
        QWidget* w = W(c);
        w->setMinimumWidth(minWidth);
        w->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        return w;
    };
    auto heading = [&W](ui::Label& c, int width) {
        QWidget* w = W(c);
        w->setFixedWidth(width);
        return w;
    };

    // ---- left column: the display panel, time and date entry ----
    auto* dates = new QGridLayout(group(f.fraDates));
    GroupMargins(dates);
    dates->setHorizontalSpacing(4);
    dates->setVerticalSpacing(2);
    int row = 0;
    auto dateRow = [&](ui::LabelArray& line) {
        dates->addWidget(heading(line.heading(), kHeadingWidth), row, 0);
        dates->addWidget(valueLabel(line.value(), kValueMinWidth), row, 1);
        dates->setRowMinimumHeight(row, kLineHeight);
        dates->setRowStretch(row, 1);   // the panel's height goes to its lines
        ++row;
    };
    for (int16_t i = 0; i < 9; ++i)
        dateRow(f.DateLine(i));
    dates->setRowMinimumHeight(row++, 4);
    dateRow(f.lblPhaseOfMoon);
    dateRow(f.lblAgeOfMoon);
    auto* nowRow = new QHBoxLayout;
    nowRow->addWidget(W(f.cmdNow));
    W(f.cmdNow)->setMinimumWidth(90);
    nowRow->addWidget(W(f.picCheck));
    W(f.picCheck)->setFixedSize(16, 16);
    nowRow->addStretch(1);
    dates->addLayout(nowRow, row, 1);
    dates->setColumnStretch(1, 1);

    auto* time = new QGridLayout(group(f.fraTime));
    GroupMargins(time);
    time->setVerticalSpacing(2);
    auto* zoneRow = new QHBoxLayout;
    zoneRow->addWidget(W(f.cboTimeZone));
    W(f.cboTimeZone)->setMinimumWidth(130);
    zoneRow->addSpacing(24);
    zoneRow->addWidget(W(f.lblTimeZone));
    zoneRow->addSpacing(6);
    zoneRow->addWidget(W(f.optLocal));
    zoneRow->addWidget(W(f.optGreenwich));
    zoneRow->addStretch(1);
    time->addWidget(heading(f.lblTimeSystem, 150), 0, 0);
    time->addLayout(zoneRow, 0, 1);
    time->addWidget(heading(f.lblTime.heading(), 150), 1, 0);
    time->addWidget(valueLabel(f.lblTime.value(), 300), 1, 1);
    time->addWidget(heading(f.lblDeltaT.heading(), 150), 2, 0);
    time->addWidget(valueLabel(f.lblDeltaT.value(), 300), 2, 1);
    time->setColumnStretch(1, 1);

    auto* convert = new QGridLayout(group(f.fraConvert));
    GroupMargins(convert);
    convert->addWidget(heading(f.lblEnterDateTime, 120), 0, 0);
    convert->addWidget(W(f.txbDate), 0, 1);
    W(f.txbDate)->setMinimumWidth(240);
    convert->addWidget(W(f.cmdClearDate), 0, 2);
    convert->addWidget(W(f.cmdCompute), 0, 3);
    auto* plusRow = new QHBoxLayout;
    plusRow->addWidget(W(f.optPlus));
    plusRow->addWidget(W(f.optMinus));
    plusRow->addWidget(W(f.txbPlusMinus));
    W(f.txbPlusMinus)->setFixedWidth(90);
    plusRow->addWidget(W(f.lblDays));
    plusRow->addStretch(1);
    convert->addLayout(plusRow, 1, 1);
    convert->addWidget(W(f.cmdReset), 1, 3);
    W(f.cmdClearDate)->setMinimumWidth(80);
    W(f.cmdCompute)->setMinimumWidth(110);
    W(f.cmdReset)->setMinimumWidth(110);
    convert->setColumnStretch(1, 1);

    auto* left = new QVBoxLayout;
    left->setSpacing(6);
    left->addWidget(W(f.fraDates), 1);
    left->addWidget(W(f.fraTime));
    left->addWidget(W(f.fraConvert));

    // ---- right column ----
    // The Moon drawn as large as the band above Move allows, the eclipse
    // report (six lines of up to 50 characters, all shown) beside it or
    // under it.
    auto* report = static_cast<QLabel*>(W(f.lblActualEclipseData));
    report->setMinimumHeight(std::max(104, 6 * report->fontMetrics().lineSpacing() + 4));
    auto* moonPicture = static_cast<PictureWidget*>(W(f.picMoon));
    auto* moonBand = new MoonBand(f, *moonPicture, *report, kMoonSize);
    auto* moonRow = new QHBoxLayout;
    moonRow->setContentsMargins(4, 0, 0, 0);
    moonRow->addWidget(moonBand, 1);

    auto* move = new QHBoxLayout(group(f.fraMove));
    GroupMargins(move);
    auto* step = new QHBoxLayout(group(f.fraMoveStep));
    step->setContentsMargins(8, 8, 8, 8);
    step->addWidget(W(f.cboMoveStep));
    W(f.cboMoveStep)->setMinimumWidth(150);
    auto* direction = new QHBoxLayout(group(f.fraMoveDirection));
    direction->setContentsMargins(8, 8, 8, 8);
    direction->addWidget(W(f.optMoveDirection[0]));
    direction->addWidget(W(f.optMoveDirection[1]));
    auto* moveButtons = new QVBoxLayout;
    moveButtons->addWidget(W(f.cmdMove));
    W(f.cmdMove)->setMinimumWidth(108);
    moveButtons->addWidget(W(f.chkRepeatedly));
    W(f.fraMoveStep)->setMinimumWidth(W(f.cboMoveStep)->minimumWidth() + 24);
    move->addWidget(W(f.fraMoveStep));
    move->addWidget(W(f.fraMoveDirection));
    move->addStretch(1);
    move->addLayout(moveButtons);

    // The repeated move's group: its place is kept in the column, taken only
    // while it is shown.
    auto* repeat = new QHBoxLayout(group(f.fraStopPauseResume));
    GroupMargins(repeat);
    repeat->addWidget(W(f.cmdStop));
    repeat->addWidget(W(f.cmdPauseResume));
    repeat->addWidget(W(f.lblRefreshPeriod));
    repeat->addStretch(1);
    repeat->addWidget(W(f.cboRefreshPeriod));
    W(f.cmdStop)->setMinimumWidth(70);
    W(f.cmdPauseResume)->setMinimumWidth(80);
    W(f.cboRefreshPeriod)->setMinimumWidth(80);
    QSizePolicy keepNoPlace = W(f.fraStopPauseResume)->sizePolicy();
    keepNoPlace.setRetainSizeWhenHidden(false);
    W(f.fraStopPauseResume)->setSizePolicy(keepNoPlace);

    auto* search = new QGridLayout(group(f.fraSearch));
    GroupMargins(search);
    search->addWidget(W(f.cboTarget), 0, 0);
    W(f.cboTarget)->setMinimumWidth(230);
    auto* direction2 = new QHBoxLayout;
    direction2->addWidget(W(f.optPrevious));
    direction2->addWidget(W(f.optNext));
    direction2->addStretch(1);
    search->addLayout(direction2, 0, 1);
    search->addWidget(W(f.cmdSearch), 1, 0, Qt::AlignLeft);
    W(f.cmdSearch)->setMinimumWidth(120);
    // "Searching ..." beside "Search for".
    search->addWidget(W(f.lblSearching), 1, 1);
    W(f.lblSearching)->setMinimumHeight(W(f.cmdSearch)->sizeHint().height());
    search->setColumnStretch(1, 1);
    ShowBusyCursorWhileVisible(window, f.lblSearching);   // the wait cursor while searching

    // "Display lunation with" at the search group's left edge.
    auto* lunation = new QHBoxLayout;
    lunation->addWidget(W(f.cmdDisplayCalendar));
    W(f.cmdDisplayCalendar)->setMinimumWidth(170);
    lunation->addWidget(W(f.cboMonthCalendar), 1);
    // "Export…" beside it: the phases, eclipses and month starts of a
    // range to an iCalendar file (gui/ExportDialog.h).
    auto* exportButton = new QPushButton(QStringLiteral("E&xport…"));
    exportButton->setObjectName(QStringLiteral("cmdExport"));
    exportButton->setToolTip(QStringLiteral("Write phases, eclipses and first days of months to a calendar file"));
    lunation->addWidget(exportButton);
    QObject::connect(exportButton, &QPushButton::clicked, &window,
                     [&window, &f] { OpenExportDialog(&window, f.session(), f.services()); });

    auto* history = new QGridLayout(group(f.fraHistory));
    GroupMargins(history);
    history->addWidget(W(f.cboHistory), 0, 0, 1, 4);
    history->addWidget(W(f.cmdLogPreferences), 1, 0);
    history->addWidget(W(f.cmdLogThisResult), 1, 1);
    history->addWidget(W(f.cmdViewLog), 1, 2, 1, 2);
    history->addWidget(W(f.chkLog), 2, 0);
    history->addWidget(W(f.cmdSaveState), 2, 1);
    history->addWidget(W(f.cmdHelp), 2, 2);
    history->addWidget(W(f.cmdQuit), 2, 3);

    auto* right = new QVBoxLayout;
    right->setSpacing(6);
    // Room to spare (the repeated move's group hidden, a tall window) goes
    // to the Moon and its report; the history group ends where the date
    // entry does.
    right->addLayout(moonRow, 1);
    right->addWidget(LayoutSkyPanel(window, b, f));   // the sky from the user's place, when one is set
    right->addWidget(W(f.fraMove));
    right->addWidget(W(f.fraStopPauseResume));
    right->addWidget(W(f.fraSearch));
    right->addLayout(lunation);
    right->addWidget(W(f.fraHistory));

    auto* columns = new QHBoxLayout;
    columns->setSpacing(12);
    columns->addLayout(left, 1);
    auto* rightHolder = new QWidget;   // fixes the right column's width
    rightHolder->setLayout(right);
    right->setContentsMargins(0, 0, 0, 0);
    // At least what its groups need (the Move group is the widest), so that
    // no group is squeezed below its contents at the window's minimum.
    const int groupsNeed = right->minimumSize().width();
    rightHolder->setMinimumWidth(std::max(kRightColumnMinWidth, groupsNeed));
    rightHolder->setMaximumWidth(std::max(kRightColumnWidth, groupsNeed));
    columns->addWidget(rightHolder);

    // ---- the web links across the bottom ----
    auto* links = new QHBoxLayout;
    links->setSpacing(16);
    links->addWidget(W(f.lblQuorinSystems));
    links->addWidget(W(f.lblOnlineDocumentation));
    links->addStretch(1);

    auto* top = new QVBoxLayout(&window);
    top->setContentsMargins(10, 8, 10, 6);
    top->setSpacing(6);
    top->addLayout(columns, 1);
    top->addLayout(links);

    // The keyboard: Alt+letter on every button, F1 for help, Ctrl+Q to
    // quit, and the web links reached with Tab.
    const std::pair<ui::CommandButton*, QChar> mnemonics[] = {
        {&f.cmdNow, 'N'},         {&f.cmdCompute, 'C'},        {&f.cmdClearDate, 'e'},  {&f.cmdReset, 'R'},
        {&f.cmdMove, 'M'},        {&f.cmdStop, 't'},           {&f.cmdPauseResume, 'P'}, {&f.cmdSearch, 'S'},
        {&f.cmdDisplayCalendar, 'D'}, {&f.cmdLogPreferences, 'g'}, {&f.cmdLogThisResult, 'L'},
        {&f.cmdViewLog, 'V'},     {&f.cmdSaveState, 'a'},      {&f.cmdHelp, 'H'},       {&f.cmdQuit, 'Q'},
    };
    for (const auto& [button, letter] : mnemonics)
        SetMnemonic(window, *button, letter);
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), &window);
    QObject::connect(help, &QShortcut::activated, &window, [&f] { f.cmdHelp_Click(); });
    auto* quit = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), &window);
    QObject::connect(quit, &QShortcut::activated, &window, [&f] { f.cmdQuit.userClick(); });
    MakeKeyboardLink(window, f.lblQuorinSystems);
    MakeKeyboardLink(window, f.lblOnlineDocumentation);

    // The size: the default where the screen has room, the layout's minimum
    // at the least.
    top->activate();
    const QSize minimum = window.minimumSizeHint();
    window.setMinimumSize(minimum);
    // The default: 1240 wide, as tall as the groups need (at most 730).
    QSize size(kWidth, std::min(kHeight, window.sizeHint().height()));
    if (const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen()) {
        const QSize room = screen->availableGeometry().size() - QSize(kFrameWidth, kFrameHeight);
        size = size.boundedTo(room);
    }
    size = size.expandedTo(minimum);
    const int twips = f.app().twipsPerPixel();
    f.move(f.left(), f.top(), size.width() * twips, size.height() * twips);
}

} // namespace lunavex::gui
