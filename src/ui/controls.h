#pragma once
// The kinds of controls the game's windows are made of.
#include <string>
#include <vector>

#include "control.h"
#include "font.h"
#include "picture.h"

namespace ui {

// Shows a picture. Without `stretch` it takes its size from the picture whenever the picture
// changes size (autoSize); with it the picture is scaled to the control's size.
class Image : public Control {
public:
    explicit Image(Control* parent = nullptr);
    Picture& picture() { return loaded(); }
    const Picture& picture() const { return loaded(); }
    // The picture of a resource that is loaded only when it is first shown or asked for: a panel
    // seen late in a run, or never, costs no memory before. The image takes the given size now.
    void loadWhenShown(std::string resource, int w, int h);
    // The same with the size read from the resource's header.
    void loadWhenShown(std::string resource);
    // Gives back the picture of such an image once it is loaded; it loads again when next shown.
    void unload();
    bool stretch = false;
    bool autoSize = true;
    // Drawn without the pixels of the picture's bottom-left colour.
    bool transparent = false;
    void paint(Canvas& target, int x, int y) override;
    bool hitTest(int x, int y) const override;

private:
    void pictureChanged();
    Picture& loaded() const;
    mutable Picture picture_;
    mutable std::string pendingResource_;
    std::string resource_;  // what loadWhenShown loads, kept for unload
};

class Label : public Control {
public:
    explicit Label(Control* parent = nullptr);
    const std::string& caption() const { return caption_; }
    // UTF-8; "\r" or "\n" starts a new line. With autoSize the size follows the text.
    void setCaption(std::string text);
    const Font& font() const { return font_; }
    void setFont(Font f);
    Font& editFont();  // change fields of the font, then call fontChanged()
    void fontChanged();
    bool transparent = true;  // false: the background is filled with `color`
    Color color = colors::black;
    bool autoSize = true;
    enum class Align { left, right, center } alignment = Align::left;
    void paint(Canvas& target, int x, int y) override;

private:
    void fit();
    std::string caption_;
    Font font_;
};

class Panel : public Control {
public:
    explicit Panel(Control* parent = nullptr);
    Color color = colors::black;
    // Classic 3D edges: raised then lowered, each `bevelWidth` pixels; 0 for none.
    int bevelOuter = 0;  // 0 none, 1 raised, 2 lowered
    int bevelInner = 0;
    int bevelWidth = 1;
    void paint(Canvas& target, int x, int y) override;
};

// Single-line text box with a maximum length, a caret and the keyboard focus.
class EditBox : public Control {
public:
    explicit EditBox(Control* parent = nullptr);
    const std::string& text() const { return text_; }
    void setText(std::string utf8);
    // In characters (code points); 0 is unlimited.
    int maxLength = 0;
    Font font;
    Color color = colors::white;
    bool focusable() const override { return true; }
    bool takesText() const override { return true; }
    // Caret position in characters.
    int caret() const { return caret_; }
    void setCaret(int pos);
    void selectAll();
    std::function<void()> onChange;
    void paint(Canvas& target, int x, int y) override;
    void handleKeyPress(std::string text) override;
    void handleKeyDown(int& key, ShiftState shift) override;

private:
    // The text after an edit by the player, with the caret where the edit leaves it.
    void edit(std::string utf8, int caretAfter);
    std::string text_;
    int caret_ = 0;
    bool selected_ = false;
};

// Read-only lines of text without wrapping; `topLine` is the first visible line.
class Memo : public Control {
public:
    explicit Memo(Control* parent = nullptr);
    std::vector<std::string> lines;
    Font font;
    Color color = colors::white;
    int topLine() const { return topLine_; }
    void setTopLine(int line);
    int lineHeight() const;
    bool focusable() const override { return true; }
    void paint(Canvas& target, int x, int y) override;

private:
    int topLine_ = 0;
};

// Horizontal progress bar: the left part in proportion progress / maximum in `foreColor`.
class Gauge : public Control {
public:
    explicit Gauge(Control* parent = nullptr);
    int minValue = 0;
    int maxValue = 100;
    int progress() const { return progress_; }
    void setProgress(int value);
    Color foreColor = colors::black;
    Color backColor = colors::white;
    void paint(Canvas& target, int x, int y) override;

private:
    int progress_ = 0;
};

}  // namespace ui
