-- The proxy and stub classes of components, and the guards that make the rules of the generated names hold
-- between sessions.
--
-- A class's header and source include the header of its interface's method domain, which includes the headers
-- of the method domains it builds on (parent method domains, the domains of its interfaces' parent interfaces
-- and member methods) and of the data domains these use with their parent data domains. Every type and name
-- space of those headers is seen unqualified where the sources name the class (C::C()), so a class named like
-- one of them is ambiguous there: the name spaces on their paths (and Tamo::Data, Tamo::Method), the data items
-- with their history typedefs, and the classes of their methods and interfaces. Such a class name is refused,
-- and so is a change that brings such a name into the sight of a class that stands: a data item, method or
-- interface of that name, a domain renamed or moved, a link or a member method that adds headers.
DELIMITER $$

-- The method types whose methods get a proxy and a stub class.
CREATE FUNCTION method_type_has_classes(p_type TEXT) RETURNS TINYINT
  DETERMINISTIC NO SQL
  RETURN p_type IN ('CALL', 'SIGNAL', 'EVENT', 'INFORMATION', 'COMMAND', 'BROADCAST')$$

-- The domains whose headers the sources of a class of method domain p_method_domain_id include, as a JSON array
-- of ids.
CREATE FUNCTION class_header_domains(p_method_domain_id INT) RETURNS TEXT
  NOT DETERMINISTIC READS SQL DATA
  RETURN (WITH RECURSIVE
    methods (id) AS (
      SELECT p_method_domain_id
      UNION
      SELECT l.parent_id FROM methods m JOIN domain_parent l ON l.domain_id = m.id AND l.flag = 0
      UNION
      SELECT pf.domain_id
        FROM methods m
        JOIN method_interface f ON f.domain_id = m.id
        JOIN interface_parent ip ON ip.interface_id = f.id
        JOIN method_interface pf ON pf.id = ip.parent_id
      UNION
      SELECT x.domain_id
        FROM methods m
        JOIN method_interface f ON f.domain_id = m.id
        JOIN interface_member im ON im.interface_id = f.id
        JOIN method x ON x.id = im.method_id
    ),
    datas (id) AS (
      SELECT l.parent_id FROM methods m JOIN domain_parent l ON l.domain_id = m.id AND l.flag = 1
      UNION
      SELECT l.parent_id FROM datas d JOIN domain_parent l ON l.domain_id = d.id AND l.flag = 0
    )
  SELECT COALESCE(JSON_ARRAYAGG(u.id), '[]') FROM (SELECT id FROM methods UNION SELECT id FROM datas) u)$$

-- The domains of the JSON array of ids and all their ancestors, whose names name the name spaces of their
-- headers, as a JSON array.
CREATE FUNCTION domains_with_ancestors(p_ids TEXT) RETURNS TEXT
  NOT DETERMINISTIC READS SQL DATA
  RETURN (WITH RECURSIVE up (id) AS (
            SELECT j.id FROM JSON_TABLE(p_ids, '$[*]' COLUMNS (id INT PATH '$')) j
            UNION
            SELECT d.upper_id FROM up u JOIN domain d ON d.id = u.id WHERE d.upper_id <> 0
          )
          SELECT COALESCE(JSON_ARRAYAGG(up.id), '[]') FROM up)$$

-- Who declares p_name as a type or a name space where the sources of a class of method domain
-- p_method_domain_id name the class; NULL when nobody does.
CREATE FUNCTION class_scope_user(p_method_domain_id INT, p_name TEXT) RETURNS VARCHAR(300)
  NOT DETERMINISTIC READS SQL DATA
