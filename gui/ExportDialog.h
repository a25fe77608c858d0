#pragma once
// The "Export…" dialog of the main window: what (phases, eclipses, the
// months of the lunar calendars), from, to and the file; it runs the export
// operation (session/CalendarExport.h), the one lunavex-cli export runs, and
// writes the iCalendar file through the atomic writer. A range that takes
// a while shows a progress dialog that can cancel it.
//
// Its entry point is OpenExportDialog: the button beside "Display lunation
// with" calls it, and so can a menu entry.
#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace lunavex {
struct Session;
struct SessionServices;
} // namespace lunavex

namespace lunavex::gui {

class ExportDialog : public QDialog {
    Q_OBJECT
public:
    // Entries are read in the session's zone, time scale and entry
    // calendar, as the entry box reads them; the range starts as the
    // current year (the session's Common Era year, local days).
    ExportDialog(const Session& session, const SessionServices& services, QWidget* parent = nullptr);

    // Runs the export with what the controls hold; true when the file was
    // written. The status line tells what happened.
    bool runExport();

    QCheckBox* phases = nullptr;
    QCheckBox* eclipses = nullptr;
    QCheckBox* months[5] = {};    // ARC, VK, LLT, DVG, QLW
    QLineEdit* from = nullptr;
    QLineEdit* to = nullptr;
    QLineEdit* file = nullptr;
    QPushButton* browse = nullptr;
    QPushButton* exportButton = nullptr;
    QPushButton* closeButton = nullptr;
    QLabel* status = nullptr;

private:
    const Session& session_;
    const SessionServices& services_;
};

// Opens the dialog over parent without blocking (it deletes itself when
// closed) and returns it.
ExportDialog* OpenExportDialog(QWidget* parent, const Session& session, const SessionServices& services);

} // namespace lunavex::gui
