-- Names of the generated C++ code. Domains, data items, fields, constants, methods, interfaces and the proxy and
-- stub classes of components become C++ names in the headers and class sources. A name is judged in the scope
-- where the generated code puts it and refused, with the rule it breaks, only where the code could not carry it;
-- it is judged when a change makes it (created, renamed, copied, brought by an import, or moved into another
-- scope), so that a name that stands already keeps working and an item under it may still be changed.
--
-- The generated code puts every domain's name space into the global one with using directives and refers to
-- the SDK's names unqualified, so a name of the design never equals one of the SDK's or the generator's own,
-- in any name space. editor/session/CodeNameRules.cpp holds the same words for the dialogs. The values of the
-- code are in 047-code-values.sql, the classes of components in 049-code-classes.sql.
DELIMITER $$

-- The longest name, in bytes, that becomes a file name with its extension ("X.cpp" within a file system's 255).
CREATE FUNCTION code_file_name_bytes() RETURNS INT
  DETERMINISTIC NO SQL
  RETURN 251$$

-- The keywords and alternative tokens of C++ (not the identifiers with a special meaning in a few places only:
-- final, override, import, module), and the macros of the standard headers that the SDK includes.
CREATE FUNCTION is_cpp_keyword(p_name TEXT) RETURNS TINYINT
  DETERMINISTIC NO SQL
  RETURN BINARY p_name IN (
    'alignas', 'alignof', 'and', 'and_eq', 'asm', 'auto', 'bitand', 'bitor', 'bool', 'break', 'case', 'catch',
    'char', 'char8_t', 'char16_t', 'char32_t', 'class', 'compl', 'concept', 'const', 'consteval', 'constexpr',
    'constinit', 'const_cast', 'continue', 'co_await', 'co_return', 'co_yield', 'decltype', 'default', 'delete',
    'do', 'double', 'dynamic_cast', 'else', 'enum', 'explicit', 'export', 'extern', 'false', 'float',
    'for', 'friend', 'goto', 'if', 'inline', 'int', 'long', 'mutable', 'namespace', 'new',
    'noexcept', 'not', 'not_eq', 'nullptr', 'operator', 'or', 'or_eq', 'private', 'protected',
    'public', 'register', 'reinterpret_cast', 'requires', 'return', 'short', 'signed', 'sizeof', 'static',
    'static_assert', 'static_cast', 'struct', 'switch', 'template', 'this', 'thread_local', 'throw', 'true', 'try',
    'typedef', 'typeid', 'typename', 'union', 'unsigned', 'using', 'virtual', 'void', 'volatile', 'wchar_t',
    'while', 'xor', 'xor_eq',
    -- macros of the standard headers that the SDK includes
    'NULL', 'offsetof', 'SIZE_MAX', 'PTRDIFF_MIN', 'PTRDIFF_MAX', 'SIG_ATOMIC_MIN', 'SIG_ATOMIC_MAX',
    'WCHAR_MIN', 'WCHAR_MAX', 'WINT_MIN', 'WINT_MAX')
    OR CAST(p_name AS BINARY) REGEXP '^U?INT(_LEAST|_FAST)?(8|16|32|64|MAX|PTR)_(MIN|MAX|C)$'$$

-- The names of the SDK's name space Tamo, and the names the generated headers declare or use unqualified in
-- every name space of the design.
CREATE FUNCTION is_sdk_name(p_name TEXT) RETURNS TINYINT
  DETERMINISTIC NO SQL
  RETURN BINARY p_name IN (
    'Tamo', 'std', 'size_t', 'tamo_sizeof', 'c_standard_port',
    'int8_t', 'int16_t', 'int32_t', 'int64_t', 'u_int8_t', 'u_int16_t', 'u_int32_t', 'u_int64_t', 'char_t',
    'tamo_wchar_t', 'ieee754_32_t', 'ieee754_64_t', 'ieee754_80_t', 'ip_t', 'port_t', 'domain_t', 'pksize_t',
    'second_t', 'psecond_t', 'packed_node_addr_t', 'packed_client_addr_t', 'packed_server_addr_t', 'enum8_t',
    'enum16_t', 'enum32_t', 'enum64_t', 'real', 'template_history_elem', 'template_history',
    'variable_array_field_dctrl_t', 'tamo_err_t', 'c_tamo_err_none', 'c_tamo_err_not_implement',
    'struct_node_addr', 'struct_server_addr', 'struct_client_addr', 'client_addr_t', 'server_addr_t',
    'sender_sync_model_t', 'letter_case_t', 'return_object_t', 'tamo_object', 'tamo_proxy_object',
    'tamo_connecting_proxy', 'tamo_connected_stub', 'tamo_proxy_object_call', 'tamo_object_call',
    'tamo_proxy_object_signal', 'tamo_object_signal', 'tamo_proxy_object_broadcast', 'tamo_object_broadcast',
    'tamo_proxy_object_event', 'tamo_object_event', 'tamo_proxy_object_information', 'tamo_object_information',
    'tamo_proxy_object_command', 'tamo_object_command')$$

-- NULL for a name that the generated code can carry wherever it stands, else the reason: its form, the names
-- of C++ and of the SDK, and for the scopes 'domain' and 'class' (whose names name files) its length. Scopes:
-- 'domain', 'data' (data items and constants), 'field', 'method', 'interface' and 'class'; what a name meets in
-- its own scope is judged by the rules of that scope below.
CREATE FUNCTION code_name_fault(p_scope VARCHAR(16), p_name TEXT) RETURNS VARCHAR(512)
  DETERMINISTIC NO SQL
BEGIN
  IF p_name IS NULL OR NOT (p_name COLLATE utf8mb4_bin REGEXP '^[\\p{L}_$][\\p{L}\\p{M}0-9_$]*$') THEN
    RETURN CONCAT(p_name, ' 는 코드의 이름이 될 수 없습니다: 이름에는 글자(한글 포함), 숫자, _ 와 $ 만 쓸 수 있고, ',
                  '숫자로 시작할 수 없습니다.');
  END IF;
  IF CAST(p_name AS BINARY) REGEXP '^(__|_[A-Z])' THEN
    RETURN CONCAT(p_name, ' 는 쓸 수 없습니다: __ 나 _ 와 대문자로 시작하는 이름은 C++ 컴파일러가 씁니다.');
  END IF;
  IF is_cpp_keyword(p_name) THEN
    RETURN CONCAT(p_name, ' 는 C++ 예약어라서 이름으로 쓸 수 없습니다.');
  END IF;
  IF is_sdk_name(p_name) THEN
    RETURN taken_name_text(p_name);
  END IF;
  IF p_scope IN ('domain', 'class') AND LENGTH(p_name) > code_file_name_bytes() THEN
    RETURN CONCAT('이름이 파일 이름이 되므로 ', code_file_name_bytes(), '바이트까지 쓸 수 있는데 ', LENGTH(p_name),
                  '바이트입니다.');
  END IF;
  RETURN NULL;
END$$

-- The refusal of a name that the generated code or the SDK uses already where the name would stand.
CREATE FUNCTION taken_name_text(p_name TEXT) RETURNS VARCHAR(512)
  DETERMINISTIC NO SQL
  RETURN CONCAT(p_name, ' 는 생성되는 코드나 Tamo SDK가 그 범위에서 이미 쓰는 이름이라서 쓸 수 없습니다.')$$

-- A new name (created, renamed to, copied or brought by an import) is one that the code can carry; a name that
-- stands already (p_standing_name, the item's own name before the change) keeps working.
CREATE PROCEDURE require_code_name(p_scope VARCHAR(16), p_name TEXT, p_standing_name TEXT)
BEGIN
  DECLARE v_fault VARCHAR(512);
  IF NOT (BINARY p_name <=> BINARY p_standing_name) THEN
    SET v_fault = code_name_fault(p_scope, p_name);
    IF v_fault IS NOT NULL THEN
      CALL refuse(v_fault);
    END IF;
  END IF;
END$$

-- Methods. The generator writes a proxy and a stub class per method, derived from the SDK's object bases of the
-- method's type; their members are named after the method. A name is refused for a type when one of those
-- members would take the name of a member of its base that the class calls (the call would reach the new member:
-- it would not compile, or call itself), or redeclare a handler that the class overrides with the same
-- parameters. A member of the base that is only overridden may be overloaded: the SDK's calls still reach the
-- override. Types without classes (CALLBACK, SIGNALBACK, others) meet nothing.

-- Whether the generated proxy (p_side 'proxy') or stub ('stub') class of a method type calls the member of its
-- SDK base.
CREATE FUNCTION sdk_member_called(p_type TEXT, p_side VARCHAR(5), p_member TEXT) RETURNS TINYINT
  DETERMINISTIC NO SQL
  RETURN CASE CONCAT(p_type, ' ', p_side)
           WHEN 'CALL proxy' THEN BINARY p_member IN ('async_call', 'async_return', 'cancel')
           WHEN 'SIGNAL proxy' THEN BINARY p_member IN ('signal', 'cancel')
           WHEN 'BROADCAST stub' THEN BINARY p_member IN ('broadcast')
           WHEN 'EVENT proxy' THEN sdk_connecting_proxy_calls(p_member)
           WHEN 'EVENT stub' THEN BINARY p_member IN ('event') OR sdk_connected_stub_calls(p_member)
           WHEN 'INFORMATION proxy'
             THEN BINARY p_member IN ('set_sync', 'see_history', 'set_history_size', 'read')
                  OR sdk_connecting_proxy_calls(p_member)
           WHEN 'INFORMATION stub'
             THEN BINARY p_member IN ('set_sync_model', 'get', 'cancel', 'post', 'write', 'see_history',
                                      'set_history_size', 'read')
                  OR sdk_connected_stub_calls(p_member)
           WHEN 'COMMAND proxy'
             THEN BINARY p_member IN ('set_sync_model', 'get', 'cancel', 'post', 'write', 'see_history',
                                      'set_history_size', 'read')
                  OR sdk_connecting_proxy_calls(p_member)
           WHEN 'COMMAND stub'
             THEN BINARY p_member IN ('set_sync', 'see_history', 'set_history_size', 'get_client_count', 'read')
                  OR sdk_connected_stub_calls(p_member)
           ELSE 0
         END$$

-- The connection handling that the proxies of EVENT, INFORMATION and COMMAND call in the SDK.
CREATE FUNCTION sdk_connecting_proxy_calls(p_member TEXT) RETURNS TINYINT
  DETERMINISTIC NO SQL
  RETURN BINARY p_member IN ('is_connected', 'async_connect', 'async_connect_return', 'shutdown')$$

-- The client handling that the stubs of EVENT, INFORMATION and COMMAND call in the SDK.
CREATE FUNCTION sdk_connected_stub_calls(p_member TEXT) RETURNS TINYINT
  DETERMINISTIC NO SQL
  RETURN BINARY p_member IN ('disconnect', 'disconnect_all_client_object', 'disconnect_one_client_node',
                             'disconnect_one_client_object')$$

-- Whether the generated member of the pattern has the parameters of the SDK handler that the class overrides
-- under that name: the cancel handler of the stubs of CALL and SIGNAL.
CREATE FUNCTION sdk_handler_redeclared(p_type TEXT, p_side VARCHAR(5), p_pattern TEXT, p_member TEXT)
  RETURNS TINYINT
  DETERMINISTIC NO SQL
  RETURN p_side = 'stub' AND p_pattern = 'on_*_cancel'
         AND BINARY CONCAT(p_type, ' ', p_member) IN ('CALL on_call_cancel', 'SIGNAL on_signal_cancel')$$

-- The members named after the method that the generator declares in a type's proxy or stub class, as a JSON
-- array of patterns in which * stands for the method's name.
CREATE FUNCTION method_member_patterns(p_type TEXT, p_side VARCHAR(5)) RETURNS VARCHAR(1024)
  DETERMINISTIC NO SQL
  RETURN CASE CONCAT(p_type, ' ', p_side)
           WHEN 'CALL proxy' THEN '["*", "*_cancel"]'
           WHEN 'CALL stub' THEN '["on_*", "on_*_cancel"]'
           WHEN 'SIGNAL proxy' THEN '["*", "*_cancel"]'
           WHEN 'SIGNAL stub' THEN '["on_*", "on_*_cancel"]'
           WHEN 'BROADCAST proxy' THEN '["on_*_broadcast"]'
           WHEN 'BROADCAST stub' THEN '["*_broadcast"]'
           WHEN 'EVENT proxy' THEN '["*_is_connected", "*_connect", "*_shutdown", "on_*", "on_*_disconnected"]'
           WHEN 'EVENT stub'
             THEN '["*_disconnect", "*_disconnect_all_client_object", "*_disconnect_one_client_node",
                    "*_disconnect_one_client_object", "*", "on_*_connect", "on_*_shutdown"]'
           WHEN 'INFORMATION proxy'
             THEN '["*_is_connected", "*_connect", "*_shutdown", "*_set_sync", "*_see_history", "*_set_history_size",
                    "*_read", "on_*_disconnected", "on_*_sync"]'
           WHEN 'INFORMATION stub'
             THEN '["*_set_sync_model", "*_disconnect", "*_disconnect_all_client_object",
                    "*_disconnect_one_client_node", "*_disconnect_one_client_object", "*_get", "*_cancel", "*_post",
                    "*_write", "*_see_history", "*_set_history_size", "*_read", "on_*_connect", "on_*_shutdown"]'
           WHEN 'COMMAND proxy'
             THEN '["*_is_connected", "*_connect", "*_shutdown", "*_set_sync_model", "*_get", "*_cancel", "*_post",
                    "*_write", "*_see_history", "*_set_history_size", "*_read", "on_*_disconnected"]'
           WHEN 'COMMAND stub'
             THEN '["*_disconnect", "*_disconnect_all_client_object", "*_disconnect_one_client_node",
                    "*_disconnect_one_client_object", "*_set_sync", "*_see_history", "*_set_history_size",
                    "*_get_client_count", "*_read", "on_*_connect", "on_*_shutdown", "on_*_sync"]'
           ELSE '[]'
         END$$

