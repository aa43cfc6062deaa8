#include "audio/sound.h"
#include "bestlist/bestlist_controls.h"
#include "bestlist/bestlist_panel.h"
#include "main_window/main_panels.h"
#include "platform/random.h"

namespace bestlist {

// The orange header flickers over the blue one at uneven intervals, like a neon sign.
void Timerbest() {
    BestListControls& f = BestListControls::current();
    audio::stopSound();
    f.Image4.setVisible(!f.Image4.visible());
    MainPanels::current().Timer1.setInterval(125 + platform::Random(600));
    if (f.Image4.visible()) audio::sound("brrd");
}

}  // namespace bestlist
