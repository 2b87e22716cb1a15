#!/usr/bin/env python3
"""Sorts the sources of one target into batches that compile as one unit each.

Two files share a batch only if neither can see the other's file-local names: a name
one file keeps to itself (anonymous namespace, static, a .cpp-only type, a using
declaration, a macro, an enumerator) must not occur as a word in the other at all, so
a batch can neither fail to compile nor pick a different function than the file alone
would. Files must also agree on their namespace-wide using-directives and on the C
headers they include (those leak names and macros into the files after them).

What the project headers a file includes declare counts as its own words: a header can
bring a function that a neighbour's file-local one would meet in overload resolution.

Usage: unity_groups.py SIZE ROOT FILE...   (ROOT: where "folder/header.h" includes start)   Prints "GROUP<TAB>FILE" for every file that
shares a batch; a file printed nowhere compiles alone.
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


HEADER_WORDS = {}


def namespace_scope_words(code):
    """The words a header says outside class and function bodies: what it declares."""
    words = set()
    depth_other = 0
    head = []
    for ch in code:
        if ch in "{;}":
            h = "".join(head)
            head = []
            if depth_other == 0:
                words.update(IDENT.findall(h))
            if ch == "{":
                if depth_other or not re.fullmatch(r'\s*(?:inline\s+)?namespace(?:\s+[\w:]+)?\s*|\s*extern\s*""\s*', h):
                    depth_other += 1
            elif ch == "}" and depth_other:
                depth_other -= 1
        else:
            head.append(ch)
    return words


def header_words(root, name, seen):
    """The words of a project header and of the project headers it includes."""
    path = os.path.join(root, name)
    if name in seen or not os.path.isfile(path):
        return set()
    seen.add(name)
    if name not in HEADER_WORDS:
        text = open(path, encoding="utf-8", errors="replace").read()
        HEADER_WORDS[name] = (namespace_scope_words(strip_code(text)),
                              re.findall(r'^\s*#\s*include\s*"([^"]+)"', text, flags=re.M))
    words, includes = HEADER_WORDS[name]
    words = set(words)
    for inc in includes:
        words |= header_words(root, inc, seen)
    return words


def analyse(path, root):
    text = open(path, encoding="utf-8", errors="replace").read()
    leaky = set()
    for m in re.finditer(r"^\s*#\s*include\s*<([^>]+\.h(?:pp)?)>", text, flags=re.M):
        if m.group(1) not in ("gtest/gtest.h", "gmock/gmock.h", "benchmark/benchmark.h"):
            leaky.add(m.group(1))
    local = set(re.findall(r"^\s*#\s*define\s+(\w+)", text, flags=re.M))
    code = strip_code(text)
    tokens = set(IDENT.findall(code))
    seen = set()
    for inc in re.findall(r'^\s*#\s*include\s*"([^"]+)"', text, flags=re.M):
        tokens |= header_words(root, inc, seen)
    for m in re.finditer(r"\benum\s+(?!class\b|struct\b)(?:\w+\s*)?(?::\s*[\w:\s]+)?\{([^}]*)\}", code):
        local.update(re.findall(r"(?:^|,)\s*([A-Za-z_]\w*)", m.group(1)))
    usings = set()
    same = {}  # using-declarations and aliases: the same one in two files is no clash
    stack = []  # one entry per open brace: "ns", "anon" or "other"
    head = []
    for ch in code:
        if ch in "{;}":
            h = "".join(head).strip()
            head = []
            at_namespace_scope = all(s != "other" for s in stack)
            if ch == "{":
                if re.fullmatch(r"(?:inline\s+)?namespace", h):
                    stack.append("anon")
                    continue
                if re.fullmatch(r"(?:inline\s+)?namespace\s+[\w:]+", h):
                    stack.append("ns")
                    continue
                if re.fullmatch(r'extern\s*""', h):
                    stack.append("ns")
                    continue
                stack.append("other")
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
                local.add(m.group(1))
                same[m.group(1)] = re.sub(r"\s+", "", h)
                continue
            anon = "anon" in stack or re.match(r"(?:template\s*<.*?>\s*)?static\b", h, flags=re.S)
            is_type = ch == "{" and re.match(r"(?:template\s*<.*?>\s*)?(?:struct|class|union|enum)\b", h, flags=re.S)
            if anon or is_type:
                name = declared_name(h)
                if name:
                    local.add(name)
        else:
            head.append(ch)
    return local, tokens, (frozenset(usings), frozenset(leaky)), same


def main():
    size = int(sys.argv[1])
    root = sys.argv[2]
    files = sys.argv[3:]
    info = {f: analyse(f, root) for f in files}

    def sees(la, sa, tb, sb):
        return any(n in tb and not (n in sa and sa[n] == sb.get(n)) for n in la)

    def clash(a, b):
        la, ta, ka, sa = info[a]
        lb, tb, kb, sb = info[b]
        return ka != kb or sees(la, sa, tb, sb) or sees(lb, sb, ta, sa)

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