-- The member that a class of method p_name of type p_type would declare over one of its SDK base that the class
-- calls or overrides with the same parameters; NULL when none.
CREATE FUNCTION method_member_clash(p_type TEXT, p_name TEXT) RETURNS VARCHAR(256)
  DETERMINISTIC READS SQL DATA
  RETURN (SELECT REPLACE(m.pattern, '*', p_name)
            FROM (SELECT 1 AS side_order, 'proxy' AS side, j.place, j.pattern
                    FROM JSON_TABLE(method_member_patterns(p_type, 'proxy'), '$[*]'
                                    COLUMNS (place FOR ORDINALITY, pattern VARCHAR(64) PATH '$')) j
                  UNION ALL
                  SELECT 2, 'stub', j.place, j.pattern
                    FROM JSON_TABLE(method_member_patterns(p_type, 'stub'), '$[*]'
                                    COLUMNS (place FOR ORDINALITY, pattern VARCHAR(64) PATH '$')) j) m
           WHERE sdk_member_called(p_type, m.side, REPLACE(m.pattern, '*', p_name))
              OR sdk_handler_redeclared(p_type, m.side, m.pattern, REPLACE(m.pattern, '*', p_name))
           ORDER BY m.side_order, m.place
           LIMIT 1)$$

-- NULL when the classes of method p_name of type p_type declare no member that their SDK bases have, else the
-- reason.
CREATE FUNCTION method_name_fault(p_type TEXT, p_name TEXT) RETURNS VARCHAR(512)
  DETERMINISTIC READS SQL DATA
