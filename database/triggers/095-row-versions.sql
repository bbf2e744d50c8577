-- The counters of schema/095-row-versions.sql and 096-change-counters.sql: when a value that a row's edit dialog
-- shows changes, a trigger gives the row the next count of its scope (procedures/005-read-states.sql). The
-- references to data items and interfaces are kept by name and follow a rename of what they name, so those
-- columns are left out, and the edits that set a reference count their change themselves (remember_own_change).
-- A row's domain is read with SELECT ... INTO, which takes no lock on it.

DELIMITER $$

-- A domain's counter stands from its start. It stays when the domain is deleted: a domain made again with the
-- same id (a document import) goes on counting where it stopped. (Not INSERT IGNORE, which would pass over
-- other failures than the counter that stands.)
CREATE TRIGGER domain_starts_its_counter AFTER INSERT ON domain FOR EACH ROW
  INSERT INTO change_counter (scope, scope_id, changes) VALUES ('domain', NEW.id, 0)
      ON DUPLICATE KEY UPDATE changes = changes$$

CREATE TRIGGER domain_counts_changes BEFORE UPDATE ON domain FOR EACH ROW
BEGIN
  DECLARE v_count INT UNSIGNED;
  IF NOT (NEW.name <=> OLD.name AND NEW.public <=> OLD.public
      AND NEW.standard_port <=> OLD.standard_port AND NEW.description <=> OLD.description) THEN
    CALL take_change_count('domains', CRC32(NEW.kind), v_count);
    SET NEW.row_version = v_count;
  END IF;
END$$

CREATE TRIGGER data_item_counts_changes BEFORE UPDATE ON data_item FOR EACH ROW
BEGIN
  DECLARE v_count INT UNSIGNED;
  IF NOT (NEW.name <=> OLD.name AND NEW.type <=> OLD.type
      AND NEW.physical <=> OLD.physical AND NEW.real_domain_id <=> OLD.real_domain_id
      AND NEW.scmin <=> OLD.scmin AND NEW.scmax <=> OLD.scmax AND NEW.description <=> OLD.description) THEN
    CALL take_change_count('domain', NEW.domain_id, v_count);
    SET NEW.row_version = v_count;
  END IF;
END$$

CREATE TRIGGER data_field_counts_changes BEFORE UPDATE ON data_field FOR EACH ROW
BEGIN
  DECLARE v_count INT UNSIGNED;
  DECLARE v_domain INT;
  IF NOT (NEW.member_name <=> OLD.member_name AND NEW.type <=> OLD.type
      AND NEW.physical <=> OLD.physical AND NEW.bitsize <=> OLD.bitsize
      AND NEW.real_domain_id <=> OLD.real_domain_id AND NEW.scmin <=> OLD.scmin AND NEW.scmax <=> OLD.scmax
      AND NEW.arraytype <=> OLD.arraytype AND NEW.arraysize <=> OLD.arraysize
      AND NEW.description <=> OLD.description) THEN
    SELECT d.domain_id INTO v_domain FROM data_item d WHERE d.id = NEW.data_id;
    CALL take_change_count('domain', v_domain, v_count);
    SET NEW.row_version = v_count;
  END IF;
END$$

CREATE TRIGGER method_counts_changes BEFORE UPDATE ON method FOR EACH ROW
BEGIN
  DECLARE v_count INT UNSIGNED;
  IF NOT (NEW.name <=> OLD.name AND NEW.type <=> OLD.type
      AND NEW.code <=> OLD.code AND NEW.in_domain_id <=> OLD.in_domain_id
      AND NEW.out_domain_id <=> OLD.out_domain_id AND NEW.description <=> OLD.description) THEN
    CALL take_change_count('domain', NEW.domain_id, v_count);
    SET NEW.row_version = v_count;
  END IF;
END$$

CREATE TRIGGER interface_counts_changes BEFORE UPDATE ON method_interface FOR EACH ROW
BEGIN
  DECLARE v_count INT UNSIGNED;
  IF NOT (NEW.name <=> OLD.name AND NEW.description <=> OLD.description) THEN
    CALL take_change_count('domain', NEW.domain_id, v_count);
    SET NEW.row_version = v_count;
  END IF;
END$$

