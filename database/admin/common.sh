# What every part of tamo-db shares (sourced by tamo-db, not run): its messages, directories, the texts it puts
# into SQL, and the folders of the design database's sources.

source_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

die() { echo "tamo-db: $*" >&2; exit 1; }
say() { echo "tamo-db: $*" >&2; }

# The absolute path of a directory, made when it is missing.
abs_dir() {
  [ -n "${1:-}" ] || die "a directory is needed"
  mkdir -p "$1"
  (cd "$1" && pwd)
}

# The bytes of a text as hexadecimal digits, for an SQL literal X'...' that no quoting can break.
hex_of() { printf '%s' "$1" | od -An -v -tx1 | tr -d ' \n'; }

# An SQL text literal of any bytes (a password, a path), in the connection's character set.
sql_literal() { printf "CONVERT(X'%s' USING utf8mb4)" "$(hex_of "$1")"; }

# Design database and account names go into statements as identifiers: letters, digits and _ only.
require_name() { # what name
  [[ $2 =~ ^[A-Za-z0-9_]+$ ]] || die "$1: letters, digits and _ are needed, not \"$2\""
}

# The .sql files of a folder of the sources, in name order.
sql_files() {
  local folder=$1
  [ -d "$folder" ] || return 0
  find "$folder" -maxdepth 1 -name '*.sql' | LC_ALL=C sort
}

# The first line of a file that holds a password (a file of the administrator's, readable by them alone).
password_from_file() { # file what
  [ -r "$1" ] || die "$2: cannot read $1"
  local password=""
  IFS= read -r password <"$1" || [ -n "$password" ] || die "$2: $1 is empty"
  [ -n "$password" ] || die "$2: $1 is empty"
  printf '%s' "$password"
}

# Commands run when tamo-db ends, however it ends (last added, first run).
exit_actions=()
on_exit() {
  exit_actions=("$1" "${exit_actions[@]}")
  trap 'run_exit_actions' EXIT
}
run_exit_actions() {
  # A subshell (a pipeline's part that stops with die) leaves them to tamo-db itself.
  [ "$BASHPID" = "$$" ] || return 0
  local action
  for action in "${exit_actions[@]}"; do $action || true; done
}
