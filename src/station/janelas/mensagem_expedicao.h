#pragma once

#include "decisao.h"

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;
class QStackedLayout;
class QTableView;

namespace data {
class Database;
}

namespace station {

class DetalheEtiquetas;

// The operator's decision dialog: one panel in large type for one question, the reading
// and the item's figures under it. Built for each question; tag() is the option chosen.
class TF_MensagemExpedicaoNovo : public QDialog
{
    Q_OBJECT
public:
    // Without a database the details button has nothing to list (it stays hidden).
    TF_MensagemExpedicaoNovo(const Pergunta &pergunta, data::Database *db,
                             QWidget *parent = nullptr);

    int ID = 1;
    int tag() const { return m_tag; }
    QWidget *painelVisivel() const;
    // The option a scanner's Enter or a first key press would reach.
    QPushButton *opcaoInicial() const { return m_inicial; }
    QPushButton *opcao(int tag) const; // the visible panel's button with that tag
    static int altura(const Pergunta &p);

    QFrame *PanelMsg = nullptr;
    QLabel *CaptionMsg = nullptr; // the message panel's one-line caption
    QLabel *Label14 = nullptr;
    QFrame *pnlDetalhes = nullptr;
    QPushButton *btnDetalhesEtiqueta = nullptr;
    QFrame *PanelMsgOpcao = nullptr, *PanelMsgEncerrar = nullptr, *PanelMsgTroca = nullptr,
           *PanelMsgLiberacao = nullptr, *PanelMsgDiferenca = nullptr, *PanelOpcaoPeso = nullptr,
           *PanelOpcaoCargaMaxima = nullptr, *pnlPanelMsgImportaArquivo = nullptr;
    QFrame *BarProduto = nullptr, *BarQuantidade = nullptr;
    QLabel *barraProduto[4] = {};
    QLabel *barraQuantidade[4] = {};

    void btnDetalhesEtiquetaClick();

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void showEvent(QShowEvent *e) override;

private:
    QFrame *painelOpcoes(const QString &titulo, const QList<QPair<QString, int>> &opcoes,
                         const QString &subtitulo = {});
    void preencheBarras();

    Pergunta m_p;
    data::Database *m_db;
    QStackedLayout *m_pilha = nullptr;
    QPushButton *m_inicial = nullptr;
    int m_tag = 0;
};

// The older labels a first-in-first-out refusal refers to, per date and per box.
class TF_MensagemExpedicaoNovoDetalheEtiqueta : public QDialog
{
    Q_OBJECT
public:
    TF_MensagemExpedicaoNovoDetalheEtiqueta(data::Database &db, const DetalheFifo &fifo,
                                            QWidget *parent = nullptr);
    ~TF_MensagemExpedicaoNovoDetalheEtiqueta() override;
    DetalheEtiquetas &detalhe() const { return *m_detalhe; }
    QTableView *gradeDatas = nullptr;
    QTableView *gradeEtiquetas = nullptr;

protected:
    void showEvent(QShowEvent *e) override;

private:
    DetalheEtiquetas *m_detalhe;
    bool m_aberto = false;
};

} // namespace station
