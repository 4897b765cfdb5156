"""protocol_session.py - the language server driven over pipes as an editor
drives it: initialize, open, change, hover, completion, symbols, definition,
semantic tokens, shutdown and exit; its diagnostics compared with what
`zelmar CHECK` reports; hostile documents and broken frames.

Usage: protocol_session.py ZELMAR_LSP ZELMAR SAMPLES_DIR"""
import os
import shutil
import socket
import subprocess
import sys
import tempfile
import unittest
import urllib.parse

from lsp_client import Client

SERVER, ZELMAR, SAMPLES = sys.argv[1:4]
CLASSES = ["default", "number", "string", "operator", "bracket", "control", "seperator", "keyword",
           "symbol", "comment"]


def uri_of(path):
    return "file://" + urllib.parse.quote(path)


def start_session(client):
    reply = client.request("initialize", {"processId": None, "rootUri": None, "capabilities": {}})
    client.notify("initialized", {})
    return reply


def check_output(path):
    """The file, the 1-based line and the message `zelmar CHECK` gives for a file."""
    run = subprocess.run([ZELMAR, "CHECK", path], capture_output=True, text=True, cwd=os.path.dirname(path))
    first = run.stderr.splitlines()[0]
    where, _, message = first.partition(": ")
    return where.rsplit(":", 1)[0], int(where.rsplit(":", 1)[1]), message


def labels(items):
    return [item["label"] for item in items]


