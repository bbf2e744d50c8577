-- What a session read: an edit from a stale view is refused instead of writing back what a colleague changed.
--
-- Every row that an edit dialog changes carries the count of its last change (row_version): the rows of one
-- domain share a counter, the domains of one kind another, the accounts a third (change_counter,
-- schema/096-change-counters.sql). A change takes the next count of its scope in a trigger
-- (triggers/095-row-versions.sql) and holds the counter's row until it ends, so a scope's counts are taken in
-- the order in which their changes commit: every change whose count is at most N had committed when the
-- counter read N.
--
-- A reader whose rows fill the trees and the edit dialogs marks, for its session, the list it answers with the
-- count of the list's scope, read before the list's rows (remember_read_*): the list showed every change up to
-- that count. An edit of a row first compares the row's count with the latest mark of a list that held the row
-- (require_unchanged_since_read) and refuses, changing nothing, when the row changed after it: another session
-- changed it since this session read it. After its change an edit marks the row with the row's new count
-- (remember_own_change), so that its next edit passes. A read costs one or two reads of a key and the mark,
-- whatever the length of the list; the mark is written only when it moved.
--
-- Which mark counts: the last one the session took for the row, so that an edit passes once the tree has shown
-- the row again (after a refusal, or a refresh). A read that does not refill the tree (code generation, a
-- diagram) counts the same: a tree item still showing an older record is not caught after it. A list's mark
-- covers the rows it will hold too: a row a colleague made after the read and changed since is refused like one
-- the list showed. A row of no list the session read (a script, a document import) is not judged: nothing tells
-- what its values were taken from.
--
-- A connection that the editor opened anew after the server ended its last one (the login sets
-- @tamoreconnected) has read nothing, but its dialogs and trees were filled from the connection that is gone:
-- there an edit of a standing row that this connection has not read is refused until it has read the row. Only
-- the session that sets the variable is refused so; no other client does.
--
-- Where the marks are kept: a temporary table per connection (session_read_mark). It belongs to the
-- connection, so no other session, trusted or not, can read or change it; it goes with the connection; it is
-- never written to the binary log in row format and never replicated by a cluster, whose connection ids are
-- per node. It is an InnoDB table, undone with the transaction it was written in like the rows it speaks of: a
-- table that no rollback undoes makes the server answer a change undone by a conflict with "not all could be
-- rolled back" (1196) in place of the conflict. It holds a row per list and per row edited, no more.
--
-- An object keeps no mark: its name, all that its edit changes, is how the edit finds it, so an edit from a
-- stale name finds no object.
--
-- Readers read the counters and the owners of their lists with SELECT ... INTO, a consistent read that never
-- waits for another session's open transaction: a counter's row is held by every open change of its scope.

DELIMITER $$

CREATE PROCEDURE open_session_reads()
  MODIFIES SQL DATA
  CREATE TEMPORARY TABLE IF NOT EXISTS session_read_mark (
    list  VARCHAR(16) CHARACTER SET ascii NOT NULL,  -- a kind of row ('data_item'), or a list ('data_items')
    owner BIGINT       NOT NULL,                     -- the row's id, or the id of what the list belongs to
    seen  INT UNSIGNED NOT NULL,                     -- the count of the scope when the session read it
    PRIMARY KEY (list, owner)
  ) ENGINE = InnoDB$$

-- The handler of the keepers below, as its first statement: what is kept never fails its caller, but a failure
-- that undid the caller's transaction (a deadlock, a cluster's abort for another node's change) is raised again
-- as it came, so that the caller does not go on as if its changes before it still stood.
--   DECLARE EXIT HANDLER FOR SQLEXCEPTION CALL pass_over_read_state_failure();
CREATE PROCEDURE pass_over_read_state_failure()
BEGIN
  DECLARE v_errno INT;
  DECLARE v_text VARCHAR(512);
  GET DIAGNOSTICS CONDITION 1 v_errno = MYSQL_ERRNO, v_text = MESSAGE_TEXT;
  IF database_error_undid_transaction(v_errno) THEN
    SIGNAL SQLSTATE '40001' SET MYSQL_ERRNO = v_errno, MESSAGE_TEXT = v_text;
  END IF;
END$$

