#!/usr/bin/env bash
# The colour server as a user runs it: the real Kelvara program (offscreen, a home of its own)
# with one hot folder (no preset, the colour settings' defaults, JPEG at half size), N generated
# 6000 x 4000 16-bit TIFFs moved into its source folder at once; the wall time from the move until
# the last result and the last archive copy exist, the first result's time, and the program's
# peak RSS. Beside it, in the same run, vipsthumbnail over the same files to the same size: in one
# process (files in turn, as a hot folder runs its jobs) and with xargs -P$(nproc). When the files
# do not fit into memory together, each side starts with none of them in the cache.
# Usage: bench/hotfolder.sh [files (50)] [build folder]
# Needs ImageMagick; vipsthumbnail comes with libvips-tools (QV_WITH_PEERS=1 scripts/setup.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
count=${1:-50}
build_dir=$(cd "${2:-${QV_BUILD_DIR:-build}}" && pwd)
kelvara=$build_dir/bin/Kelvara
[ -x "$kelvara" ] || { echo "no $kelvara: build the Kelvara target first" >&2; exit 2; }
command -v convert >/dev/null || { echo "ImageMagick's convert is needed" >&2; exit 2; }

work=$(mktemp -d "${TMPDIR:-/tmp}/qv_bench_hotfolder.XXXXXX")
pid=
cleanup() {
    if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT
export HOME=$work/home XDG_RUNTIME_DIR=$work/run QT_QPA_PLATFORM=offscreen
unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME
mkdir -p "$HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
folders=$work/folders
mkdir -p "$folders"/{in,out,err,arc,staged,vips1,vipsN}
prefs="$HOME/.local/share/Quillmoor Labs/Velmora 8 Kelvara/Prefs"
mkdir -p "$prefs/HotFolders"
cat >"$prefs/HotFolders/Bench.xml" <<XML
<?xml version="1.0" encoding="UTF-8"?>
<HotFolder>
    <HotFolderName>Bench</HotFolderName>
    <HotFolderSourceDir>$folders/in</HotFolderSourceDir>
    <HotFolderDestDir>$folders/out</HotFolderDestDir>
    <HotFolderErrorDir>$folders/err</HotFolderErrorDir>
    <HotFolderArchiveDir>$folders/arc</HotFolderArchiveDir>
    <HotFolderTargetFileType>20</HotFolderTargetFileType>
    <HotFolderCompressionQuality>90</HotFolderCompressionQuality>
    <HotFolderTargetWidth>3000</HotFolderTargetWidth>
    <HotFolderTargetHeight>2000</HotFolderTargetHeight>
</HotFolder>
XML
cat >"$prefs/HotFolderOptions.xml" <<XML
<?xml version="1.0" encoding="UTF-8"?>
<ParameterSet>
    <HotFolderActiveHotFolderList>Bench</HotFolderActiveHotFolderList>
</ParameterSet>
XML

# One camera-size picture with detail in it (a gradient under noise), copied N times on the
# source folder's file system, so that the move into the folder is a rename.
echo "generating $count 6000x4000 16-bit TIFFs ..." >&2
convert -size 6000x4000 gradient:navy-orange -depth 16 -type TrueColor \
    \( -size 6000x4000 xc:gray50 +noise Gaussian -depth 16 \) -compose overlay -composite \
    -compress none "$folders/staged/img_0001.tif"
for i in $(seq 2 "$count"); do cp "$folders/staged/img_0001.tif" "$(printf '%s/staged/img_%04d.tif' "$folders" "$i")"; done
sync
# Each side starts with the files in the same place: all of them in the system's cache when they
# fit into memory together (where the generation left them for ours; our server drops the
# originals it filed, so they are read in again for the peer), none of them when they do not
# (instead of whatever the generation or the side before it left there).
total_bytes=$(du -cb "$folders"/staged/*.tif | tail -1 | cut -f1)
# in bash's integers: awk would print the product in its exponent form
available_bytes=$(($(awk '/MemAvailable/ {print $2}' /proc/meminfo) * 1024))
start_side() {
    if [ "$total_bytes" -le "$available_bytes" ]; then
        cat "$@" >/dev/null
        return 0
    fi
    command -v python3 >/dev/null || return 0
    python3 -c 'import os, sys
for path in sys.argv[1:]:
    fd = os.open(path, os.O_RDONLY)
    os.posix_fadvise(fd, 0, 0, os.POSIX_FADV_DONTNEED)
    os.close(fd)' "$@"
}

now() { date +%s.%N; }
# Results and archive copies count once they have bytes: a name is reserved as an empty file
# before its contents are written beside it and renamed over it.
count_in() { find "$1" -maxdepth 1 -type f -name "$2" -size +0 | wc -l; }

"$kelvara" >"$work/kelvara.out" 2>&1 &
pid=$!
# Up when the single-instance socket listens and the folder has been checked (the write-test
# file is gone again); a short grace for the watch to be in place.
for _ in $(seq 300); do [ -S "$XDG_RUNTIME_DIR/QVKelvara" ] && break; sleep 0.1; done
[ -S "$XDG_RUNTIME_DIR/QVKelvara" ] || { echo "Kelvara did not start" >&2; tail -20 "$work/kelvara.out" >&2; exit 1; }
sleep 1

start_side "$folders"/staged/*.tif
start=$(now)
mv "$folders"/staged/*.tif "$folders/in/"
first=
while :; do
    results=$(count_in "$folders/out" '*.jpg')
    if [ -z "$first" ] && [ "$results" -ge 1 ]; then first=$(now); fi
    if [ "$results" -ge "$count" ] && [ "$(count_in "$folders/arc" '*.tif')" -ge "$count" ]; then break; fi
    if [ "$(count_in "$folders/err" '*.tif')" -gt 0 ]; then echo "a job failed" >&2; tail -20 "$work/kelvara.out" >&2; exit 1; fi
    kill -0 "$pid" 2>/dev/null || { echo "Kelvara ended" >&2; tail -20 "$work/kelvara.out" >&2; exit 1; }
    sleep 0.05
done
end=$(now)
ours=$(echo "$end - $start" | bc -l)
first_s=$(echo "$first - $start" | bc -l)
ours_rss=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
kill "$pid"; wait "$pid" 2>/dev/null || true; pid=

vips="-" vips_n="-" vips_rss=0
if command -v vipsthumbnail >/dev/null; then
    files=("$folders"/arc/*.tif)
    start_side "${files[@]}"
    t0=$(now)
    /usr/bin/time -f %M -o "$work/vips1.rss" vipsthumbnail --size 3000x2000 -o "$folders/vips1/%s.jpg[Q=90]" "${files[@]}"
    vips=$(echo "$(now) - $t0" | bc -l)
    vips_rss=$(cat "$work/vips1.rss")
    start_side "${files[@]}"
    t0=$(now)
    printf '%s\0' "${files[@]}" | xargs -0 -n 1 -P "$(nproc)" vipsthumbnail --size 3000x2000 -o "$folders/vipsN/%s.jpg[Q=90]"
    vips_n=$(echo "$(now) - $t0" | bc -l)
else
    echo "vipsthumbnail is not installed (QV_WITH_PEERS=1 scripts/setup.sh installs it)" >&2
fi

printf 'files %d, machine %d cores, load %s\n' "$count" "$(nproc)" "$(cut -d' ' -f1-3 /proc/loadavg)"
printf 'ours: %.2f s (first result after %.2f s), peak RSS %d MB\n' "$ours" "$first_s" $((ours_rss / 1024))
if [ "$vips" != "-" ]; then
    printf 'vipsthumbnail: %.2f s in one process (peak RSS %d MB), %.2f s with %d processes\n' \
        "$vips" $((vips_rss / 1024)) "$vips_n" "$(nproc)"
    ratio=$(echo "$ours / $vips" | bc -l)
    ratio_n=$(echo "$ours / $vips_n" | bc -l)
    rss_ratio=$(echo "$ours_rss / $vips_rss" | bc -l)
    printf 'hotfolder: ours %.2f s, vipsthumbnail %.2f s, ratio %.2f, peak RSS ours %d MB, vips %d MB, ratio %.2f, ' \
        "$ours" "$vips" "$ratio" $((ours_rss / 1024)) $((vips_rss / 1024)) "$rss_ratio"
    printf 'vipsthumbnail in %d processes %.2f s, ratio %.2f, first result %.2f s\n' \
        "$(nproc)" "$vips_n" "$ratio_n" "$first_s"
else
    printf 'hotfolder: ours %.2f s, vipsthumbnail - s, ratio -, peak RSS ours %d MB, vips - MB\n' \
        "$ours" $((ours_rss / 1024))
fi
