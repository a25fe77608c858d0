// The "Export…" dialog: see ExportDialog.h.
#include "gui/ExportDialog.h"

#include "calendars/CalendarTable.h"
#include "calendars/DatePr2.h"
#include "platform/shell/AtomicFile.h"
#include "session/CalendarExport.h"
#include "session/Session.h"
#include "session/SessionServices.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace lunavex::gui {

namespace {

// Calendar codes in the order of the months[] check boxes: index i ties box i to its code, both
// when the boxes are built and when the request is filled.
constexpr int16_t kMonthCalendars[5] = {CalARC, CalVK, CalLLT, CalDVG, CalQLW};

// A range longer than this many days shows the progress dialog.
constexpr double kLongRangeDays = 365.25 * 50;

} // namespace

ExportDialog::ExportDialog(const Session& session, const SessionServices& services, QWidget* parent)
    : QDialog(parent), session_(session), services_(services)
{
    setObjectName(QStringLiteral("ExportDialog"));
    setWindowTitle(QStringLiteral("Export to a calendar file"));

    auto* what = new QGroupBox(QStringLiteral("What"));
    auto* whatGrid = new QGridLayout(what);
    phases = new QCheckBox(QStringLiteral("Phases of the Moon"));
    phases->setChecked(true);
    eclipses = new QCheckBox(QStringLiteral("Eclipses"));
    whatGrid->addWidget(phases, 0, 0);
    whatGrid->addWidget(eclipses, 0, 1);
    whatGrid->addWidget(new QLabel(QStringLiteral("First days of the months of:")), 1, 0, 1, 2);
    // The box text is the calendar table's heading without a trailing colon. The boxes fill two
    // columns from grid row 2: i = 0,1 go to row 2, i = 2,3 to row 3, and i = 4 to row 4, column
    // 0.
    for (int i = 0; i < 5; ++i) {
        const CalendarRow& row = CalendarRowOf(kMonthCalendars[i]);
        QString heading = QString::fromUtf8(row.heading.data(), static_cast<int>(row.heading.size()));
        if (heading.endsWith(QLatin1Char(':')))
            heading.chop(1);
        months[i] = new QCheckBox(heading);
        whatGrid->addWidget(months[i], 2 + i / 2, i % 2);
    }

    // The current year, in local days.
    const EuroDate today = JdnToCivil(static_cast<int32_t>(std::floor(AjdToCjd(session, session.instant.jd))));
    // For year Y the range starts as "Y-01-01 CE" to "Y-12-31 CE 23:59". These are plain text,
    // read only when Export is pressed.
    from = new QLineEdit(QString::fromStdString(std::to_string(today.year) + "-01-01 CE"));
    to = new QLineEdit(QString::fromStdString(std::to_string(today.year) + "-12-31 CE 23:59"));
    file = new QLineEdit;
    file->setPlaceholderText(QStringLiteral("moon.ics"));
    browse = new QPushButton(QStringLiteral("Browse…"));
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(file, 1);
    fileRow->addWidget(browse);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("From:"), from);
    form->addRow(QStringLiteral("To:"), to);
    form->addRow(QStringLiteral("File:"), fileRow);

    status = new QLabel;
    status->setWordWrap(true);
    status->setMinimumWidth(420);
    exportButton = new QPushButton(QStringLiteral("Export"));
    exportButton->setDefault(true);
    closeButton = new QPushButton(QStringLiteral("Close"));
    auto* buttons = new QDialogButtonBox;
    buttons->addButton(exportButton, QDialogButtonBox::ActionRole);
    buttons->addButton(closeButton, QDialogButtonBox::RejectRole);

    auto* top = new QVBoxLayout(this);
    top->addWidget(what);
    top->addLayout(form);
    top->addWidget(status);
    top->addWidget(buttons);

    // The save dialog starts from whatever the file box holds. A cancelled dialog returns an empty
    // string, so the box keeps its text.
    connect(browse, &QPushButton::clicked, this, [this] {
        const QString chosen = QFileDialog::getSaveFileName(this, QStringLiteral("Export to"), file->text(),
                                                            QStringLiteral("iCalendar files (*.ics)"));
        if (!chosen.isEmpty())
            file->setText(chosen);
    });
    // Export leaves the dialog open, so several files can be written in turn. Close rejects the
    // dialog.
    connect(exportButton, &QPushButton::clicked, this, [this] { runExport(); });
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
}

