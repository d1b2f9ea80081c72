// Template layouts: a label program in the printer's language with placeholders, filled once
// per row of the layout's data statement and sent to the label printer.

#include "etiqueta_zpl.h"

#include "db_error.h"
#include "global_library.h"
#include "porta_impressora.h"
#include "sql_text.h"

#include <QCoreApplication>
#include <QLocale>

namespace impressao {

namespace {

// Gives the helpers of this anonymous namespace a tr() under the impressao::EtiquetaZPL context,
// so their messages are translated together with that class's strings.
struct Textos
{
    Q_DECLARE_TR_FUNCTIONS(impressao::EtiquetaZPL)
};

// A placeholder found in the template and what replaces it.
struct Marcador
{
    qsizetype inicio = 0; // "<<"
    qsizetype fim = 0;    // one past ">>"
    // The text that replaces the placeholder. For a UNICODE placeholder it is already decoded, so
    // the writing pass copies or escapes it as it is.
    QString valor;
    // The text between "<<" and ">>" as the template writes it, including any "UNICODE " prefix;
    // it is shown only in the error for a command character outside a field.
    QString nome;
};

// The data of one field of the label: from after "^FD" (or "^FV") to the next command.
struct Campo
{
    qsizetype comando = 0; // where "^FD" starts
    qsizetype inicio = 0;  // the data's first character
    qsizetype fim = 0;     // the command that ends it (or the end of the template)
    bool temFH = false;    // the field already reads hexadecimal escapes
    // The character that ^FH makes the field read as the start of an escape. It is underscore
    // unless the template's ^FH names another one.
    QChar indicador = u'_';
    // Set when a value placed in this field holds ^ or ~ and the field has no ^FH. The writing
    // pass then puts "^FH_" before the field's command.
    bool insereFH = false;
};

// Compares the three characters at i with cmd, ignoring case. mid clips at the end of the text, so
// near the end the shorter slice never matches.
bool comandoEm(const QString &t, qsizetype i, const char *cmd)
{
    return t.mid(i, 3).compare(QLatin1String(cmd), Qt::CaseInsensitive) == 0;
}

// Encodes c as UTF-8 and writes each byte as the indicator plus two upper-case hex digits. For
// example, '^' with '_' gives "_5E", and a character of two UTF-8 bytes gives two such groups.
QString hexa(QChar c, QChar indicador)
{
    QString out;
    for (const char b : QString(c).toUtf8())
        out +=
            indicador + QStringLiteral("%1").arg(uint(uchar(b)), 2, 16, QLatin1Char('0')).toUpper();
    return out;
}

bool temComando(const QString &v)
{
    return v.contains(u'^') || v.contains(u'~');
}

// The enumerator's underlying number, which the parameter error message shows as the type.
int ordinal(data::FieldType t)
{
    return int(t);
}

// Whether a value can go as a parameter of that type.
bool convertivel(const QVariant &v, data::FieldType t)
{
    // A null or invalid value is bound as null, so it is accepted for any type.
    if (v.isNull() || !v.isValid())
        return true;
    bool ok = true;
    switch (t) {
    case data::FieldType::Integer:
        // A value that does not read as an integer is still accepted when it reads as a whole
        // double. For example, "12.0" passes and "12.5" fails.
        v.toLongLong(&ok);
        if (!ok) {
            const double d = v.toDouble(&ok);
            ok = ok && d == double(qlonglong(d));
        }
        return ok;
    case data::FieldType::Float:
        v.toDouble(&ok);
        return ok;
    case data::FieldType::Date:
    case data::FieldType::DateTime:
        // Accepts a value that converts to either a date-time or a date, for both date types.
        return v.toDateTime().isValid() || v.toDate().isValid();
    // The other types are not checked here, so any value goes on to binding.
    default:
        return true;
    }
}

} // namespace

// Only a layout marked NOVO_LAYOUT = 1 is found. Any other id returns no row, which
// PreencherEtiquetas reports as "não localizado".
const char *const kSqlLayoutModelo =
    R"(SELECT /*PRG #7843*/ SQL, LAYOUT_ETIQUETA, LAYOUT_ETIQUETA_300DPI, LAYOUT_ETIQUETA_600DPI
  FROM QUARN_VEN.LAYOUT_EXP
 WHERE ID_LAYOUT_EXP = :ID_LAYOUT_EXP AND NOVO_LAYOUT = 1)";

