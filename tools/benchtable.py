#!/usr/bin/env python3
"""Runs the benchmarks behind every speed the project promises and prints one table: our
figure (median and minimum of the repetitions, and how many there were), the processor
time beside the wall clock where a row prints both, the peer's or the floor's, their ratio
(higher is better for us), the goal and whether it is met, and for the flush rows their
ratio to a memcpy floor beside. Every benchmark runs against an X server of the table's own,
so the frame and flush rows time the whole way to a screen.

Usage: benchtable.py BUILD_DIR [REPETITIONS]
       benchtable.py --targets   (the benchmark targets the table reads)
"""
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time

TICK_MS = 1000.0 / 60.0

# Every benchmark executable the table reads (`./run bench` builds these targets).
BENCHMARKS = """zanapi_crypto_bench chess_bench bench_allocator zanapi_list_bench zanapi_http_bench zanapi_image_bench
    bench_sprites bench_window reversi_bench checkers_bench chinese_bench rummysquares_bench mancala_bench
    pachisi_bench master_bench dominoes_bench backgammon_bench bench_savedgames bumper_bench veriru_bench
    doublecross_bench yacht_bench battle_bench zadivuvez_bench mahjong_bench hearts_bench videopoker_bench
    anagrams_bench ravuro_bench doublecross_table_bench zadiroom_bench bench_characters bench_mainscreen
    bench_scene hall_tables_bench sampler_rooms_bench""".split()


class PrivateDisplay:
    """An X server of the table's own (Xvfb, its number chosen by the server), so that the
    frame and flush rows time the whole way to a screen whatever DISPLAY says; stopped at the
    end. Its second screen is the flush floor's bare X client's (bench/x_client_floor.h), so
    that its window and the program's cover nothing of each other. env() is the environment
    the benchmarks run in."""

    def __enter__(self):
        self.server = None
        read, write = os.pipe()
        try:
            self.server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1024x768x24",
                                            "-screen", "1", "1024x768x24", "-nolisten", "tcp"], pass_fds=(write,), stdin=subprocess.DEVNULL,
                                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        except OSError:
            self.server = None
        os.close(write)
        number = b""
        if self.server:
            with os.fdopen(read, "rb") as answer:
                number = answer.readline().strip()
        else:
            os.close(read)
        if not number:
            self.__exit__(None, None, None)
            raise SystemExit("benchtable: no Xvfb for the frame rows (./run bench installs it)")
        self.display = ":" + number.decode()
        return self

    def env(self):
        env = dict(os.environ, DISPLAY=self.display, SDL_VIDEODRIVER="x11", SDL_AUDIODRIVER="dummy")
        env.pop("WAYLAND_DISPLAY", None)
        env.pop("XAUTHORITY", None)
        return env

    def __exit__(self, *_):
        if self.server:
            self.server.terminate()
            try:
                self.server.wait(10)
            except subprocess.TimeoutExpired:
                self.server.kill()
                self.server.wait()


SCREEN = None  # the PrivateDisplay while the table runs


def find(build, executable):
    for folder, _, files in os.walk(build):
        if executable in files:
            path = os.path.join(folder, executable)
            if os.access(path, os.X_OK):
                return path
    return None


def run(build, executable, repetitions, pattern=None):
    """Each benchmark's repetitions: name -> list of result dicts."""
    assert executable in BENCHMARKS, f"{executable} is read but not in BENCHMARKS, so ./run bench does not build it"
    path = find(build, executable)
    if not path:
        print(f"  (missing {executable})", file=sys.stderr)
        return {}
    command = [path, "--benchmark_format=json", f"--benchmark_repetitions={repetitions}"]
    if pattern:
        command.append(f"--benchmark_filter={pattern}")
    done = subprocess.run(command, capture_output=True, text=True, cwd=os.path.dirname(path),
                          env=SCREEN.env() if SCREEN else None)
    try:
        results = json.loads(done.stdout)["benchmarks"]
    except (ValueError, KeyError):
        print(f"  ({executable} gave no results: {done.stderr.strip()[:200]})", file=sys.stderr)
        return {}
    runs = {}
    for b in results:
        if b.get("run_type", "iteration") == "iteration":
            runs.setdefault(b.get("run_name", b["name"]), []).append(b)
    return runs


