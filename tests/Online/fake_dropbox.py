#!/usr/bin/env python3
"""A stand-in for the Dropbox HTTP interface (version 2), for the Online tests.

Listens on 127.0.0.1 (a free port, printed as "PORT <n>") and keeps upload sessions the way the
service does: a chunk must come at the offset the session has reached, and a closed session takes
no further data but its finish. Every request is appended to the record file as one JSON line
(path, the parsed Dropbox-API-Arg header and its raw text, the body's length, whether the bearer
token was the right one). The config file, read afresh for each request, says:
    {"codes": {"<code>": {"access_token": "...", "account_id": "..."}},
     "token": "<the one valid access token>", "display_name": "...",
     "fail": {"<path>": <status>}}
"""
import http.server
import json
import loopback_fake
import sys
import urllib.parse


class Handler(http.server.BaseHTTPRequestHandler):
    def log_message(self, *args):
        pass

    def answer(self, status, document):
        payload = json.dumps(document).encode("utf-8")
        self.send_response(status)
        self.send_header("Content-Type", "application/json")
        self.send_header("Content-Length", str(len(payload)))
        self.end_headers()
        self.wfile.write(payload)

    def do_POST(self):
        with open(self.server.config_path, encoding="utf-8") as f:
            config = json.load(f)
        path = urllib.parse.urlsplit(self.path).path
        length = int(self.headers.get("Content-Length") or 0)
        body = self.rfile.read(length) if length else b""
        raw_arg = self.headers.get("Dropbox-API-Arg")
        arg = json.loads(raw_arg) if raw_arg else None
        authorised = self.headers.get("Authorization") == "Bearer " + config.get("token", "")
        entry = {"path": path, "arg": arg, "arg_raw": raw_arg, "length": len(body), "authorised": authorised}
        if path == "/oauth2/token":
            entry["form"] = {k: v[0] for k, v in urllib.parse.parse_qs(body.decode()).items()}
        with open(self.server.record_path, "a", encoding="utf-8") as f:
            f.write(json.dumps(entry) + "\n")

        failing = config.get("fail", {}).get(path)
        if failing:
            return self.answer(int(failing), {"error_summary": "made to fail/"})
        if path == "/oauth2/token":
            grant = config.get("codes", {}).get(entry["form"].get("code", ""))
            if not grant:
                return self.answer(400, {"error": "invalid_grant"})
            return self.answer(200, dict(grant, token_type="bearer"))
        if not authorised:
            return self.answer(401, {"error_summary": "invalid_access_token/"})
        if path == "/2/users/get_current_account":
            return self.answer(200, {"account_id": "dbid:fake", "name": {"display_name": config.get("display_name", "")}})
        sessions = self.server.sessions
        if path == "/2/files/upload_session/start":
            session = "session-%d" % (len(sessions) + 1)
            sessions[session] = {"offset": len(body), "closed": bool(arg.get("close"))}
            return self.answer(200, {"session_id": session})
        cursor = arg.get("cursor", {})
        session = sessions.get(cursor.get("session_id"))
        if session is None:
            return self.answer(404, {"error_summary": "not_found/"})
        if cursor.get("offset") != session["offset"]:
            return self.answer(409, {"error_summary": "incorrect_offset/", "correct_offset": session["offset"]})
        if path == "/2/files/upload_session/append_v2":
            if session["closed"]:
                return self.answer(409, {"error_summary": "closed/"})
            session["offset"] += len(body)
            session["closed"] = bool(arg.get("close"))
            self.send_response(200)
            self.send_header("Content-Length", "4")
            self.end_headers()
            self.wfile.write(b"null")
            return None
        if path == "/2/files/upload_session/finish":
            if session["closed"] and body:
                return self.answer(409, {"error_summary": "closed/"})
            size = session["offset"] + len(body)
            commit = arg.get("commit", {})
            return self.answer(200, {"name": commit.get("path", "").rsplit("/", 1)[-1],
                                     "path_display": commit.get("path"), "size": size})
        return self.answer(404, {"error_summary": "unknown endpoint"})


def main():
    return loopback_fake.serve(Handler, sessions={})


if __name__ == "__main__":
    sys.exit(main())