// Matches the station name without regard to case, within the session's company only.
const char *const kSqlResolucaoEstacao =
    R"(SELECT /*PRG #7843*/ RESOLUCAO_IMPRESSORA_ZEBRA FROM QUARN_PCP.PARAMETRO_BALANCA
 WHERE CODIGO_EMPRESA = QUARN.PKG_QUARN__GET_EMPRESA() AND UPPER(ESTACAO) = UPPER(:ESTACAO))";

QString resolucaoEstacao(const data::Result &r)
{
    // Only the first column of the first row is read, with its spaces trimmed. Extra rows are
    // ignored.
    const QString resolucao = r.rowCount() ? r.value(0, 0).toString().trimmed() : QString();
    // a station without a row, or whose row says nothing, has the common 203 dpi printer
    return resolucao.isEmpty() ? QStringLiteral("1") : resolucao;
}

// Float uses 'g' with 15 significant digits, then swaps '.' for the locale's separator. For
// example, 1234.5 prints "1234,5" under a comma locale, and 0.1 prints "0.1" rather than its
// binary expansion.
QString textoCampo(const QVariant &valor, data::FieldType tipo)
{
    if (valor.isNull() || !valor.isValid())
        return {};
    switch (tipo) {
    case data::FieldType::Integer:
        return QString::number(valor.toLongLong());
    case data::FieldType::Float: {
        QString s = QString::number(valor.toDouble(), 'g', 15);
        return s.replace(u'.', QLocale().decimalPoint());
    }
    case data::FieldType::Date:
        return valor.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case data::FieldType::DateTime: {
        const QDateTime dt = valor.toDateTime();
        return dt.time() == QTime(0, 0) ? dt.toString(QStringLiteral("dd/MM/yyyy"))
                                        : dt.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    }
    case data::FieldType::Boolean:
        return valor.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    default:
        return valor.toString();
    }
}

