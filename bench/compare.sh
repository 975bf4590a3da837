#!/usr/bin/env bash
# Runs bench_Compare (our pixel paths and the outside peers on the same image, on one thread
# and on all cores) and prints one table: work, threads, ours, peer, ratio, ours ÷ floor.
# Medians of QV_BENCH_ROUNDS rounds (4 by default). The OpenCV rows appear when bench/ was
# built with OpenCV found (QV_WITH_PEERS=1 scripts/setup.sh installs it). Then the rows of
# whole tasks, from bench_TiffWrite, bench_FinalScan and bench_Pipeline (medians inside each):
# the TIFF save against tiffcp followed by an fsync, the final scan's time from the last row
# to the saved file against writing that file alone, and the whole pipeline against libvips
# (its rows appear when libvips's C++ library was found), with the peak memory of each side.
# Last the rows the users wait on: the colour server's hot folder against vipsthumbnail
# (bench/hotfolder.sh with QV_BENCH_HOTFOLDER_FILES files, 50 by default, 0 leaves it out), the
# hot-folder job against its parts, the TIFF load, frame finding, the holder finders, the chart
# measurement, the unsharp mask, the DNG save, the preview redraw, dust detection, colour to
# grey, selective colour, the infrared parts' scaling from 1 to 16 threads and light-table
# scrolling, each against the peer or floor it is timed in turn with and its goal.
# Usage: bench/compare.sh [build folder]
# QV_BENCH_PROGRAMS names a folder whose benchmark programs run in place of the build folder's
# (ones built by hand with the peers where the build folder was configured without them).
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:-${QV_BUILD_DIR:-build}}
rounds=${QV_BENCH_ROUNDS:-4}

