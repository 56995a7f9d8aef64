#include "TYiZhuShuXieTiao_Data.h"

#include "RivaZedIre.h"

#include <QDataStream>
#include <QIODevice>

namespace {

// No line offers more usage choices than this; a larger count is no payload
// of ours.
constexpr quint32 zuiDuoYongFaXuanXiang = 1000;
// Nor is a payload this large.
constexpr int zuiDaZaiHe = 1 << 20;

bool shiXiangMuFenLei(int number)
{
    switch (number) {
    case 1:
    case 3:
    case 5:
    case 7:
    case 9:
    case 11:
        return true;
    default:
        return false;
    }
}

} // namespace

TYiZhuShuXieTiao_Data TYiZhuShuXieTiao_Data::CongVariant(const QVariant& value)
{
    if (value.canConvert<TYiZhuShuXieTiao_Data>() && value.metaType() == QMetaType::fromType<TYiZhuShuXieTiao_Data>())
        return value.value<TYiZhuShuXieTiao_Data>();
    return TYiZhuShuXieTiao_Data();
}

bool TYiZhuShuXieTiao_Data::operator==(const TYiZhuShuXieTiao_Data& o) const
{
    return MINGXIJILUSN == o.MINGXIJILUSN && MLSN == o.MLSN && MC == o.MC && GG == o.GG && DW == o.DW
           && FENLEI == o.FENLEI && YONGLIANG == o.YONGLIANG && PINDU == o.PINDU && TIANSHU == o.TIANSHU
           && LINCHUANGYONGLIANG == o.LINCHUANGYONGLIANG && YONGFA == o.YONGFA && FENZUDADANHAO == o.FENZUDADANHAO
           && ZUNEIPAIXUHAO == o.ZUNEIPAIXUHAO && SHIFOUZIBEI == o.SHIFOUZIBEI && CAOYAOPAOZHI == o.CAOYAOPAOZHI
           && SHIFOUZHENGDAN == o.SHIFOUZHENGDAN && ZHENGDANLEIXINGSN == o.ZHENGDANLEIXINGSN && YPSFJY == o.YPSFJY
           && YBLB == o.YBLB && DANJIA_K1 == o.DANJIA_K1 && DANJIA_K2 == o.DANJIA_K2 && SHIFOUTEJIA == o.SHIFOUTEJIA
           && QT_FENLEIXIANSHISHUNXU == o.QT_FENLEIXIANSHISHUNXU && QT_YONGFAXUANXIANG == o.QT_YONGFAXUANXIANG
           && QT_PINMUYISHANCHU == o.QT_PINMUYISHANCHU;
}

QByteArray YiZhuTiao_XuLieHua(const TYiZhuShuXieTiao_Data& d)
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    s.setByteOrder(QDataStream::BigEndian);
    s.setFloatingPointPrecision(QDataStream::DoublePrecision);
    s << qint32(d.MINGXIJILUSN) << qint32(d.MLSN) << d.MC << d.GG << d.DW << d.FENLEI << qint32(d.YONGLIANG)
      << qint32(d.PINDU) << qint32(d.TIANSHU) << d.LINCHUANGYONGLIANG << d.YONGFA << qint32(d.FENZUDADANHAO)
      << qint32(d.ZUNEIPAIXUHAO) << d.SHIFOUZIBEI << d.CAOYAOPAOZHI << d.SHIFOUZHENGDAN
      << qint32(d.ZHENGDANLEIXINGSN) << d.YPSFJY << d.YBLB << d.DANJIA_K1 << d.DANJIA_K2 << d.SHIFOUTEJIA
      << qint32(d.QT_FENLEIXIANSHISHUNXU);
    // The list as the stream writes a QVariantList: its count, then each entry.
    s << quint32(d.QT_YONGFAXUANXIANG.size());
    for (const QVariant& v : d.QT_YONGFAXUANXIANG)
        s << v;
    return bytes;
}