EtiquetaPreenchida preencheModelo(const QString &modelo, const QStringList &colunas,
                                  const QStringList &valores)
{
    EtiquetaPreenchida out;
    // A column takes part when the template names it in its exact case; then every
    // occurrence of its placeholder is replaced, whatever its case. The template is read
    // once, so a value that looks like a placeholder is printed as it is.
    auto coluna = [&](const QString &nome, bool unicode) -> int {
        // The first column equal to the name without regard to case decides the result. If the
        // template lacks that column's exact-case form, -1 is returned, and a later column that
        // differs only in case is never tried.
        for (int c = 0; c < colunas.size(); ++c) {
            if (colunas[c].compare(nome, Qt::CaseInsensitive) != 0)
                continue;
            const QString exato = unicode ? QStringLiteral("<<UNICODE %1>>").arg(colunas[c])
                                          : QStringLiteral("<<%1>>").arg(colunas[c]);
            return modelo.contains(exato, Qt::CaseSensitive) ? c : -1;
        }
        return -1;
    };
    // Kept in template order and never overlapping. The writing pass walks them with a single
    // index and depends on that order.
    std::vector<Marcador> marcadores;
    for (qsizetype i = modelo.indexOf(QLatin1String("<<")); i >= 0;) {
        const qsizetype j = modelo.indexOf(QLatin1String(">>"), i + 2);
        // With no ">>" left, the rest of the template is copied unchanged.
        if (j < 0)
            break;
        // The last "<<" before the ">>" starts the placeholder. So in "<<a <<B>>" only "<<B>>" is
        // a placeholder, and "<<a " stays text.
        const qsizetype k = modelo.lastIndexOf(QLatin1String("<<"), j - 1);
        const QString nome = modelo.mid(k + 2, j - k - 2);
        Marcador m{k, j + 2, {}, nome};
        const QString prefixo = QStringLiteral("UNICODE ");
        int c = -1;
        bool unicode = false;
        // For "<<UNICODE X>>" the column X is tried first. If that fails, the whole name, prefix
        // included, is tried as an ordinary column.
        if (nome.startsWith(prefixo, Qt::CaseInsensitive)) {
            c = coluna(nome.mid(prefixo.size()), true);
            unicode = c >= 0;
        }
        if (c < 0)
            c = coluna(nome, false);
        if (c >= 0) {
            // A column index past the row's values fills the placeholder with empty text.
            const QString v = c < valores.size() ? valores[c] : QString();
            m.valor = unicode ? data::HexParaTexto(v) : v;
            out.unicode = out.unicode || unicode;
            // A placeholder with no matching column is not recorded. It is copied into the label
            // as written, and its characters can end a field.
            marcadores.push_back(m);
        }
        // The search resumes after the ">>", which keeps the placeholders from overlapping.
        i = modelo.indexOf(QLatin1String("<<"), j + 2);
    }

    // the fields' data in the template: a command character inside a placeholder's value
    // must not end the field
    auto dentroDeMarcador = [&](qsizetype pos) {
        for (const Marcador &m : marcadores)
            if (pos >= m.inicio && pos < m.fim)
                return true;
        return false;
    };
    std::vector<Campo> campos;
    qsizetype inicioDoCampo = 0; // after the previous field's end: where its ^FH would be
    for (qsizetype i = 0; i < modelo.size(); ++i) {
        // Characters inside a recorded placeholder are never read as commands, not even a "^FS"
        // written in its name.
        if (dentroDeMarcador(i))
            continue;
        // ^FS or ^XA moves the ^FH search window forward, so a ^FH that belongs to an earlier
        // field is never credited to this one.
        if (comandoEm(modelo, i, "^FS") || comandoEm(modelo, i, "^XA"))
            inicioDoCampo = i + 3;
        if (!comandoEm(modelo, i, "^FD") && !comandoEm(modelo, i, "^FV"))
            continue;
        Campo f;
        f.comando = i;
        f.inicio = i + 3;
        f.fim = modelo.size();
        for (qsizetype j = f.inicio; j < modelo.size(); ++j)
            if (!dentroDeMarcador(j) && (modelo[j] == u'^' || modelo[j] == u'~')) {
                f.fim = j;
                break;
            }
        // Looks for the last ^FH between the previous ^FS/^XA and this field's command. For
        // example, "^FO10,10^FH#^FDx" gives temFH with '#' as the indicator.
        const qsizetype fh = modelo.mid(inicioDoCampo, i - inicioDoCampo)
                                 .lastIndexOf(QLatin1String("^FH"), -1, Qt::CaseInsensitive);
        if (fh >= 0) {
            f.temFH = true;
            const qsizetype pos = inicioDoCampo + fh + 3;
            // The character after ^FH counts as the indicator only if it lies before the ^FD, is
            // printable, and is not ^ or ~. So "^FH^FD" keeps '_'.
            if (pos < i && modelo[pos] != u'^' && modelo[pos] != u'~' && modelo[pos].unicode() > 32)
                f.indicador = modelo[pos];
        }
        campos.push_back(f);
        // The scan resumes at the field's end, and the loop's ++i lands on the character that
        // ended it. The field's data, placeholders included, is not rescanned.
        i = f.fim - 1;
    }
    // The field whose data contains the placeholder's "<<". It is null when the placeholder lies
    // outside any field's data.
    auto campoDe = [&](const Marcador &m) -> Campo * {
        for (Campo &f : campos)
            if (m.inicio >= f.inicio && m.inicio < f.fim)
                return &f;
        return nullptr;
    };
    // Errors are raised here, before any text is built. A refused value therefore yields no
    // partial label.
    for (const Marcador &m : marcadores) {
        Campo *f = campoDe(m);
        if (!f) {
            if (temComando(m.valor))
                throw data::AppError(
                    Textos::tr("O valor de <<%1>> contém caracteres de comando da impressora "
                               "(^ ou ~) e está fora do texto de um campo da etiqueta: a etiqueta "
                               "não foi impressa.")
                        .arg(m.nome));
            continue;
        }
        if (!f->temFH && temComando(m.valor))
            f->insereFH = true;
    }
    auto escapa = [](const Campo *f) { return f && (f->temFH || f->insereFH); };

    QString texto;
    texto.reserve(modelo.size() + 64);
    // The index of the next placeholder to write. It advances only when the writing position
    // reaches that placeholder's start.
    size_t proximo = 0;
    for (qsizetype i = 0; i < modelo.size();) {
        if (proximo < marcadores.size() && marcadores[proximo].inicio == i) {
            const Marcador &m = marcadores[proximo++];
            const Campo *f = campoDe(m);
            if (escapa(f)) {
                // The indicator itself is escaped as well, so a literal '_' in a value under
                // "^FH_" prints as '_' instead of starting an escape.
                for (const QChar c : m.valor)
                    texto += (c == u'^' || c == u'~' || c == f->indicador) ? hexa(c, f->indicador)
                                                                           : QString(c);
            } else {
                // Outside an escaping field the value is copied raw. The earlier pass has ensured
                // it holds no ^ or ~ there.
                texto += m.valor;
            }
            i = m.fim;
            continue;
        }
        // Found at the field's own ^FD/^FV position, so "^FH_" is written just before that
        // command.
        const Campo *f = nullptr;
        for (const Campo &c : campos)
            if (c.comando == i && c.insereFH)
                f = &c;
        if (f)
            texto += QStringLiteral("^FH_");
        // the template's own text of a field that now reads escapes keeps its underscores
        bool dentroInserido = false;
        // A template character that belongs to an unrecorded placeholder inside such a field is
        // escaped the same way.
        for (const Campo &c : campos)
            if (c.insereFH && i >= c.inicio && i < c.fim)
                dentroInserido = true;
        if (dentroInserido && modelo[i] == u'_')
            texto += QStringLiteral("_5F");
        else
            texto += modelo[i];
        ++i;
    }
    out.texto = texto;
    return out;
}

