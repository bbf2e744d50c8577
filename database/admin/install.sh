# Installing a design database and bringing it to this version of the project (sourced by tamo-db, not run).
#
# The sources, in the order they are installed:
#   schema/NNN-*.sql    the versioned steps: tables and rows. Each is applied once, in the order of its number,
#                       and recorded in the database's schema_history (step, file, checksum, when). A step that
#                       was applied is never edited: a change of the schema is a new step.
#   procedures/*.sql    the repeatable part: procedures, functions and the view, then the triggers, replaced
#   triggers/*.sql      whole by every create and upgrade, with the database account's grants.
#   seed.sql            the first administrator, made by create alone.
#   program-procedures  the procedures the database account may execute, and nothing else.
#
# A database made before the history existed holds steps 010 to 095 (or the first of them, when it is older):
# upgrade adopts it by what it holds (admin/baseline) and applies what it lacks.

HISTORY_TABLE=schema_history
# How the statements of the sources are read: the server's defaults of MariaDB 10.11, whatever the server or its
# administrator set; each routine keeps the mode it was created with.
LOAD_SETTINGS="SET SESSION sql_mode = 'STRICT_TRANS_TABLES,ERROR_FOR_DIVISION_BY_ZERO,NO_AUTO_CREATE_USER,NO_ENGINE_SUBSTITUTION';
SET NAMES utf8mb4 COLLATE utf8mb4_general_ci;"

# The database account of the programs: it may only EXECUTE the procedures.
DB_ACCOUNT=${TAMO_DB_ACCOUNT:-tamo}

# The steps of this version, in order; refuses a folder where two steps share a number.
step_files() {
  local files; files=$(sql_files "$source_root/schema")
  local numbers; numbers=$(xargs -rn1 basename <<<"$files" | cut -d- -f1)
  [ -z "$(sort <<<"$numbers" | uniq -d)" ] || die "schema/ holds two steps of one number: $(sort <<<"$numbers" | uniq -d | xargs)"
  echo "$files"
}
step_of() { basename "$1" | cut -d- -f1; }
checksum_of() { sha256sum "$1" | cut -d' ' -f1; }

# A script of source files for one client session: each file ends its own delimiter, and a marker before it
# names the file, so that a failure can say where it happened.
script_of() { # file...
  local file
  printf '%s\n' "$LOAD_SETTINGS"
  for file in "$@"; do
    printf "SELECT 'loading %s';\n" "${file#"$source_root"/}"
    cat "$file"
    printf '\nDELIMITER ;\n'
  done
}

# Runs a script in the database; on a failure says the client's error and the file it stopped in.
run_script() { # name what (script on standard input)
  local name=$1 what=$2 output
  open_private_dir
  output=$private_dir/script.out
  if ! db_client -N -B "$name" >"$output" 2>"$output.err"; then
    local where; where=$(grep '^loading ' "$output" | tail -n1 | cut -d' ' -f2-)
    die "$what failed${where:+ in $where}: $(cat "$output.err")"
  fi
}

history_exists() { # name
  [ -n "$(db_query "" "SELECT 1 FROM information_schema.TABLES WHERE TABLE_SCHEMA = '$1' AND TABLE_NAME = '$HISTORY_TABLE'")" ]
}

create_history() { # name
  db_query "$1" "CREATE TABLE IF NOT EXISTS $HISTORY_TABLE (
      step     CHAR(3)      NOT NULL,                    -- the number of schema/NNN-*.sql
      file     VARCHAR(255) NOT NULL,
      checksum CHAR(64)     NOT NULL,                    -- SHA2-256 of the file as it was applied
      how      ENUM('created', 'upgraded', 'adopted') NOT NULL,
      started  DATETIME     NOT NULL DEFAULT CURRENT_TIMESTAMP,
      finished DATETIME     NULL,                        -- NULL: the step stopped halfway
      PRIMARY KEY (step)
    ) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_bin" >/dev/null
}

# Applies the steps one by one, each recorded before it starts and marked finished after it: a step that stops
# halfway (MariaDB does not undo a table change) stays recorded unfinished, and upgrade refuses to go on.
apply_steps() { # name how file...
  local name=$1 how=$2 file
  shift 2
  for file in "$@"; do
    {
      printf "INSERT INTO %s (step, file, checksum, how) VALUES ('%s', '%s', '%s', '%s');\n" \
        "$HISTORY_TABLE" "$(step_of "$file")" "$(basename "$file")" "$(checksum_of "$file")" "$how"
      script_of "$file"
      printf "UPDATE %s SET finished = NOW() WHERE step = '%s';\n" "$HISTORY_TABLE" "$(step_of "$file")"
    } | run_script "$name" "step $(basename "$file")"
  done
}

