#!/usr/bin/python3
"""Writes the stage-name images, stages/StageNameN.png beside this script, which the stage data
asset (content/assets/AssetStage.json) names and the cutscene overlay shows as the stage's title
(600 x 150, the size of its "StageName" image): "STAGE N" over the stage's name as the stage
data gives it, in the game's font and colours, outlined so that it reads over any scene.
Run: MakeStageNames.py [--out DIR]
"""
import json
import os
import sys

from PIL import Image, ImageDraw

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True  # a run leaves nothing beside the scripts
sys.path.insert(0, HERE)
from Palette import BRASS, IVORY, NIGHT  # noqa: E402
from Pictures import font, out_dir, save  # noqa: E402

WIDTH, HEIGHT = 600, 150
STAGES = os.path.join(HERE, "..", "assets", "AssetStage.json")


def stage_names():
    with open(STAGES, encoding="utf-8") as f:
        stages = json.load(f)["fields"]["stages"]
    return [(s["stageIdx"], s["stageName"]) for s in stages]


def title(idx, name):
    image = Image.new("RGBA", (WIDTH, HEIGHT), (0, 0, 0, 0))
    draw = ImageDraw.Draw(image)
    outline = NIGHT + (255,)
    draw.text((WIDTH // 2, 34), f"STAGE {idx}", font=font(26, bold=True), anchor="mm", fill=IVORY + (255,),
              stroke_width=3, stroke_fill=outline)
    # The largest size up to 64 at which the name fits with a margin.
    size = 64
    while size > 20 and draw.textlength(name, font=font(size, bold=True)) > WIDTH - 40:
        size -= 2
    draw.text((WIDTH // 2, 96), name, font=font(size, bold=True), anchor="mm", fill=BRASS + (255,),
              stroke_width=4, stroke_fill=outline)
    return image


def main():
    out = out_dir(os.path.join(HERE, "stages"))
    for idx, name in stage_names():
        save(title(idx, name), out, f"StageName{idx}")


if __name__ == "__main__":
    main()
