#!/usr/bin/env bash
# Checks that the sources and headers a change touches include what they use.
# The build compiles each library's sources in unity batches, where a source
# also sees what the sources before it in its batch included; the default
# build (`cmake -S . -B b && cmake --build b`) compiles them one by one. Each
# changed source and header is compiled here on its own (syntax only), with
# its target's flags and precompiled header from build/, so a missing include
# fails here as it would there.
#
#   bash scripts/check-includes.sh [BASE]
#
# BASE: the commit the change starts from; by default where HEAD leaves
# origin/main, or HEAD's parent when HEAD is on it. CLINIC_INCLUDE_CHECK_FILES
# (paths separated by blanks) names the files instead; CLINIC_INCLUDE_CHECK_JOBS
# the compilers run at once (default: the cores). Needs build/ (scripts/build.sh).
set -euo pipefail
cd "$(dirname "$0")/.."

base="${1:-}"
if [ -z "$base" ]; then
  base=$(git merge-base HEAD origin/main 2>/dev/null || true)
  if [ -z "$base" ] || [ "$base" = "$(git rev-parse HEAD)" ]; then
    base=$(git rev-parse -q --verify HEAD~1 2>/dev/null || true)
  fi
fi
if [ -z "$base" ]; then
  echo "check-includes: no commit to compare with; nothing checked"
  exit 0
fi

if [ -n "${CLINIC_INCLUDE_CHECK_FILES:-}" ]; then
  tr ' ' '\n' <<<"$CLINIC_INCLUDE_CHECK_FILES" >build/include-check.list
else
  git diff --name-only --diff-filter=AMR "$base" HEAD -- '*.cpp' '*.h' >build/include-check.list || true
fi
jobs="${CLINIC_INCLUDE_CHECK_JOBS:-$(nproc)}"
python3 - "$PWD" "$jobs" <<'EOF'
import json, os, re, shlex, subprocess, sys
from concurrent.futures import ThreadPoolExecutor

root, jobs = sys.argv[1], int(sys.argv[2])
build = os.path.join(root, 'build')
changed = [l.strip() for l in open(os.path.join(build, 'include-check.list')) if l.strip()]
entries = json.load(open(os.path.join(build, 'compile_commands.json')))

# The command that compiles each source: its own, or its unity batch's. The
# first source of a batch, and one compiled alone, the build has compiled on
# its own already.
command_of = {}
on_its_own = set()
for e in entries:
    command_of[os.path.realpath(e['file'])] = e
    on_its_own.add(os.path.realpath(e['file']))
    if '/Unity/unity_' in e['file']:
        first = True
        for line in open(e['file']):
            m = re.match(r'#include "(.+)"', line)
            if m:
                path = os.path.realpath(m.group(1))
                command_of.setdefault(path, e)
                if first:
                    on_its_own.add(path)
                first = False

def check_command(path, entry, header):
    args = shlex.split(entry['command'])
    out, i = [], 0
    while i < len(args):
        a = args[i]
        if a in ('-o', '-MF', '-MT', '-MQ'):
            i += 2
            continue
        if a in ('-c', '-MD', '-MMD') or os.path.realpath(os.path.join(entry['directory'], a)) == os.path.realpath(entry['file']):
            i += 1
            continue
        out.append(a)
        i += 1
    if header:
        out += ['-x', 'c++']
    return out + ['-fsyntax-only', path]

# Which project files each file includes ("name.h" or "dir/name.h"), read
# from the files themselves, for the headers without a source of their own.
includers = None

def read_includers():
    tracked = subprocess.run(['git', 'ls-files', '-z', '*.h', '*.hpp', '*.cpp'], cwd=root, capture_output=True,
                             text=True).stdout.split('\0')
    files = [os.path.realpath(os.path.join(root, f)) for f in tracked if f]
    by_name = {}
    for f in files:
        by_name.setdefault(os.path.basename(f), []).append(f)
    graph = {}
    for f in files:
        try:
            text = open(f, encoding='utf-8', errors='replace').read()
        except OSError:
            continue
        for name in re.findall(r'^\s*#\s*include\s*"([^"]+)"', text, re.M):
            beside = os.path.realpath(os.path.join(os.path.dirname(f), name))
            targets = [beside] if os.path.exists(beside) else \
                [c for c in by_name.get(os.path.basename(name), []) if c.endswith('/' + name.lstrip('./'))]
            for t in targets:
                graph.setdefault(t, set()).add(f)
    return graph

def includer_command(header):
    global includers
    if includers is None:
        includers = read_includers()
    # The sources that reach the header, nearest first; among equals those in
    # the header's folder, then by path.
    seen, level, folder = {header}, [header], os.path.dirname(header)
    while level:
        sources = sorted((f for f in level if f.endswith('.cpp') and f in command_of),
                         key=lambda f: (os.path.dirname(f) != folder, f))
        if sources:
            return command_of[sources[0]]
        following = []
        for f in level:
            for g in sorted(includers.get(f, ())):
                if g not in seen:
                    seen.add(g)
                    following.append(g)
        level = following
    return None

work = []
for rel in changed:
    path = os.path.realpath(os.path.join(root, rel))
    if not os.path.exists(path) or rel.startswith(('build', 'db/templates')):
        continue
    if rel.endswith('.cpp'):
        entry = command_of.get(path)
        if entry and path not in on_its_own:
            work.append((rel, check_command(path, entry, False), entry['directory']))
    else:
        # A header is checked through its own source, which includes it
        # first; one without a source, with the flags of a source that
        # includes it (directly or through other headers): a source beside
        # it may belong to a target without the header's include paths.
        same = os.path.splitext(path)[0] + '.cpp'
        if os.path.exists(same):
            continue
        entry = includer_command(path)
        if entry:
            work.append((rel, check_command(path, entry, True), entry['directory']))
        else:
            print(f'check-includes: {rel} is included by no compiled source; not checked')

def run(item):
    rel, cmd, cwd = item
    p = subprocess.run(cmd, cwd=cwd, capture_output=True, text=True)
    return rel, p.returncode, p.stderr

failed = 0
with ThreadPoolExecutor(max_workers=max(1, jobs)) as pool:
    for rel, code, err in pool.map(run, work):
        if code != 0:
            failed += 1
            print(f'check-includes: {rel} does not compile on its own:\n{err}', file=sys.stderr)
print(f'check-includes: {len(work)} changed sources and headers compiled on their own, {failed} failed')
sys.exit(1 if failed else 0)
EOF
