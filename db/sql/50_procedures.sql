-- Stored procedures called by the program with EXECUTE PROCEDURE. All are
-- executable procedures: they return their outputs once, without SUSPEND.

CREATE EXCEPTION E_PROCE01_SEQNAME 'Unknown sequence name: @1';
CREATE EXCEPTION E_PROCE02_NOTSELECT 'Only a single SELECT statement is accepted';
CREATE EXCEPTION E_PROCE02_TYPE 'Unknown output type: @1';
CREATE EXCEPTION E_GUAHAO_SHUNXUHAO 'No queue number: the counter stayed busy';

SET TERM ^ ;

-- Next value of a user sequence. The name is looked up in the catalogue first
-- and only the catalogue's own spelling, quoted, reaches the dynamic statement;
-- an unknown name (or a system generator) raises E_PROCE01_SEQNAME.
CREATE PROCEDURE PROCE01 (SEQNAME VARCHAR(255))
RETURNS (NEXTVALUE BIGINT)
AS
DECLARE VARIABLE GENNAME VARCHAR(63);
BEGIN
  NEXTVALUE = NULL;
  GENNAME = NULL;
  SELECT TRIM(G.RDB$GENERATOR_NAME)
    FROM RDB$GENERATORS G
   WHERE G.RDB$GENERATOR_NAME = UPPER(TRIM(:SEQNAME))
     AND COALESCE(G.RDB$SYSTEM_FLAG, 0) = 0
    INTO :GENNAME;
  IF (GENNAME IS NULL) THEN
    EXCEPTION E_PROCE01_SEQNAME USING (LEFT(COALESCE(SEQNAME, '<null>'), 63));
  EXECUTE STATEMENT 'SELECT NEXT VALUE FOR "' || REPLACE(GENNAME, '"', '""') || '" FROM RDB$DATABASE'
    INTO :NEXTVALUE;
END^

-- First column of the first row of a query, converted to the asked type and
-- returned in the matching output; the other outputs stay NULL. No row, or a
-- NULL value, leaves every output NULL. The text must be one SELECT (it may
-- start with a WITH clause); anything else raises E_PROCE02_NOTSELECT.
-- The value is fetched as text and converted from there, because Firebird
-- cannot cast BOOLEAN to a number or a number to BOOLEAN:
--   INTEGER   TRUE/FALSE -> 1/0, numbers rounded to a whole number
--   DECIMAL   TRUE/FALSE -> 1/0, numbers rounded to 4 decimals
--   VARCHAR   the value's text (booleans as TRUE/FALSE), whole at any length:
--             long texts such as visit-log sections come back as a text blob
--   TIMESTAMP dates and date-times (a date reads as its midnight)
--   BOOLEAN   TRUE/FALSE as such, numbers: not zero -> TRUE
-- A value that cannot be converted raises Firebird's conversion error.
CREATE PROCEDURE PROCE02 (SQLSTR VARCHAR(8191), OUTFIELDTYPE VARCHAR(20))
RETURNS (
  OUTINTEGER BIGINT,
  OUTDECIMAL NUMERIC(18,4),
  OUTVARCHAR BLOB SUB_TYPE TEXT,
  OUTTIMESTAMP TIMESTAMP,
  OUTBOOLEAN BOOLEAN)
