#include "shell/title_controls.h"

#include "help/help_viewer.h"
#include "main_window/window_layout.h"
#include "platform/paths.h"
#include "platform/translation.h"
#include "platform/version.h"
#include "shell/shutdown.h"
#include "shell/title.h"
#include "ui/screen.h"

namespace {

void titlePicture(ui::Image& image, ui::Form& window, const char* name) {
    image.setParent(&window);
    image.name = name;
    image.picture().loadFromResource(std::string("TFORM1.") + name);
    image.hide();
}

// The program's version, twice, on the plate: a black shadow and an orange face.
void stampVersion(ui::Picture& plate) {
    const std::string vers = platform::Version(platform::programFile());
    ui::Canvas& c = plate.canvas();
    c.brush.clear = true;
    c.font = ui::Font::points("Arial", 10, true, ui::colors::black);
    const int x = (68 - c.textWidth(vers)) / 2 + 1, y = 19;
    c.textOut(x, y, vers);
    c.font.color = ui::rgb(255, 128, 0);
    c.textOut(x - 2, y - 2, vers);
}

}  // namespace

TitleControls::TitleControls(ui::Form& window, MainPanels& panels) {
    // The window takes the screen's size when it is built; the title is laid out for that size.
    const int w = ui::screen().width(), h = ui::screen().height();

    titleSurface.setParent(&window);
    titleSurface.name = "titleSurface";
    // The letters' top; their 133-pixel line with its 10-pixel edge stays well inside 200 pixels.
    titleSurface.setPosition(0, (h - 150) / 2 + 20);
    titleSurface.picture().setSize(w, 200);
    titleSurface.picture().canvas().brush = ui::Brush{ui::colors::black, false};
    titleSurface.picture().canvas().fillRect(titleSurface.picture().bounds());
    titleSurface.sendToBack();  // under the panels, which come later in the game
    titleSurface.hide();

    titlePicture(Image1, window, "Image1");
    Image1.transparent = true;
    Image1.setPosition(w / 12, h / 10);
    shell::title().fak = static_cast<double>(Image1.height()) / Image1.width();
    Image1.autoSize = false;
    Image1.stretch = true;
    Image1.setSize(0, 0);
    Image1.show();

    titlePicture(Image2, window, "Image2");
    stampVersion(Image2.picture());
    Image2.setPosition((w - 68) / 2, h / 2 - 100);
    titlePicture(Image3, window, "Image3");
    Image3.transparent = true;
    Image3.setPosition((w - 314) / 2, (Image2.top() - 120) / 2);

    Label3.setParent(&window);
    Label3.name = "Label3";
    Label3.setFont(ui::Font::pixels("Arial", 20, false, ui::rgb(115, 191, 249)));
    Label3.setCaption(platform::tr("Bitte eine Maustaste drücken !"));
    Label3.setPosition((w - Label3.width()) / 2, Image2.top() + 250);
    Label3.hide();

    ring.setParent(&panels.Panel2);
    ring.name = "ring";
    ring.picture().loadFromResource("TFORM1.ring");
    ring.setPosition(1000 - 41 - 15, 15);
    ring.cursor = pointer::playPanel;
    ring.onMouseDown = [](ui::MouseButton, ui::ShiftState, int, int) { shell::ringMouseDown(); };
    ring.onMouseUp = [](ui::MouseButton, ui::ShiftState, int, int) { shell::ringMouseUp(); };

    frage.setParent(&panels.Panel1);
    frage.name = "frage";
    frage.picture().loadFromResource("FRGZ");
    frage.setPosition((680 - 55) / 2, (585 - 55) / 2 - 15);
    frage.cursor = pointer::clickable;
    frage.onMouseEnter = [this] { frage.picture().loadFromResource("FRGH"); };
    frage.onMouseLeave = [this] { frage.picture().loadFromResource("FRGZ"); };
    frage.onMouseDown = [this](ui::MouseButton, ui::ShiftState, int, int) { frage.picture().loadFromResource("FRGU"); };
    // On release the question mark returns to the look of a pointer over it, and the help opens.
    frage.onMouseUp = [this](ui::MouseButton, ui::ShiftState, int, int) {
        frage.picture().loadFromResource("FRGH");
        openHelpViewer();
    };

    menuFocus.setParent(&panels.Panel1);
    menuFocus.name = "menuFocus";
    menuFocus.enabled = false;
    menuFocus.hide();

    // A release over the window's own surface ends the title once its hint shows.
    window.onMouseUp = [](ui::MouseButton, ui::ShiftState, int, int) { shell::FormMouseUp(); };
    titleSurface.onMouseUp = window.onMouseUp;
    panels.Timer1.setOnTimer(shell::Timera);
}
