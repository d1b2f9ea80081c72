#pragma once

// The station's weighing fixture: romaneio 700 of the station fixture, a tendal line for the
// operator, lots, products unloaded below 0.5 kg, scale models and the workstation's row.

#include "station_fixture.h"

#include "espera.h"
#include "pesagem_estacao.h"

#include <QTest>

inline const QString kNaoDisponivel = QStringLiteral(
    "A expedição de caixas pesadas na balança ainda não está disponível nesta versão: nada foi "
    "gravado.");

class PesagemBalancaTest : public StationTest
{
protected:
    void SetUp() override
    {
        StationTest::SetUp();
        // a tendal line for the operator, lots to weigh on, products that count as unloaded
        // below half a kilogram, a keyboard scanner at the terminal
        fresh->admin(R"(
            insert into quarn_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao,
                                                  tipo_processo, ativa)
                values (1, 1, 'Tendal', 'T', 1);
            insert into quarn_pcp.usuario_linha_producao (usuario, id_linha_producao)
                values (quarn.usuario(), 1);
            insert into quarn_pcp.parametro_lote (id_parametro_lote, descricao, codigo_empresa,
                                                  origem, operacao)
                values (10, 'Lote tendal', 1, 'T', 'PR'), (11, 'Desossa', 1, 'D', 'PR');
            update quarn_ven.produto set limite_peso = 0.5;
            insert into quarn_pcp.balanca (id_balanca, descricao, nome_modelo_balanca, rotina)
                values (1, 'Plataforma', 'TOLEDO', 'F'), (2, 'Piso', null, 'G');
            insert into quarn_pcp.parametro_balanca (id_parametro_balanca, codigo_empresa, estacao,
                                                     tipo_leitor, porta_leitor)
                values (1, 1, 'DOCA01', 'T', 'USB');)");
    }

    // A Toledo-style serial scale: STX, status, "S 012345" or "M 012345", CR.
    void balancaSerial(const QString &porta, int item = 1, int padrao = 1, int detectar = 0)
    {
        fresh->admin(QStringLiteral(R"(
            insert into quarn_pcp.parametro_balanca_item (id_parametro_balanca_item,
                id_parametro_balanca, id_balanca, porta, padrao, descricao_balanca, comunicacao,
                inicio_string, fim_string, caracter_estab, caracter_zerada, numero_decimais,
                detectar_porta_serial)
            values (%1, 1, 1, '%2', %3, 'Toledo %1', 'S', 2, 13, 'S', 'M', 3, %4))")
                         .arg(item)
                         .arg(porta)
                         .arg(padrao)
                         .arg(detectar));
    }

    // A generic network scale: "www,wwwS" + CR, stable by its mark.
    void balancaRede(quint16 tcp, int item = 2, const QString &ip = QStringLiteral("127.0.0.1"),
                     int sleep = 0)
    {
        fresh->admin(QStringLiteral(R"(
            insert into quarn_pcp.parametro_balanca_item (id_parametro_balanca_item,
                id_parametro_balanca, id_balanca, porta, padrao, descricao_balanca, comunicacao,
                ip, ip_porta, fim_string, posicoes_peso, tamanho_string, numero_decimais,
                posicoes_estab, caracter_estab, utiliza_estabilizacao_balanca, sleep)
            values (%1, 1, 2, null, 1, 'Rede %1', 'I', '%2', %3, 13, 1, 7, 3, 8, 'S', 1, %4))")
                         .arg(item)
                         .arg(ip)
                         .arg(tcp)
                         .arg(sleep));
    }

    station::PesagemEstacao &pesagem() { return estacao->pesagem(); }
    int mensagens(const QString &texto) const { return int(operador.mensagens.count(texto)); }
    int contagem(const char *tabela) const
    {
        return fresh
            ->adminValue(QStringLiteral("select count(*) from %1").arg(QLatin1String(tabela)))
            .toInt();
    }
};
