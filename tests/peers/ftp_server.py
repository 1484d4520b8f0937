#!/usr/bin/python3
"""Loopback FTP server standing in for a panel in the tests and benchmarks.

Serves the folder --root on 127.0.0.1 at a free port and prints that port
as the first line on stdout. The single account logs in to --home (a folder
below the root, "/home/root" by default), so a client that sends paths
relative to its login folder lands in the wrong place and a test can see it.

The password is read from the environment variable FTP_PEER_PASSWORD, so it
never shows in a process list.

Faults and aids on request:
  --refuse-login          every login is refused (530)
  --echo-password         every login is refused with a reply that repeats
                          the password it was given, as a careless server may
  --refuse-greeting       every connection is greeted with "421 Too many
                          connections." and closed
  --refuse-upload NAME    an upload of a file named NAME is refused (550);
                          may be given more than once
  --cut-upload NAME       while NAME is being uploaded, both connections are
  --cut-after BYTES       dropped once BYTES bytes have arrived
  --read-limit BYTES      uploads arrive at no more than BYTES per second
  --passive-address ADDR  passive replies name ADDR instead of 127.0.0.1, as
                          a panel behind address translation may
  --log FILE              every command received is appended to FILE, one
                          line each ("PASS" without its argument)
  --sessions FILE         the number of open sessions is written to FILE at
                          start and whenever a session opens or closes (after
                          its files are closed), so that a suite sharing the
                          server can wait until its previous test's sessions
                          have closed

The server ends when its stdin closes (the test process went away) or on
SIGTERM.
"""

import argparse
import logging
import os
import signal
import socket
import struct
import sys
import threading

from pyftpdlib.authorizers import AuthenticationFailed, DummyAuthorizer
from pyftpdlib.handlers import DTPHandler, FTPHandler, ThrottledDTPHandler
from pyftpdlib.servers import FTPServer


class RefusingAuthorizer(DummyAuthorizer):
    """Knows the account but refuses every password."""

    def validate_authentication(self, username, password, handler):
        raise AuthenticationFailed("Login refused.")


def drop(sock):
    """Closes a socket with a reset, as a panel that lost power would."""
    try:
        sock.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER,
                        struct.pack("ii", 1, 0))
    except OSError:
        pass


class PanelDTPHandler(ThrottledDTPHandler):
    """Data connection that may receive slowly, or drop the session in the
    middle of receiving a chosen file."""

    cut_name = None
    cut_after = 0

    def handle_read(self):
        DTPHandler.handle_read(self)
        if (self.cut_name is None or not self.receive
                or self.file_obj is None):
            return
        name = os.path.basename(getattr(self.file_obj, "name", ""))
        if name == self.cut_name and self.tot_bytes_received >= self.cut_after:
            channel = self.cmd_channel
            drop(self.socket)
            drop(channel.socket)
            self.transfer_finished = False
            channel.close()

    # The io loop calls handle_read_event, which the base class binds to
    # its own handle_read.
    handle_read_event = handle_read


class SessionCount:
    """How many sessions are open, kept in a file that is replaced whole."""

    path = None
    count = 0

    @classmethod
    def change(cls, delta):
        cls.count += delta
        if cls.path is None:
            return
        temporary = cls.path + ".new"
        with open(temporary, "w", encoding="utf-8") as out:
            out.write("%d\n" % cls.count)
        os.replace(temporary, cls.path)


class PanelHandler(FTPHandler):
    """Control connection: logs in to the home folder, logs the commands,
    refuses the chosen uploads, counts the open sessions."""

    home = "/"
    refused_uploads = set()
    command_log = None
    refuse_greeting = False
    echo_password = False
    counted = False

    def handle(self):
        self.counted = True
        SessionCount.change(+1)
        if not self.refuse_greeting:
            return FTPHandler.handle(self)
        self.respond("421 Too many connections.")
        self.close_when_done()

    def close(self):
        # Closing the session closes its data connection and files first.
        FTPHandler.close(self)
        if self.counted:
            self.counted = False
            SessionCount.change(-1)

    def pre_process_command(self, line, cmd, arg):
        if self.command_log is not None:
            shown = "PASS" if cmd == "PASS" else line
            self.command_log.write(shown + "\n")
            self.command_log.flush()
        return FTPHandler.pre_process_command(self, line, cmd, arg)

    def ftp_PASS(self, line):
        if not self.echo_password:
            return FTPHandler.ftp_PASS(self, line)
        # Exactly as given: the library's own refusal would change its case.
        self.respond("530 Password %s is wrong." % line)
        self.username = ""
        return None

    def on_login(self, username):
        # The account's root is the server root; start it in its home folder
        # so that relative paths resolve there, as on the panel.
        self.fs.cwd = self.home

    def ftp_STOR(self, file, mode="w"):
        if os.path.basename(file) in self.refused_uploads:
            self.respond("550 Permission denied.")
            return None
        return FTPHandler.ftp_STOR(self, file, mode)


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
    parser.add_argument("--user", default="root")
    parser.add_argument("--home", default="/home/root")
    parser.add_argument("--refuse-login", action="store_true")
    parser.add_argument("--echo-password", action="store_true")
    parser.add_argument("--refuse-greeting", action="store_true")
    parser.add_argument("--refuse-upload", action="append", default=[])
    parser.add_argument("--cut-upload")
    parser.add_argument("--cut-after", type=int, default=65536)
    parser.add_argument("--log")
    parser.add_argument("--read-limit", type=int, default=0)
    parser.add_argument("--passive-address")
    parser.add_argument("--sessions")
    args = parser.parse_args()

    root = os.path.realpath(args.root)
    home = "/" + args.home.strip("/")
    os.makedirs(os.path.join(root, home.lstrip("/")), exist_ok=True)

    password = os.environ.get("FTP_PEER_PASSWORD", "")
    authorizer = RefusingAuthorizer() if args.refuse_login else DummyAuthorizer()
    authorizer.add_user(args.user, password, root, perm="elradfmwMT")

    handler = PanelHandler
    handler.authorizer = authorizer
    handler.home = home
    handler.refused_uploads = set(args.refuse_upload)
    handler.refuse_greeting = args.refuse_greeting
    handler.echo_password = args.echo_password
    handler.auth_failed_timeout = 0.05
    handler.banner = "Panel FTP ready."
    handler.permit_foreign_addresses = False
    if args.passive_address:
        handler.masquerade_address = args.passive_address
    if args.log:
        handler.command_log = open(args.log, "a", encoding="utf-8")
    PanelDTPHandler.cut_name = args.cut_upload
    PanelDTPHandler.cut_after = args.cut_after
    PanelDTPHandler.read_limit = args.read_limit
    handler.dtp_handler = PanelDTPHandler

    logging.basicConfig(level=logging.CRITICAL)
    if args.sessions:
        SessionCount.path = args.sessions
        SessionCount.change(0)

    server = FTPServer(("127.0.0.1", 0), handler)
    port = server.socket.getsockname()[1]
    sys.stdout.write("%d\n" % port)
    sys.stdout.flush()

    signal.signal(signal.SIGTERM, lambda *_: os._exit(0))
    threading.Thread(target=watch_stdin, daemon=True).start()
    server.serve_forever(handle_exit=False)


if __name__ == "__main__":
    main()