def values(samples, key):
    return [s[key] for s in samples if key in s and s[key] is not None]


def slowest_per_repetition(runs, figure):
    """One sample a repetition: the slowest case's figure in it (figure: samples -> list)."""
    lists = [figure(s) for s in runs.values()]
    lists = [x for x in lists if x]
    if not lists:
        return []
    return [max(x[i] for x in lists) for i in range(min(len(x) for x in lists))]


FIRST_FRAME = b"First frame copied to the window."


def first_frame_seconds(command, env, cwd, timeout=120):
    """Seconds from starting `command` to the program's trace of its first frame; None when
    it never came. The program is ended at once after."""
    start = time.monotonic()
    process = subprocess.Popen(command, env=env, cwd=cwd, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                               stderr=subprocess.PIPE)
    timer = threading.Timer(timeout, process.kill)
    timer.start()
    seconds = None
    try:
        for line in process.stderr:
            if FIRST_FRAME in line:
                seconds = time.monotonic() - start
                break
    finally:
        timer.cancel()
        process.terminate()
        try:
            process.wait(10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
        process.stderr.close()
    return seconds


def start_samples(root, rounds):
    """`./run gamehall` and the program alone, started the same way (headless, a C: folder of
    their own), each to its first frame, in turns; gives (ours, alone) in milliseconds."""
    program = os.path.join(root, "build", "Board", "Gamehall")
    if not os.access(program, os.X_OK):
        return [], []
    folder = tempfile.mkdtemp(prefix="benchtable-start-")
    try:
        c_drive = os.path.join(folder, "c")
        env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy", VOK_DEBUG_OUTPUT="1",
                   VOK_C_DRIVE=c_drive, VOK_LOCK_DIR=os.path.join(folder, "locks"))
        env.pop("VOK_DRIVES", None)
        run = [os.path.join(root, "run"), "gamehall"]
        # The first start installs the program folder; the timed ones find nothing changed.
        if first_frame_seconds(run, env, root) is None:
            return [], []
        alone_env = dict(env, VOK_DRIVES="D=cdrom:" + os.path.join(root, "build", "disc", "cd"),
                         VOK_MODULE_FILE=os.path.join(c_drive, "Gamehall", "Gamehall.exe"))
        ours, alone = [], []
        for r in range(rounds):
            pair = [(run, env, ours), ([program], alone_env, alone)]
            for command, environment, into in (pair if r % 2 == 0 else reversed(pair)):
                seconds = first_frame_seconds(command, environment, root)
                if seconds is not None:
                    into.append(seconds * 1e3)
        return ours, alone
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def number(value, unit):
    if value is None:
        return "-"
    if unit == "B/s":
        return f"{value / 1e6:.0f} MB/s"
    if unit == "ms":
        if value < 1e-4:
            return f"{value * 1e6:.1f} ns"
        return f"{value:.2f} ms" if value >= 0.1 else f"{value * 1e3:.1f} us"
    if unit == "us":
        return f"{value:.1f} us"
    if unit == "/s":
        return f"{value / 1e6:.2f} M/s"
    if unit == "MP/s":
        return f"{value:.0f} MP/s"
    return f"{value:.2f}"