bool YiZhuTiao_FanXuLieHua(const QByteArray& bytes, TYiZhuShuXieTiao_Data& data)
{
    data = TYiZhuShuXieTiao_Data();
    if (bytes.isEmpty() || bytes.size() > zuiDaZaiHe)
        return false;
    QDataStream s(bytes);
    s.setByteOrder(QDataStream::BigEndian);
    s.setFloatingPointPrecision(QDataStream::DoublePrecision);
    TYiZhuShuXieTiao_Data d;
    qint32 mingXi = 0, mlsn = 0, yongLiang = 0, pinDu = 0, tianShu = 0, fenZu = 0, paiXu = 0, zhengDanLeiXing = 0,
           fenLei = 0;
    s >> mingXi >> mlsn >> d.MC >> d.GG >> d.DW >> d.FENLEI >> yongLiang >> pinDu >> tianShu >> d.LINCHUANGYONGLIANG
        >> d.YONGFA >> fenZu >> paiXu >> d.SHIFOUZIBEI >> d.CAOYAOPAOZHI >> d.SHIFOUZHENGDAN >> zhengDanLeiXing
        >> d.YPSFJY >> d.YBLB >> d.DANJIA_K1 >> d.DANJIA_K2 >> d.SHIFOUTEJIA >> fenLei;
    quint32 count = 0;
    s >> count;
    // The count is checked before anything is reserved for it.
    if (s.status() != QDataStream::Ok || count > zuiDuoYongFaXuanXiang)
        return false;
    for (quint32 i = 0; i < count && s.status() == QDataStream::Ok; ++i) {
        QVariant v;
        s >> v;
        d.QT_YONGFAXUANXIANG.append(v);
    }
    if (s.status() != QDataStream::Ok || !s.atEnd())
        return false;
    d.MINGXIJILUSN = mingXi;
    d.MLSN = mlsn;
    d.YONGLIANG = yongLiang;
    d.PINDU = pinDu;
    d.TIANSHU = tianShu;
    d.FENZUDADANHAO = fenZu;
    d.ZUNEIPAIXUHAO = paiXu;
    d.ZHENGDANLEIXINGSN = zhengDanLeiXing;
    d.QT_FENLEIXIANSHISHUNXU = fenLei;
    if (d.MINGXIJILUSN < 1 || !shiXiangMuFenLei(d.QT_FENLEIXIANSHISHUNXU)
        || YiZhuFenLeiHao(d.FENLEI) != d.QT_FENLEIXIANSHISHUNXU)
        return false;
    data = d;
    return true;
}

int YiZhuFenLeiHao(const QString& word)
{
    if (word == RivaZedIre::YiZhuFenLei_DanYao)
        return 1;
    if (word == RivaZedIre::YiZhuFenLei_ZuYao)
        return 3;
    if (word == RivaZedIre::YiZhuFenLei_CaoYao)
        return 5;
    if (word == RivaZedIre::YiZhuFenLei_ZhenLiao)
        return 7;
    if (word == RivaZedIre::YiZhuFenLei_JianCha)
        return 9;
    if (word == RivaZedIre::YiZhuFenLei_JianYan)
        return 11;
    return 0;
}

QString YiZhuFenLeiCi(int number)
{
    switch (number) {
    case 1:
        return RivaZedIre::YiZhuFenLei_DanYao;
    case 3:
        return RivaZedIre::YiZhuFenLei_ZuYao;
    case 5:
        return RivaZedIre::YiZhuFenLei_CaoYao;
    case 7:
        return RivaZedIre::YiZhuFenLei_ZhenLiao;
    case 9:
        return RivaZedIre::YiZhuFenLei_JianCha;
    case 11:
        return RivaZedIre::YiZhuFenLei_JianYan;
    default:
        return QString();
    }
}

void YiZhuTiao_ZhuCeLeiXing()
{
    qRegisterMetaType<YiZhuFenLei>("YiZhuFenLei");
    qRegisterMetaType<TYiZhuShuXieTiao_Data>("TYiZhuShuXieTiao_Data");
}
