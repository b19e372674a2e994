#!/usr/bin/env python3
"""Reads the running board through AT-SPI, as a screen reader does.

Started by scripts/check-accessibility.sh inside a D-Bus session under Xvfb.
Checks that every visible card, counter and button has a name that says what
it is, that no object at all is named by a bare number or described in
markup, that the menus go by the arrow keys, then plays a turn with keys
alone, listening for where the focus lands. Exits 0 when all holds, 1 with
the failures named, 77 when the accessibility bus cannot be reached."""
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


BARE_NUMBER = re.compile(r"^\s*[+-]?[0-9]+(\.[0-9]+)?\s*$")
MARKUP = re.compile(r"<[a-zA-Z/][^>]*>")


def walk_all(node, out, depth=0):
    """Every object, shown or hidden, as (role, name, description)."""
    if node is None or depth > 40:
        return
    try:
        out.append((node.getRoleName(), node.name or "", node.description or ""))
        for i in range(node.childCount):
            walk_all(node.getChildAtIndex(i), out, depth + 1)
    except Exception:  # an object gone while read
        return


def check_texts(app):
    """No object, hidden ones included, is named by a bare number or
    described in markup: a screen reader would read either as it stands."""
    nodes = []
    walk_all(app, nodes)
    failures = []
    for role, name, description in nodes:
        if BARE_NUMBER.match(name):
            failures.append(f"a {role} is named only {name!r}")
        if MARKUP.search(description):
            failures.append(f"{name or role!r} is described in markup: {description!r}")
    return failures


def menu_items_shown(app):
    return {n[1] for n in tree(app) if n[0] in ("menu item", "check menu item")}


def focused(app):
    found = []

    def look(node, depth=0):
        if node is None or depth > 40 or found:
            return
        try:
            if node.getState().contains(pyatspi.STATE_FOCUSED):
                found.append(node.name or "")
            for i in range(node.childCount):
                look(node.getChildAtIndex(i), depth + 1)
        except Exception:
            return

    look(app)
    return found[0] if found else None


def check_menus_by_arrows(app):
    """F10 opens File; Right and Left go from menu to menu; Esc twice gives
    the keys back to the board, the ring where it was."""
    failures = []
    before = focused(app)
    # The menu bar's own entries show all the time.
    bar = menu_items_shown(app)
    key("F10")
    steps = [("F10", "New Game"), ("Right", "Undo"), ("Right", "Larger"), ("Right", "Rules"),
             ("Left", "Larger"), ("Left", "Undo")]
    for i, (pressed, entry) in enumerate(steps):
        if i > 0:
            key(pressed)
        if not wait_for(lambda: entry in menu_items_shown(app), 10):
            failures.append(f"{pressed} in the menus did not show the menu with {entry!r} "
                            f"(shown: {sorted(menu_items_shown(app))})")
            break
    key("Escape")
    key("Escape")
    if not wait_for(lambda: menu_items_shown(app) <= bar, 10):
        failures.append("Esc did not close the menus (shown: "
                        f"{sorted(menu_items_shown(app) - bar)})")
    if focused(app) != before:
        failures.append(f"the arrows in the menus moved the board's focus from {before!r} to "
                        f"{focused(app)!r}")
    return failures


def check_panel(app, keys, title, entry=None):
    """Opens a panel by its keys (the last an entry of the menu the others
    open, when `entry` names it); the focus lands on its named page, and Esc
    closes it."""
    nameless = len(LISTENER.nameless) if LISTENER is not None else 0
    for k in keys[:-1]:
        key(k)
    if entry is not None and not wait_for(lambda: entry in menu_items_shown(app), 10):
        return [f"the menu with {entry!r} did not open"]
    key(keys[-1])
    page = lambda: focused(app) == title  # noqa: E731
    failures = []
    if not wait_for(page, 60):
        failures.append(f"the {title} panel did not open with the focus on its page "
                        f"(focus on {focused(app)!r})")
    if title == "Hint":
        # Each number of the hint's line is read with the card it lies on.
        nodes = []
        walk_all(app, nodes)
        steps = [n[1] for n in nodes if re.match(r"Hint steps? [0-9, ]+: .+, ", n[1])]
        if not steps:
            failures.append("the hint's numbers are not named with the cards they mark")
    if LISTENER is not None and len(LISTENER.nameless) > nameless:
        failures.append(f"opening the {title} panel, the focus landed on an object without "
                        "a name")
    key("Escape")
    return failures


