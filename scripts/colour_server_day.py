#!/usr/bin/env python3
"""A long day of the colour server, as a studio has it, run on the real Kelvara program.

Two hot folders (TIFF prints and JPEG web pictures, each with its preset), the program in a home
of its own on Qt's offscreen platform. Pictures come in bursts over the day: small and medium
JPEGs and TIFFs, some written slowly in pieces, some the same bytes twice under two names, some
cut at a third of their length, some no picture at all. During the day the program is killed
twice (SIGKILL) and started again, paused (the shutdown request the scanning program sends,
then a start) and the web folder's preset is changed (written anew and the reload request sent).
At the end every good picture has one result and every bad one lies in its folder's error
folder with its reason beside it; nothing is left in a source folder.

Memory: the resident size of the idle program at a fresh start (empty finished list), at the
end of the day, and after one more start (the finished list read back), with the program's
threads and descriptors. The day's figures are printed; the exit code is 1 when a picture is
lost, doubled or left, or a bad one has no reason.

Usage: scripts/colour-server-day.sh
  QV_BUILD_DIR       the build folder (default build)
  QV_DAY_PICTURES    pictures in the day (default 1500)
  QV_DAY_MINUTES     length of the day in minutes (default 20)
  QV_DAY_KEEP=1      keeps the day's folders, log and output (kept anyway when it fails)
"""
import os
import random
import shutil
import signal
import socket
import struct
import subprocess
import sys
import tempfile
import threading
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BUILD = os.path.abspath(os.path.join(ROOT, os.environ.get("QV_BUILD_DIR", "build")))
KELVARA = os.path.join(BUILD, "bin", "Kelvara")
PICTURES = int(os.environ.get("QV_DAY_PICTURES", "1500"))
MINUTES = float(os.environ.get("QV_DAY_MINUTES", "20"))
FOLDERS = ("Prints", "Web")


def log(text):
    print(time.strftime("%H:%M:%S"), text, flush=True)


