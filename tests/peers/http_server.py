#!/usr/bin/python3
"""Loopback HTTP server standing in for the update server and the web hosts
the program fetches from, in the tests and benchmarks.

Serves the folder --root on 127.0.0.1 at a free port and prints that port as
the first line on stdout. GET of "/a/b.txt" answers 200 with the file
root/a/b.txt, 404 when there is no such file.

Every request is logged as one JSON line, before it is answered: method, path
and every header as received (so a test can see whether an Authorization
header came, and to which host).

Behaviour on request:
  --auth USER             every request must carry Basic credentials for USER
                          and the password in the environment variable
                          HTTP_PEER_PASSWORD (so it never shows in a process
                          list); without them the answer is 401 with a Basic
                          challenge
  --redirect-host HOST    a request whose Host header does not name HOST is
                          answered 302 to the same path on HOST (same port):
                          with HOST "localhost", a fetch of
                          http://127.0.0.1:PORT/x goes on to
                          http://localhost:PORT/x
  --slow-ms MS            the body goes out in pieces of 64 bytes, MS
                          milliseconds apart
  --stall-after BYTES     after BYTES bytes of the body the server sends
                          nothing more (it holds the connection until the
                          client leaves)
  --endless               every file is answered 200 with a body that never
                          ends and no Content-Length
  --no-length             files are answered without Content-Length: the body
                          ends when the connection closes
  --log FILE              where the request lines go (appended)

Paths that always work, whatever the options:
  /redirect/N/REST        302 to /redirect/N-1/REST, and /redirect/0/REST to
                          /REST (on the same host unless --redirect-host)
  /to-scheme/SCHEME/REST  302 to SCHEME://127.0.0.1:PORT/REST
  /status/CODE            answers CODE with a short body

The server ends when its stdin closes (the test process went away) or on
SIGTERM.
"""

import argparse
import base64
import json
import os
import signal
import sys
import threading
import time
import urllib.parse
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

CHUNK = 64


