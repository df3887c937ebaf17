// Reading particle files: an XML property list whose top dict holds the emitter keys.
#include <cmath>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "render/PropertyList.h"

namespace engine {
namespace {

constexpr int kMostParticles = 10000;  // far beyond any effect, and a bounded pool
constexpr int kLargestGlEnum = 0xFFFF;

// Typed access to one dict. A missing key quietly gives the fallback, while a number that is
// present but unusable is logged as well, so one bad value does not reject the file. Both members
// are references, so the dict and the path must outlive the reader.
class Reader {
public:
    Reader(const PlistValue& dict, const std::string& path) : dict_(dict), path_(path) {}

    double number(const char* key, double fallback = 0) const {
        const PlistValue* v = dict_.find(key);
        if (!v) return fallback;
        // Infinity and NaN are refused too, as they would spread through the sums of the
        // simulation.
        if (auto n = v->number(); n && std::isfinite(*n)) return *n;
        logError(path_ + ": " + key + " is not a number; using " + std::to_string(fallback));
        return fallback;
    }
    // A whole number within lo..hi; the fallback (logged) otherwise.
    int whole(const char* key, int fallback, int lo, int hi) const {
        const double n = number(key, fallback);
        // The range is tested before the cast, because converting a double that does not fit an
        // int is undefined. 12.0 passes, 12.5 does not.
        if (n == std::trunc(n) && n >= lo && n <= hi) return static_cast<int>(n);
        logError(path_ + ": " + key + " must be a whole number within " + std::to_string(lo) + ".." +
                 std::to_string(hi) + "; using " + std::to_string(fallback));
        return fallback;
    }
    // A missing key and an empty text look the same here; has() tells them apart.
    std::string text(const char* key) const {
        const PlistValue* v = dict_.find(key);
        return v ? v->text() : std::string();
    }
    bool has(const char* key) const { return dict_.find(key) != nullptr; }
    // The channel names are appended to the prefix, so "startColor" reads startColorRed,
    // startColorGreen and so on. A missing channel is 0, alpha included.
    ParticleColor color(const std::string& prefix) const {
        return {number((prefix + "Red").c_str()), number((prefix + "Green").c_str()),
                number((prefix + "Blue").c_str()), number((prefix + "Alpha").c_str())};
    }

private:
    const PlistValue& dict_;
    const std::string& path_;
};

}  // namespace

// Returns nothing if the text is not a property list with a dict at the top or has no
// maxParticles; other problems are logged and a config still comes back. The path serves the
// messages and locates the texture.
std::optional<ParticleConfig> ParticleConfig::parse(std::string_view plist, const std::string& path) {
    std::string error;
    auto root = parsePropertyList(plist, error);
    if (!root || !root->isDict()) {
        logError(path + ": not a particle file" + (error.empty() ? std::string() : ": " + error));
        return std::nullopt;
    }
    const Reader r(*root, path);
    // This key tells a particle file from other property lists, so its absence is an error rather
    // than a default.
    if (!r.has("maxParticles")) {
        logError(path + ": not a particle file: no maxParticles");
        return std::nullopt;
    }
    ParticleConfig c;
    c.maxParticles = r.whole("maxParticles", 0, 0, kMostParticles);
    // Without the key the emitter has no end, since step() takes a negative duration as endless.
    c.duration = r.number("duration", -1);
    // Any value other than 1, or none, selects gravity mode.
    c.mode = r.number("emitterType") == 1 ? Mode::Radius : Mode::Gravity;
    c.angle = r.number("angle");
    c.angleVariance = r.number("angleVariance");
    c.lifespan = r.number("particleLifespan");
    c.lifespanVariance = r.number("particleLifespanVariance");
    if (c.lifespan <= 0) logError(path + ": particleLifespan must be above 0; nothing is emitted");
    c.startSize = r.number("startParticleSize");
    c.startSizeVariance = r.number("startParticleSizeVariance");
    // The fallback of -1 makes emitOne() keep the start size; 0 would shrink the particles to
    // nothing.
    c.finishSize = r.number("finishParticleSize", -1);
    c.finishSizeVariance = r.number("finishParticleSizeVariance");
    c.startSpin = r.number("rotationStart");
    c.startSpinVariance = r.number("rotationStartVariance");
    // Defaults to 0, not to the start value: a file giving just a rotationStart of 90 turns its
    // particles back to 0 over their lives.
    c.endSpin = r.number("rotationEnd");
    c.endSpinVariance = r.number("rotationEndVariance");
    c.startColor = r.color("startColor");
    c.startColorVariance = r.color("startColorVariance");
    c.finishColor = r.color("finishColor");
    c.finishColorVariance = r.color("finishColorVariance");
    c.positionVariance = {r.number("sourcePositionVariancex"), r.number("sourcePositionVariancey")};
    c.gravity = {r.number("gravityx"), r.number("gravityy")};
    c.speed = r.number("speed");
    c.speedVariance = r.number("speedVariance");
    c.radialAcceleration = r.number("radialAcceleration");
    // The variance keys shorten "Acceleration" to "Accel", here and for the tangential one.
    // Spelling them out would find no key and quietly give 0.
    c.radialAccelerationVariance = r.number("radialAccelVariance");
    c.tangentialAcceleration = r.number("tangentialAcceleration");
    c.tangentialAccelerationVariance = r.number("tangentialAccelVariance");
    // The radius values are read in either mode, but emitOne() uses them in radius mode only.
    c.maxRadius = r.number("maxRadius");
    c.maxRadiusVariance = r.number("maxRadiusVariance");
    c.minRadius = r.number("minRadius");
    c.minRadiusVariance = r.number("minRadiusVariance");
    c.rotatePerSecond = r.number("rotatePerSecond");
    c.rotatePerSecondVariance = r.number("rotatePerSecondVariance");
    // whole() works with int, hence the casts both ways. A missing or unusable factor falls back
    // to its half of ordinary alpha blending.
    auto blendFactor = [&r](const char* key, unsigned fallback) {
        return static_cast<unsigned>(r.whole(key, static_cast<int>(fallback), 0, kLargestGlEnum));
    };
    c.blend = {blendFactor("blendFuncSource", BlendFunc::kSrcAlpha),
               blendFactor("blendFuncDestination", BlendFunc::kOneMinusSrcAlpha)};
    // The name is taken relative to the particle file's directory. Embedded image data is reported
    // only when no file name is given, and the config is returned even so.
    const std::string texture = r.text("textureFileName");
    if (!texture.empty())
        c.textureFile = directoryOf(path) + texture;
    else if (r.has("textureImageData"))
        logError(path + ": only an embedded texture, which is not read; the particles are not drawn");
    return c;
}

// An unreadable file and one that parse() rejects both give an empty result, on which
// ParticleSystem::create() returns null.
std::optional<ParticleConfig> ParticleConfig::fromFile(const std::string& path) {
    auto text = FileUtils::instance().readText(path);
    if (!text) {
        logError("particle file " + path + " cannot be read");
        return std::nullopt;
    }
    return parse(*text, path);
}

}  // namespace engine
