#!/usr/bin/env python3
"""Peak memory of the bridge while a client writes 100 MB of lines and never
reads the answers. Prints the bytes the bridge accepted and its peak resident
set (VmHWM) for two kinds of lines: requests that each get an answer (the
answers fill the unread output pipe, so the bridge stops reading) and
notifications that get none (the bridge reads everything).

    bench/bridge_stdin_memory.py [path/to/mivato-mcp]   (default build/bin/mivato-mcp)
"""
import json
import os
import select
import subprocess
import sys
import tempfile
import time

TOTAL = 100 * 1000 * 1000
STALL_SECONDS = 3.0


def status_kib(pid, field):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith(field + ":"):
                return int(line.split()[1])
    return 0


def run(bridge, line):
    with tempfile.TemporaryDirectory() as home:
        env = dict(os.environ, HOME=home, XDG_DATA_HOME=os.path.join(home, "data"))
        child = subprocess.Popen([bridge], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                 stderr=subprocess.DEVNULL, env=env)
        os.set_blocking(child.stdin.fileno(), False)
        chunk = (line + "\n").encode() * ((1 << 20) // (len(line) + 1) or 1)
        written = 0
        last_progress = time.monotonic()
        start_kib = status_kib(child.pid, "VmRSS")
        while written < TOTAL and time.monotonic() - last_progress < STALL_SECONDS:
            select.select([], [child.stdin.fileno()], [], 0.1)
            try:
                count = os.write(child.stdin.fileno(), chunk[: TOTAL - written])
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
    cases = {
        "answered requests (ping)": json.dumps({"jsonrpc": "2.0", "id": 1, "method": "ping"}),
        "notifications (no answer)": json.dumps(
            {"jsonrpc": "2.0", "method": "notifications/initialized", "params": {"padding": "x" * 200}}),
    }
    for name, line in cases.items():
        written, start_kib, peak_kib = run(bridge, line)
        print(f"{name:28} accepted {written / 1e6:7.1f} MB of {TOTAL / 1e6:.0f} MB; "
              f"RSS at start {start_kib / 1024:6.1f} MiB, peak {peak_kib / 1024:6.1f} MiB")


if __name__ == "__main__":
    main()