-- The next count of a scope, for a change (the triggers): the counter's row stays held until the change ends.
-- The keys are ascii like the columns they are compared with, so that the lookups use the primary key: a read
-- inside a trigger locks what it reads, and a scan there would wait for the counters of other scopes.
CREATE PROCEDURE take_change_count(p_scope VARCHAR(16) CHARACTER SET ascii, p_scope_id BIGINT,
                                   OUT p_count INT UNSIGNED)
  MODIFIES SQL DATA
BEGIN
  UPDATE change_counter c SET c.changes = c.changes + 1 WHERE c.scope = p_scope AND c.scope_id = p_scope_id;
  IF ROW_COUNT() = 0 THEN
    -- A scope whose row is missing (none should be): it starts now.
    INSERT INTO change_counter (scope, scope_id, changes) VALUES (p_scope, p_scope_id, 1)
        ON DUPLICATE KEY UPDATE changes = changes + 1;
  END IF;
  SELECT c.changes INTO p_count FROM change_counter c WHERE c.scope = p_scope AND c.scope_id = p_scope_id;
END$$

-- The count of a scope as committed (0 before its first change), without waiting for an open change.
CREATE PROCEDURE read_change_count(p_scope VARCHAR(16) CHARACTER SET ascii, p_scope_id BIGINT,
                                   OUT p_count INT UNSIGNED)
  READS SQL DATA
BEGIN
  SET p_count = NULL;
  SELECT c.changes INTO p_count FROM change_counter c WHERE c.scope = p_scope AND c.scope_id = p_scope_id;
  SET p_count = COALESCE(p_count, 0);
END$$

-- Marks what the session read; read first, so that a list read again while nothing changed costs no write.
CREATE PROCEDURE keep_read_mark(p_list VARCHAR(16) CHARACTER SET ascii, p_owner BIGINT, p_seen INT UNSIGNED)
  MODIFIES SQL DATA
BEGIN
  DECLARE v_kept INT UNSIGNED;
  SELECT m.seen INTO v_kept FROM session_read_mark m WHERE m.list = p_list AND m.owner = p_owner;
  IF NOT v_kept <=> p_seen THEN
    INSERT INTO session_read_mark (list, owner, seen) VALUES (p_list, p_owner, p_seen)
        ON DUPLICATE KEY UPDATE seen = VALUES(seen);
  END IF;
END$$

-- What a session read is kept where it can be: a reader never fails for it (but for what undid its
-- transaction, above). When the session's table is full, what it kept is forgotten (those rows are then judged
-- as never read) and the new mark is kept.
CREATE PROCEDURE remember_read_mark(p_list VARCHAR(16) CHARACTER SET ascii, p_owner BIGINT, p_seen INT UNSIGNED)
  MODIFIES SQL DATA
BEGIN
  DECLARE v_retry TINYINT DEFAULT 0;
  DECLARE EXIT HANDLER FOR SQLEXCEPTION CALL pass_over_read_state_failure();
  IF p_owner IS NOT NULL THEN
    BEGIN
      DECLARE EXIT HANDLER FOR 1146 BEGIN CALL open_session_reads(); SET v_retry = 1; END;
      DECLARE EXIT HANDLER FOR 1114 BEGIN DELETE FROM session_read_mark; SET v_retry = 1; END;
      CALL keep_read_mark(p_list, p_owner, p_seen);
    END;
    IF v_retry THEN
      CALL keep_read_mark(p_list, p_owner, p_seen);
    END IF;
  END IF;
END$$

-- A list (or a row read alone) marked with the count of its scope, read now, before the list's rows. One
-- statement reads the count and the session's mark together, and the mark is written only when it moved: a
-- list read again while nothing changed costs one read of two keys.
CREATE PROCEDURE remember_read_in_scope(p_list VARCHAR(16) CHARACTER SET ascii, p_owner BIGINT,
                                        p_scope VARCHAR(16) CHARACTER SET ascii, p_scope_id BIGINT)
  MODIFIES SQL DATA
