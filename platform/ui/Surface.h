#pragma once
// Surface: the drawing area of a form, kept as the list of drawing commands
// now on it (texts, rectangles, lines) over a background colour. The
// program draws; the Qt binding paints the list with QPainter in order;
// tests read the list. clear() empties it. Coordinates are in the form's
// scale units (twips or pixels), the text position is its top-left corner.
#include "platform/ui/Colour.h"
#include "platform/ui/Control.h"
#include "platform/ui/Notifier.h"

#include <string>
#include <variant>
#include <vector>

namespace lunavex::ui {

struct TextStyle {
    Font font;                  // size, bold, underline, name
    Colour colour = kBlack;
    bool transparent = true;    // false: the text's box is filled with background
    Colour background = kWhite;
    int maxWidth = 0;           // in the surface's units; 0: none. A wider text
                                // is drawn in a smaller size that fits.
};

struct DrawText {
    int x = 0;
    int y = 0;
    std::string text;
    TextStyle style;
};

struct DrawRect {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;   // two opposite corners, inclusive
    Colour colour = kBlack;               // outline
    bool filled = false;
    Colour fillColour = kBlack;
    int lineWidth = 1;
};

struct DrawLine {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Colour colour = kBlack;
    int lineWidth = 1;
};

using DrawCommand = std::variant<DrawText, DrawRect, DrawLine>;

class Surface {
public:
    Surface() = default;
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    // Removes every command; the surface shows only the background.
    void clear(Colour background);
    void text(int x, int y, std::string text, const TextStyle& style);
    void rect(const DrawRect& r);
    void line(const DrawLine& l);

    Colour background() const { return background_; }
    const std::vector<DrawCommand>& commands() const { return commands_; }
    // Convenience for tests: the text commands only.
    std::vector<DrawText> texts() const;

    Notifier changed;

private:
    Colour background_ = kButtonFace;
    std::vector<DrawCommand> commands_;
};

} // namespace lunavex::ui