BEGIN
  DECLARE v_headers TEXT DEFAULT class_header_domains(p_method_domain_id);
  DECLARE v_user VARCHAR(300);
  IF BINARY p_name IN ('Data', 'Method') THEN
    RETURN CONCAT('이름 공간 Tamo::', p_name);
  END IF;
  SET v_user = (SELECT CONCAT('도메인 ', d.name)
                  FROM JSON_TABLE(domains_with_ancestors(v_headers), '$[*]' COLUMNS (id INT PATH '$')) j
                  JOIN domain d ON d.id = j.id
                 WHERE d.name = p_name
                 LIMIT 1);
  IF v_user IS NULL THEN
    SET v_user = (SELECT CONCAT('데이타 ', d.name)
                    FROM JSON_TABLE(v_headers, '$[*]' COLUMNS (id INT PATH '$')) j
                    JOIN data_item d ON d.domain_id = j.id
                   WHERE d.name = p_name
                      OR (p_name LIKE '%\\_history' AND d.name = LEFT(p_name, CHAR_LENGTH(p_name) - 8))
                      OR (p_name LIKE '%\\_history\\_elem' AND d.name = LEFT(p_name, CHAR_LENGTH(p_name) - 13))
                   LIMIT 1);
  END IF;
  IF v_user IS NULL THEN
    SET v_user = (SELECT CONCAT('메서드 ', m.name)
                    FROM JSON_TABLE(v_headers, '$[*]' COLUMNS (id INT PATH '$')) j
                    JOIN method m ON m.domain_id = j.id
                   WHERE method_type_has_classes(m.type)
                     AND ((p_name LIKE 'method\\_%' AND m.name = SUBSTRING(p_name, 8))
                          OR (p_name LIKE 'proxy\\_method\\_%' AND m.name = SUBSTRING(p_name, 14)))
                   LIMIT 1);
  END IF;
  IF v_user IS NULL THEN
    SET v_user = (SELECT CONCAT('인터페이스 ', i.name)
                    FROM JSON_TABLE(v_headers, '$[*]' COLUMNS (id INT PATH '$')) j
                    JOIN method_interface i ON i.domain_id = j.id
                   WHERE (p_name LIKE 'proxy\\_interface\\_%' AND i.name = SUBSTRING(p_name, 17))
                      OR (p_name LIKE 'stub\\_interface\\_%' AND i.name = SUBSTRING(p_name, 16))
                   LIMIT 1);
  END IF;
  RETURN v_user;
END$$

-- An interface's name, judged when it changes: the name's rules, and the classes that the header declares for it
-- (proxy_interface_<name>, stub_interface_<name>) beside the classes of components that see the header.
CREATE PROCEDURE require_code_interface(p_domain_id INT, p_name TEXT, p_standing_name TEXT)
BEGIN
  IF NOT (BINARY p_name <=> BINARY p_standing_name) THEN
    CALL require_code_name('interface', p_name, NULL);
    CALL require_no_class_named(p_domain_id, JSON_ARRAY(CONCAT('proxy_interface_', p_name),
                                                        CONCAT('stub_interface_', p_name)));
  END IF;
END$$

-- A class's name, judged when the name or the method domain of its interface changes (p_standing_*: the class
-- before the change, NULL for a new one).
CREATE PROCEDURE require_code_class_name(p_class_name TEXT, p_method_domain_id INT, p_standing_name TEXT,
                                         p_standing_method_domain_id INT)
BEGIN
  DECLARE v_user VARCHAR(300);
  IF NOT (BINARY p_class_name <=> BINARY p_standing_name AND p_method_domain_id <=> p_standing_method_domain_id) THEN
    CALL require_code_name('class', p_class_name, p_standing_name);
    SET v_user = class_scope_user(p_method_domain_id, p_class_name);
    IF v_user IS NOT NULL THEN
      CALL refuse(CONCAT(p_class_name, ' 는 클래스의 소스가 포함하는 헤더의 ', v_user,
                         ' 와 같은 이름이 되어 클래스 이름으로 쓸 수 없습니다.'));
    END IF;
  END IF;
END$$

-- The guards of the domains of the JSON array, in the order of their ids (as take_method_guard takes them, so
-- that two changes never wait for each other crosswise).
CREATE PROCEDURE take_domain_guards(p_ids TEXT)
  MODIFIES SQL DATA
