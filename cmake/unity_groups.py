#!/usr/bin/env python3
"""Sorts the sources of one target into batches that compile as one unit each.

Two files share a batch only if neither can see the other's file-local names: a name
one file keeps to itself (anonymous namespace, static, a .cpp-only type, a using
declaration, a macro, an enumerator) must not occur as a word in the other at all, so
a batch can neither fail to compile nor pick a different function than the file alone
would. Files must also agree on their namespace-wide using-directives and on the C
headers they include (those leak names and macros into the files after them).

The project headers a file includes count as its own words too, in the namespace they
are written in: a header can bring a function that a neighbour's file-local one of the
same namespace would meet in overload resolution.

Usage: unity_groups.py SIZE ROOT FILE...   ROOT is where "folder/header.h" includes start.
Prints "GROUP<TAB>FILE" for every file that shares a batch; a file printed nowhere
compiles alone.
"""
import os
import re
import sys

IDENT = re.compile(r"[A-Za-z_]\w*")
KEYWORDS = {
    "return", "if", "for", "while", "switch", "sizeof", "decltype", "alignof", "noexcept",
    "operator", "const", "constexpr", "consteval", "constinit", "static", "inline",
    "extern", "thread_local", "mutable", "volatile", "unsigned", "signed", "int", "long",
    "short", "char", "bool", "double", "float", "void", "auto", "explicit", "virtual",
    "template", "typename", "class", "struct", "enum", "union", "namespace", "using",
    "public", "private", "protected", "friend", "typedef", "override", "final", "default",
    "delete", "new", "this", "true", "false", "nullptr",
}


def strip_code(text):
    """Removes comments, string and character literals and preprocessor lines."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if c == "/" and text.startswith("//", i):
            j = text.find("\n", i)
            i = n if j < 0 else j
        elif c == "/" and text.startswith("/*", i):
            j = text.find("*/", i + 2)
            i = n if j < 0 else j + 2
            out.append(" ")
        elif c == "R" and text.startswith('R"', i) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            m = re.match(r'R"([^(\s]*)\(', text[i:])
            if m:
                end = text.find(")" + m.group(1) + '"', i)
                i = n if end < 0 else end + len(m.group(1)) + 2
                out.append('""')
            else:
                out.append(c)
                i += 1
        elif c in "\"'":
            if c == "'" and i > 0 and text[i - 1].isalnum():  # digit separator 1'000
                i += 1
                continue
            j = i + 1
            while j < n and text[j] != c:
                j += 2 if text[j] == "\\" else 1
            i = j + 1
            out.append(c + c)
        else:
            out.append(c)
            i += 1
    lines = []
    for line in "".join(out).split("\n"):
        lines.append("" if line.lstrip().startswith("#") else line)
    return "\n".join(lines)


def declared_name(head):
    """The name a namespace-scope declaration introduces, or None."""
    head = re.sub(r"\[\[.*?\]\]", " ", head, flags=re.S)
    head = re.sub(r"^\s*template\s*<.*?>\s*(?=[A-Za-z_])", "", head, flags=re.S).strip()
    if not head:
        return None
    m = re.match(r"(?:typedef\b.*?)(\w+)\s*(?:\[.*)?$", head, flags=re.S)
    if head.startswith("typedef") and m:
        return m.group(1)
    m = re.match(r"(?:struct|class|union|enum(?:\s+class|\s+struct)?)\s+(?:\[\[.*?\]\]\s*)?(\w+)", head)
    if m:
        return m.group(1)
    # A function: the word before the first parenthesis that is not part of a type.
    paren = head.find("(")
    eq = head.find("=")
    brace = head.find("{")
    cut = [p for p in (paren, eq, brace, head.find("[")) if p >= 0]
    end = min(cut) if cut else len(head)
    before = head[:end].rstrip()
    if re.search(r"operator\s*\S*$", before):
        return None
    m = re.search(r"([\w:~]+)$", before)
    if not m:
        return None
    word = m.group(1)
    if before == word:  # no type in front: a macro such as TEST(...) or a call, not a declaration
        return None
    if "::" in word:  # a member or a qualified name defined here: not file-local
        return None
    return None if word in KEYWORDS else word


HEADERS = {}


def scan_header(code):
    """Per namespace: every word of the header's code in it, and the words of its declarations."""
    every, declared = {}, {}
    stack = []  # open braces: a namespace's name, "" for an anonymous one, None for any other
    head = []
    for ch in code:
        if ch not in "{;}":
            head.append(ch)
            continue
        h = "".join(head)
        head = []
        path = "::".join(s for s in stack if s)
        if ch == "{":
            m = re.fullmatch(r"\s*(?:inline\s+)?namespace(?:\s+([\w:]+))?\s*", h)
            if m and None not in stack:
                stack.append(m.group(1) or "")
                continue
            if re.fullmatch(r'\s*extern\s*""\s*', h) and None not in stack:
                stack.append("")
                continue
        words = set(IDENT.findall(h))
        every.setdefault(path, set()).update(words)
        if None not in stack:
            declared.setdefault(path, set()).update(words)
        if ch == "{":
            stack.append(None)
        elif ch == "}" and stack:
            stack.pop()
    return every, declared


