// The place dialog laid out with a form layout (frmPlaceLayout.h).
#include "gui/frmPlaceLayout.h"

#include "gui/FormBinder.h"
#include "gui/FormWindow.h"
#include "gui/LayoutSync.h"
#include "main/frmPlace.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace lunavex::gui {

void LayoutPlaceWindow(FormWindow& window, frmPlace& f)
{
    FormBinder b(window);
    b.setUnits(FormBinder::Units::Pixels);
    b.bindRest();
    // bindRest has already made every widget, so W only fetches the widget bound to a control.
    auto W = [&b](ui::Control& c) { return LaidOut(b, c); };

    auto* form = new QFormLayout;
    form->addRow(W(f.lblCity), W(f.cboCity));
    form->addRow(W(f.lblLatitude), W(f.txbLatitude));
    form->addRow(W(f.lblLongitude), W(f.txbLongitude));
    form->addRow(W(f.lblHeight), W(f.txbHeight));
    form->addRow(W(f.lblName), W(f.txbName));
    W(f.cboCity)->setMinimumWidth(220);
    // The city list is capped at the name field's height plus 6 pixels so that it stays no taller
    // than the other rows.
    W(f.cboCity)->setMaximumHeight(W(f.txbName)->sizeHint().height() + 6);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    // The leading stretch pushes the three buttons, each at least 90 pixels wide, to the right.
    for (ui::CommandButton* button : {&f.cmdOK, &f.cmdNoPlace, &f.cmdCancel}) {
        W(*button)->setMinimumWidth(90);
        buttons->addWidget(W(*button));
    }
    SetMnemonic(window, f.cmdNoPlace, 'N');

    auto* top = new QVBoxLayout(&window);
    top->setContentsMargins(12, 12, 12, 12);
    top->addLayout(form);
    top->addWidget(W(f.lblConventions));
    top->addStretch(1);
    top->addLayout(buttons);

    // The tab order is applied once every widget sits in its layout.
    b.applyTabOrder();
    if (auto* ok = qobject_cast<QPushButton*>(W(f.cmdOK)))
        ok->setDefault(true);   // Enter in a field is OK
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), &window);
    // Escape goes through userClick, so Cancel runs the model's own handling.
    QObject::connect(escape, &QShortcut::activated, &window, [&f] { f.cmdCancel.userClick(); });

    // The layout is activated first so that sizeHint is current; the size, at least 460 by 250,
    // goes to the model in twips.
    top->activate();
    const QSize size = window.sizeHint().expandedTo(QSize(460, 250));
    window.setMinimumSize(window.minimumSizeHint());
    const int twips = f.app().twipsPerPixel();
    f.move(f.left(), f.top(), size.width() * twips, size.height() * twips);
}

} // namespace lunavex::gui
