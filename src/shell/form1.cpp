#include "shell/form1.h"

TForm1* Form1 = nullptr;

TForm1::TForm1()
    : MainPanels(*this),
      GameBackground(*this, *this),
      BoardControls(*this, *this),
      GameControls(*this, *this),
      MenuControls(*this, *this),
      BestListControls(*this, *this),
      AudioControls(*this, *this),
      TitleControls(*this, *this) {
    name = "Form1";
    Form1 = this;
}

TForm1::~TForm1() {
    if (Form1 == this) Form1 = nullptr;
}
