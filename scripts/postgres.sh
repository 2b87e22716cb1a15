# A PostgreSQL server of our own for the tests and the benchmarks, sourced by
# scripts/test and bench/run. personel_start_postgres DIR initialises DIR/data
# when it is not there yet, starts the server on a free local port and sets
# pg_server to its connection text (without a database name);
# personel_stop_postgres [fast|immediate] stops it.
personel_start_postgres() {
  pg_dir=$1
  pgbin=$(ls -d /usr/lib/postgresql/*/bin | sort -V | tail -n 1)
  mkdir -p "$pg_dir"
  chmod 755 "$pg_dir"
  pg_as=()
  if [ "$(id -u)" -eq 0 ]; then
    chown postgres "$pg_dir"
    pg_as=(runuser -u postgres --)
  fi
  if [ ! -f "$pg_dir/data/PG_VERSION" ]; then
    "${pg_as[@]}" "$pgbin/initdb" -D "$pg_dir/data" -U personel --auth=trust -E UTF8 --locale=C.UTF-8 >/dev/null
  fi
  pg_port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
  "${pg_as[@]}" "$pgbin/pg_ctl" -D "$pg_dir/data" -l "$pg_dir/server.log" -w \
    -o "-p $pg_port -k $pg_dir -c listen_addresses=127.0.0.1 -c fsync=off -c synchronous_commit=off -c full_page_writes=off -c max_connections=200" \
    start >/dev/null
  pg_server="postgresql://personel@127.0.0.1:$pg_port"
}

personel_stop_postgres() {
  if [ -n "${pg_dir:-}" ]; then
    "${pg_as[@]}" "$pgbin/pg_ctl" -D "$pg_dir/data" -m "${1:-fast}" stop >/dev/null 2>&1 || true
  fi
}

# Creates a database on the server unless it is there; returns 0 when it was created.
personel_create_database() {
  if "$pgbin/psql" -qtA -h 127.0.0.1 -p "$pg_port" -U personel -d postgres \
      -c "SELECT 1 FROM pg_database WHERE datname = '$1'" | grep -q 1; then
    return 1
  fi
  "$pgbin/psql" -q -h 127.0.0.1 -p "$pg_port" -U personel -d postgres -c "CREATE DATABASE $1" >/dev/null
}
