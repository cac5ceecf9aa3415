#!/usr/bin/env python3
"""Prints the start folder (working directory) of a Windows shortcut (.lnk)."""
import struct
import sys

data = open(sys.argv[1], 'rb').read()
flags = struct.unpack_from('<I', data, 0x14)[0]
at = 0x4C
if flags & 0x01:  # a target ID list
    at += 2 + struct.unpack_from('<H', data, at)[0]
if flags & 0x02:  # link info
    at += struct.unpack_from('<I', data, at)[0]
unicode = flags & 0x80
for bit in (0x04, 0x08, 0x10):  # name, relative path, working folder, in this order
    if not flags & bit:
        continue
    count = struct.unpack_from('<H', data, at)[0]
    at += 2
    size = count * (2 if unicode else 1)
    text = data[at:at + size].decode('utf-16-le' if unicode else 'latin-1')
    at += size
    if bit == 0x10:
        print(text)
        sys.exit(0)
sys.exit('the shortcut names no start folder')