def run(*arguments):
    subprocess.run(arguments, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


class Day:
    def __init__(self, work):
        self.work = work
        self.home = os.path.join(work, "home")
        self.runtime = os.path.join(work, "run")
        self.prefs = os.path.join(self.home, ".local/share/Quillmoor Labs/Velmora 8 Kelvara/Prefs")
        self.log_file = os.path.join(self.home, ".local/share/Quillmoor Labs/Velmora 8 Kelvara/LogFile.txt")
        self.staging = os.path.join(work, "staging")
        self.process = None
        self.good = {name: set() for name in FOLDERS}
        self.bad = {name: set() for name in FOLDERS}
        self.writers = []
        os.makedirs(os.path.join(self.prefs, "HotFolders"))
        os.makedirs(os.path.join(self.prefs, "FilterSettings"))
        os.makedirs(self.runtime, mode=0o700)
        os.makedirs(self.staging)
        for name in FOLDERS:
            for sub in ("in", "out", "err", "arc"):
                os.makedirs(self.folder(name, sub))

    def folder(self, name, sub):
        return os.path.join(self.work, "folders", name, sub)

    # ---- the set-up a studio's server has ----

    def write_preset(self, name, version):
        # The form the scanning program writes: a version line, an empty filter list and process list.
        text = ("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\r\n<!DOCTYPE ProcessingSettings>\r\n"
                "<ProcessingSettings>\r\n\t<Version>\r\n\t\t%s\r\n\t</Version>\r\n\t<FilterList>\r\n\t</FilterList>\r\n"
                "\t<ProcessList>\r\n\t</ProcessList>\r\n</ProcessingSettings>\r\n\0" % version)
        path = os.path.join(self.prefs, "FilterSettings", name + ".xml")
        with open(path + ".new", "w", newline="") as out:
            out.write(text)
        os.replace(path + ".new", path)

    def set_up(self):
        self.write_preset("Plain", "day 1")
        self.write_preset("Web", "day 1")
        for name, preset, file_type, size in (("Prints", "Plain", 21, -1), ("Web", "Web", 20, 800)):
            definition = (
                "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<HotFolder>\n<HotFolderName>%s</HotFolderName>\n"
                "<HotFolderFrameSettings>%s</HotFolderFrameSettings>\n<HotFolderSourceDir>%s</HotFolderSourceDir>\n"
                "<HotFolderDestDir>%s</HotFolderDestDir>\n<HotFolderErrorDir>%s</HotFolderErrorDir>\n"
                "<HotFolderArchiveDir>%s</HotFolderArchiveDir>\n<HotFolderTargetFileType>%d</HotFolderTargetFileType>\n"
                "<HotFolderTargetWidth>%d</HotFolderTargetWidth>\n<HotFolderTargetHeight>%d</HotFolderTargetHeight>\n"
                "</HotFolder>\n" % (name, preset, self.folder(name, "in"), self.folder(name, "out"),
                                    self.folder(name, "err"), self.folder(name, "arc"), file_type, size, size))
            with open(os.path.join(self.prefs, "HotFolders", name + ".xml"), "w") as out:
                out.write(definition)
        with open(os.path.join(self.prefs, "HotFolderOptions.xml"), "w") as out:
            out.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ParameterSet>\n"
                      "<HotFolderActiveHotFolderList>Prints\tWeb\t</HotFolderActiveHotFolderList>\n</ParameterSet>\n")
        # The day's pictures are copies of a few made here: small and medium, JPEG and 16-bit TIFF.
        self.bases = []
        for i, (size, kind) in enumerate((("320x240", "jpg"), ("480x320", "jpg"), ("640x480", "tif"),
                                          ("1600x1200", "jpg"), ("1200x900", "tif"), ("200x300", "jpg"))):
            path = os.path.join(self.staging, "base%d.%s" % (i, kind))
            arguments = ["convert", "-size", size, "plasma:fractal", "-seed", str(11 + i)]
            if kind == "tif":
                arguments += ["-depth", "16", "-compress", "lzw"]
            else:
                arguments += ["-quality", "88"]
            run(*arguments, path)
            with open(path, "rb") as data:
                self.bases.append((kind, data.read()))

    # ---- the program ----

    def environment(self):
        environment = dict(os.environ)
        for name in ("XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"):
            environment.pop(name, None)
        environment.update(HOME=self.home, XDG_RUNTIME_DIR=self.runtime, QT_QPA_PLATFORM="offscreen")
        return environment

    def start(self):
        socket_path = os.path.join(self.runtime, "QVKelvara")
        self.output = open(os.path.join(self.work, "kelvara.out"), "ab")
        self.process = subprocess.Popen([KELVARA], env=self.environment(), stdout=self.output, stderr=self.output)
        deadline = time.time() + 60
        while time.time() < deadline:
            if self.process.poll() is not None:
                raise SystemExit("Kelvara ended at its start")
            if os.path.exists(socket_path) and self.connects(socket_path):
                return
            time.sleep(0.1)
        raise SystemExit("Kelvara did not start")

    @staticmethod
    def connects(path):
        try:
            with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as probe:
                probe.connect(path)
            return True
        except OSError:
            return False

    def send(self, text, wait_for_end=False):
        # The request as the scanning program sends it: a 16-bit length, then the text as a
        # Qt string (its byte length, UTF-16 big-endian).
        data = text.encode("utf-16-be")
        body = struct.pack(">I", len(data)) + data
        block = struct.pack(">h", len(body)) + body
        with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as connection:
            connection.connect(os.path.join(self.runtime, "QVKelvara"))
            connection.sendall(block)
            if wait_for_end:
                connection.settimeout(120)
                try:
                    connection.recv(64)
                except OSError:
                    pass
        if wait_for_end:
            self.process.wait(120)
            self.process = None

    def kill(self):
        self.process.send_signal(signal.SIGKILL)
        self.process.wait()
        self.process = None

    def status(self):
        values = {}
        with open("/proc/%d/status" % self.process.pid) as status:
            for line in status:
                key, _, value = line.partition(":")
                values[key] = value.strip()
        descriptors = len(os.listdir("/proc/%d/fd" % self.process.pid))
        # Pages the program gave back with MADV_FREE (its cache of large pixel blocks) stay
        # resident until the system needs them: counted apart.
        lazy = 0
        with open("/proc/%d/smaps_rollup" % self.process.pid) as rollup:
            for line in rollup:
                if line.startswith("LazyFree:"):
                    lazy = int(line.split()[1]) // 1024
        return int(values["VmRSS"].split()[0]) // 1024, int(values["Threads"]), descriptors, lazy

    def idle_status(self):
        # Idle: nothing left to do for longer than the server waits before it gives its working
        # memory back (ten seconds), and the resident size steady over five seconds.
        self.wait_until_done()
        time.sleep(15)
        last = None
        for _ in range(60):
            time.sleep(5)
            now = self.status()
            if last and abs(now[0] - last[0]) <= 1 and abs(now[3] - last[3]) <= 1:
                return now
            last = now
        return last

    # ---- the pictures ----

    def drop(self, folder, name, data, slowly=False):
        target = os.path.join(self.folder(folder, "in"), name)
        if not slowly:
            staged = os.path.join(self.staging, name)
            with open(staged, "wb") as out:
                out.write(data)
            # into the folder at once, as a copy tool's rename does
            shutil.move(staged, target)
            return

        def write():
            # a slow network copy: four pieces with pauses between them
            with open(target, "wb") as out:
                step = (len(data) + 3) // 4
                for at in range(0, len(data), step):
                    out.write(data[at:at + step])
                    out.flush()
                    time.sleep(1.5)

        writer = threading.Thread(target=write)
        writer.start()
        self.writers.append(writer)

    def burst(self, first, count, rng):
        for n in range(first, first + count):
            folder = FOLDERS[n % 2]
            kind, data = self.bases[rng.randrange(len(self.bases))]
            name = "p%05d.%s" % (n, kind)
            roll = rng.random()
            if roll < 0.03:
                # cut at a third of its length
                self.drop(folder, "cut%05d.jpg" % n, self.bases[0][1][:len(self.bases[0][1]) // 3])
                self.bad[folder].add("cut%05d.jpg" % n)
            elif roll < 0.05:
                # no picture at all
                junk = bytes(rng.randrange(256) for _ in range(4096))
                self.drop(folder, "junk%05d.tif" % n, b"II*\0" + junk)
                self.bad[folder].add("junk%05d.tif" % n)
            elif roll < 0.08:
                # the same bytes twice, under two names
                self.drop(folder, name, data)
                self.drop(folder, "copy-" + name, data)
                self.good[folder].update((name, "copy-" + name))
            elif roll < 0.11:
                self.drop(folder, name, data, slowly=True)
                self.good[folder].add(name)
            else:
                self.drop(folder, name, data)
                self.good[folder].add(name)

    def pending(self):
        return sum(len(os.listdir(self.folder(name, "in"))) for name in FOLDERS)

    def wait_until_done(self, limit=1800):
        for writer in self.writers:
            writer.join()
        self.writers = []
        deadline = time.time() + limit
        while self.pending() and time.time() < deadline:
            time.sleep(0.5)

    # ---- the day's account ----

    def account(self):
        faults = []
        for name in FOLDERS:
            out = os.listdir(self.folder(name, "out"))
            err = set(os.listdir(self.folder(name, "err")))
            left = os.listdir(self.folder(name, "in"))
            stems = {}
            for result in out:
                if result.startswith(".") or result.endswith(".db"):
                    continue
                stem = os.path.splitext(result)[0]
                stems.setdefault(stem, []).append(result)
            for picture in sorted(self.good[name]):
                stem = os.path.splitext(picture)[0]
                results = stems.get(stem, []) + stems.get(stem + " (1)", [])
                if len(results) != 1:
                    faults.append("%s: %s has %d results" % (name, picture, len(results)))
            for picture in sorted(self.bad[name]):
                if picture not in err or picture + ".txt" not in err:
                    faults.append("%s: %s is not in the error folder with its reason" % (name, picture))
                elif os.path.splitext(picture)[0] in stems:
                    faults.append("%s: %s has a result" % (name, picture))
            for picture in sorted(self.good[name]):
                if picture in err:
                    faults.append("%s: the good %s is in the error folder" % (name, picture))
            if left:
                faults.append("%s: left in the source folder: %s" % (name, ", ".join(sorted(left))))
            reasons = [open(os.path.join(self.folder(name, "err"), picture + ".txt")).read().strip()
                       for picture in sorted(self.bad[name]) if picture + ".txt" in err]
            log("%s: %d good pictures, %d results; %d bad, in the error folder with reasons such as: %s"
                % (name, len(self.good[name]), len(out), len(self.bad[name]),
                   "; ".join(sorted(set(r.split(": ", 1)[-1] for r in reasons))[:3])))
        return faults


def main():
    if not os.access(KELVARA, os.X_OK):
        raise SystemExit("no %s: build the Kelvara target first" % KELVARA)
    if not shutil.which("convert"):
        raise SystemExit("ImageMagick's convert is needed")
    work = tempfile.mkdtemp(prefix="qv_colour_server_day.")
    day = Day(work)
    try:
        day.set_up()
        day.start()
        fresh = day.idle_status()
        log("fresh start: %d MB resident, %d threads, %d descriptors, %d MB of it lazily freed" % fresh)
        rng = random.Random(191)
        bursts = 20
        per_burst = PICTURES // bursts
        pause = MINUTES * 60 / bursts
        events = {5: "kill", 9: "pause", 12: "preset", 14: "kill"}
        began = time.time()
        for b in range(bursts):
            count = per_burst if b < bursts - 1 else PICTURES - per_burst * (bursts - 1)
            day.results_before_burst = {name: len(os.listdir(day.folder(name, "out"))) for name in FOLDERS}
            day.burst(b * per_burst, count, rng)
            event = events.get(b)
            if event == "kill":
                # while the burst is being processed: its first results saved, most still to come
                deadline = time.time() + 30
                while time.time() < deadline and not any(
                        len(os.listdir(day.folder(name, "out"))) > day.results_before_burst.get(name, 0)
                        for name in FOLDERS):
                    time.sleep(0.05)
                log("burst %d: killed while %d files wait" % (b, day.pending()))
                day.kill()
                day.start()
            elif event == "pause":
                log("burst %d: paused (the shutdown request) while %d files wait" % (b, day.pending()))
                day.send("--shutdown", wait_for_end=True)
                time.sleep(min(10.0, pause))
                day.start()
                log("resumed")
            elif event == "preset":
                day.write_preset("Web", "day 1, changed at noon")
                day.send("--showAndReload")
                log("burst %d: the web preset changed and reloaded" % b)
            time.sleep(max(0.0, began + (b + 1) * pause - time.time()))
        end = day.idle_status()
        log("end of the day: %d MB resident, %d threads, %d descriptors, %d MB of it lazily freed" % end)
        faults = day.account()
        day.send("--shutdown", wait_for_end=True)
        day.start()
        again = day.idle_status()
        log("next start, the finished list read back: %d MB resident, %d threads, %d descriptors, %d MB of it lazily freed" % again)
        day.send("--shutdown", wait_for_end=True)
        print("colour-server day: %d pictures over %.0f minutes; resident memory fresh %d MB, end of day %d MB "
              "(%+d MB; %+d MB without the lazily freed pages), next start %d MB (%+d MB); threads %d / %d / %d; "
              "descriptors %d / %d / %d"
              % (PICTURES, MINUTES, fresh[0], end[0], end[0] - fresh[0], end[0] - end[3] - fresh[0] + fresh[3],
                 again[0], again[0] - fresh[0], fresh[1], end[1], again[1], fresh[2], end[2], again[2]))
        for fault in faults:
            print("FAULT:", fault)
        if faults:
            print("log and output kept in", work)
            return 1
        print("no picture lost, doubled or left; every bad one has its reason")
        if os.environ.get("QV_DAY_KEEP") != "1":
            shutil.rmtree(work, ignore_errors=True)
        return 0
    finally:
        if day.process:
            day.kill()


if __name__ == "__main__":
    sys.exit(main())
