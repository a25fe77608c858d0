#pragma once
// lunavex-cli lunation --png: a lunation page drawn as the lunation calendar
// window lays it out (lunation/LunationLayout.h), with a small painter on
// Qt's image classes (QtGui: no widgets, no window model), written as a PNG
// picture. Its own library (lunation_png); no Qt header here.
#include "lunation/LunationPage.h"

#include <string>

class QPagedPaintDevice;

namespace lunavex::gui {

// Draws page (its cells, titles, day pictures from pictureFolder, today's
// frame and the window's three buttons) on the navy window colour, as the
// bytes of a PNG file. False, with a reason in *error, when it cannot be
// encoded.
bool EncodeLunationPng(const LunationPage& page, const std::string& pictureFolder, std::string& png,
                       std::string* error);

// The same drawing on one page of a paged device (a printer, a PDF
// writer), scaled to fit within its margins, in the page's orientation
// that suits it best. False, with a reason in *error, when it cannot.
bool PaintLunationPage(QPagedPaintDevice& device, const LunationPage& page, const std::string& pictureFolder,
                       std::string* error);

// The same drawing as a one-page PDF document (A4), its bytes.
bool EncodeLunationPdf(const LunationPage& page, const std::string& pictureFolder, std::string& pdf,
                       std::string* error);

} // namespace lunavex::gui
