# What a server must offer before a design database is installed on it, upgraded or restored there (sourced by
# tamo-db, not run). database/README.md ("A server of the team's own") gives the reasons; a server that tamo-db
# starts meets every one. A requirement that is not met stops the command before anything is changed; a
# recommendation that is not followed is said and the command goes on.

MINIMUM_VERSION=10.11

# The server's global variables that the checks read, "name<TAB>value" a line.
server_variables() {
  db_query "" "SHOW GLOBAL VARIABLES WHERE Variable_name IN ('version', 'version_comment', 'max_allowed_packet',
      'innodb_lock_wait_timeout', 'general_log', 'slow_query_log', 'log_bin', 'binlog_format', 'wsrep_on',
      'innodb_autoinc_lock_mode', 'wsrep_sync_wait', 'thread_cache_size', 'innodb_flush_log_at_trx_commit',
      'innodb_doublewrite', 'sync_binlog')"
}

variable_of() { # variables name
  awk -F'\t' -v name="$2" '$1 == name { print $2 }' <<<"$1"
}

version_at_least() { # version minimum
  [ "$(printf '%s\n%s\n' "$2" "$1" | sort -V | head -n1)" = "$2" ]
}

# The global privileges that creating a design database, its routines and its account takes.
NEEDED_PRIVILEGES=(SELECT INSERT UPDATE DELETE CREATE DROP ALTER INDEX REFERENCES "CREATE ROUTINE" "ALTER ROUTINE"
  EXECUTE TRIGGER "CREATE VIEW" "SHOW VIEW" "CREATE USER" "LOCK TABLES")

check_server() {
  local variables; variables=$(server_variables)
  local refused=() advised=()
  local version; version=$(variable_of "$variables" version)
  if [[ $version != *MariaDB* && $(variable_of "$variables" version_comment) != *MariaDB* ]]; then
    refused+=("the server is no MariaDB server ($version): the procedures are written in MariaDB's SQL")
  elif ! version_at_least "${version%%-*}" "$MINIMUM_VERSION"; then
    refused+=("MariaDB ${version%%-*} is older than $MINIMUM_VERSION")
  fi
  [ "$(variable_of "$variables" max_allowed_packet)" -ge 16777216 ] ||
    refused+=("max_allowed_packet is $(variable_of "$variables" max_allowed_packet): at least 16M (16777216) is needed")
  [ "$(variable_of "$variables" innodb_lock_wait_timeout)" -lt 60 ] ||
    refused+=("innodb_lock_wait_timeout is $(variable_of "$variables" innodb_lock_wait_timeout) s: below 60 is needed, the programs' wait bound")
  local log
  for log in general_log slow_query_log; do
    [ "$(variable_of "$variables" "$log")" = OFF ] ||
      refused+=("$log is on: it writes the programs' login passwords into its file and shows them in the process list; turn it off")
  done
  if [ "$(variable_of "$variables" log_bin)" = ON ]; then
    [ "$(variable_of "$variables" binlog_format)" != STATEMENT ] ||
      refused+=("binlog_format is STATEMENT: MIXED or ROW is needed (a replica would make other password salts)")
  fi
  if [ "$(variable_of "$variables" wsrep_on)" = ON ]; then
    [ "$(variable_of "$variables" binlog_format)" = ROW ] || refused+=("a cluster node needs binlog_format=ROW")
    [ "$(variable_of "$variables" innodb_autoinc_lock_mode)" = 2 ] || refused+=("a cluster node needs innodb_autoinc_lock_mode=2")
    [ $(($(variable_of "$variables" wsrep_sync_wait) & 1)) = 1 ] || refused+=("a cluster node needs wsrep_sync_wait=1")
    [ "$(variable_of "$variables" thread_cache_size)" = 0 ] || refused+=("a cluster node needs thread_cache_size=0")
  fi
  local missing; missing=$(missing_privileges)
  [ -z "$missing" ] || refused+=("the administrator lacks these privileges on every database, with the grant option: $missing")

  # A server of a data directory writes as it was started to (--fast or not).
  [ "$target_kind" = dir ] || durability_advice "$variables"

  local line
  for line in "${advised[@]}"; do say "$(target_name): $line"; done
  if [ ${#refused[@]} -gt 0 ]; then
    for line in "${refused[@]}"; do say "$(target_name): $line"; done
    die "$(target_name) does not meet what the design database needs (database/README.md); nothing was changed"
  fi
}

durability_advice() { # variables
  local variables=$1
  [ "$(variable_of "$variables" innodb_flush_log_at_trx_commit)" = 1 ] ||
    advised+=("innodb_flush_log_at_trx_commit is $(variable_of "$variables" innodb_flush_log_at_trx_commit): with 1 no acknowledged change is lost at a power loss")
  [ "$(variable_of "$variables" innodb_doublewrite)" = ON ] ||
    advised+=("innodb_doublewrite is off: with it a page half written at a power loss can be repaired")
  if [ "$(variable_of "$variables" log_bin)" = ON ] && [ "$(variable_of "$variables" sync_binlog)" != 1 ]; then
    advised+=("sync_binlog is $(variable_of "$variables" sync_binlog): with 1 the binary log keeps every acknowledged change")
  fi
}

# The needed global privileges that the administrator does not hold with the grant option.
missing_privileges() {
  local held missing=() privilege
  held=$(db_query "" "SELECT PRIVILEGE_TYPE FROM information_schema.USER_PRIVILEGES
      WHERE GRANTEE = CONCAT('''', SUBSTRING_INDEX(CURRENT_USER(), '@', 1), '''@''', SUBSTRING_INDEX(CURRENT_USER(), '@', -1), '''')
        AND IS_GRANTABLE = 'YES'")
  for privilege in "${NEEDED_PRIVILEGES[@]}"; do
    grep -qxF "$privilege" <<<"$held" || missing+=("$privilege")
  done
  local IFS=,
  echo "${missing[*]}"
}