BEGIN
  DECLARE v_member VARCHAR(256) DEFAULT method_member_clash(p_type, p_name);
  RETURN IF(v_member IS NULL, NULL,
            CONCAT(p_name, ' 는 ', p_type, ' 메서드의 이름으로 쓸 수 없습니다: 생성되는 클래스의 ', v_member,
                   ' 가 Tamo SDK가 그 클래스에 이미 둔 같은 이름의 멤버를 가립니다.'));
END$$

-- A method's name, judged when the name or the type changes (p_standing_*: the method before the change, NULL
-- for a new one): the name's rules, and the members of its type's SDK bases.
CREATE PROCEDURE require_code_method(p_name TEXT, p_type TEXT, p_standing_name TEXT, p_standing_type TEXT)
BEGIN
  DECLARE v_fault VARCHAR(512);
  IF NOT (BINARY p_name <=> BINARY p_standing_name AND BINARY p_type <=> BINARY p_standing_type) THEN
    CALL require_code_name('method', p_name, p_standing_name);
    SET v_fault = method_name_fault(p_type, p_name);
    IF v_fault IS NOT NULL THEN
      CALL refuse(v_fault);
    END IF;
  END IF;
END$$

-- A data or method domain's name names a name space, a folder and a header file; a data domain's name space
-- stands beside the data items of its parent data domain. System domains are no code. Judged when the name or
-- the parent changes (p_standing_*: the domain before the change, NULL for a new one).
CREATE PROCEDURE require_code_domain_name(p_kind TEXT, p_upper_id INT, p_name TEXT, p_standing_name TEXT,
                                          p_standing_upper_id INT)
