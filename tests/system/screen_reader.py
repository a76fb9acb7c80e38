"""What a screen reader reads of the running program through AT-SPI: the names of the
entry fields and the formula, and the plot area's description before and after a draw,
with the commands run through their accessible actions, as a screen reader user runs them;
then the description of each point as the arrow keys, Home and End explore the curve, and the
status bar that shows it until the focus leaves the plot area; the preview's announcement;
a practice task and the hint of an answer; Qt's own save and print dialogs and a field's
context menu, in Czech; last, the guide.
Prints the tree it read and exits 1 on the first check that fails."""
import subprocess
import sys
import time

import pyatspi
from gi.repository import Atspi, GLib


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for _ in range(100):
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == "parabola":
                return app
        time.sleep(0.1)
    sys.exit("FAIL: the program is not on the accessibility bus")


def nodes(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from nodes(child)


def find(app, role, name):
    for node in nodes(app):
        if node.getRoleName() == role and node.name == name:
            return node
    sys.exit(f"FAIL: no {role} named {name!r}")


def act(node):
    node.queryAction().doAction(0)


def expect(what, got, wanted):
    if got != wanted:
        sys.exit(f"FAIL: {what}: {got!r}, expected {wanted!r}")


def expect_soon(what, get, wanted):
    """Waits up to five seconds for get() to give what is wanted, then checks it."""
    for _ in range(50):
        if get() == wanted:
            break
        time.sleep(0.1)
    expect(what, get(), wanted)


app = application()
for name in ["a", "b", "c", "Měřítko"]:
    find(app, "text", name)
find(app, "image", "y = a·(x − b)^(2/3) + c")
plot = find(app, "filler", "Graf")

act(find(app, "menu item", "Parabola"))
expect_soon("the plot area after Parabola", lambda: plot.description,
            "Prázdná oblast grafu s osou x a osou y.")
act(find(app, "push button", "Kresli"))
drawn = ("Křivka y = a·(x − b)^(2/3) + c pro a = 2, b = -2, c = -2, měřítko 25. Význačné body "
         "křivky: vrchol [−2; −2], průsečík s osou x [−1; 0], průsečík s osou y [0; 1,17].")
expect_soon("the plot area after Kresli", lambda: plot.description, drawn)

# Exploring by a click, which gives the plot area the focus and explores the column under it,
# then by keys.
x, y = plot.queryComponent().getPosition(pyatspi.DESKTOP_COORDS)
subprocess.run(["xdotool", "mousemove", str(x + 300), str(y + 200), "click", "1"], check=True)
expect_soon("the plot area focused", lambda: plot.getState().contains(pyatspi.STATE_FOCUSED),
            True)
status = next((node for node in nodes(app) if node.getRoleName() == "status bar"), None)
if status is None:
    sys.exit("FAIL: no status bar")
prompt = "Zadejte koeficienty    a, b, c    a měřítko (počet pixlí na jednotku osy)."
clicked = "Křivka a = 2, b = -2, c = -2, měřítko 25: x = 2,88; y = 3,75"
expect_soon("the plot area after the click", lambda: plot.description, clicked)
expect("the status bar after the click", status.name.startswith(clicked), True)
for key, description in [
    ("Home", "x = −1,92; y = −1,63"),
    ("Right", "x = −1,88; y = −1,51"),
    ("Left", "x = −1,92; y = −1,63"),
    ("Left", "mimo křivku"),
    ("End", "x = 5,72; y = 5,81"),
    ("Page_Up", "Průsečík s osou y [0; 1,17]"),
    ("Page_Up", "Průsečík s osou x [−1; 0]"),
    ("Page_Up", "Vrchol [−2; −2]"),
    ("Page_Down", "Průsečík s osou x [−1; 0]"),
]:
    subprocess.run(["xdotool", "key", key], check=True)
    expect_soon(f"the plot area after {key}", lambda: plot.description, description)
    # (Here with no audio output, which the status bar says after the point.)
    expect(f"the status bar after {key}", status.name.startswith(description), True)
# The focus leaves the plot area (Tab to the menu's next stop), and the prompt is back.
subprocess.run(["xdotool", "key", "Tab"], check=True)
expect_soon("the status bar after the focus left the plot area", lambda: status.name, prompt)

# "Kresli › Náhled": once the preview rests, the plot area's description says its vertex.
act(find(app, "menu item", "Náhled"))
said = "Náhled: vrchol [−2; −2], křivka v oblasti grafu"
expect_soon("the plot area after Náhled", lambda: plot.description, drawn + " " + said)

# "Kresli › Najdi křivku": the description tells that a target is shown, not its entries; the
# answer's hint is read from it and from the status bar alike.
item = find(app, "menu item", "Najdi křivku")
act(item)
expect_soon("Najdi křivku checked", lambda: item.getState().contains(pyatspi.STATE_CHECKED), True)
task = "Úloha „Najdi křivku“, úroveň 1: oranžově je zobrazena hledaná křivka"
expect_soon("the plot area in practice", lambda: task in plot.description, True)
act(find(app, "push button", "Kresli"))
for _ in range(50):
    if "Ještě ne (1. pokus): " in plot.description:
        break
    time.sleep(0.1)
hint = plot.description[plot.description.find("Ještě ne (1. pokus): "):]
expect("the hint told", hint.startswith("Ještě ne (1. pokus): Vrchol má ležet víc "), True)
expect("the status bar's hint", status.name, hint)
act(item)
expect_soon("practice left", lambda: task in plot.description, False)

def dialog_named(title):
    """The program's dialog titled `title`, within 10 s."""
    for _ in range(100):
        for node in nodes(app):
            if node.getRoleName() in ("dialog", "file chooser") and node.name == title:
                return node
        time.sleep(0.1)
    sys.exit(f"FAIL: no dialog {title!r}")


def names(node, role):
    return {child.name for child in nodes(node) if child.getRoleName() == role}


# Qt's own dialogs in Czech, in whatever locale the program runs (C.UTF-8 here).
for keys, title, wanted in [("ctrl+s", "Uložit obrázek", {"Uložit", "Zrušit"}),
                            ("ctrl+p", "Tisk", {"Zrušit"})]:
    # Without a window manager the focus stays where a closed dialog was: a click gives it back.
    subprocess.run(["xdotool", "mousemove", str(x + 300), str(y + 200), "click", "1"], check=True)
    expect_soon(f"the plot area focused for {keys}",
                lambda: plot.getState().contains(pyatspi.STATE_FOCUSED), True)
    subprocess.run(["xdotool", "key", keys], check=True)
    dialog = dialog_named(title)
    buttons = names(dialog, "push button")
    if not wanted <= buttons or buttons & {"Save", "Cancel", "Print"}:
        sys.exit(f"FAIL: the dialog {title!r} has the buttons {sorted(buttons)}")
    subprocess.run(["xdotool", "key", "Escape"], check=True)
    for _ in range(100):  # closed
        if not any(node.name == title for node in nodes(app)):
            break
        time.sleep(0.1)


def visible_windows():
    """The program's windows on the screen (a popup menu is one of its own)."""
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--classname", "parabola"],
                           capture_output=True, text=True)
    return len(found.stdout.split())