# Drops every procedure, function, view and trigger of the database (the repeatable part) and loads them anew.
replace_repeatable() { # name
  local name=$1
  db_query "" "SELECT CONCAT('DROP ', ROUTINE_TYPE, ' \`', ROUTINE_NAME, '\`;') FROM information_schema.ROUTINES
                 WHERE ROUTINE_SCHEMA = '$name'
               UNION ALL SELECT CONCAT('DROP VIEW \`', TABLE_NAME, '\`;') FROM information_schema.VIEWS
                 WHERE TABLE_SCHEMA = '$name'
               UNION ALL SELECT CONCAT('DROP TRIGGER \`', TRIGGER_NAME, '\`;') FROM information_schema.TRIGGERS
                 WHERE TRIGGER_SCHEMA = '$name'" | run_script "$name" "removing the procedures and triggers"
  # shellcheck disable=SC2046
  script_of $(sql_files "$source_root/procedures") $(sql_files "$source_root/triggers") |
    run_script "$name" "loading the procedures and triggers"
}

# The database accounts that may execute procedures of the database, "user<TAB>host" a line.
program_accounts() { # name
  db_query "" "SELECT DISTINCT User, Host FROM mysql.procs_priv WHERE Db = '$1' ORDER BY User, Host"
}

# An account as a statement names it: 'user'@'host'.
account_sql() { # user host
  printf "'%s'@'%s'" "${1//\'/\'\'}" "${2//\'/\'\'}"
}

# Takes every grant of the account on the database's routines (before they are dropped: a server with
# automatic_sp_privileges off would keep them).
revoke_routine_grants() { # name user host
  local type routine statements="" account
  account=$(account_sql "$2" "$3")
  while IFS=$'\t' read -r type routine; do
    [ -n "$routine" ] || continue
    statements+="REVOKE EXECUTE ON $type \`$1\`.\`$routine\` FROM $account;"$'\n'
  done < <(db_query "" "SELECT Routine_type, Routine_name FROM mysql.procs_priv
                        WHERE Db = '$1' AND User = '${2//\'/\'\'}' AND Host = '${3//\'/\'\'}'")
  [ -z "$statements" ] || printf '%s' "$statements" | run_script "" "revoking the grants of $account"
}

# EXECUTE on each program procedure of the database, and nothing else.
grant_procedures() { # name user host
  local name=$1 account procedure statements=""
  account=$(account_sql "$2" "$3")
  while read -r procedure; do
    case $procedure in '' | '#'*) continue ;; esac
    statements+="GRANT EXECUTE ON PROCEDURE \`$name\`.\`$procedure\` TO $account;"$'\n'
  done <"$source_root/program-procedures"
  # A database made by an earlier tamo-db let the account execute every routine.
  db_query "" "REVOKE EXECUTE ON \`$name\`.* FROM $account" >/dev/null 2>&1 || true
  printf '%s' "$statements" | run_script "" "granting the procedures to $account"
}

# What the design database holds, in words, for the messages of create and restore.
describe_database() { # name
  local name=$1
  if [ "$(db_query "" "SELECT COUNT(*) FROM information_schema.TABLES WHERE TABLE_SCHEMA = '$name'
                         AND TABLE_NAME IN ('domain', 'data_item', 'method', 'node', 'component', 'account')")" != 6 ]; then
    echo "$(db_query "" "SELECT COUNT(*) FROM information_schema.TABLES WHERE TABLE_SCHEMA = '$name'") tables"
    return 0
  fi
  db_query "$name" "SELECT CONCAT((SELECT COUNT(*) FROM domain), ' domains, ', (SELECT COUNT(*) FROM data_item),
      ' data items, ', (SELECT COUNT(*) FROM method), ' methods, ', (SELECT COUNT(*) FROM node), ' nodes, ',
      (SELECT COUNT(*) FROM component), ' components, ', (SELECT COUNT(*) FROM account), ' accounts')"
}

# The mysql_native_password hash of a password, computed by the server from a statement on standard input.
password_hash() { db_query "" "SELECT PASSWORD($(sql_literal "$1"))"; }

account_exists() { # name
  [ -n "$(db_query "" "SELECT 1 FROM mysql.global_priv WHERE User = '$1' AND Host = '%'")" ]
}

