-- A small sample of the learning corner's reference tables, so that a new
-- database has something to look up. It is not a reference work: a clinic
-- loads its own (docs/personal.md says how). Texts written for this sample.
-- PINYIN holds the upper-case initials of the name; record numbers 1-999 of
-- each table are kept for this sample.

-- G_AC04_A5 herbal slices
INSERT INTO G_AC04_A5 (MINGXIJILUSN, BIANMA, YINPIANMINGCHENG, YAOCAIMINGCHENG, PAOZHIFANGFA, GONGXIAOFENLEI, YAOCAIKEZU,
    YONGYAOBUWEI, XINGWEIGUIJING, GONGNENGZHUZHI, YONGFAYONGLIANG, DIQU, LEIBIE, BEIZHUXINXI, PINYIN, R_GUID, R_LASTMODIFYTIME)
  VALUES (1, 'YP001', '甘草片', '甘草', '除去杂质，洗净，润透，切厚片，干燥。', '补虚药', '豆科', '根和根茎',
    '甘，平。归心、肺、脾、胃经。', '补脾益气，清热解毒，祛痰止咳，调和诸药。', '2～10g。', '西北', '饮片', NULL, 'GCP',
    FUN_GENUUID_D(), FUN_NOW());
INSERT INTO G_AC04_A5 (MINGXIJILUSN, BIANMA, YINPIANMINGCHENG, YAOCAIMINGCHENG, PAOZHIFANGFA, GONGXIAOFENLEI, YAOCAIKEZU,
    YONGYAOBUWEI, XINGWEIGUIJING, GONGNENGZHUZHI, YONGFAYONGLIANG, DIQU, LEIBIE, BEIZHUXINXI, PINYIN, R_GUID, R_LASTMODIFYTIME)
  VALUES (2, 'YP002', '炙甘草', '甘草', '取甘草片，加炼蜜拌匀，炒至黄色至深黄色，不粘手时取出。', '补虚药', '豆科', '根和根茎',
    '甘，平。归心、肺、脾、胃经。', '补脾和胃，益气复脉。', '2～10g。', '西北', '饮片', NULL, 'ZGC',
    FUN_GENUUID_D(), FUN_NOW());
INSERT INTO G_AC04_A5 (MINGXIJILUSN, BIANMA, YINPIANMINGCHENG, YAOCAIMINGCHENG, PAOZHIFANGFA, GONGXIAOFENLEI, YAOCAIKEZU,
    YONGYAOBUWEI, XINGWEIGUIJING, GONGNENGZHUZHI, YONGFAYONGLIANG, DIQU, LEIBIE, BEIZHUXINXI, PINYIN, R_GUID, R_LASTMODIFYTIME)
  VALUES (3, 'YP003', '黄芪片', '黄芪', '除去杂质，大小分开，洗净，润透，切厚片，干燥。', '补虚药', '豆科', '根',
    '甘，微温。归肺、脾经。', '补气升阳，固表止汗，利水消肿。', '9～30g。', '华北', '饮片', NULL, 'HQP',
    FUN_GENUUID_D(), FUN_NOW());
INSERT INTO G_AC04_A5 (MINGXIJILUSN, BIANMA, YINPIANMINGCHENG, YAOCAIMINGCHENG, PAOZHIFANGFA, GONGXIAOFENLEI, YAOCAIKEZU,
    YONGYAOBUWEI, XINGWEIGUIJING, GONGNENGZHUZHI, YONGFAYONGLIANG, DIQU, LEIBIE, BEIZHUXINXI, PINYIN, R_GUID, R_LASTMODIFYTIME)
  VALUES (4, 'YP004', '当归片', '当归', '除去杂质，洗净，润透，切薄片，晒干或低温干燥。', '补虚药', '伞形科', '根',
    '甘、辛，温。归肝、心、脾经。', '补血活血，调经止痛，润肠通便。', '6～12g。', '西北', '饮片', NULL, 'DGP',
    FUN_GENUUID_D(), FUN_NOW());
