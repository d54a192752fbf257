#!/usr/bin/python3
"""The batch runner's manual page and its --help name the same commands and options.

Usage: check_manual_options.py PROGRAM PAGE

PROGRAM is the built mirelto-batch, PAGE the generated (uncompressed) manual page. Every
option and command that --help prints must be on the page, and every option the page
describes must still be one that --help prints: a page that lags behind the program, or
one that keeps an option the program dropped, fails with the names.
"""
import os
import re
import subprocess
import sys

OPTION = re.compile(r"(?<![\w-])--[a-z][a-z0-9-]*")
COMMAND = re.compile(r"^\s*mirelto-batch ([a-z][a-z-]*)", re.MULTILINE)


def page_text(roff: str) -> str:
    """The page's words as a reader sees them: escaped hyphens as hyphens, no font changes."""
    text = roff.replace("\\-", "-").replace("\\&", "")
    text = re.sub(r"\\f(\[[^\]]*\]|\(..|.)", "", text)
    return text


def main() -> int:
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    program, page = sys.argv[1], sys.argv[2]
    # The page is English: so must the help be, whatever language the caller reads.
    env = dict(os.environ, LC_ALL="C.UTF-8", LANGUAGE="en")
    run = subprocess.run([program, "--help"], capture_output=True, text=True, check=False, env=env)
    if run.returncode != 0:
        print(f"{program} --help exits with {run.returncode}: {run.stderr}", file=sys.stderr)
        return 1
    helped = run.stdout
    with open(page, encoding="utf-8") as f:
        roff = f.read()
    text = page_text(roff)

    faults = []
    help_options = set(OPTION.findall(helped))
    page_options = set(OPTION.findall(text))
    for option in sorted(help_options - page_options):
        faults.append(f"{option} is in --help but not on the manual page")
    for option in sorted(page_options - help_options):
        faults.append(f"{option} is on the manual page but not in --help")
    # Each command of the usage has a synopsis line of its own.
    synopsis = text.split(".SH DESCRIPTION")[0]
    for command in sorted(set(COMMAND.findall(helped))):
        if not re.search(rf"^\.B mirelto-batch {re.escape(command)}(\s|$)", synopsis, re.MULTILINE):
            faults.append(f"the command \"{command}\" has no line in the manual page's synopsis")
    if faults:
        print("\n".join(faults), file=sys.stderr)
        return 1
    print(f"the manual page names the {len(help_options)} options of --help")
    return 0


if __name__ == "__main__":
    sys.exit(main())
