#!/usr/bin/env python3
"""Builds the distributions of the sample script and of the end-to-end tests' command lines with
the program of one build tree, and records them or compares them with a stored record: a change
that is meant to leave the program's behaviour alone must leave every byte of them alone.

  compare_distributions.py record  BUILD_DIR RECORD_DIR   writes RECORD_DIR (replacing it)
  compare_distributions.py compare BUILD_DIR RECORD_DIR   exit status 0 when all is the same

Each case lays out its script and sources in a scratch folder (the sources of the tests, byte
for byte, every file dated 2001-05-12 13:15:09 UTC so that the FILE: lines' times stay put),
runs build/bin/halden there with the test's command line, and keeps what the build folder holds,
the exit status and what the program wrote to standard error (the scratch folder's path written
as <work>). The record holds the files, SHA256SUMS over them and runs.txt. The .ins file's bytes
5 to 15 are random on every build and are compared as masked (builder/insfileheader.h).
"""
import hashlib
import os
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
FIXTURES = os.path.join(HERE, "..", "fixtures")
# The scripts the Conjuror and Collect Delphi Files write in their end-to-end tests.
WRITTEN = os.path.join(FIXTURES, "endtoend", "written")
MAY_2001 = 989673309
INS_RANDOM = range(5, 16)
BOUND_SIGNATURE = b"[KVQMZ]\0"
BOUND_RECORD = 276


class Mt19937:
    """std::mt19937, so that the sources are the tests' own fixed-seed bytes."""

    def __init__(self, seed):
        self.state = [seed & 0xFFFFFFFF]
        for i in range(1, 624):
            previous = self.state[-1]
            self.state.append((1812433253 * (previous ^ (previous >> 30)) + i) & 0xFFFFFFFF)
        self.index = 624

    def next(self):
        if self.index == 624:
            for i in range(624):
                y = (self.state[i] & 0x80000000) | (self.state[(i + 1) % 624] & 0x7FFFFFFF)
                self.state[i] = self.state[(i + 397) % 624] ^ (y >> 1) ^ (0x9908B0DF if y & 1 else 0)
            self.index = 0
        y = self.state[self.index]
        self.index += 1
        y ^= y >> 11
        y ^= (y << 7) & 0x9D2C5680
        y ^= (y << 15) & 0xEFC60000
        return y ^ (y >> 18)


def random_bytes(n, seed):
    generator = Mt19937(seed)
    return bytes(generator.next() & 0xFF for _ in range(n))


def text_of(lines):
    return "".join("Line %d of the manual.\r\n" % (i % 97) for i in range(lines)).encode()