class Table:
    def __init__(self):
        self.rows = []

    def add(self, name, samples, unit, peer=None, ratios=None, goal=None, higher=True, cpu=None, memcpy=None):
        """samples: our figures (wall clock for times); ratios: our figure over the peer's per
        repetition (higher is better); goal: the ratio's floor, or for a time without a peer
        its ceiling; cpu: the same times in processor time, where the row prints both;
        memcpy: a second ratio, to a memcpy floor, where the peer is another."""
        if not samples:
            return
        median, least = statistics.median(samples), min(samples)
        ratio = statistics.median(ratios) if ratios else None
        if goal is None:
            met = ""
        elif ratio is not None:
            met = "yes" if ratio >= goal else "no"
        else:
            met = "yes" if median <= goal else "no"
        goal_text = "" if goal is None else (f">= {goal:.3g}" if ratio is not None else f"<= {number(goal, unit)}")
        self.rows.append((name, number(median, unit), number(least, unit),
                          number(statistics.median(cpu), unit) if cpu else "", str(len(samples)), number(peer, unit),
                          "-" if ratio is None else f"{ratio:.2f}", goal_text, met,
                          f"{statistics.median(memcpy):.2f}" if memcpy else ""))

    def print(self):
        header = ("benchmark", "median", "min", "cpu", "n", "peer", "ratio", "goal", "met", "/memcpy")
        widths = [max(len(str(r[i])) for r in self.rows + [header]) for i in range(len(header))]
        line = lambda r: "  ".join(str(r[i]).ljust(widths[i]) if i == 0 else str(r[i]).rjust(widths[i])
                                   for i in range(len(header)))
        print(line(header))
        print("  ".join("-" * w for w in widths))
        for r in self.rows:
            print(line(r))
        met = sum(1 for r in self.rows if r[8] == "yes")
        goals = sum(1 for r in self.rows if r[8])
        print(f"{met} of {goals} goals met; n samples a row, the ratio their median; cpu: the median in processor "
              f"time of this program (the X server's share not in it); /memcpy: a flush row's ratio to the memcpy floor.")


def time_ms(samples, key="real_time"):
    scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}
    return [s[key] * scale.get(s.get("time_unit", "ns"), 1e-6) for s in samples]


def cpu_ms(samples):
    return time_ms(samples, "cpu_time")


def slowest(runs, prefix, figure=time_ms):
    """One sample a repetition: the slowest of the cases whose name starts with prefix."""
    return slowest_per_repetition({k: v for k, v in runs.items() if k.startswith(prefix)}, figure)


