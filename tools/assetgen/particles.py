"""Particle-designer plists; each embeds its texture (base64 of gzip-compressed PNG) and names the same PNG."""
import base64
import gzip
import os
import plistlib

import pictures

ADDITIVE = (770, 1)
ALPHA = (770, 771)

# Every key a particle-designer plist carries, with a neutral value; a style overrides what it needs.
NEUTRAL = {
    "maxParticles": 50, "duration": 0.2, "particleLifespan": 1.0, "particleLifespanVariance": 0.0,
    "emitterType": 0, "gravityx": 0.0, "gravityy": 0.0, "speed": 100.0, "speedVariance": 0.0,
    "angle": 90.0, "angleVariance": 0.0, "sourcePositionx": 0.0, "sourcePositiony": 0.0,
    "sourcePositionVariancex": 0.0, "sourcePositionVariancey": 0.0,
    "radialAcceleration": 0.0, "radialAccelVariance": 0.0, "tangentialAcceleration": 0.0,
    "tangentialAccelVariance": 0.0, "maxRadius": 0.0, "maxRadiusVariance": 0.0, "minRadius": 0.0,
    "minRadiusVariance": 0.0, "rotatePerSecond": 0.0, "rotatePerSecondVariance": 0.0,
    "startParticleSize": 32.0, "startParticleSizeVariance": 0.0, "finishParticleSize": 32.0,
    "finishParticleSizeVariance": 0.0, "rotationStart": 0.0, "rotationStartVariance": 0.0,
    "rotationEnd": 0.0, "rotationEndVariance": 0.0,
}

STYLES = {
    # Feathers drifting down over the whole main screen, for ever.
    "drifting_feathers": {
        "maxParticles": 36, "duration": -1.0, "particleLifespan": 7.0, "particleLifespanVariance": 2.0,
        "gravityy": -12.0, "speed": 18.0, "speedVariance": 10.0, "angle": 270.0, "angleVariance": 40.0,
        "sourcePositionVariancex": 560.0, "sourcePositionVariancey": 330.0,
        "tangentialAcceleration": 4.0, "tangentialAccelVariance": 8.0,
        "startParticleSize": 44.0, "startParticleSizeVariance": 14.0, "finishParticleSize": 40.0,
        "rotationStart": 0.0, "rotationStartVariance": 180.0, "rotationEnd": 0.0, "rotationEndVariance": 360.0,
        "color": (1.0, 1.0, 1.0, 0.9), "colorVariance": (0.0, 0.15, 0.1, 0.1), "finishAlpha": 0.0,
        "blend": ALPHA,
    },
    # A puff of feathers bursting from a pillow hit.
    "feather_burst": {
        "maxParticles": 28, "duration": 0.12, "particleLifespan": 1.3, "particleLifespanVariance": 0.4,
        "gravityy": -260.0, "speed": 260.0, "speedVariance": 90.0, "angle": 90.0, "angleVariance": 180.0,
        "sourcePositionVariancex": 20.0, "sourcePositionVariancey": 20.0,
        "startParticleSize": 46.0, "startParticleSizeVariance": 12.0, "finishParticleSize": 34.0,
        "rotationStartVariance": 180.0, "rotationEnd": 240.0, "rotationEndVariance": 240.0,
        "color": (1.0, 1.0, 1.0, 1.0), "colorVariance": (0.0, 0.1, 0.15, 0.0), "finishAlpha": 0.0,
        "blend": ALPHA,
    },
    # Golden sparkles popping out of a tapped button or a finished step.
    "sparkle_burst": {
        "maxParticles": 45, "duration": 0.15, "particleLifespan": 0.8, "particleLifespanVariance": 0.3,
        "speed": 300.0, "speedVariance": 120.0, "angle": 90.0, "angleVariance": 180.0,
        "radialAcceleration": -220.0, "sourcePositionVariancex": 10.0, "sourcePositionVariancey": 10.0,
        "startParticleSize": 46.0, "startParticleSizeVariance": 16.0, "finishParticleSize": 10.0,
        "rotationStartVariance": 90.0, "rotationEnd": 180.0, "rotationEndVariance": 90.0,
        "color": (1.0, 0.85, 0.3, 1.0), "colorVariance": (0.0, 0.15, 0.3, 0.0),
        "finishColor": (1.0, 0.4, 0.8, 0.0), "blend": ADDITIVE,
    },
    # Confetti raining over the whole screen when a level is done.
    "confetti_rain": {
        "maxParticles": 320, "duration": 2.5, "particleLifespan": 2.6, "particleLifespanVariance": 0.6,
        "gravityy": -160.0, "speed": 90.0, "speedVariance": 70.0, "angle": 90.0, "angleVariance": 180.0,
        "sourcePositionVariancex": 540.0, "sourcePositionVariancey": 400.0,
        "startParticleSize": 30.0, "startParticleSizeVariance": 10.0, "finishParticleSize": 24.0,
        "rotationStartVariance": 180.0, "rotationEnd": 360.0, "rotationEndVariance": 360.0,
        "color": (0.6, 0.6, 0.6, 1.0), "colorVariance": (0.4, 0.4, 0.4, 0.0), "finishAlpha": 0.6,
        # Each piece ends on a colour of its own too; without this they all fade to the same grey.
        "finishColorVariance": (0.4, 0.4, 0.4, 0.0),
        "blend": ALPHA,
    },
    # Stars and hearts swirling out from the centre to the screen's edges.
    "star_swirl": {
        "maxParticles": 180, "duration": 2.5, "particleLifespan": 2.2, "particleLifespanVariance": 0.5,
        "emitterType": 1, "maxRadius": 620.0, "maxRadiusVariance": 80.0, "minRadius": 0.0,
        "rotatePerSecond": 70.0, "rotatePerSecondVariance": 30.0, "angle": 90.0, "angleVariance": 180.0,
        "startParticleSize": 50.0, "startParticleSizeVariance": 20.0, "finishParticleSize": 26.0,
        "rotationStartVariance": 180.0, "rotationEnd": 180.0, "rotationEndVariance": 180.0,
        "color": (1.0, 0.5, 0.75, 1.0), "colorVariance": (0.0, 0.4, 0.25, 0.0),
        "finishColor": (1.0, 0.9, 0.4, 0.0), "blend": ADDITIVE,
    },
    # A little shower of crumbs and sparkles at a character's mouth.
    "yummy_sparkles": {
        "maxParticles": 26, "duration": 0.25, "particleLifespan": 0.9, "particleLifespanVariance": 0.3,
        "gravityy": -220.0, "speed": 150.0, "speedVariance": 60.0, "angle": 90.0, "angleVariance": 70.0,
        "sourcePositionVariancex": 15.0, "sourcePositionVariancey": 10.0,
        "startParticleSize": 34.0, "startParticleSizeVariance": 12.0, "finishParticleSize": 8.0,
        "rotationStartVariance": 90.0, "rotationEnd": 90.0, "rotationEndVariance": 90.0,
        "color": (1.0, 0.75, 0.35, 1.0), "colorVariance": (0.0, 0.2, 0.3, 0.0),
        "finishColor": (1.0, 1.0, 0.7, 0.0), "blend": ADDITIVE,
    },
}

