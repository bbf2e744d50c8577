-- Values of the generated code: the scaled limits (written as double(<text>)), the bit sizes of fields and the
-- sizes of arrays. A value is refused where the code would not compile or would compute another number than the
-- one written, with the rule it breaks; a value is judged when a change sets it (or the type that gives it its
-- meaning), so that a value that stands from before keeps working. editor/session/CodeValueRules.cpp holds the
-- same rules for the dialogs.
DELIMITER $$

-- The integer types of C++ hold decimal literals up to this; a larger one has no type (or becomes unsigned).
CREATE FUNCTION code_decimal_integer_limit() RETURNS VARCHAR(19)
  DETERMINISTIC NO SQL
  RETURN '9223372036854775807'$$

-- NULL when C++ makes of double(<p_text>) the number the text says, else the reason. Numbers are written as C++
-- writes them: decimal digits with a point or an exponent, decimal integers, or 0x and hexadecimal digits,
-- each with a sign. Not: an integer with a leading zero (C++ reads it as octal), an integer no integer literal
-- holds, a negative hexadecimal number that C++ holds unsigned (its minus gives a positive number), a number
-- beyond a double's range, or one that a double holds only as 0.
CREATE FUNCTION code_number_fault(p_text TEXT) RETURNS VARCHAR(300)
  DETERMINISTIC NO SQL
BEGIN
  DECLARE v_text TEXT DEFAULT CAST(p_text AS BINARY);
  DECLARE v_unsigned TEXT;
  DECLARE v_digits TEXT;
  DECLARE v_hex DECIMAL(20,0);
  DECLARE v_value DOUBLE;
  DECLARE v_out_of_range TINYINT DEFAULT 0;
  DECLARE CONTINUE HANDLER FOR 1292 SET v_out_of_range = 1;
  IF p_text IS NULL OR NOT (v_text REGEXP
       '^[-+]?([0-9]+[.]?[0-9]*([eE][-+]?[0-9]+)?|[.][0-9]+([eE][-+]?[0-9]+)?|0[xX][0-9A-Fa-f]+)$') THEN
    RETURN '최소값과 최대값은 숫자(예: -180.0, 1.5e3, 0x10)여야 합니다.';
  END IF;
  SET v_unsigned = TRIM(LEADING '+' FROM TRIM(LEADING '-' FROM v_text));
  IF v_unsigned REGEXP '^0[xX]' THEN
    SET v_digits = TRIM(LEADING '0' FROM SUBSTRING(v_unsigned, 3));
    IF CHAR_LENGTH(v_digits) > 16 THEN
      RETURN CONCAT(p_text, ' 는 C++의 정수 상수로 쓸 수 있는 범위를 넘습니다. 지수로 쓰세요(예: 1e20).');
    END IF;
    SET v_hex = CAST(CONV(IF(v_digits = '', '0', v_digits), 16, 10) AS DECIMAL(20,0));
    IF LEFT(v_text, 1) = '-' AND (v_hex BETWEEN 2147483648 AND 4294967295 OR v_hex >= 9223372036854775808) THEN
      RETURN CONCAT(p_text, ' 는 C++에서 부호 없는 정수라서 - 를 붙여도 음수가 되지 않습니다.');
    END IF;
    RETURN NULL;
  END IF;
  IF v_unsigned REGEXP '^[0-9]+$' THEN
    IF v_unsigned REGEXP '^0[0-9]' THEN
      RETURN CONCAT(p_text, ' 는 C++에서 8진수가 되므로 앞에 0 을 붙이지 말고 쓰세요.');
    END IF;
    IF CHAR_LENGTH(v_unsigned) > 19
       OR (CHAR_LENGTH(v_unsigned) = 19 AND v_unsigned > code_decimal_integer_limit()) THEN
      RETURN CONCAT(p_text, ' 는 C++의 정수 상수로 쓸 수 있는 범위를 넘습니다. 지수로 쓰세요(예: 1e20).');
    END IF;
    RETURN NULL;
  END IF;
  SET v_value = CAST(v_text AS DOUBLE);
  IF v_out_of_range OR (v_value = 0 AND SUBSTRING_INDEX(LOWER(v_unsigned), 'e', 1) REGEXP '[1-9]') THEN
    RETURN CONCAT(p_text, ' 는 double로 나타낼 수 있는 범위를 벗어납니다.');
  END IF;
  RETURN NULL;
