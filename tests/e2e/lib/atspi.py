#!/usr/bin/python3
"""Reads and operates a program's windows over AT-SPI, as a screen reader does.

Used by the end-to-end tests through lib/atspi.sh; runs with Debian's python3
and python3-pyatspi on the session bus and registry that start_atspi starts.

    atspi.py [--pid PID] [--timeout S] dump
    atspi.py [--pid PID] [--timeout S] [--part] wait ROLE NAME
    atspi.py [--pid PID] [--timeout S] gone ROLE NAME
    atspi.py [--pid PID] [--timeout S] press ROLE NAME [ACTION]
    atspi.py [--pid PID] [--timeout S] get ROLE NAME FIELD
    atspi.py [--pid PID] [--timeout S] count ROLE NAME
    atspi.py [--pid PID] [--timeout S] focus [ROLE NAME]

ROLE is an AT-SPI role name as a screen reader says it ("push button",
"alert", "label", "radio button", "check box"); NAME is the accessible name,
matched exactly ("*" matches any; with --part, NAME is a part of the name,
for a label that reads a whole page). Only objects that are showing count, as
only those are read out. With --pid, only the application of that process is
searched. FIELD is one of: states, actions, keys (the key binding of each
action), description, name, labelled-by (the names of the objects that label
it), text (its whole text), children (role and name of each child, one a line). count prints how
many showing objects have that role and name (0 is not a failure); gone waits
until none is left (a window closed, a page turned); focus prints the role and
name of the focused object, as a screen reader announces it ("push button
'Yes'"), and fails when none has the focus; given ROLE and NAME it waits
until the focus is on that object (a key that moves the focus has been taken).

Exit status: 0 when the object was found (and the action performed), 1 when
it was not found within the timeout (the tree seen last is printed to stderr),
2 for a bad command line.
"""

import argparse
import os
import sys
import time

import pyatspi