def write(folder, name, data):
    path = os.path.join(folder, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as out:
        out.write(data if isinstance(data, bytes) else data.encode("latin-1"))


def script(lines):
    return "".join(line + "\r\n" for line in lines)


def fixture(name):
    def lay_out(folder):
        shutil.copytree(os.path.join(FIXTURES, "endtoend", name), folder, dirs_exist_ok=True)
    return lay_out


def files(entries):
    def lay_out(folder):
        for name, data in entries.items():
            write(folder, name, data)
    return lay_out


def folder_named(name):
    return lambda folder: os.makedirs(os.path.join(folder, name))


def both(*lay_outs):
    def lay_out(folder):
        for each in lay_outs:
            each(folder)
    return lay_out


def sample(build):
    def lay_out(folder):
        shutil.copy(os.path.join(build, "bin", "sample.cfg"), folder)
        shutil.copytree(os.path.join(build, "bin", "sample"), os.path.join(folder, "sample"))
    return lay_out


def cases(build):
    """(name, lay-out, runs): each run is its arguments, with {out} for the build folder's host path."""
    unattended = ["cfg=setup.cfg", "builddir={out}", "type=0", "show=0"]
    one_file = script(['TITLE: "Outputs"', 'FILE: "$DEFAULTDIR$\\APP.000", From="app.dat"'])
    every_mode = {
        "Src/app.bin": random_bytes(60000, 11) + text_of(400),
        "Src/readme.txt": text_of(50),
        "Src/docs/Guide.txt": text_of(900),
        "Src/docs/more/App.bin": random_bytes(3000, 12),
        "Src/extra.dat": b"beside the distribution",
    }
    long_name = "l" * 124 + ".txt"
    yield ("sample", sample(build),
           [["cfg=sample.cfg", "builddir={out}", "type=0", "show=0"]]
           + [["cfg=sample.cfg", "builddir={out}/t%dv%d" % (t, v), "type=%d" % t, "ver=%d" % v, "show=0"]
              for t in range(3) for v in range(3)])
    yield ("everymode", both(fixture("everymode"), files(every_mode), folder_named("Out")),
           [["cfg=C:\\demo.cfg", "builddir=C:\\Out\\m%dv%d" % (m, v), "type=%d" % m, "ver=%d" % v, "disk1=720K"]
            for m in range(3) for v in range(3)])
    yield ("threefiles-long", fixture("threefiles"),
           [["cfg=setup.cfg", "builddir={out}", "type=0", "ver=1", "show=0"]])
    yield ("threefiles-short", fixture("threefiles"), [["setup.cfg", "disks", "{out}"]])
    yield ("threefiles-elsewhere", fixture("threefiles"),
           [["cfg={work}/setup.cfg", "builddir={out}", "type=0", "show=0", "@cwd"]])
    yield ("missingextra", fixture("missingextra"), [unattended])
    yield ("syntaxerror", fixture("syntaxerror"), [unattended])
    yield ("wildcards", files({
        "setup.cfg": script(['TITLE: "Wildcards"',
                             'FILE: "$DEFAULTDIR$\\SETUP.000", From="setup.exe", source="A:\\SETUP.EXE"',
                             'FILE: "$DEFAULTDIR$\\More\\*.*", From="more\\"']),
        "setup.exe": "the plain line's", "more/setup.exe": "the match's", 'more/a"b.txt': "quoted"}), [unattended])
    yield ("shared-matches", files({
        "setup.cfg": script(['TITLE: "Shared"', 'FILE: "$DEFAULTDIR$\\*.*", From="src\\", nozolpak']),
        "src/SUB1/README.TXT": "the readme of SUB1", "src/SUB2/README.TXT": "the readme of SUB2"}),
        [unattended, ["cfg=setup.cfg", "builddir={out}", "type=2", "show=0"]])
    yield ("folder-empty", both(files({"setup.cfg": script(['TITLE: "Folders"',
                                                            'FILE: "$DEFAULTDIR$\\*.txt", From="src\\"'])}),
                                folder_named("src")), [unattended])
    yield ("names", files({
        "setup.cfg": script(['TITLE: "Names"', 'FILE: "$DEFAULTDIR$\\*.txt", From="src\\"']),
        "src/good.txt": "good", "src/" + "k" * 123 + ".txt": "long enough",
        "src/b:c.txt": "left out", "src/a\\b.txt": "left out", "src/\udcff\udcfe.txt": "left out",
        "src/\u0105.txt": "left out", "src/" + long_name: "left out"}), [unattended])
    yield ("remark", files({
        "setup.cfg": script(['TITLE: "Remark"', 'REM logs go to "C:\\temp\\n',
                             'FILE: "$DEFAULTDIR$\\APP.000", From="app.exe"']),
        "app.exe": "the program"}), [unattended])
    yield ("nofrom", files({
        "setup.cfg": script(['TITLE: "No From"', 'FILE: "$DEFAULTDIR$\\APP.000"',
                             'FILE: "$DEFAULTDIR$\\B.000", From="b.dat"']),
        "b.dat": "b"}), [unattended])
    yield ("onefile-rebuilt", files({"setup.cfg": one_file, "app.dat": "the app"}),
           [["cfg=setup.cfg", "builddir={out}", "type=1", "show=0"]] * 2)
    yield ("wizard", both(folder_named("Out"), files({
        "wizard.cfg": open(os.path.join(WRITTEN, "wizard.cfg"), "rb").read(),
        "Src/Setup.exe": random_bytes(40000, 21) + text_of(200), "Src/Read Me First.txt": text_of(30)})),
        [["cfg=C:\\wizard.cfg", "builddir=C:\\Out", "type=0", "ver=1"]])
    yield ("delphi", both(delphi_sources, folder_named("Out")), [["cfg=C:\\shop.cfg", "builddir=C:\\Out", "type=0", "show=0"]])
    # Many small files, each on a FILE: line of its own and all by one wildcard line, in every
    # mode: the containers the workers make ahead and hand back in batches.
    small = {"many/S%04d.TXT" % i: text_of(30 + i % 90) + random_bytes(i % 500, 100 + i) for i in range(600)}
    yield ("manysmall", both(folder_named("out"), files(dict(small, **{
        "lines.cfg": script(['TITLE: "Many small files"'] +
                            ['FILE: "$DEFAULTDIR$\\S%04d.000", From="many\\S%04d.TXT"%s' % (i, i, ", nozolpak" if i % 7 == 3 else "")
                             for i in range(600)]),
        "wildcard.cfg": script(['TITLE: "Many small files"', 'FILE: "$DEFAULTDIR$\\*.*", From="many\\"'])}))),
        [["cfg=%s.cfg" % name, "builddir={out}/%s%d" % (name, mode), "type=%d" % mode, "show=0"]
         for name in ("lines", "wildcard") for mode in range(3)])


def delphi_sources(folder):
    seed = 40
    for name in ["WINDOWS/SYSTEM32/vcl30.dpl", "WINDOWS/SYSTEM32/vclx30.dpl", "WINDOWS/SYSTEM32/vcf132.ocx",
                 "WINDOWS/SYSTEM32/stdvcl32.dll", "WINDOWS/SYSTEM32/idapinst.dll", "WINDOWS/SYSTEM32/COMCTL32.OCX",
                 "App/Shop.exe", "App/Shop.hlp", "Other/extra.ocx"]:
        seed += 1
        write(folder, name, random_bytes(5000, seed) + text_of(40))
    shutil.copy(os.path.join(FIXTURES, "pe", "comctl472.dll"), os.path.join(folder, "WINDOWS/SYSTEM32/comctl32.dll"))
    shutil.copy(os.path.join(WRITTEN, "shop.cfg"), folder)


def date_everything(folder):
    for root, dirs, names in os.walk(folder):
        for name in dirs + names:
            os.utime(os.path.join(root, name), (MAY_2001, MAY_2001), follow_symlinks=False)


def run_case(build, scratch, program, name, lay_out, runs):
    """Lays the case out in scratch/name and runs it: [(arguments, exit status, standard error)]."""
    work = os.path.join(scratch, name)
    os.makedirs(work)
    lay_out(work)
    date_everything(work)
    cwd = os.path.join(scratch, name + "-cwd")
    os.makedirs(cwd)
    environment = {"QT_QPA_PLATFORM": "offscreen", "TZ": "UTC0", "PATH": "/usr/bin:/bin",
                   "HOME": work, "HALDEN_PROFILE": os.path.join(work, "halden.ini"),
                   "HALDEN_DRIVES": "C=" + work, "HALDEN_PROGRAMDIR": program, "TMPDIR": cwd, "WINEPREFIX": os.path.join(work, "no-wine-prefix"),
                   "HALDEN_SYSTEMDIR": "C:\\WINDOWS\\SYSTEM32",
                   "HALDEN_REGISTRY": os.path.join(FIXTURES, "delphicollect", "registry.reg")}
    results = []
    for arguments in runs:
        elsewhere = "@cwd" in arguments
        arguments = [a.format(out=os.path.join(work, "out"), work=work) for a in arguments if a != "@cwd"]
        done = subprocess.run([os.path.join(build, "bin", "halden")] + arguments, cwd=cwd if elsewhere else work,
                              env=environment, stdin=subprocess.DEVNULL, capture_output=True, timeout=120)
        errors = done.stderr.decode("latin-1").replace(work, "<work>")
        errors = "".join(line + "\n" for line in errors.splitlines()
                         if not line.startswith("QStandardPaths") and "plugin" not in line)
        results.append((" ".join(a.replace(work, "<work>") for a in arguments), done.returncode, errors))
    return work, results


def dos_time(seconds):
    """The DOS date and time of a UTC time, as one number that orders as the time does."""
    t = time.gmtime(seconds)
    date = (t.tm_year - 1980) << 9 | t.tm_mon << 5 | t.tm_mday
    return date << 16 | t.tm_hour << 11 | t.tm_min << 5 | t.tm_sec // 2


def mask_bound_times(data, since):
    """Zeroes the time and date of each bound record dated `since` or later: the files the build
    itself wrote into Temp, whose times are the moment of the build."""
    if len(data) < 16 or data[-16:-8] != BOUND_SIGNATURE:
        return
    at = int.from_bytes(data[-8:-4], "little")
    for _ in range(len(data) // BOUND_RECORD):
        if at == 0 or at + BOUND_RECORD > len(data):
            return
        stamp = int.from_bytes(data[at + 12:at + 16], "little") << 16 | int.from_bytes(data[at + 8:at + 12], "little")
        if stamp >= since:
            data[at + 8:at + 16] = bytes(8)
        at = int.from_bytes(data[at:at + 4], "little")


def digest(path, since):
    data = bytearray(open(path, "rb").read())
    if path.lower().endswith(b".ins"):
        for i in INS_RANDOM:
            if i < len(data):
                data[i] = 0
    mask_bound_times(data, since)
    return hashlib.sha256(data).hexdigest()


def build_all(build, scratch, record):
    """Builds every case under scratch and copies the outputs into record: the runs' text."""
    since = dos_time(time.time())
    # The runtime files come from a dated copy of the program folder (the setting ProgramDir).
    program = os.path.join(scratch, "program")
    shutil.copytree(os.path.join(build, "bin"), program, ignore=shutil.ignore_patterns("halden"))
    date_everything(program)
    runs = []
    for name, lay_out, case_runs in cases(build):
        work, results = run_case(build, scratch, program, name, lay_out, case_runs)
        for i, (arguments, status, errors) in enumerate(results):
            runs.append("%s %d: exit %d: %s\n%s" % (name, i, status, arguments,
                                                    "".join("  " + line + "\n" for line in errors.splitlines())))
        for output in ("out", "Out"):
            if os.path.isdir(os.path.join(work, output)):
                shutil.copytree(os.path.join(work, output), os.path.join(record, name), symlinks=True,
                                dirs_exist_ok=True)
    with open(os.path.join(record, "runs.txt"), "w", encoding="latin-1") as out:
        out.write("".join(runs))
    sums = []
    top = os.fsencode(record)
    for root, dirs, names in os.walk(top):
        dirs.sort()
        for name in sorted(names):
            path = os.path.join(root, name)
            relative = os.path.relpath(path, top)
            if relative != b"SHA256SUMS":
                sums.append("%s  %s\n" % (digest(path, since), os.fsdecode(relative)))
    with open(os.path.join(record, "SHA256SUMS"), "w", encoding="utf-8", errors="surrogateescape") as out:
        out.write("".join(sums))


def read_sums(record):
    with open(os.path.join(record, "SHA256SUMS"), encoding="utf-8", errors="surrogateescape") as sums:
        return dict(reversed(line.rstrip("\n").split("  ", 1)) for line in sums)


def main():
    if len(sys.argv) != 4 or sys.argv[1] not in ("record", "compare"):
        sys.exit(__doc__)
    action, build, record = sys.argv[1], os.path.abspath(sys.argv[2]), os.path.abspath(sys.argv[3])
    with tempfile.TemporaryDirectory(prefix="distributions-") as scratch:
        if action == "record":
            shutil.rmtree(record, ignore_errors=True)
            os.makedirs(record)
            build_all(build, os.path.join(scratch, "work"), record)
            print("recorded %d files in %s" % (len(read_sums(record)), record))
            return
        fresh = os.path.join(scratch, "record")
        os.makedirs(fresh)
        build_all(build, os.path.join(scratch, "work"), fresh)
        stored, now = read_sums(record), read_sums(fresh)
        differing = sorted(name for name in stored.keys() | now.keys() if stored.get(name) != now.get(name))
        for name in differing:
            print("%s: %s" % (name, "missing now" if name not in now else "new" if name not in stored else "differs"))
        if "runs.txt" in differing:
            subprocess.run(["diff", os.path.join(record, "runs.txt"), os.path.join(fresh, "runs.txt")])
        print("%d of %d files differ" % (len(differing), len(stored.keys() | now.keys())))
        sys.exit(1 if differing else 0)


if __name__ == "__main__":
    main()
