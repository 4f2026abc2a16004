#!/usr/bin/env python3
"""Stands in for amberstrand-daemon in the client tests: takes connections on
<data folder>/nimbrel.sock (the folder of its -d option) and never answers, as
a daemon that hangs would. It runs until it is killed."""
import os
import signal
import socket
import sys


def main():
    data = sys.argv[sys.argv.index("-d") + 1]
    os.makedirs(data, exist_ok=True)
    try:
        os.unlink(os.path.join(data, "nimbrel.sock"))
    except FileNotFoundError:
        pass
    # Through the open folder: the path may be longer than a socket address.
    folder = os.open(data, os.O_PATH | os.O_DIRECTORY)
    listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    listener.bind("/proc/self/fd/%d/nimbrel.sock" % folder)
    # Never accepted: the system completes the connects up to this many.
    listener.listen(128)
    while True:
        signal.pause()


main()