class Session(unittest.TestCase):
    """One session over the samples, as an editor would hold it open."""

    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.mkdtemp()
        for name in os.listdir(SAMPLES):
            shutil.copy(os.path.join(SAMPLES, name), cls.folder)
        cls.client = Client(SERVER, cwd="/")
        cls.init = start_session(cls.client)
        cls.path = os.path.join(cls.folder, "shapes.zs")
        cls.uri = uri_of(cls.path)
        with open(cls.path) as f:
            cls.text = f.read()
        cls.opened = cls.client.open(cls.uri, cls.text)

    @classmethod
    def tearDownClass(cls):
        cls.client.request("shutdown")
        cls.client.notify("exit", None)
        status = cls.client.finish()
        shutil.rmtree(cls.folder)
        assert status == 0, "exit after shutdown gave %d" % status

    def line_of(self, needle):
        return next(i for i, line in enumerate(self.text.splitlines()) if needle in line)

    def test_capabilities_name_the_ten_classes(self):
        caps = self.init["result"]["capabilities"]
        self.assertEqual(caps["semanticTokensProvider"]["legend"]["tokenTypes"], CLASSES)
        for provider in ("hoverProvider", "documentSymbolProvider", "definitionProvider"):
            self.assertTrue(caps[provider])
        self.assertEqual(caps["textDocumentSync"]["change"], 1)

    def test_a_clean_document_has_no_diagnostics(self):
        self.assertEqual(self.opened, [])

    def test_diagnostics_follow_changes_as_check_reports(self):
        uri = uri_of(os.path.join(self.folder, "edited.zs"))
        self.assertEqual(self.client.open(uri, "x = 1\n"), [])
        broken = "x = 1\ny = \"open\nz = (2\n"
        path = os.path.join(self.folder, "edited.zs")
        with open(path, "w") as f:
            f.write(broken)
        _, line, message = check_output(path)
        diagnostics = self.client.change(uri, 2, broken)
        self.assertEqual(len(diagnostics), 1)
        self.assertEqual(diagnostics[0]["range"]["start"]["line"], line - 1)
        self.assertEqual(diagnostics[0]["message"].splitlines()[0], message)
        self.assertEqual(diagnostics[0]["severity"], 1)
        self.assertEqual(self.client.change(uri, 3, "x = 1\n"), [])

    def test_an_error_in_an_include_stands_on_the_include(self):
        path = os.path.join(self.folder, "broken_include.zs")
        with open(path) as f:
            text = f.read()
        _, _, message = check_output(path)
        diagnostics = self.client.open(uri_of(path), text)
        self.assertEqual(len(diagnostics), 1)
        self.assertEqual(diagnostics[0]["range"]["start"]["line"], 2)
        self.assertEqual(diagnostics[0]["message"].splitlines()[0], message)
        related = [r["location"]["uri"] for r in diagnostics[0]["relatedInformation"]]
        self.assertIn(uri_of(os.path.join(self.folder, "unclosed.zs")), related)

    def test_hover(self):
        cases = [  # (text on the line, column offset in it, words the hover holds)
            ("std\\console\\print", len("std\\console\\pr"), ["console\\print", "Writes a console line"]),
            ("output area(", len("output ar"), ["area(w, h) { return w * h }", "line 15"]),
            ("twice(5)", 2, ["twice(n)", "helpers.zs:2"]),
            ("math\\sin", len("math\\s"), ["math\\sin"]),
        ]
        for needle, offset, words in cases:
            with self.subTest(needle=needle):
                line = self.line_of(needle)
                column = self.text.splitlines()[line].index(needle) + offset
                hover = self.client.at("textDocument/hover", self.uri, line, column)
                self.assertIsNotNone(hover)
                for word in words:
                    self.assertIn(word, hover["contents"]["value"])

    def test_hover_on_a_method_and_a_symbol(self):
        uri = uri_of(os.path.join(self.folder, "methods.zs"))
        line = 'output name:upperCase, "x":lowerCase, 2 * #pi'
        self.client.open(uri, 'name = "abc"\n' + line + '\n')
        for word, needle in (("string\\upperCase", "upperCase"), ("string\\lowerCase", "lowerCase"), ("pre\\pi", "pi")):
            with self.subTest(word=word):
                hover = self.client.at("textDocument/hover", uri, 1, line.index(needle) + 1)
                self.assertIsNotNone(hover)
                self.assertIn(word, hover["contents"]["value"])
        self.assertIsNone(self.client.at("textDocument/hover", uri, 1, 2))

    def test_completion(self):
        uri = uri_of(os.path.join(self.folder, "typing.zs"))
        text = 'name = "abc"\ncolours {\n  red = 1\n}\nstd\\con\n"text":upper\nname:low\nwhi\nstd\\\ncolours\\r\nare\n'
        self.client.open(uri, text + "area(w) { return w }\n")
        cases = [  # (line, column, labels expected, labels not expected)
            (4, 7, ["console"], []),
            (5, 12, ["upperCase", "upperCase!"], ["lowerCase"]),
            (6, 8, ["lowerCase"], ["_add"]),
            (7, 3, ["while"], []),
            (8, 4, ["console", "math", "system"], []),
            (9, 9, ["red"], []),
            (10, 3, ["area"], []),
        ]
        for line, column, expected, unexpected in cases:
            with self.subTest(line=text.splitlines()[line]):
                items = self.client.at("textDocument/completion", uri, line, column)
                for label in expected:
                    self.assertIn(label, labels(items))
                for label in unexpected:
                    self.assertNotIn(label, labels(items))
        # The edit replaces the part typed after the last separator.
        items = self.client.at("textDocument/completion", uri, 4, 7)
        edit = next(i for i in items if i["label"] == "console")["textEdit"]
        self.assertEqual(edit["range"]["start"], {"line": 4, "character": 4})
        self.assertEqual(edit["newText"], "console")

    def test_document_symbols(self):
        symbols = self.client.request("textDocument/documentSymbol", {"textDocument": {"uri": self.uri}})["result"]
        kinds = {s["name"]: s["kind"] for s in symbols}
        self.assertEqual(kinds, {"point": 5, "colours": 3, "area": 12, "title": 13, "count": 13, "p": 13})
        point = next(s for s in symbols if s["name"] == "point")
        self.assertEqual([c["name"] for c in point["children"]], ["_new", "_def", "turn"])
        self.assertEqual(point["selectionRange"]["start"], {"line": self.line_of("point {"), "character": 0})
        colours = next(s for s in symbols if s["name"] == "colours")
        self.assertEqual([c["name"] for c in colours["children"]], ["red", "green"])

    def test_definition_in_the_document_and_its_include(self):
        line = self.line_of("output area(")
        found = self.client.at("textDocument/definition", self.uri, line, len("output ar"))
        self.assertEqual(found["uri"], self.uri)
        self.assertEqual(found["range"]["start"], {"line": self.line_of("area(w, h)"), "character": 0})
        column = self.text.splitlines()[line].index("twice") + 1
        found = self.client.at("textDocument/definition", self.uri, line, column)
        self.assertEqual(found["uri"], uri_of(os.path.join(self.folder, "helpers.zs")))
        self.assertEqual(found["range"]["start"]["line"], 1)
        self.assertIsNone(self.client.at("textDocument/definition", self.uri, line, 2))

    def test_semantic_tokens_carry_the_generator_classes(self):
        uri = uri_of(os.path.join(self.folder, "tokens.zs"))
        text = "' note\nif (x == 12) { output \"a\" }\n#pi\n'{ block\ncomment }'\n"
        self.client.open(uri, text)
        data = self.client.request("textDocument/semanticTokens/full",
                                   {"textDocument": {"uri": uri}})["result"]["data"]
        tokens, line, start = [], 0, 0
        for i in range(0, len(data), 5):
            line += data[i]
            start = data[i + 1] if data[i] else start + data[i + 1]
            tokens.append((text.splitlines()[line][start:start + data[i + 2]], CLASSES[data[i + 3]]))
        self.assertEqual(tokens, [("' note", "comment"), ("if", "keyword"), ("(", "bracket"), ("x", "default"),
                                  ("==", "operator"), ("12", "number"), (")", "bracket"), ("{", "bracket"),
                                  ("output", "keyword"), ('"a"', "string"), ("}", "bracket"), ("#pi", "symbol"),
                                  ("'{ block", "comment"), ("comment }'", "comment")])

    def test_requests_about_unknown_documents_and_methods(self):
        reply = self.client.request("textDocument/hover", {"textDocument": {"uri": "file:///nowhere.zs"},
                                                           "position": {"line": 0, "character": 0}})
        self.assertIsNone(reply["result"])
        self.assertEqual(self.client.request("workspace/unknownThing", {})["error"]["code"], -32601)
        self.assertEqual(self.client.request("textDocument/hover", {"textDocument": {}})["error"]["code"], -32602)


