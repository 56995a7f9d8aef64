#pragma once

#include <QByteArray>
#include <QMetaType>
#include <QString>
#include <QVariant>
#include <QVariantList>

// Order line categories; the number is also the display order. FeiXiangMu
// marks the rows of the line list that are no item line.
enum class YiZhuFenLei : int {
    DanYao = 1,
    ZuYao = 3,
    CaoYao = 5,
    ZhenLiao = 7,
    JianCha = 9,
    JianYan = 11,
    FeiXiangMu = 99,
};
Q_DECLARE_METATYPE(YiZhuFenLei)

// Row kinds of the line list.
enum YiZhuHangLeiXing {
    HangLeiXing_XiangMu = 1,
    HangLeiXing_FenGeTiao = 2,
    HangLeiXing_ZuYaoBiaoTi = 3,
    HangLeiXing_CaoYaoBiaoTi = 4,
    HangLeiXing_ZhenLiaoBiaoTi = 5,
    HangLeiXing_JianChaBiaoTi = 6,
    HangLeiXing_JianYanBiaoTi = 7,
};

// One order line as the order window and its line widgets exchange it; the
// fields are the working table's columns of the same name.
struct TYiZhuShuXieTiao_Data
{
    int MINGXIJILUSN = -1;
    int MLSN = -1;
    QString MC;
    QString GG;
    QString DW;
    QString FENLEI;
    int YONGLIANG = 0;
    int PINDU = 0;
    int TIANSHU = 0;
    QString LINCHUANGYONGLIANG;
    QString YONGFA;
    int FENZUDADANHAO = 0;
    int ZUNEIPAIXUHAO = 0;
    bool SHIFOUZIBEI = false;
    QString CAOYAOPAOZHI;
    bool SHIFOUZHENGDAN = false;
    int ZHENGDANLEIXINGSN = 0;
    bool YPSFJY = true;
    QString YBLB;
    double DANJIA_K1 = 0.0;
    double DANJIA_K2 = 0.0;
    bool SHIFOUTEJIA = false;
    int QT_FENLEIXIANSHISHUNXU = 0;
    QVariantList QT_YONGFAXUANXIANG;
    // The line's catalogue item no longer exists (shown, kept and saved as it
    // is). Not part of the drag payload.
    bool QT_PINMUYISHANCHU = false;

    // The record a QVariant holds; a default record when it holds none.
    static TYiZhuShuXieTiao_Data CongVariant(const QVariant& value);
    QVariant DaoVariant() const { return QVariant::fromValue(*this); }

    // Every field equal (prices exactly).
    bool operator==(const TYiZhuShuXieTiao_Data& o) const;
    bool operator!=(const TYiZhuShuXieTiao_Data& o) const { return !(*this == o); }
};
Q_DECLARE_METATYPE(TYiZhuShuXieTiao_Data)

// Drag format of order lines inside the program.
inline const char* const YiZhuTiao_TuoFangGeShi = "TYiZhuShuXieTiao_Data";

// The drag payload: the record's fields in declaration order (without the
// deleted-item mark) on a big-endian data stream.
QByteArray YiZhuTiao_XuLieHua(const TYiZhuShuXieTiao_Data& data);
// Reads a payload back; false for data that is not a whole, sound record of
// an item line (truncated, trailing bytes, an unknown category, a line number
// below 1, an oversized list), leaving `data` a default record.
bool YiZhuTiao_FanXuLieHua(const QByteArray& bytes, TYiZhuShuXieTiao_Data& data);

// Category number of a category word ("单药" 1 ... "检验" 11); 0 for any other word.
int YiZhuFenLeiHao(const QString& word);
// Category word of a number; empty for 99 and unknown numbers.
QString YiZhuFenLeiCi(int number);
// Registers the category and the record with the meta-type system (queued
// connections); safe to call more than once.
void YiZhuTiao_ZhuCeLeiXing();
