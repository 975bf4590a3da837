#!/usr/bin/env python3
"""A stand-in for the Flickr interface, for the Online tests.

Listens on 127.0.0.1 (a free port, printed as "PORT <n>") and checks the OAuth 1.0a HMAC-SHA1
signature of every request with the test secrets: the consumer secret "testsecret", the temporary
token "req-tok" with "req-secret" and the account's token "acc-tok" with "acc-secret". The
authorisation page redirects to the callback that the request-token step named. Every request is
appended to the record file as one JSON line (method, path, its parameters without the photo,
whether the signature held). The config file, read afresh for each request, says:
    {"sets": [["11", "A"], ["12", "B"]], "fail": ["<REST method>", ...]}
"""
import base64
import hashlib
import hmac
import http.server
import json
import loopback_fake
import sys
import urllib.parse

SECRETS = {"": "", "req-tok": "req-secret", "acc-tok": "acc-secret"}


def enc(text):
    return urllib.parse.quote(text, safe="-._~")


def signature(method, url, params, token_secret):
    items = sorted((enc(k), enc(v)) for k, v in params.items() if k != "oauth_signature")
    normal = "&".join("%s=%s" % item for item in items)
    base = "&".join([method, enc(url), enc(normal)])
    key = enc("testsecret") + "&" + enc(token_secret)
    return base64.b64encode(hmac.new(key.encode(), base.encode(), hashlib.sha1).digest()).decode()


def multipart_fields(content_type, body):
    boundary = content_type.split("boundary=", 1)[1].strip().strip('"').encode()
    fields = {}
    for chunk in body.split(b"--" + boundary)[1:]:
        if chunk.startswith(b"--"):
            break
        head, _, data = chunk.strip(b"\r\n").partition(b"\r\n\r\n")
        name = head.decode("latin-1").split('name="', 1)[1].split('"', 1)[0]
        if name != "photo":
            fields[name] = data.decode()
    return fields


class Handler(http.server.BaseHTTPRequestHandler):
    def log_message(self, *args):
        pass

    def reply(self, status, text, content_type="text/xml", location=None):
        payload = text.encode("utf-8")
        self.send_response(status)
        self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(len(payload)))
        if location:
            self.send_header("Location", location)
        self.end_headers()
        self.wfile.write(payload)

    def do_GET(self):
        url = urllib.parse.urlsplit(self.path)
        if url.path == "/services/oauth/authorize":
            query = dict(urllib.parse.parse_qsl(url.query))
            target = self.server.callback + "?" + urllib.parse.urlencode(
                {"oauth_token": query.get("oauth_token", ""), "oauth_verifier": "ver-1"})
            return self.reply(302, "", "text/plain", target)
        with open(self.server.config_path, encoding="utf-8") as f:
            config = json.load(f)
        # A real site's front page is far larger than a service answer.
        filler = "x" * int(config.get("sitePageBytes", 0))
        return self.reply(200, "<html>site" + filler + "</html>", "text/html")

    def do_POST(self):
        with open(self.server.config_path, encoding="utf-8") as f:
            config = json.load(f)
        path = urllib.parse.urlsplit(self.path).path
        body = self.rfile.read(int(self.headers.get("Content-Length") or 0))
        content_type = self.headers.get("Content-Type", "")
        if content_type.startswith("multipart/"):
            params = multipart_fields(content_type, body)
        else:
            params = dict(urllib.parse.parse_qsl(body.decode(), keep_blank_values=True))
        token = params.get("oauth_token", "")
        url = "http://127.0.0.1:%d%s" % (self.server.server_address[1], path)
        good = token in SECRETS and params.get("oauth_signature") == signature("POST", url, params, SECRETS[token])
        good = good and params.get("oauth_consumer_key") == "testkey"
        with open(self.server.record_path, "a", encoding="utf-8") as f:
            f.write(json.dumps({"path": path, "params": params, "signature_ok": good}) + "\n")
        if not good:
            return self.reply(401, "oauth_problem=signature_invalid", "text/plain")
        if path == "/services/oauth/request_token":
            self.server.callback = params.get("oauth_callback", "")
            return self.reply(200, "oauth_callback_confirmed=true&oauth_token=req-tok&oauth_token_secret=req-secret",
                              "text/plain")
        if path == "/services/oauth/access_token":
            if token != "req-tok" or params.get("oauth_verifier") != "ver-1":
                return self.reply(401, "oauth_problem=token_rejected", "text/plain")
            return self.reply(200, "fullname=Ann%20A&oauth_token=acc-tok&oauth_token_secret=acc-secret"
                                   "&user_nsid=12%40N01&username=ann", "text/plain")
        if token != "acc-tok":
            return self.reply(200, '<rsp stat="fail"><err code="98" msg="Invalid auth token"/></rsp>')
        if path == "/services/upload/":
            return self.reply(200, '<rsp stat="ok"><photoid>555</photoid></rsp>')
        method = params.get("method", "")
        if method in config.get("fail", []):
            return self.reply(200, '<rsp stat="fail"><err code="1" msg="made to fail"/></rsp>')
        if method == "flickr.photosets.getList":
            sets = "".join('<photoset id="%s"><title>%s</title></photoset>' % (i, t) for i, t in config.get("sets", []))
            return self.reply(200, '<rsp stat="ok"><photosets>%s</photosets></rsp>' % sets)
        if method == "flickr.photosets.create":
            return self.reply(200, '<rsp stat="ok"><photoset id="99" url="x"/></rsp>')
        return self.reply(200, '<rsp stat="ok"></rsp>')


def main():
    return loopback_fake.serve(Handler, callback="")


if __name__ == "__main__":
    sys.exit(main())
