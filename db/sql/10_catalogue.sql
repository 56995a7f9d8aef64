-- Master catalogue: small categories, items, barcodes, insurance codes, special prices.

CREATE TABLE G_3MLB (
    LBSN                INTEGER NOT NULL,
    LBMC                VARCHAR(50),
    SHIFOUXITONGGUANLI  BOOLEAN DEFAULT FALSE,
    R_GUID              VARCHAR(36),
    R_LASTMODIFYTIME    TIMESTAMP,
    CONSTRAINT PK_G_3MLB PRIMARY KEY (LBSN)
);

-- Items: drugs, materials and chargeable services. KCSL is moved only by stock operations.
CREATE TABLE G_3MMX (
    MLSN                INTEGER NOT NULL,
    LB_3MDLB            VARCHAR(50),
    LBSN                INTEGER,
    MC                  VARCHAR(100),
    MC_K1               VARCHAR(50),
    GG                  VARCHAR(50),
    DW                  VARCHAR(50),
    DJ_JJ               NUMERIC(18,3),
    DJ_SJ               NUMERIC(18,3),
    YBLB                VARCHAR(10),
    YBJKBM              VARCHAR(50),
    JSM                 VARCHAR(100),
    SCDWDZ              VARCHAR(100),
    PZWH                VARCHAR(50),
    YPCFYF1             VARCHAR(50),
    YPCFYF2             VARCHAR(50),
    YPSLBJ              INTEGER,
    BZXX                VARCHAR(200),
    ISLOCKED            BOOLEAN DEFAULT FALSE,
    YPSFCFY             BOOLEAN DEFAULT FALSE,
    YPSFJY              BOOLEAN DEFAULT FALSE,
    SHIFOUXITONGGUANLI  BOOLEAN DEFAULT FALSE,
    JX                  VARCHAR(50),
    BAIFANGWEIZHI       VARCHAR(50),
    MRYL                INTEGER,
    YPSFJK              BOOLEAN DEFAULT FALSE,
    KCSL                INTEGER,
    R_GUID              VARCHAR(36),
    R_LASTMODIFYTIME    TIMESTAMP,
    CONSTRAINT PK_G_3MMX PRIMARY KEY (MLSN)
);
CREATE INDEX IX_G_3MMX_LB_3MDLB ON G_3MMX (LB_3MDLB);
CREATE INDEX IX_G_3MMX_LBSN ON G_3MMX (LBSN);
CREATE INDEX IX_G_3MMX_MC ON G_3MMX (MC);
CREATE INDEX IX_G_3MMX_JSM ON G_3MMX (JSM);

-- Barcodes: at most one row per item; the same code may sit on several items.
CREATE TABLE G_3MMX_A2 (
    MLSN                INTEGER NOT NULL,
    TIAOXINGMA          VARCHAR(100),
    SHULIANG            INTEGER,
    R_LASTMODIFYTIME    TIMESTAMP,
    R_GUID              VARCHAR(36),
    CONSTRAINT PK_G_3MMX_A2 PRIMARY KEY (MLSN)
);
CREATE INDEX IX_G_3MMX_A2_TIAOXINGMA ON G_3MMX_A2 (TIAOXINGMA);

-- Insurance codes of items; joined once per printed line, so one row per item.
CREATE TABLE G_3MMX_A3 (
    MLSN                INTEGER NOT NULL,
    GUOJIA_FUMA         VARCHAR(50),
    SHENGJI_FUMA        VARCHAR(50),
    SHIZHOU_FUMA        VARCHAR(50),
    R_GUID              VARCHAR(36),
    R_LASTMODIFYTIME    TIMESTAMP,
    CONSTRAINT PK_G_3MMX_A3 PRIMARY KEY (MLSN)
);

-- Special prices in force; a registration replaces every row of the item.
CREATE TABLE G_3MMX_A4B1 (
    MINGXIJILUSN        INTEGER NOT NULL,
    MLSN                INTEGER,
    R_GUID              VARCHAR(36),
    R_LASTMODIFYTIME    TIMESTAMP,
    KAISHISHIJIAN       TIMESTAMP,
    JIEZHISHIJIAN       TIMESTAMP,
    DENGJIRENSN         INTEGER,
    BEIZHUXINXI         VARCHAR(50),
    DENGJISHIJIAN       TIMESTAMP,
    YUANJIA             NUMERIC(18,3),
    TEJIA               NUMERIC(18,3),
    CONSTRAINT PK_G_3MMX_A4B1 PRIMARY KEY (MINGXIJILUSN),
    CONSTRAINT UQ_G_3MMX_A4B1_MLSN UNIQUE (MLSN)
);

-- Special prices that left G_3MMX_A4B1 (replaced, stopped or swept).
CREATE TABLE G_3MMX_A4B2 (
    MINGXIJILUSN        INTEGER NOT NULL,
    MLSN                INTEGER,
    R_GUID              VARCHAR(36),
    R_LASTMODIFYTIME    TIMESTAMP,
    KAISHISHIJIAN       TIMESTAMP,
    JIEZHISHIJIAN       TIMESTAMP,
    DENGJIRENSN         INTEGER,
    BEIZHUXINXI         VARCHAR(50),
    DENGJISHIJIAN       TIMESTAMP,
    YUANJIA             NUMERIC(18,3),
    TEJIA               NUMERIC(18,3),
    BIANGENGRENSN       INTEGER,
    BIANGENGSHIJIAN     TIMESTAMP,
    CONSTRAINT PK_G_3MMX_A4B2 PRIMARY KEY (MINGXIJILUSN)
);
CREATE INDEX IX_G_3MMX_A4B2_MLSN ON G_3MMX_A4B2 (MLSN);
CREATE INDEX IX_G_3MMX_A4B2_DENGJISHIJIAN ON G_3MMX_A4B2 (DENGJISHIJIAN);
