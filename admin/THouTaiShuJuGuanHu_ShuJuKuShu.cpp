// The database structure tree of the maintenance console.
#include "THouTaiShuJuGuanHu.h"
#include "ui_THouTaiShuJuGuanHu.h"

#include "TFireBirdDataModule.h"

#include <QSqlQuery>
#include <QTreeWidgetItem>

namespace {

const char* const LieSql =
    "select  A.RDB$FIELD_NAME As LNBMC,A.RDB$FIELD_LENGTH AS ByteLength,A.RDB$CHARACTER_LENGTH As CharLength, "
    "A.RDB$FIELD_PRECISION As DecimalPricecision,A.RDB$FIELD_SCALE DecimalAfterPoint, "
    "CASE A.RDB$FIELD_TYPE WHEN 7 THEN 'SMALLINT' WHEN 8 THEN 'INTEGER' WHEN 10 THEN 'FLOAT' "
    "WHEN 12 THEN 'DATE' WHEN 13 THEN 'TIME' WHEN 14 THEN 'CHAR' WHEN 16 THEN 'BIGINT' "
    "WHEN 23 THEN 'BOOLEAN' WHEN 27 THEN 'DOUBLE PRECISION' WHEN 35 THEN 'TIMESTAMP' "
    "WHEN 37 THEN 'VARCHAR' WHEN 261 THEN 'BLOB' ELSE 'UnknownFieldType' END FielType, "
    "CASE B.RDB$NULL_FLAG WHEN 1 THEN 'NotNULL' ELSE 'Null' END AllowNulls, "
    "CASE A.RDB$FIELD_SUB_TYPE WHEN 1 THEN 'NUMERIC' WHEN 2 THEN 'DECIMAL' ELSE A.RDB$FIELD_SUB_TYPE "
    "END INTEGER_SubTypeString, A.RDB$FIELD_SUB_TYPE AS INTEGER_SubType, "
    "B.RDB$FIELD_NAME AS LXSMC,B.RDB$RELATION_NAME AS BMC "
    "from RDB$FIELDS AS A INNER JOIN RDB$RELATION_FIELDS B ON A.RDB$FIELD_NAME = B.RDB$FIELD_SOURCE "
    "where A.RDB$SYSTEM_FLAG=0 ORDER BY B.RDB$RELATION_NAME ASC ,B.RDB$FIELD_POSITION ASC ";

// The table name is bound, not spliced. A flag never set (NULL) means
// active: the engine leaves it so on a new index or trigger.
const char* const SuoYinSql =
    "select RDB$INDEX_NAME as idxname, "
    "CASE COALESCE(RDB$INDEX_INACTIVE, 0) WHEN 1 THEN 'INACTIVE' WHEN 0 THEN 'ACTIVE' ELSE 'Unknow' END idxstatus "
    "from RDB$INDICES where RDB$SYSTEM_FLAG=0 AND  RDB$INDEX_NAME NOT LIKE 'RDB%' "
    "AND UPPER(RDB$RELATION_NAME) = ? ORDER BY RDB$INDEX_ID ASC ";

const char* const ChuFaQiSql =
    "SELECT RDB$TRIGGER_NAME AS T_NAME,RDB$RELATION_NAME AS TableName,RDB$TRIGGER_SEQUENCE AS T_Position, "
    "CASE RDB$TRIGGER_TYPE WHEN 1 THEN 'before insert' WHEN 2 THEN 'after insert' "
    "WHEN 3 THEN 'before update' WHEN 4 THEN 'after update' WHEN 5 THEN 'before delete' "
    "WHEN 6 THEN 'after delete' ELSE 'Other Type' END T_Type, "
    "CASE  COALESCE(RDB$TRIGGER_INACTIVE, 0) WHEN 1 THEN 'Inactive' WHEN 0 THEN 'Active' ELSE 'Unknown' END T_Status "
    "from RDB$TRIGGERS where RDB$SYSTEM_FLAG=0 AND UPPER(RDB$RELATION_NAME) = ? "
    "ORDER BY RDB$TRIGGER_SEQUENCE ASC ";

const char* const XuLieSql =
    "select RDB$GENERATOR_NAME AS SEQ_NAME,RDB$INITIAL_VALUE AS SEQ_INIVALUE,RDB$GENERATOR_INCREMENT AS SEQ_STEP "
    "from RDB$GENERATORS WHERE RDB$SYSTEM_FLAG=0 ORDER BY RDB$GENERATOR_NAME ASC ";

const char* const GuoChengSql =
    "select A.RDB$PROCEDURE_NAME AS Proc_NAME, B.RDB$PARAMETER_NAME AS Para_Name,"
    "B.RDB$PARAMETER_NUMBER AS Para_Order, "
    "CASE RDB$PARAMETER_TYPE WHEN 0 THEN 'INPUT' WHEN 1 THEN 'OUTPUT' ELSE 'Unknown' END Para_TYPE "
    "from RDB$PROCEDURES A LEFT JOIN RDB$PROCEDURE_PARAMETERS B ON A.RDB$PROCEDURE_NAME = B.RDB$PROCEDURE_NAME "
    "where A.RDB$SYSTEM_FLAG=0 "
    "ORDER BY A.RDB$PROCEDURE_NAME ASC ,B.RDB$PARAMETER_TYPE ASC, B.RDB$PARAMETER_NUMBER ASC ";

const char* const HanShuSql =
    "SELECT A.RDB$FUNCTION_NAME AS F_NAME, "
    "CASE A.RDB$LEGACY_FLAG WHEN 1 THEN 'Declare External' ELSE 'Create Function' END F_Style "
    "FROM RDB$FUNCTIONS A WHERE A.RDB$SYSTEM_FLAG=0  ";

// Catalogue values are shown as trimmed text.
QString wb(const QSqlQuery& q, const char* column)
{
    return q.value(QLatin1String(column)).toString().trimmed();
}

QTreeWidgetItem* jieDian(QTreeWidgetItem* parent, const QString& text, const QString& name = QString())
{
    auto* item = new QTreeWidgetItem(parent);
    item->setText(0, text);
    item->setData(0, Qt::UserRole, name);
    return item;
}

QString lieHouZhui(const QSqlQuery& q)
{
    const QString type = wb(q, "FIELTYPE");
    if (type == QLatin1String("VARCHAR") || type == QLatin1String("CHAR"))
        return QStringLiteral("  %1 char(s) occupy %2 bytes").arg(wb(q, "CHARLENGTH"), wb(q, "BYTELENGTH"));
    if ((type == QLatin1String("INTEGER") || type == QLatin1String("BIGINT") || type == QLatin1String("SMALLINT"))
        && q.value(QStringLiteral("INTEGER_SUBTYPE")).toInt() > 0) {
        return QStringLiteral("  %1 ( %2.%3 )")
            .arg(wb(q, "INTEGER_SUBTYPESTRING"), wb(q, "DECIMALPRICECISION"))
            .arg(-q.value(QStringLiteral("DECIMALAFTERPOINT")).toInt());
    }
    return QStringLiteral("  %1 byte(s)").arg(wb(q, "BYTELENGTH"));
}

} // namespace

