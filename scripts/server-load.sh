#!/usr/bin/env bash
# Loads a local server on loopback as many players at once would, and prints how long they waited. For each round and
# route: the requests answered a second, the 50th and 99th percentiles and the longest wait in milliseconds, the
# requests that failed or were never answered, and those answered otherwise than the route answers a player: each
# answer's HTTP status and the "code" of its JSON are checked. A guest logs in as the game does, a POST with its device
# id; the routes for players are asked with the session of another device, logged in once at the start, as each login
# ends the device's earlier session; a path that no route serves is answered 404. The rounds run first with nothing
# beside them, then beside slow clients that send a header line every 2 seconds and idle connections held open on the
# game socket, each opened again when the server hangs up on it, and last after those have gone. Beside them a guest
# logs in through the game socket with the real client, and a line says whether the hall answered.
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
# Each route: its path, how it is asked (player: with the player's session; login: a POST of a device id; none) and
# the answer it gives (HTTP status, and the JSON's code where there is one).
routes=(/roominfo /guestlogin/v2 /version/config /no/such/path)
declare -A asked=([/roominfo]=player [/guestlogin/v2]=login [/version/config]=player [/no/such/path]=none)
declare -A answers=([/roominfo]=200:0 [/guestlogin/v2]=200:0 [/version/config]=200:0 [/no/such/path]=404:)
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

# log_in DEVICE: logs a guest in on that device once, and gives its session's cookie; the game port is kept.
log_in() {
  local cookie
  if ! cookie=$(curl -s -D "$work/login.head" -o "$work/login.json" -d "deviceid=$1" "$address/guestlogin/v2" &&
    sed -n 's/^Set-Cookie: \(session=[^;]*\).*/\1/ip' "$work/login.head" | tr -d '\r') ||
    ! python3 -c 'import json, sys; answer = json.load(open(sys.argv[1])); assert answer["code"] == 0, answer
print(answer["connsvrd"]["port"])' "$work/login.json" >"$work/game.port" || [[ -z $cookie ]]; then
    echo "$0: the guest on $1 could not log in" >&2
    exit 1
  fi
  echo "$cookie"
}
player=$(log_in load-player)
game_port=$(cat "$work/game.port")
printf deviceid=load-guest >"$work/login.body"

cat >"$work/summary.py" <<'END'
import json, re, sys
route, round_, beside, requests, answer = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4]), sys.argv[6]
report = open(sys.argv[5], encoding="utf-8", errors="replace", newline="").read()
status, _, code = answer.partition(":")

def find(pattern, default="-"):
    match = re.search(pattern, report, re.M)
    return match.group(1) if match else default

# The "code" member of a JSON object, read as far as it came: ab shows what came with the head, which may be a part.
def code_of(body):
    try:
        return str(json.loads(body)["code"])
    except (ValueError, KeyError, TypeError):
        pass
    depth, key, text, escaped, start = 0, None, False, False, 0
    for at, char in enumerate(body):
        if text:
            if escaped:
                escaped = False
            elif char == "\\":
                escaped = True
            elif char == '"':
                text, key = False, body[start:at] if depth == 1 else None
        elif char == '"':
            text, start = True, at + 1
        elif char in "{[":
            depth += 1
        elif char in "}]":
            depth -= 1
        elif char == ":" and key == "code":
            number = re.match(r"\s*(-?\d+)", body[at + 1 :])
            return number.group(1) if number else None
        elif char == ",":
            key = None
    return None

# Each answer as ab shows it at its second verbosity: its head and what came of the body with it.
wrong = 0
answers = report.split("LOG: header received:\n")[1:]
for shown in answers:
    head, _, body = shown.partition("\r\n\r\n")
    line = head.split("\r\n", 1)[0].split()
    if len(line) < 2 or line[1] != status or (code and code_of(body) != code):
        wrong += 1

