#!/usr/bin/env python3
"""Checks the layering from the sources alone: the folders of engine/ and of app/ include each
other without a cycle, and app/ includes no platform header (those stay behind engine interfaces).
Prints every cycle and every offending include; exits 1 when there is any."""
import os
import re
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
PLATFORM = re.compile(r"^(SDL[^/]*\.h|curl/|zlib\.h|unistd\.h|fcntl\.h|execinfo\.h|dlfcn\.h|pthread\.h|"
                      r"sys/|netinet/|arpa/|poll\.h|signal\.h|spawn\.h|dirent\.h)")


def sources(top):
    for folder, _, files in os.walk(os.path.join(ROOT, top)):
        for name in files:
            if name.endswith((".h", ".hpp", ".cpp")):
                path = os.path.join(folder, name)
                yield os.path.relpath(path, ROOT), open(path, encoding="utf-8").read().splitlines()


def folder_graph(top):
    """Edges between the top-level folders of `top`, each with one include that makes it."""
    edges = {}
    for path, lines in sources(top):
        parts = path.split(os.sep)
        if len(parts) < 3:
            continue  # a file directly in top/ (main.cpp) sits above every folder
        for line in lines:
            match = INCLUDE.match(line)
            if not match or match.group(1) != '"':
                continue
            target = match.group(2).split("/")
            if len(target) > 2 and target[0] == top and target[1] != parts[1]:
                edges.setdefault(parts[1], {}).setdefault(target[1], f"{path} -> {match.group(2)}")
    return edges


def cycles(edges):
    """Strongly connected groups of more than one folder (Tarjan)."""
    index, low, stack, on_stack, found = {}, {}, [], set(), []

    def visit(node):
        index[node] = low[node] = len(index)
        stack.append(node)
        on_stack.add(node)
        for nxt in edges.get(node, {}):
            if nxt not in index:
                visit(nxt)
                low[node] = min(low[node], low[nxt])
            elif nxt in on_stack:
                low[node] = min(low[node], index[nxt])
        if low[node] == index[node]:
            group = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                group.append(member)
                if member == node:
                    break
            if len(group) > 1:
                found.append(sorted(group))

    for node in sorted(edges):
        if node not in index:
            visit(node)
    return found


def main():
    failed = False
    for top in ("engine", "app"):
        edges = folder_graph(top)
        for group in cycles(edges):
            failed = True
            print(f"{top}: folders include each other in a cycle: {', '.join(group)}")
            for source in group:
                for target, example in sorted(edges.get(source, {}).items()):
                    if target in group:
                        print(f"  {example}")
    for path, lines in sources("app"):
        for number, line in enumerate(lines, 1):
            match = INCLUDE.match(line)
            if match and match.group(1) == "<" and PLATFORM.match(match.group(2)):
                failed = True
                print(f"{path}:{number}: platform header <{match.group(2)}> in app/; use an engine interface")
    if failed:
        return 1
    print("Layers: no folder cycle in engine/ or app/, no platform header in app/")
    return 0


if __name__ == "__main__":
    sys.exit(main())
