// The box label file: a box made at the station gets a label laid out by the export layout
// of its product's material, whose barcode is then read back as the box's code.

#include "arquivo_etiqueta.h"

#include "database.h"
#include "db_error.h"
#include "estacao.h"
#include "global_library.h"
#include "layout_campos.h"
#include "porta_impressora.h"
#include "prompter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QSaveFile>
#include <QStandardPaths>

#include <cerrno>

// Logging category for the printer-send warnings and the failed layout-usage marks below.
Q_LOGGING_CATEGORY(lcArquivoEtiqueta, "expedicao.etiqueta")

namespace station {

namespace {

// Gives the helpers here tr() under the ArquivoEtiqueta context, so their messages translate with
// that class's strings.
struct Textos
{
    Q_DECLARE_TR_FUNCTIONS(station::ArquivoEtiqueta)
};

// Q_Layout with Q_Arquivos: the layout of the product's material.
const char *const Q_Layout =
    R"(SELECT /*PRG #7843*/ M.ID_LAYOUT_EXP, L.ATIVO AS LAYOUT_ATIVO, L.NOVO_LAYOUT,
       L.DESCRICAO, L.PREFIXO, L.EXTENSAO, L.TIPO
  FROM QUARN_VEN.PRODUTO P
  JOIN QUARN_MAT.MATERIAL M ON M.CODIGO_MATERIAL = P.CODIGO_MATERIAL
  JOIN QUARN_VEN.LAYOUT_EXP L ON L.ID_LAYOUT_EXP = M.ID_LAYOUT_EXP
 WHERE P.CODIGO_PRODUTO = :CODIGO_PRODUTO)";

// The production line whose factory code follows the box number: the one asked for, else
// the first line of the station's company the operator may use.
const char *const Q_LinhaEtiqueta =
    R"(SELECT /*PRG #7843*/ L.ID_LINHA_PRODUCAO, L.DESCRICAO, L.CODIGO_FABRICA
  FROM QUARN_PCP.LINHA_PRODUCAO L
 WHERE (CAST(:ID_LINHA_PRODUCAO AS INTEGER) IS NOT NULL AND L.ID_LINHA_PRODUCAO = CAST(:ID_LINHA_PRODUCAO AS INTEGER))
    OR (CAST(:ID_LINHA_PRODUCAO AS INTEGER) IS NULL AND L.ID_LINHA_PRODUCAO =
        (SELECT MIN(U.ID_LINHA_PRODUCAO) FROM QUARN_PCP.USUARIO_LINHA_PRODUCAO U
           JOIN QUARN_PCP.LINHA_PRODUCAO X ON X.ID_LINHA_PRODUCAO = U.ID_LINHA_PRODUCAO
          WHERE X.CODIGO_EMPRESA = :CODIGO_EMPRESA AND X.TIPO_PROCESSO = 'T'
            AND U.USUARIO = TRIM(QUARN.USUARIO()))))";

// Each execution takes the next sequence value, whether or not a label is printed with it
// afterwards.
const char *const Q_NumeroCaixa = R"(SELECT /*PRG #7843*/ NEXTVAL('QUARN_PCP.SQ_NUMERO_CAIXA'))";

// What each label-data parameter is bound as.
data::FieldType tipoDe(const QVariant &v)
{
    // Dates and date-times bind as DateTime, the floating types as Float and the integer types as
    // Integer. Anything else, strings and nulls included, is left to Auto.
    switch (v.metaType().id()) {
    case QMetaType::QDate:
    case QMetaType::QDateTime:
        return data::FieldType::DateTime;
    case QMetaType::Double:
    case QMetaType::Float:
        return data::FieldType::Float;
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return data::FieldType::Integer;
    default:
        return data::FieldType::Auto;
    }
}

} // namespace

