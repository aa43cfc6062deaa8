/*
 * Puts the best list's pictures, row labels, text lines, name box and button pictures on Panel3
 * and connects them to the handlers in bestlist. A press on the close button's face can show
 * taste, and its release then closes the panel; changes in Edit1 show or hide taste2. The row
 * captions stay unset here, because showRows fills them from the loaded list.
 */
#include "bestlist/bestlist_controls.h"

#include <string>

#include "bestlist/bestlist_panel.h"

namespace {

constexpr ui::Color rowColour = ui::rgb(0x29, 0x29, 0x29);
constexpr ui::Color gradeColour = ui::rgb(0x31, 0x31, 0x31);

}  // namespace

BestListControls::BestListControls(ui::Form&, MainPanels& panels)
    : rows_{&Labelx1, &Labelx2, &Labelx3, &Labelx4, &Labelx5, &Labelx6, &Labelx7, &Labelx8, &Labelx9, &Labelx10} {
    ui::Panel& list = panels.Panel3;
    // Shown only after a game or from the score field: their pictures load then.
    laterImage(Image5, list, "Image5", "TFORM1.Image5", 416, 68);
    laterImage(Image4, list, "Image4", "TFORM1.Image4", 416, 68);
    Image4.hide();
    laterImage(Liste, list, "Liste", "TFORM1.Liste", 819, 478);
    Liste.onMouseDown = bestlist::ListeMouseDown;
    Liste.onMouseUp = bestlist::ListeMouseUp;

    // rowLabel(place) relies on this order: place 1 is rows_[0], named Labelx1.
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        ui::Label& row = *rows_[i];
        row.setParent(&list);
        row.name = "Labelx" + std::to_string(i + 1);
        row.setFont(ui::Font::pixels("Courier New", 24, true, rowColour));
    }

    Label4.setParent(&list);
    Label4.name = "Label4";
    Label4.setFont(ui::Font::pixels("Courier New", 24, true, gradeColour));
    Label6.setParent(&list);
    Label6.name = "Label6";
    Label6.setFont(ui::Font::pixels("Courier New", 23, true));
    Label6.color = ui::colors::white;  // its background while it is opaque

    Edit1.setParent(&list);
    Edit1.name = "Edit1";
    Edit1.setSize(510, 28);
    Edit1.color = ui::rgb(0xDA, 0xE2, 0xE9);
    Edit1.font = ui::Font::pixels("Courier New", 24, true, ui::rgb(0x00, 0x00, 0x7D));
    Edit1.maxLength = 36;
    Edit1.onKeyPress = bestlist::Edit1KeyPress;
    Edit1.onChange = bestlist::Edit1Change;
    Edit1.onKeyDown = bestlist::Edit1KeyDown;

    // Its bounds also serve as the clickable area for presses on Liste, even while it is hidden.
    designImage(taste, list, "taste", "EU");
    taste.hide();
    // The release may reach either Liste or this picture, so both share the handler, which does
    // nothing while taste is hidden.
    taste.onMouseUp = bestlist::ListeMouseUp;
    // It takes the presses on the button while it is shown, and does nothing with them.
    designImage(taste2, list, "taste2", "GRO");
    for (ui::Image* button : {&taste, &taste2}) button->cursor = pointer::clickable;
}
