"""The package's modules import one another one way: no module imports, at its top or inside a
function, one that imports it back, and each can be imported first."""

import ast
import os
import subprocess
import sys

import pytest

import veltraq

PACKAGE = os.path.dirname(os.path.realpath(veltraq.__file__))
MODULES = sorted(f[:-3] for f in os.listdir(PACKAGE) if f.endswith(".py") and f != "__init__.py")


def imported(module):
    """The package's modules that a module imports anywhere in its code (relative imports)."""
    with open(os.path.join(PACKAGE, module + ".py"), encoding="utf-8") as f:
        tree = ast.parse(f.read())
    found = set()
    for node in ast.walk(tree):
        if isinstance(node, ast.ImportFrom) and node.level == 1:
            if node.module:
                found.add(node.module.split(".")[0])
            else:
                found.update(a.name for a in node.names)
    return found & set(MODULES)


def test_the_modules_import_each_other_without_a_circle():
    graph = {m: imported(m) for m in MODULES}
    assert "_database" in graph["_reaction"]  # the graph is read at all
    done, path = set(), []

    def visit(m):
        if m in path:
            pytest.fail("import circle: " + " -> ".join(path[path.index(m):] + [m]))
        if m in done:
            return
        path.append(m)
        for n in sorted(graph[m]):
            visit(n)
        path.pop()
        done.add(m)

    for m in MODULES:
        visit(m)


@pytest.mark.parametrize("module", [m for m in MODULES if m.startswith("_") and m != "_core"])
def test_each_module_imports_first_and_works(module):
    # A species alone from its database, whichever module a session imports first.
    code = ("import veltraq.%s; import veltraq; s = veltraq.Database()['QUARTZ'].properties(25.0, 1.0); "
            "assert abs(s.V - 22.688) < 0.01, s.V" % module)
    run = subprocess.run([sys.executable, "-c", code], capture_output=True, text=True)
    assert run.returncode == 0, run.stderr