// A linear search that returns the first item with a matching name. A later duplicate is never
// used.
const TParametrosEtiqueta *TParametrosEtiquetaList::GetParam(const QString &nome) const
{
    for (const TParametrosEtiqueta &p : m_itens)
        if (p.nome.compare(nome, Qt::CaseInsensitive) == 0)
            return &p;
    return nullptr;
}

data::Result TParametrosEtiquetaList::abreDados(data::Database &db, const QString &sql,
                                                qlonglong idLayout, bool exigeTodos) const
{
    // rewriteParams gives the rewritten text and the parameter names in statement order. The
    // values are pushed in that same order, so each bound value lines up with its name.
    const data::PreparedText p = data::rewriteParams(sql);
    std::vector<data::BoundValue> valores;
    for (const QString &nome : p.names) {
        const TParametrosEtiqueta *e = GetParam(nome);
        if (!e) {
            if (exigeTodos)
                throw data::AppError(Textos::tr("Parâmetro (%1) informado no SQL do Layout de "
                                                "Etiqueta (%2) não previsto na Rotina de Impressão")
                                         .arg(nome.toUpper())
                                         .arg(idLayout));
            // When not every parameter is required, an unknown parameter still gets a slot, a
            // default BoundValue, to keep the positions aligned.
            valores.push_back({});
            continue;
        }
        // Checked before anything runs, so a bad value stops the call with its name, value and
        // type number.
        if (!convertivel(e->valor, e->tipoDados))
            throw data::AppError(
                Textos::tr("Atenção Problemas no parâmetro %1 com valor %2 e tipo de "
                           "dados %3")
                    .arg(e->nome, e->valor.toString())
                    .arg(ordinal(e->tipoDados)));
        valores.push_back({e->valor, e->tipoDados});
    }
    // the statement is the layout's, from the database: it runs because printing it is the
    // job, but it may only read, for a limited time, with its values bound
    return db.execReadOnly(QString::fromUtf8(p.text), valores);
}

std::vector<EtiquetaPreenchida>
TParametrosEtiquetaList::PreencherEtiquetas(data::Database &db, const QString &sqlDados,
                                            const QString &resolucaoPedida,
                                            qlonglong idLayout) const
{
    const QVariantMap id{{QStringLiteral("ID_LAYOUT_EXP"), idLayout},
                         {QStringLiteral("ESTACAO"), data::RetornaNomeEstacao()}};
    // The layout query always runs. The station's resolution is added as a second statement only
    // when no resolution is given, so r[1] exists only in that case, and only then is it read.
    std::vector<data::Statement> consultas{
        data::namedStatement(QString::fromUtf8(kSqlLayoutModelo), id)};
    if (resolucaoPedida.trimmed().isEmpty())
        consultas.push_back(data::namedStatement(QString::fromUtf8(kSqlResolucaoEstacao), id));
    const auto r = db.execBatch(consultas);
    const QString resolucao =
        resolucaoPedida.trimmed().isEmpty() ? resolucaoEstacao(r[1]) : resolucaoPedida.trimmed();
    // Checked after the batch, so a missing layout is reported even when the resolution query
    // succeeded.
    if (r[0].rowCount() == 0)
        throw data::AppError(
            Textos::tr("Layout Etiqueta (%1) não localizado. Por favor verifique.").arg(idLayout));
    return PreencherEtiquetasDoLayout(db, r[0].rowMap(), resolucao, sqlDados, idLayout);
}

