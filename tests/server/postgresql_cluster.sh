#!/usr/bin/env bash
# A private PostgreSQL cluster for the tests: initdb in a new temporary
# folder, the server on a socket in that folder only (no TCP), trusted local
# connections, run as an unprivileged user (nobody when started as root).
#   postgresql_cluster.sh start STATE_FILE   writes the socket folder to STATE_FILE
#   postgresql_cluster.sh stop STATE_FILE    stops the cluster, removes the folder
set -euo pipefail
action=$1
state=$2

bindir=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)
[ -x "$bindir/initdb" ] || { echo "no PostgreSQL server (postgresql) installed" >&2; exit 1; }

as_user=()
user=$(id -un)
if [ "$(id -u)" -eq 0 ]; then
  user=nobody
  as_user=(runuser -u "$user" --)
fi

case "$action" in
  start)
    # A cluster left by a run that was killed is stopped first.
    [ -f "$state" ] && "$0" stop "$state" || true
    folder=$(mktemp -d /tmp/pelun3-postgresql.XXXXXX)
    chmod 755 "$folder"
    [ "$user" = "$(id -un)" ] || chown "$user" "$folder"
    "${as_user[@]}" "$bindir/initdb" -D "$folder/data" -U "$user" --auth=trust --no-sync \
      -E UTF8 --locale=C.UTF-8 >"$folder/initdb.log" 2>&1 ||
      { cat "$folder/initdb.log" >&2; exit 1; }
    "${as_user[@]}" "$bindir/pg_ctl" -D "$folder/data" -l "$folder/server.log" -w -t 60 \
      -o "-k $folder -c listen_addresses='' -c fsync=off -c full_page_writes=off -c max_connections=200" \
      start >/dev/null || { cat "$folder/server.log" >&2; exit 1; }
    printf '%s\n%s\n' "$folder" "$user" >"$state"
    echo "PostgreSQL cluster in $folder, run as $user"
    ;;
  stop)
    [ -f "$state" ] || exit 0
    folder=$(sed -n 1p "$state")
    if [ -d "$folder/data" ]; then
      "${as_user[@]}" "$bindir/pg_ctl" -D "$folder/data" -m immediate -w stop >/dev/null || true
    fi
    rm -rf "$folder" "$state"
    ;;
  *) echo "usage: $0 start|stop STATE_FILE" >&2; exit 2 ;;
esac
