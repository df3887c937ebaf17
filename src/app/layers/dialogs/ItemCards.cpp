// The item cards: one piece of goods with its name in its quality's colour, its stars, its category, its
// quality frame and picture; the equipment card adds the level, the stat and the skill.
#include <algorithm>
#include <array>

#include "app/layers/dialogs/PubDialog.h"
#include "app/layers/dialogs/DialogLayer.h"
#include "colors.h"
#include "config.h"
#include "engine/Actions.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

namespace {

// The order matters: the star at index i is shown when i is below the quality, so the stars fill
// in the order listed here.
constexpr std::array<const char*, 5> kStars{"Image_5_0_0", "Image_5_1_0", "Image_5_2_0", "Image_5_3_0", "Image_5_4"};
constexpr const char* kHolder = "Image_2";
constexpr const char* kNameLabel = "Label_27_0_1_2";
constexpr const char* kTypeLabel = "Label_27_2_3_4";
constexpr const char* kDescribeLabel = "Label_27_2_3";

// What both cards show, and their pop-in and closing.
std::shared_ptr<DialogLayer> newCard(const char* layout, const ItemInfo& info) {
    auto card = engine::make<DialogLayer>();
    card->loadUI(layout, "Image_12");
    card->popIn(0, engine::ScaleTo::create(0.1, 1.0));

    // The clamp keeps the colour index within 0 to 4: a quality of 0 takes the first colour, a
    // quality of 7 the fifth. The stars below use the unclamped value, so 0 shows none and 7 shows
    // all five.
    const int quality = std::clamp(info.quality, 1, 5);
    if (auto* name = card->widget<engine::ui::Text>(kNameLabel)) {
        name->setString(info.name);
        name->setTextColor(EQUIMENT_QUARITY_COLOR[quality - 1]);
    }
    for (int i = 0; i < static_cast<int>(kStars.size()); ++i)
        if (auto* star = card->widget(kStars[i])) star->setVisible(i < info.quality);
    card->setText(kTypeLabel, info.type);
    if (auto* holder = card->widget<engine::ui::ImageView>(kHolder)) {
        // imgBase is looked up as a frame of a loaded sprite sheet, not as a file of its own.
        holder->loadTexture(info.imgBase, engine::ui::TextureResType::Plist);
        // A picture that is not loaded leaves the frame empty.
        if (auto frame = engine::SpriteFrameCache::instance().getSpriteFrameByName(info.imgShow)) {
            auto picture = engine::Sprite::createWithSpriteFrame(frame);
            const engine::Size size = holder->getContentSize();
            // The picture is a child of the holder, so half the holder's size puts it in the
            // middle of the quality frame, and it moves and scales with the card.
            picture->setPosition(size.width / 2, size.height / 2);
            holder->addChild(picture);
        }
    }

    DialogLayer* d = card.get();
    card->onButton("Button_1", true, [d] {
        // The card shrinks for 0.1 s, waits 0.05 s and hides; closeAfter appends the removal,
        // which therefore comes about 0.15 s after the press.
        d->closeAfter(engine::Sequence::create(engine::ScaleTo::create(0.1, 0), engine::Delay::create(0.05),
                                               engine::Hide::create()));
    });
    return card;
}

}  // namespace

engine::NodePtr PubDialog::newShowInfoDialog(const ItemInfo& info) {
    auto card = newCard(GAME_UI::N_INFO_DIALOG_UI, info);
    card->setText("Label_27_2_3_4_0", info.level);
    // The card has one stat row: isAttack chooses its caption, health for 0 and attack otherwise,
    // while the number is taken from info.attack in both cases.
    card->setText("Label_18_2_4", info.isAttack == 0 ? "生命" : "攻击");
    card->setText("Label_27_2_3_5", info.attack);
    // A skillId of 0 means the item has no skill. The caption is then hidden and the description
    // overwritten with a space, so that no text from the layout shows through.
    const bool skill = info.skillId != 0;
    if (auto* caption = card->widget("Label_18_2")) caption->setVisible(skill);
    card->setText(kDescribeLabel, skill ? info.describe : " ");
    return card;
}

engine::NodePtr PubDialog::newShowRMInfoDialog(const ItemInfo& info) {
    auto card = newCard(GAME_UI::N_RM_DIALOG_UI, info);
    // The label that carries the skill text on the equipment card holds the item's own description
    // here, whatever its skillId.
    card->setText(kDescribeLabel, info.describe);
    return card;
}