// The label data of a box (Q_CarneComOsso): one row from the values of the weighing and the
// product. Its barcode is the box number's first eight digits, the factory code, the
// product's barcode, the net weight in grams (seven digits), the digit 3 and the production
// date as YYMMDD followed by 00.
const char *const Q_CarneComOsso =
    R"(SELECT /*PRG #7843*/ X.*, LENGTH(X.CODIGO_BARRA) AS QUANTIDADE_DIGITOS
  FROM (SELECT CAST(:NUMERO_CAIXA AS TEXT) AS NUMERO_ETIQUETA, CAST(:NUMERO_CAIXA AS TEXT) AS ETIQUETA,
               CAST(:NUMERO_CAIXA AS TEXT) AS NUMERO_CAIXA,
               CAST(:DATA_PRODUCAO AS TIMESTAMP(0)) AS DATA_PRODUCAO,
               CAST(:PESO AS NUMERIC(12,3)) AS PESO,
               CAST(:NUMERO_LOTE AS TEXT) AS NUMERO_LOTE,
               CAST(:DATA_VALIDADE AS TIMESTAMP(0)) AS DATA_VALIDADE,
               CAST(:QUANTIDADE AS NUMERIC(12,3)) AS QUANTIDADE,
               COALESCE(CAST(:TARA_EMBALAGEM AS NUMERIC(12,3)), 0)
                 + COALESCE(CAST(:TARA_CAIXA AS NUMERIC(12,3)), 0) AS TARA_TOTAL,
               LPAD(P.CODIGO_PRODUTO, 6, '0') AS CODIGO_PRODUTO,
               CASE WHEN CAST(:PRODUTO_SIMILAR AS INTEGER) = 1 AND PS.DESCRICAO IS NOT NULL
                    THEN PS.DESCRICAO ELSE P.DESCRICAO END AS DESCRICAO,
               SUBSTR(CAST(:NUMERO_CAIXA AS TEXT), 1, 8)
                 || LPAD(COALESCE(CAST(:CODIGO_FABRICA AS TEXT), '0'), 3, '0')
                 || COALESCE(P.CODIGO_BARRA, '')
                 || LPAD(CAST(ROUND(COALESCE(CAST(:PESO AS NUMERIC), 0) * 1000) AS TEXT), 7, '0')
                 || '3'
                 || COALESCE(TO_CHAR(CAST(:DATA_PRODUCAO AS TIMESTAMP(0)), 'YYMMDD'), '000000')
                 || '00' AS CODIGO_BARRA,
               P.ID_EMBALAGEM, P.REGISTRO_ROTULO, P.DESCRICAO_MINISTERIO,
               E.QUANTIDADE_EMBALAGEM, E.PESO_EMBALAGEM,
               CAST(:TARA_CAIXA AS NUMERIC(12,3)) AS TARA_CAIXA,
               TRUNC(CAST(:PESO_BRUTO AS NUMERIC), 1) AS PESO_BRUTO
          FROM QUARN_VEN.PRODUTO P
          LEFT JOIN QUARN_VEN.PRODUTO PS
                 ON PS.SEQUENCIAL_PRODUTO = CAST(:SEQUENCIAL_PRODUTO_SIMILAR AS INTEGER)
          LEFT JOIN QUARN_MAT.EMBALAGEM E ON E.ID_EMBALAGEM = P.ID_EMBALAGEM
         WHERE P.CODIGO_PRODUTO = CAST(:CODIGO_PRODUTO AS TEXT)) X)";

// The expedicao folder may not exist yet; montaEtiquetaCaixa creates it before removing or writing
// the file.
QString arquivoEtiqueta()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
           QStringLiteral("/expedicao/etiqueta.txt");
}

