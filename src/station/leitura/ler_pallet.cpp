// Pallet readings: an ordinary pallet's boxes are checked together and then shipped one by
// one; a tendal pallet's pieces are weighed together.

#include "entrada_leitura.h"

#include "db_error.h"
#include "estacao.h"
#include "sql_leitura.h"

#include <climits>

namespace station {

namespace {
// The pallet id after the "P": a whole number of a pallet row, else none.
std::optional<qlonglong> idPallet(const QString &numero)
{
    bool ok = false;
    const qlonglong id = numero.toLongLong(&ok);
    if (!ok || id <= 0 || id > INT_MAX)
        return std::nullopt;
    return id;
}
} // namespace

const EntradaLeitura::PalletLido &EntradaLeitura::consultaPallet(qlonglong id)
{
    // a weighing station asks whether the pallet is a tendal one before reading it as an
    // ordinary pallet: both read the same rows, once per reading
    if (m_pallet && m_pallet->id == id)
        return *m_pallet;
    const QVariantMap v{
        {QStringLiteral("ID_PALLET"), id},
        {QStringLiteral("CODIGO_CLIENTE"), m_e.atual(m_e.Q_Pedidos(), "CODIGO_CLIENTE")},
        {QStringLiteral("SEQUENCIAL_PEDIDO"), m_e.atual(m_e.Q_Pedidos(), "SEQUENCIAL_PEDIDO")}};
    std::vector<data::Result> r = m_e.database().execBatch(
        {data::namedStatement(QString::fromUtf8(sql::Q_Pallet), v),
         data::namedStatement(QString::fromUtf8(sql::Q_EtiquetasPallet), v),
         data::namedStatement(QString::fromUtf8(sql::Q_ValidaPalletTendal), v)});
    m_pallet = PalletLido{id, std::move(r[0]), std::move(r[1]), std::move(r[2])};
    return *m_pallet;
}

void EntradaLeitura::lerPallet()
{
    EstadoEstacao &s = m_e.estado;
    ResultadoLeitura &res = m_e.ultimaLeitura();
    const QString codigoPallet = labels::aparaEtiqueta(s.CodBarra);
    s.gravou = true;
    s.numero_pallet = codigoPallet.mid(1, 14);

    const std::optional<qlonglong> id = idPallet(s.numero_pallet);
    const PalletLido *pallet = id ? &consultaPallet(*id) : nullptr;
    if (!pallet || pallet->pallet.rowCount() == 0) {
        ativaDescarteNulos();
        mensagem(tr("Pallet inválido !"), 28);
        s.gravou = false;
        res.gravou = false;
        return;
    }
    const data::Result &etiquetas = pallet->etiquetas;
    if (etiquetas.rowCount() == 0) {
        ativaDescarteNulos();
        mensagem(tr("Pallet Vazio !"), 28);
        s.gravou = false;
        res.gravou = false;
        return;
    }

    // The check pass: every box of the pallet before any of them ships.
    QStringList semEtiqueta;
    QStringList caixas;
    for (int i = 0; i < etiquetas.rowCount(); ++i) {
        const QVariantMap e = etiquetas.rowMap(i);
        const QString caixa = e.value(QStringLiteral("CODIGO_BARRA")).toString();
        caixas.append(caixa);
        if (inteiro(e.value(QStringLiteral("BLOQUEADO"))) == 1) {
            const QString historico = e.value(QStringLiteral("MENSAGEM_ERRO_PALLET")).toString();
            mensagem(historico.isEmpty()
                         ? tr("Operação não permitida! Esse produto foi bloqueado pelo processo de "
                              "Bloqueio Produção dentro deste Pallet! Verifique!")
                         : historico,
                     20, true);
            s.gravou = false;
            break;
        }
        if (inteiro(e.value(QStringLiteral("SIF_RESTRITO"))) == 1) {
            s.gravou = false;
            mensagem(textoSifRestrito(e.value(QStringLiteral("CODIGO_SIF")).toString(),
                                      m_e.atual(m_e.Q_Pedidos(), "CODIGO_CLIENTE").toString(),
                                      m_e.atual(m_e.Q_Pedidos(), "CLIENTE").toString()),
                     20, true);
        }
        if (inteiro(e.value(QStringLiteral("PRODUTO_SEM_ETIQUETA"))) == 1) {
            const QString produto = e.value(QStringLiteral("CODIGO_PRODUTO")).toString();
            if (!semEtiqueta.contains(produto))
                semEtiqueta.append(produto);
            s.gravou = false;
        }
        s.vErro = false;
        s.CodBarra = caixa;
        try {
            m_e.SetaItemPedido(caixa);
        } catch (const data::Abort &) {
            // refused with its message: vErro below says so
        }
        if (s.vErro) {
            s.gravou = false;
            break;
        }
    }
    if (!semEtiqueta.isEmpty())
        mensagem(tr("O produto %1 contido no Pallet esta parametrizado com Forma de "
                    "Movimentação Sem Código de Barras, o Pallet não pode ser expedido.")
                     .arg(semEtiqueta.join(QStringLiteral(", "))),
                 20, true);
    if (!s.gravou) {
        res.gravou = false;
        return;
    }

    // Box by box: a box the routine refuses does not stop the others, and is reported.
    QStringList naoExpedidas;
    int expedidas = 0;
    for (const QString &caixa : std::as_const(caixas)) {
        s.CodBarra = caixa;
        bool gravou = false;
        try {
            m_e.processarEtiqueta();
            gravou = res.gravou;
        } catch (const data::Abort &) {
            // refused with its message; the next box goes on
        }
        if (gravou)
            ++expedidas;
        else
            naoExpedidas.append(caixa);
    }
    s.CodBarra.clear();
    res.gravou = expedidas > 0;
    s.gravou = res.gravou;
    if (!naoExpedidas.isEmpty())
        mensagem(tr("Pallet %1: %2 de %3 caixas expedidas. Não foram expedidas: %4")
                     .arg(s.numero_pallet)
                     .arg(expedidas)
                     .arg(caixas.size())
                     .arg(naoExpedidas.join(QStringLiteral(", "))),
                 20, true);
}

bool EntradaLeitura::lerPalletTendal()
{
    EstadoEstacao &s = m_e.estado;
    const QString codigo = labels::aparaEtiqueta(s.CodBarra).toUpper();
    if (!codigo.startsWith(u'P') || s.v_confirma_peso_expedicao != 1 || s.Estorno)
        return false;
    s.cdsPalletTendal.clear();
    const std::optional<qlonglong> id = idPallet(codigo.mid(1));
    const PalletLido *pallet = id ? &consultaPallet(*id) : nullptr;
    if (!pallet || pallet->etiquetas.rowCount() == 0) {
        recusa(tr("Pallet não Encontrado ou Desmontado!"), 28);
        s.CodBarra.clear();
        emit focaCarcaca();
        return false;
    }
    // a pallet with anything but hanging pieces is an ordinary pallet
    if (pallet->tendal.rowMap().value(QStringLiteral("QUANTIDADE")).toInt() !=
        pallet->etiquetas.rowCount())
        return false;
    // The pieces of a tendal pallet ship with their share of the pallet's weighed net, which
    // comes with the tendal weighing: until then nothing of the pallet is loaded or shipped.
    indisponivel(tr("A pesagem de pallets tendal ainda não está disponível nesta versão: o "
                    "pallet não foi expedido."));
    s.CodBarra.clear();
    return true;
}

} // namespace station
