/*
 * Implements the PictureBox canvas and the Image control. PictureBox keeps a row-major buffer of
 * pixelWidth_ × pixelHeight_ colours. fill resizes and repaints that buffer, and blit copies a
 * decoded picture onto it. Every public change to the canvas bumps canvasRevision_ before
 * notifyChanged, so a listener can tell a new canvas from one it has already shown. Image only
 * swaps a shared pointer to a decoded Picture.
 */
#include "platform/ui/PictureBox.h"

#include "platform/ui/Frame.h"

#include <algorithm>

namespace lunavex::ui {

void PictureBox::fill(Colour c)
{
    // assign also resizes the buffer to the current pixel size, so after setPixelSize or an
    // auto-sized blit the buffer always matches the size.
    pixels_.assign(static_cast<std::size_t>(pixelWidth_) * static_cast<std::size_t>(pixelHeight_), c);
}

void PictureBox::setPixelSize(int width, int height)
{
    pixelWidth_ = std::max(width, 0);
    pixelHeight_ = std::max(height, 0);
    // A resized canvas no longer holds a picture.
    hasPicture_ = false;
    fill(backColour());
    ++canvasRevision_;
    notifyChanged();
}

void PictureBox::setAutoSize(bool on)
{
    setAndNotify(autoSize_, on);
}

void PictureBox::blit(const Picture& picture)
{
    // The size is adopted before fill, so the buffer is allocated at the picture's size.
    if (autoSize_) {
        pixelWidth_ = picture.width;
        pixelHeight_ = picture.height;
    }
    fill(backColour());
    // The copy is clipped to the smaller of canvas and picture. For example, a 100x50 canvas and
    // an 80x60 picture copy 80x50 pixels.
    const int w = std::min(pixelWidth_, picture.width);
    const int h = std::min(pixelHeight_, picture.height);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Colour c = picture.at(x, y);
            // Transparent pixels keep the back colour laid down by fill.
            if (c != kTransparent)
                pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(pixelWidth_) + static_cast<std::size_t>(x)] = c;
        }
}

bool PictureBox::loadPicture(const std::string& path)
{
    auto picture = loadPictureFile(path);
    if (!picture) {
        clearPicture();
        return false;
    }
    setPicture(*picture);
    return true;
}

void PictureBox::setPicture(const Picture& picture)
{
    blit(picture);
    // An empty picture still repaints the canvas, but it leaves hasPicture false.
    hasPicture_ = !picture.empty();
    ++canvasRevision_;
    notifyChanged();
}

void PictureBox::clearPicture()
{
    fill(backColour());
    hasPicture_ = false;
    ++canvasRevision_;
    notifyChanged();
}

void PictureBox::setDrawWidth(int w)
{
    w = std::max(w, 1);
    // An unchanged width sends no notification.
    if (w == drawWidth_) return;
    drawWidth_ = w;
    notifyChanged();
}

void PictureBox::pset(int x, int y, Colour c)
{
    // Negative values such as the -1 returned by point are skipped.
    if (c < 0) return;   // not a colour
    // A pen of width w covers x - (w-1)/2 .. x + w/2 (w = 1: the point itself).
    const int x0 = x - (drawWidth_ - 1) / 2;
    // Worked example for the pen at 10: width 3 gives a start of 9 and covers 9..11, while width 4
    // also starts at 9 and covers 9..12.
    const int y0 = y - (drawWidth_ - 1) / 2;
    bool any = false;
    // Both loops are clipped to the canvas. A pen lying wholly outside paints nothing.
    for (int yy = std::max(y0, 0); yy < std::min(y0 + drawWidth_, pixelHeight_); ++yy)
        for (int xx = std::max(x0, 0); xx < std::min(x0 + drawWidth_, pixelWidth_); ++xx) {
            pixels_[static_cast<std::size_t>(yy) * static_cast<std::size_t>(pixelWidth_) + static_cast<std::size_t>(xx)] = c;
            any = true;
        }
    // When nothing was painted, the revision stays the same and no notification is sent.
    if (!any) return;
    ++canvasRevision_;
    notifyChanged();
}

Colour PictureBox::point(int x, int y) const
{
    if (x < 0 || y < 0 || x >= pixelWidth_ || y >= pixelHeight_) return -1;
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(pixelWidth_) + static_cast<std::size_t>(x)];
}

void Image::setPicture(PicturePtr picture)
{
    picture_ = std::move(picture);
    notifyChanged();
}

bool Image::loadPicture(const std::string& path)
{
    auto picture = loadPictureFile(path);
    if (!picture) {
        // On failure the image shows nothing.
        setPicture(nullptr);
        return false;
    }
    setPicture(std::make_shared<const Picture>(std::move(*picture)));
    return true;
}

void Image::setStretch(bool on)
{
    setAndNotify(stretch_, on);
}

} // namespace lunavex::ui