def applications(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is None:
            continue
        try:
            if pid is None or app.get_process_id() == pid:
                yield app
        except Exception:  # an application that went away meanwhile
            continue


def states_of(acc):
    return [pyatspi.stateToString(s) for s in acc.getState().getStates()]


def actions_of(acc):
    try:
        action = acc.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def keys_of(acc):
    try:
        action = acc.queryAction()
    except NotImplementedError:
        return []
    return [action.getKeyBinding(i) for i in range(action.nActions)]


def labelled_by(acc):
    names = []
    for rel in acc.getRelationSet():
        if rel.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            for i in range(rel.getNTargets()):
                names.append(rel.getTarget(i).name)
    return names


def walk(acc, depth=0):
    """Every object under acc with its depth, depth first, in the tree's order."""
    yield acc, depth
    for child in acc:
        if child is not None:
            yield from walk(child, depth + 1)


def showing(acc):
    return acc.getState().contains(pyatspi.STATE_SHOWING)


def matches(acc, role, name, part=False):
    if acc.getRoleName() != role or not showing(acc):
        return False
    if name == "*":
        return True
    return name in acc.name if part else acc.name == name


def find(pid, role, name, part=False):
    for app in applications(pid):
        app.clear_cache()
        for acc, _ in walk(app):
            if matches(acc, role, name, part):
                return acc
    return None


def find_all(pid, role, name, part=False):
    found = []
    for app in applications(pid):
        app.clear_cache()
        for acc, _ in walk(app):
            if matches(acc, role, name, part):
                found.append(acc)
    return found


def walk_showing(acc):
    """The showing objects under acc, depth first. An item of a closed drop-down
    list still says it is showing and focused; its list does not."""
    if not showing(acc):
        return
    yield acc
    for child in acc:
        if child is not None:
            yield from walk_showing(child)


def focused(pid):
    for app in applications(pid):
        app.clear_cache()
        for acc in walk_showing(app):
            if acc.getState().contains(pyatspi.STATE_FOCUSED):
                # The focus sits on the deepest focused object (a tab in its list).
                inner = [c for c in acc if c is not None and c.getState().contains(pyatspi.STATE_FOCUSED)]
                if not inner:
                    return acc
    return None


def describe(acc):
    text = "%s '%s' [%s]" % (acc.getRoleName(), acc.name, ", ".join(states_of(acc)))
    actions = actions_of(acc)
    if actions:
        text += " actions: " + ", ".join(actions)
        keys = [k for k in keys_of(acc) if k]
        if keys:
            text += " keys: " + ", ".join(keys)
    if acc.description:
        text += " description: '%s'" % acc.description
    return text


def dump(pid, out):
    for app in applications(pid):
        app.clear_cache()
        for acc, depth in walk(app):
            out.write("  " * depth + describe(acc) + "\n")


def alive(pid):
    if pid is None:
        return True
    try:
        os.kill(pid, 0)
    except ProcessLookupError:
        return False
    except PermissionError:
        return True
    return True


def print_tree(pid):
    try:
        dump(pid, sys.stderr)
    except Exception as e:
        sys.stderr.write("(tree unreadable: %s)\n" % e)


def wait_for(pid, role, name, timeout, part=False):
    deadline = time.monotonic() + timeout
    while True:
        try:
            acc = find(pid, role, name, part)
        except Exception:  # the tree changed under the search; look again
            acc = None
        if acc is not None:
            return acc
        if time.monotonic() > deadline or not alive(pid):
            what = "whose name has" if part else "named"
            sys.stderr.write("no showing %s %s '%s'; the tree:\n" % (role, what, name))
            print_tree(pid)
            return None
        time.sleep(0.1)


def wait_gone(pid, role, name, timeout):
    """Whether every showing object of that role and name went within the timeout."""
    deadline = time.monotonic() + timeout
    while True:
        try:
            left = len(find_all(pid, role, name))
        except Exception:  # the tree changed under the search; look again
            left = -1
        if left == 0 or not alive(pid):
            return True
        if time.monotonic() > deadline:
            sys.stderr.write("a showing %s named '%s' is still there; the tree:\n" % (role, name))
            print_tree(pid)
            return False
        time.sleep(0.1)


def wait_focus(pid, role, name, timeout):
    """Whether the focus came to the object of that role and name within the timeout."""
    deadline = time.monotonic() + timeout
    while True:
        try:
            acc = focused(pid)
            if acc is not None and acc.getRoleName() == role and acc.name == name:
                return True
            seen = "%s '%s'" % (acc.getRoleName(), acc.name) if acc is not None else "nothing"
        except Exception:  # the tree changed under the search; look again
            seen = "(unreadable)"
        if time.monotonic() > deadline or not alive(pid):
            sys.stderr.write("the focus is on %s, not on %s '%s'\n" % (seen, role, name))
            return False
        time.sleep(0.1)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--pid", type=int, default=None)
    parser.add_argument("--timeout", type=float, default=20.0)
    parser.add_argument("--part", action="store_true")
    parser.add_argument("command", choices=["dump", "wait", "gone", "press", "get", "count", "focus"])
    parser.add_argument("args", nargs="*")
    opts = parser.parse_args()
    need = {"dump": (0, 0), "wait": (2, 2), "gone": (2, 2), "press": (2, 3), "get": (3, 3),
            "count": (2, 2), "focus": (0, 2)}[opts.command]
    if not need[0] <= len(opts.args) <= need[1]:
        parser.error("wrong number of arguments for %s" % opts.command)

    if opts.command == "dump":
        dump(opts.pid, sys.stdout)
        return 0
    if opts.command == "focus" and opts.args:
        if len(opts.args) != 2:
            parser.error("focus takes ROLE and NAME or nothing")
        return 0 if wait_focus(opts.pid, opts.args[0], opts.args[1], opts.timeout) else 1
    if opts.command == "gone":
        return 0 if wait_gone(opts.pid, opts.args[0], opts.args[1], opts.timeout) else 1
    if opts.command == "focus":
        acc = focused(opts.pid)
        if acc is None:
            sys.stderr.write("nothing has the focus\n")
            return 1
        print("%s '%s'" % (acc.getRoleName(), acc.name))
        return 0
    if opts.command == "count":
        print(len(find_all(opts.pid, opts.args[0], opts.args[1], opts.part)))
        return 0

    role, name = opts.args[0], opts.args[1]
    acc = wait_for(opts.pid, role, name, opts.timeout, opts.part)
    if acc is None:
        return 1

    if opts.command == "press":
        actions = actions_of(acc)
        wanted = opts.args[2] if len(opts.args) > 2 else (actions[0] if actions else None)
        if wanted not in actions:
            sys.stderr.write("%s has no action '%s' (it has: %s)\n"
                             % (describe(acc), wanted, ", ".join(actions)))
            return 1
        acc.queryAction().doAction(actions.index(wanted))
    elif opts.command == "get":
        field = opts.args[2]
        values = {
            "states": lambda: "\n".join(states_of(acc)),
            "actions": lambda: "\n".join(actions_of(acc)),
            "keys": lambda: "\n".join(keys_of(acc)),
            "description": lambda: acc.description,
            "name": lambda: acc.name,
            "text": lambda: acc.queryText().getText(0, -1),
            "labelled-by": lambda: "\n".join(labelled_by(acc)),
            "children": lambda: "\n".join("%s '%s'" % (c.getRoleName(), c.name)
                                           for c in acc if c is not None),
        }
        if field not in values:
            parser.error("unknown field %s" % field)
        print(values[field]())
    return 0


if __name__ == "__main__":
    sys.exit(main())