BEGIN
  DECLARE v_count, v_kept INT UNSIGNED;
  DECLARE EXIT HANDLER FOR SQLEXCEPTION CALL pass_over_read_state_failure();
  IF p_owner IS NOT NULL THEN
    BEGIN
      -- No table yet: the session has marked nothing.
      DECLARE CONTINUE HANDLER FOR 1146 CALL read_change_count(p_scope, p_scope_id, v_count);
      SELECT c.changes, m.seen INTO v_count, v_kept
        FROM change_counter c LEFT JOIN session_read_mark m ON m.list = p_list AND m.owner = p_owner
       WHERE c.scope = p_scope AND c.scope_id = p_scope_id;
    END;
    SET v_count = COALESCE(v_count, 0);
    IF NOT v_kept <=> v_count THEN
      CALL remember_read_mark(p_list, p_owner, v_count);
    END IF;
  END IF;
END$$

-- The keys of accounts among the marks: a 60-bit number made from the name.
CREATE FUNCTION account_read_key(p_user_id VARCHAR(255)) RETURNS BIGINT
  NOT DETERMINISTIC
  NO SQL
  RETURN CAST(CONV(LEFT(MD5(p_user_id), 15), 16, 10) AS SIGNED)$$

-- The owner of a list of installed entries: the node and the component.
CREATE FUNCTION entry_list_owner(p_node_id INT, p_component_id INT) RETURNS BIGINT
  DETERMINISTIC
  NO SQL
  RETURN p_node_id * 4294967296 + p_component_id$$

-- The count of one row now, read with a lock inside a transaction, so that no other change of the row passes
-- between the check and the edit's own write (NULL for a row that is gone), and the latest mark of the session
-- that held the row (NULL for none): its own, or that of a list it belongs to.
CREATE PROCEDURE row_read_state(p_kind VARCHAR(16) CHARACTER SET ascii, p_id BIGINT,
                                OUT p_count INT UNSIGNED, OUT p_seen INT UNSIGNED)
  READS SQL DATA
BEGIN
  DECLARE v_list, v_other_list VARCHAR(16) CHARACTER SET ascii DEFAULT '';
  DECLARE v_owner, v_other_owner BIGINT;
  DECLARE v_domain INT;
  DECLARE v_kind VARCHAR(8);
  SET p_count = NULL, p_seen = NULL;
  CASE p_kind
    WHEN 'domain' THEN
      SELECT t.row_version, CRC32(t.kind) INTO p_count, v_owner FROM domain t WHERE t.id = p_id FOR UPDATE;
      SET v_list = 'domains';
    WHEN 'data_item' THEN
      SELECT t.row_version, t.domain_id INTO p_count, v_owner FROM data_item t WHERE t.id = p_id FOR UPDATE;
      SET v_list = 'data_items';
    WHEN 'data_field' THEN
      SELECT t.row_version, t.data_id INTO p_count, v_owner FROM data_field t WHERE t.id = p_id FOR UPDATE;
      SET v_list = 'data_fields';
    WHEN 'method' THEN
      SELECT t.row_version, t.domain_id INTO p_count, v_owner FROM method t WHERE t.id = p_id FOR UPDATE;
      SET v_list = 'methods';
    WHEN 'interface' THEN
      SELECT t.row_version, t.domain_id INTO p_count, v_owner FROM method_interface t WHERE t.id = p_id FOR UPDATE;
      SET v_list = 'interfaces';
    WHEN 'node' THEN
      SELECT t.row_version, t.domain_id INTO p_count, v_owner FROM node t WHERE t.id = p_id FOR UPDATE;
      SET v_list = 'nodes', v_other_list = 'system level', v_other_owner = v_owner;
    WHEN 'node_ip' THEN
      SELECT t.row_version, t.node_id INTO p_count, v_owner FROM node_ip t WHERE t.id = p_id FOR UPDATE;
      SET v_list = 'node_ips';
    WHEN 'system_port' THEN
      SELECT t.row_version, t.domain_id INTO p_count, v_owner FROM domain_system_port t WHERE t.seq = p_id FOR UPDATE;
      SET v_list = 'system_ports';
    WHEN 'network_link' THEN
      SELECT t.row_version, t.domain_id INTO p_count, v_owner FROM network_link t WHERE t.id = p_id FOR UPDATE;
      SET v_list = 'network_links';
    WHEN 'component' THEN
      SELECT t.row_version, t.systemdomain_id INTO p_count, v_owner FROM component t WHERE t.id = p_id FOR UPDATE;
      SET v_list = 'components', v_other_list = 'system level', v_other_owner = v_owner;
    WHEN 'class' THEN
      SELECT t.row_version, t.component_id, t.kind INTO p_count, v_owner, v_kind
        FROM component_class t WHERE t.id = p_id FOR UPDATE;
      SELECT c.systemdomain_id INTO v_domain FROM component c WHERE c.id = v_owner;
      SET v_list = CONCAT('classes ', v_kind), v_other_list = 'system level', v_other_owner = v_domain;
    WHEN 'entry' THEN
      SELECT t.row_version, t.deployment_id, t.kind INTO p_count, v_owner, v_kind
        FROM custom_entry t WHERE t.id = p_id FOR UPDATE;
      SELECT entry_list_owner(dp.node_id, dp.component_id), n.domain_id INTO v_owner, v_domain
        FROM deployment dp JOIN node n ON n.id = dp.node_id WHERE dp.id = v_owner;
      SET v_list = CONCAT('entries ', v_kind), v_other_list = 'system level', v_other_owner = v_domain;
    WHEN 'account' THEN
      BEGIN
        -- The key is no index: find the account without locks, then lock its row alone.
        DECLARE v_user VARCHAR(64);
        SELECT t.user_id INTO v_user FROM account t WHERE account_read_key(t.user_id) = p_id;
        SELECT t.row_version INTO p_count FROM account t WHERE t.user_id = v_user FOR UPDATE;
        SET v_list = 'accounts', v_owner = 0;
      END;
  END CASE;
  BEGIN
    -- No table yet: the session read nothing.
    DECLARE CONTINUE HANDLER FOR 1146 SET p_seen = NULL;
    SELECT MAX(m.seen) INTO p_seen FROM session_read_mark m
     WHERE (m.list = p_kind AND m.owner = p_id) OR (m.list = v_list AND m.owner = v_owner)
        OR (m.list = v_other_list AND m.owner = v_other_owner);
  END;
