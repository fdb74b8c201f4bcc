#!/usr/bin/env python3
"""Prints the fields of a Zadi Vuvez state blob (988 bytes) and settings block (140 bytes),
unpacked with struct from their documented layouts, one "name value" a line."""
import struct
import sys

STATE = "<hhh3B3xi4H36h4hHB600s10s10s10s10s10s4B220s4b3x"
SETTINGS = "<4h3Bxh3h3h3h3h3h3h2x3ih3h3h3h55sx"


def text(b):
    return b.split(b"\0")[0].decode()


def main(state_path, settings_path):
    s = struct.unpack(STATE, open(state_path, "rb").read())
    out = [("numPlayers", s[0]), ("curPlayer", s[1]), ("round", s[2]), ("options", s[3:6]),
           ("displayPhase", s[6]), ("scoreCard", s[7:11]), ("catScore", s[11:47]),
           ("total", s[47:51]), ("timeLeft", s[51]), ("turnEnded", s[52]), ("turnWords", text(s[53])),
           ("dieFace", tuple(s[54])), ("dieHome", tuple(s[57])), ("isHuman", s[59:63]),
           ("longWords", tuple(text(s[63][i * 11:i * 11 + 11]) for i in range(20))), ("mostWords", s[64:68])]
    t = struct.unpack(SETTINGS, open(settings_path, "rb").read())
    out += [("scoreCards", t[0:4]), ("settingOptions", t[4:7]), ("players", t[7]), ("soloGames", t[8:11]),
            ("multiGames", t[11:14]), ("winCount", t[14:17]), ("gamesTied", t[17:20]),
            ("highScore", t[20:23]), ("lowScore", t[23:26]), ("scoreSum", t[26:29]), ("mostWordsAll", t[29]),
            ("yachts", t[30:33]), ("bonusWords", t[33:36]), ("bestScorer", t[36:39]),
            ("longest", tuple(text(t[39][i * 11:i * 11 + 11]) for i in range(5)))]
    for name, value in out:
        print(name, value)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
