#pragma once
// What an armature file says (res/README-armature.md), read into plain data. Keyframes are complete: every
// value a key leaves out has been filled in from the bone's rest pose, so a pose is a plain interpolation.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"

namespace engine::armature {

struct Pose {
    double x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, opacity = 255;
};

struct DisplayData {
    std::string frame;  // a sprite frame name, or
    std::string file;   // a picture file (a path beside the armature file)
    double x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    Vec2 anchor{0.5, 0.5};
};

struct BoneData {
    std::string name;
    int parent = -1;  // index of the parent bone, which comes first; -1: the armature's origin
    Pose rest;
    int z = 0;
    std::vector<DisplayData> displays;
    int displayIndex = 0;
};

struct KeyFrame {
    double frame = 0;
    Pose pose;
};

struct MovementData {
    std::string name;
    double duration = 0;  // frames at 60 a second
    bool loop = false;
    // Keyframes by bone index, sorted by frame.
    std::map<int, std::vector<KeyFrame>> tracks;
};

struct ArmatureData {
    std::string name;
    std::vector<BoneData> bones;
    std::vector<MovementData> movements;
    int boneIndex(std::string_view name) const;
    int movementIndex(std::string_view name) const;
};

struct ArmatureFile {
    std::vector<std::string> sheets;  // paths beside the file
    std::vector<ArmatureData> armatures;
};

// Reads a file's JSON text; `path` names it in the log and places the sheets and picture files. A broken
// bone, movement or keyframe is logged and left out; nullopt (logged) when the text is not an armature file.
std::optional<ArmatureFile> parseArmatureFile(std::string_view json, const std::string& path);

// The pose of a track at `frame`: held before the first key and after the last, linear between.
Pose poseAt(const std::vector<KeyFrame>& keys, double frame);

}  // namespace engine::armature
