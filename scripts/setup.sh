#!/usr/bin/env bash
# Installs the Debian packages that are missing (apt-get update first, only when something
# must be installed), then configures and builds everything in build/.
# Works as root on a fresh Debian 12 machine, and as a normal user once the packages are there.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
    # toolchain
    cmake ninja-build g++ ccache pkg-config git
    # Qt 5
    qtbase5-dev qtbase5-private-dev libqt5svg5-dev qtmultimedia5-dev qttools5-dev qttools5-dev-tools
    libqt5sql5-sqlite
    # OAuth 1.0a signing and the loopback listener of the Flickr log-in
    libqt5networkauth5-dev
    # the web view of the help and service pages (only the small web library links it)
    qtwebengine5-dev
    # Qt's own translations (qt_XX.qm), loaded from Qt's translations folder; lupdate and
    # lrelease come with qttools5-dev-tools
    qttranslations5-l10n
    # image libraries
    libraw-dev libexiv2-dev libtiff-dev libjpeg-dev zlib1g-dev libexpat1-dev liblcms2-dev
    libopenjp2-7-dev libavahi-compat-libdnssd-dev
    # the DNS-SD library the job monitor is announced through (loaded at run time), its daemon
    # with the message bus it talks over, and avahi-browse, which the announcement check reads
    libavahi-compat-libdnssd1 avahi-daemon avahi-utils dbus
    # TurboJPEG, the JPEG benchmark's peer on the same library
    libturbojpeg0-dev
    # small dense linear algebra (header-only)
    libeigen3-dev
    # fast Fourier transforms (the spectra of the screen detection)
    libfftw3-dev
    # libcrypto: the update dialog checks the hash and Ed25519 signature of each installer
    libssl-dev
    # the online services' tokens live in the user's keyring (the freedesktop Secret Service);
    # the tests run a keyring daemon of their own on a bus of their own
    libsecret-1-dev gnome-keyring
    # tests and benchmarks
    libgtest-dev libgmock-dev libbenchmark-dev xvfb
    # xwininfo, which tells the start-up checks under Xvfb that the program's window is up
    x11-utils
    # xdg-open: both programs open a result, a folder or the viewer's test picture with the
    # desktop's default application, which Qt's desktop services find only through it
    xdg-utils
    # a system-tray host on Xvfb for the colour server's tray test, which speaks the
    # single-instance protocol with python3
    trayer python3
    # the tests' own X displays (tests/common/own-display.sh) and xvfb-run need xauth, which xvfb
    # only recommends
    xauth
    # the fonts of the interface's languages: Latin, Cyrillic (DejaVu) and Chinese, Japanese and
    # Korean (Noto CJK), which the screen census renders and a fresh machine lacks
    fonts-dejavu-core fonts-noto-cjk
    # the start-up movie's player and the end-of-process sound: Qt Multimedia's GStreamer back end with the good plugins
    # (HTTP source, AVI and WebM demuxers, MJPEG and VP8 decoders); gst-launch-1.0 makes the
    # tests' clip
    libqt5multimedia5-plugins gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-tools
    # outside checkers used by the tests
    libtiff-tools exiv2 libraw-bin liblcms2-utils poppler-utils imagemagick sqlite3 libxml2-utils jpeginfo
    libopenjp2-tools icc-profiles-free unzip
    # the calibration tests judge scanner profiles with iccdump and compare with colprof; colprof
    # also makes the CMYK print profile (from icc-profiles-free's FOGRA39 data) of the tests of
    # CMYK files that carry their own profile
    argyll argyll-ref
    # qpdf checks the structure of the PDF pages the system writes
    qpdf
    # cupsd, which the print-queue end-to-end test runs itself on a folder and socket of its own
    # (the test needs no running print service and leaves the machine's queues alone)
    cups-daemon
    # desktop-file-validate judges the colour server's autostart entry
    desktop-file-utils
    # cjpeg, which makes the damaged JPEG fixtures and seeds
    libjpeg-turbo-progs
    # the fuzz harnesses, which the test command builds (scripts/fuzz.sh)
    clang libclang-rt-14-dev
)
# peers that the benchmarks compare with; bench/ builds their cases only when they are there
if [ "${QV_WITH_PEERS:-0}" = 1 ]; then packages+=(libopencv-dev libvips-dev libvips-tools qt5-image-formats-plugins); fi
# a real print queue for scripts/print-check.sh, outside CI
if [ "${QV_WITH_CUPS:-0}" = 1 ]; then packages+=(cups printer-driver-cups-pdf); fi

bash scripts/install.sh "${packages[@]}"

build_dir=${QV_BUILD_DIR:-build}
if [ ! -f "$build_dir/build.ninja" ]; then
    cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release ${QV_CMAKE_ARGS:-}
fi
cmake --build "$build_dir" -j "$(nproc)"
