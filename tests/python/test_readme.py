"""The README's Python session runs as shown: every >>> line of its Python section, with the
output printed under it (whitespace aside)."""

import doctest
import os
import re
import textwrap


def test_the_readme_session_gives_the_output_it_shows(tmp_path, monkeypatch):
    with open(os.path.join(os.environ["VELTRAQ_SOURCE_DIR"], "README.md"), encoding="utf-8") as f:
        readme = f.read()
    section = re.search(r"^## Python\n(.*?)(?=^## |\Z)", readme, re.S | re.M).group(1)
    # The session is indented as code; doctest reads it at any indentation, block by block.
    blocks = re.findall(r"((?:^ {4,}>>> .*\n(?:^ {4,}\S.*\n)*)+)", section, re.M)
    assert len(blocks) >= 2
    text = "\n".join(textwrap.dedent(b) for b in blocks)
    test = doctest.DocTestParser().get_doctest(text, {}, "README, Python", None, 0)
    assert len(test.examples) >= 10
    monkeypatch.chdir(tmp_path)  # the session writes a figure
    runner = doctest.DocTestRunner(optionflags=doctest.NORMALIZE_WHITESPACE)
    failures = []
    runner.run(test, out=failures.append)
    assert runner.failures == 0, "".join(failures)
    assert (tmp_path / "quartz.png").stat().st_size > 5000
    assert (tmp_path / "calcite_dH.png").stat().st_size > 5000
