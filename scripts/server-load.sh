#!/usr/bin/env bash
# Loads a local server on loopback as many players at once would, and prints how long they waited. For each round and
# route: the requests answered a second, the 50th and 99th percentiles and the longest wait in milliseconds, and the
# requests that failed or were never answered. The rounds run first with nothing beside them, then beside slow clients
# that send a header line every 2 seconds and idle connections held open on the game socket, each opened again when
# the server hangs up on it; at the end a guest logs in through the game socket with the real client, and the last
# line says whether the hall answered.
#
#   scripts/server-load.sh [ROUNDS] [SERVER] [DRIVE]
#
# Needs ab (apache2-utils) and python3. The reference is the 404 of an unknown path on the same server, in the same
# rounds.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
rounds=${1:-5}
server=${2:-$root/build/release/gouji-server}
drive=${3:-$root/build/release/drive}
requests=5000 concurrency=200 slow=14 idle=16
routes=(/roominfo /guestlogin/v2 /version/config /no/such/path)

work=$(mktemp -d)
pids=()
trap 'kill "${pids[@]}" 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT

"$server" --data "$work/server" >"$work/address" 2>"$work/server.log" &
pids+=($!)
for _ in {1..100}; do [[ -s $work/address ]] && break; sleep 0.1; done
address=$(head -n 1 "$work/address")
web_port=${address##*:}
game_port=$(curl -s -d deviceid=load "$address/guestlogin/v2" |
  python3 -c 'import json, sys; print(json.load(sys.stdin)["connsvrd"]["port"])')

cat >"$work/summary.py" <<'END'
import os, re, sys
report = os.environ["REPORT"]
route, round_, beside, requests = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4])

def find(pattern, default="-"):
    match = re.search(pattern, report, re.M)
    return match.group(1) if match else default

# An ab that gave up on a request that was never answered says only how many it had by then.
done = int(find(r"^Complete requests:\s+(\d+)", find(r"Total of (\d+) requests completed", "0")))
failed = int(find(r"^Failed requests:\s+(\d+)", "0")) + requests - done
rate, p50 = find(r"^Requests per second:\s+([\d.]+)"), find(r"^\s+50%\s+(\d+)")
p99, most = find(r"^\s+99%\s+(\d+)"), find(r"^\s+100%\s+(\d+)")
gave_up = " (ab: " + report.strip().splitlines()[-1] + ")" if done == 0 and report.strip() else ""
print(f"{route:<16} {round_:>5} {beside:<9} {rate:>8} {p50:>7} {p99:>7} {most:>8} {failed:>7}{gave_up}", flush=True)
END

cat >"$work/beside.py" <<'END'
import socket, sys, time
web, game, slow, idle = (int(word) for word in sys.argv[1:])
START = b"GET /version/config HTTP/1.1\r\nHost: here\r\n"

def opened(port, first=b""):
    while True:
        try:
            connection = socket.create_connection(("127.0.0.1", port), timeout=5)
            connection.sendall(first)
            return connection
        except OSError:
            time.sleep(0.1)

def hung_up(connection):
    connection.setblocking(False)
    try:
        return connection.recv(1) == b""
    except BlockingIOError:
        return False
    except OSError:
        return True

slowly = [opened(web, START) for _ in range(slow)]
idly = [opened(game) for _ in range(idle)]
while True:
    time.sleep(2)
    for n, connection in enumerate(slowly):
        try:
            connection.sendall(b"X-Slowly: yes\r\n")
        except OSError:
            slowly[n] = opened(web, START)
    for n, connection in enumerate(idly):
        if hung_up(connection):
            idly[n] = opened(game)
END

# load ROUND BESIDE: a line for each route.
load() {
  local route report
  for route in "${routes[@]}"; do
    report=$(ab -q -r -s 30 -n "$requests" -c "$concurrency" "$address$route" 2>&1 || true)
    REPORT=$report python3 "$work/summary.py" "$route" "$1" "$2" "$requests"
  done
}

printf '%-16s %5s %-9s %8s %7s %7s %8s %7s\n' route round beside req/s p50_ms p99_ms most_ms failed
for round in $(seq "$rounds"); do load "$round" nothing; done

python3 "$work/beside.py" "$web_port" "$game_port" "$slow" "$idle" &
pids+=($!)
sleep 3
for round in $(seq "$rounds"); do load "$round" slow+idle; done

cat >"$work/login.steps" <<'END'
tap 同 意
tap button/btn_login_guest.png
tap 继续游客登录
see 登录成功
END
if timeout 90 "$drive" --no-server --set "server_host=$address" --data "$work/client" "$work/login.steps" \
  >"$work/drive.log" 2>&1; then
  echo "game login beside $slow slow clients and $idle idle connections: answered"
else
  echo "game login beside $slow slow clients and $idle idle connections: not answered"
fi
