#include "forms/producao/GeraOrdemProducao.h"

#include <vector>

#include "Lib/core/KvClientDataSet.h"
#include "forms/comum/CamposTela.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/estoque/FerramentasEstoque.h"
#include "platform/data/Field.h"
#include "regras/producao/OrdemProducao.h"

extern const DefinicaoTela GeraOrdemProducaoPeloPedido;
extern const DefinicaoTela GeraOrdemProducaoPelaNFEntrada;
extern const DefinicaoTela GeraOPPorComposicaoOutraOP;

namespace {

namespace CT = CamposTela;

// The orders the provider makes, their keys kept in the row's "Chaves" as "12;15;"; the dialog closes.
void GeraOrdens(TTelaGenerica& Tela, const char* Provedor, const std::vector<std::pair<const char*, int>>& Parametros) {
  TKvClientDataSet Gerador;
  Gerador.RemoteServer = &Tela.Modulo();
  Gerador.ProviderName = Provedor;
  Gerador.FetchParams();
  for (const auto& [Nome, Valor] : Parametros) Gerador.Params.ParamByName(Nome).Value = TValor::Inteiro32(Valor);
  Gerador.Abre();
  std::vector<int> Chaves;
  for (Gerador.First(); !Gerador.Eof(); Gerador.Next()) Chaves.push_back(Gerador.FieldByName("IRESULT").AsInteger());
  TKvClientDataSet& Linha = Tela.DataSet();
  if (Linha.State() == TDataSetState::dsBrowse) Linha.Edit();
  Linha.FieldByName("Chaves").SetAsString(OrdemProducao::ListaDeChaves(Chaves));
  Tela.Close();
}

DefinicaoCampo Oculto(DefinicaoCampo Campo) {
  Campo.Visivel = [] { return false; };
  return Campo;
}

DefinicaoCampo Dependente(DefinicaoCampo Campo, const char* Parametro, const char* Mestre) {
  Campo.ParametrosLookup = {{.Parametro = Parametro, .Campo = Mestre}};
  return Campo;
}

// The dialog shown modally; the keys its generation kept, empty when cancelled.
std::string ChavesGeradas(const DefinicaoTela& Definicao, TComponent* Dono,
                          const std::vector<std::pair<const char*, int>>& Iniciais = {}) {
  TTelaGenerica Tela(Dono, Definicao);
  if (!Tela.Abre(0)) return {};
  TKvClientDataSet& Linha = Tela.DataSet();
  if (!Iniciais.empty()) {
    if (Linha.State() == TDataSetState::dsBrowse) Linha.Edit();
    for (const auto& [Campo, Valor] : Iniciais)
      if (Valor != 0) Linha.FieldByName(Campo).SetAsInteger(Valor);
  }
  Tela.ShowModal();
  return Linha.Active() ? Linha.FieldByName("Chaves").AsString() : std::string();
}

}  // namespace

extern const DefinicaoTela GeraOrdemProducaoPeloPedido{
    .Classe = "TGeraOrdemProducaoPeloPedido",
    .Caption = "Gera Ordem Producao Pelo Pedido de Venda",
    .Rotina = "AbreGeraOrdemProducaoPeloPedido",
    .Argumentos = "",
    .Modulo = "DMCadOrdemProducao",
    .DataSet = "cdsParametros",
    .Tipo = TTipoTela::Parametros,
    .Campos = {CT::Lookup("FK_PedidoVenda", "Pedido de Venda", "PedidosVendaProducao", true),
               Dependente(CT::Lookup("FK_ItensPedidoVenda", "Ítem Pedido de Venda", "ItensPedidoVendaProducao", true),
                          "FK_PEDIDOVENDA", "FK_PedidoVenda"),
               Oculto(CT::Texto("Chaves", "Ordens", 1000))},
    .Execucao =
        {.Texto = "Gerando Ordens de Produção",
         .Executa =
             [](TTelaGenerica& Tela) {
               GeraOrdens(Tela, "dspGeraOPPeloPedidoVenda", {{"iPkItem", ChaveParametro(Tela, "FK_ItensPedidoVenda")}});
             }},
};

