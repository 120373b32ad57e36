#!/usr/bin/env python3
"""Writes the hostile inputs of the measurements into the folder given.

    gen.py OUT_DIR

Each input is a few kilobytes to 50 MB on disk; big.cat is a sparse file of 2 GiB whose member
is all zeros (it takes almost no disk space until it is extracted).
"""
import os
import struct
import sys


def write(out, path, data):
    full = os.path.join(out, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, 'wb') as f:
        f.write(data)


def theater(out, name, types, targets):
    """An installation holding one theater "H" with the given types and targets files."""
    write(out, f'{name}/Terrain/H/H.ini',
          b'[Terrain]\r\nTerrainFullName=H\r\nTargetFile=H_Targets.ini\r\n')
    write(out, f'{name}/Terrain/H/H_types.INI', types)
    write(out, f'{name}/Terrain/H/H_Targets.ini', targets)


def main():
    if len(sys.argv) != 2:
        sys.exit('usage: gen.py OUT_DIR')
    out = sys.argv[1]

    # Squadron lists of N times CR LF "[" and one "]" at the end: section names that overlap.
    for kb in (12, 48):
        n = kb * 1024 // 3
        write(out, f'sq{kb}/PilotData/SquadronList.ini', b'\r\n[' * n + b']')

    # A theater with one area of 50,000 targets followed by 200 copies of its header.
    body = b''.join(b'Target[%03d].Type=T\r\n' % i for i in range(1, 50001))
    theater(out, 'copies', b'[TargetType001]\r\nName=T\r\nTargetType=TOWER\r\n',
            b'[TargetArea001]\r\n' + body + b'\r\n[TargetArea001]' * 200 + b'\r\n')

    # A theater with 40,000 distinct target categories.
    types = b''.join(b'[TargetType%d]\r\nName=T%d\r\nTargetType=CATEGORY_%d\r\n\r\n' % (i, i, i)
                     for i in range(40000))
    theater(out, 'categories', types, b'[TargetArea001]\r\nTarget[001].Type=T1\r\n')

    # A mission of 50 MB of one repeated empty section header.
    header = b'[AircraftMission001]\r\n'
    write(out, 'mission50.msn', header * (50 * 1024 * 1024 // len(header)))

    # Options with 40,000 custom categories, and options with one long line of "[".
    write(out, 'opts40k/options.ini',
          b'[GeneralOptions]\r\nlanguage=x\r\n\r\n[CustomTargetTypes]\r\n' +
          b''.join(b'CAT_%d=0\r\n' % i for i in range(40000)))
    write(out, 'optsbrackets/options.ini',
          b'[GeneralOptions]\r\nlanguage=x\r\n' + b'[' * 200000 + b'\r\n' + b'a' * 1000000 + b']')

    # An archive with one member of 2 GiB (sparse).
    with open(os.path.join(out, 'big.cat'), 'wb') as f:
        name = b'BIG.BIN\0'
        f.write(b'\0' * 16 + struct.pack('<iII', 1, 0, 0) + struct.pack('<II', 40, len(name)) +
                name)
        f.truncate(40 + 2 * 1024 ** 3)


if __name__ == '__main__':
    main()
