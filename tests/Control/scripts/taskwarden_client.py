#!/usr/bin/env python3
"""A job-monitor phone on the standard library: it connects, reads the greeting, gives one kind of
answer and reads the frames that follow. It prints one JSON object: the greeting (null when none
came), the frames read and whether the server closed the connection."""

import argparse
import hashlib
import hmac
import json
import re
import socket
import time

TOKEN = "0123456789abcdef" * 4
END = b"<END>"


def proof(pin, nonce, salt):
    key = hashlib.pbkdf2_hmac("sha256", pin.encode(), salt.encode(), 100000, 32)
    return hmac.new(key, nonce.encode(), hashlib.sha256).hexdigest()


def answer_for(kind, pin, nonce, salt):
    if kind == "plain":
        return ("token %s x Anna Phone" % TOKEN).encode() + END
    if kind == "proof":
        return ("pin true %s %s x Anna Phone" % (proof(pin, nonce, salt), TOKEN)).encode() + END
    if kind == "oldsalt":
        # the proof under the salt every installation once shared
        return ("pin true %s %s x Anna Phone" % (proof(pin, nonce, "VelmoraTaskwarden"), TOKEN)).encode() + END
    if kind == "echo":
        return ("pin true %s %s x Anna Phone" % (nonce, TOKEN)).encode() + END
    if kind == "wrongpin":
        return ("pin true %s %s x Anna Phone" % (proof("9999", nonce, salt), TOKEN)).encode() + END
    if kind == "notrue":
        return ("pin false %s %s x Anna Phone" % (proof(pin, nonce, salt), TOKEN)).encode() + END
    if kind == "fourwords":
        return ("pin true %s %s" % (proof(pin, nonce, salt), TOKEN)).encode() + END
    if kind == "big":
        # a proper answer behind 5 KiB of padding
        return b"x" * 5120 + ("pin true %s %s x Anna Phone" % (proof(pin, nonce, salt), TOKEN)).encode() + END
    return b""


def read_frame(sock, buffer, deadline):
    """One frame up to <END>; None when the connection closed or the time ran out first."""
    while END not in buffer[0]:
        remaining = deadline - time.monotonic()
        if remaining <= 0:
            return None
        sock.settimeout(remaining)
        try:
            data = sock.recv(65536)
        except socket.timeout:
            return None
        except ConnectionError:
            raise EOFError()
        if not data:
            raise EOFError()
        buffer[0] += data
    frame, _, rest = buffer[0].partition(END)
    buffer[0] = rest
    return (frame + END).decode("utf-8")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--port", type=int, required=True)
    parser.add_argument("--source", default="127.0.0.1")
    parser.add_argument("--answer", default="plain")
    parser.add_argument("--pin", default="")
    parser.add_argument("--frames", type=int, default=0)
    parser.add_argument("--wait", type=float, default=3.0)
    parser.add_argument("--stall", action="store_true", help="answer, then stop reading for --wait s")
    args = parser.parse_args()

    result = {"greeting": None, "frames": [], "closed": False}
    sock = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    sock.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, 4096)
    sock.bind((args.source, 0))
    sock.connect(("127.0.0.1", args.port))
    buffer = [b""]
    try:
        result["greeting"] = read_frame(sock, buffer, time.monotonic() + 3.0)
        if result["greeting"] is not None:
            match = re.search(r"<code>([0-9a-f]*)</code>", result["greeting"])
            nonce = match.group(1) if match else ""
            match = re.search(r"<salt>([0-9a-f]*)</salt>", result["greeting"])
            salt = match.group(1) if match else ""
            if args.answer == "silent":
                # says nothing and waits for the server to give up
                deadline = time.monotonic() + args.wait
                while read_frame(sock, buffer, deadline) is not None:
                    pass
            else:
                sock.sendall(answer_for(args.answer, args.pin, nonce, salt))
                if args.stall:
                    time.sleep(args.wait)
                else:
                    deadline = time.monotonic() + args.wait
                    while len(result["frames"]) < args.frames:
                        frame = read_frame(sock, buffer, deadline)
                        if frame is None:
                            break
                        result["frames"].append(frame)
                    if args.frames == 0:
                        # an answer that is not accepted ends the connection
                        read_frame(sock, buffer, deadline)
    except (EOFError, ConnectionError):
        result["closed"] = True
    sock.close()
    print(json.dumps(result))


if __name__ == "__main__":
    main()
