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
# Needs ab (apache2-utils), python3 and a C compiler. Each round begins with the reference: a server of a few lines
# whose four threads answer each connection at once and close it, on the same processors as the server, loaded in the
# same way.
# What the reference waits is what the load and the machine cost, as ab is one thread; a route is slow where it stands
# above the reference of its own round. The server's own cost, its CPU time over the rounds divided by the requests,
# closes each part; then each route's minimum, median and maximum over the rounds.
#
# On a shared machine the measured processes keep to processors of their own: ab to LOAD_CPUS, the servers to
# SERVER_CPUS (taskset lists; by default the last processor, and the four before it), and with PRIORITY they run at
# that nice value, which below 0 needs root: builds that share the processors then take what the load leaves.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
rounds=${1:-5}
server=${2:-$root/build/release/gouji-server}
drive=${3:-$root/build/release/drive}
requests=5000 concurrency=200 slow=14 idle=16
routes=(/roominfo /guestlogin/v2 /version/config /no/such/path)
for tool in ab python3 "${CC:-cc}" taskset; do
  command -v "$tool" >/dev/null || { echo "$0: $tool is missing (ab comes with apache2-utils)" >&2; exit 1; }
done
processors=$(nproc)
if ((processors >= 8)); then
  load_cpus=${LOAD_CPUS:-$((processors - 1))}
  server_cpus=${SERVER_CPUS:-$((processors - 5))-$((processors - 2))}
else
  load_cpus=${LOAD_CPUS:-0-$((processors - 1))}
  server_cpus=${SERVER_CPUS:-0-$((processors - 1))}
fi
priority=${PRIORITY:-}

work=$(mktemp -d)
pids=()
trap 'kill "${pids[@]}" 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT

# Put before a command, they run it on the processors of the load or of the servers, at the priority asked for.
at_nice=(${priority:+nice -n "$priority"})
as_load=(taskset -c "$load_cpus" "${at_nice[@]}")
as_server=(taskset -c "$server_cpus" "${at_nice[@]}")

cat >"$work/reference.c" <<'END'
#define _GNU_SOURCE
#include <netinet/in.h>
#include <pthread.h>
#include <stdio.h>
#include <string.h>
#include <sys/socket.h>
#include <unistd.h>
static int listening;
static void* serve(void* unused) {
  static const char answer[] = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 2\r\n"
                               "Connection: close\r\n\r\n{}";
  for (char request[4096];;) {
    int connection = accept(listening, NULL, NULL);
    if (connection < 0) continue;
    for (size_t got = 0; got < sizeof request;) {
      ssize_t count = read(connection, request + got, sizeof request - got);
      if (count <= 0 || memmem(request, got += (size_t)count, "\r\n\r\n", 4)) break;
    }
    if (write(connection, answer, sizeof answer - 1) < 0) perror("write");
    close(connection);
  }
  return unused;
}
int main(void) {
  struct sockaddr_in address = {.sin_family = AF_INET, .sin_addr.s_addr = htonl(INADDR_LOOPBACK)};
  socklen_t length = sizeof address;
  listening = socket(AF_INET, SOCK_STREAM, 0);
  if (bind(listening, (struct sockaddr*)&address, length) || listen(listening, 1024) ||
      getsockname(listening, (struct sockaddr*)&address, &length))
    return 1;
  printf("http://127.0.0.1:%d\n", ntohs(address.sin_port));
  fflush(stdout);
  pthread_t threads[3];
  for (int i = 0; i < 3; ++i) pthread_create(&threads[i], NULL, serve, NULL);
  serve(NULL);
}
END
"${CC:-cc}" -O2 -pthread -o "$work/reference" "$work/reference.c"

# start NAME COMMAND...: starts a server on the servers' processors, and gives the address that it prints.
start() {
  local name=$1
  shift
  "${as_server[@]}" "$@" >"$work/$name.address" 2>"$work/$name.log" &
  pids+=($!)
  for _ in {1..100}; do [[ -s $work/$name.address ]] && break; sleep 0.1; done
}
start server "$server" --data "$work/server"
server_pid=${pids[-1]}
start reference "$work/reference"
address=$(head -n 1 "$work/server.address")
reference=$(head -n 1 "$work/reference.address")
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

# measure LABEL ROUND BESIDE URL: a line for one route.
measure() {
  local report
  report=$("${as_load[@]}" ab -q -r -s 30 -n "$requests" -c "$concurrency" "$4" 2>&1 || true)
  REPORT=$report python3 "$work/summary.py" "$1" "$2" "$3" "$requests" | tee -a "$work/results"
}

# load ROUND BESIDE: the reference, then a line for each route.
load() {
  local route
  measure reference "$1" "$2" "$reference/"
  for route in "${routes[@]}"; do measure "$route" "$1" "$2" "$address$route"; done
}

# The server's processor time so far, in clock ticks.
ticks() { awk '{ print $14 + $15 }' "/proc/$server_pid/stat"; }
# spent SINCE BESIDE: what each request cost the server since that count of ticks.
spent() {
  local requests_made=$((rounds * ${#routes[@]} * requests))
  echo "server CPU per request, $2: $((($(ticks) - $1) * 1000000 / $(getconf CLK_TCK) / requests_made)) us" \
    "(machine load $(cut -d ' ' -f 1-3 /proc/loadavg))"
}

echo "ab on processors $load_cpus, the servers on $server_cpus${priority:+, at nice $priority};" \
  "machine load $(cut -d ' ' -f 1-3 /proc/loadavg)"
printf '%-16s %5s %-9s %8s %7s %7s %8s %7s\n' route round beside req/s p50_ms p99_ms most_ms failed
before=$(ticks)
for round in $(seq "$rounds"); do load "$round" nothing; done
spent "$before" nothing

"${as_load[@]}" python3 "$work/beside.py" "$web_port" "$game_port" "$slow" "$idle" &
pids+=($!)
sleep 3
before=$(ticks)
for round in $(seq "$rounds"); do load "$round" slow+idle; done
spent "$before" slow+idle

# Over the rounds: each route's p99, minimum, median and maximum, the rounds within 50 ms, and the requests failed.
python3 - "$work/results" <<'END'
import collections, statistics, sys
rows = collections.defaultdict(list)
failed = collections.Counter()
for line in open(sys.argv[1]):
    route, _, beside, _, _, p99, _, lost = line.split()[:8]
    if p99 != "-":
        rows[route, beside].append(int(p99))
    failed[route, beside] += int(lost)
print(f"{'route':<16} {'beside':<9} p99_ms min/median/max  within_50ms  failed")
for (route, beside), p99s in rows.items():
    figures = f"{min(p99s)}/{statistics.median(p99s):g}/{max(p99s)}"
    within = sum(p <= 50 for p in p99s)
    print(f"{route:<16} {beside:<9} {figures:<20} {within:>4}/{len(p99s):<6} {failed[route, beside]:>7}")
END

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
