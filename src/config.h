#pragma once
// The game's configuration: design screen, resource paths, layout files, sounds, captions, fonts, tutorial
// texts, analytics ids, the item art and the registry of every key the game keeps in the key-value store.
// Every table is a namespace of constants read by name (GAME_IMAGE::PROPS_FILE); the item-art lists are
// std::arrays whose element i - 1 belongs to position, type or quality i. The paths name files that
// tools/art generates under res/ (layouts excepted: each screen writes its own).
#include <array>
#include <cstdint>

#include "colors.h"
#include "engine/ui/WidgetTypes.h"

namespace engine {
class KeyValueStore;
}

// Design screen: 640 wide; the height follows the device (fixed-width policy), 960 on a 2:3 screen.
namespace DESIGN_RESOLUTION {
inline constexpr double width = 640;
inline constexpr double height = 960;
inline constexpr const char* policy = "FIXED_WIDTH";
}  // namespace DESIGN_RESOLUTION

// Sprite sheets come in pairs: the frame list (_FILE) and its texture (_IMAGE or _IMG).
namespace GAME_IMAGE {
inline constexpr const char* ANIMATION_BURN_FILE = "res/animation/burn.plist";
inline constexpr const char* ANIMATION_BURN_IMAGE = "res/animation/burn.png";
inline constexpr const char* ANIMATION_HIT_FILE = "res/animation/hit.plist";
inline constexpr const char* ANIMATION_HIT_IMAGE = "res/animation/hit.png";
inline constexpr const char* BB_ANIM_FILE = "res/animation/bb_anim.plist";
inline constexpr const char* BB_ANIM_IMAGE = "res/animation/bb_anim.png";
inline constexpr const char* CON_EFFECT_FILE = "res/animation/ConsolidateEffect.plist";
inline constexpr const char* CON_EFFECT_IMAGE = "res/animation/ConsolidateEffect.png";
inline constexpr const char* ENEMY_BULLET_FILE = "res/enemy/bullet.plist";
inline constexpr const char* ENEMY_BULLET_IMAGE = "res/enemy/bullet.png";
inline constexpr const char* ENEMY_PLANE_FILE = "res/enemy/plane.plist";
inline constexpr const char* ENEMY_PLANE_IMAGE = "res/enemy/plane.png";
inline constexpr const char* FIREBALL_FILE = "res/animation/fireBall.plist";
inline constexpr const char* FIREBALL_IMG = "res/animation/fireBall.png";
inline constexpr const char* GAME_OVER_FILE = "res/animation/game_over.plist";
inline constexpr const char* GAME_OVER_IMAGE = "res/animation/game_over.png";
inline constexpr const char* GUIDE_FILE = "res/guide/guideRes.plist";
inline constexpr const char* GUIDE_IMG = "res/guide/guideRes.png";
inline constexpr const char* ITEM_ANIMATE_FILE = "res/animation/item_animat.plist";
inline constexpr const char* ITEM_ANIMATE_IMG = "res/animation/item_animat.png";
inline constexpr const char* JET_FILE = "res/jet/jet.plist";
inline constexpr const char* JET_IMAGE = "res/jet/jet.png";
inline constexpr const char* LOTTERY_FILE_1 = "res/animation/lottery_ui.plist";
inline constexpr const char* LOTTERY_IMG_1 = "res/animation/lottery_ui.png";
inline constexpr const char* LOTTERY_FILE_2 = "res/animation/lotteryUI.plist";
inline constexpr const char* LOTTERY_IMG_2 = "res/animation/lotteryUI.png";
inline constexpr const char* NUM_ANIM_FILE = "res/animation/num_anim.plist";
inline constexpr const char* NUM_ANIM_IMAGE = "res/animation/num_anim.png";
inline constexpr const char* PLAYER_BULLET_FILE = "res/player/bullet.plist";
inline constexpr const char* PLAYER_BULLET_IMAGE = "res/player/bullet.png";
inline constexpr const char* PROPS_FILE = "res/prop/prop.plist";
inline constexpr const char* PROPS_IMAGE = "res/prop/prop.png";
inline constexpr const char* REWARD_FILE = "res/reward/reward.plist";
inline constexpr const char* REWARD_IMAGE = "res/reward/reward.png";
inline constexpr const char* TOUCH_EFFECT_FILE = "res/animation/TouchEffect.plist";
inline constexpr const char* TOUCH_EFFECT_IMAGE = "res/animation/TouchEffect.png";
inline constexpr const char* WARNING_FILE = "res/animation/warn.plist";
inline constexpr const char* WARNING_IMAGE = "res/animation/warn.png";
inline constexpr const char* WORLD_FILE = "res/world/world.plist";
inline constexpr const char* WORLD_IMAGE = "res/world/world.png";
inline constexpr const char* WORLD_STAR_FILE = "res/animation/world_star.plist";
inline constexpr const char* WORLD_STAR_IMAGE = "res/animation/world_star.png";
inline constexpr const char* ZHANSHI_FILE = "res/player/showzhanji.plist";
inline constexpr const char* ZHANSHI_IMG = "res/player/showzhanji.png";
inline constexpr const char* ZHUJIEMIAN_FILE = "res/cui/newui/zhujiemian.plist";
inline constexpr const char* ZHUJIEMIAN_IMG = "res/cui/newui/zhujiemian.png";

inline constexpr const char* INDEX_BG_IMAGE = "res/bg/bgUI.jpg";
inline constexpr const char* SPLASH_IMAGE = "res/bg/splashBG.jpg";
}  // namespace GAME_IMAGE

