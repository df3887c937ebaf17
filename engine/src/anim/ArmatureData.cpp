/*
 * Turns armature JSON into plain data, and samples poses from its keyframes. parseArmatureFile
 * works down through readArmature to readBone, readDisplay and readMovement, which take their
 * values from Fields objects. A Fields object logs a bad value and carries on with a fallback; the
 * reader then checks ok() and drops that one display, bone, movement or keyframe, so the rest of
 * the file still loads. Bones and movements refer to each other by index, not by pointer.
 */
#include "anim/ArmatureData.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/FileUtils.h"
#include "engine/JsonReader.h"
#include "engine/Log.h"

namespace engine::armature {
namespace {

using nlohmann::json;

constexpr int kLargestIndex = 1 << 20;  // z orders and display indices
// Far beyond any screen: a position past it is damage, and would lose every pixel of precision in a float.
constexpr double kLargestOffset = 100000;

// Reads the values of one JSON object, logging (once per key) any that has the wrong type.
class Fields {
public:
    Fields(const json& object, std::string where) : object_(object), where_(std::move(where)) {}

    // A missing key gives the fallback quietly; a wrong type or a number that is not finite also
    // logs and clears ok(). Since reading goes on after a failure, one load can report several bad
    // values of the same object.
    double number(const char* key, double fallback) const {
        auto it = object_.find(key);
        if (it == object_.end()) return fallback;
        if (it->is_number() && std::isfinite(it->get<double>())) return it->get<double>();
        logError(where_ + ": " + key + " is not a number");
        ok_ = false;
        return fallback;
    }
    // A position in pixels, within kLargestOffset of the origin.
    double offset(const char* key, double fallback) const {
        const double n = number(key, fallback);
        if (std::fabs(n) <= kLargestOffset) return n;
        logError(where_ + ": " + key + " " + std::to_string(n) + " lies beyond " + std::to_string(int(kLargestOffset)) +
                 " pixels");
        ok_ = false;
        return fallback;
    }
    // A whole number within lo..hi.
    int integer(const char* key, int fallback, int lo, int hi) const {
        const double n = number(key, fallback);
        // The range is tested before the cast, because converting a double that does not fit into
        // an int is undefined. 2.5 fails the comparison with its truncated value.
        if (n == std::trunc(n) && n >= lo && n <= hi) return static_cast<int>(n);
        logError(where_ + ": " + key + " is not a whole number within " + std::to_string(lo) + ".." +
                 std::to_string(hi));
        ok_ = false;
        return fallback;
    }
    std::optional<double> optionalNumber(const char* key) const {
        if (!object_.contains(key)) return std::nullopt;
        return number(key, 0);
    }
    std::string text(const char* key) const {
        auto it = object_.find(key);
        // An explicit null counts as absent here, whereas number, flag and array report it as a
        // wrong type.
        if (it == object_.end() || it->is_null()) return {};
        if (it->is_string()) return it->get<std::string>();
        logError(where_ + ": " + key + " is not a string");
        ok_ = false;
        return {};
    }
    bool flag(const char* key, bool fallback) const {
        auto it = object_.find(key);
        if (it == object_.end()) return fallback;
        if (it->is_boolean()) return it->get<bool>();
        logError(where_ + ": " + key + " is not true or false");
        ok_ = false;
        return fallback;
    }
    // The result points into the JSON object and lives only as long as it does. Null means absent
    // or not a list; only the second clears ok().
    const json* array(const char* key) const {
        auto it = object_.find(key);
        if (it == object_.end()) return nullptr;
        if (it->is_array()) return &*it;
        logError(where_ + ": " + key + " is not a list");
        ok_ = false;
        return nullptr;
    }
    // False once any value had the wrong type.
    bool ok() const { return ok_; }
    const std::string& where() const { return where_; }

private:
    // A reference, not a copy: the JSON value must outlive this reader.
    const json& object_;
    std::string where_;
    // Mutable so that the const getters can record a failure; nothing sets it back to true.
    mutable bool ok_ = true;
};

// x, y, rotation, scaleX/scaleY (or scale) and opacity over `base`.
Pose readPose(const Fields& f, const Pose& base) {
    Pose p = base;
    p.x = f.offset("x", base.x);
    p.y = f.offset("y", base.y);
    p.rotation = f.number("rotation", base.rotation);
    // NaN marks an absent "scale", since number never passes on a NaN from the file. One scale
    // serves both axes unless an axis has its own value: scale 2 with scaleY 3 gives 2 and 3, and
    // with none of the three the base is kept.
    const double scale = f.number("scale", std::nan(""));
    p.scaleX = f.number("scaleX", std::isnan(scale) ? base.scaleX : scale);
    p.scaleY = f.number("scaleY", std::isnan(scale) ? base.scaleY : scale);
    // Unlike a position out of range, an opacity out of range does not fail the item: 300 quietly
    // becomes 255.
    p.opacity = std::clamp(f.number("opacity", base.opacity), 0.0, 255.0);
    return p;
}

std::optional<DisplayData> readDisplay(const json& j, const std::string& where, const std::string& dir) {
    if (!j.is_object()) {
        logError(where + ": a display is not an object");
        return std::nullopt;
    }
    const Fields f(j, where);
    DisplayData d;
    d.frame = f.text("frame");
    d.file = f.text("file");
    // True both when neither name is given and when both are.
    if (d.frame.empty() == d.file.empty()) {
        logError(where + ": a display names exactly one of frame and file");
        return std::nullopt;
    }
    // A file is named relative to the armature file's directory; a frame name is kept as written.
    if (!d.file.empty()) d.file = dir + d.file;
    d.x = f.offset("x", 0);
    d.y = f.offset("y", 0);
    d.rotation = f.number("rotation", 0);
    d.scaleX = f.number("scaleX", f.number("scale", 1));
    d.scaleY = f.number("scaleY", f.number("scale", 1));
    d.anchor = {f.number("anchorX", 0.5), f.number("anchorY", 0.5)};
    if (!f.ok()) return std::nullopt;
    return d;
}

std::optional<BoneData> readBone(const json& j, const ArmatureData& armature, const std::string& where,
                                 const std::string& dir) {
    if (!j.is_object()) {
        logError(where + ": a bone is not an object");
        return std::nullopt;
    }
    const Fields f(j, where);
    BoneData b;
    b.name = f.text("name");
    // The search covers the bones kept so far, so the first bone of a name wins and later ones are
    // refused.
    if (b.name.empty() || armature.boneIndex(b.name) >= 0) {
        logError(where + ": a bone needs a name of its own" + (b.name.empty() ? "" : " (\"" + b.name + "\" repeats)"));
        return std::nullopt;
    }
    // A second reader over the same object, so that later messages carry the bone's name. Its ok()
    // alone decides below; `f` read nothing but the name.
    const Fields named(j, where + " bone " + b.name);
    if (const std::string parent = named.text("parent"); !parent.empty()) {
        // Searching only earlier bones rules out cycles and puts each parent before its children,
        // the order Armature::build relies on. A bone that names itself, a later bone or a dropped
        // one gets -1 and hangs from the origin.
        b.parent = armature.boneIndex(parent);
        if (b.parent < 0) logError(named.where() + ": parent " + parent + " is not a bone before it; hung from the origin");
    }
    b.rest = readPose(named, Pose{});
    b.z = named.integer("z", 0, -kLargestIndex, kLargestIndex);
    b.displayIndex = named.integer("display", 0, -kLargestIndex, kLargestIndex);
    if (const json* displays = named.array("displays"))
        for (const json& d : *displays)
            if (auto display = readDisplay(d, named.where(), dir)) b.displays.push_back(std::move(*display));
    // -1 (or any index below) shows no display; an index past the list shows the first.
    if (b.displayIndex < -1) b.displayIndex = -1;
    // This waits until the list is read, since it depends on how many displays were kept. With 3
    // displays, index 5 becomes 0; with none, it becomes -1.
    if (b.displayIndex >= static_cast<int>(b.displays.size())) b.displayIndex = b.displays.empty() ? -1 : 0;
    // A damaged display has been dropped on its own and does not fail the bone, but a "displays"
    // value that is not a list does.
    if (!named.ok()) return std::nullopt;
    return b;
}

std::optional<MovementData> readMovement(const json& j, const ArmatureData& armature, const std::string& where) {
    if (!j.is_object()) {
        logError(where + ": a movement is not an object");
        return std::nullopt;
    }
    const Fields f(j, where);
    MovementData m;
    m.name = f.text("name");
    if (m.name.empty()) {
        logError(where + ": a movement needs a name");
        return std::nullopt;
    }
    const std::string here = where + " movement " + m.name;
    const Fields named(j, here);
    // Whole frames, not below zero: 29.6 becomes 30 and -5 becomes 0. The keyframes do not alter
    // it; a key past the duration is kept and still shapes the poses that lead towards it.
    m.duration = std::max(0.0, std::round(named.number("duration", 0)));
    m.loop = named.flag("loop", false);
    if (!named.ok()) return std::nullopt;
    auto bones = j.find("bones");
    // A movement without keyframes is valid: the bones hold their rest pose for its duration.
    if (bones == j.end()) return m;
    if (!bones->is_object()) {
        logError(here + ": bones is not an object of keyframe lists");
        return std::nullopt;
    }
    for (const auto& [boneName, keys] : bones->items()) {
        const int bone = armature.boneIndex(boneName);
        if (bone < 0 || !keys.is_array()) {
            logError(here + ": keyframes for " + boneName + (bone < 0 ? ", which is no bone" : ", not a list") +
                     "; left out");
            continue;
        }
        std::vector<KeyFrame> track;
        for (const json& k : keys) {
            if (!k.is_object()) {
                logError(here + " bone " + boneName + ": a keyframe is not an object; left out");
                continue;
            }
            const Fields kf(k, here + " bone " + boneName);
            KeyFrame key;
            key.frame = kf.number("frame", 0);
            // Values a keyframe omits come from the bone's rest pose, not from the keyframe before
            // it. A key that gives only x therefore brings the rotation back to rest.
            key.pose = readPose(kf, armature.bones[size_t(bone)].rest);
            if (kf.ok()) track.push_back(key);
        }
        // poseAt needs the keys in frame order, while the file may list them in any. The stable
        // sort keeps keys of the same frame in file order, which decides how a jump between them
        // runs.
        std::stable_sort(track.begin(), track.end(),
                         [](const KeyFrame& a, const KeyFrame& b) { return a.frame < b.frame; });
        // A bone whose keys were all dropped gets no track, so it is posed at rest rather than
        // with the default pose poseAt gives for an empty list.
        if (!track.empty()) m.tracks[bone] = std::move(track);
    }
    return m;
}

std::optional<ArmatureData> readArmature(const json& j, const std::string& path, const std::string& dir) {
    if (!j.is_object()) {
        logError(path + ": an armature is not an object");
        return std::nullopt;
    }
    const Fields f(j, path);
    ArmatureData a;
    a.name = f.text("name");
    if (a.name.empty()) {
        logError(path + ": an armature needs a name");
        return std::nullopt;
    }
    const std::string where = path + " armature " + a.name;
    const Fields named(j, where);
    // Each bone is checked against those already in `a`. The list only grows, so an index found
    // along the way stays right; it must be complete before the movements below look bones up.
    if (const json* bones = named.array("bones"))
        for (const json& b : *bones)
            if (auto bone = readBone(b, a, where, dir)) a.bones.push_back(std::move(*bone));
    if (const json* movements = named.array("movements"))
        for (const json& m : *movements) {
            auto movement = readMovement(m, a, where);
            if (!movement) continue;
            // The first movement of a name wins, unlike a key repeated inside one JSON object,
            // where the later value is used.
            if (a.movementIndex(movement->name) >= 0) {
                logError(where + ": movement " + movement->name + " repeats; left out");
                continue;
            }
            a.movements.push_back(std::move(*movement));
        }
    return a;
}

}  // namespace

// The position found serves as BoneData::parent and as the key into MovementData::tracks, so the
// bones must not be reordered once loaded.
int ArmatureData::boneIndex(std::string_view boneName) const {
    for (size_t i = 0; i < bones.size(); ++i)
        if (bones[i].name == boneName) return static_cast<int>(i);
    return -1;
}

// Gives the index that playWithIndex takes, or -1, which ArmatureAnimation::play logs before
// leaving the current movement running.
int ArmatureData::movementIndex(std::string_view movementName) const {
    for (size_t i = 0; i < movements.size(); ++i)
        if (movements[i].name == movementName) return static_cast<int>(i);
    return -1;
}

// Fails only when the text is not a JSON object or has no list of armatures. Bad sheets and
// armatures are left out one by one, so the result may hold no armature at all.
std::optional<ArmatureFile> parseArmatureFile(std::string_view text, const std::string& path) {
    const JsonReadResult read = readJson(text);
    if (!read.value || !read.value->is_object()) {
        logError(path + ": not an armature file (" + (read.value ? "not a JSON object" : read.error) + ")");
        return std::nullopt;
    }
    for (const std::string& key : read.duplicates) logError(path + ": " + key + " is given twice; the later one is used");
    const json& j = *read.value;
    const std::string dir = directoryOf(path);
    const Fields f(j, path);
    ArmatureFile file;
    if (const json* sheets = f.array("sheets"))
        for (const json& s : *sheets) {
            if (s.is_string() && !s.get<std::string>().empty())
                file.sheets.push_back(dir + s.get<std::string>());
            else
                logError(path + ": a sheet is not a file name; left out");
        }
    const json* armatures = f.array("armatures");
    if (!armatures) {
        logError(path + ": not an armature file (no armatures)");
        return std::nullopt;
    }
    for (const json& a : *armatures)
        if (auto armature = readArmature(a, path, dir)) file.armatures.push_back(std::move(*armature));
    return file;
}

Pose poseAt(const std::vector<KeyFrame>& keys, double frame) {
    if (keys.empty()) return {};
    // Outside the keys the first or last pose holds. These two returns also ensure that, further
    // down, one key lies at or before `frame` and another after it, so `next - 1` exists and the
    // divisor is above zero.
    if (frame <= keys.front().frame) return keys.front().pose;
    if (frame >= keys.back().frame) return keys.back().pose;
    // With keys at 0, 10 and 20 and frame 15, `next` is the key at 20, `a` the one at 10, and t is
    // 0.5. Two keys on the same frame in the middle make a jump: the first ends the stretch before
    // it, the second starts the one after.
    auto next = std::upper_bound(keys.begin(), keys.end(), frame,
                                 [](double f, const KeyFrame& k) { return f < k.frame; });
    const KeyFrame& b = *next;
    const KeyFrame& a = *(next - 1);
    const double t = (frame - a.frame) / (b.frame - a.frame);
    // Rotation is mixed as a plain number, not along the shorter way round: 350 to 10 turns back
    // through 180, and 0 to 360 is a full turn.
    auto mix = [t](double from, double to) { return from + (to - from) * t; };
    return {mix(a.pose.x, b.pose.x),           mix(a.pose.y, b.pose.y),
            mix(a.pose.rotation, b.pose.rotation), mix(a.pose.scaleX, b.pose.scaleX),
            mix(a.pose.scaleY, b.pose.scaleY), mix(a.pose.opacity, b.pose.opacity)};
}

}  // namespace engine::armature