bool ExportDialog::runExport()
{
    ExportRequest request;
    request.what.phases = phases->isChecked();
    request.what.eclipses = eclipses->isChecked();
    for (int i = 0; i < 5; ++i) {
        if (months[i]->isChecked())
            request.what.monthCalendars.push_back(kMonthCalendars[i]);
    }
    // Puts the text on the status line and returns false, so each failed check ends in a single
    // return.
    const auto say = [this](const QString& text) {
        status->setText(text);
        return false;
    };
    // The checks run in this order: something chosen, then a file name, then a readable range.
    // Nothing is computed until all three pass.
    if (!request.what.any())
        return say(QStringLiteral("Choose phases, eclipses or the months of a calendar."));
    // The path is trimmed, so a name of spaces only counts as no file.
    const std::string path = file->text().trimmed().toStdString();
    if (path.empty())
        return say(QStringLiteral("Give the file to write."));
    std::string message;
    // ReadExportRange fills the request's range, including fromAjdUT and toAjdUT used below, using
    // the numbers service's separators. On failure its message goes straight to the status line.
    if (!ReadExportRange(session_, from->text().toStdString(), to->text().toStdString(),
                         services_.numbers->separators(), request, message))
        return say(QString::fromStdString(message));
    // The time stamp comes from the clock service's UTC seconds, not from the session's instant.
    request.stamp = CivilOfUnixSeconds(services_.clock->utcSeconds());

    // A long range: a progress dialog that can cancel it.
    std::unique_ptr<QProgressDialog> progress;
    ExportProgress onProgress;
    // The range is measured in days, and the threshold is 365.25 × 50 = 18262.5 days. Any shorter
    // range leaves onProgress empty and shows no dialog.
    if (request.toAjdUT - request.fromAjdUT > kLongRangeDays) {
        progress = std::make_unique<QProgressDialog>(QStringLiteral("Exporting…"), QStringLiteral("Cancel"), 0,
                                                     1000, this);
        progress->setObjectName(QStringLiteral("ExportProgress"));
        progress->setWindowModality(Qt::WindowModal);
        progress->setMinimumDuration(0);
        progress->setValue(0);
        // The share is scaled to the 0..1000 range of the bar, so 0.25 becomes 250. processEvents
        // repaints the bar and delivers a Cancel click, and the callback returns false once Cancel
        // was pressed. It captures progress by reference and is only called during ExportCalendar,
        // while progress lives.
        onProgress = [&progress](double share) {
            progress->setValue(static_cast<int>(share * 1000));
            QApplication::processEvents();
            return !progress->wasCanceled();
        };
    }
    // processEvents in the callback can deliver clicks, so Export stays disabled while the export
    // runs to keep a second one from starting.
    exportButton->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const ExportResult result = ExportCalendar(request, onProgress);
    QApplication::restoreOverrideCursor();
    exportButton->setEnabled(true);
    progress.reset();
    if (result.status != ExportStatus::Ok)
        return say(QString::fromStdString("Not exported: " + result.message + "."));
    std::string reason;
    // The file is written only after a successful export. On failure, reason says why.
    if (!shell::WriteFileAtomically(path, result.text, reason))
        return say(QString::fromStdString("Cannot write " + path + " (" + reason + ")."));
    status->setText(QString::fromStdString("Written to " + path + ": " + std::to_string(result.counts.phases) +
                                           " phases, " + std::to_string(result.counts.eclipses) + " eclipses, " +
                                           std::to_string(result.counts.monthStarts) + " first days of months."));
    return true;
}

ExportDialog* OpenExportDialog(QWidget* parent, const Session& session, const SessionServices& services)
{
    // The dialog deletes itself when closed. QDialog::open shows it window-modal and returns at
    // once, so the returned pointer is valid only until the user closes it.
    auto* dialog = new ExportDialog(session, services, parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
    return dialog;
}

} // namespace lunavex::gui
