#pragma once
// Particle effects from property-list files (emitter keys such as maxParticles, particleLifespan, angle). A system owns a fixed pool
// of maxParticles particles made when it is built, so emitting and dying never touch the heap. It emits
// maxParticles / particleLifespan particles a second from the node's origin (plus sourcePositionVariance),
// for `duration` seconds (-1: until stopped), and steps once a frame while it is in the running scene.
//
// Its random draws come from its own engine::Random, seeded from the process-wide generator when the
// system is built (setSeed() reseeds it): a seeded test sees the same particles every run, and effects on
// screen never disturb the battle's own draws.
//
// The file's sourcePositionx/y and embedded textureImageData are not used: the node's position places the
// emitter, and the texture is the file named by textureFileName, beside the particle file.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/Renderer.h"
#include "engine/Texture.h"

namespace engine {

// 0..1 a channel.
struct ParticleColor {
    double r = 0, g = 0, b = 0, a = 0;
};

struct ParticleConfig {
    enum class Mode { Gravity, Radius };

    int maxParticles = 0;
    double duration = -1;  // seconds; -1: emits until stopped
    Mode mode = Mode::Gravity;
    double angle = 0, angleVariance = 0;  // degrees, counter-clockwise from +x, as the files have it
    double lifespan = 0, lifespanVariance = 0;
    double startSize = 0, startSizeVariance = 0;
    double finishSize = -1, finishSizeVariance = 0;  // -1: keeps the start size
    double startSpin = 0, startSpinVariance = 0, endSpin = 0, endSpinVariance = 0;  // degrees, clockwise
    ParticleColor startColor, startColorVariance, finishColor, finishColorVariance;
    Vec2 positionVariance;
    // Gravity mode.
    Vec2 gravity;
    double speed = 0, speedVariance = 0;
    double radialAcceleration = 0, radialAccelerationVariance = 0;
    double tangentialAcceleration = 0, tangentialAccelerationVariance = 0;
    // Radius mode: particles circle the emitter from maxRadius in to minRadius.
    double maxRadius = 0, maxRadiusVariance = 0, minRadius = 0, minRadiusVariance = 0;
    double rotatePerSecond = 0, rotatePerSecondVariance = 0;

    BlendFunc blend;
    std::string textureFile;  // beside the particle file; empty without one
    // Particles a second: maxParticles / lifespan.
    double emissionRate() const { return lifespan > 0 ? maxParticles / lifespan : 0; }

    // Reads a particle file's text; `path` names it in the log and places the texture. nullopt (logged)
    // when it is not a property list of a particle system.
    static std::optional<ParticleConfig> parse(std::string_view plist, const std::string& path);
    static std::optional<ParticleConfig> fromFile(const std::string& path);
};

struct Particle {
    Vec2 pos;       // from the emission point, in the node's units
    Vec2 startPos;  // the emission point, in the space the position type keeps it in
    ParticleColor color, deltaColor;
    double size = 0, deltaSize = 0;
    double rotation = 0, deltaRotation = 0;
    double timeToLive = 0;
    // Gravity mode.
    Vec2 dir;
    double radialAccel = 0, tangentialAccel = 0;
    // Radius mode.
    double angle = 0, degreesPerSecond = 0, radius = 0, deltaRadius = 0;
};

class ParticleSystem;
using ParticleSystemPtr = std::shared_ptr<ParticleSystem>;

class ParticleSystem : public Node {
public:
    // Where live particles stay when the emitter moves.
    enum class PositionType {
        Free,      // in the world: a moving emitter leaves a trail
        Relative,  // in the emitter's parent: they follow the parent, not the emitter
        Grouped,   // in the emitter: they move with it
    };

    explicit ParticleSystem(ParticleConfig config);
    // Null (logged) when the file cannot be read.
    static ParticleSystemPtr create(const std::string& plistFile);
    static ParticleSystemPtr create(ParticleConfig config);

    const ParticleConfig& getConfig() const { return config_; }
    void setPositionType(PositionType type) { positionType_ = type; }
    PositionType getPositionType() const { return positionType_; }
    void setSeed(uint64_t seed) { random_.seed(seed); }

    // Stops emitting; the particles alive live out their lives.
    void stopSystem();
    // Kills every particle and starts emitting from the beginning.
    void resetSystem();
    // Emitting (not stopped, duration not over).
    bool isEmitting() const { return emitting_; }
    size_t getParticleCount() const { return count_; }
    size_t getTotalParticles() const { return pool_.size(); }
    std::span<const Particle> getParticles() const { return {pool_.data(), count_}; }
    // Where a live particle is on screen (its centre, in world coordinates).
    Vec2 getParticleWorldPosition(const Particle& p) const;
    // Removes the system from its parent once it has stopped and its last particle has died.
    void setAutoRemoveOnFinish(bool on) { autoRemoveOnFinish_ = on; }
    bool isAutoRemoveOnFinish() const { return autoRemoveOnFinish_; }
    void setBlendFunc(BlendFunc blend) { config_.blend = blend; }
    void setTexture(TexturePtr texture) { texture_ = std::move(texture); }
    const TexturePtr& getTexture() const { return texture_; }

    // One step of the simulation; the running system calls it once a frame.
    void step(double dt);

    void onEnter() override;
    void draw(Renderer& renderer, const AffineTransform& world) override;
    // The particles move on their own every frame.
    bool drawIsKept() const override { return false; }

private:
    void emitOne();
    void updateParticle(Particle& p, double dt);
    // The emission point, in the space of the position type.
    Vec2 emissionPoint() const;
    // Maps the position type's space into this node's space.
    AffineTransform keptSpaceToNode() const;
    double spread(double base, double variance) { return base + variance * (random_.rand01() * 2 - 1); }

    ParticleConfig config_;
    TexturePtr texture_;
    PositionType positionType_ = PositionType::Free;
    Random random_;
    std::vector<Particle> pool_;
    size_t count_ = 0;
    double emitCounter_ = 0;
    double elapsed_ = 0;
    bool emitting_ = true;
    bool autoRemoveOnFinish_ = false;
    std::vector<Quad> quads_;
};

}  // namespace engine