END$$

-- The edit's check: refused, changing nothing, when another session changed the row since this session read
-- it, or when the editor opened its connection anew and has not read the row since; the same edit is refused
-- again until the session has read the row anew.
CREATE PROCEDURE require_unchanged_since_read(p_kind VARCHAR(16), p_id BIGINT)
  READS SQL DATA
BEGIN
  DECLARE v_now, v_seen INT UNSIGNED;
  CALL row_read_state(p_kind, p_id, v_now, v_seen);
  IF v_seen IS NOT NULL THEN
    IF v_now > v_seen THEN
      CALL refuse('다른 사용자가 이 항목을 먼저 변경했습니다. 바뀐 내용을 확인하고 다시 해 주세요.');
    END IF;
  ELSEIF COALESCE(@tamoreconnected, 0) = 1 THEN
    -- A row that is gone is left to the edit, which refuses it as it refuses any edit of nothing.
    IF v_now IS NOT NULL THEN
      CALL refuse('서버와 다시 연결한 뒤 이 항목을 다시 읽지 않아 다른 사용자의 변경을 확인할 수 없습니다. 바뀐 내용을 확인하고 다시 해 주세요.');
    END IF;
  END IF;
END$$

-- The scope whose counter counts a row's changes, for the edits that count their own (below).
CREATE PROCEDURE take_row_change_count(p_kind VARCHAR(16), p_id BIGINT, OUT p_count INT UNSIGNED)
  MODIFIES SQL DATA
BEGIN
  DECLARE v_domain INT;
  CASE p_kind
    WHEN 'data_item' THEN SELECT t.domain_id INTO v_domain FROM data_item t WHERE t.id = p_id;
    WHEN 'data_field' THEN
      SELECT d.domain_id INTO v_domain FROM data_field t JOIN data_item d ON d.id = t.data_id WHERE t.id = p_id;
    WHEN 'method' THEN SELECT t.domain_id INTO v_domain FROM method t WHERE t.id = p_id;
    WHEN 'class' THEN
      SELECT c.systemdomain_id INTO v_domain
        FROM component_class t JOIN component c ON c.id = t.component_id WHERE t.id = p_id;
  END CASE;
  IF v_domain IS NOT NULL THEN
    CALL take_change_count('domain', v_domain, p_count);
  END IF;
END$$