QString numeroEtiquetaCaixa(Estacao &e, const QString &numeroDado, const QVariant &codigoFabrica)
{
    const EstadoEstacao &s = e.estado;
    // The stored traceability number is reused only when all of these hold: the station is not in
    // reader mode, UTILIZA_ETIQUETA_RAST is 1, traceability is visible or stock control is version
    // 2, and gerou_quarteio is set.
    const bool rastreabilidade =
        !e.modoLeitor() && inteiro(e.atual(e.Q_Parametro_Venda(), "UTILIZA_ETIQUETA_RAST")) == 1 &&
        (e.aparencia().rastreabilidadeVisivel || e.console().versao_controle_estoque == 2) &&
        s.gerou_quarteio;
    // An empty stored number falls through to the ordinary composition.
    if (rastreabilidade && !s.numero_caixa_rastreabilidade.isEmpty())
        return s.numero_caixa_rastreabilidade;
    QString numero = numeroDado.trimmed();
    // With no number given, one is drawn from the box-number sequence.
    if (numero.isEmpty())
        numero = QString::number(
            e.database().exec(QString::fromUtf8(Q_NumeroCaixa)).value(0, 0).toLongLong());
    // Example: number 1234 with factory code 7 gives 00001234007. A null code reads as 0, giving
    // 000. A number longer than eight digits is kept whole, since rightJustified does not truncate
    // by default.
    return numero.rightJustified(8, u'0') +
           QString::number(codigoFabrica.toInt()).rightJustified(3, u'0');
}