# An ab that gave up on a request that was never answered says only how many it had by then.
done = int(find(r"^Complete requests:\s+(\d+)", find(r"Total of (\d+) requests completed", "0")))
failed = int(find(r"^Failed requests:\s+(\d+)", "0")) + requests - done
wrong += max(0, done - len(answers))
rate, p50 = find(r"^Requests per second:\s+([\d.]+)"), find(r"^\s+50%\s+(\d+)")
p99, most = find(r"^\s+99%\s+(\d+)"), find(r"^\s+100%\s+(\d+)")
last = [line for line in report.strip().splitlines() if not line.startswith(("LOG:", "WARNING:"))]
gave_up = " (ab: " + last[-1] + ")" if done == 0 and last else ""
print(f"{route:<16} {round_:>5} {beside:<9} {rate:>8} {p50:>7} {p99:>7} {most:>8} {failed:>7} {wrong:>6}{gave_up}",
      flush=True)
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

# measure LABEL ROUND BESIDE ANSWER URL [AB OPTION...]: a line for one route, whose answers must be ANSWER.
measure() {
  local label=$1 round=$2 beside=$3 answer=$4 url=$5
  shift 5
  "${as_load[@]}" ab -q -v 2 -r -s 30 -n "$requests" -c "$concurrency" "$@" "$url" >"$work/report" 2>&1 || true
  python3 "$work/summary.py" "$label" "$round" "$beside" "$requests" "$work/report" "$answer" | tee -a "$work/results"
}

# load ROUND BESIDE: the reference, then a line for each route.
load() {
  local route
  local -a how
  measure reference "$1" "$2" 200: "$reference/"
  for route in "${routes[@]}"; do
    case ${asked[$route]} in
      player) how=(-C "$player") ;;
      login) how=(-p "$work/login.body" -T application/x-www-form-urlencoded) ;;
      *) how=() ;;
    esac
    measure "$route" "$1" "$2" "${answers[$route]}" "$address$route" "${how[@]}"
  done
}

# The server's processor time so far, in clock ticks.
ticks() { awk '{ print $14 + $15 }' "/proc/$server_pid/stat"; }
# spent SINCE BESIDE: what each request cost the server since that count of ticks, and the threads it runs now.
spent() {
  local requests_made=$((rounds * ${#routes[@]} * requests))
  echo "server CPU per request, $2: $((($(ticks) - $1) * 1000000 / $(getconf CLK_TCK) / requests_made)) us;" \
    "$(awk '/^Threads:/ { print $2 }' "/proc/$server_pid/status") threads (machine load $(cut -d ' ' -f 1-3 /proc/loadavg))"
}

echo "ab on processors $load_cpus, the servers on $server_cpus${priority:+, at nice $priority};" \
  "machine load $(cut -d ' ' -f 1-3 /proc/loadavg)"
printf '%-16s %5s %-9s %8s %7s %7s %8s %7s %6s\n' route round beside req/s p50_ms p99_ms most_ms failed wrong
before=$(ticks)
for round in $(seq "$rounds"); do load "$round" nothing; done
spent "$before" nothing

"${as_load[@]}" python3 "$work/beside.py" "$web_port" "$game_port" "$slow" "$idle" &
beside_pid=$!
pids+=("$beside_pid")
sleep 3
before=$(ticks)
for round in $(seq "$rounds"); do load "$round" slow+idle; done
spent "$before" slow+idle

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

kill "$beside_pid"
wait "$beside_pid" 2>/dev/null || true
sleep 3
before=$(ticks)
for round in $(seq "$rounds"); do load "$round" after; done
spent "$before" after

# Over the rounds: each route's p99, minimum, median and maximum, the rounds within 50 ms, the requests failed and
# those answered wrongly.
python3 - "$work/results" <<'END'
import collections, statistics, sys
rows = collections.defaultdict(list)
failed = collections.Counter()
wrong = collections.Counter()
for line in open(sys.argv[1]):
    route, _, beside, _, _, p99, _, lost, mistaken = line.split()[:9]
    if p99 != "-":
        rows[route, beside].append(int(p99))
    failed[route, beside] += int(lost)
    wrong[route, beside] += int(mistaken)
print(f"{'route':<16} {'beside':<9} p99_ms min/median/max  within_50ms  failed  wrong")
for (route, beside), p99s in rows.items():
    figures = f"{min(p99s)}/{statistics.median(p99s):g}/{max(p99s)}"
    within = sum(p <= 50 for p in p99s)
    print(f"{route:<16} {beside:<9} {figures:<20} {within:>4}/{len(p99s):<6} {failed[route, beside]:>7}"
          f" {wrong[route, beside]:>6}")
END