def add_games(t, build, repetitions, mancala):
    """The computer players and the per-frame steps of the games and the samples not in the
    rows above, each against the tick (16.7 ms)."""
    def tick(label, samples, cpu=None):
        t.add(label, samples, "ms", goal=TICK_MS, higher=False, cpu=cpu)

    def frame(label, samples):
        """A frame row: wall clock and processor time of its benchmark's frames."""
        tick(label, time_ms(samples), cpu_ms(samples))

    tick("Mancala expert move on the long-chains position", time_ms(mancala.get("ExpertOnLongChains", [])))
    yacht = run(build, "yacht_bench", repetitions)
    tick("Yacht computer decision, mean over all rolls (slowest skill)",
         slowest(yacht, "AllRolls", lambda s: [x / (3 * 7776) for x in time_ms(s)]))
    tick("Yacht computer decision, worst single decision (slowest skill, fastest of its passes, processor time)",
         slowest(yacht, "WorstDecision", lambda s: [x / 1e3 for x in values(s, "worst_us")]))
    battle = run(build, "battle_bench", repetitions, "BM_BattleChooseTargets")
    tick("Battling Ships salvo choice (slowest skill)", slowest(battle, "BM_BattleChooseTargets"))
    zadi = run(build, "zadivuvez_bench", repetitions)
    # The worst of many in processor time: the wall clock's worst on a loaded machine is a
    # preemption of the benchmark.
    tick("Zadi Vuvez computer's word search, worst of 10,000 rolls (slowest card, processor time)",
         slowest(zadi, "BuildWords", lambda s: values(s, "worst_cpu_ms")))
    tick("Zadi Vuvez computer's word search, mean of 10,000 rolls (slowest card)",
         slowest(zadi, "BuildWords", lambda s: values(s, "mean_ms")))
    cross = run(build, "doublecross_bench", repetitions, "ComputerTurn")
    tick("Double Cross computer turn, longest step (slowest skill, processor time)",
         slowest(cross, "ComputerTurn", lambda s: values(s, "worst_step_cpu_ms")))
    mahjong = run(build, "mahjong_bench", repetitions)
    for name, label in (("BM_CountAvailableMatches", "Var Urar Ezuze pair count on a full deal"),
                        ("BM_HintOnFullDeal", "Var Urar Ezuze hint on a full deal"),
                        ("BM_Refresh144Actors", "Var Urar Ezuze frame: 144 tile actors refreshed"),
                        ("BM_GravityAnyMovesLeftFull", "Reroror Ezoza moves-left search, full board"),
                        ("BM_GravityAnyMovesLeftNone", "Reroror Ezoza moves-left search, no move left"),
                        ("BM_GravityRemovalStepWithFades", "Reroror Ezoza frame: a removal step with fades")):
        tick(label, time_ms(mahjong.get(name, [])))
    hearts = run(build, "hearts_bench", repetitions)
    tick("Hearts pass choice (slowest skill)", slowest(hearts, "BM_ChoosePass"))
    tick("Hearts card choice (slowest skill)", slowest(hearts, "BM_ChooseCard"))
    poker = run(build, "videopoker_bench", repetitions)
    tick("Video Poker evaluator, one hand (slowest machine)",
         slowest(poker, "EvaluateEveryHand", lambda s: [1e3 / x for x in values(s, "hands/s") if x]))
    tick("Video Poker adviser, one run (slowest machine)", slowest(poker, "Advise/"))
    anagrams = run(build, "anagrams_bench", repetitions)
    tick("Anagrams new puzzle's word list (with obscure words)", time_ms(anagrams.get("WithObscure", [])))
    frame("Anagrams frame: the room's tick with every figure busy", anagrams.get("RoomTick", []))
    ravuro = run(build, "ravuro_bench", repetitions)
    tick("Ravuro Zuziv flight precalculation over 71 aims (worst board)", slowest(ravuro, "PreCalcAllAims"))
    frame("Ravuro Zuziv frame: a board of fading pieces", ravuro.get("TickWithFadingPieces", []))
    frame("Ravuro Zuziv frame: two boards, both shots in flight", ravuro.get("TwoBoardTickWithBothShotsInFlight", []))
    table = run(build, "doublecross_table_bench", repetitions)
    frame("Double Cross frame: a coloured bomb's blast", table.get("BM_BlastFrame", []))
    frame("Double Cross frame: an idle table", table.get("BM_IdleTick", []))
    room = run(build, "zadiroom_bench", repetitions)
    for name, label in (("BM_CupTick", "Zadi Vuvez frame: the shaking cup"),
                        ("BM_ClockTick", "Zadi Vuvez frame: the running clock"),
                        ("BM_PausedTick", "Zadi Vuvez frame: a paused table")):
        frame(label, room.get(name, []))
    # The tables without a table benchmark of their own, opened from the main screen and settled.
    tables = run(build, "hall_tables_bench", repetitions)
    for name, label in (("backgammon", "Backgammon"), ("battleships", "Battling Ships"), ("bumper", "Bumper"),
                        ("checkers", "Checkers"), ("chess", "Chess"), ("chinese", "Chinese Checkers"),
                        ("dominoes", "Dominoes"), ("mancala", "Mancala"), ("master", "Master Match"),
                        ("pachisi", "Pachisi"), ("reversi", "Reversi"), ("rummysquares", "Rummy Squares"),
                        ("veriru", "Veriru"), ("yacht", "Yacht")):
        frame(f"{label} frame: the opened table, settled", tables.get(f"BM_TableTick/{name}", []))
        # A fixed count of frames: the run's name has it appended.
        busy = next((v for k, v in tables.items() if k.startswith(f"BM_BusyTableTick/{name}/")), [])
        tick(f"{label} frame: computers on every seat, a move animated (median frame that redraws)",
             [x / 1e3 for x in values(busy, "busy_median_us")], [x / 1e3 for x in values(busy, "busy_cpu_median_us")])
    samples = run(build, "sampler_rooms_bench", repetitions)
    frame("Hearts frame: the table as entered, settled", samples.get("BM_HeartsTick", []))
    frame("Video Poker frame: the first machine as entered, settled", samples.get("BM_VideoPokerTick", []))
    characters = run(build, "bench_characters", repetitions, "TickWithSixCharacters")
    tick("opponents' scripts: one tick of six seated characters between steps (each checks its wake-up tick)",
         time_ms(characters.get("TickWithSixCharacters", [])))
    screen = run(build, "bench_mainscreen", repetitions)
    tick("Gamehall frame: the main screen signed in", slowest(screen, "BM_MainScreenTick"),
         slowest(screen, "BM_MainScreenTick", cpu_ms))
    scene = run(build, "bench_scene", repetitions)
    frame("frame of 200 moving sprites, flushed", scene.get("BM_Tick200MovingSprites", []))


