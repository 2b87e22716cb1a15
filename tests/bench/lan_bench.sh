#!/usr/bin/env bash
# Every benchmark once over the delaying link, on a university of 2,000 staff on the
# tests' PostgreSQL server: each operation must run and fetch what its bare SQL fetches
# through the link, and the link must cost what a department's network costs.
#   lan_bench.sh PERSONEL_BENCH
set -euo pipefail
bench=$1
if [ -z "${PERSONEL_TEST_PG:-}" ]; then
  echo "no PostgreSQL server (PERSONEL_TEST_PG)"
  exit 77
fi
server=${PERSONEL_TEST_PG%/*}
database=personel_bench_lan
pgbin=$(ls -d /usr/lib/postgresql/*/bin | sort -V | tail -n 1)
authority=${server#postgresql://}
user=${authority%@*}
host_port=${authority#*@}
"$pgbin/psql" -q -h "${host_port%:*}" -p "${host_port##*:}" -U "$user" -d postgres \
  -c "DROP DATABASE IF EXISTS $database" -c "CREATE DATABASE $database" >/dev/null

# Generated straight, measured through the link.
"$bench" --database "$server/$database" --staff 2000 --benchmark_filter='^$' >/dev/null
out=$("$bench" --database "$server/$database" --staff 2000 --lan --turns 1 --turn_seconds 0 \
  --benchmark_repetitions=1 --benchmark_min_time=0.01 2>&1) || { echo "$out"; exit 1; }
echo "$out" | grep -v '^  measured '

status=0
while read -r name; do
  if ! awk -v n="$name" '$1 == n && $3 == "ms" { found = 1 } END { exit !found }' <<<"$out"; then
    echo "not measured over the link: $name"
    status=1
  fi
done < <("$bench" --list)
# One statement's round trip crosses the link twice.
if ! awk '/^lan link / { for (i = 1; i < NF; i++) if ($i == "trip") t = $(i + 1) } END { exit !(t >= 0.5) }' <<<"$out"; then
  echo "the link's round trip is under 0.5 ms"
  status=1
fi
exit $status