INSERT INTO G_AC04_A5 (MINGXIJILUSN, BIANMA, YINPIANMINGCHENG, YAOCAIMINGCHENG, PAOZHIFANGFA, GONGXIAOFENLEI, YAOCAIKEZU,
    YONGYAOBUWEI, XINGWEIGUIJING, GONGNENGZHUZHI, YONGFAYONGLIANG, DIQU, LEIBIE, BEIZHUXINXI, PINYIN, R_GUID, R_LASTMODIFYTIME)
  VALUES (5, 'YP005', '麸炒白术', '白术', '将麸皮撒入热锅内，待冒烟时加入白术片，炒至黄棕色，筛去麸皮。', '补虚药', '菊科', '根茎',
    '苦、甘，温。归脾、胃经。', '健脾益气，燥湿利水，止汗，安胎。', '6～12g。', '华东', '饮片', NULL, 'FCBZ',
    FUN_GENUUID_D(), FUN_NOW());
INSERT INTO G_AC04_A5 (MINGXIJILUSN, BIANMA, YINPIANMINGCHENG, YAOCAIMINGCHENG, PAOZHIFANGFA, GONGXIAOFENLEI, YAOCAIKEZU,
    YONGYAOBUWEI, XINGWEIGUIJING, GONGNENGZHUZHI, YONGFAYONGLIANG, DIQU, LEIBIE, BEIZHUXINXI, PINYIN, R_GUID, R_LASTMODIFYTIME)
  VALUES (6, 'YP006', '茯苓块', '茯苓', '取茯苓个，浸泡，洗净，润后稍蒸，及时削去外皮，切块，晒干。', '利水渗湿药', '多孔菌科', '菌核',
    '甘、淡，平。归心、肺、脾、肾经。', '利水渗湿，健脾，宁心。', '10～15g。', '华中', '饮片', NULL, 'FLK',
    FUN_GENUUID_D(), FUN_NOW());
INSERT INTO G_AC04_A5 (MINGXIJILUSN, BIANMA, YINPIANMINGCHENG, YAOCAIMINGCHENG, PAOZHIFANGFA, GONGXIAOFENLEI, YAOCAIKEZU,
    YONGYAOBUWEI, XINGWEIGUIJING, GONGNENGZHUZHI, YONGFAYONGLIANG, DIQU, LEIBIE, BEIZHUXINXI, PINYIN, R_GUID, R_LASTMODIFYTIME)
  VALUES (7, 'YP007', '桂枝', '桂枝', '除去杂质，洗净，润透，切厚片，干燥。', '解表药', '樟科', '嫩枝',
    '辛、甘，温。归心、肺、膀胱经。', '发汗解肌，温通经脉，助阳化气，平冲降气。', '3～10g。', '华南', '饮片', '孕妇慎用。', 'GZ',
    FUN_GENUUID_D(), FUN_NOW());
INSERT INTO G_AC04_A5 (MINGXIJILUSN, BIANMA, YINPIANMINGCHENG, YAOCAIMINGCHENG, PAOZHIFANGFA, GONGXIAOFENLEI, YAOCAIKEZU,
    YONGYAOBUWEI, XINGWEIGUIJING, GONGNENGZHUZHI, YONGFAYONGLIANG, DIQU, LEIBIE, BEIZHUXINXI, PINYIN, R_GUID, R_LASTMODIFYTIME)
  VALUES (8, 'YP008', '陈皮丝', '陈皮', '除去杂质，喷淋水，润透，切丝，干燥。', '理气药', '芸香科', '成熟果皮',
    '苦、辛，温。归肺、脾经。', '理气健脾，燥湿化痰。', '3～10g。', '华南', '饮片', NULL, 'CPS',
    FUN_GENUUID_D(), FUN_NOW());

