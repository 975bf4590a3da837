#!/usr/bin/env bash
# Runs bench_Compare (our pixel paths and the outside peers on the same image, on one thread
# and on all cores) and prints one table: work, threads, ours, peer, ratio, ours ÷ floor.
# Medians of QV_BENCH_ROUNDS rounds (4 by default). The OpenCV rows appear when bench/ was
# built with OpenCV found (QV_WITH_PEERS=1 scripts/setup.sh installs it).
# Usage: bench/compare.sh [build folder]
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:-${QV_BUILD_DIR:-build}}
rounds=${QV_BENCH_ROUNDS:-4}

cmake --build "$build_dir" --target bench_Compare -j 8 >/dev/null
json=$(mktemp)
trap 'rm -f "$json"' EXIT
echo "machine: $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)" >&2
"$build_dir/bench/bench_Compare" --benchmark_repetitions="$rounds" --benchmark_report_aggregates_only=true \
    --benchmark_format=json --benchmark_out="$json" --benchmark_out_format=json >/dev/null

python3 - "$json" <<'PY'
import json, sys

# the median of the rounds, or the one run when there was only one round
runs, medians = {}, {}
for b in json.load(open(sys.argv[1]))["benchmarks"]:
    name, threads = b["run_name"].split("/")[:2]
    scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[b["time_unit"]]
    key = (name, int(threads))
    if b.get("aggregate_name") == "median":
        medians[key] = b["real_time"] * scale
    elif b.get("run_type", "iteration") == "iteration":
        runs[key] = b["real_time"] * scale
runs.update(medians)

rows = [
    ("16-bit RGB -> 8-bit RGBA block conversion", "convertOurs",
     [("OpenCV convertTo + cvtColor", "convertOpenCV")]),
    ("ICC sRGB -> Adobe-compatible, 16-bit (matchBitmap; our matrix/shaper path)", "iccOurs",
     [("Little CMS cmsDoTransform", "iccLittleCms"), ("Little CMS unoptimised (exact)", "iccLittleCmsExact")]),
    ("ICC Adobe-compatible -> sRGB, 16-bit (matchBitmap; our matrix/shaper path, tabulated curves)", "iccOtherOurs",
     [("Little CMS cmsDoTransform", "iccOtherLittleCms"), ("Little CMS unoptimised (exact)", "iccOtherLittleCmsExact"),
      ("our sRGB -> Adobe-compatible row", "iccOurs")]),
    ("ICC table-based RGB -> table-based CMYK, 16-bit (matchBitmap; our table path)", "tableToInkOurs",
     [("Little CMS cmsDoTransform", "tableToInkLittleCms"), ("Little CMS unoptimised (exact)", "tableToInkLittleCmsExact")]),
    ("ICC table-based CMYK -> table-based RGB, 16-bit (matchBitmap; our table path)", "tableFromInkOurs",
     [("Little CMS cmsDoTransform", "tableFromInkLittleCms"), ("Little CMS unoptimised (exact)", "tableFromInkLittleCmsExact")]),
    ("ICC sRGB -> table-based CMYK, 16-bit (matchBitmap; stays with Little CMS)", "srgbToInkOurs",
     [("Little CMS cmsDoTransform", "srgbToInkLittleCms")]),
    ("16-bit RGB -> 16-bit Lab rows", "labOurs",
     [("Little CMS float Lab", "labLittleCmsFloat"), ("Little CMS 16-bit Lab", "labLittleCms16")]),
    ("toQImage of the whole image", "displayOurs",
     [("Qt convertToFormat", "displayQt"), ("OpenCV convertTo + cvtColor", "displayOpenCV")]),
    ("quarter turn", "turnOurs", [("OpenCV rotate", "turnOpenCV")]),
    ("new storage of the quarter turn alone (made, first touched, dropped)", "turnStorage", []),
    ("rotation by 3° onto the bounding box, bilinear", "rotateOurs", [("OpenCV warpAffine INTER_LINEAR", "rotateOpenCV")]),
    ("min/max r = 1, 16-bit grey (fresh result)", "minMax1Ours",
     [("OpenCV erode + dilate, fresh outputs", "minMax1OpenCV"), ("OpenCV erode + dilate, kept outputs", "minMax1OpenCVKept")]),
    ("min/max r = 5, 16-bit grey (fresh result)", "minMax5Ours",
     [("OpenCV erode + dilate, fresh outputs", "minMax5OpenCV"), ("OpenCV erode + dilate, kept outputs", "minMax5OpenCVKept")]),
    ("file-backed store rows, read", "fileReadOurs",
     [("memcpy of contiguous rows", "fileReadMemcpy"), ("our RAM store", "ramReadOurs")]),
    ("file-backed store rows, write", "fileWriteOurs",
     [("memcpy of contiguous rows", "fileWriteMemcpy"), ("our RAM store", "ramWriteOurs")]),
]
threadCounts = sorted({t for (_, t) in runs})

def floor(t):
    times = [runs[k] for k in (("floorMemcpy", t), ("floorLoop", t)) if k in runs]
    return min(times) if times else None

print("| work | threads | ours ms | peer | peer ms | ours ÷ peer | ours ÷ floor |")
print("|---|---|---|---|---|---|---|")
for t in threadCounts:
    f = floor(t)
    if f is not None:
        print(f"| copy floor (read+write of the 144 MB source, faster of memcpy and a copy loop) | {t} | {f:.1f} | – | – | – | 1.00 |")
for t in threadCounts:
    if ("firstTouch", t) in runs:
        print(f"| first touch of a fresh 96 MB image from the heap | {t} | {runs[('firstTouch', t)]:.1f} | – | – | – | {runs[('firstTouch', t)] / floor(t):.2f} |")
    if ("firstTouchLarge", t) in runs:
        print(f"| first touch of a fresh 96 MB image in 2 MiB pages (a miss of the chunk cache) | {t} | {runs[('firstTouchLarge', t)]:.1f} | – | – | – | {runs[('firstTouchLarge', t)] / floor(t):.2f} |")
    if ("freshBitmap", t) in runs:
        print(f"| fresh 96 MB bitmap made, written once and dropped (storage from the chunk cache) | {t} | {runs[('freshBitmap', t)]:.1f} | – | – | – | {runs[('freshBitmap', t)] / floor(t):.2f} |")
for work, ours, peers in rows:
    for t in threadCounts:
        if (ours, t) not in runs:
            continue
        mine = runs[(ours, t)]
        f = floor(t)
        toFloor = f"{mine / f:.2f}" if f else "–"
        found = [(label, runs[(key, t)]) for label, key in peers if (key, t) in runs]
        if not found:
            print(f"| {work} | {t} | {mine:.1f} | (no peer built) | – | – | {toFloor} |")
        for label, theirs in found:
            print(f"| {work} | {t} | {mine:.1f} | {label} | {theirs:.1f} | {mine / theirs:.2f} | {toFloor} |")
for name in ("convertOurs", "iccOurs", "iccLittleCms", "iccOtherOurs", "iccOtherLittleCms", "fileReadOurs"):
    counts = [t for t in threadCounts if (name, t) in runs]
    if len(counts) >= 2:
        lo, hi = counts[0], counts[-1]
        print(f"\n{name}: {hi} threads are {runs[(name, lo)] / runs[(name, hi)]:.1f}x as fast as {lo}", end="")
print()
PY