BEGIN
  DECLARE v_id INT;
  DECLARE v_done TINYINT DEFAULT 0;
  DECLARE v_ids CURSOR FOR
    SELECT DISTINCT j.id FROM JSON_TABLE(p_ids, '$[*]' COLUMNS (id INT PATH '$')) j ORDER BY j.id;
  DECLARE CONTINUE HANDLER FOR NOT FOUND SET v_done = 1;
  OPEN v_ids;
  take_each: LOOP
    FETCH v_ids INTO v_id;
    IF v_done THEN
      LEAVE take_each;
    END IF;
    CALL take_domain_guard(v_id);
  END LOOP;
  CLOSE v_ids;
END$$

-- The domains whose headers and name spaces the sources of a class of method domain p_method_domain_id see, as a
-- JSON array: the guards that such a class takes.
CREATE FUNCTION class_scope_domains(p_method_domain_id INT) RETURNS TEXT
  NOT DETERMINISTIC READS SQL DATA
  RETURN domains_with_ancestors(class_header_domains(p_method_domain_id))$$

-- A change of a class of method domain p_method_domain_id begins its unit (change_begin) with the guards of every
-- domain whose names its sources see: the changes that bring a name into its sight take one of them. Which they
-- are is read before the unit begins, as a read of its own (a consistent read, outside any transaction), so that
-- it holds no row while the change waits for a guard, where a colleague's rename that holds the guard would then
-- write one of those rows and one of the two would be undone; inside a caller's transaction they are read with
-- the guards. A change that adds a header meanwhile adds guards to take, until none is missing.
CREATE PROCEDURE class_change_begin(p_own_transaction TINYINT, p_method_domain_id INT)
  MODIFIES SQL DATA
BEGIN
  DECLARE v_taken TEXT DEFAULT '[]';
  DECLARE v_seen TEXT;
  IF @@in_transaction = 0 THEN
    SELECT class_scope_domains(p_method_domain_id) INTO v_seen;
  END IF;
  CALL change_begin(p_own_transaction);
  IF v_seen IS NULL THEN
    SET v_seen = class_scope_domains(p_method_domain_id);
  END IF;
  WHILE NOT JSON_CONTAINS(v_taken, v_seen) DO
    CALL take_domain_guards(v_seen);
    SET v_taken = JSON_MERGE_PRESERVE(v_taken, v_seen),
        v_seen = class_scope_domains(p_method_domain_id);
  END WHILE;
END$$

-- The method domains whose classes' sources include the header of domain p_domain_id, or with p_below of any
-- domain below it in the tree (whose name spaces name it), as a JSON array.
CREATE FUNCTION class_domains_in_sight_of(p_domain_id INT, p_below TINYINT) RETURNS TEXT
  NOT DETERMINISTIC READS SQL DATA
  RETURN (WITH RECURSIVE
    named (id) AS (
      SELECT p_domain_id
      UNION
      SELECT d.id FROM named n JOIN domain d ON d.upper_id = n.id WHERE p_below
    ),
    includers (id) AS (
      SELECT id FROM named
      UNION
      SELECT l.domain_id FROM includers i JOIN domain_parent l ON l.parent_id = i.id
      UNION
      SELECT f.domain_id
        FROM includers i
        JOIN method_interface pf ON pf.domain_id = i.id
        JOIN interface_parent ip ON ip.parent_id = pf.id
        JOIN method_interface f ON f.id = ip.interface_id
      UNION
      SELECT f.domain_id
        FROM includers i
        JOIN method x ON x.domain_id = i.id
        JOIN interface_member im ON im.method_id = x.id
        JOIN method_interface f ON f.id = im.interface_id
    )
  SELECT COALESCE(JSON_ARRAYAGG(d.id), '[]') FROM includers i JOIN domain d ON d.id = i.id AND d.kind = 'method')$$

