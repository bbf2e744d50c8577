-- The change counters: what a session read is known by one mark per list (procedures/005-read-states.sql)
-- instead of the version of every row it answered. A row's row_version becomes the count of its scope's
-- counter when the row last changed: the rows that belong to one domain share a counter, the domains of one
-- kind another, the accounts a third. A counter only grows, and a change takes it while its transaction holds
-- the counter's row, so the counts of one scope are taken in the order their changes commit.
CREATE TABLE change_counter (
  scope    VARCHAR(16) CHARACTER SET ascii NOT NULL,  -- 'domain', 'domains' or 'accounts'
  scope_id BIGINT       NOT NULL,                      -- the domain's id, CRC32 of the kind, 0
  changes  INT UNSIGNED NOT NULL,                      -- the changes counted: the count of the last one
  PRIMARY KEY (scope, scope_id)
) ENGINE=InnoDB;

-- Every scope has its counter's row from the start (triggers/095-row-versions.sql makes a new domain's), so
-- that a change only ever updates a row that stands: on a server whose transactions are REPEATABLE READ, a
-- change that had to make one would lock the gap around it, and changes of other scopes would wait for it.
-- The versions that the rows hold stay: each counter starts at the highest of its scope, so that no row counts
-- as changed after a list read from now on.
INSERT INTO change_counter (scope, scope_id, changes)
SELECT 'domains', CRC32(k.kind), COALESCE((SELECT MAX(d.row_version) FROM domain d WHERE d.kind = k.kind), 0)
  FROM (SELECT 'data' AS kind UNION ALL SELECT 'method' UNION ALL SELECT 'system') k
UNION ALL
SELECT 'accounts', 0, COALESCE((SELECT MAX(a.row_version) FROM account a), 0)
UNION ALL
SELECT 'domain', d.id, COALESCE(v.changes, 0)
  FROM domain d
  LEFT JOIN (SELECT r.domain_id, MAX(r.row_version) AS changes
               FROM (SELECT t.domain_id, t.row_version FROM data_item t
                     UNION ALL SELECT d.domain_id, t.row_version FROM data_field t JOIN data_item d ON d.id = t.data_id
                     UNION ALL SELECT t.domain_id, t.row_version FROM method t
                     UNION ALL SELECT t.domain_id, t.row_version FROM method_interface t
                     UNION ALL SELECT t.domain_id, t.row_version FROM node t
                     UNION ALL SELECT n.domain_id, t.row_version FROM node_ip t JOIN node n ON n.id = t.node_id
                     UNION ALL SELECT t.domain_id, t.row_version FROM domain_system_port t
                     UNION ALL SELECT t.domain_id, t.row_version FROM network_link t
                     UNION ALL SELECT t.systemdomain_id, t.row_version FROM component t
                     UNION ALL SELECT c.systemdomain_id, t.row_version
                                 FROM component_class t JOIN component c ON c.id = t.component_id
                     UNION ALL SELECT n.domain_id, t.row_version
                                 FROM custom_entry t JOIN deployment dp ON dp.id = t.deployment_id
                                 JOIN node n ON n.id = dp.node_id
                    ) r
              GROUP BY r.domain_id) v ON v.domain_id = d.id;
