#!/usr/bin/env python3
"""A stand-in for the maker's web service, for the Online tests.

Listens on 127.0.0.1 (a free port, printed as "PORT <n>"), appends every request it gets to the
record file as one JSON line (method, path, query, headers, and for a multipart form its parts in
order) and answers from the answers file, read afresh for each request:
    {"<action or path>": {"status": 200, "body": "...", "repeat": 1, "delay": 0}, ...}
The key is the query's "action" value, else the request path; "*" answers everything else.
With "chunked": true the body goes without a length, in chunks of HTTP/1.1, all in one write.
With --cert and --key it speaks TLS with that (self-signed) certificate.
"""
import argparse
import base64
import http.server
import json
import ssl
import sys
import time
import urllib.parse


def parse_multipart(content_type, body):
    marker = "boundary="
    if marker not in content_type:
        return None
    boundary = content_type.split(marker, 1)[1].strip().strip('"').encode()
    parts = []
    for chunk in body.split(b"--" + boundary)[1:]:
        if chunk.startswith(b"--"):
            break
        chunk = chunk[2:] if chunk.startswith(b"\r\n") else chunk
        head, _, data = chunk.partition(b"\r\n\r\n")
        if data.endswith(b"\r\n"):
            data = data[:-2]
        headers = {}
        for line in head.decode("latin-1").split("\r\n"):
            if ":" in line:
                key, value = line.split(":", 1)
                headers[key.strip().lower()] = value.strip()
        parts.append({"headers": headers, "body": base64.b64encode(data).decode()})
    return parts


class Handler(http.server.BaseHTTPRequestHandler):
    def log_message(self, *args):
        pass

    def answer_for(self, key):
        with open(self.server.answers_path, encoding="utf-8") as f:
            answers = json.load(f)
        return answers.get(key) or answers.get("*") or {"status": 404, "body": "not found"}

    def handle_any(self):
        url = urllib.parse.urlsplit(self.path)
        query = urllib.parse.parse_qs(url.query, keep_blank_values=True)
        length = int(self.headers.get("Content-Length") or 0)
        body = self.rfile.read(length) if length else b""
        entry = {
            "method": self.command,
            "path": url.path,
            "query": url.query,
            "headers": {k.lower(): v for k, v in self.headers.items()},
        }
        parts = parse_multipart(self.headers.get("Content-Type", ""), body) if body else None
        if parts is not None:
            entry["parts"] = parts
        with open(self.server.record_path, "a", encoding="utf-8") as f:
            f.write(json.dumps(entry) + "\n")
        answer = self.answer_for(query.get("action", [url.path])[0])
        if answer.get("delay"):
            time.sleep(answer["delay"])
        payload = answer.get("body", "").encode("utf-8") * int(answer.get("repeat", 1))
        if answer.get("chunked"):
            self.send_chunked(int(answer.get("status", 200)), payload)
            return
        self.send_response(int(answer.get("status", 200)))
        self.send_header("Content-Type", "text/plain; charset=utf-8")
        self.send_header("Content-Length", str(len(payload)))
        self.end_headers()
        self.wfile.write(payload)

    def send_chunked(self, status, payload):
        self.protocol_version = "HTTP/1.1"
        self.close_connection = True
        self.send_response(status)
        self.send_header("Content-Type", "text/plain; charset=utf-8")
        self.send_header("Transfer-Encoding", "chunked")
        self.send_header("Connection", "close")
        self.end_headers()
        size = 64 * 1024
        chunks = [payload[i:i + size] for i in range(0, len(payload), size)]
        body = b"".join(b"%x\r\n%s\r\n" % (len(c), c) for c in chunks) + b"0\r\n\r\n"
        self.wfile.write(body)

    do_GET = handle_any
    do_POST = handle_any


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--record", required=True)
    parser.add_argument("--answers", required=True)
    parser.add_argument("--cert")
    parser.add_argument("--key")
    args = parser.parse_args()
    server = http.server.HTTPServer(("127.0.0.1", 0), Handler)
    server.record_path = args.record
    server.answers_path = args.answers
    if args.cert:
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(args.cert, args.key)
        server.socket = context.wrap_socket(server.socket, server_side=True)
    print("PORT %d" % server.server_address[1], flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