def popup_items(open_it):
    """The items of the popup menu that `open_it` opens, within 10 s: Qt leaves popups out of
    the application's children, and a screen reader reads them as the focus enters them."""
    items = set()

    def focused(event):
        if event.detail1 and event.source.get_role_name() == "menu item":
            menu = event.source.get_parent()
            items.update(menu.get_child_at_index(i).get_name()
                         for i in range(menu.get_child_count()))
            Atspi.event_quit()

    listener = Atspi.EventListener.new(focused)
    listener.register("object:state-changed:focused")

    def keys():
        shown = visible_windows()
        open_it()
        for _ in range(100):  # the popup's own window mapped: keys before it go to the field
            if visible_windows() > shown:
                break
            time.sleep(0.1)
        subprocess.run(["xdotool", "key", "Down"], check=True)
        return False

    GLib.idle_add(keys)
    GLib.timeout_add(10000, lambda: Atspi.event_quit() or False)
    Atspi.event_main()
    listener.deregister("object:state-changed:focused")
    subprocess.run(["xdotool", "key", "Escape"], check=True)
    return items


# A field's context menu, opened by a right click on the field "a".
field = find(app, "text", "a")
fx, fy = field.queryComponent().getPosition(pyatspi.DESKTOP_COORDS)
items = popup_items(lambda: subprocess.run(
    ["xdotool", "mousemove", str(fx + 10), str(fy + 5), "click", "3"], check=True))
wanted = {"Zpět\tCtrl+Z", "Kopírovat\tCtrl+C", "Vložit\tCtrl+V", "Vybrat vše\tCtrl+A"}
if not wanted <= items or {"Undo\tCtrl+Z", "Select All\tCtrl+A"} & items:
    sys.exit(f"FAIL: the field's context menu has the items {sorted(items)}")

# Last, as it opens over the window where this small screen has no room beside it:
# "Soubor › Nápověda": the guide's text, which a screen reader reads from its own window.
act(find(app, "menu item", "Nápověda"))
guide = None
for _ in range(50):
    guide = next((node for node in nodes(app) if node.name == "Nápověda" and
                  node.getRoleName() != "menu item"), None)
    if guide is not None:
        break
    time.sleep(0.1)
if guide is None:
    sys.exit("FAIL: no guide after Soubor › Nápověda")
text = guide.queryText().getText(0, -1)
for heading in ["Začínáme", "Poslech a procházení křivky", "Klávesy"]:
    expect(f"the guide's {heading!r}", heading in text, True)


for node in nodes(app):
    depth = 0
    parent = node.parent
    while parent is not None and parent != app.parent:
        depth += 1
        parent = parent.parent
    print("  " * (depth - 1) + f"[{node.getRoleName()}] {node.name!r}" +
          (f" — {node.description!r}" if node.description else ""))
print("screen reader: all checks passed")