-- G_AC04_A8 formulas
INSERT INTO G_AC04_A8 (MINGXIJILUSN, FANGJIMINGCHENG, JIBINGMINGCHENG, BIANZHENG, ZHENGZHUANG, ZHIFA, FANGJIZUCHENG,
    JIAJIAN, YONGFA, BEIZHU, PINYIN, R_GUID, R_LASTMODIFYTIME)
  VALUES (1, '桂枝汤', '感冒', '外感风寒表虚证', '头痛发热，汗出恶风，鼻鸣干呕，苔白不渴，脉浮缓。', '解肌发表，调和营卫',
    '桂枝9g，芍药9g，生姜9g，大枣3枚，炙甘草6g。', '恶风寒较甚者，加防风、荆芥。', '水煎服，服后啜热稀粥，温覆取微汗。', NULL, 'GZT',
    FUN_GENUUID_D(), FUN_NOW());
INSERT INTO G_AC04_A8 (MINGXIJILUSN, FANGJIMINGCHENG, JIBINGMINGCHENG, BIANZHENG, ZHENGZHUANG, ZHIFA, FANGJIZUCHENG,
    JIAJIAN, YONGFA, BEIZHU, PINYIN, R_GUID, R_LASTMODIFYTIME)
  VALUES (2, '四君子汤', '脾胃气虚', '脾胃气虚证', '面色萎白，语声低微，气短乏力，食少便溏，舌淡苔白，脉虚弱。', '益气健脾',
    '人参9g，白术9g，茯苓9g，炙甘草6g。', '呕吐者，加半夏以降逆止呕。', '水煎服。', NULL, 'SJZT',
    FUN_GENUUID_D(), FUN_NOW());
INSERT INTO G_AC04_A8 (MINGXIJILUSN, FANGJIMINGCHENG, JIBINGMINGCHENG, BIANZHENG, ZHENGZHUANG, ZHIFA, FANGJIZUCHENG,
    JIAJIAN, YONGFA, BEIZHU, PINYIN, R_GUID, R_LASTMODIFYTIME)
  VALUES (3, '二陈汤', '咳嗽', '湿痰证', '咳嗽痰多，色白易咯，胸膈痞闷，恶心呕吐，舌苔白滑或腻，脉滑。', '燥湿化痰，理气和中',
    '半夏15g，橘红15g，茯苓9g，炙甘草4.5g。', '寒痰者，加干姜、细辛。', '加生姜七片、乌梅一个，水煎服。', NULL, 'ECT',
    FUN_GENUUID_D(), FUN_NOW());
INSERT INTO G_AC04_A8 (MINGXIJILUSN, FANGJIMINGCHENG, JIBINGMINGCHENG, BIANZHENG, ZHENGZHUANG, ZHIFA, FANGJIZUCHENG,
    JIAJIAN, YONGFA, BEIZHU, PINYIN, R_GUID, R_LASTMODIFYTIME)
  VALUES (4, '补中益气汤', '内伤发热', '脾虚气陷证', '饮食减少，体倦肢软，少气懒言，面色萎黄，大便稀溏，脉虚。', '补中益气，升阳举陷',
    '黄芪18g，炙甘草9g，人参6g，当归3g，陈皮6g，升麻6g，柴胡6g，白术9g。', NULL, '水煎服。', NULL, 'BZYQT',
    FUN_GENUUID_D(), FUN_NOW());

-- G_AC04_A6 patent preparations
INSERT INTO G_AC04_A6 (MINGXIJILUSN, XIYIJIBINGMINGCHENG, ZHONGCHENGZHIJIMINGCHENG, YINYONGLAIYUAN, ZHIJINEIRONG, GONGXIAO,
    YONGFAYONGLIANG, LINCHUANGYUNYONG, PINYIN, R_GUID, R_LASTMODIFYTIME)
  VALUES (1, '上呼吸道感染', '感冒清热颗粒', '本样例', '荆芥穗、薄荷、防风、柴胡、紫苏叶、葛根、桔梗、苦杏仁、白芷、苦地丁、芦根。',
    '疏风散寒，解表清热。', '开水冲服，一次1袋，一日2次。', '用于风寒感冒，头痛发热，恶寒身痛，鼻流清涕，咳嗽咽干。', 'GMQRKL',
    FUN_GENUUID_D(), FUN_NOW());