// One layout file per screen.
namespace GAME_UI {
inline constexpr const char* N_TOP_UI = "res/ui/TopUI.json";
inline constexpr const char* N_NORMAL_DIALOG = "res/ui/NormalDialog.json";
inline constexpr const char* N_XINGXING_DIALOG = "res/ui/XingXingDialog.json";
inline constexpr const char* N_SELL_DIALOG_UI = "res/ui/SellDialog.json";
inline constexpr const char* N_INCREASE_DIALOG = "res/ui/IncreaseDialog.json";
inline constexpr const char* N_ZHANDOULI_DIALOG = "res/ui/ZhanDouLiDialog.json";
inline constexpr const char* N_INFO_DIALOG_UI = "res/ui/InfoDialog.json";
inline constexpr const char* N_RM_DIALOG_UI = "res/ui/RMInfoDialog.json";
inline constexpr const char* N_MAIN_UI = "res/ui/MainUI.json";
inline constexpr const char* N_PAUSE_UI = "res/ui/PauseUI.json";
inline constexpr const char* N_WIN_UI = "res/ui/WinUI.json";
inline constexpr const char* N_LOSE_UI = "res/ui/LoseUI.json";
inline constexpr const char* N_INDEX_UI = "res/ui/IndexUI.json";
inline constexpr const char* N_LEVEL_INFO_UI = "res/ui/LevelInfoUI.json";
inline constexpr const char* N_LEVEL_INFO_BOSS_UI = "res/ui/LevelInfoBossUI.json";
inline constexpr const char* N_TASK_UI = "res/ui/TaskUI.json";
inline constexpr const char* N_TASK_ITEM_UI = "res/ui/TaskItemUI.json";
inline constexpr const char* N_SHOP_UI = "res/ui/ShopUI.json";
inline constexpr const char* N_LOTTERY_UI = "res/ui/LotteryUI.json";
inline constexpr const char* N_PLANE_UI = "res/ui/PlaneUI.json";
inline constexpr const char* N_ZHUANGBEIXX_DIALOG_UI = "res/ui/ZhuangBeiXXDialog.json";
inline constexpr const char* N_CONSOLIDATE_UI = "res/ui/ConsolidateUI.json";
inline constexpr const char* N_UPGRADE_UI = "res/ui/UpgradeUI.json";
inline constexpr const char* N_EQUIPMENT_SEL_UI = "res/ui/EquipmentSelUI.json";
inline constexpr const char* N_DEPOT_UI = "res/ui/DepotUI.json";
inline constexpr const char* N_PLANE_SHOW_UI = "res/ui/PlaneShowUI.json";
}  // namespace GAME_UI

// Music tracks loop; everything else is a short effect.
namespace GAME_SOUND {
inline constexpr const char* MENU_BG = "res/sound/menu_bg.wav";
inline constexpr const char* GAME_BG_0 = "res/sound/game_bg_0.wav";
inline constexpr const char* GAME_BOSS_BG = "res/sound/game_boss_bg.wav";
inline constexpr const char* TOUCH_EFFECT = "res/sound/touch.wav";
inline constexpr const char* BOOM_EFFECT = "res/sound/boom.wav";
inline constexpr const char* FLYAWAY_EFFECT = "res/sound/flyaway.wav";
inline constexpr const char* GET_DIAMOND_EFFECT = "res/sound/get_diamond.wav";
inline constexpr const char* LEVEL_UP_EFFECT = "res/sound/level_up.wav";
inline constexpr const char* POWERFULL_EFFECT = "res/sound/powerfull.wav";
inline constexpr const char* REWARD_EFFECT = "res/sound/reward.wav";
inline constexpr const char* LIGHTBOOM_EFFECT = "res/sound/lightboom.wav";
inline constexpr const char* SHEILD_LOSE_EFFECT = "res/sound/sheild_lose.wav";
inline constexpr const char* TTO_EFFECT = "res/sound/tto.wav";
inline constexpr const char* WARNING_EFFECT = "res/sound/warning.wav";
inline constexpr const char* LEVEL_UNLOCK_EFFECT = "res/sound/level_unlock.wav";
inline constexpr const char* OPEN_TRANSFORM_EFFECT = "res/sound/open_transform.wav";
inline constexpr const char* CONSOLIDATE_EFFECT = "res/sound/consolidate.wav";
inline constexpr const char* UPGRADE_EFFECT = "res/sound/upgrade.wav";
}  // namespace GAME_SOUND