-- The first class in sight of domain p_domain_id (p_below: or of a domain below it) whose name is one of the
-- JSON array p_names, as "<component>의 <kind> 클래스 <name>"; NULL when none.
CREATE FUNCTION class_named_in_sight(p_domain_id INT, p_below TINYINT, p_names TEXT) RETURNS VARCHAR(300)
  NOT DETERMINISTIC READS SQL DATA
  RETURN (SELECT CONCAT('컴포넌트 ', c.name, '의 ', a.kind, ' 클래스 ', a.class_name)
            FROM JSON_TABLE(class_domains_in_sight_of(p_domain_id, p_below), '$[*]' COLUMNS (id INT PATH '$')) j
            JOIN component_class a ON a.method_domain_id = j.id
            JOIN component c ON c.id = a.component_id
           WHERE a.class_name IN (SELECT n.name FROM JSON_TABLE(p_names, '$[*]' COLUMNS (name VARCHAR(256) PATH '$')) n)
           ORDER BY a.id
           LIMIT 1)$$

-- A name that a change brings into the header of domain p_domain_id (the JSON array p_names: a data item with its
-- history typedefs, the classes of a method or an interface) is no name of a class that sees that header.
CREATE PROCEDURE require_no_class_named(p_domain_id INT, p_names TEXT)
BEGIN
  DECLARE v_class VARCHAR(300) DEFAULT class_named_in_sight(p_domain_id, 0, p_names);
  IF v_class IS NOT NULL THEN
    CALL refuse(CONCAT(JSON_VALUE(p_names, '$[0]'), ' 는 생성되는 헤더에서 ', v_class,
                       ' 와 이름이 겹쳐 그 클래스의 소스가 컴파일되지 않습니다.'));
  END IF;
END$$

-- A domain renamed to p_name names the name spaces of its headers and of those below it: no class that sees one
-- of them carries that name.
CREATE PROCEDURE require_no_class_named_like_domain(p_domain_id INT, p_name TEXT)
BEGIN
  DECLARE v_class VARCHAR(300) DEFAULT class_named_in_sight(p_domain_id, 1, JSON_ARRAY(p_name));
  IF v_class IS NOT NULL THEN
    CALL refuse(CONCAT(p_name, ' 는 생성되는 헤더에서 ', v_class,
                       ' 와 이름이 겹쳐 그 클래스의 소스가 컴파일되지 않습니다.'));
  END IF;
END$$

-- After a change that adds headers or name spaces to what the classes in sight of domain p_domain_id see (a link,
-- a member method or parent interface of another domain, a move), every such class keeps a name of its own.
CREATE PROCEDURE require_classes_keep_their_names(p_domain_id INT, p_below TINYINT)
BEGIN
  DECLARE v_class_id INT;
  DECLARE v_user VARCHAR(300);
  SET v_class_id = (SELECT a.id
                      FROM JSON_TABLE(class_domains_in_sight_of(p_domain_id, p_below), '$[*]'
                                      COLUMNS (id INT PATH '$')) j
                      JOIN component_class a ON a.method_domain_id = j.id
                     WHERE class_scope_user(a.method_domain_id, a.class_name) IS NOT NULL
                     ORDER BY a.id
                     LIMIT 1);
  IF v_class_id IS NOT NULL THEN
    SET v_user = (SELECT class_scope_user(a.method_domain_id, a.class_name) FROM component_class a
                   WHERE a.id = v_class_id);
    CALL refuse(CONCAT((SELECT CONCAT('컴포넌트 ', c.name, '의 ', a.kind, ' 클래스 ', a.class_name)
                          FROM component_class a JOIN component c ON c.id = a.component_id WHERE a.id = v_class_id),
                       ' 가 이 변경으로 포함하게 되는 헤더의 ', v_user,
                       ' 와 같은 이름이 되어 그 클래스의 소스가 컴파일되지 않습니다.'));
  END IF;
END$$

DELIMITER ;
