#include "audio/sound.h"
#include "bestlist/bestlist_panel.h"
#include "board/random.h"
#include "shell/form1.h"

namespace bestlist {

// The orange header flickers over the blue one at uneven intervals, like a neon sign.
void Timerbest() {
    TForm1& f = *Form1;
    audio::stopSound();
    f.Image4.setVisible(!f.Image4.visible());
    f.Timer1.setInterval(125 + board::Random(600));
    if (f.Image4.visible()) audio::sound("brrd");
}

}  // namespace bestlist