# Creates the database account, or gives it the password asked for; a data directory's server records its
# hash for start. Says which password stands.
set_up_account() { # password-or-empty
  local password=$1 hash
  if [ -z "$password" ] && account_exists "$DB_ACCOUNT"; then
    hash=$(db_query "" "SELECT JSON_VALUE(Priv, '\$.authentication_string') FROM mysql.global_priv
                          WHERE User = '$DB_ACCOUNT' AND Host = '%'")
    account_password_note=""
    [ "$hash" != "$(password_hash tamo)" ] || account_password_note="the database account $DB_ACCOUNT has the password tamo"
  else
    [ -n "$password" ] || { password=tamo; account_password_note="the database account $DB_ACCOUNT has the password tamo"; }
    hash=$(password_hash "$password")
    db_query "" "CREATE USER IF NOT EXISTS '$DB_ACCOUNT'@'%' IDENTIFIED VIA mysql_native_password USING '$hash';
                 ALTER USER '$DB_ACCOUNT'@'%' IDENTIFIED VIA mysql_native_password USING '$hash' ACCOUNT UNLOCK" >/dev/null
  fi
  if [ "$target_kind" = dir ] && [ -n "$hash" ]; then record_account_hash "$target_dir" "$DB_ACCOUNT" "$hash"; fi
}

account_password_note=""
cmd_create() {
  design_arguments create "$@"
  local name=$design_name
  set -- "${command_rest[@]}"
  local sample="" replace="" admin_password="" account_password=${TAMO_DB_ACCOUNT_PASSWORD:-}
  while [ $# -gt 0 ]; do
    case $1 in
      --sample) sample=1; shift ;;
      --replace) replace=1; shift ;;
      --admin-password-file) admin_password=$(password_from_file "${2:-}" "$1"); shift 2 ;;
      --account-password-file) account_password=$(password_from_file "${2:-}" "$1"); shift 2 ;;
      *) die "create: unknown argument $1" ;;
    esac
  done
  require_name "TAMO_DB_ACCOUNT" "$DB_ACCOUNT"
  local steps; steps=$(step_files)
  target_open
  check_server
  new_database "$name" "$replace" \
    "tamo-db upgrade brings a design database to this version; --replace removes it and creates it anew"
  create_history "$name"
  # shellcheck disable=SC2086
  apply_steps "$name" created $steps
  replace_repeatable "$name"
  # The sample enters its design logged in as admin/admin: the administrator's own password comes after it.
  local seed_password=${admin_password:-admin}
  [ -z "$sample" ] || seed_password=admin
  { printf '%s\nSET @seed_password = %s;\n' "$LOAD_SETTINGS" "$(sql_literal "$seed_password")"
    cat "$source_root/seed.sql"; } | run_script "$name" "the first administrator"
  set_up_account "$account_password"
  grant_procedures "$name" "$DB_ACCOUNT" %
  if [ -n "$sample" ]; then
    local file
    for file in $(sql_files "$source_root/sample"); do
      db_client "$name" <"$file" >/dev/null || die "create: the sample design failed in $(basename "$file")"
    done
    [ -z "$admin_password" ] || set_admin_password "$name" "$admin_password"
  fi
  unfinished_database=""
  [ -z "$sample" ] || say "$name: the sample's accounts user, kim and park have their names as passwords;" \
    "change or delete them before colleagues can reach the server"
  local account_note=${account_password_note:-}
  if [ -z "$admin_password" ]; then
    local them=it
    [ -z "$account_note" ] || them=them
    say "$name: the first administrator is admin with the password admin${account_note:+, and $account_note}; change $them before colleagues can reach the server (database/README.md, \"Passwords\")"
  elif [ -n "$account_note" ]; then
    say "$name: $account_note; change it before colleagues can reach the server (database/README.md, \"Passwords\")"
  fi
}

# Gives the first administrator, admin, the password (as seed.sql gives it its first one).
set_admin_password() { # name password
  { printf '%s\nSET @seed_password = %s, @seed_salt = new_salt();\n' "$LOAD_SETTINGS" "$(sql_literal "$2")"
    printf "UPDATE account SET salt = @seed_salt, password_hash = password_hash_of(@seed_salt, @seed_password)\n"
    printf " WHERE user_id = 'admin';\nSET @seed_password = NULL, @seed_salt = NULL;\n"
  } | run_script "$1" "the first administrator's password"
}

# Makes the database NAME for create and restore. One that stands is refused, nothing changed, unless replace,
# which removes it first and says what it held.
new_database() { # name replace what-else-to-do
  local name=$1
  if db_exists "$name"; then
    local holds; holds=$(describe_database "$name")
    [ -n "$2" ] || die "$(target_name) holds a database $name already ($holds): nothing was changed. $3"
    db_query "" "DROP DATABASE \`$name\`" >/dev/null
    say "removed the database $name from $(target_name): $holds"
  fi
  db_query "" "CREATE DATABASE \`$name\` CHARACTER SET utf8mb4 COLLATE utf8mb4_bin" >/dev/null
  unfinished_database=$name
  on_exit remove_unfinished_database
}

