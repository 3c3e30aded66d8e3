"""Runs the benchmark briefly and checks that it prints one JSON object with every figure as a number."""
import json
import math
import subprocess
import sys

FIGURES = {"sim_speed", "frame_p99_ms", "draw_calls", "first_frame_ms", "stat_rebuild_us", "rss_mb",
           "rss_growth_percent"}

printed = subprocess.run([sys.argv[1], "--short"], check=True, capture_output=True, text=True, timeout=280).stdout
figures = json.loads(printed)
missing = FIGURES - figures.keys()
if missing:
    sys.exit(f"missing figures: {sorted(missing)}")
for name in FIGURES:
    if not isinstance(figures[name], (int, float)) or not math.isfinite(figures[name]):
        sys.exit(f"{name} is not a measurement: {figures[name]!r}")
print(printed)
