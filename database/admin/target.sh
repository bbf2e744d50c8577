# The server a command works on (sourced by tamo-db, not run). Either a data directory whose server tamo-db
# started, reached through its socket as the server's root, or a server that tamo-db did not start, named by
# --server HOST:PORT and reached over TCP as the administrator --admin USER. That administrator's password is
# never taken from the command line: it is the first line of --password-file F, else of standard input, else
# it is asked for on the terminal (for the commands that read their data from standard input).

target_kind=""         # dir or server
target_dir=""          # dir: the data directory
target_host=""         # server: where it listens
target_port=""
target_admin=""
target_password_file=""
target_rest=()         # the command's own arguments
client_options=()      # how the mariadb client and mariadb-dump reach the server

# Reads the server options (first, in any order) or DIR; leaves the other arguments in target_rest.
target_parse() {
  local server=""
  while [ $# -gt 0 ]; do
    case $1 in
      --server) server=${2:-}; shift 2 || die "--server needs HOST:PORT" ;;
      --admin) target_admin=${2:-}; shift 2 || die "--admin needs the administrator's account name" ;;
      --password-file) target_password_file=${2:-}; shift 2 || die "--password-file needs a file" ;;
      *) break ;;
    esac
  done
  if [ -n "$server" ]; then
    target_kind=server
    target_host=${server%:*}
    target_port=${server##*:}
    target_host=${target_host#[}
    target_host=${target_host%]}
    [ "$server" != "$target_port" ] && [ -n "$target_host" ] && [[ $target_port =~ ^[0-9]+$ ]] ||
      die "--server needs HOST:PORT, not \"$server\""
    [ -n "$target_admin" ] || die "--server needs --admin USER, the server's administrator"
  else
    [ -z "$target_admin$target_password_file" ] || die "--admin and --password-file go with --server HOST:PORT"
    [ -n "${1:-}" ] || die "a data directory or --server HOST:PORT --admin USER is needed"
    target_kind=dir
    target_dir=$(cd "$1" 2>/dev/null && pwd) || die "no data directory $1"
    shift
  fi
  target_rest=("$@")
}

# The first arguments of the commands on one design database, SERVER and NAME: sets design_name and leaves the
# command's own arguments in command_rest.
design_name=""
command_rest=()
design_arguments() { # command arguments...
  local command=$1
  shift
  target_parse "$@"
  set -- "${target_rest[@]}"
  design_name=${1:-}
  require_name "$command: the design database's name" "$design_name"
  shift
  command_rest=("$@")
}

# Where the server is, for messages.
target_name() {
  if [ "$target_kind" = dir ]; then echo "the server of $target_dir"; else echo "the server $target_host:$target_port"; fi
}

# Makes the server reachable for db_client. stdin_is_data: the command reads its data from standard input, so
# the password comes from the file or the terminal.
target_open() { # stdin_is_data
  if [ "$target_kind" = dir ]; then
    is_running "$target_dir" || die "no server is running on $target_dir (tamo-db start $target_dir)"
    client_options=(--no-defaults --socket="$(socket_of "$target_dir")" --user=root)
    return 0
  fi
  local password
  password=$(administrator_password "${1:-}")
  open_private_dir
  local options=$private_dir/admin.cnf
  # An option file's value in double quotes, with its backslashes and quotes escaped.
  local quoted=${password//\\/\\\\}
  quoted=${quoted//\"/\\\"}
  printf '[client]\nhost="%s"\nport=%s\nuser="%s"\npassword="%s"\n' \
    "$target_host" "$target_port" "$target_admin" "$quoted" >"$options"
  client_options=(--defaults-file="$options" --protocol=TCP)
  db_client -N -B -e "SELECT 1" >/dev/null 2>"$private_dir/connect.err" ||
    die "cannot log in to $(target_name) as $target_admin: $(cat "$private_dir/connect.err")"
}

administrator_password() { # stdin_is_data
  local password=""
  if [ -n "$target_password_file" ]; then
    password_from_file "$target_password_file" "--password-file"
  elif [ -z "$1" ]; then
    IFS= read -r password || [ -n "$password" ] || die "the password of $target_admin is read from standard input, which is empty"
    printf '%s' "$password"
  elif { : </dev/tty; } 2>/dev/null; then
    printf 'password of %s at %s:%s: ' "$target_admin" "$target_host" "$target_port" >/dev/tty
    IFS= read -r -s password </dev/tty || true
    printf '\n' >/dev/tty
    printf '%s' "$password"
  else
    die "this command reads its data from standard input: give the password of $target_admin with --password-file F"
  fi
}

# A directory of this run that only its owner may enter, removed when tamo-db ends: for the files that hold a
# password on their way to the client. (Called in the main shell, not in a command substitution.)
private_dir=""
open_private_dir() {
  [ -n "$private_dir" ] && return 0
  private_dir=$(mktemp -d "${TMPDIR:-/tmp}/tamo-db.XXXXXX")
  chmod 700 "$private_dir"
  on_exit remove_private_dir
}

remove_private_dir() { rm -rf "$private_dir"; }

db_client() { mariadb "${client_options[@]}" --default-character-set=utf8mb4 "$@"; }

# The rows that SQL answers (tab-separated, no headings), in the database NAME ("" for none). The statement goes
# through standard input, never through the arguments that the process list shows.
db_query() { # name sql
  if [ -n "$1" ]; then
    printf '%s\n' "$2" | db_client -N -B "$1"
  else
    printf '%s\n' "$2" | db_client -N -B
  fi
}

db_exists() { # name
  [ -n "$(db_query "" "SELECT 1 FROM information_schema.SCHEMATA WHERE SCHEMA_NAME = '$1'")" ]
}
