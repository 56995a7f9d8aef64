-- Number sources of the clinic database. Values are never given back.
-- Every start lies above the keys of the built-in rows (including the ranges
-- kept free for built-in rows added later) and far below 2^31, since the
-- program keeps the drawn numbers in 32 bits.
-- Firebird 3 hands out START WITH + 1 as the first value.

-- Document and head numbers; shared with supplier numbers. Built-in
-- suppliers use 510100001-510199999 (510100009: stock-taking gains).
CREATE SEQUENCE SEQ_KB01 START WITH 510200000;

-- Line and record numbers; 1-99999 stay free for built-in rows (templates).
CREATE SEQUENCE SEQ_KB02 START WITH 100000;

-- Catalogue sub-categories and items; low numbers stay free for built-in rows.
CREATE SEQUENCE SEQ_G_3MLBSN START WITH 1000;
CREATE SEQUENCE SEQ_G_3MMXSN START WITH 10000;

-- Operators and departments; the built-in administrator and department are 1.
CREATE SEQUENCE SEQ_G_AE01_A1_USERSN START WITH 100;
CREATE SEQUENCE SEQ_G_AE02_A1_DEPTSN START WITH 100;

-- Charge slips: slip batch number and slip number are both drawn from here.
CREATE SEQUENCE SEQ_G_AE23_DANJUHAO START WITH 1000;

-- Registration slips (the number stays the same when a slip is taken).
CREATE SEQUENCE SEQ_G_GUAHAO_A1_DANJUHAO START WITH 1000;

-- Patient numbers.
CREATE SEQUENCE SEQ_G_JCXXBAAC001 START WITH 10000;

-- Stock-taking documents.
CREATE SEQUENCE SEQ_G_KC_P1_PANDIANDANJUHAO START WITH 1000;

-- Visit logs, orders and medical certificates.
CREATE SEQUENCE SEQ_G_MZRZ_SN START WITH 1000;
CREATE SEQUENCE SEQ_G_MZYZ_SN START WITH 1000;
CREATE SEQUENCE SEQ_G_YIXUEZHENGMINGWENSHU_SN START WITH 1000;
