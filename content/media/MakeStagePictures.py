#!/usr/bin/python3
"""Renders the stage pictures of the stage selection, stages/Stage<N>.png beside this script.

Each stage is run on its own (`--scene Stage<N>`, without the start-up scene's screens, so no
overlay covers it) in a window under xvfb-run, on the fixed clock, so that every run draws the
same frames; the game's own `--screenshot-at` takes the frame of the chosen moment of its
opening, which is cropped to 4:3 round what shows the stage best and scaled to the size the
selection shows it at. Re-run it for a stage that changes:

    /usr/bin/python3 MakeStagePictures.py [--game PATH] [--check] [STAGE ...]

--game names the `vorlat` binary (default build/release/app/vorlat, as `make build-release`
builds it); STAGE numbers (default all) pick the stages. --check renders into a temporary
directory and compares with the committed pictures instead of writing them: it exits 0 when
every pixel matches within TOLERANCE levels a channel, 1 when one does not. Either way it exits
77 when this machine cannot render (no xvfb-run, no Pillow), 2 on a bad command line.
Needs Debian's python3-pil and xvfb, which scripts/install-deps installs.
"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile
from collections import namedtuple

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "stages")
CONTENT = os.path.dirname(HERE)
DEFAULT_GAME = os.path.join(os.path.dirname(CONTENT), "build", "release", "app", "vorlat")
# Starts the game on a virtual screen of its own (through xvfb-run), safe beside parallel runs.
ON_VIRTUAL_DISPLAY = os.path.join(os.path.dirname(CONTENT), "scripts", "on-virtual-display")

FRAME = (1280, 720)  # the window the stage is drawn in
SIZE = (400, 300)    # the picture's box on the stage selection (content/templates/ViewSelectStage.json)
FRAME_RATE = 60      # of the fixed clock
# Software GL gives the same pixels run after run; the margin only absorbs another Pillow's
# rounding when scaling. A moved character or camera is off by far more.
TOLERANCE = 2
CANNOT_RENDER = 77   # the exit code CTest reads as a skip

# The moment of each stage's opening (seconds of the fixed clock since the stage was loaded)
# and the 4:3 part of the frame that is kept: left, top and width in pixels.
View = namedtuple("View", "seconds left top width shows")
VIEWS = {
    1: View(1.8, 160, 0, 800, "the quay at night: containers, a lamp, Henry and the bodyguards before the warehouse"),
    2: View(2.5, 260, 120, 720, "the gunman holding the clerk in the lobby"),
    3: View(5.0, 80, 0, 960, "the depot: the office, trucks, containers and guards"),
    4: View(3.0, 490, 40, 700, "the crossroads: the café's corner, the hydrant and the hit-man's saloon"),
    5: View(8.0, 240, 40, 800, "the far ridge at dusk over the player's rock"),
    6: View(1.0, 80, 0, 960, "the villa on its lawn, the red car in the drive"),
    7: View(3.0, 160, 0, 960, "the number 7 bus on the avenue under the footbridge"),
    8: View(1.0, 160, 0, 960, "the quarry floor: crates, the gantry, the first men"),
    9: View(1.0, 160, 0, 960, "the freight train in the desert"),
    10: View(3.0, 160, 0, 960, "the coast road: the convoy, the tanker and the helicopter"),
    11: View(1.0, 160, 0, 960, "the station with its clock over the plaza"),
    12: View(3.0, 160, 0, 960, "the glass elevator on the tower's façade"),
    13: View(3.0, 260, 0, 720, "the bank's columns, the robbers on the steps"),
}


def render(game, stage, view, work):
    """The stage's picture as a Pillow image, or None after saying why there is none."""
    from PIL import Image

    data = tempfile.mkdtemp(prefix=f"data{stage}-", dir=work)  # no saved progress is touched
    frame_file = os.path.join(work, f"frame{stage}.png")
    command = [
        ON_VIRTUAL_DISPLAY, f"{FRAME[0]}x{FRAME[1]}x24",
        game, "--content", CONTENT, "--data-dir", data, "--scene", f"Stage{stage}",
        "--window", f"{FRAME[0]}x{FRAME[1]}", "--fixed-clock", "--frame-rate", str(FRAME_RATE),
        "--frames", str(int(view.seconds * FRAME_RATE) + 2),
        "--screenshot-at", str(view.seconds), frame_file,
    ]
    # A build with the leak checker would count the GL driver's allocations as the game's.
    env = dict(os.environ, LSAN_OPTIONS="detect_leaks=0")
    run = subprocess.run(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    if run.returncode != 0 or not os.path.isfile(frame_file):
        tail = "\n".join(run.stderr.splitlines()[-15:])
        print(f"Stage{stage}: the run gave no picture (exit {run.returncode}):\n{tail}", file=sys.stderr)
        return None
    with Image.open(frame_file) as shot:
        frame = shot.convert("RGB")
    if frame.size != FRAME:
        print(f"Stage{stage}: the frame is {frame.size[0]}x{frame.size[1]}, not {FRAME[0]}x{FRAME[1]}", file=sys.stderr)
        return None
    box = (view.left, view.top, view.left + view.width, view.top + view.width * 3 // 4)
    picture = frame.crop(box).resize(SIZE, Image.LANCZOS)
    # A failed draw gives a blank frame (a few colours at most): never let one stand for a stage.
    if picture.getcolors(maxcolors=64) is not None:
        print(f"Stage{stage}: the frame is nearly one colour; the stage was not drawn", file=sys.stderr)
        return None
    return picture


def compare(stage, picture):
    """True when the committed picture matches; else says how it differs."""
    from PIL import Image, ImageChops

    path = os.path.join(OUT, f"Stage{stage}.png")
    if not os.path.isfile(path):
        print(f"Stage{stage}.png: not committed", file=sys.stderr)
        return False
    with Image.open(path) as committed:
        committed = committed.convert("RGB")
    if committed.size != picture.size:
        print(f"Stage{stage}.png: committed at {committed.size}, rendered at {picture.size}", file=sys.stderr)
        return False
    difference = ImageChops.difference(committed, picture)
    worst = max(high for _, high in difference.getextrema())
    if worst <= TOLERANCE:
        print(f"Stage{stage}.png: reproduced")
        return True
    off = difference.convert("L").point(lambda v: 255 if v > TOLERANCE else 0)
    count = off.histogram()[255]
    print(f"Stage{stage}.png: differs from the rendering: {count} pixels off by more than {TOLERANCE} "
          f"levels, at worst {worst}; re-run this script and look at the pictures", file=sys.stderr)
    return False


def parse(argv):
    parser = argparse.ArgumentParser(description="Render the stage pictures of the stage selection.")
    parser.add_argument("--game", default=DEFAULT_GAME, help="the vorlat binary (default %(default)s)")
    parser.add_argument("--check", action="store_true", help="compare with the committed pictures, write nothing")
    parser.add_argument("stages", nargs="*", type=int, help="stage numbers (default: every stage)")
    args = parser.parse_args(argv)
    unknown = [s for s in args.stages if s not in VIEWS]
    if unknown:
        parser.error(f"no stage {unknown[0]}: stages are 1 to {max(VIEWS)}")
    return args


def main(argv):
    args = parse(argv)
    try:
        import PIL  # noqa: F401
    except ImportError:
        print("MakeStagePictures: needs Pillow (Debian's python3-pil) under /usr/bin/python3", file=sys.stderr)
        return CANNOT_RENDER
    if shutil.which("xvfb-run") is None:
        print("MakeStagePictures: needs xvfb-run (Debian's xvfb) to open the game's window", file=sys.stderr)
        return CANNOT_RENDER
    if not os.access(args.game, os.X_OK):
        print(f"MakeStagePictures: no game binary at {args.game}: build it (make build-release) or give --game",
              file=sys.stderr)
        return 1
    good = True
    with tempfile.TemporaryDirectory(prefix="vorlat-stage-pictures-") as work:
        for stage in args.stages or sorted(VIEWS):
            picture = render(args.game, stage, VIEWS[stage], work)
            if picture is None:
                good = False
            elif args.check:
                good = compare(stage, picture) and good
            else:
                os.makedirs(OUT, exist_ok=True)
                picture.save(os.path.join(OUT, f"Stage{stage}.png"), optimize=True)
                print(f"Stage{stage}.png: {VIEWS[stage].shows}")
    return 0 if good else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
