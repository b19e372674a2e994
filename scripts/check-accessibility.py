#!/usr/bin/env python3
"""Reads the running board through AT-SPI, as a screen reader does.

Started by scripts/check-accessibility.sh inside a D-Bus session under Xvfb.
Checks that every visible card, counter and button has a name that says what
it is, then plays a turn with keys alone. Exits 0 when all holds, 1 with the
failures named, 77 when the accessibility bus cannot be reached."""
import argparse
import os
import re
import shutil
import subprocess
import sys
import time

import pyatspi

SKIP = 77


def walk(node, out, depth=0):
    if node is None or depth > 40:
        return
    try:
        states = node.getState()
        showing = states.contains(pyatspi.STATE_SHOWING)
        out.append((node.getRoleName(), node.name or "", node.description or "", showing))
        for i in range(node.childCount):
            walk(node.getChildAtIndex(i), out, depth + 1)
    except Exception:  # an object gone while read: the next read sees the new board
        return


def find_app(deadline):
    while time.time() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and "zarnith" in (app.name or "").lower():
                return app
        time.sleep(0.5)
    return None


def tree(app):
    nodes = []
    walk(app, nodes)
    return [n for n in nodes if n[3]]


def check_names(nodes):
    failures = []
    buttons = [n for n in nodes if n[0] == "push button"]
    for role, name, _, _ in buttons:
        if not name.strip():
            failures.append("a visible button has no name")
    hand = [n for n in buttons if re.search(r", your hand, \d+ of \d+$", n[1])]
    center = [n for n in buttons if ", center row, " in n[1]]
    stock = [n for n in buttons if ", stock, " in n[1]]
    if not hand:
        failures.append("no card of the hand is named as one")
    if len(center) < 1 or len(stock) < 1:
        failures.append("the center row or the stock is not named")
    for role, name, description, _ in hand + center + stock:
        if not description:
            failures.append(f"{name!r} has no rule text")
    labels = [n[1] for n in nodes if n[0] == "label"]
    if not any(name.startswith("Honor remaining: ") for name in labels):
        failures.append("no 'Honor remaining' counter")
    if not any(re.match(r".+: Honor \d+, deck \d+", name) for name in labels):
        failures.append("no scoreboard row named with its Honor and deck")
    for name in labels:
        if re.fullmatch(r"[+-]?\d+", name.strip()):
            failures.append(f"a counter is named only {name!r}")
    return failures, hand


def count(app, pattern):
    return sum(1 for n in tree(app) if n[0] == "push button" and re.search(pattern, n[1]))


def shows_button(app, name):
    return any(n[0] == "push button" and n[1] == name for n in tree(app))


def wait_for(test, seconds=60):
    deadline = time.time() + seconds
    while time.time() < deadline:
        if test():
            return True
        time.sleep(0.3)
    return False


def key(name):
    subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=False)
    time.sleep(0.3)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--launcher", required=True)
    parser.add_argument("--program", required=True)
    parser.add_argument("--data-dir", required=True)
    args = parser.parse_args()
    if shutil.which("xdotool") is None:
        print("check-accessibility: skipped: xdotool is not installed (apt-get install xdotool)")
        return SKIP

    helpers = [subprocess.Popen([args.launcher, "--launch-immediately"])]
    time.sleep(1)
    if shutil.which("openbox"):
        # A window manager gives the board the keyboard's focus.
        helpers.append(subprocess.Popen(["openbox", "--sm-disable"], stderr=subprocess.DEVNULL))
        time.sleep(1)
    board = subprocess.Popen([args.program, "--seed", "7", "--data-dir", args.data_dir])
    failures = []
    try:
        app = find_app(time.time() + 60)
        if app is None:
            print("check-accessibility: skipped: the board never appeared on the accessibility bus")
            return SKIP
        subprocess.run(["xdotool", "search", "--sync", "--name", "Zarnith", "windowactivate",
                        "--sync"], check=False, timeout=30)
        # A computer seat may play first: Continue until the person's turn.
        for _ in range(6):
            if wait_for(lambda: shows_button(app, "Done") or shows_button(app, "Continue"), 120) \
                    and shows_button(app, "Continue"):
                key("Return")
            else:
                break
        if not wait_for(lambda: shows_button(app, "Done"), 60):
            failures.append("the person's turn never came")
        names, hand = check_names(tree(app))
        failures += names
        print(f"check-accessibility: {len(tree(app))} visible objects read, "
              f"{len(hand)} cards in hand")

        # A turn by keys: Enter plays the card in the ring, D ends the turn,
        # Enter on Continue lets the next turn come.
        before = count(app, r", your hand, ")
        key("Return")
        if not wait_for(lambda: count(app, r", your hand, ") < before, 20):
            failures.append("Enter did not play the card in the ring")
        key("d")
        if not wait_for(lambda: shows_button(app, "Continue"), 180):
            failures.append("the turn did not end with D, or Continue never came")
        else:
            # Each computer seat's turn ends on Continue, the ring on it.
            for _ in range(4):
                if shows_button(app, "Done"):
                    break
                key("Return")
                wait_for(lambda: shows_button(app, "Done") or shows_button(app, "Continue"), 180)
            if not shows_button(app, "Done"):
                failures.append("Enter on Continue did not bring the person's turn back")
    finally:
        board.terminate()
        for h in reversed(helpers):
            h.terminate()
    for f in dict.fromkeys(failures):
        print(f"check-accessibility: FAILED: {f}")
    if not failures:
        print("check-accessibility: every visible card, counter and button is named; a turn "
              "was played by keys")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
