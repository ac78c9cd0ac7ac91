#!/usr/bin/env python3
"""Peak memory of the bridge while a client writes 100 MB of lines and never
reads the answers. Prints the bytes the bridge accepted and its peak resident
set (VmHWM) for three kinds of input: requests that each get an answer (the
answers fill the unread output pipe, so the bridge stops reading),
notifications that get none (the bridge reads everything), and one endless
line without a line feed.

    [BRIDGE_BENCH_MB=100] bench/bridge_stdin_memory.py [path/to/mivato-mcp]   (default build/bin/mivato-mcp)
"""
import json
import os
import select
import subprocess
import sys
import tempfile
import time

TOTAL = int(os.environ.get("BRIDGE_BENCH_MB", "100")) * 1000 * 1000
STALL_SECONDS = 3.0


def status_kib(pid, field):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith(field + ":"):
                return int(line.split()[1])
    return 0


def run(bridge, chunk):
    with tempfile.TemporaryDirectory() as home:
        env = dict(os.environ, HOME=home, XDG_DATA_HOME=os.path.join(home, "data"))
        child = subprocess.Popen([bridge], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                 stderr=subprocess.DEVNULL, env=env)
        os.set_blocking(child.stdin.fileno(), False)
        written = 0
        last_progress = time.monotonic()
        start_kib = status_kib(child.pid, "VmRSS")
        while written < TOTAL and time.monotonic() - last_progress < STALL_SECONDS:
            select.select([], [child.stdin.fileno()], [], 0.1)
            try:
                # The input is the chunk repeated; go on where the last write stopped.
                offset = written % len(chunk)
                count = os.write(child.stdin.fileno(), chunk[offset : offset + TOTAL - written])
            except BlockingIOError:
                continue
            if count > 0:
                written += count
                last_progress = time.monotonic()
        time.sleep(0.5)  # let the reader take what it will
        peak_kib = status_kib(child.pid, "VmHWM")
        child.kill()
        child.wait()
        return written, start_kib, peak_kib


def main():
    bridge = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(__file__), "..", "build", "bin", "mivato-mcp")
    def lines(message):
        line = (json.dumps(message) + "\n").encode()
        return line * ((1 << 20) // len(line))

    cases = {
        "answered requests (ping)": lines({"jsonrpc": "2.0", "id": 1, "method": "ping"}),
        "notifications (no answer)": lines(
            {"jsonrpc": "2.0", "method": "notifications/initialized", "params": {"padding": "x" * 200}}),
        "one endless line": b" " * (1 << 20),
    }
    for name, chunk in cases.items():
        written, start_kib, peak_kib = run(bridge, chunk)
        print(f"{name:28} accepted {written / 1e6:7.1f} MB of {TOTAL / 1e6:.0f} MB; "
              f"RSS at start {start_kib / 1024:6.1f} MiB, peak {peak_kib / 1024:6.1f} MiB")


if __name__ == "__main__":
    main()
