-- Database functions used inside the program's statements for row stamps and event times.

SET TERM ^ ;

-- Current date and time of the database server. Not DETERMINISTIC: every call
-- reads the clock (within one statement Firebird keeps CURRENT_TIMESTAMP fixed).
CREATE FUNCTION FUN_NOW
RETURNS TIMESTAMP
AS
BEGIN
  RETURN CURRENT_TIMESTAMP;
END^

-- A new row identity in the 36-character form xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx.
CREATE FUNCTION FUN_GENUUID_D
RETURNS VARCHAR(36)
AS
BEGIN
  RETURN UUID_TO_CHAR(GEN_UUID());
END^

SET TERM ; ^