// The three statements run in one batch in a fixed order: the material's layout, the layout's
// product fields and the label's production line. They come back as r[0], r[1] and r[2].
EtiquetaCaixa montaEtiquetaCaixa(Estacao &e, const PedidoEtiquetaCaixa &pedido)
{
    EtiquetaCaixa out;
    data::Database &db = e.database();
    const int empresa = e.console().empresa;
    const QVariantMap produto{{QStringLiteral("CODIGO_PRODUTO"), pedido.codigoProduto},
                              {QStringLiteral("ID_LINHA_PRODUCAO"), pedido.idLinhaProducao},
                              {QStringLiteral("CODIGO_EMPRESA"), empresa}};
    const auto r = db.execBatch(
        {data::namedStatement(QString::fromUtf8(Q_Layout), produto),
         data::namedStatement(QString::fromUtf8(impressao::kSqlCamposProduto), produto),
         data::namedStatement(QString::fromUtf8(Q_LinhaEtiqueta), produto)});
    if (r[0].rowCount() == 0)
        return out; // the material has no layout: there is no label to print
    const QVariantMap layout = r[0].rowMap();
    out.idLayout = layout.value(QStringLiteral("ID_LAYOUT_EXP")).toLongLong();
    // An inactive layout is reported and the result keeps impressa false, so imprimeEtiquetaCaixa
    // sends nothing.
    if (inteiro(layout.value(QStringLiteral("LAYOUT_ATIVO"))) != 1) {
        e.decisao().exibeMensagem(
            Textos::tr("O Layout (%1) parametrizado no Material, encontra-se "
                       "\"Inativo\", alterar o Layout no cadastro de Materiais!")
                .arg(out.idLayout),
            20, true);
        return out;
    }
    const QVariantMap linha = r[2].rowMap();
    const QVariant codigoFabrica = linha.value(QStringLiteral("CODIGO_FABRICA"));
    // A missing factory code blocks only when a label is to be printed; otherwise the number
    // carries 000.
    if (codigoFabrica.isNull() && pedido.imprimirEtiqueta) {
        e.decisao().exibeMensagem(
            QStringLiteral("\r\n") +
                Textos::tr("É necessário parametrizar o Código de Fábrica no Cadastro de Linha de "
                           "Produção (Linha: %1)! ")
                    .arg(linha.value(QStringLiteral("DESCRICAO")).toString()),
            20, true);
        return out;
    }

    const QString arquivo = arquivoEtiqueta();
    try {
        // A number handed over whole is used as is; otherwise one is composed, possibly consuming
        // a sequence value.
        out.numeroEtiqueta = pedido.numeroEtiqueta.isEmpty()
                                 ? numeroEtiquetaCaixa(e, pedido.numeroCaixa, codigoFabrica)
                                 : pedido.numeroEtiqueta;
        QVariantMap valores = pedido.valores;
        // poe adds a value only when the caller has not set it, so caller-supplied parameters
        // override these defaults.
        auto poe = [&valores](const QString &nome, const QVariant &v) {
            if (!valores.contains(nome))
                valores.insert(nome, v);
        };
        poe(QStringLiteral("NUMERO_CAIXA"), out.numeroEtiqueta);
        poe(QStringLiteral("CODIGO_EMPRESA"), empresa);
        poe(QStringLiteral("CODIGO_FABRICA"), codigoFabrica);
        poe(QStringLiteral("CODIGO_PRODUTO"), pedido.codigoProduto);
        impressao::TParametrosEtiquetaList lista;
        // Every value becomes a label parameter typed by tipoDe, taken in the map's key order.
        for (auto it = valores.begin(); it != valores.end(); ++it)
            lista.Add({it.key(), it.value(), tipoDe(it.value())});

        // A statement stored in the parameters replaces the built-in Q_CarneComOsso; a blank one
        // falls back to it.
        const QString sqlCarneOsso = e.atual(e.Q_Parametros(), "SQL_CARNE_COM_OSSO").toString();
        const QString sqlDados =
            sqlCarneOsso.trimmed().isEmpty() ? QString::fromUtf8(Q_CarneComOsso) : sqlCarneOsso;
        const data::Result dados = lista.abreDados(db, sqlDados, out.idLayout, false);
        // The barcode comes from the first data row; with no row it stays empty.
        out.codigoBarra = dados.rowCount()
                              ? dados.value(0, QStringLiteral("CODIGO_BARRA")).toString().trimmed()
                              : QString();
        // The label data has already run at this point, so the barcode and number reach the caller
        // even when no file is written.
        if (!pedido.imprimirEtiqueta) {
            out.impressa = true; // counts as printed; no file
            return out;
        }
        // the line statement takes the same values, the label-data row's first
        for (int c = 0; dados.rowCount() && c < dados.columnCount(); ++c)
            lista.Add({dados.columnNames().at(c), dados.value(0, c), dados.columnType(c)});
        // The layout's select is assembled from the layout fields of r[1], the data row and its
        // statement, with a blank LINHA column.
        const QString sql =
            impressao::montaSelectLayout(impressao::camposDoLayout(r[1]), dados, sqlDados,
                                         out.idLayout, QStringLiteral("' ' LINHA"));
        // Each row of the layout statement yields its lines, each written as UTF-8 and ended by CR
        // LF.
        const data::Result linhas = lista.abreDados(db, sql, out.idLayout, false);
        QByteArray texto;
        for (int row = 0; row < linhas.rowCount(); ++row)
            for (const QString &l : impressao::linhasLayout(linhas, row))
                texto += l.toUtf8() + "\r\n";
        QDir().mkpath(QFileInfo(arquivo).absolutePath());
        // With no data row, the previous file is deleted and the result counts as printed with an
        // empty arquivo, which imprimeEtiquetaCaixa then skips.
        if (dados.rowCount() == 0) {
            QFile::remove(arquivo);
            out.semDados = true;
            out.impressa = true;
            return out;
        }
        // QSaveFile replaces the file only on commit, so a failed write leaves the previous file
        // in place. Any failure is raised into the handler below.
        QSaveFile f(arquivo);
        if (!f.open(QIODevice::WriteOnly) || f.write(texto) != texto.size() || !f.commit())
            throw data::AppError(f.errorString());
        out.arquivo = arquivo;
        out.impressa = true;
    } catch (const std::exception &x) {
        // Any std::exception from the steps above, database or file, resets the result to
        // unprinted and turns the scale off. Two messages follow: one naming the layout, one with
        // the original error text.
        out.impressa = false;
        out.arquivo.clear();
        e.desligaBalanca();
        e.decisao().exibeMensagem(Textos::tr("Erro ao formatar Etiqueta! Verifique Lay-Out de "
                                             "Exportação : %1 - %2!")
                                      .arg(out.idLayout)
                                      .arg(layout.value(QStringLiteral("DESCRICAO")).toString()),
                                  19, true);
        e.operador().mensagem(data::MessageKind::Error,
                              Textos::tr("Erro original : ") + data::exceptionText(x),
                              {data::AnswerOk}, Textos::tr(".::Advertência::."));
    }
    return out;
}

