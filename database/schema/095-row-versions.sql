-- Every row that an edit dialog changes counts its changes (row_version), so that an edit can tell whether
-- another session changed the row since its own session read it (procedures/005-read-states.sql). The
-- triggers that count them are in triggers/095-row-versions.sql.
ALTER TABLE domain ADD COLUMN row_version INT UNSIGNED NOT NULL DEFAULT 0;
ALTER TABLE data_item ADD COLUMN row_version INT UNSIGNED NOT NULL DEFAULT 0;
ALTER TABLE data_field ADD COLUMN row_version INT UNSIGNED NOT NULL DEFAULT 0;
ALTER TABLE method ADD COLUMN row_version INT UNSIGNED NOT NULL DEFAULT 0;
ALTER TABLE method_interface ADD COLUMN row_version INT UNSIGNED NOT NULL DEFAULT 0;
ALTER TABLE node ADD COLUMN row_version INT UNSIGNED NOT NULL DEFAULT 0;
ALTER TABLE node_ip ADD COLUMN row_version INT UNSIGNED NOT NULL DEFAULT 0;
ALTER TABLE domain_system_port ADD COLUMN row_version INT UNSIGNED NOT NULL DEFAULT 0;
ALTER TABLE network_link ADD COLUMN row_version INT UNSIGNED NOT NULL DEFAULT 0;
ALTER TABLE component ADD COLUMN row_version INT UNSIGNED NOT NULL DEFAULT 0;
ALTER TABLE component_class ADD COLUMN row_version INT UNSIGNED NOT NULL DEFAULT 0;
ALTER TABLE custom_entry ADD COLUMN row_version INT UNSIGNED NOT NULL DEFAULT 0;
ALTER TABLE account ADD COLUMN row_version INT UNSIGNED NOT NULL DEFAULT 0;