class PeerHandler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.0"
    server_version = "PeerHTTP/1.0"

    root = "."
    auth = None          # expected "Basic ..." header value, or None
    redirect_host = None
    slow_ms = 0
    stall_after = -1
    endless = False
    no_length = False
    log_file = None
    log_lock = threading.Lock()

    def log_message(self, format, *args):
        pass  # the JSON log is the record; nothing goes to stderr

    def log_request_line(self):
        if self.log_file is None:
            return
        entry = {
            "method": self.command,
            "path": self.path,
            "headers": [[name, value] for name, value in self.headers.items()],
        }
        with self.log_lock:
            self.log_file.write(json.dumps(entry) + "\n")
            self.log_file.flush()

    def port(self):
        return self.server.server_address[1]

    def redirect(self, location):
        self.send_response(302)
        self.send_header("Location", location)
        self.send_header("Content-Length", "0")
        self.end_headers()

    def plain(self, code, text):
        body = text.encode("utf-8")
        self.send_response(code)
        self.send_header("Content-Type", "text/plain")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def host_name(self):
        host = self.headers.get("Host", "")
        return host.rsplit(":", 1)[0] if ":" in host else host

    def do_GET(self):
        self.log_request_line()
        path = urllib.parse.urlsplit(self.path).path
        parts = path.strip("/").split("/")

        if parts[0] == "redirect" and len(parts) >= 2 and parts[1].isdigit():
            count = int(parts[1])
            rest = "/".join(parts[2:])
            target = ("/redirect/%d/%s" % (count - 1, rest)) if count > 0 else "/" + rest
            host = self.redirect_host or self.host_name()
            self.redirect("http://%s:%d%s" % (host, self.port(), target))
            return
        if parts[0] == "to-scheme" and len(parts) >= 2:
            self.redirect("%s://127.0.0.1:%d/%s" % (parts[1], self.port(), "/".join(parts[2:])))
            return
        if parts[0] == "status" and len(parts) == 2 and parts[1].isdigit():
            self.plain(int(parts[1]), "status %s\n" % parts[1])
            return

        if self.redirect_host and self.host_name() != self.redirect_host:
            self.redirect("http://%s:%d%s" % (self.redirect_host, self.port(), self.path))
            return
        if self.auth is not None and self.headers.get("Authorization") != self.auth:
            body = b"credentials needed\n"
            self.send_response(401)
            self.send_header("WWW-Authenticate", 'Basic realm="peer"')
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)
            return

        local = os.path.realpath(os.path.join(self.root, urllib.parse.unquote(path).lstrip("/")))
        if not local.startswith(self.root + os.sep) or not os.path.isfile(local):
            self.plain(404, "not found\n")
            return
        if self.endless:
            self.send_endless()
            return
        if self.no_length:
            self.send_streamed(local)
            return
        with open(local, "rb") as source:
            body = source.read()
        self.send_response(200)
        self.send_header("Content-Type", "application/octet-stream")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.send_body(body)

    def send_streamed(self, local):
        """The file in pieces as it is read, with no length announced."""
        self.send_response(200)
        self.send_header("Content-Type", "application/octet-stream")
        self.end_headers()
        try:
            with open(local, "rb") as source:
                while True:
                    piece = source.read(65536)
                    if not piece:
                        break
                    self.wfile.write(piece)
        except OSError:
            pass  # the client gave up

    def send_body(self, body):
        if self.stall_after >= 0 and self.stall_after < len(body):
            self.wfile.write(body[:self.stall_after])
            self.wfile.flush()
            self.hold()
            return
        if not self.slow_ms:
            self.wfile.write(body)
            return
        for start in range(0, len(body), CHUNK):
            if start:
                time.sleep(self.slow_ms / 1000.0)
            self.wfile.write(body[start:start + CHUNK])
            self.wfile.flush()

    def send_endless(self):
        self.send_response(200)
        self.send_header("Content-Type", "application/octet-stream")
        self.end_headers()
        piece = b"x" * 65536
        try:
            while True:
                self.wfile.write(piece)
        except OSError:
            pass  # the client gave up, as it should

    def hold(self):
        """Keeps the connection open, sending nothing, until the client leaves."""
        self.connection.settimeout(None)
        try:
            while self.connection.recv(1):
                pass
        except OSError:
            pass


def watch_stdin():
    """Ends the process once the parent closes our stdin or dies."""
    try:
        while sys.stdin.buffer.read(4096):
            pass
    except OSError:
        pass
    os._exit(0)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    parser.add_argument("--auth")
    parser.add_argument("--redirect-host")
    parser.add_argument("--slow-ms", type=int, default=0)
    parser.add_argument("--stall-after", type=int, default=-1)
    parser.add_argument("--endless", action="store_true")
    parser.add_argument("--no-length", action="store_true")
    parser.add_argument("--log")
    args = parser.parse_args()

    handler = PeerHandler
    handler.root = os.path.realpath(args.root)
    if args.auth is not None:
        secret = "%s:%s" % (args.auth, os.environ.get("HTTP_PEER_PASSWORD", ""))
        handler.auth = "Basic " + base64.b64encode(secret.encode("utf-8")).decode("ascii")
    handler.redirect_host = args.redirect_host
    handler.slow_ms = args.slow_ms
    handler.stall_after = args.stall_after
    handler.endless = args.endless
    handler.no_length = args.no_length
    if args.log:
        handler.log_file = open(args.log, "a", encoding="utf-8")

    server = ThreadingHTTPServer(("127.0.0.1", 0), handler)
    server.daemon_threads = True
    port = server.server_address[1]
    sys.stdout.write("%d\n" % port)
    sys.stdout.flush()

    signal.signal(signal.SIGTERM, lambda *_: os._exit(0))
    threading.Thread(target=watch_stdin, daemon=True).start()
    server.serve_forever()


if __name__ == "__main__":
    main()