END$$

-- The double that C++ makes of double(<p_text>), for a text without a fault.
CREATE FUNCTION code_number_value(p_text TEXT) RETURNS DOUBLE
  DETERMINISTIC NO SQL
BEGIN
  DECLARE v_unsigned TEXT DEFAULT TRIM(LEADING '+' FROM TRIM(LEADING '-' FROM CAST(p_text AS BINARY)));
  IF v_unsigned REGEXP '^0[xX]' THEN
    RETURN IF(LEFT(p_text, 1) = '-', -1, 1) * CAST(CONV(SUBSTRING(v_unsigned, 3), 16, 10) AS DOUBLE);
  END IF;
  RETURN CAST(CAST(p_text AS BINARY) AS DOUBLE);
END$$

CREATE FUNCTION is_scaled_type(p_type TEXT) RETURNS TINYINT
  DETERMINISTIC NO SQL
  RETURN p_type IN ('scaled8_t', 'scaled16_t', 'scaled32_t', 'scaled64_t', 'u_scaled8_t', 'u_scaled16_t',
                    'u_scaled32_t', 'u_scaled64_t')$$

-- Scaled limits are numbers, the minimum below the maximum; they are judged when the type, the minimum or the
-- maximum changes (p_old_*: the values before the change, NULL for a new item or field).
CREATE PROCEDURE require_scaled_limits(p_type TEXT, p_min TEXT, p_max TEXT, p_old_type TEXT, p_old_min TEXT,
                                       p_old_max TEXT)
BEGIN
  DECLARE v_fault VARCHAR(300);
  IF is_scaled_type(p_type)
     AND NOT (BINARY p_type <=> BINARY p_old_type AND BINARY p_min <=> BINARY p_old_min
              AND BINARY p_max <=> BINARY p_old_max) THEN
    SET v_fault = COALESCE(code_number_fault(p_min), code_number_fault(p_max));
    IF v_fault IS NOT NULL THEN
      CALL refuse(v_fault);
    END IF;
    IF NOT (code_number_value(p_min) < code_number_value(p_max)) THEN
      CALL refuse('최소값은 최대값보다 작아야 합니다.');
    END IF;
  END IF;
END$$

-- The bytes of one value of a type keyword; NULL for a type whose size the server does not know (alias).
CREATE FUNCTION code_type_bytes(p_type TEXT) RETURNS INT
  DETERMINISTIC NO SQL
  RETURN CASE
           WHEN p_type IN ('int8_t', 'u_int8_t', 'char_t', 'enum8_t', 'scaled8_t', 'u_scaled8_t') THEN 1
           WHEN p_type IN ('int16_t', 'u_int16_t', 'wchar_t', 'enum16_t', 'scaled16_t', 'u_scaled16_t', 'port_t',
                           'domain_t') THEN 2
           WHEN p_type IN ('int32_t', 'u_int32_t', 'enum32_t', 'scaled32_t', 'u_scaled32_t', 'ieee754_32_t',
                           'ip_t', 'pksize_t', 'second_t') THEN 4
           WHEN p_type IN ('int64_t', 'u_int64_t', 'enum64_t', 'scaled64_t', 'u_scaled64_t', 'ieee754_64_t',
                           'psecond_t', 'packed_node_addr_t', 'packed_client_addr_t', 'packed_server_addr_t') THEN 8
           WHEN p_type = 'ieee754_80_t' THEN 16
         END$$

-- The types a bit field can have: integers and enumerations.
CREATE FUNCTION is_bit_field_type(p_type TEXT) RETURNS TINYINT
  DETERMINISTIC NO SQL
  RETURN p_type IN ('int8_t', 'int16_t', 'int32_t', 'int64_t', 'u_int8_t', 'u_int16_t', 'u_int32_t', 'u_int64_t',
                    'char_t', 'wchar_t', 'enum8_t', 'enum16_t', 'enum32_t', 'enum64_t', 'ip_t', 'port_t', 'domain_t',
                    'pksize_t', 'second_t', 'psecond_t', 'packed_node_addr_t', 'packed_client_addr_t',
                    'packed_server_addr_t')$$