CREATE TRIGGER node_counts_changes BEFORE UPDATE ON node FOR EACH ROW
BEGIN
  DECLARE v_count INT UNSIGNED;
  IF NOT (NEW.name <=> OLD.name AND NEW.type <=> OLD.type
      AND NEW.description <=> OLD.description AND NEW.sub_system_domain_id <=> OLD.sub_system_domain_id
      AND NEW.lock_flag <=> OLD.lock_flag) THEN
    CALL take_change_count('domain', NEW.domain_id, v_count);
    SET NEW.row_version = v_count;
  END IF;
END$$

CREATE TRIGGER node_ip_counts_changes BEFORE UPDATE ON node_ip FOR EACH ROW
BEGIN
  DECLARE v_count INT UNSIGNED;
  DECLARE v_domain INT;
  IF NOT (NEW.ip <=> OLD.ip AND NEW.mask <=> OLD.mask
      AND NEW.pattern <=> OLD.pattern AND NEW.gateway <=> OLD.gateway AND NEW.dns <=> OLD.dns
      AND NEW.port <=> OLD.port AND NEW.description <=> OLD.description) THEN
    SELECT n.domain_id INTO v_domain FROM node n WHERE n.id = NEW.node_id;
    CALL take_change_count('domain', v_domain, v_count);
    SET NEW.row_version = v_count;
  END IF;
END$$

CREATE TRIGGER system_port_counts_changes BEFORE UPDATE ON domain_system_port FOR EACH ROW
BEGIN
  DECLARE v_count INT UNSIGNED;
  IF NOT (NEW.port_num <=> OLD.port_num AND NEW.port_group <=> OLD.port_group
      AND NEW.description <=> OLD.description) THEN
    CALL take_change_count('domain', NEW.domain_id, v_count);
    SET NEW.row_version = v_count;
  END IF;
END$$

CREATE TRIGGER network_link_counts_changes BEFORE UPDATE ON network_link FOR EACH ROW
BEGIN
  DECLARE v_count INT UNSIGNED;
  IF NOT (NEW.s_node_id <=> OLD.s_node_id AND NEW.s_port <=> OLD.s_port
      AND NEW.d_node_id <=> OLD.d_node_id AND NEW.d_domain_id <=> OLD.d_domain_id
      AND NEW.d_port <=> OLD.d_port) THEN
    CALL take_change_count('domain', NEW.domain_id, v_count);
    SET NEW.row_version = v_count;
  END IF;
END$$

CREATE TRIGGER component_counts_changes BEFORE UPDATE ON component FOR EACH ROW
BEGIN
  DECLARE v_count INT UNSIGNED;
  IF NOT (NEW.name <=> OLD.name AND NEW.description <=> OLD.description) THEN
    CALL take_change_count('domain', NEW.systemdomain_id, v_count);
    SET NEW.row_version = v_count;
  END IF;
END$$

CREATE TRIGGER class_counts_changes BEFORE UPDATE ON component_class FOR EACH ROW
BEGIN
  DECLARE v_count INT UNSIGNED;
  DECLARE v_domain INT;
  IF NOT (NEW.kind <=> OLD.kind AND NEW.method_domain_id <=> OLD.method_domain_id
      AND NEW.class_name <=> OLD.class_name) THEN
    SELECT c.systemdomain_id INTO v_domain FROM component c WHERE c.id = NEW.component_id;
    CALL take_change_count('domain', v_domain, v_count);
    SET NEW.row_version = v_count;
  END IF;
END$$

CREATE TRIGGER entry_counts_changes BEFORE UPDATE ON custom_entry FOR EACH ROW
BEGIN
  DECLARE v_count INT UNSIGNED;
  DECLARE v_domain INT;
  IF NOT (NEW.object_id <=> OLD.object_id AND NEW.public <=> OLD.public
      AND NEW.stub_object_id <=> OLD.stub_object_id AND NEW.stub_ip <=> OLD.stub_ip) THEN
    SELECT n.domain_id INTO v_domain
      FROM deployment dp JOIN node n ON n.id = dp.node_id WHERE dp.id = NEW.deployment_id;
    CALL take_change_count('domain', v_domain, v_count);
    SET NEW.row_version = v_count;
  END IF;
END$$

CREATE TRIGGER account_counts_changes BEFORE UPDATE ON account FOR EACH ROW
BEGIN
  DECLARE v_count INT UNSIGNED;
  IF NOT (NEW.is_administrator <=> OLD.is_administrator
      AND NEW.may_create_account <=> OLD.may_create_account
      AND NEW.may_create_domain <=> OLD.may_create_domain) THEN
    CALL take_change_count('accounts', 0, v_count);
    SET NEW.row_version = v_count;
  END IF;
END$$

DELIMITER ;