AS
DECLARE VARIABLE KIND VARCHAR(20);
DECLARE VARIABLE POS INTEGER;
DECLARE VARIABLE LEN INTEGER;
DECLARE VARIABLE HEAD VARCHAR(7);
DECLARE VARIABLE AFTER_WORD VARCHAR(1);
DECLARE VARIABLE VAL VARCHAR(8191);
DECLARE VARIABLE UVAL VARCHAR(8191);
DECLARE VARIABLE TEXTVAL BLOB SUB_TYPE TEXT;
BEGIN
  OUTINTEGER = NULL;
  OUTDECIMAL = NULL;
  OUTVARCHAR = NULL;
  OUTTIMESTAMP = NULL;
  OUTBOOLEAN = NULL;

  KIND = UPPER(TRIM(COALESCE(OUTFIELDTYPE, '')));
  IF (KIND NOT IN ('INTEGER', 'DECIMAL', 'VARCHAR', 'TIMESTAMP', 'BOOLEAN')) THEN
    EXCEPTION E_PROCE02_TYPE USING (KIND);

  -- Skip leading blanks, tabs and line breaks, then expect SELECT or WITH as a whole word.
  POS = 1;
  LEN = CHAR_LENGTH(COALESCE(SQLSTR, ''));
  WHILE (POS <= LEN AND SUBSTRING(SQLSTR FROM POS FOR 1) IN (' ', ASCII_CHAR(9), ASCII_CHAR(10), ASCII_CHAR(13))) DO
    POS = POS + 1;
  HEAD = UPPER(SUBSTRING(COALESCE(SQLSTR, '') FROM POS FOR 7));
  IF (HEAD STARTING WITH 'SELECT') THEN
    AFTER_WORD = SUBSTRING(HEAD FROM 7 FOR 1);
  ELSE IF (HEAD STARTING WITH 'WITH') THEN
    AFTER_WORD = SUBSTRING(HEAD FROM 5 FOR 1);
  ELSE
    EXCEPTION E_PROCE02_NOTSELECT;
  IF (AFTER_WORD SIMILAR TO '[A-Z0-9_$]') THEN
    EXCEPTION E_PROCE02_NOTSELECT;

  -- A text is fetched into a blob: a VARCHAR holds at most 8191 characters.
  IF (KIND = 'VARCHAR') THEN
  BEGIN
    TEXTVAL = NULL;
    FOR EXECUTE STATEMENT :SQLSTR INTO :TEXTVAL DO
      LEAVE;
    OUTVARCHAR = TEXTVAL;
    EXIT;
  END

  VAL = NULL;
  FOR EXECUTE STATEMENT :SQLSTR INTO :VAL DO
    LEAVE;

  IF (VAL IS NULL) THEN
    EXIT;
  UVAL = UPPER(TRIM(VAL));

  IF (KIND = 'INTEGER') THEN
  BEGIN
    IF (UVAL = 'TRUE') THEN
      OUTINTEGER = 1;
    ELSE IF (UVAL = 'FALSE') THEN
      OUTINTEGER = 0;
    ELSE
      OUTINTEGER = CAST(UVAL AS BIGINT);
  END
  ELSE IF (KIND = 'DECIMAL') THEN
  BEGIN
    IF (UVAL = 'TRUE') THEN
      OUTDECIMAL = 1;
    ELSE IF (UVAL = 'FALSE') THEN
      OUTDECIMAL = 0;
    ELSE
      OUTDECIMAL = CAST(UVAL AS NUMERIC(18,4));
  END
  ELSE IF (KIND = 'TIMESTAMP') THEN
    OUTTIMESTAMP = CAST(TRIM(VAL) AS TIMESTAMP);
  ELSE
  BEGIN
    IF (UVAL = 'TRUE') THEN
      OUTBOOLEAN = TRUE;
    ELSE IF (UVAL = 'FALSE') THEN
      OUTBOOLEAN = FALSE;
    ELSE
      OUTBOOLEAN = (CAST(UVAL AS DOUBLE PRECISION) <> 0);
  END
END^

-- Current date and time of the database server.
CREATE PROCEDURE PROCE03
RETURNS (DBDATETIME TIMESTAMP)
AS
BEGIN
  DBDATETIME = FUN_NOW();
END^

-- Keeps the grants complete after the right catalogue is rebuilt: one
-- G_AC03_A2 row per operator and catalogued right, new rows not granted.
-- Grants of codes no longer catalogued are removed, but never while the
-- catalogue is empty (a missing catalogue must not wipe every grant).
CREATE PROCEDURE PROCE04
AS
BEGIN
  IF (EXISTS (SELECT 1 FROM G_AC03_A1)) THEN
    DELETE FROM G_AC03_A2 A
     WHERE NOT EXISTS (SELECT 1 FROM G_AC03_A1 B WHERE B.QUANXIANSN = A.QUANXIANSN);

  INSERT INTO G_AC03_A2 (USERSN, QUANXIANSN, SHIFOUSHOUQUAN, R_GUID, R_LASTMODIFYTIME)
    SELECT U.USERSN, R.QUANXIANSN, FALSE, FUN_GENUUID_D(), FUN_NOW()
      FROM G_AE01_A1 U
     CROSS JOIN G_AC03_A1 R
     WHERE NOT EXISTS (SELECT 1 FROM G_AC03_A2 G
                        WHERE G.USERSN = U.USERSN AND G.QUANXIANSN = R.QUANXIANSN);
