#pragma once

#include "GLO_Object.h"

#include <QDate>
#include <QPointer>
#include <QString>

class QLineEdit;
class QMenu;

// Right-click menu on a birth-date line edit: the date from an age, from a
// lunar birth date, or from a zodiac year.
class TFuZhuQi_XuanZeNongLiChuShengRiQi : public GLO_Object
{
    Q_OBJECT

public:
    TFuZhuQi_XuanZeNongLiChuShengRiQi(QLineEdit* edit, const QString& format, const bool& emitEdited,
                                      const int& firstYear, const int& month, const int& day,
                                      QWidget* parent);
    ~TFuZhuQi_XuanZeNongLiChuShengRiQi() override;

    QMenu* CaiDan() const { return m_caiDan; }

    // 1 = rat .. 12 = pig; 1960 is a rat year.
    static int ShengXiaoXuHao(int year);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void Cao_ZhiJieShuRuNianLing();
    void Cao_NongLiChuShengRiQi();
    void Cao_ShengXiaoNian();

private:
    // The birth year completed with the preset month and day (January 1 when
    // that day does not exist in the year).
    QDate chuShengRiQi(int year) const;
    void xieRu(const QDate& date);

    QPointer<QLineEdit> m_bianJiKuang;
    bool m_faChuBianJi;
    QString m_geShi;
    int m_yueFen;
    int m_riZi;
    QMenu* m_caiDan;
};

TFuZhuQi_XuanZeNongLiChuShengRiQi* Glo_FuJiaNongLiChuShengRiQi(QLineEdit* edit, const QString& format,
                                                               const bool& emitEdited, const int& firstYear,
                                                               const int& month, const int& day, QWidget* parent);