def main():
    if sys.argv[1:] == ["--targets"]:
        print(" ".join(BENCHMARKS))
        return
    build = sys.argv[1]
    repetitions = int(sys.argv[2]) if len(sys.argv) > 2 else 3
    global SCREEN
    with PrivateDisplay() as SCREEN:
        table(build, repetitions)


def table(build, repetitions):
    load = os.getloadavg()
    t = Table()

    crypto = run(build, "zanapi_crypto_bench", repetitions)
    for name, label, goal in (("BM_MD5", "MD5 / openssl speed md5", 0.8),
                              ("BM_BlowfishEncryptBuffer", "Blowfish CBC / openssl bf-cbc", 0.9)):
        s = crypto.get(name, [])
        t.add(label, values(s, "bytes_per_second"), "B/s", ratios=values(s, "vs_openssl"), goal=goal)
    for bits in (1024, 2048):
        s = crypto.get(f"BM_ModExp/{bits}", [])
        gmp = values(s, "gmp_ms")
        t.add(f"modular power {bits} bits / GMP mpz_powm", time_ms(s), "ms", peer=statistics.median(gmp) if gmp else None,
              ratios=values(s, "vs_gmp"), goal=0.5, higher=False)

    chess = run(build, "chess_bench", repetitions, "BM_PerftRatioToReference|BM_EngineMoveAtLevel")
    s = next((v for k, v in chess.items() if k.startswith("BM_PerftRatioToReference")), [])
    t.add("chess perft 5 / stockfish go perft", values(s, "ours_nodes_per_second"), "/s",
          peer=statistics.median(values(s, "reference_nodes_per_second")) if s else None,
          ratios=values(s, "ratio"), goal=0.5)

    alloc = run(build, "bench_allocator", repetitions, "BlockAllocVsMalloc")
    for size in (16, 96, 200, 1024):
        s = alloc.get(f"BlockAllocVsMalloc/{size}", [])
        m = values(s, "malloc_per_second")
        t.add(f"block allocator {size} B / glibc malloc (interleaved)", values(s, "ours_per_second"), "/s",
              peer=statistics.median(m) if m else None, ratios=values(s, "vs_malloc"), goal=1.0)

    # Each memcpy floor is the best standalone copy of the same bytes, taken around its row
    # (bench/memcpy_floor.h); the ratio is the floor over the row's best time.
    sprites = run(build, "bench_sprites", repetitions)
    cel = 256 * 256
    for name, label, goal, pixels in (("BM_BlitOpaque", "opaque blit / memcpy", 0.5, cel),
                                      ("BM_BlitBlended", "blended blit / memcpy", 0.25, cel),
                                      ("BM_BlitBlended100", "blended blit at view alpha 100 / memcpy", 0.25, cel),
                                      ("BM_BlitScaled", "scaled blit / memcpy", 0.5, 4 * cel)):
        s = sprites.get(name, [])
        floor = values(s, "floor_us")
        t.add(label, values(s, "MP/s"), "MP/s", peer=pixels / statistics.median(floor) if floor else None,
              ratios=values(s, "vs_memcpy"), goal=goal)
    # What copying the same bytes row by row, as a blit writes them, gets of the one memcpy.
    s = sprites.get("BM_MemcpyByRows", [])
    t.add("memcpy of a cel's 256 rows one by one / memcpy", values(s, "vs_memcpy"), "", ratios=values(s, "vs_memcpy"))
    # The flush's floor is a bare X client's whole frame (fill, XShmPutImage, XSync) on the
    # same server, sampled around and between the flushes (bench/x_client_floor.h); the goal,
    # best against best: the full flush within 15 % of it.
    window = run(build, "bench_window", repetitions)
    for name, label, goal in (("Flush/full_640x480", "full 640 x 480 flush with its present / bare X client's frame",
                               1 / 1.15),
                              ("Flush/rects_30", "30-rectangle flush with its present / bare X client's frame", None)):
        s = window.get(name, [])
        floor = values(s, "x_client_us")
        if s and not all(values(s, "x_client_own_screen")):
            print(f"  ({name}: the bare X client had no screen of its own)", file=sys.stderr)
        t.add(label, time_ms(s), "ms", peer=statistics.median(floor) / 1e3 if floor else None,
              ratios=values(s, "vs_x_client"), goal=goal, higher=False, cpu=cpu_ms(s),
              memcpy=values(s, "vs_memcpy"))

    lists = run(build, "zanapi_list_bench", repetitions)
    for arg, label in ((1, "10,000 sorted list inserts"), (2, "10,000 list inserts at the front")):
        t.add(label, time_ms(lists.get(f"Inserts/{arg}", [])), "ms", goal=15.0 if arg == 1 else None, higher=False)

    http = run(build, "zanapi_http_bench", repetitions)
    ours = next((v for k, v in http.items() if k.startswith("BM_HTTPGetOp/select:0")), [])
    curl = next((v for k, v in http.items() if k.startswith("BM_Curl")), [])
    o, c = values(ours, "MB/s"), values(curl, "MB/s")
    if o and c:
        t.add("HTTP download / curl", [x * 1e6 for x in o], "B/s", peer=statistics.median(c) * 1e6,
              ratios=[a / statistics.median(c) for a in o])

    images = run(build, "zanapi_image_bench", repetitions)
    labels = {"BM_GifDecode": "GIF decoding, {} / Pillow (palette kept)", "BM_BmpDecode": "BMP decoding, {} / Pillow"}
    for name, s in images.items():
        pillow = values(s, "PillowMPix/s")
        kind, case = name.split("/")[:2]
        if values(s, "ratio") and kind in labels:
            t.add(labels[kind].format(case), [x * 1e6 for x in values(s, "MPix/s")], "/s",
                  peer=statistics.median(pillow) * 1e6 if pillow else None, ratios=values(s, "ratio"))

    # Each game's computer move against the 16.7 ms tick.
    mancala = {}
    for level in range(3):
        s = next((v for k, v in chess.items() if k.startswith(f"BM_EngineMoveAtLevel/{level}")), [])
        # The worst case, level 2, has its processor time beside it, as the other worst cases.
        t.add(f"chess move at level {level}", time_ms(s), "ms", goal=TICK_MS, higher=False,
              cpu=cpu_ms(s) if level == 2 else None)
    # The search keeps the window painted by pumping as it goes: its longest wait, in
    # processor time (the wall clock's longest on a loaded machine is a preemption).
    s = next((v for k, v in chess.items() if k.startswith("BM_EngineMoveAtLevel/2")), [])
    t.add("chess move at level 2: longest wait between message pumps (processor time)",
          values(s, "longest_pump_gap_ms"), "ms",
          goal=TICK_MS, higher=False)
    reversi = run(build, "reversi_bench", repetitions)
    t.add("Reversi expert move (slowest position)", slowest_per_repetition(reversi, time_ms), "ms", goal=TICK_MS,
          higher=False)
    # A mean's row has its worst beside it, the worst in processor time (the wall clock's
    # worst on a loaded machine is a preemption).
    for executable, rows in (("checkers_bench", (("Checkers move, mean (slowest level)", "mean_ms"),
                                                 ("Checkers move, worst (slowest level, processor time)", "worst_cpu_ms"))),
                             ("chinese_bench", (("Chinese Checkers expert move, worst (slowest skill, processor time)",
                                                "worst_cpu_ms"),)),
                             ("rummysquares_bench", (("Rummy Squares play, mean (slowest skill)", "mean_ms"),
                                                     ("Rummy Squares play, worst (slowest skill, processor time)",
                                                      "worst_cpu_ms"))),
                             ("mancala_bench", (("Mancala expert move in whole games (slowest, processor time)",
                                                 "slowest_cpu_ms"),))):
        runs = run(build, executable, repetitions)
        if executable == "mancala_bench":
            mancala = runs
        for label, key in rows:
            t.add(label, slowest_per_repetition(runs, lambda s, key=key: values(s, key)), "ms", goal=TICK_MS,
                  higher=False)
    veriru = run(build, "veriru_bench", repetitions, "BM_VeriruThinkOneCall")
    t.add("Veriru computer's think, one call (slowest level)", slowest_per_repetition(veriru, time_ms), "ms",
          goal=TICK_MS, higher=False)
    for executable, label in (("pachisi_bench", "Pachisi move"), ("master_bench", "Master Match expert guess"),
                              ("bumper_bench", "Bumper move"), ("backgammon_bench", "Backgammon move")):
        runs = run(build, executable, repetitions)
        cases = {k: s for k, s in runs.items() if "Headless" not in k and "Whole" not in k}
        t.add(f"{label} (slowest case)", slowest_per_repetition(cases, time_ms), "ms", goal=TICK_MS, higher=False)
    dominoes = run(build, "dominoes_bench", repetitions)
    t.add("Dominoes choice on a mid-game hand (slowest skill)", slowest(dominoes, "BM_DominoesFivesChoice"), "ms",
          goal=TICK_MS, higher=False)
    t.add("Dominoes shuffle and spread of the pick pile", time_ms(dominoes.get("BM_DominoesShuffleAndSpread", [])),
          "ms", goal=TICK_MS, higher=False)

    add_games(t, build, repetitions, mancala)

    saves = run(build, "bench_savedgames", repetitions)
    for name, label in (("RestoreListOf100Saves", "restore list of 100 saves"),
                        ("StatisticsPlayersOf100Files", "statistics of 100 player files")):
        t.add(label, time_ms(saves.get(name, [])), "ms", higher=False)

    # The start: ./run's own checks with nothing changed, on top of the program's start, at
    # the load of the moment (printed with the row).
    ours, alone = start_samples(os.path.dirname(os.path.abspath(build)), max(repetitions, 5))
    if ours and alone:
        pairs = list(zip(ours, alone))
        t.add(f"./run gamehall to its first frame, beyond the program alone (load {os.getloadavg()[0]:.0f})",
              [a - b for a, b in pairs], "ms", peer=statistics.median(alone), goal=250.0, higher=False)
    else:
        print("  (the start row needs build/ built: ./run gamehall once)", file=sys.stderr)

    t.print()
    print(f"load average {load[0]:.1f} (1 min) and {load[1]:.1f} (5 min) as the table began, "
          f"{os.getloadavg()[0]:.1f} and {os.getloadavg()[1]:.1f} at its end.")


if __name__ == "__main__":
    main()
