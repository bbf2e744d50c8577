# The servers tamo-db starts itself (sourced by tamo-db, not run): a data directory DIR holds the server's data
# (DIR/data), its socket, its error log and what tamo-db keeps about it (the port and the address it was
# started on, the database accounts it restores). Nothing here touches a system-wide server or port 3306
# unless asked to with --port.

# Unix socket paths are limited to about 108 bytes; long directories get theirs under /tmp.
socket_of() {
  local dir=$1
  if [ ${#dir} -lt 90 ]; then
    echo "$dir/mysqld.sock"
  else
    echo "/tmp/tamo-db-$(printf '%s' "$dir" | md5sum | cut -c1-16).sock"
  fi
}

# The server's root through the socket, for the commands that only work on a data directory.
root_client() {
  local dir=$1; shift
  mariadb --no-defaults --socket="$(socket_of "$dir")" --user=root --default-character-set=utf8mb4 "$@"
}

is_running() {
  local dir=$1 pid
  [ -f "$dir/mysqld.pid" ] || return 1
  pid=$(cat "$dir/mysqld.pid" 2>/dev/null) || return 1
  [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null || return 1
  # A pid file that outlived its server (killed, or the machine restarted) may name another process, or a
  # thread of one, by now: only a server of this data directory counts.
  local args; args=$(tr '\0' '\n' <"/proc/$pid/cmdline" 2>/dev/null) || return 1
  grep -qxF -- "--datadir=$dir/data" <<<"$args"
}

# Whether something listens on the address and port. A server bound to every address is asked on loopback.
port_in_use() { # address port
  local address=$1
  case $address in 0.0.0.0 | '::' | '*') address=127.0.0.1 ;; esac
  (exec 3<>"/dev/tcp/$address/$2") 2>/dev/null
}

cmd_init() {
  local dir; dir=$(abs_dir "${1:-}")
  [ -d "$dir/data/mysql" ] && die "$dir already holds a data directory"
  local user_opt=()
  [ "$(id -u)" -eq 0 ] && user_opt=(--user=root)
  # The bootstrap server keeps its temporary tables in a directory of its own: in the shared /tmp, bootstraps
  # that run side by side have been seen to lose theirs.
  mkdir -p "$dir/tmp"
  local attempt
  for attempt in 1 2 3; do
    mariadb-install-db --no-defaults --datadir="$dir/data" --auth-root-authentication-method=normal \
      --skip-test-db --tmpdir="$dir/tmp" "${user_opt[@]}" >"$dir/install.log" 2>&1 && return 0
    rm -rf "$dir/data"
  done
  cat "$dir/install.log" >&2
  die "init failed"
}

# The settings of a Galera cluster node (database/README.md says why each one is needed). The node listens and
# announces itself on its address for the group (port G), the incremental (G+1) and the full state transfers
# (G+2), and for clients.
GALERA_PROVIDER=${TAMO_GALERA_PROVIDER:-/usr/lib/galera/libgalera_smm.so}
NODE_ACCOUNT=${TAMO_DB_NODE_ACCOUNT:-mysql}
RUN_AS=root
cluster_options() {
  local address=$1 port=$2 group_port=$3 peers=$4 new_cluster=$5
  local cluster=gcomm://$peers
  [ -n "$new_cluster" ] && cluster=gcomm://
  printf '%s\n' --wsrep-on=ON --wsrep-provider="$GALERA_PROVIDER" --wsrep-cluster-name=tamo \
    --wsrep-cluster-address="$cluster" --wsrep-node-address="$address:$group_port" \
    --wsrep-node-incoming-address="$address:$port" --wsrep-node-name="node-$address-$group_port" \
    --wsrep-provider-options="gmcast.listen_addr=tcp://$address:$group_port;ist.recv_addr=$address:$((group_port + 1))" \
    --wsrep-sst-method=rsync --wsrep-sst-receive-address="$address:$((group_port + 2))" \
    --binlog-format=ROW --innodb-autoinc-lock-mode=2 --default-storage-engine=InnoDB --wsrep-sync-wait=1 \
    --thread-cache-size=0
}

# How the server writes to disk. Durable: a commit is on disk before it is answered (the log, and the binary
# log where there is one), and the doublewrite buffer repairs a page torn by a power loss. --fast, for the
# test run's throwaway servers: the log reaches the disk about once a second, and no doublewrite buffer.
durability_options() { # fast log_bin
  if [ -n "$1" ]; then
    printf '%s\n' --innodb-flush-log-at-trx-commit=2 --innodb-doublewrite=0
    [ -z "$2" ] || printf '%s\n' --sync-binlog=0
  else
    printf '%s\n' --innodb-flush-log-at-trx-commit=1 --innodb-doublewrite=1
    [ -z "$2" ] || printf '%s\n' --sync-binlog=1
  fi
}

# What the server wrote to its error log since the size `from` (the log keeps every earlier start's lines).
new_log_lines() { # dir from
  tail -c +$(($2 + 1)) "$1/error.log" 2>/dev/null || true
}

try_start() {
  local dir=$1 address=$2 port=$3 sock; sock=$(socket_of "$dir")
  shift 3
  local extra=("$@")
  local user_opt=()
  [ "$(id -u)" -eq 0 ] && user_opt=(--user="$RUN_AS")
  rm -f "$dir/mysqld.pid" "$sock"
  mkdir -p "$dir/tmp"
  touch "$dir/error.log"
  log_start=$(stat -c %s "$dir/error.log")
  [ "$RUN_AS" = root ] || chown "$RUN_AS:" "$dir/error.log" "$dir/tmp"
  # --max-write-lock-count lets the first call of a new session read its procedure between the procedures that a
  # design database being created writes: without it a login waited up to 10 s while databases were made beside it.
  mariadbd --no-defaults "${user_opt[@]}" --datadir="$dir/data" --socket="$sock" --pid-file="$dir/mysqld.pid" \
    --port="$port" --bind-address="$address" --skip-name-resolve --log-error="$dir/error.log" --tmpdir="$dir/tmp" \
    --character-set-server=utf8mb4 --collation-server=utf8mb4_bin --innodb-buffer-pool-size=128M \
    --max-connections=500 --transaction-isolation=READ-COMMITTED --general-log-file="$dir/general.log" \
    --max-write-lock-count=4 "${extra[@]}" \
    >/dev/null 2>&1 </dev/null &
  local pid=$!
  for _ in $(seq 1 1200); do
    if mariadb-admin --no-defaults --socket="$sock" --user=root ping >/dev/null 2>&1; then
      echo "$port" >"$dir/port"
      echo "$port" >"$dir/last-port"
      echo "$address" >"$dir/address"
      return 0
    fi
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  return 1
}

cmd_start() {
  local dir; dir=$(abs_dir "${1:-}"); shift || true
  local address=127.0.0.1 address_given="" port="" fast="" log_bin="" group_port="" peers="" new_cluster=""
  while [ $# -gt 0 ]; do
    case $1 in
      --address) address=${2:-}; address_given=1; shift 2 || die "start: --address needs an address" ;;
      --port) port=${2:-}; shift 2 || die "start: --port needs a port number" ;;
      --fast) fast=1; shift ;;
      --log-bin) log_bin=1; shift ;;
      --cluster-port) group_port=${2:-}; shift 2 || die "start: --cluster-port needs a port number" ;;
      --cluster-peers) peers=${2:-}; shift 2 || die "start: --cluster-peers needs ADDR:G,..." ;;
      --new-cluster) new_cluster=1; shift ;;
      *) die "start: unknown argument $1" ;;
    esac
  done
  [[ $address =~ ^[A-Za-z0-9.:_-]+$ ]] || die "start: --address needs an address, not \"$address\""
  [ -z "$port" ] || [[ $port =~ ^[0-9]+$ ]] || die "start: --port needs a port number"
  [ -d "$dir/data/mysql" ] || die "$dir holds no data directory (tamo-db init $dir)"
  if is_running "$dir"; then
    local running; running=$(cat "$dir/address" 2>/dev/null || echo 127.0.0.1)
    [ -z "$address_given" ] || [ "$running" = "$address" ] || say "the server of $dir runs already, on $running (stop it to start it on $address)"
    restore_accounts "$dir"
    cat "$dir/port"
    return 0
  fi
  local extra=()
  mapfile -t extra < <(durability_options "$fast" "$log_bin")
  if [ -n "$log_bin" ]; then
    extra+=(--log-bin="$dir/data/binlog" --server-id=1)
  else
    extra+=(--skip-log-bin)
  fi
  if [ -n "$group_port" ]; then
    [[ $group_port =~ ^[0-9]+$ ]] || die "start: --cluster-port needs a port number"
    [ -n "$peers$new_cluster" ] || die "start: a cluster node needs --cluster-peers or --new-cluster"
    [ -n "$port" ] || die "start: a cluster node needs --port"
    case $address in
      0.0.0.0 | '::') die "start: a cluster node announces its address to the others: --address needs the one they reach it on" ;;
    esac
    [ -f "$GALERA_PROVIDER" ] || die "no Galera provider at $GALERA_PROVIDER (Debian: galera-4)"
    mapfile -t -O "${#extra[@]}" extra < <(cluster_options "$address" "$port" "$group_port" "$peers" "$new_cluster")
    # The state transfer's rsync daemon, started by a server that runs as root, writes as "nobody": a node
    # started by root runs as the server's own account instead, which then owns the node's directory.
    if [ "$(id -u)" -eq 0 ]; then
      RUN_AS=$NODE_ACCOUNT
      id "$RUN_AS" >/dev/null 2>&1 || die "start: a cluster node started by root runs as $RUN_AS, which does not exist"
      mkdir -p "$dir/tmp"
      chown -R "$RUN_AS:" "$dir"
    fi
  fi
  log_start=0
  if [ -n "$port" ]; then
    try_start "$dir" "$address" "$port" "${extra[@]}" ||
      { new_log_lines "$dir" "$log_start" >&2; die "the server did not start on $address:$port"; }
  else
    # The port of the last run first, so that saved login settings stay valid; else a random free one.
    local started="" candidates
    candidates=$(cat "$dir/last-port" 2>/dev/null || true)
    for _ in $(seq 1 20); do candidates+=" $((20000 + RANDOM % 40000))"; done
    for port in $candidates; do
      port_in_use "$address" "$port" && continue
      if try_start "$dir" "$address" "$port" "${extra[@]}"; then started=1; break; fi
      new_log_lines "$dir" "$log_start" | grep -q "Address already in use\|Can't start server: Bind" || break
    done
    [ -n "$started" ] || { new_log_lines "$dir" "$log_start" >&2; die "the server did not start"; }
  fi
  [ -n "$group_port" ] && wait_for_cluster "$dir"
  printf '%s\n' "DELETE FROM mysql.global_priv WHERE User=''; FLUSH PRIVILEGES;" | root_client "$dir"
  restore_accounts "$dir"
  cat "$dir/port"
}