def included_headers(root, text, found):
    """The project headers a text includes, directly or through other project headers."""
    for name in re.findall(r'^\s*#\s*include\s*"([^"]+)"', text, flags=re.M):
        path = os.path.join(root, name)
        if name in found or not os.path.isfile(path):
            continue
        found.add(name)
        if name not in HEADERS:
            header = open(path, encoding="utf-8", errors="replace").read()
            HEADERS[name] = scan_header(strip_code(header)) + (header,)
        included_headers(root, HEADERS[name][2], found)
    return found


def analyse(path, root):
    text = open(path, encoding="utf-8", errors="replace").read()
    leaky = set()
    for m in re.finditer(r"^\s*#\s*include\s*<([^>]+\.h(?:pp)?)>", text, flags=re.M):
        if m.group(1) not in ("gtest/gtest.h", "gmock/gmock.h", "benchmark/benchmark.h"):
            leaky.add(m.group(1))
    # A file-local name with the namespace it is declared in; "*" for what ignores namespaces.
    local = {(n, "*") for n in re.findall(r"^\s*#\s*define\s+(\w+)", text, flags=re.M)}
    code = strip_code(text)
    tokens = set(IDENT.findall(code))
    for m in re.finditer(r"\benum\s+(?!class\b|struct\b)(?:\w+\s*)?(?::\s*[\w:\s]+)?\{([^}]*)\}", code):
        local.update((n, "*") for n in re.findall(r"(?:^|,)\s*([A-Za-z_]\w*)", m.group(1)))
    usings = set()
    same = {}  # using-declarations and aliases: the same one in two files is no clash
    stack = []  # open braces: a namespace's name, "" for an anonymous one, None for any other
    head = []
    for ch in code:
        if ch not in "{;}":
            head.append(ch)
            continue
        h = "".join(head).strip()
        head = []
        at_namespace_scope = None not in stack
        where = "::".join(s for s in stack if s)
        if ch == "{":
            m = re.fullmatch(r"(?:inline\s+)?namespace(?:\s+([\w:]+))?", h)
            if m and at_namespace_scope:
                stack.append(m.group(1) or "")
                continue
            if re.fullmatch(r'extern\s*""', h) and at_namespace_scope:
                stack.append("")
                continue
            stack.append(None)
        elif ch == "}":
            if stack:
                stack.pop()
            continue
        if not at_namespace_scope or not h:
            continue
        m = re.match(r"using\s+namespace\s+([\w:]+)", h)
        if m:
            usings.add(m.group(1))
            continue
        m = re.match(r"using\s+(\w+)\s*=", h) or re.match(r"using\s+(?:typename\s+)?[\w:]*::(\w+)$", h)
        if m:
            local.add((m.group(1), where))
            same[m.group(1)] = re.sub(r"\s+", "", h)
            continue
        anon = "" in stack or re.match(r"(?:template\s*<.*?>\s*)?static\b", h, flags=re.S)
        is_type = ch == "{" and re.match(r"(?:template\s*<.*?>\s*)?(?:struct|class|union|enum)\b", h, flags=re.S)
        if anon or is_type:
            name = declared_name(h)
            if name:
                local.add((name, where))
    headers = included_headers(root, text, set())
    return local, tokens, (frozenset(usings), frozenset(leaky)), same, headers


def header_words(headers, where, usings):
    """The words of the included headers that a file-local name declared in `where` could meet:
    code in that namespace or in one inside it, and what the namespaces the files use declare.
    Code in a named namespace finds its own names before those of the global namespace, so a
    global file-local name meets only the global code of the headers."""
    words = set()
    for name in headers:
        every, declared = HEADERS[name][0], HEADERS[name][1]
        for path, w in every.items():
            if where == "*" or path == where or (where and path.startswith(where + "::")):
                words |= w
        for u in usings:
            words |= declared.get(u, set())
    return words


def main():
    size = int(sys.argv[1])
    root = sys.argv[2]
    files = sys.argv[3:]
    info = {f: analyse(f, root) for f in files}
    cache = {}

    def words_of(f, where):
        if (f, where) not in cache:
            cache[(f, where)] = info[f][1] | header_words(info[f][4], where, info[f][2][0])
        return cache[(f, where)]

    def sees(a, b):
        la, sa = info[a][0], info[a][3]
        sb = info[b][3]
        return any(n in words_of(b, where) and not (n in sa and sa[n] == sb.get(n)) for n, where in la)

    def clash(a, b):
        return info[a][2] != info[b][2] or sees(a, b) or sees(b, a)

    degree = {f: sum(clash(f, g) for g in files if g != f) for f in files}
    groups = []
    for f in sorted(files, key=lambda f: (-degree[f], f)):
        for g in groups:
            if len(g) < size and not any(clash(f, h) for h in g):
                g.append(f)
                break
        else:
            groups.append([f])
    groups = sorted(sorted(g) for g in groups if len(g) > 1)
    for i, g in enumerate(groups):
        for f in g:
            print(f"{i}\t{f}")


if __name__ == "__main__":
    main()