extern const DefinicaoTela GeraOrdemProducaoPelaNFEntrada{
    .Classe = "TGeraOrdemProducaoPelaNFEntrada",
    .Caption = "Gera Ordem Producao Pela Nota Fiscal de Entrada",
    .Rotina = "AbreGeraOrdemProducaoPelaNFEntrada",
    .Argumentos = "",
    .Modulo = "DMCadOrdemProducao",
    .DataSet = "cdsParametros",
    .Tipo = TTipoTela::Parametros,
    .Campos = {[] {
                 DefinicaoCampo C = CT::Lookup("FK_Entidades", "Cliente", "ClientesFornecedores", true);
                 return C;
               }(),
               Dependente(CT::Lookup("FK_NotaFiscalEntrada", "Nota Fiscal", "NotasEntradaProducao", true),
                          "FK_ENTIDADES", "FK_Entidades"),
               Dependente(CT::Lookup("FK_ItensNotaEntrada", "Ítem", "ItensNotaEntradaProducao"), "FK_NOTAFISCALENTRADA",
                          "FK_NotaFiscalEntrada"),
               Oculto(CT::Texto("Chaves", "Ordens", 1000))},
    .Execucao = {.Texto = "Gerando Ordens de Produção",
                 .Executa =
                     [](TTelaGenerica& Tela) {
                       GeraOrdens(Tela, "dspGeraOPPelaNFEntrada",
                                  {{"iPkNF", ChaveParametro(Tela, "FK_NotaFiscalEntrada")},
                                   {"iPkItem", ChaveParametro(Tela, "FK_ItensNotaEntrada")}});
                     }},
};

// The caption is the sales order generator's.
extern const DefinicaoTela GeraOPPorComposicaoOutraOP{
    .Classe = "TGeraOPPorComposicaoOutraOP",
    .Caption = "Gera Ordem Producao Pelo Pedido de Venda",
    .Rotina = "AbreGeraOPPorComposicaoOutraOP",
    .Argumentos = "",
    .Modulo = "DMCadOrdemProducao",
    .DataSet = "cdsParametros",
    .Tipo = TTipoTela::Parametros,
    .Campos = {CT::Lookup("FK_OrdemProducao", "Ordem de Produção", "OrdensProducaoComposicao", true),
               Dependente(CT::Lookup("FK_ComposicaoOrdemProducao", "Ítem Composição", "ComposicaoOrdemSubOP", true),
                          "FK_ORDEMPRODUCAO", "FK_OrdemProducao"),
               Oculto(CT::Texto("Chaves", "Ordens", 1000))},
    .Execucao = {.Texto = "Gerando Ordem de Produção",
                 .Executa =
                     [](TTelaGenerica& Tela) {
                       GeraOrdens(Tela, "dspGeraOPPorComposicaoOutraOP",
                                  {{"iPkComposicao", ChaveParametro(Tela, "FK_ComposicaoOrdemProducao")}});
                     }},
};

std::string AbreGeraOrdemProducaoPeloPedido(TComponent* Dono) {
  return ChavesGeradas(GeraOrdemProducaoPeloPedido, Dono);
}

std::string AbreGeraOrdemProducaoPelaNFEntrada(TComponent* Dono) {
  return ChavesGeradas(GeraOrdemProducaoPelaNFEntrada, Dono);
}

int AbreGeraOPPorComposicaoOutraOP(TComponent* Dono, int Ordem, int Composicao) {
  const std::vector<int> Chaves = OrdemProducao::ChavesDaLista(ChavesGeradas(
      GeraOPPorComposicaoOutraOP, Dono, {{"FK_OrdemProducao", Ordem}, {"FK_ComposicaoOrdemProducao", Composicao}}));
  return Chaves.empty() ? 0 : Chaves.front();
}
