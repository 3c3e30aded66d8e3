"""Runs the benchmark briefly and checks that it prints one JSON object with every figure as a number."""
import json
import math
import subprocess
import sys

FIGURES = {"sim_speed", "frame_p99_ms", "draw_calls", "first_frame_ms", "stat_rebuild_us", "rss_mb",
           "rss_growth_percent"}
WINDOW_SCENES = {"main_720p", "main_720p_best", "offer_720p", "busy_720p", "main_1080p", "main_1080p_best"}
WINDOW_FIGURES = {"cpu_ms_per_frame", "cores", "game_thread_cores", "frames_per_second", "screens_filled", "rss_mb",
                  "headless_rss_mb"}

printed = subprocess.run([sys.argv[1], "--short"], check=True, capture_output=True, text=True, timeout=280).stdout
figures = json.loads(printed)


def check(figures, names, where):
    missing = names - figures.keys()
    if missing:
        sys.exit(f"missing figures{where}: {sorted(missing)}")
    for name in names:
        if not isinstance(figures[name], (int, float)) or not math.isfinite(figures[name]):
            sys.exit(f"{name}{where} is not a measurement: {figures[name]!r}")


check(figures, FIGURES, "")
missing_scenes = WINDOW_SCENES - figures["window"].keys()
if missing_scenes:
    sys.exit(f"missing scenes of the window: {sorted(missing_scenes)}")
for scene in WINDOW_SCENES:
    check(figures["window"][scene], WINDOW_FIGURES, f" of {scene}")
    if figures["window"][scene]["screens_filled"] <= 0:
        sys.exit(f"{scene} filled nothing")
for name, screen in figures["busy_screens"].items():
    check(screen, {"open_ms", "frame_p99_ms", "battle_p99_ms", "shown"}, f" of the busy {name}")
    if screen["shown"] <= 0:
        sys.exit(f"the busy {name} showed nothing")
if figures["tour"]["screens"] <= 0 or not figures["tour"]["hourly_rss_mb"]:
    sys.exit("the tour opened no screen")
print(printed)