# A node answers before it has caught up with the cluster, and refuses statements until it has.
wait_for_cluster() {
  local dir=$1
  for _ in $(seq 1 1200); do
    [ "$(root_client "$dir" -N -B -e "SHOW GLOBAL STATUS LIKE 'wsrep_ready'" 2>/dev/null | cut -f2)" = ON ] && return 0
    sleep 0.1
  done
  new_log_lines "$dir" "$log_start" >&2
  die "the node did not join the cluster"
}

cmd_port() {
  local dir; dir=$(abs_dir "${1:-}")
  is_running "$dir" || die "no server is running on $dir"
  cat "$dir/port"
}

cmd_stop() {
  local dir; dir=$(abs_dir "${1:-}")
  is_running "$dir" || { rm -f "$dir/port"; return 0; }
  local pid; pid=$(cat "$dir/mysqld.pid")
  kill "$pid" 2>/dev/null || true
  for _ in $(seq 1 300); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$pid" 2>/dev/null && kill -9 "$pid" 2>/dev/null || true
  rm -f "$dir/port" "$(socket_of "$dir")"
}

# The database accounts that create made on this server, one "name password-hash" a line; start restores them
# from here. The file never holds a password itself.
accounts_file() { echo "$1/db-accounts"; }

record_account_hash() { # dir name hash
  local dir=$1 name=$2 hash=$3 file; file=$(accounts_file "$dir")
  (
    flock 9
    { grep -v "^$name " "$file" 2>/dev/null || true; echo "$name $hash"; } >"$file.new"
    chmod 600 "$file.new"
    mv "$file.new" "$file"
  ) 9>"$file.lock"
}

# Gives every recorded account its password back, and creates an account that is missing. (The database
# account may only execute the procedures, but MariaDB lets every account change its own password, which would
# lock every program out.)
restore_accounts() {
  local dir=$1 name hash file statements=""
  file=$(accounts_file "$dir")
  [ -f "$file" ] || return 0
  while read -r name hash; do
    [ -n "$name" ] || continue
    statements+="CREATE USER IF NOT EXISTS '$name'@'%' IDENTIFIED VIA mysql_native_password USING '$hash';
      ALTER USER '$name'@'%' IDENTIFIED VIA mysql_native_password USING '$hash' ACCOUNT UNLOCK;"$'\n'
  done <"$file"
  [ -z "$statements" ] || printf '%s' "$statements" | root_client "$dir"
}
