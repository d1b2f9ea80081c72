/*
 * Shared helpers of the module's windows. Most take the Database, run one statement through exec
 * or execFlag, and let DbError propagate. Table, column and routine names that end up in the SQL
 * text are checked as identifiers first, and values go as bound parameters. The logo read and the
 * integration call catch failures themselves. SubstituiTexto, RetornaNomeEstacao, the folder
 * helpers and HexParaTexto use no database.
 */
#include "global_library.h"

#include "db_error.h"
#include "prompter.h"
#include "query.h"
#include "sql_text.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSysInfo>

namespace data {

namespace {
Q_LOGGING_CATEGORY(lcPastaLocal, "expedicao.porta")
} // namespace

QString nomeRecursoIntegracao(TRecursoIntegracaoProtheus r)
{
    // Indexed by the enum value, so the entries must keep the enum's order. The integration call
    // below matches the name exactly against nome_recurso.
    static const char *const names[] = {"GRUPO",
                                        "FAMILIA",
                                        "PRODUTO",
                                        "RECEBIMENTOANIMAIS",
                                        "ACERTOPECUARISTA",
                                        "ABATE",
                                        "QUARTEIO",
                                        "DESOSSA",
                                        "RECLASSIFICACAO",
                                        "REPROCESSO",
                                        "INVENTARIO",
                                        "ROMANEIOEXPEDICAO",
                                        "DEVOLUCAOFISICA",
                                        "RECEPCAOPRODUTO"};
    return QString::fromLatin1(names[r]);
}

QString nomeProcessoLog(TLogEtiquetaProcesso p)
{
    // Indexed by the process value in the enum's order; the name becomes the log function's fourth
    // argument.
    static const char *const names[] = {"EXPEDICAO", "RECEPCAO", "DEVOLUCAO"};
    return QString::fromLatin1(names[p]);
}

QDateTime RetornaDataServidor(Database &db)
{
    // the server's clock is compared with the station's: read it as the station's local time
    // (a plain date-time only in the hour that daylight saving skips, which no clock shows)
    const QDateTime plain =
        db.exec(QStringLiteral("SELECT quarn.sysdate() AS \"Data\"")).value(0, 0).toDateTime();
    // The wall-clock fields are kept and read as local time, whatever time spec the conversion
    // gave. In a skipped daylight-saving hour the local value is invalid, so the plain one is
    // returned.
    const QDateTime local(plain.date(), plain.time());
    return local.isValid() ? local : plain;
}

QString RetornaUsuario(Database &db)
{
    return db.exec(QStringLiteral("SELECT quarn.usuario() AS \"USER\"")).value(0, 0).toString();
}

qlonglong RetornaCodigoUsuario(Database &db)
{
    // session_user stays the login role after afterConnect's SET ROLE, so this is the logged-in
    // user's oid, not the application role's.
    return db
        .exec(QStringLiteral("SELECT oid::bigint AS codigo_user FROM pg_roles "
                             "WHERE rolname = session_user"))
        .value(0, 0)
        .toLongLong();
}

int RetornaEmpresa(Database &db)
{
    return db.exec(QStringLiteral("SELECT quarn.pkg_quarn__get_empresa() AS empresa"))
        .value(0, 0)
        .toInt();
}

QString RetornaNomeEmpresa(Database &db, int empresa)
{
    // Zero or a negative company means all companies and sends no statement. An unknown company
    // gives an empty name.
    if (empresa <= 0)
        return QCoreApplication::translate("data::GlobalLibrary", "<Todas>");
    const Result r = db.exec(
        QStringLiteral("SELECT razao_social FROM quarn_fis.empresa WHERE codigo_empresa = $1"),
        {{empresa, FieldType::Integer}});
    return r.rowCount() ? r.value(0, 0).toString().toUpper() : QString();
}

std::optional<QByteArray> RetornaLogotipoEmpresa(Database &db) noexcept
{
    try {
        const Result r =
            db.exec(QStringLiteral("SELECT logotipo FROM quarn_fis.empresa "
                                   "WHERE codigo_empresa = quarn.pkg_quarn__get_empresa()"));
        // A company without a row or with a NULL logo also gives no logo.
        if (r.rowCount() == 0 || r.value(0, 0).isNull())
            return std::nullopt;
        return r.value(0, 0).toByteArray();
    } catch (const std::exception &) {
        return std::nullopt; // no logo is shown; the report goes on without it
    }
}

QVariant RetornaConfiguracao(Database &db, const QString &coluna)
{
    // The column name is written into the SELECT text, so it must pass isIdentifier. Only the
    // first row's value is returned, or a null QVariant when the table is empty.
    if (!isIdentifier(coluna))
        throw AppError(
            QCoreApplication::translate("data::GlobalLibrary", "Configuração inválida: %1")
                .arg(coluna));
    const Result r = db.exec(QStringLiteral("SELECT %1 FROM quarn.config_quarn").arg(coluna));
    return r.rowCount() ? r.value(0, 0) : QVariant();
}

QVariant RetornaValorCampo(Database &db, const QString &tabela, const QString &campo,
                           const QString &campoChave, const QString &valorChave,
                           const QString &condicao)
{
    // table and columns are written into the statement: they must be names, never SQL (the
    // condition is the calling window's own text; the key is a value)
    if (!isQualifiedIdentifier(tabela) || !isIdentifier(campo) || !isIdentifier(campoChave))
        throw AppError(QCoreApplication::translate("data::GlobalLibrary",
                                                   "Tabela ou campo inválido: %1.%2 (%3)")
                           .arg(tabela, campo, campoChave));
    // With ("s.t", "nome", "id", "42") this gives SELECT nome FROM s.t WHERE id = $1. The "42" is
    // bound as untyped text, so the server reads it in the key column's type.
    QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = $1").arg(campo, tabela, campoChave);
    if (!condicao.isEmpty())
        sql += QStringLiteral("\nAND (%1)").arg(condicao);
    const Result r = db.exec(sql, {{valorChave, FieldType::Auto}});
    return r.rowCount() ? r.value(0, 0) : QVariant();
}

double ProximoSequencial(Database &db, const QString &sequencia)
{
    // The text-to-regclass cast resolves the name like a table name in SQL: through the search
    // path, and with case folding unless quoted.
    const QString nome = sequencia.trimmed();
    try {
        return db
            .exec(QStringLiteral("SELECT nextval($1::text::regclass) AS sequencial"),
                  {{nome, FieldType::String}})
            .value(0, 0)
            .toDouble();
    } catch (const DbError &e) {
        // only a missing sequence is said to be missing; any other failure (rights, a lost
        // connection, a name that is not a sequence) is reported as it is
        if (e.is(sqlstate::UndefinedTable))
            throw AppError(
                QCoreApplication::translate("data::GlobalLibrary", "Sequence %1 não existe!")
                    .arg(nome));
        // A bare throw rethrows the DbError itself, keeping its SQLSTATE and tag.
        throw;
    }
}

void LimpaClausulaIn(Database &db, int chave)
{
    // Empties the staging rows of one key, which InsereClausulaIn fills with one value per row.
    db.exec(QStringLiteral("DELETE FROM quarn.clausula_in WHERE chave = $1"),
            {{chave, FieldType::Integer}});
}

void InsereClausulaIn(Database &db, int chave, const QVariant &valor)
{
    QString coluna;
    QVariant dados;
    // Each value becomes text in the column for its kind. The column name comes only from this
    // switch, so the formatted INSERT can name nothing else.
    switch (valor.metaType().id()) {
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::UChar:
    case QMetaType::SChar:
    case QMetaType::Float:
    case QMetaType::Double:
        coluna = QStringLiteral("NUMERO");
        // Shortest round-trip text: 3 gives "3", and 2.5 gives "2.5".
        dados = QString::number(valor.toDouble(), 'g', QLocale::FloatingPointShortest);
        break;
    case QMetaType::QDate:
        coluna = QStringLiteral("DATA");
        dados = valor.toDate().toString(QStringLiteral("dd/MM/yyyy"));
        break;
    case QMetaType::QDateTime:
        coluna = QStringLiteral("DATA");
        // The time of day is dropped; only the date is staged.
        dados = valor.toDateTime().date().toString(QStringLiteral("dd/MM/yyyy"));
        break;
    case QMetaType::QString:
    case QMetaType::QByteArray:
    case QMetaType::Char:
    case QMetaType::QChar:
        coluna = QStringLiteral("CARACTER");
        dados = valor.toString();
        break;
    // An empty QVariant, a bool or any other type not listed is refused.
    default:
        throw AppError(
            QCoreApplication::translate("data::GlobalLibrary", "Tipo de dado inválido!"));
    }
    // The QString bound as Auto goes untyped, so the server converts it to the chosen column's
    // type.
    db.exec(QStringLiteral("INSERT INTO QUARN.CLAUSULA_IN ( CHAVE , %1 ) VALUES ( $1 , $2 )")
                .arg(coluna),
            {{chave, FieldType::Integer}, {dados, FieldType::Auto}});
}

int EntidadeAtiva(Database &db, qlonglong idEntidade)
{
    const Result r =
        db.exec(QStringLiteral("SELECT ativa FROM quarn_ven.entidade WHERE id_entidade = $1"),
                {{idEntidade, FieldType::Integer}});
    // 0 when there is no such entity.
    return r.rowCount() ? r.value(0, 0).toInt() : 0;
}

void AtualizaDataUtilizacaoLayout(Database &db, qlonglong idLayoutExp)
{
    db.execNamed(
        QStringLiteral("CALL quarn_ven.pkg_layout_exp__setar_data_utilizacao(:id_layout_exp)"),
        {{QStringLiteral("id_layout_exp"), idLayoutExp}});
}

// Returns an empty string when the weighing can be used, or else the problems found. Each problem
// ends in CRLF except the category one. A missing or too old weighing returns at once, and so does
// one tied to another load, together with what was collected so far.
QString ValidaPesagem(Database &db, qlonglong romaneio, qlonglong idPesagem)
{
    static const QString crlf = QStringLiteral("\r\n");
    QString problemas;
    const Result existe =
        db.exec(QStringLiteral("SELECT id_pesagem FROM quarn_pec.pesagem WHERE id_pesagem = $1"),
                {{idPesagem, FieldType::Integer}});
    if (existe.rowCount() == 0)
        return QCoreApplication::translate("data::GlobalLibrary",
                                           "A Pesagem informada não está cadastrada!") +
               crlf;

    // a weighing of today counts whatever its time of day
    const Result p = db.exec(
        QStringLiteral(
            "SELECT COALESCE(p.tara, 0) AS tara, COALESCE(p.cancelado, 0) AS cancelado, "
            "       c.confere_faturamento, p.peso_bruto, v.desabilitar_pesagem_balancao, "
            "       v.permite_pesagem_mult_romaneio "
            "  FROM quarn_pec.pesagem p "
            "  JOIN quarn_pec.categoria_pesagem c ON c.id_categoria_pesagem = "
            "p.id_categoria_pesagem "
            "  JOIN quarn_ven.parametros v ON v.codigo_empresa = p.codigo_empresa "
            " WHERE p.data_criacao >= date_trunc('day', quarn.sysdate()) - interval '3 days' "
            "   AND p.data_criacao < date_trunc('day', quarn.sysdate()) + interval '1 day' "
            "   AND p.id_pesagem = $1"),
        {{idPesagem, FieldType::Integer}});
    // The window runs from midnight three days before the server's today to the end of today. On
    // the 10th, weighings from the 7th at 00:00 onwards qualify.
    if (p.rowCount() == 0)
        return QCoreApplication::translate("data::GlobalLibrary",
                                           "A Pesagem informada foi criada a mais de 3 dias e não "
                                           "pode ser utilizada! Efetue uma nova pesagem!") +
               crlf;

    // Cancellation does not stop the checks; its message stays in front of the later ones.
    if (p.value(0, QStringLiteral("cancelado")).toInt() == 1)
        problemas +=
            QCoreApplication::translate("data::GlobalLibrary", "Esta Pesagem está cancelada!") +
            crlf;

    // Checked only when the company's parameters forbid sharing a weighing. No conflict is
    // reported when a load whose master is this one uses the weighing, or when this load's master
    // uses it. Otherwise the lowest other load number is named.
    if (p.value(0, QStringLiteral("permite_pesagem_mult_romaneio")).toInt() == 0) {
        const Result outro = db.exec(
            QStringLiteral(
                "SELECT r.sequencial_romaneio FROM quarn_ven.romaneio r "
                " WHERE r.id_pesagem = $1 AND r.sequencial_romaneio <> $2 "
                // a master and its child loads may share one weighing
                "   AND NOT EXISTS (SELECT 1 FROM quarn_ven.romaneio c "
                "                    WHERE c.id_pesagem = $1 AND c.sequencial_romaneio_mestre = "
                "$2) "
                "   AND NOT EXISTS (SELECT 1 FROM quarn_ven.romaneio g "
                "                     JOIN quarn_ven.romaneio h "
                "                       ON h.sequencial_romaneio = g.sequencial_romaneio_mestre "
                "                    WHERE g.sequencial_romaneio = $2 AND h.id_pesagem = $1) "
                " ORDER BY r.sequencial_romaneio LIMIT 1"),
            {{idPesagem, FieldType::Integer}, {romaneio, FieldType::Integer}});
        if (outro.rowCount() > 0)
            return problemas +
                   QCoreApplication::translate("data::GlobalLibrary",
                                               "A Pesagem informada já está relacionada ao "
                                               "Romaneio: %1. Verifique!")
                       .arg(outro.value(0, 0).toString()) +
                   crlf;
    }
    // A NULL tare reads as 0 through COALESCE and counts as not informed.
    if (p.value(0, QStringLiteral("tara")).toDouble() == 0)
        problemas += QCoreApplication::translate("data::GlobalLibrary",
                                                 "Esta Pesagem não possui a tara informada!") +
                     crlf;
    // The message applies only when both flags are zero, and it has no trailing CRLF.
    if (p.value(0, QStringLiteral("confere_faturamento")).toInt() == 0 &&
        p.value(0, QStringLiteral("desabilitar_pesagem_balancao")).toInt() == 0)
        problemas += QCoreApplication::translate(
            "data::GlobalLibrary", "A categoria desta Pesagem não está configurada para estar "
                                   "disponível no Fechamento de Expedição! Verifique!");
    return problemas;
}

bool PossuiIntegracaoProtheus(Database &db)
{
    // EXISTS always returns one row, so the flag is the answer itself.
    return db.execFlag(QStringLiteral("SELECT EXISTS (SELECT 1 FROM quarn_mat.integracao_api "
                                      "WHERE upper(nome) LIKE '%PROTHEUS%' AND url IS NOT NULL)"));
}

bool PossuiRecursoIntegracao(Database &db, const QString &api, const QString &recurso)
{
    // $1 is the resource, matched whole, and $2 is the API name, matched as a substring, both
    // ignoring case. The bound values come in that order, not in the order of the parameters.
    return db.execFlag(
        QStringLiteral(
            "SELECT EXISTS (SELECT 1 FROM quarn_mat.integracao_api a "
            "  JOIN quarn_mat.integracao_recurso r ON r.id_integracao_api = a.id_integracao_api "
            " WHERE upper(r.nome_recurso) = upper($1) "
            "   AND strpos(upper(a.nome), upper($2)) > 0 AND a.url IS NOT NULL)"),
        {{recurso, FieldType::String}, {api, FieldType::String}});
}

// Finds the routine that the integration table names for the resource, checks it, and calls it
// with the key and the operation letter, plus the complement for reclassification only. Every
// failure, the function's own checks included, is shown as an information message and returns
// false.
bool ExecutaRecursoIntegracaoProtheus(Database &db, Prompter &prompter,
                                      TRecursoIntegracaoProtheus recurso, const QString &chave,
                                      int operacao, const QString &complemento)
{
    const QString nome = nomeRecursoIntegracao(recurso);
    try {
        const Result r = db.exec(
            QStringLiteral(
                "SELECT ir.stored_procedure FROM quarn_mat.integracao_recurso ir "
                "  JOIN quarn_mat.integracao_api ia ON ia.id_integracao_api = ir.id_integracao_api "
                " WHERE ir.nome_recurso = $1 AND upper(ia.nome) LIKE '%PROTHEUS%' "
                "   AND ia.url IS NOT NULL"),
            {{nome, FieldType::String}});
        if (r.rowCount() == 0) {
            prompter.message(MessageKind::Information,
                             QCoreApplication::translate("data::GlobalLibrary",
                                                         "Recurso (%1) não lozalizado no Console "
                                                         "de Integração. Por favor verifique.")
                                 .arg(nome),
                             {AnswerOk});
            return false;
        }
        // The routine is named by a table row: accept only owner.routine (or the suite's
        // owner.package.routine, which lives here as owner.package__routine) naming a routine
        // that exists, and pass the values as parameters.
        const QStringList parts = r.value(0, 0).toString().trimmed().split(u'.');
        // "OWNER.PKG.SEND" becomes schema owner and routine pkg__send, while "owner.send" keeps
        // its two parts. One part or four parts are refused.
        bool valid = parts.size() == 2 || parts.size() == 3;
        for (const QString &p : parts)
            valid = valid && isIdentifier(p);
        if (!valid)
            throw AppError(QCoreApplication::translate("data::GlobalLibrary",
                                                       "Procedimento de integração inválido: %1")
                               .arg(r.value(0, 0).toString()));
        // The names are lower-cased because the call below quotes them, and quoted names must
        // match the catalog exactly.
        const QString schema = parts[0].toLower();
        const QString routine = parts.size() == 3
                                    ? parts[1].toLower() + QStringLiteral("__") + parts[2].toLower()
                                    : parts[1].toLower();
        const bool withComplement = recurso == riRECLASSIFICACAO;
        const int args = withComplement ? 3 : 2;
        // The routine must exist with exactly 3 arguments for reclassification and 2 otherwise.
        // Its prokind tells a procedure from a function.
        const Result found = db.exec(
            QStringLiteral(
                "SELECT p.prokind FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace "
                " WHERE n.nspname = $1 AND p.proname = $2 AND p.pronargs = $3"),
            {{schema, FieldType::String},
             {routine, FieldType::String},
             {args, FieldType::Integer}});
        if (found.rowCount() == 0)
            throw AppError(
                QCoreApplication::translate("data::GlobalLibrary",
                                            "Procedimento de integração %1.%2 não existe.")
                    .arg(schema, routine));
        // Operations 0, 1 and 2 send I, U and D; any other number sends an empty string.
        static const char letters[] = {'I', 'U', 'D'};
        const QString operacaoLetra =
            (operacao >= 0 && operacao <= 2) ? QString(QChar(letters[operacao])) : QString();
        std::vector<BoundValue> values{{chave, FieldType::String},
                                       {operacaoLetra, FieldType::String}};
        if (withComplement)
            values.push_back({complemento, FieldType::String});
        // A procedure ('p') is run with CALL and anything else with SELECT. Every value is passed
        // as $n::text.
        QString call = found.value(0, 0).toString() == QLatin1String("p")
                           ? QStringLiteral("CALL ")
                           : QStringLiteral("SELECT ");
        call +=
            QStringLiteral("\"%1\".\"%2\"($1::text, $2::text%3)")
                .arg(schema, routine, withComplement ? QStringLiteral(", $3::text") : QString());
        db.exec(call, values);
        return true;
    } catch (const std::exception &e) {
        prompter.message(MessageKind::Information, exceptionText(e), {AnswerOk});
        return false;
    }
}

// Because it ends with commitPoint, calling this inside an open transaction ends that transaction
// too.
void GravaLogLeituraEtiqueta(Database &db, const QString &chave, const QString &etiqueta,
                             const QString &terminal, TLogEtiquetaProcesso processo)
{
    // written by the database, in the session's user's name at the server's clock
    db.exec(QStringLiteral("SELECT quarn.grava_log_leitura_etiqueta($1, $2, $3, $4)"),
            {{terminal, FieldType::String},
             {etiqueta, FieldType::String},
             {chave, FieldType::String},
             {nomeProcessoLog(processo), FieldType::String}});
    // the suite's block commits by itself
    db.commitPoint();
}

// True only for a record being edited or inserted with at least one field changed. A null or
// inactive dataset, an empty one not inserting, one in Browse, or an insert with no field touched
// all give false.
bool RegistroAlterado(const Query *q)
{
    if (!q || !q->active() || (q->isEmpty() && q->state() != Query::State::Insert))
        return false;
    if (q->state() == Query::State::Browse)
        return false;
    for (int i = 0; i < q->fieldCount(); ++i)
        if (q->currentFieldModified(i))
            return true;
    return false;
}

QString SubstituiTexto(const QString &texto, const QString &padrao, const QString &novo)
{
    // An empty pattern would match at the same position for ever, so the text comes back
    // unchanged.
    if (padrao.isEmpty())
        return texto;
    QString out;
    qsizetype from = 0;
    for (;;) {
        const qsizetype at = texto.indexOf(padrao, from, Qt::CaseSensitive);
        if (at < 0) {
            out += QStringView(texto).mid(from);
            return out;
        }
        out += QStringView(texto).mid(from, at - from);
        out += novo;
        // The search resumes after each match, so matches never overlap and inserted text is not
        // searched again: "aaa" with "aa" replaced by "b" gives "ba".
        from = at + padrao.size();
    }
}

void SubstituiTextoSQL(Query &q, const QString &padrao, const QString &novo)
{
    // Replacement runs line by line, so a pattern that spans a line break is not found. The lines
    // are joined back with \n.
    QStringList lines = q.sql();
    for (QString &line : lines)
        line = SubstituiTexto(line, padrao, novo);
    q.setSql(lines.join(u'\n'));
}

QString RetornaNomeEstacao()
{
    // The session's client name is used when it passes the checks. When it is empty, one of the
    // two listed values, under 4 characters, or holds a rejected character, the host name cut to
    // 15 characters is used instead; either way the result is upper-cased.
    const QString cliente = qEnvironmentVariable("ClientName").trimmed();
    QString nome = cliente;
    if (cliente.isEmpty() || cliente == QLatin1String("Console") ||
        cliente == QLatin1String("MS Sans Serif") || cliente.size() < 4 || cliente.contains(u'?') ||
        cliente.contains(QChar(0x00FF)))
        nome = QSysInfo::machineHostName().left(15);
    return nome.toUpper();
}

QString RetornaPastaTemporaria()
{
    // Always ends in a separator, written in the platform's native form.
    return QDir::toNativeSeparators(QDir::tempPath() + u'/');
}

QString RetornaPastaLocal()
{
    // The base is the generic config folder, or the temp folder when none is found; the expedicao
    // subfolder is created if missing.
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (base.isEmpty())
        base = QDir::tempPath();
    const QString pasta = base + QStringLiteral("/expedicao/");
    // A folder that cannot be created is only logged. The path is still returned, with forward
    // slashes and a trailing one.
    if (!QDir().mkpath(pasta))
        qCWarning(lcPastaLocal) << "cannot create the settings folder" << pasta;
    return pasta;
}

QString HexParaTexto(const QString &hex)
{
    const QByteArray bytes = QByteArray::fromHex(hex.toLatin1());
    QString out;
    // Each pair of bytes is one UTF-16 unit, low byte first: "41004200" gives "AB". An odd last
    // byte is ignored.
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
        out += QChar(ushort(uchar(bytes[i]) | (uchar(bytes[i + 1]) << 8)));
    return out;
}

} // namespace data