// Category captions of goods.
namespace GAME_TEXT {
inline constexpr const char* JITI = "机体";
inline constexpr const char* FASHEQI = "发射器";
inline constexpr const char* FUJI = "副机";
inline constexpr const char* HUJIA = "护甲";
inline constexpr const char* CAILIAO = "材料";
inline constexpr const char* ZIYUAN = "资源";
}  // namespace GAME_TEXT

// Bitmap fonts (text .fnt files) of the goods rows and their prices.
namespace GAME_FNT {
inline constexpr const char* SHISHANG_FNT = "res/fonts/shishang.fnt";
inline constexpr const char* SS_FNT = "res/fonts/ss.fnt";
}  // namespace GAME_FNT

namespace GAME_GUIDE_TEXT {
inline constexpr const char* TEXT_1 =
    "指挥官，欢迎加入星际舰队！敌军正在逼近我们的星域，点击世界地图，开始你的第一场战斗吧！";
inline constexpr const char* TEXT_3 =
    "按住屏幕拖动即可操控战机，战机会自动开火。击落敌机会掉落星钻和道具，拾取火力道具可以提升火力！";
inline constexpr const char* TEXT_10 = "点击任意位置继续";
inline constexpr const char* TEXT_11 = "火力已经达到最高级！继续拾取火力道具，战机会进入暴走状态，火力大增！";
inline constexpr const char* TEXT_12 = "强大的BOSS来袭！点击护盾按钮开启超级护盾，可以抵挡敌人的一切攻击。";
inline constexpr const char* TEXT_13 = "危急时刻点击炸弹按钮，星空核弹会对全屏的敌人造成巨大伤害！";
inline constexpr const char* TEXT_14 = "点击机体，查看它的详细信息。";
inline constexpr const char* TEXT_15 = "点击强化，消耗装备和资源可以提升装备的等级。";
inline constexpr const char* TEXT_16 = "选择要消耗的装备或资源，然后点击强化按钮。";
}  // namespace GAME_GUIDE_TEXT

// Key texts of the key-value keys that the tables name by member; the registry below holds every key.
namespace GAME_KEY {
inline constexpr const char* ENERGY_NUM = "EnergyNum";
inline constexpr const char* DIAMOND_NUM = "DiamondNum";
inline constexpr const char* FIRST_LOTTERY = "FirstLottery";
}  // namespace GAME_KEY

// Analytics ids; EVENT_LEVEL and EVENT_STEP get the level or tutorial step number appended.
namespace TRACK_EVENT_ID {
inline constexpr const char* EVENT_LEVEL = "level_";
inline constexpr const char* EVENT_STEP = "guide_step_";
inline constexpr const char* EVENT_REVIVE = "revive";
inline constexpr const char* EVENT_BOMB = "buy_bomb";
inline constexpr const char* EVENT_SHIELD = "buy_shield";
inline constexpr const char* EVENT_HP = "refill_energy";
inline constexpr const char* EVENT_DEPOT = "extend_depot";
inline constexpr const char* EVENT_LOTTERY = "lottery";
inline constexpr const char* EVENT_UPGRADE = "consolidate";
inline constexpr const char* EVENT_ONCE_UPGRADE = "consolidate_once";
inline constexpr const char* EVENT_ADVANCED = "advance";
inline constexpr const char* EVENT_ONCE_ADVANCED = "advance_once";
inline constexpr const char* EVENT_PLANE2 = "buy_plane2";
inline constexpr const char* EVENT_PLANE3 = "buy_plane3";
inline constexpr const char* EVENT_EQUIPMENT2 = "buy_equipment2";
inline constexpr const char* EVENT_EQUIPMENT3 = "buy_equipment3";
inline constexpr const char* EVENT_SUCCESS_LEVEL4 = "first_win_level4";
}  // namespace TRACK_EVENT_ID

