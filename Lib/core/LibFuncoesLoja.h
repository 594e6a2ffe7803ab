#pragma once
// Routines that follow the selected company's settings row or this
// workstation's section "Client": the billing date, the company's product
// code mask, delivery terms in business days, the address of a postal code,
// and small readers of company parameters.
#include <string>

#include "platform/base/DataHora.h"
#include "platform/base/Decimal.h"

class TClientDataSet;
class TComponent;
class TKvClientDataSet;
class TLabel;

// The date documents take: the company's billing date when it controls
// one ("ControlaDataFaturamento" "S"), else today.
TDateTime DataFaturamentoAtual();
void RecarregaConfiguracaoLoja();

// The levels of the company (or its group), remembered for ValidaCodigoProduto;
// without levels the mask is twenty "N".
void CarregaMascaraProduto(bool& TamanhoVariavelUltimoNivel, std::string& Mascara);
bool ValidaCodigoProduto(const std::string& Codigo, bool TamanhoVariavel);
// Query: the previous level's lookup of the form, with its field "Result".
bool ValidaNivelAnteriorProduto(TKvClientDataSet& Query, const std::string& Codigo);
std::string NovoCodigoProdutoAutomatico();

// How many stock units one of the item's unit holds, by the product's or the
// units' conversion; 0 when the unit is the stock unit or has no conversion to it.
TDecimal FatorUnidadeEstoque(int Unidade, int UnidadeEstoque, int Grade);

// Data + Dias, counted in business days where the company is when
// "PrazoEntregaEmDiasUteis" is "S".
TDateTime SomaPrazoEntrega(int Dias, TDateTime Data);

// The fields are named by the caller (an empty name is left alone); the
// state control is any control with a published "Text".
bool EnderecoVazio(const TClientDataSet& DataSet, const std::string& CampoEndereco, const std::string& CampoBairro,
                   const std::string& CampoCidade, TComponent* ComboEstado);
void PreencheEnderecoCep(const std::string& Cep, TClientDataSet& DataSet, const std::string& CampoEndereco,
                         const std::string& CampoBairro, const std::string& CampoCidade,
                         const std::string& CampoCodigoIbge, TComponent* ComboEstado);

void AjustaCaptionsPedido(TLabel* Referencia, TLabel* Observacao, TLabel* LocalExpedicao);
bool TabelaDinamicaEmUso(const std::string& NomeInterno);
std::string PrimeiraPalavra(const std::string& Texto);

// Section "Client" of the client settings file.
int LeCaixaSelecionado();
void GravaCaixaSelecionado(int Caixa);
int LeSerieNota();
int LeConfigPedido();
int LeConfigOrcamento();
int LeTabelaPreco();
