/*
 * Simulates and draws a particle effect described by a ParticleConfig. The scheduled step() emits
 * into a fixed pool, ages and moves the live particles, and removes the node at the end if asked
 * to; draw() turns the survivors into quads with one texture. The live particles are the first
 * count_ entries of the pool, and emission, death and reset all keep it that way. A particle
 * stores its birth point in a space chosen by the position type, and emissionPoint() and
 * keptSpaceToNode() must agree on that space.
 */
#include "engine/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/TextureCache.h"

namespace engine {
namespace {

constexpr const char* kStepKey = "particles";
// Emissions, deaths and the end of the duration are due within this slack: sums of 1/60 miss by rounding.
constexpr double kEmitSlack = 1e-9;

double clamp01(double v) { return std::clamp(v, 0.0, 1.0); }

ParticleColor spreadColor(const ParticleColor& base, const ParticleColor& var, const auto& spread) {
    return {clamp01(spread(base.r, var.r)), clamp01(spread(base.g, var.g)), clamp01(spread(base.b, var.b)),
            clamp01(spread(base.a, var.a))};
}

}  // namespace

// The pool gets its full size here and step() does not grow it; a negative maximum counts as 0.
// Reserving the quads as well spares draw() from reallocating.
ParticleSystem::ParticleSystem(ParticleConfig config)
    : config_(std::move(config)), random_(globalRandom().nextU64()) {
    setAnchorPoint({0.5, 0.5});
    pool_.resize(static_cast<size_t>(std::max(0, config_.maxParticles)));
    quads_.reserve(pool_.size());
    if (!config_.textureFile.empty()) texture_ = TextureCache::instance().addImage(config_.textureFile);
}

ParticleSystemPtr ParticleSystem::create(const std::string& plistFile) {
    auto config = ParticleConfig::fromFile(plistFile);
    if (!config) return nullptr;
    return create(std::move(*config));
}

ParticleSystemPtr ParticleSystem::create(ParticleConfig config) { return make<ParticleSystem>(std::move(config)); }

void ParticleSystem::onEnter() {
    // Entering again while the timer is still there must not add a second one, so the key is
    // checked first.
    Node::onEnter();
    // Scheduled here rather than at construction: a cleanup drops timers, and a system may be added again.
    if (!isScheduled(kStepKey)) schedule(kStepKey, [this](double dt) { step(dt); }, 0);
}

// Ends emission only: particles already alive play out their lives in step().
void ParticleSystem::stopSystem() {
    emitting_ = false;
    elapsed_ = config_.duration;
    emitCounter_ = 0;
}

// Starts over at once, dropping the live particles by setting the count to 0; their old pool
// entries are overwritten by later emissions.
void ParticleSystem::resetSystem() {
    emitting_ = true;
    elapsed_ = 0;
    emitCounter_ = 0;
    count_ = 0;
}

void ParticleSystem::step(double dt) {
    if (emitting_) {
        const double rate = config_.emissionRate();
        // Without a positive rate nothing is emitted, yet the time below still runs, so a limited
        // duration ends all the same.
        if (rate > 0) {
            const double interval = 1.0 / rate;
            if (count_ < pool_.size()) emitCounter_ += dt;
            // The remainder carries over between steps. At 100 per second, a step of 1/60 s emits
            // one particle and keeps about 0.0067 s; the next step then has 0.0233 s and emits
            // two.
            while (count_ < pool_.size() && emitCounter_ + kEmitSlack >= interval) {
                emitOne();
                emitCounter_ -= interval;
            }
            // A full pool does not bank emissions for later.
            if (count_ == pool_.size()) emitCounter_ = std::min(emitCounter_, interval);
        }
        elapsed_ += dt;
        // A negative duration has no end here; such a system emits until stopSystem() is called.
        if (config_.duration >= 0 && elapsed_ + kEmitSlack >= config_.duration) stopSystem();
    }
    // Particles emitted just above are aged by the full dt as well. The index moves on only past a
    // survivor, because after a death the same slot holds another particle that has not been
    // updated yet.
    for (size_t i = 0; i < count_;) {
        Particle& p = pool_[i];
        p.timeToLive -= dt;
        // A particle of lifespan L lives round(L x 60) frames, whatever the rounding of the sums.
        if (p.timeToLive > kEmitSlack) {
            updateParticle(p, dt);
            ++i;
        } else {
            // The last live particle takes the dead one's place: the pool stays packed.
            if (i != count_ - 1) pool_[i] = pool_[count_ - 1];
            --count_;
        }
    }
    // With a negative duration this waits for stopSystem(), as emission does not end by itself.
    if (!emitting_ && count_ == 0 && autoRemoveOnFinish_ && getParent()) removeFromParent();
}

// Records where a particle is born: in world space for Free, in the parent's space for Relative,
// and as zero for Grouped, whose particles then follow the node.
Vec2 ParticleSystem::emissionPoint() const {
    switch (positionType_) {
        case PositionType::Free: return toWorld({0, 0});
        case PositionType::Relative: return getNodeToParentTransform().apply({0, 0});
        case PositionType::Grouped: break;
    }
    return {};
}

// Maps a stored birth point back into the node's current space. If a Relative particle was born at
// (100, 0) and the node has since moved 30 to the right, the point becomes (-30, 0), so the
// particle stays behind.
AffineTransform ParticleSystem::keptSpaceToNode() const {
    switch (positionType_) {
        case PositionType::Free: return getWorldToNodeTransform();
        case PositionType::Relative: return getNodeToParentTransform().inverse();
        case PositionType::Grouped: break;
    }
    return AffineTransform::identity();
}

Vec2 ParticleSystem::getParticleWorldPosition(const Particle& p) const {
    // The offset is added after the mapping, so it follows the node's present rotation and scale
    // in each position type. draw() places particles by the same sum.
    return toWorld(keptSpaceToNode().apply(p.startPos) + p.pos);
}

// The caller must have checked that the pool has room. Start and end values are drawn at random
// once, here, and the differences are stored as rates per second.
void ParticleSystem::emitOne() {
    Particle& p = pool_[count_++];
    auto spreadFn = [this](double base, double var) { return spread(base, var); };
    const ParticleConfig& c = config_;
    p.timeToLive = std::max(0.0, spread(c.lifespan, c.lifespanVariance));
    p.pos = {c.positionVariance.x * (random_.rand01() * 2 - 1), c.positionVariance.y * (random_.rand01() * 2 - 1)};
    p.startPos = emissionPoint();
    p.color = spreadColor(c.startColor, c.startColorVariance, spreadFn);
    const ParticleColor end = spreadColor(c.finishColor, c.finishColorVariance, spreadFn);
    // Avoids dividing by zero; a particle without lifetime dies in the step that emitted it.
    const double life = p.timeToLive > 0 ? p.timeToLive : 1;
    p.deltaColor = {(end.r - p.color.r) / life, (end.g - p.color.g) / life, (end.b - p.color.b) / life,
                    (end.a - p.color.a) / life};
    p.size = std::max(0.0, spread(c.startSize, c.startSizeVariance));
    // A negative finish size means the particle keeps its start size, since the difference is then
    // 0.
    const double endSize = c.finishSize < 0 ? p.size : std::max(0.0, spread(c.finishSize, c.finishSizeVariance));
    p.deltaSize = (endSize - p.size) / life;
    p.rotation = spread(c.startSpin, c.startSpinVariance);
    p.deltaRotation = (spread(c.endSpin, c.endSpinVariance) - p.rotation) / life;
    const double angle = degToRad(spread(c.angle, c.angleVariance));
    if (c.mode == ParticleConfig::Mode::Gravity) {
        const double speed = spread(c.speed, c.speedVariance);
        p.dir = {std::cos(angle) * speed, std::sin(angle) * speed};
        p.radialAccel = spread(c.radialAcceleration, c.radialAccelerationVariance);
        p.tangentialAccel = spread(c.tangentialAcceleration, c.tangentialAccelerationVariance);
    } else {
        // The radius runs from the maximum at birth to the minimum at death.
        p.radius = spread(c.maxRadius, c.maxRadiusVariance);
        p.deltaRadius = (spread(c.minRadius, c.minRadiusVariance) - p.radius) / life;
        p.angle = angle;
        // Holds radians per second despite its name, to match the angle, which is in radians too.
        p.degreesPerSecond = degToRad(spread(c.rotatePerSecond, c.rotatePerSecondVariance));
    }
}

void ParticleSystem::updateParticle(Particle& p, double dt) {
    if (config_.mode == ParticleConfig::Mode::Gravity) {
        Vec2 radial;
        // At the centre there is no direction, so radial stays zero and just gravity acts;
        // dividing by the length would fail there.
        if (p.pos.x != 0 || p.pos.y != 0) radial = p.pos * (1.0 / p.pos.length());
        // A quarter turn of the radial direction: (1, 0) becomes (0, 1).
        const Vec2 tangential = Vec2{-radial.y, radial.x} * p.tangentialAccel;
        // The velocity changes before the position, so the move below already uses the new
        // velocity.
        p.dir += (radial * p.radialAccel + tangential + config_.gravity) * dt;
        p.pos += p.dir * dt;
    } else {
        p.angle += p.degreesPerSecond * dt;
        p.radius += p.deltaRadius * dt;
        // Replaces the random offset given at birth, so the position variance has no effect in
        // this mode. Angle 0 with radius 50 lies at (-50, 0).
        p.pos = {-std::cos(p.angle) * p.radius, -std::sin(p.angle) * p.radius};
    }
    p.color.r = clamp01(p.color.r + p.deltaColor.r * dt);
    p.color.g = clamp01(p.color.g + p.deltaColor.g * dt);
    p.color.b = clamp01(p.color.b + p.deltaColor.b * dt);
    p.color.a = clamp01(p.color.a + p.deltaColor.a * dt);
    p.size = std::max(0.0, p.size + p.deltaSize * dt);
    p.rotation += p.deltaRotation * dt;
}

void ParticleSystem::draw(Renderer& renderer, const AffineTransform& world) {
    if (!renderer.isDrawing() || !texture_ || count_ == 0) return;
    const AffineTransform toNode = keptSpaceToNode();
    const Size texSize = texture_->getContentSize();
    const QuadTexCoords tex = texCoordsForRect(Rect(0, 0, texSize.width, texSize.height), texSize);
    const Color3B tint = getDisplayedColor();
    const double opacity = getDisplayedOpacity() / 255.0;
    quads_.clear();
    for (const Particle& p : getParticles()) {
        const Vec2 at = toNode.apply(p.startPos) + p.pos;
        const double r = degToRad(p.rotation), cr = std::cos(r), sr = std::sin(r);
        // Spin is clockwise, as a node's rotation.
        const AffineTransform place = world.concat({cr, -sr, sr, cr, at.x, at.y});
        // The colour is clamped to 0..1, so the product fits a byte: 0.5 under a tint of 255 is
        // 127.5 and rounds to 128.
        auto channel = [](double v, unsigned char t) { return static_cast<unsigned char>(std::lround(v * t)); };
        const Color4B color{channel(p.color.r, tint.r), channel(p.color.g, tint.g), channel(p.color.b, tint.b),
                            static_cast<unsigned char>(std::lround(p.color.a * opacity * 255))};
        // Centring the square on the origin makes the particle spin about its own middle.
        const double half = p.size / 2;
        quads_.push_back(makeQuad(place, Rect(-half, -half, p.size, p.size), tex, color));
    }
    renderer.drawQuads(*texture_, nullptr, config_.blend, quads_);
}

}  // namespace engine
