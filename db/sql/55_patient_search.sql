-- Search terms of the person archive, for the patient searches that look for a
-- text anywhere in the identity-card number, the name, the mailing address or
-- the pinyin code. One row per patient and distinct term: every single
-- character, every run of two and of three characters and every run of six
-- digits of those four texts, upper-cased. A text of one or two characters is
-- in a row's texts only if it is a term of that row, a longer one only if each
-- of its runs of three (and of six digits) is; the search still checks its own
-- LIKE on the rows it finds. The runs of six digits narrow an identity-card
-- number, whose runs of three are common to a whole district. Terms
-- that end in a blank are left out: the database would take "A  " for "A". The
-- name rides along so that a term's rows can be read in name order.
CREATE TABLE G_JCXXB_JSC (
    JSC     VARCHAR(6) NOT NULL,
    AAC003  VARCHAR(50),
    AAC001  INTEGER NOT NULL
);
CREATE INDEX IX_G_JCXXB_JSC ON G_JCXXB_JSC (JSC, AAC003, AAC001);
-- The patient picker opens with the most recent visits first.
CREATE DESCENDING INDEX IX_G_JCXXB_ZUIJINJIUZHEN ON G_JCXXB (ZUIJINJIUZHENSHIJIAN);

SET TERM ^ ;

-- Adds (ZENGJIA TRUE) or removes the terms of one patient's texts. A patient's
-- terms are kept apart from each other in memory (every single character in
-- DAN, every run of two in ER, of three in SAN and of six digits in LIU, each
-- at a position that is a multiple of its length), so each is written once
-- without a look into the table.
CREATE PROCEDURE PROC_G_JCXXB_JSC (ZENGJIA BOOLEAN, ID INTEGER, MC VARCHAR(50), SFZ VARCHAR(20),
                                   DZ VARCHAR(50), JSM VARCHAR(100))
AS
DECLARE VARIABLE K INTEGER;
DECLARE VARIABLE S VARCHAR(100);
DECLARE VARIABLE N INTEGER;
DECLARE VARIABLE I INTEGER;
DECLARE VARIABLE L INTEGER;
DECLARE VARIABLE P INTEGER;
DECLARE VARIABLE G VARCHAR(6);
DECLARE VARIABLE XIN BOOLEAN;
DECLARE VARIABLE DAN VARCHAR(220) = '';
DECLARE VARIABLE ER VARCHAR(440) = '';
DECLARE VARIABLE SAN VARCHAR(660) = '';
DECLARE VARIABLE LIU VARCHAR(1200) = '';
DECLARE VARIABLE B VARCHAR(1200);
BEGIN
  K = 1;
  WHILE (K <= 4) DO
  BEGIN
    S = UPPER(DECODE(K, 1, SFZ, 2, MC, 3, DZ, JSM));
    N = COALESCE(CHAR_LENGTH(S), 0);
    I = 1;
    WHILE (I <= N) DO
    BEGIN
      L = 1;
      WHILE (L <= 6 AND I + L - 1 <= N) DO
      BEGIN
        G = SUBSTRING(S FROM I FOR L);
        -- A term that ends in a blank would equal a shorter one.
        IF (G LIKE '% ') THEN
          XIN = FALSE;
        ELSE IF (L = 6 AND G NOT SIMILAR TO '[0-9]{6}') THEN
          XIN = FALSE;
        ELSE IF (L = 1) THEN
        BEGIN
          XIN = (POSITION(G IN DAN) = 0);
          IF (XIN) THEN DAN = DAN || G;
        END
        ELSE
        BEGIN
          B = DECODE(L, 2, ER, 3, SAN, LIU);
          P = POSITION(G IN B);
          WHILE (P > 0 AND MOD(P - 1, L) <> 0) DO
            P = POSITION(G, B, P + 1);
          XIN = (P = 0);
          IF (XIN AND L = 2) THEN ER = ER || G;
          ELSE IF (XIN AND L = 3) THEN SAN = SAN || G;
          ELSE IF (XIN) THEN LIU = LIU || G;
        END
        IF (XIN) THEN
        BEGIN
          IF (ZENGJIA) THEN
            INSERT INTO G_JCXXB_JSC (JSC, AAC003, AAC001) VALUES (:G, :MC, :ID);
          -- Equality and IS NULL use the whole index; IS NOT DISTINCT FROM does not.
          ELSE IF (MC IS NULL) THEN
            DELETE FROM G_JCXXB_JSC J WHERE J.JSC = :G AND J.AAC003 IS NULL AND J.AAC001 = :ID;
          ELSE
            DELETE FROM G_JCXXB_JSC J WHERE J.JSC = :G AND J.AAC003 = :MC AND J.AAC001 = :ID;
        END
        -- One, two, three, then six.
        L = IIF(L = 3, 6, L + 1);
      END
      I = I + 1;
    END
    K = K + 1;
  END
END^

CREATE TRIGGER TR_G_JCXXB_JSC_AI FOR G_JCXXB AFTER INSERT
AS
BEGIN
  EXECUTE PROCEDURE PROC_G_JCXXB_JSC(TRUE, NEW.AAC001, NEW.AAC003, NEW.AAC002, NEW.LXDZ_TXDZ, NEW.JSM);
END^

CREATE TRIGGER TR_G_JCXXB_JSC_AU FOR G_JCXXB AFTER UPDATE
AS
BEGIN
  IF (NEW.AAC001 IS DISTINCT FROM OLD.AAC001 OR NEW.AAC002 IS DISTINCT FROM OLD.AAC002
      OR NEW.AAC003 IS DISTINCT FROM OLD.AAC003 OR NEW.LXDZ_TXDZ IS DISTINCT FROM OLD.LXDZ_TXDZ
      OR NEW.JSM IS DISTINCT FROM OLD.JSM) THEN
  BEGIN
    EXECUTE PROCEDURE PROC_G_JCXXB_JSC(FALSE, OLD.AAC001, OLD.AAC003, OLD.AAC002, OLD.LXDZ_TXDZ, OLD.JSM);
    EXECUTE PROCEDURE PROC_G_JCXXB_JSC(TRUE, NEW.AAC001, NEW.AAC003, NEW.AAC002, NEW.LXDZ_TXDZ, NEW.JSM);
  END
END^

CREATE TRIGGER TR_G_JCXXB_JSC_AD FOR G_JCXXB AFTER DELETE
AS
BEGIN
  EXECUTE PROCEDURE PROC_G_JCXXB_JSC(FALSE, OLD.AAC001, OLD.AAC003, OLD.AAC002, OLD.LXDZ_TXDZ, OLD.JSM);
END^

SET TERM ; ^