# A create or restore that stopped leaves nothing behind: the database it made is removed again.
unfinished_database=""
remove_unfinished_database() {
  [ -n "$unfinished_database" ] || return 0
  db_query "" "DROP DATABASE IF EXISTS \`$unfinished_database\`" >/dev/null 2>&1 &&
    say "removed the unfinished database $unfinished_database"
}

cmd_upgrade() {
  design_arguments upgrade "$@"
  local name=$design_name
  [ ${#command_rest[@]} -eq 0 ] || die "upgrade: unknown argument ${command_rest[0]}"
  local steps; steps=$(step_files)
  target_open
  check_server
  db_exists "$name" || die "$(target_name) holds no database $name"
  if ! history_exists "$name"; then adopt_database "$name" "$steps"; fi
  check_history "$name" "$steps"
  local applied pending=() file
  applied=$(db_query "$name" "SELECT step FROM $HISTORY_TABLE")
  for file in $steps; do
    grep -qxF "$(step_of "$file")" <<<"$applied" || pending+=("$file")
  done
  local accounts user host
  accounts=$(program_accounts "$name")
  [ -n "$accounts" ] || accounts="$DB_ACCOUNT"$'\t%'
  apply_steps "$name" upgraded "${pending[@]}"
  while IFS=$'\t' read -r user host; do revoke_routine_grants "$name" "$user" "$host"; done <<<"$accounts"
  replace_repeatable "$name"
  while IFS=$'\t' read -r user host; do grant_procedures "$name" "$user" "$host"; done <<<"$accounts"
  if [ ${#pending[@]} -eq 0 ]; then
    say "$name: the schema was up to date; the procedures, functions, triggers and grants are this version's"
  else
    say "$name: applied $(xargs -n1 basename <<<"${pending[*]}" | paste -sd' '); the procedures, functions, triggers and grants are this version's"
  fi
}

# Every recorded step finished and is the file of this version, unchanged.
check_history() { # name steps
  local name=$1 steps=$2 step file checksum finished source
  while IFS=$'\t' read -r step file checksum finished; do
    [ -n "$step" ] || continue
    [ "$finished" != NULL ] ||
      die "$name: step $file began and did not finish; repair the database by hand from a backup or the step, then delete its row of $HISTORY_TABLE (database/README.md, \"Upgrade\")"
    source=$(grep "/$step-[^/]*\.sql\$" <<<"$steps" || true)
    [ -n "$source" ] ||
      die "$name holds step $file, which this version of the project does not have: it was made or upgraded by a newer version"
    [ "$(checksum_of "$source")" = "$checksum" ] ||
      die "$name: step $file was applied as it was then, and schema/$(basename "$source") has changed since: a change of the schema needs a step of its own; nothing was changed"
  done < <(db_query "$name" "SELECT step, file, checksum, COALESCE(finished, 'NULL') FROM $HISTORY_TABLE ORDER BY step")
}

# A database made before the history: each step of admin/baseline is recorded as adopted where the database
# holds what it made (and the file is the one such databases were made with); the others are left to apply.
adopt_database() { # name steps
  local name=$1 steps=$2 step checksum kind object holds source adopted=""
  [ "$(db_query "" "SELECT COUNT(*) FROM information_schema.TABLES
                     WHERE TABLE_SCHEMA = '$name' AND TABLE_NAME IN ('domain', 'account')")" = 2 ] ||
    die "$name is no design database (no table domain and account): nothing was changed"
  while read -r step checksum kind object; do
    case $step in '' | '#'*) continue ;; esac
    source=$(grep "/$step-[^/]*\.sql\$" <<<"$steps" || true)
    [ -n "$source" ] && [ "$(checksum_of "$source")" = "$checksum" ] ||
      die "schema/$step-*.sql is not the step that design databases made before the schema history hold: a change of the schema needs a step of its own; nothing was changed"
    if [ "$kind" = table ]; then
      holds=$(db_query "" "SELECT 1 FROM information_schema.TABLES WHERE TABLE_SCHEMA = '$name' AND TABLE_NAME = '$object'")
    else
      holds=$(db_query "" "SELECT 1 FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = '$name'
                             AND TABLE_NAME = '${object%.*}' AND COLUMN_NAME = '${object#*.}'")
    fi
    [ -z "$holds" ] ||
      adopted+="${adopted:+, }('$step', '$(basename "$source")', '$checksum', 'adopted', NOW())"
  done <"$source_root/admin/baseline"
  create_history "$name"
  [ -z "$adopted" ] ||
    db_query "$name" "INSERT INTO $HISTORY_TABLE (step, file, checksum, how, finished) VALUES $adopted" >/dev/null
  say "$name was made before the schema history: adopted the steps it holds"
}
