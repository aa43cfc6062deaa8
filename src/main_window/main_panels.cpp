/*
 * Sets up the main window's three panels and supplies helpers for filling and emptying panels. An
 * image gets its picture either at once or when first shown; releasePanel later walks a closed
 * panel, has the images at every depth unload, and then hands the freed memory back to the system.
 */
#include "main_window/main_panels.h"

#include "platform/memory.h"
#include "resources/resources.h"

// The base class has recorded this group before the body runs, so MainPanels::current() already
// works here.
MainPanels::MainPanels(ui::Form& window) : mainForm(window), Panel1(&window), Panel2(&window), Panel3(&window) {
    Panel1.name = "Panel1";
    Panel2.name = "Panel2";
    Panel3.name = "Panel3";
    Panel1.color = ui::colors::black;
    Panel2.color = ui::colors::yellow;  // never seen: the background picture covers the whole panel
    Panel3.color = ui::colors::black;
    Panel1.cursor = pointer::panel;
    Panel2.cursor = pointer::playPanel;
    Panel3.cursor = pointer::panel;
    for (ui::Panel* p : {&Panel1, &Panel2, &Panel3}) p->hide();
}

void designImage(ui::Image& image, ui::Control& parent, const char* name, const char* resource) {
    image.setParent(&parent);
    image.name = name;
    image.picture().loadFromResource(resource);
}

void laterImage(ui::Image& image, ui::Control& parent, const char* name, const char* resource, int w, int h) {
    image.setParent(&parent);
    image.name = name;
    image.loadWhenShown(resource, w, h);
}

void releaseFreedMemory() {
    platform::returnFreedMemory();
    platform::dropFilePages(resources::everything());
}

namespace {

void unloadImages(ui::Control& parent) {
    for (ui::Control* child : parent.children()) {
        if (auto* image = dynamic_cast<ui::Image*>(child)) image->unload();
        unloadImages(*child);
    }
}

}  // namespace

// The heap goes back last, so that what the images and texts freed goes with it.
void releasePanel(ui::Control& panel) {
    unloadImages(panel);
    ui::forgetRenderedTexts();
    releaseFreedMemory();
}

void clickableImage(ui::Image& image, ui::Control& parent, const char* name, const char* resource) {
    designImage(image, parent, name, resource);
    image.cursor = pointer::clickable;
}

ui::Font playPanelFont() { return ui::Font::pixels("Arial", 13, false, ui::rgb(181, 145, 121)); }

// Asks exists() first because current() asserts that the group is there.
ui::Form* mainWindowIfBuilt() { return MainPanels::exists() ? &MainPanels::current().mainForm : nullptr; }
