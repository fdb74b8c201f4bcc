#!/usr/bin/env python3
"""A scripted FTP server on a free loopback port for the download tests.

Usage: ftp_quirks.py ROOT COMMAND_LOG. Prints "pid port" once it listens, logs every
command line it receives to COMMAND_LOG and serves ROOT. Anonymous logins and the user
"name" (password "word") behave normally; these users get one deviation each:
  direct   logged in by USER alone (230, no PASS asked for)
  norest   REST answered 504
  abort    RETR sends the first block, then fails the transfer (426)
  badpasv  PASV reply without the parenthesised numbers
  garbage  TYPE answered by a line without a reply code
  nobody   USER answered 500, as for a name the host does not take
All of them use the password "word".
"""
import errno
import logging
import os
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FileProducer, FTPHandler
from pyftpdlib.servers import FTPServer

root, command_log = sys.argv[1], sys.argv[2]


class FailingReader:
    """A file whose second read fails, as a disk that goes away mid-transfer."""

    def __init__(self, path):
        self.file = open(path, "rb")
        self.name = path
        self.reads = 0

    @property
    def closed(self):
        return self.file.closed

    def read(self, n):
        self.reads += 1
        if self.reads > 1:
            raise OSError(errno.EIO, "the disk went away")
        return self.file.read(n)

    def close(self):
        self.file.close()


def login_without_password(handler, arg):
    handler.username = arg
    handler.handle_auth_success(root, "", "Logged in without a password.")


def refuse_restart(handler, arg):
    handler.respond("504 Restart not supported.")


def abort_transfer(handler, arg):
    path = handler.fs.ftp2fs(handler.fs.ftpnorm(arg))
    reader = FailingReader(path)
    handler.push_dtp_data(FileProducer(reader, handler._current_type), isproducer=True, file=reader, cmd="RETR")


def refuse_user(handler, arg):
    handler.respond("500 User name not accepted.")


def pasv_without_numbers(handler, arg):
    handler.respond("227 Entering Passive Mode, somewhere.")


def reply_without_code(handler, arg):
    handler.respond("Switching to something.")


# (user, command) -> what happens instead; "*" matches the user named by USER itself.
QUIRKS = {
    ("*direct", "USER"): login_without_password,
    ("*nobody", "USER"): refuse_user,
    ("norest", "REST"): refuse_restart,
    ("abort", "RETR"): abort_transfer,
    ("badpasv", "PASV"): pasv_without_numbers,
    ("garbage", "TYPE"): reply_without_code,
}


class Handler(FTPHandler):
    auth_failed_timeout = 0
    banner = "Scripted test server ready."

    def pre_process_command(self, line, cmd, arg):
        with open(command_log, "a") as log:
            log.write(line + "\n")
        quirk = QUIRKS.get(("*" + (arg or ""), cmd)) if cmd == "USER" else QUIRKS.get((self.username, cmd))
        if quirk and (cmd == "USER" or self.authenticated):
            quirk(self, arg)
            return
        super().pre_process_command(line, cmd, arg)


def main():
    logging.basicConfig(level=logging.WARNING)
    authorizer = DummyAuthorizer()
    authorizer.add_anonymous(root)
    for user in ("name", "direct", "norest", "abort", "badpasv", "garbage"):
        authorizer.add_user(user, "word", root, perm="elr")
    Handler.authorizer = authorizer
    server = FTPServer(("127.0.0.1", 0), Handler)
    print(os.getpid(), server.socket.getsockname()[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
