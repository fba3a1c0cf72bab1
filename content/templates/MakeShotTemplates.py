#!/usr/bin/env python3
"""Writes the templates a shot needs beside this script: Bullet.json, Shell.json, Rocket.json,
SmokeGrenade.json, MuzzleFlash.json, MuzzleFlashSilence.json and EarthBurst.json, all of primitive
shapes and particles.

- Bullet: a pooled projectile on the layer "Bullet" (bullets never hit each other or the cases) with
  a spinning tip, a looping whizz, a short trail and the child "BulletCamera" that bullet time
  rides behind it.
- Shell: a cartridge case that falls and bounces, on the layer "Bullet".
- Rocket: a projectile that flies straight; its projectile, sound and trail wait switched off, its
  body kinematic, until it is fired.
- SmokeGrenade: a canister whose flight is a clip its thrower adds, with smoke that starts later.
- MuzzleFlash, MuzzleFlashSilence: the flash at the muzzle, along the muzzle's forward axis.
- EarthBurst: the earth a rocket throws up from a mound it strikes, one burst of dust and clods
  along the struck face.
Run: python3 MakeShotTemplates.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import MakeHumanoidRig as rig  # noqa: E402  (its compact JSON writer)


def vec(x, y, z):
    return {"x": x, "y": y, "z": z}


def colour(r, g, b, a=1.0):
    return {"r": r, "g": g, "b": b, "a": a}


def shape(name, mesh, position, scale, rgb, rotation=None, shader=None):
    material = {"name": name, "color": colour(*rgb)}
    if shader:
        material["shader"] = shader
    transform = {"position": vec(*position), "scale": vec(*scale)}
    if rotation:
        transform["rotation"] = vec(*rotation)
    return {"name": name, "transform": transform, "components": [
        {"type": "MeshFilter", "fields": {"mesh": mesh}},
        {"type": "MeshRenderer", "fields": {"materials": [material]}}]}


BRASS = (0.78, 0.62, 0.25)
# Lying along +z: a capsule or cylinder turned a quarter about x.
ALONG_Z = (90.0, 0.0, 0.0)
THROUGH_LAYER = 9  # "BulletThrough"


def bullet():
    return {"root": {
        "name": "Bullet", "layer": "Bullet",
        "components": [
            {"type": "RigidBody", "fields": {"mass": 0.01}},
            {"type": "Daruvex.Movement.Projectile", "fields": {"drawTrajectory": False}},
            {"type": "Bullet", "fields": {"_bulletHead": "Head", "rotateSpeed": vec(0.0, 30.0, 0.0)}},
            {"type": "AudioSource", "fields": {"clip": {"path": "media/weapons/sounds/BulletFly.wav"}, "loop": True,
                                               "volume": 0.5, "spatialBlend": 1.0, "minDistance": 2.0}},
            {"type": "TrailRenderer", "fields": {"time": 0.08, "minVertexDistance": 0.2, "startWidth": 0.025,
                                                 "endWidth": 0.0, "startColor": colour(1.0, 0.9, 0.6, 0.8),
                                                 "endColor": colour(1.0, 0.9, 0.6, 0.0)}},
        ],
        "children": [
            shape("Head", "Capsule", (0.0, 0.0, 0.0), (0.012, 0.02, 0.012), BRASS, ALONG_Z),
            {"name": "BulletCamera", "transform": {"position": vec(0.0, 0.08, -0.5)}},
        ]}}


def shell():
    return {"root": {
        "name": "Shell", "layer": "Bullet",
        "components": [
            {"type": "CapsuleCollider", "fields": {"radius": 0.006, "height": 0.03, "direction": 2}},
            {"type": "RigidBody", "fields": {"mass": 1.0, "drag": 0.2, "angularDrag": 0.2}},
            {"type": "Shell"},
        ],
        "children": [shape("Shape", "Cylinder", (0.0, 0.0, 0.0), (0.012, 0.015, 0.012), BRASS, ALONG_Z)]}}


def rocket():
    return {"root": {
        "name": "Rocket", "layer": "Bullet",
        "components": [
            {"type": "RigidBody", "fields": {"mass": 2.0, "useGravity": False, "isKinematic": True}},
            {"type": "Daruvex.Movement.Projectile", "enabled": False,
             "fields": {"predictTrajectoryOnFire": False, "drawTrajectory": False,
                        "colliderThroughLayerMask": 1 << THROUGH_LAYER}},
            {"type": "Bullet"},
            {"type": "AudioSource", "enabled": False,
             "fields": {"clip": {"path": "media/weapons/sounds/RocketFly.wav"}, "loop": True, "spatialBlend": 1.0,
                        "minDistance": 4.0}},
            {"type": "TrailRenderer", "enabled": False,
             "fields": {"time": 0.6, "minVertexDistance": 0.3, "startWidth": 0.25, "endWidth": 0.05,
                        "startColor": colour(0.8, 0.8, 0.8, 0.7), "endColor": colour(0.6, 0.6, 0.6, 0.0)}},
        ],
        "children": [
            shape("Body", "Cylinder", (0.0, 0.0, 0.0), (0.09, 0.35, 0.09), (0.3, 0.35, 0.25), ALONG_Z),
            shape("Warhead", "Sphere", (0.0, 0.0, 0.36), (0.12, 0.12, 0.2), (0.35, 0.3, 0.2)),
        ]}}


def smoke_grenade():
    return {"root": {
        "name": "SmokeGrenade",
        "components": [{"type": "ClipPlayer", "fields": {"playAutomatically": False}}],
        "children": [
            shape("Canister", "Cylinder", (0.0, 0.0, 0.0), (0.06, 0.07, 0.06), (0.25, 0.35, 0.2)),
            {"name": "Smoke", "components": [{"type": "ParticleSystem", "fields": {
                "playOnStart": False, "loop": True, "duration": 8.0, "startLifetime": 4.0, "startSpeed": 0.8,
                "startSize": 1.5, "startColor": colour(0.85, 0.85, 0.85, 0.6), "gravityModifier": -0.02,
                "emissionRate": 12.0, "maxParticles": 60, "coneAngle": 40.0}}]},
        ]}}


def earth_burst():
    return {"root": {"name": "EarthBurst", "components": [{"type": "ParticleSystem", "fields": {
        "playOnStart": True, "loop": False, "duration": 0.6, "startLifetime": 1.6, "startSpeed": 6.0,
        "startSize": 1.2, "startColor": colour(0.42, 0.33, 0.22, 0.9), "gravityModifier": 0.6,
        "emissionRate": 120.0, "maxParticles": 80, "coneAngle": 35.0}}]}}


def muzzle_flash(name, length, width, rgb):
    return {"root": {"name": name, "children": [
        shape("Flame", "Sphere", (0.0, 0.0, 0.5 * length), (width, width, length), rgb, shader="Unlit"),
        shape("Star", "Cube", (0.0, 0.0, 0.02), (2.2 * width, 0.2 * width, 0.01), rgb, shader="Unlit"),
    ]}}


def main():
    templates = {
        "Bullet": bullet(),
        "Shell": shell(),
        "Rocket": rocket(),
        "SmokeGrenade": smoke_grenade(),
        "MuzzleFlash": muzzle_flash("MuzzleFlash", 0.35, 0.12, (1.0, 0.78, 0.3)),
        "MuzzleFlashSilence": muzzle_flash("MuzzleFlashSilence", 0.12, 0.05, (1.0, 0.7, 0.35)),
        "EarthBurst": earth_burst(),
    }
    for name, template in templates.items():
        with open(os.path.join(HERE, name + ".json"), "w") as f:
            f.write(rig.compact(template, width=110) + "\n")


if __name__ == "__main__":
    main()