BEGIN
  IF p_kind IN ('data', 'method')
     AND NOT (BINARY p_name <=> BINARY p_standing_name AND p_upper_id <=> p_standing_upper_id) THEN
    CALL require_code_name('domain', p_name, p_standing_name);
    IF p_kind = 'data' AND EXISTS (SELECT 1 FROM data_item d WHERE d.domain_id = p_upper_id AND d.name = p_name) THEN
      CALL refuse(CONCAT(p_name, ' 는 상위 도메인의 데이타 이름이라서 생성되는 헤더에서 같은 범위의 같은 이름이 됩니다.'));
    END IF;
  END IF;
END$$

-- A name that becomes a folder or a file (a component's folder) within the bytes a file name can hold.
CREATE PROCEDURE require_file_name_bytes(p_name TEXT, p_standing_name TEXT)
BEGIN
  IF NOT (BINARY p_name <=> BINARY p_standing_name) AND LENGTH(p_name) > code_file_name_bytes() THEN
    CALL refuse(CONCAT('이름이 파일 이름이 되므로 ', code_file_name_bytes(), '바이트까지 쓸 수 있는데 ', LENGTH(p_name),
                       '바이트입니다.'));
  END IF;
END$$

-- Who already declares p_name in the name space of data domain p_domain_id: an item (or the history typedefs
-- and the limit functions that the header writes for it), a constant of one of its enumerations, or a data
-- sub-domain. p_own_data_id and p_own_field_id are the item or the constant that takes the name (NULL for a new
-- one), which do not count. NULL when the name is free.
CREATE FUNCTION data_scope_user(p_domain_id INT, p_name TEXT, p_own_data_id INT, p_own_field_id INT)
  RETURNS VARCHAR(300)
  NOT DETERMINISTIC READS SQL DATA
BEGIN
  DECLARE v_user VARCHAR(300);
  SET v_user = (SELECT d.name FROM data_item d
   WHERE d.domain_id = p_domain_id AND d.id <> COALESCE(p_own_data_id, 0)
     AND (d.name = p_name
          OR (p_name LIKE '%\\_history' AND d.name = LEFT(p_name, CHAR_LENGTH(p_name) - 8))
          OR (p_name LIKE '%\\_history\\_elem' AND d.name = LEFT(p_name, CHAR_LENGTH(p_name) - 13))
          OR ((p_name LIKE 'min%' OR p_name LIKE 'max%') AND d.name = SUBSTRING(p_name, 4)
              AND is_scaled_type(d.type)))
   LIMIT 1);
  IF v_user IS NULL THEN
    SET v_user = (SELECT CONCAT(d.name, '의 상수 ', f.member_name)
      FROM data_item d JOIN data_field f ON f.data_id = d.id
     WHERE d.domain_id = p_domain_id AND d.type IN ('enum8_t', 'enum16_t', 'enum32_t', 'enum64_t')
       AND f.member_name = p_name AND f.id <> COALESCE(p_own_field_id, 0)
     LIMIT 1);
  END IF;
  IF v_user IS NULL THEN
    SET v_user = (SELECT CONCAT('하위 도메인 ', s.name) FROM domain s
     WHERE s.kind = 'data' AND s.upper_id = p_domain_id AND s.name = p_name
     LIMIT 1);
  END IF;
  RETURN v_user;
END$$

CREATE PROCEDURE require_free_data_scope_name(p_domain_id INT, p_name TEXT, p_declared TEXT, p_own_data_id INT,
                                              p_own_field_id INT)
BEGIN
  DECLARE v_user VARCHAR(300);
  SET v_user = data_scope_user(p_domain_id, p_name, p_own_data_id, p_own_field_id);
  IF v_user IS NOT NULL THEN
    CALL refuse(CONCAT(p_declared, ' 는 생성되는 헤더에서 ', v_user, ' 와 같은 범위의 같은 이름이 됩니다.'));
  END IF;
END$$

-- A data item keeps the names the header declares for it free (the item itself, its history typedefs, and for
-- a scaled type its limit functions), the values its type carries, and, with members, its kind. Each is judged
-- when the change touches it: the names when the name changes (the limit functions also when the type becomes
-- scaled), the limits when the type or a limit changes. p_own_data_id: the item before the change (NULL for a
-- new one); p_real_*: an alias's data after the change.
CREATE PROCEDURE require_code_data_item(p_domain_id INT, p_own_data_id INT, p_name TEXT, p_type TEXT, p_min TEXT,
                                        p_max TEXT, p_real_domain_id INT, p_real_name TEXT)
BEGIN
  DECLARE v_old_name, v_old_min, v_old_max VARCHAR(256);
  DECLARE v_old_type VARCHAR(32);
  DECLARE v_renamed TINYINT;
  SELECT d.name, d.type, d.scmin, d.scmax INTO v_old_name, v_old_type, v_old_min, v_old_max
    FROM (SELECT 1) one LEFT JOIN data_item d ON d.id = p_own_data_id;
  SET v_renamed = NOT (BINARY p_name <=> BINARY v_old_name);
  IF v_renamed THEN
    CALL require_code_name('data', p_name, NULL);
    CALL require_free_data_scope_name(p_domain_id, p_name, p_name, p_own_data_id, NULL);
    CALL require_free_data_scope_name(p_domain_id, CONCAT(p_name, '_history'), p_name, p_own_data_id, NULL);
    CALL require_free_data_scope_name(p_domain_id, CONCAT(p_name, '_history_elem'), p_name, p_own_data_id, NULL);
    CALL require_free_struct_name(p_own_data_id, p_type, p_name);
    CALL require_no_class_named(p_domain_id,
                                JSON_ARRAY(p_name, CONCAT(p_name, '_history'), CONCAT(p_name, '_history_elem')));
  END IF;
  IF is_scaled_type(p_type) AND (v_renamed OR NOT is_scaled_type(v_old_type)) THEN
    CALL require_free_data_scope_name(p_domain_id, CONCAT('min', p_name), p_name, p_own_data_id, NULL);
    CALL require_free_data_scope_name(p_domain_id, CONCAT('max', p_name), p_name, p_own_data_id, NULL);
  END IF;
  CALL require_scaled_limits(p_type, p_min, p_max, v_old_type, v_old_min, v_old_max);
  CALL require_members_keep_kind(p_own_data_id, p_type);
  IF v_old_name IS NOT NULL THEN
    CALL require_fitting_bit_field_users(p_domain_id, v_old_name,
                                         IF(p_type = 'alias', data_base_type(p_real_domain_id, p_real_name), p_type));
  END IF;
END$$

-- A copy of data item p_data_id into data domain p_target_domain_id is a new item there: its name, its values
-- and, for an enumeration, its constants meet the target's name space.
CREATE PROCEDURE require_code_copy(p_data_id INT, p_target_domain_id INT)
BEGIN
  DECLARE v_constant VARCHAR(128);
  CALL require_code_data_item(p_target_domain_id, NULL, (SELECT d.name FROM data_item d WHERE d.id = p_data_id),
                              (SELECT d.type FROM data_item d WHERE d.id = p_data_id),
                              (SELECT d.scmin FROM data_item d WHERE d.id = p_data_id),
                              (SELECT d.scmax FROM data_item d WHERE d.id = p_data_id),
                              (SELECT d.real_domain_id FROM data_item d WHERE d.id = p_data_id),
                              (SELECT d.real_data_name FROM data_item d WHERE d.id = p_data_id));
  SET v_constant = (SELECT f.member_name FROM data_item d JOIN data_field f ON f.data_id = d.id
                     WHERE d.id = p_data_id AND d.type IN ('enum8_t', 'enum16_t', 'enum32_t', 'enum64_t')
                       AND data_scope_user(p_target_domain_id, f.member_name, NULL, NULL) IS NOT NULL
                     ORDER BY f.seq LIMIT 1);
  IF v_constant IS NOT NULL THEN
    CALL require_free_data_scope_name(p_target_domain_id, v_constant, v_constant, NULL, NULL);
  END IF;
END$$

-- An item with members keeps the kind that gives them their meaning: the constants of an enumeration would
-- become fields without a type, the fields of a structure constants without a value.
CREATE PROCEDURE require_members_keep_kind(p_data_id INT, p_type TEXT)
BEGIN
  DECLARE v_name VARCHAR(128);
  DECLARE v_old_type VARCHAR(32);
  DECLARE v_members INT;
  SET v_name = (SELECT d.name FROM data_item d WHERE d.id = p_data_id),
      v_old_type = (SELECT d.type FROM data_item d WHERE d.id = p_data_id),
      v_members = (SELECT COUNT(*) FROM data_field f WHERE f.data_id = p_data_id);
  IF v_members > 0 AND v_old_type LIKE 'enum%' AND NOT (p_type LIKE 'enum%') THEN
    CALL refuse(CONCAT(v_name, '에는 상수가 ', v_members, '개 있어 열거형이 아닌 타입으로 바꿀 수 없습니다. ',
                       '생성되는 코드가 상수를 씁니다.'));
  END IF;
  IF v_members > 0 AND v_old_type = 'struct' AND p_type LIKE 'enum%' THEN
    CALL refuse(CONCAT(v_name, '에는 필드가 ', v_members, '개 있어 열거형으로 바꿀 수 없습니다. ',
                       '생성되는 코드가 필드를 씁니다.'));
  END IF;
END$$

-- Structures. The generator declares in a structure its fields, for a variable array the accessors (the field's
-- name as a function, X_dctrl, X_alloc, X_size), for a scaled type the limit functions (min_X, max_X), always
-- get_sizeof, and with a variable array the dynamic buffer (_maxDynamicSize, init_daynamic_buffer, dynamicsize,
-- dynamicbuffer). No two of these share a name (but for overloaded functions), and the structure's own name is
-- none of its member functions and enumerators (a data member may carry it: the structure has no constructor).

-- Whether a field declares the member in its structure.
CREATE FUNCTION field_declares(p_field_name TEXT, p_arraytype TEXT, p_type TEXT, p_member TEXT) RETURNS TINYINT
  DETERMINISTIC NO SQL
  RETURN BINARY p_member = BINARY p_field_name OR field_function_declares(p_field_name, p_arraytype, p_type, p_member)
      OR (p_arraytype = 'VARIABLE' AND BINARY p_member = BINARY CONCAT(p_field_name, '_dctrl'))$$

-- Whether the member is one of the member functions that a field declares.
CREATE FUNCTION field_function_declares(p_field_name TEXT, p_arraytype TEXT, p_type TEXT, p_member TEXT)
  RETURNS TINYINT
  DETERMINISTIC NO SQL
  RETURN (p_arraytype = 'VARIABLE'
          AND BINARY p_member IN (BINARY p_field_name, BINARY CONCAT(p_field_name, '_alloc'),
                                  BINARY CONCAT(p_field_name, '_size')))
      OR (is_scaled_type(p_type)
          AND BINARY p_member IN (BINARY CONCAT('min_', p_field_name), BINARY CONCAT('max_', p_field_name)))$$

-- Whether two fields share the member only as overloaded functions: the accessor of one variable array and the
-- X_alloc(int) of another (no other two of a structure's members differ in their parameters).
CREATE FUNCTION fields_overload(p_name TEXT, p_arraytype TEXT, p_other_name TEXT, p_other_arraytype TEXT,
                                p_member TEXT) RETURNS TINYINT
  DETERMINISTIC NO SQL
  RETURN p_arraytype = 'VARIABLE' AND p_other_arraytype = 'VARIABLE'
         AND ((BINARY p_member = BINARY p_name AND BINARY p_member = BINARY CONCAT(p_other_name, '_alloc'))
              OR (BINARY p_member = BINARY p_other_name AND BINARY p_member = BINARY CONCAT(p_name, '_alloc')))$$

-- The members a field declares, as a JSON array.
CREATE FUNCTION field_declared_names(p_field_name TEXT, p_arraytype TEXT, p_type TEXT) RETURNS TEXT
  DETERMINISTIC NO SQL
  RETURN JSON_MERGE_PRESERVE(
           JSON_ARRAY(p_field_name),
           IF(p_arraytype = 'VARIABLE', JSON_ARRAY(CONCAT(p_field_name, '_dctrl'), CONCAT(p_field_name, '_alloc'),
                                                  CONCAT(p_field_name, '_size')), JSON_ARRAY()),
           IF(is_scaled_type(p_type), JSON_ARRAY(CONCAT('min_', p_field_name), CONCAT('max_', p_field_name)),
              JSON_ARRAY()))$$

-- The members the generator gives a structure itself: get_sizeof always, the dynamic buffer with a variable
-- array. p_functions: only its member functions and enumerators.
CREATE FUNCTION struct_own_member(p_member TEXT, p_with_dynamic TINYINT, p_functions TINYINT) RETURNS TINYINT
  DETERMINISTIC NO SQL
  RETURN BINARY p_member = 'get_sizeof'
      OR (p_with_dynamic AND BINARY p_member IN ('_maxDynamicSize', 'init_daynamic_buffer'))
      OR (p_with_dynamic AND NOT p_functions AND BINARY p_member IN ('dynamicsize', 'dynamicbuffer'))$$

-- Whether structure p_data_id has a variable array besides the field p_own_field_id.
CREATE FUNCTION struct_has_other_variable_array(p_data_id INT, p_own_field_id INT) RETURNS TINYINT
  NOT DETERMINISTIC READS SQL DATA
  RETURN EXISTS (SELECT 1 FROM data_field f
                  WHERE f.data_id = p_data_id AND f.id <> COALESCE(p_own_field_id, 0) AND f.arraytype = 'VARIABLE')$$

-- A field of structure p_data_id, as it is after the change, keeps the members it declares free in the
-- structure: from the other fields' members, from the structure's own members, and, when it brings the dynamic
-- buffer, the buffer's members from the other fields; its member functions are not named like the structure.
CREATE PROCEDURE require_free_struct_members(p_data_id INT, p_own_field_id INT, p_name TEXT, p_arraytype TEXT,
                                             p_type TEXT)
BEGIN
  DECLARE v_struct VARCHAR(128) DEFAULT (SELECT d.name FROM data_item d WHERE d.id = p_data_id);
  DECLARE v_others_dynamic TINYINT DEFAULT struct_has_other_variable_array(p_data_id, p_own_field_id);
  DECLARE v_member VARCHAR(256);
  DECLARE v_user VARCHAR(128);
  SET v_member = (SELECT j.member
                    FROM JSON_TABLE(field_declared_names(p_name, p_arraytype, p_type), '$[*]'
                                    COLUMNS (place FOR ORDINALITY, member VARCHAR(256) PATH '$')) j
                    JOIN data_field f ON f.data_id = p_data_id AND f.id <> COALESCE(p_own_field_id, 0)
                   WHERE field_declares(f.member_name, f.arraytype, f.type, j.member)
                     AND NOT fields_overload(p_name, p_arraytype, f.member_name, f.arraytype, j.member)
                   ORDER BY j.place, f.seq
                   LIMIT 1);
  IF v_member IS NOT NULL THEN
    SET v_user = (SELECT f.member_name FROM data_field f
                   WHERE f.data_id = p_data_id AND f.id <> COALESCE(p_own_field_id, 0)
                     AND field_declares(f.member_name, f.arraytype, f.type, v_member)
                     AND NOT fields_overload(p_name, p_arraytype, f.member_name, f.arraytype, v_member)
                   ORDER BY f.seq
                   LIMIT 1);
    CALL refuse(CONCAT(v_member, ' 는 생성되는 구조체 ', v_struct, '에서 필드 ', v_user, '의 멤버와 같은 이름이 됩니다.'));
  END IF;
  SET v_member = (SELECT j.member
                    FROM JSON_TABLE(field_declared_names(p_name, p_arraytype, p_type), '$[*]'
                                    COLUMNS (place FOR ORDINALITY, member VARCHAR(256) PATH '$')) j
                   WHERE struct_own_member(j.member, v_others_dynamic OR p_arraytype = 'VARIABLE', 0)
                   ORDER BY j.place
                   LIMIT 1);
  IF v_member IS NOT NULL THEN
    CALL refuse(taken_name_text(v_member));
  END IF;
  IF p_arraytype = 'VARIABLE' AND NOT v_others_dynamic THEN
    SET v_user = (SELECT f.member_name FROM data_field f
                   WHERE f.data_id = p_data_id AND f.id <> COALESCE(p_own_field_id, 0)
                     AND (field_declares(f.member_name, f.arraytype, f.type, '_maxDynamicSize')
                          OR field_declares(f.member_name, f.arraytype, f.type, 'init_daynamic_buffer')
                          OR field_declares(f.member_name, f.arraytype, f.type, 'dynamicsize')
                          OR field_declares(f.member_name, f.arraytype, f.type, 'dynamicbuffer'))
                   ORDER BY f.seq
                   LIMIT 1);
    IF v_user IS NOT NULL THEN
      CALL refuse(CONCAT(p_name, ' 는 가변 배열이라 구조체 ', v_struct, '에 가변 데이터 버퍼를 만드는데, 필드 ', v_user,
                         '의 이름이 그 버퍼의 멤버 이름입니다.'));
    END IF;
  END IF;
  IF field_function_declares(p_name, p_arraytype, p_type, v_struct)
     OR (p_arraytype = 'VARIABLE' AND struct_own_member(v_struct, 1, 1)) THEN
    CALL refuse(CONCAT(v_struct, ' 는 구조체의 이름이라서 필드 ', p_name, '가 만드는 멤버 함수의 이름이 될 수 없습니다.'));
  END IF;
END$$

-- A structure's name (of item p_data_id, or of a new item) is none of its member functions and enumerators.
CREATE PROCEDURE require_free_struct_name(p_data_id INT, p_type TEXT, p_name TEXT)
BEGIN
  IF p_type = 'struct'
     AND (struct_own_member(p_name, struct_has_other_variable_array(p_data_id, NULL), 1)
          OR EXISTS (SELECT 1 FROM data_field f
                      WHERE f.data_id = p_data_id AND field_function_declares(f.member_name, f.arraytype, f.type, p_name))) THEN
    CALL refuse(CONCAT('구조체 ', p_name, '에 같은 이름의 멤버 함수가 생성되어 그 이름을 쓸 수 없습니다.'));
  END IF;
END$$

-- A field or constant of item p_data_id, as it is after the change. A constant's name stands in the domain's name
-- space; a field's in its structure, where its values must fit the code (bit sizes, scaled limits, array
-- sizes). Each is judged when the change touches it: a name when the name changes (a field's also when it
-- becomes or stops being a variable array or a scaled type, which changes what it declares), a value when it or
-- what gives it its meaning changes. p_own_field_id: the member before the change (NULL for a new one).
CREATE PROCEDURE require_code_field(p_data_id INT, p_own_field_id INT, p_name TEXT, p_type TEXT, p_bitsize INT,
                                    p_min TEXT, p_max TEXT, p_arraytype TEXT, p_arraysize INT, p_real_domain_id INT,
                                    p_real_name TEXT)
BEGIN
  DECLARE v_owner_type VARCHAR(32) DEFAULT (SELECT d.type FROM data_item d WHERE d.id = p_data_id);
  DECLARE v_domain_id INT DEFAULT (SELECT d.domain_id FROM data_item d WHERE d.id = p_data_id);
  DECLARE v_old_name, v_old_min, v_old_max, v_old_real_name VARCHAR(256);
  DECLARE v_old_type, v_old_arraytype VARCHAR(64);
  DECLARE v_old_bitsize, v_old_arraysize, v_old_real_domain_id INT;
  SELECT f.member_name, f.type, f.bitsize, f.scmin, f.scmax, f.arraytype, f.arraysize, f.real_domain_id,
         f.real_data_name
    INTO v_old_name, v_old_type, v_old_bitsize, v_old_min, v_old_max, v_old_arraytype, v_old_arraysize,
         v_old_real_domain_id, v_old_real_name
    FROM (SELECT 1) one LEFT JOIN data_field f ON f.id = p_own_field_id;
  IF v_owner_type LIKE 'enum%' THEN
    IF NOT (BINARY p_name <=> BINARY v_old_name) THEN
      CALL require_code_name('data', p_name, NULL);
      CALL require_free_data_scope_name(v_domain_id, p_name, p_name, NULL, p_own_field_id);
    END IF;
  ELSEIF v_owner_type = 'struct' THEN
    IF NOT (BINARY p_name <=> BINARY v_old_name
            AND (p_arraytype = 'VARIABLE') <=> (v_old_arraytype = 'VARIABLE')
            AND is_scaled_type(p_type) <=> is_scaled_type(v_old_type)) THEN
      CALL require_code_name('field', p_name, v_old_name);
      CALL require_free_struct_members(p_data_id, p_own_field_id, p_name, p_arraytype, p_type);
    END IF;
    CALL require_code_bit_size(p_bitsize, p_arraytype, p_type, p_real_domain_id, p_real_name, v_old_bitsize,
                               v_old_arraytype, v_old_type, v_old_real_domain_id, v_old_real_name);
    CALL require_scaled_limits(p_type, p_min, p_max, v_old_type, v_old_min, v_old_max);
    CALL require_code_array_size(p_data_id, p_own_field_id, p_type, p_arraytype, p_arraysize, v_old_type,
                                 v_old_arraytype, v_old_arraysize);
  END IF;
END$$

-- The first data reference of domain p_domain_id (an alias, an alias field, a method's input or output) into a
-- domain that its header reaches only through the link (p_parent_id, p_flag): without the link the header no
-- longer includes that data. NULL when none.
CREATE FUNCTION link_data_user(p_domain_id INT, p_parent_id INT, p_flag INT) RETURNS VARCHAR(300)
  NOT DETERMINISTIC READS SQL DATA
BEGIN
  DECLARE v_kind VARCHAR(32);
  DECLARE v_user VARCHAR(300);
  SET v_kind = (SELECT d.kind FROM domain d WHERE d.id = p_domain_id);
  IF NOT ((v_kind = 'data' AND p_flag = 0) OR (v_kind = 'method' AND p_flag = 1)) THEN
    RETURN NULL;
  END IF;
  SET v_user = (WITH RECURSIVE
    kept (id) AS (
      SELECT l.parent_id FROM domain_parent l
       WHERE l.domain_id = p_domain_id AND l.flag = p_flag AND l.parent_id <> p_parent_id
      UNION
      SELECT l.parent_id FROM kept k JOIN domain_parent l ON l.domain_id = k.id AND l.flag = 0
    ),
    lost (id) AS (
      SELECT p_parent_id
      UNION
      SELECT l.parent_id FROM lost k JOIN domain_parent l ON l.domain_id = k.id AND l.flag = 0
    ),
    uses (user_name, real_domain_id) AS (
      SELECT d.name, d.real_domain_id FROM data_item d WHERE d.domain_id = p_domain_id AND d.real_domain_id IS NOT NULL
      UNION ALL
      SELECT CONCAT(d.name, '.', f.member_name), f.real_domain_id
        FROM data_item d JOIN data_field f ON f.data_id = d.id
       WHERE d.domain_id = p_domain_id AND f.real_domain_id IS NOT NULL
      UNION ALL
      SELECT m.name, m.in_domain_id FROM method m WHERE m.domain_id = p_domain_id AND m.in_domain_id IS NOT NULL
      UNION ALL
      SELECT m.name, m.out_domain_id FROM method m WHERE m.domain_id = p_domain_id AND m.out_domain_id IS NOT NULL
    )
  SELECT u.user_name FROM uses u
   WHERE u.real_domain_id <> p_domain_id
     AND u.real_domain_id IN (SELECT id FROM lost)
     AND u.real_domain_id NOT IN (SELECT id FROM kept)
   LIMIT 1);
  RETURN v_user;
END$$

CREATE PROCEDURE require_unused_link(p_domain_id INT, p_parent_id INT, p_flag INT)
BEGIN
  DECLARE v_user VARCHAR(300);
  SET v_user = link_data_user(p_domain_id, p_parent_id, p_flag);
  IF v_user IS NOT NULL THEN
    CALL refuse(CONCAT(v_user, ' 가 이 연결로 데이타를 쓰고 있어 연결을 끊을 수 없습니다.'));
  END IF;
END$$

DELIMITER ;
