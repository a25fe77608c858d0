#pragma once
// PictureBox and Image.
//
// PictureBox: a canvas of pixels (platform colours) the program draws on,
// which keeps what was drawn until it is cleared. The canvas has a
// fixed pixel size (setPixelSize); loadPicture fills the canvas with the
// back colour and copies the picture to its top-left corner (transparent
// pixels take the back colour). pset/point address canvas pixels; outside
// the canvas pset does nothing and point returns -1. setBackColour does not
// repaint the canvas; clearPicture does.
// Image: shows a shared decoded Picture (many images may share one).
#include "platform/ui/Control.h"
#include "platform/ui/Picture.h"

namespace lunavex::ui {

class PictureBox : public Control {
public:
    PictureBox(Form& form, std::string name) : Control(form, std::move(name), ControlKind::PictureBox) {}
    PictureBox(Frame& frame, std::string name) : Control(frame, std::move(name), ControlKind::PictureBox) {}

    int pixelWidth() const { return pixelWidth_; }
    int pixelHeight() const { return pixelHeight_; }
    // Resizes the canvas (negative sizes count as 0) and clears it.
    void setPixelSize(int width, int height);
    // Canvas resized to each loaded picture when on (default off).
    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool on);

    // Loads a BMP/GIF file. On failure the canvas is cleared to the back
    // colour, hasPicture() is false and false is returned.
    bool loadPicture(const std::string& path);
    void setPicture(const Picture& picture);
    // The box loses its picture: the canvas is filled with the back colour.
    void clearPicture();
    bool hasPicture() const { return hasPicture_; }

    // Pen width for pset (>= 1): a width w paints a w x w square centred
    // on the point.
    int drawWidth() const { return drawWidth_; }
    void setDrawWidth(int w);
    void pset(int x, int y, Colour c);
    Colour point(int x, int y) const;

    // The canvas, row by row (pixelWidth * pixelHeight colours).
    const std::vector<Colour>& pixels() const { return pixels_; }
    // Increases with every change of the canvas.
    unsigned canvasRevision() const { return canvasRevision_; }

private:
    void fill(Colour c);
    void blit(const Picture& picture);
    int pixelWidth_ = 0;
    int pixelHeight_ = 0;
    bool autoSize_ = false;
    bool hasPicture_ = false;
    int drawWidth_ = 1;
    unsigned canvasRevision_ = 0;
    std::vector<Colour> pixels_;
};

class Image : public Control {
public:
    Image(Form& form, std::string name) : Control(form, std::move(name), ControlKind::Image) {}
    Image(Frame& frame, std::string name) : Control(frame, std::move(name), ControlKind::Image) {}

    const PicturePtr& picture() const { return picture_; }
    void setPicture(PicturePtr picture);
    // Loads a BMP/GIF file; on failure the image shows nothing and false is returned.
    bool loadPicture(const std::string& path);
    // Stretch the picture to the control's size (else drawn at natural size).
    bool stretch() const { return stretch_; }
    void setStretch(bool on);

private:
    PicturePtr picture_;
    bool stretch_ = false;
};

} // namespace lunavex::ui