COLOUR_KEYS = ("Red", "Green", "Blue", "Alpha")


def colour_keys(prefix, colour):
    return {f"{prefix}{channel}": float(value) for channel, value in zip(COLOUR_KEYS, colour)}


def description(style, texture_name, texture_png):
    """The plist dictionary of a style: neutral keys, the style's own, colours, blend and texture."""
    settings = dict(STYLES[style])
    start = settings.pop("color")
    finish = settings.pop("finishColor", start[:3] + (settings.pop("finishAlpha", start[3]),))
    variance = settings.pop("colorVariance", (0.0, 0.0, 0.0, 0.0))
    finish_variance = settings.pop("finishColorVariance", (0.0, 0.0, 0.0, 0.0))
    source, destination = settings.pop("blend")
    values = dict(NEUTRAL, **settings)
    values.update(colour_keys("startColor", start))
    values.update(colour_keys("startColorVariance", variance))
    values.update(colour_keys("finishColor", finish))
    values.update(colour_keys("finishColorVariance", finish_variance))
    values["blendFuncSource"] = source
    values["blendFuncDestination"] = destination
    values["textureFileName"] = texture_name
    values["textureImageData"] = base64.b64encode(gzip.compress(texture_png, mtime=0)).decode("ascii")
    return values


def build(item, out):
    texture = pictures.render_png(item["texture"])
    with open(os.path.join(out, item["texture"]["file"]), "wb") as stream:
        stream.write(texture)
    values = description(item["style"], item["texture"]["file"], texture)
    with open(os.path.join(out, item["file"]), "wb") as stream:
        plistlib.dump(values, stream, fmt=plistlib.FMT_XML, sort_keys=True)
