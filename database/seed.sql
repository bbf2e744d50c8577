-- Every new design database starts with one administrator, admin. tamo-db create sets @seed_password first: the
-- password of --admin-password-file, else admin, which must be changed before colleagues can reach the server.
SET @seed_salt = new_salt();
INSERT INTO account (user_id, salt, password_hash, is_administrator, may_create_account, may_create_domain, description)
VALUES ('admin', @seed_salt, password_hash_of(@seed_salt, @seed_password), 1, 1, 1, '관리자');
SET @seed_password = NULL, @seed_salt = NULL;