// Item art: frame names in the sheet GAME_IMAGE::PROPS_FILE, which the hub and the battle both load.
// Equipment pictures by the position p = (id - 1) % 9 + 1 in the slot's block, at element p - 1.
inline constexpr std::array<const char*, 9> EQUIMENT_PLANE_IMG{
    "equip_body_1.png", "equip_body_2.png", "equip_body_3.png", "equip_body_4.png", "equip_body_5.png",
    "equip_body_6.png", "equip_body_7.png", "equip_body_8.png", "equip_body_9.png"};
inline constexpr std::array<const char*, 9> EQUIMENT_WEAPON_IMG{
    "equip_weapon_1.png", "equip_weapon_2.png", "equip_weapon_3.png", "equip_weapon_4.png",
    "equip_weapon_5.png", "equip_weapon_6.png", "equip_weapon_7.png", "equip_weapon_8.png",
    "equip_weapon_9.png"};
inline constexpr std::array<const char*, 9> EQUIMENT_WINGMAN_IMG{
    "equip_wingman_1.png", "equip_wingman_2.png", "equip_wingman_3.png", "equip_wingman_4.png",
    "equip_wingman_5.png", "equip_wingman_6.png", "equip_wingman_7.png", "equip_wingman_8.png",
    "equip_wingman_9.png"};
inline constexpr std::array<const char*, 9> EQUIMENT_ARMOR_IMG{
    "equip_armor_1.png", "equip_armor_2.png", "equip_armor_3.png", "equip_armor_4.png", "equip_armor_5.png",
    "equip_armor_6.png", "equip_armor_7.png", "equip_armor_8.png", "equip_armor_9.png"};

// Shadows: white glows the size of their picture, tinted by quality where they are drawn.
inline constexpr std::array<const char*, 9> EQUIMENT_PLANE_SHADOW_IMG{
    "equip_body_shadow_1.png", "equip_body_shadow_2.png", "equip_body_shadow_3.png",
    "equip_body_shadow_4.png", "equip_body_shadow_5.png", "equip_body_shadow_6.png",
    "equip_body_shadow_7.png", "equip_body_shadow_8.png", "equip_body_shadow_9.png"};
// Weapons have a shadow at positions 1-3 only.
inline constexpr std::array<const char*, 3> EQUIMENT_WEAPON_SHADOW_IMG{
    "equip_weapon_shadow_1.png", "equip_weapon_shadow_2.png", "equip_weapon_shadow_3.png"};
inline constexpr std::array<const char*, 9> EQUIMENT_WINGMAN_SHADOW_IMG{
    "equip_wingman_shadow_1.png", "equip_wingman_shadow_2.png", "equip_wingman_shadow_3.png",
    "equip_wingman_shadow_4.png", "equip_wingman_shadow_5.png", "equip_wingman_shadow_6.png",
    "equip_wingman_shadow_7.png", "equip_wingman_shadow_8.png", "equip_wingman_shadow_9.png"};
inline constexpr std::array<const char*, 9> EQUIMENT_ARMOR_SHADOW_IMG{
    "equip_armor_shadow_1.png", "equip_armor_shadow_2.png", "equip_armor_shadow_3.png",
    "equip_armor_shadow_4.png", "equip_armor_shadow_5.png", "equip_armor_shadow_6.png",
    "equip_armor_shadow_7.png", "equip_armor_shadow_8.png", "equip_armor_shadow_9.png"};

// Goods by their catalogue type 1-3: the advancement materials (goods 1-15, captioned GAME_TEXT::CAILIAO)
// and the strengthening resources (goods 16-30, captioned GAME_TEXT::ZIYUAN).
inline constexpr std::array<const char*, 3> PROPS_RESOUCE_IMG{
    "goods_cailiao_1.png", "goods_cailiao_2.png", "goods_cailiao_3.png"};
inline constexpr std::array<const char*, 3> PROPS_RESOUCE_SHADOW_IMG{
    "goods_cailiao_shadow_1.png", "goods_cailiao_shadow_2.png", "goods_cailiao_shadow_3.png"};
inline constexpr std::array<const char*, 3> PROPS_MATERIAL_IMG{
    "goods_ziyuan_1.png", "goods_ziyuan_2.png", "goods_ziyuan_3.png"};
inline constexpr std::array<const char*, 3> PROPS_MATERIAL_SHADOW_IMG{
    "goods_ziyuan_shadow_1.png", "goods_ziyuan_shadow_2.png", "goods_ziyuan_shadow_3.png"};

