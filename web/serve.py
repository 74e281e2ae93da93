#!/usr/bin/env python3
"""Serves build/web/ over HTTP for phones and browsers on the same network.

Prints the addresses to open, one a line, then serves until stopped.
--port 0 takes a free port; --bind 127.0.0.1 keeps it to this machine."""
import argparse
import functools
import http.server
import socket
import subprocess
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      '.wasm': 'application/wasm', '.js': 'text/javascript', '.data': 'application/octet-stream'}

    def end_headers(self):
        # The page and its parts are rebuilt often: always ask again.
        self.send_header('Cache-Control', 'no-cache')
        super().end_headers()

    def log_message(self, format, *args):
        pass


class Server(http.server.ThreadingHTTPServer):
    def handle_error(self, request, client_address):
        # A browser that stops a transfer (a reload, a closed tab) is no error.
        if isinstance(sys.exc_info()[1], (ConnectionResetError, BrokenPipeError)):
            return
        super().handle_error(request, client_address)


def addresses(bind, port):
    if bind not in ('', '0.0.0.0'):
        return [f'http://{bind}:{port}/']
    found = ['127.0.0.1']
    try:
        out = subprocess.run(['hostname', '-I'], capture_output=True, text=True, timeout=5).stdout
        found += [a for a in out.split() if ':' not in a]
    except (OSError, subprocess.SubprocessError):
        pass
    return [f'http://{a}:{port}/' for a in found]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--dir', default='build/web')
    parser.add_argument('--port', type=int, default=8080)
    parser.add_argument('--bind', default='0.0.0.0')
    a = parser.parse_args()
    handler = functools.partial(Handler, directory=a.dir)
    server = Server((a.bind, a.port), handler)
    port = server.server_address[1]
    for line in addresses(a.bind, port):
        print(line, flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == '__main__':
    sys.exit(main())