class Hostile(unittest.TestCase):
    """Documents whose preprocessor forms try to reach outside, or never end."""

    def test_forms_are_refused_or_stopped(self):
        folder = tempfile.mkdtemp()
        made = os.path.join(folder, "made.txt")
        os.mkfifo(os.path.join(folder, "fifo.zs"))
        cases = [  # (document, start of the message)
            ('#w() { f.fileStream("%s"); f:write("x"); return "1" }\nx = #w\n' % made, "Refused in the sandbox"),
            ('#r() { p.program("/usr/bin/touch", "%s"); return "1" }\nx = #r\n' % made, "Refused in the sandbox"),
            ('#spin() { while (1) { } }\n#spin\n', "Statement limit reached"),
            # The server's own standard input: read, it would swallow the protocol.
            ('#include("/proc/self/fd/0")\n', "Refused in the sandbox: including \"/proc/self/fd/0\""),
            ('#include("fifo.zs")\n', "Refused in the sandbox: including \"fifo.zs\""),
            ('#output("written at lexing")\n#x = 5\nx = #x\n', None),
        ]
        client = Client(SERVER, cwd=folder)
        start_session(client)
        for i, (text, message) in enumerate(cases):
            with self.subTest(text=text):
                diagnostics = client.open(uri_of(os.path.join(folder, "h%d.zs" % i)), text)
                if message is None:
                    self.assertEqual(diagnostics, [])
                else:
                    self.assertEqual(len(diagnostics), 1)
                    self.assertTrue(diagnostics[0]["message"].startswith(message), diagnostics[0]["message"])
        self.assertFalse(os.path.exists(made))
        # What one document's forms defined is gone for the next lexing.
        self.assertEqual(client.open(uri_of(os.path.join(folder, "again.zs")), "#x = 6\n"), [])
        client.request("shutdown")
        client.notify("exit", None)
        self.assertEqual(client.finish(), 0)
        shutil.rmtree(folder)


class Framing(unittest.TestCase):
    """The base protocol's errors: the server answers and goes on."""

    def test_broken_frames_and_order(self):
        client = Client(SERVER)
        self.assertEqual(client.request("textDocument/hover", {})["error"]["code"], -32002)
        client.send_bytes(b"Content-Length: 5\r\n\r\n{oops")
        self.assertEqual(client.receive()["error"]["code"], -32700)
        client.send_bytes(b"Content-Length: lots\r\n\r\n")
        self.assertEqual(client.receive()["error"]["code"], -32700)
        client.send_bytes(b"content-length: 2\r\nContent-Type: application/vscode-jsonrpc\r\n\r\n[]")
        self.assertIn("result", start_session(client))
        self.assertEqual(client.request("shutdown")["result"], None)
        self.assertEqual(client.request("textDocument/hover", {})["error"]["code"], -32600)
        client.notify("exit", None)
        self.assertEqual(client.finish(), 0)

    def test_exit_without_shutdown_and_end_of_input(self):
        client = Client(SERVER)
        start_session(client)
        client.notify("exit", None)
        self.assertEqual(client.finish(), 1)
        client = Client(SERVER)
        start_session(client)
        self.assertEqual(client.finish(), 1)

    def test_a_socket_for_standard_input_and_output(self):
        # Editors may hand the server a socket pair instead of pipes.
        ours, theirs = socket.socketpair()
        process = subprocess.Popen([SERVER], stdin=theirs, stdout=theirs)
        theirs.close()
        body = b'{"jsonrpc":"2.0","id":1,"method":"initialize","params":{}}'
        ours.sendall(b"Content-Length: %d\r\n\r\n" % len(body) + body)
        ours.settimeout(20)
        reply = b""
        while b'"capabilities"' not in reply:
            chunk = ours.recv(65536)
            self.assertTrue(chunk, "the server closed the socket")
            reply += chunk
        ours.close()
        self.assertEqual(process.wait(20), 1)


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0], "-v"])
