#pragma once

#include "decimal.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

namespace labels {

// Field keys of a label layout.
namespace campo {
inline constexpr char16_t NUMERO_CAIXA[] = u"NUMERO_CAIXA";
inline constexpr char16_t CODIGO_FABRICA[] = u"CODIGO_FABRICA";
inline constexpr char16_t QUANTIDADE[] = u"QUANTIDADE";
inline constexpr char16_t EAN13[] = u"EAN13";
inline constexpr char16_t NUMERO_DECIMAIS[] = u"NUMERO_DECIMAIS";
inline constexpr char16_t PESO_LIQUIDO[] = u"PESO_LIQUIDO";
inline constexpr char16_t DATA_PRODUCAO[] = u"DATA_PRODUCAO";
} // namespace campo

// Where a field sits: 1-based position in the trimmed label and its number of characters.
// A field that a layout lacks reads as 0 and 0.
struct CampoLayout
{
    int posicao = 0;
    int qtd_digitos = 0;
    bool operator==(const CampoLayout &) const = default;
};

// Every layout of the installation, by the label length that selects it. Read once when
// the station opens: a reading only looks fields up here.
class LayoutsEtiqueta
{
public:
    void adiciona(int campoChave, const QString &coluna, int posicao, int qtdDigitos);
    CampoLayout campo(int comprimento, QStringView coluna) const;
    bool possui(int comprimento) const { return m_layouts.contains(comprimento); }
    QList<int> comprimentos() const;

private:
    QHash<int, QHash<QString, CampoLayout>> m_layouts;
};

// The label's class by its first character.
enum class Classe { Caixa, Pallet, Rastreabilidade, Gancheira };
enum class Origem { Layout, Gs1 };

// Why a reading is refused at this stage.
enum class Motivo {
    CodigoInvalido,         // "Código de barra inválido !" 28
    EanNaoCadastrado,       // "É necessário informar o Código EAN no Cadastro de Produtos !" 18
    CaixaEstornada,         // "Caixa Estornada no dia " + date + " por " + user, 14
    NaoLocalizadaNoEstoque, // "Etiqueta não Localizada no Estoque!" 21
    ProdutoInvalido,        // "Código do produto inválido !" 28
    PesoInvalido,           // "Peso do produto inválido !" 28
    PesoZero,               // "Peso do produto deve ser maior que zero !" 26
    DataInvalida,           // "Data inválida !" 28
    JaExpedida,             // "Este produto já foi expedido no Pedido: ..." 12, or silent
};

// A refusal as the station's message dialog shows it. An empty text refuses silently.
struct Recusa
{
    Motivo motivo;
    QString mensagem;
    int tamanhoFonte = 0;
    bool longa = false; // the dialog's long-message label
};

// The refusal of a reason with its own fixed text and font size (translated).
Recusa recusa(Motivo motivo);

// How a field of the label was read.
enum class Leitura {
    NaoImpresso, // the layout does not carry it
    Valido,
    Invalido, // carried, but not a number or not a date
};

// What a label says, before anything is looked up.
struct EtiquetaDecodificada
{
    QString codigo;  // as read (its length chose the layout)
    QString aparada; // without the blanks and control characters around it
    Classe classe = Classe::Caixa;
    Origem origem = Origem::Layout;
    std::optional<int> layout; // the length whose layout was used
    QString numeroCaixa;
    int banda = 1;
    // Units in the box, 1 for anything not a positive number; nullopt: not on the label.
    std::optional<Decimal> quantidade;
    std::optional<QString> ean;
    std::optional<int> codigoFabrica; // 0 when the field is not a number
    std::optional<int> decimais;      // as printed (2 when a weight is printed without them)
    Leitura leituraPeso = Leitura::NaoImpresso;
    std::optional<Decimal> pesoLiquido; // kg, exact
    Leitura leituraData = Leitura::NaoImpresso;
    QDate dataProducao;
    QDate dataValidade;           // GS1 only
    QString lote;                 // GS1 only
    std::optional<Recusa> recusa; // refused as soon as it is read
};

// What decoding needs to know of the station.
struct FatosEstacao
{
    QDate hoje; // the server's date: two-digit years are read around it
};

// Decodes a label: by its GS1 identifiers when it is a GS1 code, otherwise by the layout
// of its length. The company option (imprime_empresa = 1) extends the box number by the
// printed company code. No database, no window: the same label, layouts and facts always
// give the same answer.
EtiquetaDecodificada decodificar(const QString &codigo, const LayoutsEtiqueta &layouts,
                                 bool imprimeEmpresa, const FatosEstacao &fatos);

// The weight a box not in stock takes from its label, or its refusal. pesoAnteriorZero:
// the station's weight was 0 before the reading (it chooses which message a weight that is
// no number gets).
struct PesoDaEtiqueta
{
    std::optional<Decimal> peso;
    std::optional<Recusa> recusa;
};
PesoDaEtiqueta pesoDaEtiqueta(const EtiquetaDecodificada &e, bool pesoAnteriorZero);

// The production date of a box not in stock: the label's, or today when the label has
// none; an impossible date is refused.
struct DataDaEtiqueta
{
    QDate data;
    std::optional<Recusa> recusa;
};
DataDaEtiqueta dataProducaoDaEtiqueta(const EtiquetaDecodificada &e, QDate hoje);

// Refusals that depend on the label alone, in the order the station meets them: what the
// diagnostics command reports (no stock lookup, so a weight or a date the label does not
// carry is no fault here).
std::optional<Recusa> recusaDaEtiqueta(const EtiquetaDecodificada &e);

// Text to find a label's EAN inside registered codes with LIKE ... ESCAPE '\': the
// characters LIKE reads as patterns are escaped, so a label is only ever text.
QString escapaLike(const QString &texto);

// Trims as the suite trims a label: blanks and control characters at both ends.
QString aparaEtiqueta(const QString &codigo);

} // namespace labels
