#!/usr/bin/python3
"""Checks the assembled web site: the cut-down fonts, the page's references, the service worker.

Usage: test_site.py --site BUILD/site --source SOURCE_DIR --cmake CMAKE [unittest options]
"""

import argparse
import html.parser
import json
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

from fontTools.ttLib import TTFont

ARGS = None
FONTS = {
    "fonts/zahlorin-serif-bold.woff2": "Zahlorin Serif",
    "fonts/zahlorin-sans.woff2": "Zahlorin Sans",
}
# String literals, and the comments skipped over so that no quote in them counts.
COMMENT = r"//[^\n]*|/\*.*?\*/|"
C_STRING = re.compile(COMMENT + r'"((?:[^"\\\n]|\\.)*)"', re.S)
JS_STRING = re.compile(COMMENT + r'"((?:[^"\\\n]|\\.)*)"|\'((?:[^\'\\\n]|\\.)*)\'', re.S)


def site_files(site):
    return sorted(
        p.relative_to(site).as_posix() for p in site.rglob("*") if p.is_file()
    )


def sw_list(sw_text):
    cache = re.search(r'const CACHE = "zahlorin-([0-9a-f]{16})";', sw_text)
    files = re.search(r"const FILES = (\[.*?\]);", sw_text, re.S)
    assert cache and files, "sw.js has no cache name or file list"
    return cache.group(1), json.loads(files.group(1))


class PageParser(html.parser.HTMLParser):
    """Collects what index.html refers to and what a strict CSP would refuse."""

    def __init__(self):
        super().__init__()
        self.references = []
        self.inline = []
        self.text = []
        self.in_script = False

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        for name in ("src", "href"):
            if name in attrs:
                self.references.append(attrs[name])
        if "style" in attrs or tag == "style" or any(a.startswith("on") for a in attrs):
            self.inline.append(tag)
        if tag == "script":
            self.in_script = True
            if "src" not in attrs:
                self.inline.append("script")

    def handle_endtag(self, tag):
        if tag == "script":
            self.in_script = False

    def handle_data(self, data):
        if not self.in_script:
            self.text.append(data)


def program_texts(source):
    """Every string literal of the window, the practice rules and the web backend."""
    texts = []
    for folder, pattern in (("ui", "*.cpp"), ("practice", "*.cpp"), ("platform/web", "*.cpp"),
                            ("platform/web", "*.js")):
        for path in sorted((source / folder).glob(pattern)):
            regex = JS_STRING if path.suffix == ".js" else C_STRING
            for match in regex.finditer(path.read_text(encoding="utf-8")):
                texts.append("".join(g for g in match.groups() if g))
    return texts


class Fonts(unittest.TestCase):
    def test_fonts_have_every_character_of_the_texts(self):
        page = PageParser()
        page.feed((ARGS.site / "index.html").read_text(encoding="utf-8"))
        texts = program_texts(ARGS.source) + page.text
        texts += ["".join(g for g in m.groups() if g)
                  for m in JS_STRING.finditer((ARGS.site / "page.js").read_text("utf-8"))]
        wanted = {c for t in texts for c in re.sub(r"\\.", "", t) if c.isprintable()}
        self.assertIn("ü", wanted, "the texts were not found")
        for file in FONTS:
            cmap = TTFont(ARGS.site / file).getBestCmap()
            missing = sorted(c for c in wanted if ord(c) not in cmap)
            self.assertEqual(missing, [], f"{file} lacks characters of the program's texts")

    def test_fonts_carry_their_own_name_and_the_licence(self):
        for file, family in FONTS.items():
            names = TTFont(ARGS.site / file)["name"]
            self.assertEqual(names.getDebugName(1), family)
            for name_id in (1, 3, 4, 6):
                self.assertNotIn("Liberation", names.getDebugName(name_id) or "", file)
            self.assertIn("Red Hat", names.getDebugName(0), file)
            self.assertIn("Open Font License", names.getDebugName(13), file)
        self.assertIn("SIL OPEN FONT LICENSE Version 1.1",
                      (ARGS.site / "fonts/OFL.txt").read_text(encoding="utf-8"))


class Page(unittest.TestCase):
    def test_page_refers_only_to_files_of_the_site(self):
        page = PageParser()
        page.feed((ARGS.site / "index.html").read_text(encoding="utf-8"))
        css = (ARGS.site / "style.css").read_text(encoding="utf-8")
        manifest = json.loads((ARGS.site / "manifest.webmanifest").read_text(encoding="utf-8"))
        references = (page.references + re.findall(r"url\(([^)]*)\)", css)
                      + [icon["src"] for icon in manifest["icons"]])
        self.assertIn("zahlorin.js", references)
        for reference in references:
            self.assertNotRegex(reference, r"^([a-z]+:|/)", "not a file of the site")
            self.assertTrue((ARGS.site / reference).is_file(), reference)

    def test_page_has_nothing_inline_that_its_policy_refuses(self):
        text = (ARGS.site / "index.html").read_text(encoding="utf-8")
        page = PageParser()
        page.feed(text)
        self.assertEqual(page.inline, [])
        policy = re.search(r'http-equiv="Content-Security-Policy" content="([^"]*)"', text)
        self.assertIsNotNone(policy)
        self.assertNotIn("unsafe-inline", policy.group(1))
        self.assertIn("'wasm-unsafe-eval'", policy.group(1))


class ServiceWorker(unittest.TestCase):
    def write_sw(self, site):
        (site / "sw.js").unlink(missing_ok=True)
        subprocess.run(
            [ARGS.cmake, f"-DSITE={site}", f"-DLIST={site.parent / 'list.txt'}",
             f"-DTEMPLATE={ARGS.source / 'app/web/sw.js.in'}",
             "-P", str(ARGS.source / "app/web/sw.cmake")],
            check=True)
        return sw_list((site / "sw.js").read_text(encoding="utf-8"))

    def test_service_worker_lists_every_other_file(self):
        _, files = sw_list((ARGS.site / "sw.js").read_text(encoding="utf-8"))
        self.assertEqual(sorted(files), [f for f in site_files(ARGS.site) if f != "sw.js"])

    def test_cache_name_follows_the_contents_and_stale_files_go(self):
        built, files = sw_list((ARGS.site / "sw.js").read_text(encoding="utf-8"))
        with tempfile.TemporaryDirectory() as tmp:
            site = pathlib.Path(tmp) / "site"
            shutil.copytree(ARGS.site, site)
            (site.parent / "list.txt").write_text("\n".join(files) + "\n")
            again, _ = self.write_sw(site)
            self.assertEqual(again, built, "the same files give the same name")
            with open(site / "style.css", "a") as css:
                css.write(" ")
            (site / "fonts/left-by-an-older-build.woff2").write_bytes(b"old")
            changed, listed = self.write_sw(site)
            self.assertNotEqual(changed, built, "a changed file gives a new name")
            self.assertEqual(site_files(site), sorted(listed + ["sw.js"]))


def main():
    global ARGS
    parser = argparse.ArgumentParser()
    parser.add_argument("--site", type=pathlib.Path, required=True)
    parser.add_argument("--source", type=pathlib.Path, required=True)
    parser.add_argument("--cmake", default="cmake")
    ARGS, rest = parser.parse_known_args()
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)


if __name__ == "__main__":
    main()
