#!/usr/bin/env python3
"""Writes the vehicle and street-prop templates beside this script, made of the engine's primitive
shapes:
- Car.json: a saloon (`Car`) that its behaviour tree `BTAssets/Car` drives round its path, with a
  box collider and a kinematic body on its root (what a sprayed hydrant and the triggers it drives
  into find), brake and horn sounds;
- PickUpTruck.json: a shootable pick-up (`PickUpTruck`, 100 hit points) that bobs on duty; its
  hull is the hit box (`BulletHitVehicle`);
- Helicopter.json: a shootable helicopter (`Helicopter`, 100 hit points) with its rotor sound;
  its fuselage is the hit box;
- Elevator.json: a glass elevator cab (`Elevator`): the front pane is the hit box
  (`BulletHitElevator`), with the hole already in it ("FirstShotHole") and the mark of the last
  strike ("SecondShotHole", hidden until a bullet strikes);
- Hydrant.json: a street hydrant (`BulletHitHydrant`) whose water spray ("WaterSpray", hidden)
  bursts out when it is shot.
The sounds come from content/media/vehicles/MakeVehicleSounds.py.
Run: python3 MakeVehicles.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from MakeHumanoidRig import compact  # noqa: E402

SOUNDS = "media/vehicles/sounds/"


def vec(x, y, z):
    return {"x": x, "y": y, "z": z}


def shape(name, mesh, pos, scale, rgba, rotation=None, shader=None):
    r, g, b, a = rgba
    material = {"name": name, "color": {"r": r, "g": g, "b": b, "a": a}}
    if shader:
        material["shader"] = shader
    transform = {"position": vec(*pos), "scale": vec(*scale)}
    if rotation:
        transform["rotation"] = vec(*rotation)
    return {"name": name, "transform": transform, "components": [
        {"type": "MeshFilter", "fields": {"mesh": mesh}},
        {"type": "MeshRenderer", "fields": {"materials": [material]}}]}


def box_collider(center, size):
    return {"type": "BoxCollider", "fields": {"center": vec(*center), "size": vec(*size)}}


def sound_source(clip=None, loop=False):
    fields = {"playOnCreate": clip is not None, "spatialBlend": 1.0, "loop": loop}
    if clip:
        fields["clip"] = {"path": SOUNDS + clip}
    return {"type": "AudioSource", "fields": fields}


def wheels(half_width, half_base, radius):
    black = (0.08, 0.08, 0.09, 1.0)
    out = []
    for side, x in (("Left", -half_width), ("Right", half_width)):
        for end, z in (("Front", half_base), ("Rear", -half_base)):
            out.append(shape(end + side + "Wheel", "Cylinder", (x, radius, z), (radius * 2, 0.12, radius * 2), black,
                             rotation=(0.0, 0.0, 90.0)))
    return out


def car():
    red = (0.72, 0.12, 0.10, 1.0)
    glass = (0.15, 0.2, 0.25, 1.0)
    return {"root": {"name": "Car", "components": [
        sound_source(),
        box_collider((0.0, 0.75, 0.0), (1.8, 1.5, 4.2)),
        # Moved by its tasks, not by forces: kinematic, so that the triggers it drives into see it.
        {"type": "RigidBody", "fields": {"isKinematic": True}},
        {"type": "Daruvex.AI.BT.BehaviorTreeAgent", "fields": {"_btAsset": "BTAssets/Car"}},
        {"type": "Car", "fields": {"brakeSounds": [{"path": SOUNDS + "CarBrake.wav"}],
                                   "hornSounds": [{"path": SOUNDS + "CarHorn.wav"}]}}],
        "children": [shape("Body", "Cube", (0.0, 0.6, 0.0), (1.8, 0.6, 4.2), red),
                     shape("Cabin", "Cube", (0.0, 1.2, -0.3), (1.6, 0.6, 2.2), glass)] + wheels(0.9, 1.35, 0.35)}}


def hull(name, center, size):
    """The hit box of a shootable vehicle: its collider and the vehicle's hit reaction."""
    return {"name": name, "components": [box_collider(center, size),
                                         {"type": "BulletHitVehicle", "fields": {"rootObj": "."}}]}


def pick_up_truck():
    blue = (0.16, 0.3, 0.55, 1.0)
    grey = (0.35, 0.35, 0.38, 1.0)
    return {"root": {"name": "PickUpTruck", "components": [
        sound_source(),
        {"type": "PickUpTruck", "fields": {"hp": 100, "maxHP": 100}}],
        "children": [hull("Hull", (0.0, 0.8, 0.0), (2.0, 1.6, 5.0)),
                     shape("Bed", "Cube", (0.0, 0.6, -1.2), (2.0, 0.5, 2.6), grey),
                     shape("Cab", "Cube", (0.0, 1.1, 1.3), (2.0, 1.2, 2.0), blue)] + wheels(1.0, 1.6, 0.4)}}