// Quality frames by quality 1-5, framed in EQUIMENT_QUARITY_COLOR (colors.h).
inline constexpr std::array<const char*, 5> N_EQUIMENT_QUARITY_IMG{
    "quality_frame_1.png", "quality_frame_2.png", "quality_frame_3.png", "quality_frame_4.png",
    "quality_frame_5.png"};

// Widget constants: the touch phase buttons act on, and where a widget's picture comes from.
inline constexpr auto Touch_Event_Began = engine::ui::TouchEventType::Began;
inline constexpr auto TextureResType_Local = engine::ui::TextureResType::Local;
inline constexpr auto TextureResType_Plist = engine::ui::TextureResType::Plist;

// Every key the game keeps in the key-value store, with the kind and default of every read. Tutorial and
// tip keys hold 1 while pending and 0 once done.
struct StoredBoolKey {
    const char* name;
    bool defaultValue;
};
struct StoredIntKey {
    const char* name;
    std::int64_t defaultValue;
};

// The keys are listed once, here: each becomes a STORED_KEY constant and an entry of STORED_KEY::kBool or
// STORED_KEY::kInt, so a check that walks those lists sees a key the day it is added.
#define STARWING_STORED_KEYS(BOOL, INT)                  \
    BOOL(IS_AUDIO_INIT, "IsAudioInit", false)            \
    BOOL(IS_BGM, "IsBgm", false)                         \
    BOOL(IS_SOUND, "IsSound", false)                     \
    BOOL(FIRST_IN, "FirstIn", true)                      \
    INT(ENERGY_NUM, GAME_KEY::ENERGY_NUM, 0)             \
    INT(DIAMOND_NUM, GAME_KEY::DIAMOND_NUM, 0)           \
    BOOL(FIRST_LOTTERY, GAME_KEY::FIRST_LOTTERY, true)   \
    INT(LOTTERY_PROGRESS, "LotteryProgress", 1)          \
    INT(FIGHTING_GUIDE, "FightingGuide", 1)              \
    INT(PROTECT_TIP, "ProtectTip", 1)                    \
    INT(BOMB_TIP, "BombTip", 1)                          \
    INT(BAO_ZOU_TIP, "BaoZouTip", 1)                     \
    INT(CONSOLIDATE_PROGRESS, "ConsolidateProgress", 1)  \
    BOOL(ONE_PASS_4_LEVEL, "onePass4Level", false)       \
    INT(BOOKING_APPLIED, "BookingApplied", 0)

namespace STORED_KEY {
#define STARWING_BOOL_KEY(id, name, value) inline constexpr StoredBoolKey id{name, value};
#define STARWING_INT_KEY(id, name, value) inline constexpr StoredIntKey id{name, value};
STARWING_STORED_KEYS(STARWING_BOOL_KEY, STARWING_INT_KEY)
#undef STARWING_BOOL_KEY
#undef STARWING_INT_KEY

#define STARWING_LIST_KEY(id, name, value) id,
#define STARWING_SKIP_KEY(id, name, value)
inline constexpr StoredBoolKey kBool[] = {STARWING_STORED_KEYS(STARWING_LIST_KEY, STARWING_SKIP_KEY)};
inline constexpr StoredIntKey kInt[] = {STARWING_STORED_KEYS(STARWING_SKIP_KEY, STARWING_LIST_KEY)};
#undef STARWING_LIST_KEY
#undef STARWING_SKIP_KEY
}  // namespace STORED_KEY

// The name of every key above. The store keeps whatever it is given, so the game says which keys are its
// own: anything else is dropped at the next start.
#define STARWING_KEY_NAME(id, name, value) name,
inline constexpr const char* kStoredKeyNames[] = {STARWING_STORED_KEYS(STARWING_KEY_NAME, STARWING_KEY_NAME)};
#undef STARWING_KEY_NAME

// Reads with the key's default; writes flush the store at once, so a crash never loses a finished step.
// Without a store the process-wide one is used.
bool readStoredKey(const StoredBoolKey& key);
std::int64_t readStoredKey(const StoredIntKey& key);
bool readStoredKey(engine::KeyValueStore& store, const StoredBoolKey& key);
std::int64_t readStoredKey(engine::KeyValueStore& store, const StoredIntKey& key);
void writeStoredKey(const StoredBoolKey& key, bool value);
void writeStoredKey(const StoredIntKey& key, std::int64_t value);
void writeStoredKey(engine::KeyValueStore& store, const StoredBoolKey& key, bool value);
void writeStoredKey(engine::KeyValueStore& store, const StoredIntKey& key, std::int64_t value);
// Drops every stored key that is none of the game's (logged, one line each), so a stray key is not carried
// and rewritten for ever; flushes when it dropped any.
void dropUnknownStoredKeys(engine::KeyValueStore& store);
