# Backing a design database up and bringing it back (sourced by tamo-db, not run).
#
# A dump is mariadb-dump's output (rows, the schema history, routines, the view and the triggers, from one
# consistent read of every table while colleagues work on), followed by lines that the mariadb client reads as
# comments and restore reads as what the server holds outside the database: each database account that may
# execute its procedures, with its password's hash, and its grants; the last line says that the dump is whole.
#   -- tamo-db account 'tamo'@'%' *HASH
#   -- tamo-db grant 'tamo'@'%' PROCEDURE loginResult
#   -- tamo-db dump of NAME ends here
# Loaded by hand (mariadb NAME <FILE) a dump brings the database back without its account and grants.

DUMP_MARK="-- tamo-db"

cmd_dump() {
  design_arguments dump "$@"
  local name=$design_name
  [ ${#command_rest[@]} -eq 0 ] || die "dump: unknown argument ${command_rest[0]}"
  target_open
  db_exists "$name" || die "$(target_name) holds no database $name"
  mariadb-dump "${client_options[@]}" --default-character-set=utf8mb4 --single-transaction --routines \
    --triggers --skip-dump-date "$name" || die "dump: mariadb-dump failed"
  local user host account type routine
  while IFS=$'\t' read -r user host; do
    [ -n "$user" ] || continue
    account=$(account_sql "$user" "$host")
    echo "$DUMP_MARK account $account $(db_query "" "SELECT JSON_VALUE(Priv, '\$.authentication_string')
        FROM mysql.global_priv WHERE User = '${user//\'/\'\'}' AND Host = '${host//\'/\'\'}'")"
    while IFS=$'\t' read -r type routine; do
      echo "$DUMP_MARK grant $account $type $routine"
    done < <(db_query "" "SELECT Routine_type, Routine_name FROM mysql.procs_priv WHERE Db = '$name'
                          AND User = '${user//\'/\'\'}' AND Host = '${host//\'/\'\'}' ORDER BY Routine_name")
  done < <(program_accounts "$name")
  echo "$DUMP_MARK dump of $name ends here"
}

cmd_restore() {
  design_arguments restore "$@"
  local name=$design_name
  set -- "${command_rest[@]}"
  local replace=""
  while [ $# -gt 0 ]; do
    case $1 in
      --replace) replace=1; shift ;;
      *) die "restore: unknown argument $1" ;;
    esac
  done
  [ ! -t 0 ] || die "restore reads the dump from standard input: tamo-db restore ... $name <FILE"
  target_open stdin-is-data
  check_server
  # The whole dump first: a dump that ends early (a full disk, an interrupted copy) replaces nothing.
  open_private_dir
  local dump=$private_dir/dump.sql marks=$private_dir/marks
  cat >"$dump"
  tail -n1 "$dump" | grep -qx -e "$DUMP_MARK dump of [A-Za-z0-9_]* ends here" ||
    die "restore: the dump does not end with its last line ($DUMP_MARK dump of NAME ends here): it is incomplete; nothing was changed"
  grep -e "^$DUMP_MARK " "$dump" >"$marks" || true
  new_database "$name" "$replace" "--replace replaces it with the dump"
  # The routines, the view and the triggers are made anew by this server's administrator: the accounts that
  # made them on the dumped server need not exist here.
  sed -E '/^(CREATE DEFINER=|\/\*!50003 CREATE\*\/ \/\*!50017 DEFINER=|\/\*!50013 DEFINER=)/s/DEFINER=`[^`]*`@`[^`]*` ?//' "$dump" |
    db_client "$name" >/dev/null || die "restore: loading the dump failed"
  restore_accounts_of_dump "$name" "$marks"
  unfinished_database=""
  say "restored $name on $(target_name): $(describe_database "$name")"
}

# The dump's database accounts: a missing one is made with the dump's password, one that stands keeps its own;
# then each gets the dump's grants.
restore_accounts_of_dump() { # name marks
  local name=$1 mark kind account rest statements="" user
  while read -r mark _ kind account rest; do
    case $kind in
      account)
        user=$(sed -E "s/^'([^']*)'@.*/\1/" <<<"$account")
        if [ -n "$(db_query "" "SELECT 1 FROM mysql.global_priv WHERE CONCAT('''', User, '''@''', Host, '''') = '$(sed "s/'/''/g" <<<"$account")'")" ]; then
          say "the database account $account stands on $(target_name) and keeps its password"
        else
          db_query "" "CREATE USER $account IDENTIFIED VIA mysql_native_password USING '$rest'" >/dev/null
        fi
        if [ "$target_kind" = dir ] && [[ $account == *"'@'%'" ]]; then
          record_account_hash "$target_dir" "$user" "$(db_query "" "SELECT JSON_VALUE(Priv, '\$.authentication_string')
              FROM mysql.global_priv WHERE User = '$user' AND Host = '%'")"
        fi
        ;;
      grant)
        statements+="GRANT EXECUTE ON ${rest%% *} \`$name\`.\`${rest#* }\` TO $account;"$'\n'
        ;;
    esac
  done <"$2"
  [ -z "$statements" ] || printf '%s' "$statements" | run_script "" "granting the procedures"
}
