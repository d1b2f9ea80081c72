/*
 * Decides what F2 does to the production date. Two settings gate it first: the sales parameter for
 * the slaughter date and the console's expedition type. The product's classification is then read
 * from the database. A passing product has its enabled date switched off, or its disabled date
 * switched on with today's date from the server.
 */
#include "f2_click.h"

#include "database.h"
#include "estacao.h"
#include "estacao_sql.h"
#include "global_library.h"

namespace station {

std::optional<DataProducao> F2Click(Estacao &estacao, const QString &codigoProduto,
                                    bool dataHabilitada)
{
    const ContextoConsole &c = estacao.console();
    const data::Query &pv = estacao.Q_Parametro_Venda();
    if (inteiro(estacao.valor(pv, 0, "SOLICITA_DATA_ABATE")) != 1 ||
        c.texto("TIPO_EXPEDICAO") != QLatin1String("B"))
        return std::nullopt;
    const data::Result r =
        estacao.database().execNamed(QString::fromUtf8(sql::kProdutoTendal),
                                     {{QStringLiteral("CODIGO_EMPRESA"), c.empresa},
                                      {QStringLiteral("CODIGO_PRODUTO"), codigoProduto.trimmed()}});
    // No product row, or any classification other than CCO, leaves the date as it is.
    if (r.rowCount() == 0 || r.value(0, 0).toString() != QLatin1String("CCO"))
        return std::nullopt;
    if (dataHabilitada)
        return DataProducao{false, {}};
    return DataProducao{true, data::RetornaDataServidor(estacao.database()).date()};
}

} // namespace station