void THouTaiShuJuGuanHu::on_pushButton_RefreshDBTree_clicked()
{
    ShuaXinShuJuKuShu();
}

void THouTaiShuJuGuanHu::ShuaXinShuJuKuShu()
{
    QTreeWidget* tree = ui->treeWidget_DB;
    tree->clear();
    tree->setUpdatesEnabled(false);
    const QSqlDatabase db = TFireBirdDataModule::ShiLi()->LianJie();

    // Tables and views, each with its indexes, triggers and columns.
    auto* tables = new QTreeWidgetItem(tree);
    tables->setText(0, QStringLiteral("Table/View-UserDefine"));
    tables->setData(0, Qt::UserRole, QString());
    int tableCount = 0;
    {
        QSqlQuery columns(db);
        columns.setForwardOnly(true);
        QSqlQuery indexes(db);
        indexes.setForwardOnly(true);
        const bool indexesReady = indexes.prepare(QLatin1String(SuoYinSql));
        QSqlQuery triggers(db);
        triggers.setForwardOnly(true);
        const bool triggersReady = triggers.prepare(QLatin1String(ChuFaQiSql));

        QString previous;
        QTreeWidgetItem* table = nullptr;
        if (columns.exec(QLatin1String(LieSql))) {
            while (columns.next()) {
                const QString tableName = wb(columns, "BMC");
                if (!table || tableName != previous) {
                    previous = tableName;
                    table = jieDian(tables, tableName, tableName);
                    ++tableCount;
                    QTreeWidgetItem* indexGroup = jieDian(table, QStringLiteral("Index(s)-UserDefine "));
                    if (indexesReady) {
                        indexes.bindValue(0, tableName.toUpper());
                        if (indexes.exec()) {
                            while (indexes.next())
                                jieDian(indexGroup, QStringLiteral("%1 ( %2 )")
                                                        .arg(wb(indexes, "IDXNAME"), wb(indexes, "IDXSTATUS")));
                        }
                    }
                    QTreeWidgetItem* triggerGroup = jieDian(table, QStringLiteral("Tirgger(s)-UserDefine "));
                    if (triggersReady) {
                        triggers.bindValue(0, tableName.toUpper());
                        if (triggers.exec()) {
                            while (triggers.next())
                                jieDian(triggerGroup,
                                        QStringLiteral("%1 (%2 %3 %4 )")
                                            .arg(wb(triggers, "T_NAME"), wb(triggers, "T_TYPE"),
                                                 wb(triggers, "T_POSITION"), wb(triggers, "T_STATUS")));
                        }
                    }
                }
                const QString column = wb(columns, "LXSMC");
                jieDian(table,
                        QStringLiteral("%1 ( %2 - %3 )").arg(column, wb(columns, "FIELTYPE"), wb(columns, "ALLOWNULLS"))
                            + lieHouZhui(columns),
                        column);
            }
        }
    }
    tables->setText(0, QStringLiteral("Table/View-UserDefine ( %1 )").arg(tableCount));

    // Sequences.
    auto* sequences = new QTreeWidgetItem(tree);
    sequences->setText(0, QStringLiteral("Sequencs(s) "));
    sequences->setData(0, Qt::UserRole, QString());
    int sequenceCount = 0;
    {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        if (q.exec(QLatin1String(XuLieSql))) {
            while (q.next()) {
                const QString name = wb(q, "SEQ_NAME");
                jieDian(sequences,
                        QStringLiteral(" %1 ( Start With %2  Step %3 )")
                            .arg(name)
                            .arg(q.value(QStringLiteral("SEQ_INIVALUE")).toLongLong())
                            .arg(q.value(QStringLiteral("SEQ_STEP")).toLongLong()),
                        name);
                ++sequenceCount;
            }
        }
    }
    sequences->setText(0, QStringLiteral("Sequencs(s) ( %1 )").arg(sequenceCount));

    // Procedures with their parameters, inputs first.
    auto* procedures = new QTreeWidgetItem(tree);
    procedures->setText(0, QStringLiteral("Procedure(s)-UserDefine"));
    procedures->setData(0, Qt::UserRole, QString());
    int procedureCount = 0;
    {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        if (q.exec(QLatin1String(GuoChengSql))) {
            QString previous;
            QTreeWidgetItem* procedure = nullptr;
            while (q.next()) {
                const QString name = wb(q, "PROC_NAME");
                if (!procedure || name != previous) {
                    previous = name;
                    procedure = jieDian(procedures, name, name);
                    ++procedureCount;
                }
                if (!q.value(QStringLiteral("PARA_NAME")).isNull())
                    jieDian(procedure, QStringLiteral("%1 ( %2 )").arg(wb(q, "PARA_NAME"), wb(q, "PARA_TYPE")));
            }
        }
    }
    procedures->setText(0, QStringLiteral("Procedure(s)-UserDefine ( ") + QString::number(procedureCount)
                               + QStringLiteral(" )"));

    // Stored functions.
    auto* functions = new QTreeWidgetItem(tree);
    functions->setText(0, QStringLiteral("Stored Function(s)"));
    functions->setData(0, Qt::UserRole, QString());
    int functionCount = 0;
    {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        if (q.exec(QLatin1String(HanShuSql))) {
            while (q.next()) {
                const QString name = wb(q, "F_NAME");
                jieDian(functions, QStringLiteral("%1 ( %2 )").arg(name, wb(q, "F_STYLE")), name);
                ++functionCount;
            }
        }
    }
    functions->setText(0, QStringLiteral("Stored Function(s) ( %1 )").arg(functionCount));

    tree->resizeColumnToContents(0);
    tree->setUpdatesEnabled(true);
}

void THouTaiShuJuGuanHu::on_treeWidget_DB_itemExpanded(QTreeWidgetItem* /*item*/)
{
    ui->treeWidget_DB->resizeColumnToContents(0);
}

void THouTaiShuJuGuanHu::on_treeWidget_DB_itemCollapsed(QTreeWidgetItem* /*item*/)
{
    ui->treeWidget_DB->resizeColumnToContents(0);
}

void THouTaiShuJuGuanHu::on_treeWidget_DB_itemDoubleClicked(QTreeWidgetItem* item, int /*column*/)
{
    if (!item || !ui->checkBox_DblClick_AutoSelectName->isChecked())
        return;
    const QString name = item->data(0, Qt::UserRole).toString();
    if (!name.isEmpty())
        ui->plainTextEdit_SQL->insertPlainText(name);
}