-- After an edit: the session knows the row as it left it. The references that follow renames are no business
-- of the triggers (triggers/095-row-versions.sql), so an edit of a row that holds one counts its change here.
CREATE PROCEDURE remember_own_change(p_kind VARCHAR(16), p_id BIGINT)
  MODIFIES SQL DATA
BEGIN
  DECLARE v_count, v_seen INT UNSIGNED;
  DECLARE EXIT HANDLER FOR SQLEXCEPTION CALL pass_over_read_state_failure();
  IF p_kind IN ('data_item', 'data_field', 'method', 'class') THEN
    CALL take_row_change_count(p_kind, p_id, v_count);
    IF v_count IS NOT NULL THEN
      CASE p_kind
        WHEN 'data_item' THEN UPDATE data_item t SET t.row_version = v_count WHERE t.id = p_id;
        WHEN 'data_field' THEN UPDATE data_field t SET t.row_version = v_count WHERE t.id = p_id;
        WHEN 'method' THEN UPDATE method t SET t.row_version = v_count WHERE t.id = p_id;
        WHEN 'class' THEN UPDATE component_class t SET t.row_version = v_count WHERE t.id = p_id;
      END CASE;
    END IF;
  END IF;
  CALL row_read_state(p_kind, p_id, v_count, v_seen);
  IF v_count IS NOT NULL THEN
    CALL remember_read_mark(p_kind, p_id, v_count);
  END IF;
END$$

