// The lunation page painted with QtGui (QImage, QPainter) on the offscreen
// platform, encoded by the program's PNG encoder.
#include "gui/LunationPng.h"

#include "astro/MoonData.h"
#include "lunation/LunationLayout.h"
#include "platform/ui/Colour.h"
#include "platform/ui/Picture.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QBuffer>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>

namespace lunavex::gui {

namespace {

namespace layout = lunation_layout;

// Pixels of this colour, like transparent ones, are painted in the background colour.
constexpr ui::Colour kPictureKey = ui::rgb(200, 0, 0);
constexpr const char* kCellFont = "DejaVu Sans Condensed";

QColor ToQColor(ui::Colour c)
{
    return QColor(ui::redOf(c), ui::greenOf(c), ui::blueOf(c));
}

QFont Font(const char* family, double points, bool bold = false, bool underline = false)
{
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

// One line of text whose top left is (x, y), cut to maxWidth pixels.
void Text(QPainter& p, int x, int y, const std::string& text, const QFont& font, ui::Colour colour, int maxWidth)
{
    p.setFont(font);
    p.setPen(ToQColor(colour));
    const QFontMetrics metrics(font);
    const QString shown = metrics.elidedText(QString::fromStdString(text), Qt::ElideNone, maxWidth);
    p.drawText(QRect(x, y, maxWidth, metrics.height()), Qt::AlignLeft | Qt::AlignTop, shown);
}

void Picture(QPainter& p, const std::string& file, int x, int y, ui::Colour background)
{
    std::optional<ui::Picture> picture = ui::loadPictureFile(file);
    if (!picture || picture->empty())
        return;   // missing or unreadable: the cell shows no picture, as in the window
    // RGB32 has no alpha, so key and transparent pixels are replaced by the background rather than
    // left see-through. The image is then scaled into a square of PictureSize.
    QImage image(picture->width, picture->height, QImage::Format_RGB32);
    for (int row = 0; row < picture->height; ++row) {
        for (int col = 0; col < picture->width; ++col) {
            ui::Colour c = picture->at(col, row);
            if (c == kPictureKey || c == ui::kTransparent)
                c = background;
            image.setPixel(col, row, qRgb(ui::redOf(c), ui::greenOf(c), ui::blueOf(c)));
        }
    }
    p.drawImage(QRect(x, y, layout::PictureSize, layout::PictureSize), image);
}

void Button(QPainter& p, int x, int y, int width, const char* caption)
{
    const QRect box(x, y, width, layout::ButtonHeight);
    p.fillRect(box, ToQColor(ui::kButtonFace));
    p.setPen(QColor(120, 120, 120));
    // Shrunk by one pixel so that the one-pixel outline falls inside the filled box.
    p.drawRect(box.adjusted(0, 0, -1, -1));
    p.setPen(Qt::black);
    p.setFont(Font("DejaVu Sans", 9));
    p.drawText(box, Qt::AlignCenter, caption);
}

// A QGuiApplication of our own for this one drawing (fonts need one), on
// the offscreen platform, with the platform's chatter kept off stderr.
class OwnGuiApplication {
public:
    OwnGuiApplication()
    {
        // An application that already exists is used as it is and left alone on destruction.
        // Nested users (the PDF path calls the PNG path) therefore create and destroy the
        // application once, at the outermost level.
        if (QGuiApplication::instance())
            return;
        // Offscreen only when no platform has been chosen in the environment.
        if (!std::getenv("QT_QPA_PLATFORM"))
            setenv("QT_QPA_PLATFORM", "offscreen", 1);
        // Qt's messages are silenced while this object owns the application; the earlier handler
        // is restored after the application is destroyed.
        previous_ = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        app_ = std::make_unique<QGuiApplication>(argc_, argv_);
    }
    ~OwnGuiApplication()
    {
        if (app_) {
            app_.reset();
            qInstallMessageHandler(previous_);
        }
    }

private:
    // Static, because QGuiApplication keeps referring to argc and argv for as long as it lives.
    static inline int argc_ = 1;
    static inline char name_[] = "lunavex-cli";
    static inline char* argv_[] = {name_, nullptr};
    std::unique_ptr<QGuiApplication> app_;
    QtMessageHandler previous_ = nullptr;
};

} // namespace

bool EncodeLunationPng(const LunationPage& page, const std::string& pictureFolder, std::string& png,
                       std::string* error)
{
    const OwnGuiApplication app;
    const ui::Colour background = ui::kNavy;
    // The calendar kind picks the column width, which in turn sets the page width.
    const int w = layout::ColumnWidthOf(page.calendarIndex == MonthCalendarDVG || page.calendarIndex == MonthCalendarLLT);
    const int width = layout::PageWidth(w);
    const int height = layout::PageHeight();
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(ToQColor(background));
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::TextAntialiasing);
        const auto centred = [&](int top, int lineHeight, const std::string& text, const QFont& font) {
            p.setFont(font);
            p.setPen(ToQColor(ui::kYellow));
            p.drawText(QRect(0, top, width, lineHeight), Qt::AlignHCenter | Qt::AlignVCenter, QString::fromStdString(text));
        };
        centred(10, 28, page.title, Font("DejaVu Sans", 14));
        centred(40, 26, page.yearAndMonth, Font("DejaVu Sans", 12, true));