END^

-- The next queue number of a slip group. Taken and committed in an
-- autonomous transaction: two desks wait on each other for this one update
-- only, never for each other's whole registration. A group without a counter
-- row starts after the highest number its slips already carry. A desk that
-- lost the race (update conflict, the same new row) tries again.
CREATE PROCEDURE PROC_GUAHAO_SHUNXUHAO (
    YUYUESHIJIAN DATE, YUYUEKESHISN INTEGER, YUYUEYISHENGSN INTEGER, JIUZHENYOUXIANJIBIE VARCHAR(10))
RETURNS (SHUNXUHAO INTEGER)
AS
DECLARE VARIABLE YOUXIAN VARCHAR(10);
DECLARE VARIABLE CISHU INTEGER = 0;
DECLARE VARIABLE ZUIDA INTEGER;
BEGIN
  YOUXIAN = COALESCE(JIUZHENYOUXIANJIBIE, '');
  SHUNXUHAO = NULL;
  WHILE (SHUNXUHAO IS NULL AND CISHU < 20) DO
  BEGIN
    CISHU = CISHU + 1;
    BEGIN
      IN AUTONOMOUS TRANSACTION DO
      BEGIN
        UPDATE G_GUAHAO_SHUNXUHAO SET ZUIDAHAO = ZUIDAHAO + 1
         WHERE YUYUESHIJIAN = :YUYUESHIJIAN AND YUYUEKESHISN = :YUYUEKESHISN
           AND YUYUEYISHENGSN = :YUYUEYISHENGSN AND JIUZHENYOUXIANJIBIE = :YOUXIAN
        RETURNING ZUIDAHAO INTO :SHUNXUHAO;
        IF (ROW_COUNT = 0) THEN
        BEGIN
          SELECT MAX(T.JIUZHENSHUNXUHAO) FROM (
            SELECT JIUZHENSHUNXUHAO FROM G_GUAHAO_A1
             WHERE COALESCE(JIUZHENYOUXIANJIBIE, '') = :YOUXIAN AND YUYUEKESHISN = :YUYUEKESHISN
               AND YUYUESHIJIAN = :YUYUESHIJIAN AND YUYUEYISHENGSN = :YUYUEYISHENGSN
            UNION ALL
            SELECT JIUZHENSHUNXUHAO FROM G_GUAHAO_A2
             WHERE COALESCE(JIUZHENYOUXIANJIBIE, '') = :YOUXIAN AND YUYUEKESHISN = :YUYUEKESHISN
               AND YUYUESHIJIAN = :YUYUESHIJIAN AND YUYUEYISHENGSN = :YUYUEYISHENGSN) T
          INTO :ZUIDA;
          SHUNXUHAO = COALESCE(ZUIDA, 0) + 1;
          IF (SHUNXUHAO < 1) THEN SHUNXUHAO = 1;
          INSERT INTO G_GUAHAO_SHUNXUHAO (YUYUESHIJIAN, YUYUEKESHISN, YUYUEYISHENGSN, JIUZHENYOUXIANJIBIE, ZUIDAHAO)
            VALUES (:YUYUESHIJIAN, :YUYUEKESHISN, :YUYUEYISHENGSN, :YOUXIAN, :SHUNXUHAO);
        END
      END
      WHEN GDSCODE update_conflict, GDSCODE deadlock, GDSCODE lock_conflict, GDSCODE unique_key_violation DO
        SHUNXUHAO = NULL;
    END
  END
  IF (SHUNXUHAO IS NULL) THEN
    EXCEPTION E_GUAHAO_SHUNXUHAO;
END^

SET TERM ; ^