std::vector<EtiquetaPreenchida> TParametrosEtiquetaList::PreencherEtiquetasDoLayout(
    data::Database &db, const QVariantMap &layout, const QString &resolucao,
    const QString &sqlDados, qlonglong idLayout) const
{
    const QString sqlLayout = layout.value(QStringLiteral("SQL")).toString();
    // The layout's SQL must be filled even when sqlDados replaces it.
    if (sqlLayout.trimmed().isEmpty())
        throw data::AppError(
            Textos::tr("O campo Comando SQL do Layout Etiqueta (%1) está vazio. Por "
                       "favor verifique.")
                .arg(idLayout));
    QString modelo;
    // Maps each resolution code to its template column and to the dpi the error message shows.
    const struct
    {
        const char *resolucao, *coluna, *dpi;
    } resolucoes[] = {{"1", "LAYOUT_ETIQUETA", "203"},
                      {"2", "LAYOUT_ETIQUETA_300DPI", "300"},
                      {"3", "LAYOUT_ETIQUETA_600DPI", "600"}};
    for (const auto &res : resolucoes) {
        // Compared exactly: this function does not trim the resolution, so " 1" matches no entry.
        if (resolucao != QLatin1String(res.resolucao))
            continue;
        modelo = layout.value(QLatin1String(res.coluna)).toString();
        if (modelo.trimmed().isEmpty())
            throw data::AppError(
                Textos::tr("O campo Código ZPL %1 dpi do Layout Etiqueta (%2) está "
                           "vazio. Por favor verifique.")
                    .arg(QLatin1String(res.dpi))
                    .arg(idLayout));
    }
    // any other resolution has no template: its labels are empty and nothing is sent

    const QString sql = sqlDados.trimmed().isEmpty() ? sqlLayout : sqlDados;
    const data::Result dados = abreDados(db, sql, idLayout, true);
    QStringList colunas;
    // Upper-cased so the names match the placeholders' exact-case test in preencheModelo.
    for (const QString &c : dados.columnNames())
        colunas.append(c.toUpper());
    std::vector<EtiquetaPreenchida> etiquetas;
    // One label per data row. With no rows the result is empty and nothing is sent.
    for (int row = 0; row < dados.rowCount(); ++row) {
        QStringList valores;
        for (int c = 0; c < dados.columnCount(); ++c)
            valores.append(textoCampo(dados.value(row, c), dados.columnType(c)));
        etiquetas.push_back(preencheModelo(modelo, colunas, valores));
    }
    return etiquetas;
}

bool TParametrosEtiquetaList::ImprimirEtiqueta(data::Database &db, const QString &porta,
                                               const QString &sqlDados, const QString &resolucao,
                                               qlonglong idLayout) const
{
    // every label is filled before the first one is sent: a value that cannot print stops
    // the batch before anything comes out of the printer
    EnviaEtiquetas(db, porta, PreencherEtiquetas(db, sqlDados, resolucao, idLayout), idLayout);
    // Always true; failures come out as exceptions.
    return true;
}

void TParametrosEtiquetaList::EnviaEtiquetas(data::Database &db, const QString &porta,
                                             const std::vector<EtiquetaPreenchida> &etiquetas,
                                             qlonglong idLayout)
{
    // One output is built for all the labels.
    SaidaImpressora saida(porta);
    for (const EtiquetaPreenchida &e : etiquetas) {
        saida.enviaTexto(e.texto);
        // The layout is marked after each label sent, so a failure part-way leaves the earlier
        // labels marked.
        data::AtualizaDataUtilizacaoLayout(db, idLayout);
    }
}

} // namespace impressao