-- After a create: the session knows the row it made as it made it (a new row's count is 0), so that an edit
-- of it that follows without a read, such as the lock a copy gives the node it made, is judged like any other.
CREATE PROCEDURE remember_new_row(p_kind VARCHAR(16), p_id BIGINT)
  MODIFIES SQL DATA
  CALL remember_read_mark(p_kind, p_id, 0)$$

-- The ids of rows that their edits name otherwise (NULL when there is none).
CREATE FUNCTION data_field_row_id(p_domain_id INT, p_data_name VARCHAR(256), p_member_name VARCHAR(256)) RETURNS INT
  NOT DETERMINISTIC
  READS SQL DATA
  RETURN (SELECT f.id FROM data_item d JOIN data_field f ON f.data_id = d.id
           WHERE d.domain_id = p_domain_id AND d.name = p_data_name AND f.member_name = p_member_name)$$

CREATE FUNCTION method_row_id(p_domain_id INT, p_name VARCHAR(256)) RETURNS INT
  NOT DETERMINISTIC
  READS SQL DATA
  RETURN (SELECT m.id FROM method m WHERE m.domain_id = p_domain_id AND m.name = p_name)$$

CREATE FUNCTION system_port_row_id(p_domain_id INT, p_port INT) RETURNS INT
  NOT DETERMINISTIC
  READS SQL DATA
  RETURN (SELECT p.seq FROM domain_system_port p WHERE p.domain_id = p_domain_id AND p.port_num = p_port)$$

-- An alias that has its real data keeps one: an edit that names none (real data id 0, which a dialog sends
-- when it could not find the real data it shows) is refused instead of storing an alias of nothing.
CREATE PROCEDURE require_kept_real_data(p_domain_id INT, p_name VARCHAR(256), p_type VARCHAR(64), p_real_data_id INT)
  READS SQL DATA
BEGIN
  IF p_type = 'alias' AND COALESCE(p_real_data_id, 0) = 0
     AND EXISTS (SELECT 1 FROM data_item d
                  WHERE d.domain_id = p_domain_id AND d.name = p_name AND d.type = 'alias'
                    AND d.real_data_name IS NOT NULL) THEN
    CALL refuse('선택한 실제 데이타가 없습니다.');
  END IF;
END$$

-- The same for an alias field: the real data it names (domain id and name; 0 and '' for none).
CREATE PROCEDURE require_kept_field_real_data(p_domain_id INT, p_data_name VARCHAR(256), p_member_name VARCHAR(256),
                                              p_type VARCHAR(64), p_real_domain_id INT, p_real_name VARCHAR(256))
  READS SQL DATA
BEGIN
  IF p_type = 'alias' AND reference_domain(p_type, p_real_domain_id, p_real_name) IS NULL
     AND EXISTS (SELECT 1 FROM data_item d JOIN data_field f ON f.data_id = d.id
                  WHERE d.domain_id = p_domain_id AND d.name = p_data_name AND f.member_name = p_member_name
                    AND f.type = 'alias' AND f.real_data_name IS NOT NULL) THEN
    CALL refuse('선택한 실제 데이타가 없습니다.');
  END IF;
END$$


-- What the readers whose rows fill the edit dialogs mark, one procedure per list, called before the list's
-- rows are read; like remember_read_mark, none fails the reader.

CREATE PROCEDURE remember_read_domains(p_kind VARCHAR(16))
  MODIFIES SQL DATA
  CALL remember_read_in_scope('domains', CRC32(p_kind), 'domains', CRC32(p_kind))$$

-- One domain, as the readers of a single domain's row answer it (the dialogs are filled from them).
CREATE PROCEDURE remember_read_domain(p_id INT)
  MODIFIES SQL DATA
BEGIN
  DECLARE v_kind VARCHAR(8);
  DECLARE EXIT HANDLER FOR SQLEXCEPTION CALL pass_over_read_state_failure();
  SELECT t.kind INTO v_kind FROM domain t WHERE t.id = p_id;
  IF v_kind IS NOT NULL THEN
    CALL remember_read_in_scope('domain', p_id, 'domains', CRC32(v_kind));
  END IF;
END$$

-- The items of a domain, or the one named ("%" signs alone: every item).
CREATE PROCEDURE remember_read_data_items(p_domain_id INT, p_name LONGTEXT)
  MODIFIES SQL DATA
BEGIN
  DECLARE v_id INT;
  DECLARE EXIT HANDLER FOR SQLEXCEPTION CALL pass_over_read_state_failure();
  IF names_every_item(p_name) THEN
    CALL remember_read_in_scope('data_items', p_domain_id, 'domain', p_domain_id);
  ELSE
    SELECT t.id INTO v_id FROM data_item t WHERE t.domain_id = p_domain_id AND t.name = p_name;
    CALL remember_read_in_scope('data_item', v_id, 'domain', p_domain_id);
  END IF;
END$$

-- The fields or constants of the item (p_domain_id, p_name).
CREATE PROCEDURE remember_read_data_fields(p_domain_id INT, p_name LONGTEXT)
  MODIFIES SQL DATA
BEGIN
  DECLARE v_id INT;
  DECLARE EXIT HANDLER FOR SQLEXCEPTION CALL pass_over_read_state_failure();
  SELECT t.id INTO v_id FROM data_item t WHERE t.domain_id = p_domain_id AND t.name = p_name;
  CALL remember_read_in_scope('data_fields', v_id, 'domain', p_domain_id);
END$$

CREATE PROCEDURE remember_read_methods(p_domain_id INT, p_name LONGTEXT)
  MODIFIES SQL DATA
BEGIN
  DECLARE v_id INT;
  DECLARE EXIT HANDLER FOR SQLEXCEPTION CALL pass_over_read_state_failure();
  IF names_every_item(p_name) THEN
    CALL remember_read_in_scope('methods', p_domain_id, 'domain', p_domain_id);
  ELSE
    SELECT t.id INTO v_id FROM method t WHERE t.domain_id = p_domain_id AND t.name = p_name;
    CALL remember_read_in_scope('method', v_id, 'domain', p_domain_id);
  END IF;
END$$

CREATE PROCEDURE remember_read_interfaces(p_domain_id INT, p_name LONGTEXT)
  MODIFIES SQL DATA
BEGIN
  DECLARE v_id INT;
  DECLARE EXIT HANDLER FOR SQLEXCEPTION CALL pass_over_read_state_failure();
  IF names_every_item(p_name) THEN
    CALL remember_read_in_scope('interfaces', p_domain_id, 'domain', p_domain_id);
  ELSE
    SELECT t.id INTO v_id FROM method_interface t WHERE t.domain_id = p_domain_id AND t.name = p_name;
    CALL remember_read_in_scope('interface', v_id, 'domain', p_domain_id);
  END IF;
END$$

-- The nodes of a domain, or one node (p_domain_id NULL).
CREATE PROCEDURE remember_read_nodes(p_domain_id INT, p_node_id INT)
  MODIFIES SQL DATA
BEGIN
  DECLARE v_domain INT;
  DECLARE EXIT HANDLER FOR SQLEXCEPTION CALL pass_over_read_state_failure();
  IF p_domain_id IS NOT NULL THEN
    CALL remember_read_in_scope('nodes', p_domain_id, 'domain', p_domain_id);
  ELSE
    SELECT t.domain_id INTO v_domain FROM node t WHERE t.id = p_node_id;
    IF v_domain IS NOT NULL THEN
      CALL remember_read_in_scope('node', p_node_id, 'domain', v_domain);
    END IF;
  END IF;
END$$

CREATE PROCEDURE remember_read_node_ips(p_node_id INT)
  MODIFIES SQL DATA
BEGIN
  DECLARE v_domain INT;
  DECLARE EXIT HANDLER FOR SQLEXCEPTION CALL pass_over_read_state_failure();
  SELECT t.domain_id INTO v_domain FROM node t WHERE t.id = p_node_id;
  IF v_domain IS NOT NULL THEN
    CALL remember_read_in_scope('node_ips', p_node_id, 'domain', v_domain);
  END IF;
END$$

CREATE PROCEDURE remember_read_system_ports(p_domain_id INT)
  MODIFIES SQL DATA
  CALL remember_read_in_scope('system_ports', p_domain_id, 'domain', p_domain_id)$$

CREATE PROCEDURE remember_read_network_links(p_domain_id INT)
  MODIFIES SQL DATA
  CALL remember_read_in_scope('network_links', p_domain_id, 'domain', p_domain_id)$$

CREATE PROCEDURE remember_read_components(p_domain_id INT)
  MODIFIES SQL DATA
  CALL remember_read_in_scope('components', p_domain_id, 'domain', p_domain_id)$$

-- The classes of one kind of a component.
CREATE PROCEDURE remember_read_classes(p_component_id INT, p_kind VARCHAR(5))
  MODIFIES SQL DATA
BEGIN
  DECLARE v_domain INT;
  DECLARE EXIT HANDLER FOR SQLEXCEPTION CALL pass_over_read_state_failure();
  SELECT t.systemdomain_id INTO v_domain FROM component t WHERE t.id = p_component_id;
  IF v_domain IS NOT NULL THEN
    CALL remember_read_in_scope(CONCAT('classes ', p_kind), p_component_id, 'domain', v_domain);
  END IF;
END$$

-- The installed entries of one kind of a component on a node.
CREATE PROCEDURE remember_read_entries(p_node_id INT, p_component_id INT, p_kind VARCHAR(5))
  MODIFIES SQL DATA
BEGIN
  DECLARE v_domain INT;
  DECLARE EXIT HANDLER FOR SQLEXCEPTION CALL pass_over_read_state_failure();
  SELECT t.domain_id INTO v_domain FROM node t WHERE t.id = p_node_id;
  IF v_domain IS NOT NULL THEN
    CALL remember_read_in_scope(CONCAT('entries ', p_kind), entry_list_owner(p_node_id, p_component_id),
                                'domain', v_domain);
  END IF;
END$$

-- Everything systemDomainViewLevelLists answers of the domains in its table sys_tree_level: their nodes,
-- components, the classes of those components and the entries installed on those nodes.
CREATE PROCEDURE remember_read_system_level()
  MODIFIES SQL DATA
BEGIN
  DECLARE v_done TINYINT DEFAULT 0;
  DECLARE v_domain INT;
  DECLARE v_level CURSOR FOR SELECT l.id FROM sys_tree_level l;
  DECLARE CONTINUE HANDLER FOR NOT FOUND SET v_done = 1;
  DECLARE EXIT HANDLER FOR SQLEXCEPTION CALL pass_over_read_state_failure();
  OPEN v_level;
  read_level: LOOP
    FETCH v_level INTO v_domain;
    IF v_done THEN
      LEAVE read_level;
    END IF;
    CALL remember_read_in_scope('system level', v_domain, 'domain', v_domain);
  END LOOP;
  CLOSE v_level;
END$$

-- The accounts of the account list (every account: the list's pattern only narrows what it shows).
CREATE PROCEDURE remember_read_accounts()
  MODIFIES SQL DATA
  CALL remember_read_in_scope('accounts', 0, 'accounts', 0)$$

DELIMITER ;