-- The type keyword that data (p_domain_id, p_name) stands for: its own, or for an alias the type of the data at
-- the end of its chain of aliases. NULL when the data, or data on its chain, does not stand (a document may
-- name data that arrives later).
CREATE FUNCTION data_base_type(p_domain_id INT, p_name TEXT) RETURNS VARCHAR(32)
  NOT DETERMINISTIC READS SQL DATA
BEGIN
  DECLARE v_type VARCHAR(32);
  DECLARE v_domain_id INT DEFAULT p_domain_id;
  DECLARE v_name VARCHAR(128) DEFAULT p_name;
  DECLARE v_depth INT DEFAULT 0;
  REPEAT
    SET v_type = NULL;
    SELECT d.type, d.real_domain_id, d.real_data_name INTO v_type, v_domain_id, v_name
      FROM (SELECT 1) one LEFT JOIN data_item d ON d.domain_id = v_domain_id AND d.name = v_name;
    SET v_depth = v_depth + 1;
  UNTIL v_type IS NULL OR v_type <> 'alias' OR v_domain_id IS NULL OR v_depth > data_depth_limit() END REPEAT;
  RETURN IF(v_type = 'alias', NULL, v_type);
END$$

-- What a bit field of the type carries, else the reason: a bit size stands on an integer or an enumeration (an
-- alias of one, through any chain of aliases) and is at most its width. p_type is the field's keyword,
-- p_base_type what it stands for.
CREATE FUNCTION bit_size_fault(p_bitsize INT, p_type TEXT, p_base_type TEXT) RETURNS VARCHAR(300)
  DETERMINISTIC NO SQL
  RETURN CASE
           WHEN NOT is_bit_field_type(p_base_type)
             THEN CONCAT('비트 크기는 정수와 열거형 타입에만 쓸 수 있습니다: ',
                         IF(p_type = 'alias', CONCAT('alias (', p_base_type, ')'), p_type))
           WHEN p_bitsize > 8 * code_type_bytes(p_base_type)
             THEN CONCAT(p_base_type, '의 비트 크기는 ', 8 * code_type_bytes(p_base_type), '까지입니다.')
         END$$

-- A field's bit size, judged when the bit size, the array kind, the type or the alias's data changes (p_old_*:
-- the field before the change, NULL for a new one). An alias whose data does not stand yet is not judged.
CREATE PROCEDURE require_code_bit_size(p_bitsize INT, p_arraytype TEXT, p_type TEXT, p_real_domain_id INT,
                                       p_real_name TEXT, p_old_bitsize INT, p_old_arraytype TEXT, p_old_type TEXT,
                                       p_old_real_domain_id INT, p_old_real_name TEXT)
BEGIN
  DECLARE v_base_type VARCHAR(32);
  DECLARE v_fault VARCHAR(300);
  IF COALESCE(p_bitsize, 0) > 0 AND COALESCE(p_arraytype, '') IN ('', 'NO')
     AND NOT (p_bitsize <=> p_old_bitsize AND BINARY COALESCE(p_arraytype, '') <=> BINARY COALESCE(p_old_arraytype, '')
              AND BINARY p_type <=> BINARY p_old_type AND p_real_domain_id <=> p_old_real_domain_id
              AND BINARY p_real_name <=> BINARY p_old_real_name) THEN
    SET v_base_type = IF(p_type = 'alias', data_base_type(p_real_domain_id, p_real_name), p_type);
    IF v_base_type IS NOT NULL OR p_type <> 'alias' THEN
      SET v_fault = bit_size_fault(p_bitsize, p_type, COALESCE(v_base_type, ''));
      IF v_fault IS NOT NULL THEN
        CALL refuse(v_fault);
      END IF;
    END IF;
  END IF;
END$$

