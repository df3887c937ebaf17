#pragma once
// Skeletal armatures in our own JSON format (described in res/README-armature.md): a tree of named bones,
// each showing a sprite (its display), posed by movements of keyframes at 60 frames a second with linear
// interpolation. Load a file into SkeletonCache, build an armature by name, and play its movements by
// index or name; a callback hears each movement start, complete, or complete a loop, with its name.
//
// An armature is a node: its opacity and colour reach every bone's display. Its content size is the box
// around the displays in the rest pose when it is created, and its anchor sits on the skeleton's origin.
// Movements advance once a frame while the armature is in the running scene, headless as in the window.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Node.h"
#include "engine/Sprite.h"

namespace engine {

namespace armature {
struct ArmatureData;
struct BoneData;
}  // namespace armature

class Armature;
using ArmaturePtr = std::shared_ptr<Armature>;

// The armatures of the files loaded, by armature name.
class SkeletonCache {
public:
    static SkeletonCache& instance();
    static void resetInstance();

    SkeletonCache();
    ~SkeletonCache();

    // Reads the file (".json" may be left out) and its sprite sheets. A file already added is not read
    // again, but its sheets are added again if their frames were cleared. False (logged) when it cannot be
    // read.
    bool addFile(const std::string& path);
    // Forgets the file's armatures and removes its sheets' frames. Armatures already built keep working.
    void removeFile(const std::string& path);
    bool hasArmature(const std::string& name) const { return armatures_.count(name) != 0; }
    std::shared_ptr<const armature::ArmatureData> getArmatureData(const std::string& name) const;

private:
    struct Loaded {
        std::vector<std::string> armatures;
        std::vector<std::string> sheets;
    };
    std::unordered_map<std::string, std::shared_ptr<const armature::ArmatureData>> armatures_;
    std::unordered_map<std::string, Loaded> files_;
};

// A bone of a built armature: a node whose transform is the animated pose (plus the game's own rotation),
// holding the bone's displays, of which one shows at a time.
class Bone : public Node {
public:
    explicit Bone(const armature::BoneData& data);

    const std::string& getBoneName() const { return boneName_; }
    // The display showing (a sprite); null when the bone has no display or shows none.
    Sprite* getDisplayNode() const;
    int getDisplayIndex() const { return displayIndex_; }
    size_t getDisplayCount() const { return displays_.size(); }
    // Shows display `index`; -1 shows none. An index the bone lacks is logged and changes nothing.
    void changeDisplayIndex(int index);
    // Hides or shows the bone's display (child bones are not affected).
    void setDisplayVisible(bool visible);
    bool isDisplayVisible() const { return displayVisible_; }
    // Degrees clockwise, added to the animated rotation on every frame.
    void setUserRotation(double degrees);
    double getUserRotation() const { return userRotation_; }

private:
    friend class Armature;
    friend class ArmatureAnimation;
    void addDisplay(SpritePtr display) { displays_.push_back(std::move(display)); }
    void applyPose(double x, double y, double rotation, double scaleX, double scaleY, double opacity);
    void showCurrentDisplay();

    std::string boneName_;
    std::vector<SpritePtr> displays_;
    int displayIndex_ = -1;
    bool displayVisible_ = true;
    double animatedRotation_ = 0;
    double userRotation_ = 0;
};

enum class MovementEventType { Start, Complete, LoopComplete };

// Plays an armature's movements.
class ArmatureAnimation {
public:
    using MovementEventFn = std::function<void(Armature& armature, MovementEventType type, const std::string& movement)>;

    explicit ArmatureAnimation(Armature& armature) : armature_(armature) {}

    // Starts the movement from its first frame, replacing the one playing. loop: -1 as the movement says,
    // 0 once, 1 again and again. An unknown movement is logged and changes nothing.
    void play(const std::string& movement, int loop = -1);
    void playWithIndex(int index, int loop = -1);
    // Ends the movement without an event; the pose stays.
    void stop();
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPlaying() const { return current_ >= 0 && playing_ && !paused_; }
    // True once a movement that does not loop has run to its end.
    bool isComplete() const { return complete_; }
    const std::string& getCurrentMovementName() const;
    int getCurrentMovementIndex() const { return current_; }
    // Frames into the current movement.
    double getCurrentFrame() const { return frame_; }
    std::vector<std::string> getMovementNames() const;
    size_t getMovementCount() const;

    void setMovementEventCallback(MovementEventFn fn) { callback_ = std::move(fn); }

    // One frame (dt seconds at 60 frames a second); the armature calls it while it runs.
    void update(double dt);

private:
    void applyPose();
    void fire(MovementEventType type);

    Armature& armature_;
    MovementEventFn callback_;
    int current_ = -1;
    bool loop_ = false;
    bool playing_ = false;
    bool paused_ = false;
    bool complete_ = false;
    bool startPending_ = false;
    double frame_ = 0;
    // Bumped by every play and stop, so a callback that starts another movement wins over this frame.
    unsigned generation_ = 0;
};

class Armature : public Node {
public:
    explicit Armature(std::shared_ptr<const armature::ArmatureData> data);
    // An armature the cache does not hold gives an empty armature (logged).
    static ArmaturePtr create(const std::string& name);

    const std::string& getArmatureName() const;
    ArmatureAnimation& getAnimation() { return animation_; }
    // Null (not logged) for a bone the armature lacks.
    Bone* getBone(const std::string& name) const;
    const std::vector<Bone*>& getBones() const { return bones_; }

    void onEnter() override;

private:
    friend class ArmatureAnimation;
    void build();
    void measureRestPose();

    std::shared_ptr<const armature::ArmatureData> data_;
    NodePtr skeleton_;  // the skeleton's origin, placed so that the rest box starts at (0, 0)
    std::vector<Bone*> bones_;  // in the data's order; owned by the node tree
    std::unordered_map<std::string, Bone*> bonesByName_;
    ArmatureAnimation animation_;
};

}  // namespace engine
