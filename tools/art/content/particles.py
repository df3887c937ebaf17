"""Particle systems as property lists (the common emitter keys), each with its particle picture beside it."""
from artkit import canvas as c
from artkit.output import save_plist, save_png


def emitter(texture, **over):
    """A gravity emitter; over changes single keys."""
    d = {
        "angle": 90.0, "angleVariance": 360.0, "duration": -1.0, "emitterType": 0,
        "blendFuncSource": 770, "blendFuncDestination": 1,
        "maxParticles": 40, "particleLifespan": 0.6, "particleLifespanVariance": 0.2,
        "speed": 30.0, "speedVariance": 10.0, "gravityx": 0.0, "gravityy": 0.0,
        "radialAcceleration": 0.0, "radialAccelVariance": 0.0,
        "tangentialAcceleration": 0.0, "tangentialAccelVariance": 0.0,
        "sourcePositionx": 0.0, "sourcePositiony": 0.0,
        "sourcePositionVariancex": 4.0, "sourcePositionVariancey": 4.0,
        "startParticleSize": 18.0, "startParticleSizeVariance": 6.0,
        "finishParticleSize": 4.0, "FinishParticleSizeVariance": 2.0,
        "rotationStart": 0.0, "rotationStartVariance": 180.0, "rotationEnd": 180.0, "rotationEndVariance": 90.0,
        "startColorRed": 1.0, "startColorGreen": 0.9, "startColorBlue": 0.4, "startColorAlpha": 1.0,
        "startColorVarianceRed": 0.0, "startColorVarianceGreen": 0.1, "startColorVarianceBlue": 0.2,
        "startColorVarianceAlpha": 0.0,
        "finishColorRed": 1.0, "finishColorGreen": 0.6, "finishColorBlue": 0.1, "finishColorAlpha": 0.0,
        "finishColorVarianceRed": 0.0, "finishColorVarianceGreen": 0.0, "finishColorVarianceBlue": 0.0,
        "finishColorVarianceAlpha": 0.0,
        "maxRadius": 0.0, "maxRadiusVariance": 0.0, "minRadius": 0.0, "minRadiusVariance": 0.0,
        "rotatePerSecond": 0.0, "rotatePerSecondVariance": 0.0,
        "textureFileName": texture,
    }
    d.update(over)
    return d


def build():
    save_png(c.sparkle(32, c.WHITE), "res/cui/newui/particle_star.png")
    # the sparkle trail that circles the tasks button
    save_plist(emitter("particle_star.png", maxParticles=30, particleLifespan=0.5, speed=20.0,
                       startParticleSize=16.0, finishParticleSize=2.0), "res/cui/newui/tip.plist")
    # the burst where a won star lands
    save_plist(emitter("particle_star.png", duration=0.3, maxParticles=40, particleLifespan=0.7, speed=120.0,
                       speedVariance=40.0, startParticleSize=24.0, finishParticleSize=4.0,
                       gravityy=-120.0), "res/cui/newui/starPartical.plist")
