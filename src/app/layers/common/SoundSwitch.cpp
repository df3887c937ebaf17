/*
 * Switches music and effects together and draws the state on a button. Neither function calls the
 * other, so a caller changes the sound and the picture separately.
 */
#include "app/layers/common/SoundSwitch.h"
#include "app/layers/common/ScreenWidgets.h"

#include "AudioUtil.h"
#include "config.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/WidgetLookup.h"

namespace SoundSwitch {

void set(bool on) {
    if (on) {
        // Music is opened before the menu track is requested.
        AudioUtil::openBGMusic();
        AudioUtil::openEffect();
        AudioUtil::playBGMusic(GAME_SOUND::MENU_BG, true);
    } else {
        AudioUtil::muteBGMusic();
        AudioUtil::muteEffect();
    }
}

void show(engine::Node* button, bool on) {
    if (!button) return;
    if (auto* icon = ScreenWidgets::find<engine::ui::ImageView>(button, "Image_15"))
        icon->loadTexture(on ? kOnFrame : kOffFrame, engine::ui::TextureResType::Plist);
}

}  // namespace SoundSwitch