int enviaArquivoImpressora(Estacao &e, const QString &arquivo, const QString &porta)
{
    // Suppressed printing counts as success and returns 0.
    if (e.estado.vNaoImprimirEtiqueta)
        return 0;
    const auto mostra = [&e](const QString &texto) { e.decisao().exibeMensagem(texto, 18); };
    QByteArray texto;
    QFile f(arquivo);
    // A missing file is not an error: texto stays empty and the call returns 0.
    if (f.exists()) {
        if (!f.open(QIODevice::ReadOnly)) {
            mostra(Textos::tr("Problemas ao acessar o arquivo de impressão \"%1\"!").arg(arquivo));
            // Callers get system error codes: EACCES for a permissions failure, EIO for any other
            // open failure.
            return f.error() == QFileDevice::PermissionsError ? EACCES : EIO;
        }
        // the lines joined: the printer's language needs no separators
        while (!f.atEnd()) {
            QByteArray linha = f.readLine();
            // Both CR and LF are stripped, so CRLF and LF files give the same bytes. Example:
            // lines "AB\r\n" and "CD\n" join to "ABCD".
            while (linha.endsWith('\n') || linha.endsWith('\r'))
                linha.chop(1);
            texto += linha;
        }
        if (f.error() != QFileDevice::NoError) {
            mostra(Textos::tr("Problemas ao ler o arquivo de impressão \"%1\"!").arg(arquivo));
            return EIO;
        }
    }
    if (texto.isEmpty())
        return 0;
    try {
        // The joined text plus one CR LF goes to the port in a single send.
        impressao::SaidaImpressora(porta).envia(texto + "\r\n");
    } catch (const impressao::ErroImpressora &x) {
        using Etapa = impressao::ErroImpressora::Etapa;
        QString msg;
        // Each failing step gets its own message; the naming step uses the printer module's
        // connection text.
        switch (x.etapa()) {
        case Etapa::Nome:
            msg = impressao::ErroImpressora::textoConexao(porta);
            break;
        case Etapa::Abertura:
            msg = Textos::tr("Problemas ao abrir a porta %1 da impressora !").arg(porta);
            break;
        case Etapa::Escrita:
            msg = Textos::tr("Problemas ao enviar dados para a impressora !");
            break;
        case Etapa::Fechamento:
            msg = Textos::tr("Problemas ao fechar a conexão com a impressora !");
            break;
        }
        qCWarning(lcArquivoEtiqueta).noquote()
            << "label file not printed on" << porta << ":" << x.causa();
        // The cause, when there is one, follows the message on a new line.
        mostra(x.causa().isEmpty() ? msg : msg + u'\n' + x.causa());
        return x.codigoSistema();
    }
    return 0;
}

void imprimeEtiquetaCaixa(Estacao &e, const EtiquetaCaixa &etiqueta)
{
    // Labels not built, or built without a file (printing unticked or no data), are skipped.
    if (!etiqueta.impressa || etiqueta.arquivo.isEmpty())
        return;
    // A nonzero send result means the failure was already shown; the layout is then not marked as
    // used.
    if (enviaArquivoImpressora(e, etiqueta.arquivo, e.estado.porta_impressora) != 0)
        return;
    try {
        data::AtualizaDataUtilizacaoLayout(e.database(), etiqueta.idLayout);
    } catch (const std::exception &x) {
        // the label is out; a failed usage mark must not undo the box
        qCWarning(lcArquivoEtiqueta) << "layout usage not recorded:" << x.what();
    }
}

} // namespace station