INSERT INTO G_AC04_A6 (MINGXIJILUSN, XIYIJIBINGMINGCHENG, ZHONGCHENGZHIJIMINGCHENG, YINYONGLAIYUAN, ZHIJINEIRONG, GONGXIAO,
    YONGFAYONGLIANG, LINCHUANGYUNYONG, PINYIN, R_GUID, R_LASTMODIFYTIME)
  VALUES (2, '功能性消化不良', '保和丸', '本样例', '山楂（焦）、六神曲（炒）、半夏（制）、茯苓、陈皮、连翘、莱菔子（炒）、麦芽（炒）。',
    '消食，导滞，和胃。', '口服，一次6～9g，一日2次。', '用于食积停滞，脘腹胀满，嗳腐吞酸，不欲饮食。', 'BHW',
    FUN_GENUUID_D(), FUN_NOW());
INSERT INTO G_AC04_A6 (MINGXIJILUSN, XIYIJIBINGMINGCHENG, ZHONGCHENGZHIJIMINGCHENG, YINYONGLAIYUAN, ZHIJINEIRONG, GONGXIAO,
    YONGFAYONGLIANG, LINCHUANGYUNYONG, PINYIN, R_GUID, R_LASTMODIFYTIME)
  VALUES (3, '失眠', '天王补心丸', '本样例', '地黄、天冬、麦冬、酸枣仁（炒）、柏子仁、当归、党参、五味子、茯苓、远志（制）、石菖蒲、玄参、丹参、朱砂、桔梗、甘草。',
    '滋阴养血，补心安神。', '口服，一次1丸，一日2次。', '用于心阴不足，心悸健忘，失眠多梦，大便干燥。', 'TWBXW',
    FUN_GENUUID_D(), FUN_NOW());

-- G_AC04_A7 Chinese-medicine terms
INSERT INTO G_AC04_A7 (MINGXIJILUSN, CIHUI, JIESHI, PINYIN, R_GUID, R_LASTMODIFYTIME)
  VALUES (1, '辨证论治', '运用中医理论对四诊所得资料进行分析，辨明证候，并据此确定治疗原则和方法。', 'BZLZ', FUN_GENUUID_D(), FUN_NOW());
INSERT INTO G_AC04_A7 (MINGXIJILUSN, CIHUI, JIESHI, PINYIN, R_GUID, R_LASTMODIFYTIME)
  VALUES (2, '四诊', '望诊、闻诊、问诊、切诊四种诊察疾病的方法的合称。', 'SZ', FUN_GENUUID_D(), FUN_NOW());
INSERT INTO G_AC04_A7 (MINGXIJILUSN, CIHUI, JIESHI, PINYIN, R_GUID, R_LASTMODIFYTIME)
  VALUES (3, '营卫不和', '卫气与营气失于协调，常见汗出异常、恶风发热等表现。', 'YWBH', FUN_GENUUID_D(), FUN_NOW());
INSERT INTO G_AC04_A7 (MINGXIJILUSN, CIHUI, JIESHI, PINYIN, R_GUID, R_LASTMODIFYTIME)
  VALUES (4, '脾虚', '脾气或脾阳不足，运化失职，常见食少、腹胀、便溏、乏力。', 'PX', FUN_GENUUID_D(), FUN_NOW());
INSERT INTO G_AC04_A7 (MINGXIJILUSN, CIHUI, JIESHI, PINYIN, R_GUID, R_LASTMODIFYTIME)
  VALUES (5, '痰湿', '水液代谢失常所形成的病理产物，可见咳痰、胸闷、身重、苔腻。', 'TS', FUN_GENUUID_D(), FUN_NOW());
INSERT INTO G_AC04_A7 (MINGXIJILUSN, CIHUI, JIESHI, PINYIN, R_GUID, R_LASTMODIFYTIME)
  VALUES (6, '君臣佐使', '方剂的组成原则：君药针对主病，臣药辅助君药，佐药兼治或制约，使药引经或调和。', 'JCZS', FUN_GENUUID_D(), FUN_NOW());