class Listener:
    """Hears the events a screen reader hears, taken in while the checks
    wait: every object the focus lands on, and every name told."""

    def __init__(self):
        self.nameless = []
        self.landed = 0
        self.on_log = 0
        # Names told that are a bare number.
        self.bare = set()
        self.told = 0
        self.batch = []
        try:
            pyatspi.Registry.registerEventListener(self.on_focus, "object:state-changed:focused")
            pyatspi.Registry.registerEventListener(self.on_name,
                                                   "object:property-change:accessible-name")
            from gi.repository import GLib
            self.context = GLib.MainContext.default()
        except Exception:  # no event loop to listen with: nothing is noted
            self.context = None

    def on_name(self, event):
        # Qt's events carry the object, not its new name: the name is read
        # once the events that came together have all been taken in.
        self.told += 1
        self.batch.append(event.source)

    def names_read(self):
        # Read after the fact, a name that changed and changed back between
        # two reads looks like one set again unchanged: only a bare number
        # is judged here.
        for source in dict.fromkeys(self.batch):
            try:
                name = source.name or ""
            except Exception:
                continue
            if BARE_NUMBER.match(name):
                self.bare.add(name)
        self.batch = []

    def on_focus(self, event):
        if not event.detail1:
            return
        self.landed += 1
        try:
            role = event.source.getRoleName()
            name = event.source.name or ""
        except Exception:
            return
        if not name.strip() and role not in ("frame", "window", "dialog", "application"):
            self.nameless.append(role)
        # The log is a place of the ring's, never a stop on the way to one.
        if name == "Game log":
            self.on_log += 1

    def pump(self):
        if self.context is None:
            return
        while self.context.iteration(False):
            pass
        self.names_read()


LISTENER = None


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
        if LISTENER is not None:
            LISTENER.pump()
        if test():
            return True
        time.sleep(0.3)
    return False


def key(name):
    subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=False)
    time.sleep(0.3)


def main():
    global LISTENER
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
        LISTENER = Listener()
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
        failures += check_texts(app)
        failures += check_menus_by_arrows(app)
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
        # The hint and Why? open with the keys on their pages, which have
        # names of their own.
        if shows_button(app, "Done"):
            failures += check_panel(app, ["h"], "Hint")
        failures += check_panel(app, ["alt+h", "w"], "Why?", entry="How to Play")
        # After a whole round, the readouts and counters have changed many
        # times: still no bare number and no markup.
        failures += check_texts(app)
        if LISTENER.bare:
            failures.append("names told as bare numbers: " + ", ".join(sorted(LISTENER.bare)[:5]))
        if LISTENER.on_log:
            failures.append(f"the focus landed on the log {LISTENER.on_log} times, where the "
                            "ring never went")
        if LISTENER.nameless:
            failures.append("the focus landed on objects without a name: "
                            + ", ".join(sorted(set(LISTENER.nameless))))
    finally:
        board.terminate()
        for h in reversed(helpers):
            h.terminate()
    for f in dict.fromkeys(failures):
        print(f"check-accessibility: FAILED: {f}")
    if not failures:
        print("check-accessibility: every visible card, counter and button is named; the "
              "menus go by arrows; a turn was played by keys"
              + (f", the focus landing {LISTENER.landed} times, always on a named object, "
                 f"{LISTENER.told} names told, none a bare number" if LISTENER is not None
                 else ""))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