def helicopter():
    olive = (0.25, 0.3, 0.2, 1.0)
    dark = (0.1, 0.1, 0.1, 1.0)
    return {"root": {"name": "Helicopter", "components": [
        sound_source("HelicopterRotor.wav", loop=True),
        {"type": "Helicopter", "fields": {"hp": 100, "maxHP": 100}}],
        "children": [hull("Fuselage", (0.0, 0.0, 0.0), (2.2, 2.0, 4.0)),
                     shape("Cabin", "Sphere", (0.0, 0.0, 0.5), (2.2, 2.0, 3.5), olive),
                     shape("Tail", "Cube", (0.0, 0.3, -3.5), (0.4, 0.4, 4.0), olive),
                     shape("TailFin", "Cube", (0.0, 0.8, -5.4), (0.1, 1.2, 0.6), olive),
                     shape("Mast", "Cylinder", (0.0, 1.2, 0.3), (0.3, 0.2, 0.3), dark),
                     shape("Rotor", "Cube", (0.0, 1.45, 0.3), (9.0, 0.05, 0.35), dark),
                     shape("Skids", "Cube", (0.0, -1.2, 0.3), (2.0, 0.1, 3.2), dark)]}}


def elevator():
    steel = (0.55, 0.57, 0.6, 1.0)
    pane = {"name": "Glass", "transform": {"position": vec(0.0, 1.25, 1.0)}, "components": [
        box_collider((0.0, 0.0, 0.0), (1.9, 2.4, 0.04)),
        {"type": "BulletHitElevator", "fields": {"rootObj": ".", "_elevator": {"path": ".", "type": "Elevator"},
                                                  "_shotSoundAntiBullet": {"path": SOUNDS + "GlassRing.wav"}}}],
        "children": [
            shape("Pane", "Cube", (0.0, 0.0, 0.0), (1.9, 2.4, 0.04), (0.7, 0.85, 0.9, 0.3), shader="Transparent"),
            dict(shape("FirstShotHole", "Quad", (0.35, 0.3, -0.03), (0.08, 0.08, 1.0), (0.05, 0.05, 0.05, 1.0),
                       shader="Unlit")),
            dict(shape("SecondShotHole", "Quad", (0.0, 0.0, -0.03), (0.08, 0.08, 1.0), (0.05, 0.05, 0.05, 1.0),
                       shader="Unlit"), active=False)]}
    return {"root": {"name": "Elevator", "components": [
        sound_source(),
        {"type": "Elevator", "fields": {"firstShotHole": "Glass/FirstShotHole", "secondShotHole": "Glass/SecondShotHole"}}],
        "children": [shape("Floor", "Cube", (0.0, 0.05, 0.0), (2.0, 0.1, 2.0), steel),
                     shape("Roof", "Cube", (0.0, 2.5, 0.0), (2.0, 0.1, 2.0), steel),
                     shape("Back", "Cube", (0.0, 1.25, -1.0), (2.0, 2.5, 0.05), steel),
                     pane]}}


def hydrant():
    yellow = (0.85, 0.7, 0.1, 1.0)
    water = (0.6, 0.8, 1.0, 0.5)
    return {"root": {"name": "Hydrant", "components": [
        box_collider((0.0, 0.55, 0.0), (0.5, 1.1, 0.5)),
        {"type": "BulletHitHydrant", "fields": {"rootObj": ".", "stationaryObject": True, "_waterSpray": "WaterSpray"}}],
        "children": [shape("Barrel", "Cylinder", (0.0, 0.45, 0.0), (0.4, 0.45, 0.4), yellow),
                     shape("Cap", "Sphere", (0.0, 0.95, 0.0), (0.42, 0.3, 0.42), yellow),
                     shape("Nozzle", "Cylinder", (0.0, 0.6, 0.25), (0.18, 0.12, 0.18), yellow, rotation=(90.0, 0.0, 0.0)),
                     dict(shape("WaterSpray", "Cylinder", (0.0, 2.2, 0.0), (0.3, 1.6, 0.3), water,
                                shader="Transparent"), active=False)]}}


TEMPLATES = {"Car": car, "PickUpTruck": pick_up_truck, "Helicopter": helicopter, "Elevator": elevator,
             "Hydrant": hydrant}

if __name__ == "__main__":
    for name, make in TEMPLATES.items():
        with open(os.path.join(HERE, name + ".json"), "w") as f:
            f.write(compact(make()) + "\n")
