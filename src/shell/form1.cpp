#include "shell/form1.h"

#include "game/game_clock.h"
#include "shell/window_layout.h"
#include "ui/screen.h"

TForm1* Form1 = nullptr;

TForm1::TForm1()
    : MainPanels(static_cast<ui::Form&>(*this)),
      GameBackground(*this, *this),
      BoardControls(*this, *this),
      GameControls(*this, *this),
      MenuControls(*this, *this),
      BestListControls(*this, *this),
      AudioControls(*this, *this),
      TitleControls(*this, *this) {
    name = "Form1";
    color = ui::colors::black;
    keyPreview = true;
    Form1 = this;
    onShow = [this] { FormShow(); };
    FormCreate();
}

TForm1::~TForm1() {
    if (Form1 == this) Form1 = nullptr;
}

namespace {

void registerPointers() {
    ui::screen().registerCursor(pointer::clickable, "CU1");
    ui::screen().registerCursor(pointer::panel, "CU2");
    ui::screen().registerCursor(pointer::playPanel, "CU3");
}

}  // namespace

void TForm1::FormCreate() {
    registerPointers();
    cursor = ui::cursor::none;  // no pointer while the title runs
    setBounds(0, 0, ui::screen().width(), ui::screen().height());
    const int w = width(), h = height();

    Panel1.setBounds((w - 680) / 2, (h - 585) / 2, 680, 585);

    Panel2.setBounds((w - 1000) / 2, (h - 720) / 2, 1000, 720);
    hig.setPosition(0, 0);
    hig.picture().setSize(1000, 720);
    composeBackground();

    const shell::Layout& l = shell::layout();
    eu.setPosition(l.lft + 41, l.tp - 345);
    ru.setPosition(l.lft + 41, l.tp - 407);
    gg1.setPosition(l.lft + 28, l.tp - 152);
    gg2.setPosition(gg1.left() + 36, gg1.top());
    gg3.setPosition(gg2.left() + 36, gg1.top());
    rck.setPosition(l.lft + 41, l.tp - 85);

    game::ClockState& clock = game::clock();
    clock.zs2.loadFromResource("ROLLBY");
    clock.zs.loadFromResource("ROLLRY");
    clock.dummy = &clock.zs2;

    Panel3.setBounds(0, 0, w, h);
    Panel3.color = ui::colors::black;

    grzeig.setPosition(1000 - 222, 65);
    minzeig.setPosition(1000 - 222, 20);
}

void TForm1::FormShow() {
    raise();
}