cmake --build "$build_dir" --target bench_Compare -j 8 >/dev/null
program() {
    if [ -n "${QV_BENCH_PROGRAMS:-}" ] && [ -x "$QV_BENCH_PROGRAMS/$1" ]; then echo "$QV_BENCH_PROGRAMS/$1"
    else echo "$build_dir/bench/$1"; fi
}
json=$(mktemp)
tasks=$(mktemp -d)
trap 'rm -rf "$json" "$tasks"' EXIT
echo "machine: $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)" >&2
"$(program bench_Compare)" --benchmark_repetitions="$rounds" --benchmark_report_aggregates_only=true \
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
    ("ICC sRGB -> table-based CMYK, 16-bit (matchBitmap; our table path over the chain resampled as Little CMS does)", "srgbToInkOurs",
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

# The goal of each row: (ours key, peer key or "floor", threads or None for any) -> ratio; a row
# without one gets "–" (no goal was set for it: it is shown for where the time goes).
goals = {
    ("iccOtherOurs", "iccOtherLittleCms", 1): "≤ 0.3", ("iccOtherOurs", "iccOurs", 1): "≤ 1.5",
    ("tableToInkOurs", "tableToInkLittleCms", 1): "≤ 0.7", ("tableFromInkOurs", "tableFromInkLittleCms", 1): "≤ 0.7",
    ("srgbToInkOurs", "srgbToInkLittleCms", None): "≤ 0.8",
    ("rotateOurs", "rotateOpenCV", 1): "≤ 1.0",
    ("minMax1Ours", "minMax1OpenCV", 1): "≤ 1.0", ("minMax5Ours", "minMax5OpenCV", 1): "≤ 1.0",
    ("displayOurs", "floor", 0): "≤ 1.5 × floor",
}
def goal(ours, peer, threads):
    # a goal against the floor holds on every row of the work
    for against in (peer, "floor"):
        for t in (threads, None):
            if (ours, against, t) in goals:
                return goals[(ours, against, t)]
        # "all cores" goals are keyed 0: the highest thread count measured
        if threads == threadCounts[-1] and (ours, against, 0) in goals:
            return goals[(ours, against, 0)]
    return "–"

def floor(t):
    times = [runs[k] for k in (("floorMemcpy", t), ("floorLoop", t)) if k in runs]
    return min(times) if times else None

print("| work | threads | ours ms | peer | peer ms | ours ÷ peer | ours ÷ floor | goal |")
print("|---|---|---|---|---|---|---|---|")
for t in threadCounts:
    f = floor(t)
    if f is not None:
        print(f"| copy floor (read+write of the 144 MB source, faster of memcpy and a copy loop) | {t} | {f:.1f} | – | – | – | 1.00 | – |")
for t in threadCounts:
    # one thread, and all cores
    touchGoal = "≤ 1.5 × floor" if t == 1 else "≤ 2 × floor"
    if ("firstTouch", t) in runs:
        print(f"| first touch of a fresh 96 MB image from the heap | {t} | {runs[('firstTouch', t)]:.1f} | – | – | – | {runs[('firstTouch', t)] / floor(t):.2f} | {touchGoal} |")
    if ("firstTouchLarge", t) in runs:
        print(f"| first touch of a fresh 96 MB image in 2 MiB pages (a miss of the chunk cache) | {t} | {runs[('firstTouchLarge', t)]:.1f} | – | – | – | {runs[('firstTouchLarge', t)] / floor(t):.2f} | – |")
    if ("freshBitmap", t) in runs:
        print(f"| fresh 96 MB bitmap made, written once and dropped (storage from the chunk cache) | {t} | {runs[('freshBitmap', t)]:.1f} | – | – | – | {runs[('freshBitmap', t)] / floor(t):.2f} | {touchGoal} |")
    # the half-size picture's 26.25 MB, its ratio to the floor taken per 96 MB like the rows above
    half = 96.0 / (2500 * 1750 * 6 / 1e6)
    if ("freshHalfBitmap", t) in runs:
        heap = runs.get(("freshHalfHeap", t))
        peer = f"heap blocks of 128 rows | {heap:.1f} | {runs[('freshHalfBitmap', t)] / heap:.2f}" if heap else "– | – | –"
        print(f"| fresh half-size bitmap (2500 × 1750 16-bit RGB) of a chain step, made, written once and dropped (chunk cache) | {t} | {runs[('freshHalfBitmap', t)]:.1f} | {peer} | {runs[('freshHalfBitmap', t)] * half / floor(t):.2f} | {touchGoal} |")
    if ("freshHalfHeap", t) in runs:
        print(f"| the same in heap blocks of 128 rows (how chunks below 2 MiB were taken) | {t} | {runs[('freshHalfHeap', t)]:.1f} | – | – | – | {runs[('freshHalfHeap', t)] * half / floor(t):.2f} | – |")
for work, ours, peers in rows:
    for t in threadCounts:
        if (ours, t) not in runs:
            continue
        mine = runs[(ours, t)]
        f = floor(t)
        toFloor = f"{mine / f:.2f}" if f else "–"
        found = [(label, key, runs[(key, t)]) for label, key in peers if (key, t) in runs]
        if not found:
            print(f"| {work} | {t} | {mine:.1f} | (no peer built) | – | – | {toFloor} | {goal(ours, 'floor', t)} |")
        for label, key, theirs in found:
            print(f"| {work} | {t} | {mine:.1f} | {label} | {theirs:.1f} | {mine / theirs:.2f} | {toFloor} | {goal(ours, key, t)} |")
for name in ("convertOurs", "iccOurs", "iccLittleCms", "iccOtherOurs", "iccOtherLittleCms", "fileReadOurs"):
    counts = [t for t in threadCounts if (name, t) in runs]
    if len(counts) >= 2:
        lo, hi = counts[0], counts[-1]
        print(f"\n{name}: {hi} threads are {runs[(name, lo)] / runs[(name, hi)]:.1f}x as fast as {lo}", end="")
print()
PY

cmake --build "$build_dir" --target bench_TiffWrite bench_FinalScan bench_Pipeline -j 8 >/dev/null
echo "machine: load $(cut -d' ' -f1-3 /proc/loadavg) before the whole tasks" >&2
run_task() { "$(program "$1")" --benchmark_filter="$2" "${@:3}" --benchmark_format=json \
    --benchmark_out="$tasks/$1.json" --benchmark_out_format=json >/dev/null; }
run_task bench_TiffWrite 'BM_TiffSave/'
run_task bench_FinalScan 'Latency'
run_task bench_Pipeline 'Pipeline'

python3 - "$tasks" <<'PY'
import json, os, sys

def cases(name):
    path = os.path.join(sys.argv[1], name + ".json")
    if not os.path.exists(path):
        return {}
    found = {}
    for b in json.load(open(path))["benchmarks"]:
        if b.get("error_occurred"):
            continue
        scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[b["time_unit"]]
        b["ms"] = b["real_time"] * scale
        found[b["run_name"]] = b
    return found

def first(found, prefix):
    return next((b for n, b in found.items() if n.startswith(prefix)), None)

print()
print("| work | threads | ours ms | peer | peer ms | ours ÷ peer | goal |")
print("|---|---|---|---|---|---|---|")
save = first(cases("bench_TiffWrite"), "BM_TiffSave/")
if save and "tiffcp_fsync_ms" in save:
    print(f"| TIFF save, 6000 x 4000 16-bit RGB (rows converted on the pool, one fsync at the end) | all "
          f"| {save['ms']:.1f} | tiffcp + fsync of its output | {save['tiffcp_fsync_ms']:.1f} | {save['ratio']:.2f} | ≤ 1.2 |")
scan = first(cases("bench_FinalScan"), "FinalScanLatency")
if scan and "save_alone_s" in scan:
    alone = scan["save_alone_s"] * 1e3
    print(f"| final scan at scanner speed (rows for 2 s): last row to file closed, written during the scan | all "
          f"| {scan['latency_s'] * 1e3:.1f} | the same file written alone | {alone:.1f} | {scan['latency_s'] * 1e3 / alone:.2f} | ≤ 1.5 |")
    print(f"| the same, saved whole after the chain | all "
          f"| {scan['latency_whole_s'] * 1e3:.1f} | the same file written alone | {alone:.1f} | {scan['latency_whole_s'] * 1e3 / alone:.2f} | – |")
pipeline = cases("bench_Pipeline")
memory = []
for cores, label in ((1, "1"), (0, "all")):
    ours = pipeline.get(f"BM_PipelineOurs/{cores}/iterations:1/manual_time")
    vips = pipeline.get(f"BM_PipelineVips/{cores}/iterations:1/manual_time")
    work = "whole pipeline: load, crop 5000 x 3500, 50 % Lanczos 3, unsharp mask, sRGB -> Adobe-compatible, TIFF save"
    if ours and vips:
        print(f"| {work} | {label} | {ours['ms']:.1f} | libvips (C++ API) | {vips['ms']:.1f} | {ours['ms'] / vips['ms']:.2f} | ≤ 0.7 |")
        memory.append((label, ours["peak_mb"], vips["peak_mb"]))
    elif ours:
        print(f"| {work} | {label} | {ours['ms']:.1f} | (libvips not built) | – | – | ≤ 0.7 |")
        memory.append((label, ours["peak_mb"], None))
if memory:
    print()
    print("| whole pipeline, peak resident memory | threads | ours MB | libvips MB | ours ÷ libvips | goal |")
    print("|---|---|---|---|---|---|")
    for label, ours, vips in memory:
        ratio = "–" if not vips else f"{ours / vips:.2f}"
        print(f"| child process of each side | {label} | {ours:.0f} | {'–' if vips is None else f'{vips:.0f}'} | {ratio} "
              f"| {'≤ 1.5' if label == '1' else '–'} |")
for cores, label in ((1, "1"), (0, "all")):
    ours = pipeline.get(f"BM_PipelineOurs/{cores}/iterations:1/manual_time")
    if ours and "load_ms" in ours:
        print(f"\nours on {label} core(s): load and crop {ours['load_ms']:.0f} ms, chain {ours['chain_ms']:.0f} ms, "
              f"save {ours['save_ms']:.0f} ms", end="")
print()
PY

user_benches="bench_HotFolderJob bench_TiffRead bench_FrameFinding bench_HolderFinders bench_IT8Profile bench_USM
    bench_DngSave bench_PreviewDraw bench_DustScratch bench_ColourFilters bench_InfraredDefects bench_LightTable"
# shellcheck disable=SC2086
cmake --build "$build_dir" --target $user_benches Kelvara -j 8 >/dev/null
echo "machine: load $(cut -d' ' -f1-3 /proc/loadavg) before the rows users wait on" >&2
# the light table, the preview and the colour server's classes are widgets and objects of a Qt
# application; a case that fails leaves its rows out and the others run
export QT_QPA_PLATFORM=offscreen
run_user_task() { run_task "$@" || echo "$1 failed; its rows are left out" >&2; }
hotfolder_files=${QV_BENCH_HOTFOLDER_FILES:-50}
if [ "$hotfolder_files" -gt 0 ]; then
    bench/hotfolder.sh "$hotfolder_files" "$build_dir" 2>/dev/null | tail -n 1 >"$tasks/hotfolder.txt" || true
fi
run_user_task bench_HotFolderJob 'BM_JobToPartsRatio'
run_user_task bench_TiffRead 'BM_TiffLoad'
run_user_task bench_FrameFinding '.'
run_user_task bench_HolderFinders 'Position'
run_user_task bench_IT8Profile 'MeasureAdvancedChart'
run_user_task bench_USM 'USMOneThread'
run_user_task bench_DngSave 'BM_DngSave'
run_user_task bench_PreviewDraw 'Redraw'
run_user_task bench_DustScratch 'BM_Detection'
run_user_task bench_ColourFilters 'MZWR|SCC'
# The infrared rows' goal holds at a load of at most 2, and the benchmarks before them leave
# the machine above it: wait for the one-minute load to fall there (five minutes at most; the
# table prints the load they found). Their one-thread side moves with the machine by half from
# second to second, so each case takes pairs for three seconds, not half of one, before its
# medians are read.
waited=0
while [ "$waited" -lt 300 ] && awk '{ exit !($1 > 2) }' /proc/loadavg; do
    sleep 5
    waited=$((waited + 5))
done
run_user_task bench_InfraredDefects 'InControl' --benchmark_min_time=3
run_user_task bench_LightTable 'GridScrollFirstOpen'

python3 - "$tasks" <<'PY'
import json, os, re, sys

def cases(name):
    path = os.path.join(sys.argv[1], name + ".json")
    if not os.path.exists(path):
        return {}
    found = {}
    for b in json.load(open(path))["benchmarks"]:
        if b.get("error_occurred"):
            continue
        scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[b["time_unit"]]
        b["ms"] = b["real_time"] * scale
        found[b["run_name"]] = b
    return found

def first(found, prefix):
    return next((b for n, b in found.items() if n.startswith(prefix)), None)

def figure(b, key):
    return b["ms"] if key is None else b.get(key)

print()
print("| work | threads | ours ms | peer | peer ms | ours ÷ peer | goal |")
print("|---|---|---|---|---|---|---|")
hot = os.path.join(sys.argv[1], "hotfolder.txt")
if os.path.exists(hot):
    m = re.search(r"ours ([0-9.]+) s, vipsthumbnail ([0-9.]+) s, ratio ([0-9.]+), peak RSS ours ([0-9.]+) MB, vips ([0-9.]+) MB",
                  open(hot).read())
    if m:
        ours, vips, ratio, rss, vrss = (float(g) for g in m.groups())
        print(f"| colour server: hot folder of camera-size TIFFs to half-size JPEGs, whole run | 1 job at a time "
              f"| {ours * 1e3:.0f} | vipsthumbnail, one process | {vips * 1e3:.0f} | {ratio:.2f} | 1.5 |")
        print(f"| the same, peak resident memory (MB, not ms) | – | {rss:.0f} | vipsthumbnail | {vrss:.0f} "
              f"| {rss / vrss:.2f} | 2 |")
        n = re.search(r"vipsthumbnail in ([0-9]+) processes ([0-9.]+) s, ratio ([0-9.]+), first result ([0-9.]+) s",
                      open(hot).read())
        if n:
            processes, vips_n, ratio_n, first_result = n.groups()
            print(f"| the same, whole run | jobs side by side | {ours * 1e3:.0f} | vipsthumbnail, {processes} "
                  f"processes (xargs -P) | {float(vips_n) * 1e3:.0f} | {float(ratio_n):.2f} | 1.2 |")
            print(f"| the same, first result (ms after the move) | – | {float(first_result) * 1e3:.0f} | – | – | – | 500 |")
# work, program, case, threads, peer, ours figure (None: the peer's median times the ratio, or
# the case's time where the peer's is not reported), peer figure (None: ours over the ratio;
# "-": the row gives the ratio alone), ratio counter, goal
rows = [
    ("hot-folder job: its steps inside the job (times per step in bench_HotFolderJob)", "bench_HotFolderJob",
     "BM_JobToPartsRatio", "1", "the same steps alone", "-", "-", "ratio", "1.15"),
    ("TIFF load, 6000 x 4000 16-bit RGB", "bench_TiffRead", "BM_TiffLoad", "1", "libtiff strip loop", None, None,
     "ratio_loop", "1.2"),
    ("TIFF load, 6000 x 4000 16-bit RGB", "bench_TiffRead", "BM_TiffLoad", "1", "vips rawsave", None, None,
     "ratio_vips", "1.2"),
    ("frame finding: object detection on a 6000 x 4000 sheet", "bench_FrameFinding", "BM_DetectObjects", "1",
     "OpenCV Gaussian + Canny + HoughLinesP", None, "peer_ms", "ratio", "1.2"),
    ("frame finding: three box blurs, 2000 x 2000", "bench_FrameFinding", "BM_BoxBlurThreeTimes", "1",
     "OpenCV blur 3 x 3, three times", None, "peer_ms", "ratio", "1.2"),
    ("frame finding: reference-mark search on a band", "bench_FrameFinding", "BM_MarkSearch", "1",
     "OpenCV boxFilter + dilate", None, "peer_ms", "ratio", "1.2"),
    ("holder finder: 35 mm strip position", "bench_HolderFinders", "BM_StripPosition", "1",
     "OpenCV blurs, Sobel, Hough on the clip", None, "peer_ms", "ratio", "1.2"),
    ("holder finder: slide position", "bench_HolderFinders", "BM_SlidePosition", "1",
     "OpenCV blurs, Sobel, Hough on the clip", None, "peer_ms", "ratio", "1.2"),
    ("IT8 chart measurement, 864 patches", "bench_IT8Profile", "BM_MeasureAdvancedChart", "1",
     "OpenCV meanStdDev with masks", None, "peer_ms", "ratio", "1.2"),
    ("unsharp mask, limit off", "bench_USM", "BM_USMOneThread/limit10:10", "1",
     "OpenCV GaussianBlur + addWeighted", None, "peer_ms", "ratio", "1.2"),
    ("linear DNG save, 6000 x 4000 16-bit RGB", "bench_DngSave", "BM_DngSave", "all", "our TIFF save", None,
     "tiff_ms", "ratio_tiff", "1.15"),
    ("preview redraw, 20 frames along the axes", "bench_PreviewDraw", "Redraw/0", "1", "memcpy of the display image",
     None, "peer_ms", "ratio", "3"),
    ("preview redraw, 20 frames, two of three turned", "bench_PreviewDraw", "Redraw/1", "1",
     "memcpy of the display image", None, "peer_ms", "ratio", "3"),
    ("preview redraw, 20 frames, two of three turned, the display renewed before each", "bench_PreviewDraw",
     "Redraw/2", "1", "memcpy of the display image", None, "peer_ms", "ratio", "3"),
    ("dust detection", "bench_DustScratch", "BM_Detection/threads:1/", "1", "OpenCV medianBlur + absdiff", None,
     "peer_ms", "ratio", "2"),
    ("dust detection", "bench_DustScratch", "BM_Detection/threads:16/", "16", "OpenCV medianBlur + absdiff", None,
     "peer_ms", "ratio", "2"),
    ("colour to grey", "bench_ColourFilters", "BM_MZWR/threads:1/", "1", "OpenCV cvtColor to grey", None, "peer_ms",
     "ratio", "1.5"),
    ("colour to grey", "bench_ColourFilters", "BM_MZWR/threads:16/", "16", "OpenCV cvtColor to grey", None, "peer_ms",
     "ratio", "1.5"),
    ("colour to grey, the weighted sum alone (luminance values 0: the work cvtColor does)", "bench_ColourFilters",
     "BM_MZWRPlain/threads:1/", "1", "OpenCV cvtColor to grey", None, "peer_ms", "ratio", "–"),
    ("colour to grey, the weighted sum alone (luminance values 0: the work cvtColor does)", "bench_ColourFilters",
     "BM_MZWRPlain/threads:16/", "16", "OpenCV cvtColor to grey", None, "peer_ms", "ratio", "–"),
    ("selective colour", "bench_ColourFilters", "BM_SCC/threads:1/", "1", "memcpy of the samples", None, "peer_ms",
     "ratio", "4"),
    ("selective colour", "bench_ColourFilters", "BM_SCC/threads:16/", "16", "memcpy of the samples", None, "peer_ms",
     "ratio", "4"),
    ("light table: longest event-loop gap scrolling a folder the first time (ms)", "bench_LightTable",
     "BM_GridScrollFirstOpen", "1", "the same scroll with the thumbnails cached", "gap_ms", "cached_gap_ms", "x_cached",
     "2"),
]
found = {}
for work, program, case, threads, peer, oursKey, peerKey, ratioKey, goal in rows:
    b = first(found.setdefault(program, cases(program)), case)
    if not b or b.get(ratioKey) is None:
        continue
    ratio = b[ratioKey]
    if peerKey == "-":
        print(f"| {work} | {threads} | – | {peer} | – | {ratio:.2f} | {goal} |")
        continue
    theirs = b.get(peerKey) if peerKey else None
    # medians both: the case's own time is the mean of its iterations
    ours = figure(b, oursKey) if oursKey or theirs is None else theirs * ratio
    if theirs is None and ratio:
        theirs = ours / ratio
    print(f"| {work} | {threads} | {ours:.1f} | {peer} | {'–' if theirs is None else f'{theirs:.1f}'} "
          f"| {ratio:.2f} | {goal} |")
# the infrared parts on all cores as a multiple of the same on one thread, with the load the
# benchmark found when it started: their goal holds at a load of at most 2
infrared = found.setdefault("bench_InfraredDefects", cases("bench_InfraredDefects"))
infrared_json = os.path.join(sys.argv[1], "bench_InfraredDefects.json")
load = json.load(open(infrared_json)).get("context", {}).get("load_avg", []) if os.path.exists(infrared_json) else []
goal = "≥ 8 x at load ≤ 2" + (f" (load {load[0]:.2f})" if load else "")
for case, work in (("BM_Part1InControl", "infrared part 1"), ("BM_Parts1And2InControl", "infrared parts 1 and 2"),
                   ("BM_RepairChainInControl", "infrared parts 1, 3 and 4")):
    # the one-thread control timed in turn with the sixteen-thread one, where the case has it
    one, sixteen = first(infrared, case + "/threads:1/"), first(infrared, case + "/threads:16/")
    if sixteen and "one_thread_ms" in sixteen:
        print(f"| {work} in a control, 16 threads beside 1 (in turn) | 16 | {sixteen['ms']:.1f} | the same on 1 thread "
              f"| {sixteen['one_thread_ms']:.1f} | {sixteen['speedup']:.1f} x as fast | {goal} |")
    elif one and sixteen:
        print(f"| {work} in a control, 16 threads beside 1 | 16 | {sixteen['ms']:.1f} | the same on 1 thread "
              f"| {one['ms']:.1f} | {one['ms'] / sixteen['ms']:.1f} x as fast | {goal} |")
PY