        for (int i = 0; i < LunationGridCells; ++i) {
            if (!LunationCellVisible(i, page.length) || i == 7 || i == 23)
                continue;
            const int r = i / LunationGridColumns, c = i % LunationGridColumns;
            // Cell i shows picture day(i + 1).gif, so cell 0 uses day1.gif; the folder is prefixed
            // as given.
            Picture(p, pictureFolder + "day" + std::to_string(i + 1) + ".gif", c * w + layout::GridLeft + 10,
                    r * layout::RowHeight + layout::GridTop + 1, background);
        }

        const QFont dayFont = Font(kCellFont, 18);
        const QFont calendarFont = Font(kCellFont, 10);
        const QFont weekendFont = Font(kCellFont, 10, false, true);
        const int lineWidth = w - layout::CellTextGap;
        for (const LunationCell& cell : page.cells) {
            const int x = cell.column * w + layout::GridLeft;
            const int y = cell.row * layout::RowHeight + layout::GridTop;
            // Today's cell gets a 2-pixel yellow frame reaching 10 pixels left of and 4 above the
            // cell's text origin. It has no fill, so the background stays visible inside it.
            if (cell.today) {
                p.setPen(QPen(ToQColor(ui::kYellow), 2));
                p.setBrush(Qt::NoBrush);
                p.drawRect(QRect(x - 10, y - 4, w - 10, layout::RowHeight));
            }
            Text(p, x + w / 5, y + layout::DayNumberOffset, cell.dayNumberText, dayFont, ui::kYellow, w);
            // The common era line sits below the calendar line by the extra offset and is
            // underlined on weekends.
            Text(p, x - 4, y + layout::DayNumberOffset + layout::CalendarLineOffset + layout::CommonEraLineOffset,
                 cell.commonEraLine, cell.weekend ? weekendFont : calendarFont, ui::kGrey200, lineWidth);
            Text(p, x - 4, y + layout::DayNumberOffset + layout::CalendarLineOffset, cell.calendarLine, calendarFont,
                 ui::kWhite, lineWidth);
        }

        const int buttonTop = height - layout::ButtonHeight - 47;
        const int bw = layout::PreviousButtonWidth;
        // The three buttons, the last half as wide, are spread with equal gaps. With width 700 and
        // bw 200, gap = (700 − 500) / 4 = 50: they start at 50, 300 and 550, and the last ends at
        // 650, leaving 50.
        const int gap = static_cast<int>(std::lround((width - 2.5 * bw) / 4.0));
        Button(p, gap, buttonTop, bw, "Display previous lunation");
        Button(p, 2 * gap + bw, buttonTop, bw, "Display next lunation");
        Button(p, 3 * gap + 2 * bw, buttonTop, bw / 2, "Close");
    }

    ui::Picture picture;
    picture.width = width;
    picture.height = height;
    picture.pixels.resize(static_cast<size_t>(width) * height);
    // Copied row by row into ui::Picture's row-major pixels. With width 700, pixel (3, 2) lands at
    // 2 × 700 + 3 = 1403.
    for (int y = 0; y < height; ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < width; ++x)
            picture.pixels[static_cast<size_t>(y) * width + x] = ui::rgb(qRed(row[x]), qGreen(row[x]), qBlue(row[x]));
    }
    return EncodePicturePng(picture, png, error);
}

bool PaintLunationPage(QPagedPaintDevice& device, const LunationPage& page, const std::string& pictureFolder,
                       std::string* error)
{
    const OwnGuiApplication app;
    std::string png;
    // The page is painted once as a PNG and decoded again, so the paged output shows the same
    // picture as the PNG output.
    if (!EncodeLunationPng(page, pictureFolder, png, error))
        return false;
    QImage image;
    if (!image.loadFromData(reinterpret_cast<const uchar*>(png.data()), static_cast<int>(png.size()), "PNG")) {
        if (error)
            *error = "the page could not be drawn";
        return false;
    }
    // Landscape when the picture is wider than it is high, otherwise portrait.
    const QPageLayout::Orientation orientation =
        image.width() > image.height() ? QPageLayout::Landscape : QPageLayout::Portrait;
    device.setPageOrientation(orientation);
    device.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    QPainter p;
    if (!p.begin(&device)) {
        if (error)
            *error = "the page could not be started";
        return false;
    }
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The viewport is the printable area inside the margins, in device pixels.
    const QRect area = p.viewport();
    QSize size = image.size();
    size.scale(area.size(), Qt::KeepAspectRatio);
    // Scaled to fit with its aspect kept, centred sideways and set at the top. An 800 × 1000
    // picture in a 2000 × 2000 area becomes 1600 × 2000 at an x offset of 200.
    const QRect target(area.x() + (area.width() - size.width()) / 2, area.y(), size.width(), size.height());
    p.drawImage(target, image);
    if (!p.end()) {
        if (error)
            *error = "the page could not be finished";
        return false;
    }
    return true;
}

bool EncodeLunationPdf(const LunationPage& page, const std::string& pictureFolder, std::string& pdf,
                       std::string* error)
{
    const OwnGuiApplication app;
    QByteArray bytes;
    {
        // Scoped so that the writer is destroyed, finishing the PDF into the buffer, before the
        // bytes are copied out.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        // At 300 dots per inch the picture is scaled up to fill the A4 page within its margins.
        writer.setResolution(300);
        writer.setTitle(QString::fromStdString(page.title));
        writer.setCreator(QStringLiteral("Lunavex"));
        if (!PaintLunationPage(writer, page, pictureFolder, error))
            return false;
    }
    pdf.assign(bytes.constData(), static_cast<size_t>(bytes.size()));
    return true;
}

} // namespace lunavex::gui