-- The first bit field that uses the data (p_domain_id, p_name) through its alias, or through a chain of aliases
-- that ends there, and that the type keyword p_base_type no longer carries; NULL when none.
CREATE FUNCTION bit_field_user_unfit(p_domain_id INT, p_name TEXT, p_base_type TEXT) RETURNS VARCHAR(300)
  NOT DETERMINISTIC READS SQL DATA
  RETURN (WITH RECURSIVE aliases (domain_id, name, depth) AS (
            SELECT p_domain_id, CAST(p_name AS VARCHAR(128)), 0
            UNION
            SELECT d.domain_id, d.name, a.depth + 1
              FROM aliases a JOIN data_item d ON d.real_domain_id = a.domain_id AND d.real_data_name = a.name
             WHERE d.type = 'alias' AND a.depth < data_depth_limit()
          )
          SELECT CONCAT(o.name, '의 필드 ', f.member_name)
            FROM aliases a
            JOIN data_field f ON f.real_domain_id = a.domain_id AND f.real_data_name = a.name
            JOIN data_item o ON o.id = f.data_id
           WHERE f.type = 'alias' AND f.bitsize > 0 AND f.arraytype IN ('', 'NO')
             AND bit_size_fault(f.bitsize, f.type, p_base_type) IS NOT NULL
           ORDER BY f.id
           LIMIT 1)$$

-- A change of what data (p_domain_id, p_name) stands for (its type, or its alias's data) keeps it fit for the
-- bit fields that use it. p_base_type: what it stands for after the change (NULL: not known yet, not judged).
CREATE PROCEDURE require_fitting_bit_field_users(p_domain_id INT, p_name TEXT, p_base_type TEXT)
BEGIN
  DECLARE v_user VARCHAR(300);
  IF p_base_type IS NOT NULL AND NOT (p_base_type <=> data_base_type(p_domain_id, p_name)) THEN
    SET v_user = bit_field_user_unfit(p_domain_id, p_name, p_base_type);
    IF v_user IS NOT NULL THEN
      CALL refuse(CONCAT(v_user, ' 가 이 데이타를 비트 필드로 쓰고 있어 ', p_base_type, ' 타입이 될 수 없습니다.'));
    END IF;
  END IF;
END$$

-- The largest structure the generated size arithmetic holds (get_sizeof answers a 32-bit size, the dynamic
-- buffer's size is an enumerator).
CREATE FUNCTION code_struct_bytes_limit() RETURNS BIGINT
  DETERMINISTIC NO SQL
  RETURN 2147483647$$

-- The arrays of a structure fit its size arithmetic; judged when the field's array kind, size or type changes
-- (p_old_*: the field before the change, NULL for a new one). An alias element counts one byte.
CREATE PROCEDURE require_code_array_size(p_data_id INT, p_own_field_id INT, p_type TEXT, p_arraytype TEXT,
                                         p_arraysize INT, p_old_type TEXT, p_old_arraytype TEXT,
                                         p_old_arraysize INT)
BEGIN
  DECLARE v_bytes BIGINT;
  IF p_arraytype IN ('FIX', 'VARIABLE')
     AND NOT (BINARY p_type <=> BINARY p_old_type AND BINARY p_arraytype <=> BINARY p_old_arraytype
              AND p_arraysize <=> p_old_arraysize) THEN
    SET v_bytes = (SELECT COALESCE(SUM(COALESCE(code_type_bytes(f.type), 1)
                                       * IF(f.arraytype IN ('FIX', 'VARIABLE'), f.arraysize, 1)), 0)
                     FROM data_field f WHERE f.data_id = p_data_id AND f.id <> COALESCE(p_own_field_id, 0));
    IF v_bytes + COALESCE(code_type_bytes(p_type), 1) * COALESCE(p_arraysize, 0) > code_struct_bytes_limit() THEN
      CALL refuse(CONCAT('배열이 너무 큽니다: 구조체 ', (SELECT d.name FROM data_item d WHERE d.id = p_data_id),
                         '의 크기는 ', code_struct_bytes_limit(), '바이트까지입니다.'));
    END IF;
  END IF;
END$$

DELIMITER ;
