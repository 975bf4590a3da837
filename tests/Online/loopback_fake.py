"""What the stand-ins of the online services share: the command line, a threaded server on a
free port of 127.0.0.1 announced as "PORT <n>", the record and config files."""
import argparse
import http.server


def serve(handler, **attributes):
    parser = argparse.ArgumentParser()
    parser.add_argument("--record", required=True)
    parser.add_argument("--config", required=True)
    args = parser.parse_args()
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    server.daemon_threads = True
    server.record_path = args.record
    server.config_path = args.config
    for name, value in attributes.items():
        setattr(server, name, value)
    print("PORT %d" % server.server_address[1], flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0
