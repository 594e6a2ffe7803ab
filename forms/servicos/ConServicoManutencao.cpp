// The maintenance queries' shared behaviour: the filters as the provider's
// parameters, the items read for each row, the entry invoice's number and
// the buttons through the catalogue of open routines.
#include "forms/servicos/ConServicoManutencao.h"

#include <algorithm>
#include <memory>

#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/LibFuncoesLojaControles.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibAguardeProcessando.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/comum/CamposCalculados.h"
#include "forms/comum/Rotinas.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Criacao.h"

// Carries the behaviour the quotation and order queries share, with the differences passed in as
// an item provider, a parameter name and a key column. The constructor sets empty filters, hooks
// the main dataset's scroll and lays out the item grid; after that, each scroll runs LeItens,
// which reopens the items for the row's key. Prepara supplies the main query's filters and must
// run before the rows are opened. Buttons go through AbreNota and AbreRegistro, which open a named
// routine on a key of the current row.
TConServicoManutencao::TConServicoManutencao(TComponent* Dono, const DefinicaoTela& Definicao,
                                             const char* ProvedorItens, const char* ParamItens, const char* CampoChave)
    : TTelaGenerica(Dono, Definicao), FParamItens(ParamItens), FCampoChave(CampoChave) {
  Prepara({});
  cdsItens.RemoteServer = &Modulo();
  cdsItens.ProviderName = ProvedorItens;
  const int DecimaisQtde = DecimaisQtdeSaidaLoja(), DecimaisValor = DecimaisValoresLoja();
  // A field absent from the provider's result is skipped, so items without a quantity or unit
  // value still open.
  cdsItens.AfterOpen = [DecimaisQtde, DecimaisValor](TClientDataSet& D) {
    if (TField* F = D.FindField("QUANTIDADE")) F->DisplayFormat = FormatoDecimais(DecimaisQtde);
    if (TField* F = D.FindField("VALORUNITARIO")) F->DisplayFormat = FormatoDecimais(DecimaisValor);
  };
  CriaCamposCalculados(DataSet(),
                       {{.Campo = "CalcCodigoNFEntrada",
                         .Tipo = TFieldType::ftInteger,
                         .Calcula =
                             [](const TClientDataSet& L) {
                               // Merges the two possible sources of the entry invoice into one
                               // number by taking the larger. Codes 0 and 812 give 812; if both
                               // are 0 the result is 0, and if both are filled the smaller is
                               // hidden.
                               return TValor::Inteiro32(std::max(InteiroDaLinhaAtual(L, "CODIGONFEENTRADA"),
                                                                 InteiroDaLinhaAtual(L, "CODIGONFSENTRADA")));
                             }}},
                       {});
  // The previous handler is saved in the capture and still runs first; the items are then read for
  // the new row.
  DataSet().AfterScroll = [this, Anterior = DataSet().AfterScroll](TClientDataSet& D) {
    if (Anterior) Anterior(D);
    LeItens();
  };
  TWinControl& Painel = PanelDados();
  int Topo = 0;
  for (TControl* C : Painel.Controls()) Topo = std::max(Topo, C->Top() + C->Height());
  Topo += 6;
  auto* Grupo = CriaEm<TGroupBox>(*this, Painel, "GbItens");
  Grupo->SetCaption("Itens");
  auto* Grade = CriaEm<TKvDbGrid>(*this, *Grupo, "GrdItens");
  Grade->SetDataSource(&FFonteItens);
  std::vector<DefinicaoColuna> Colunas{{.Campo = "CODIGOITEM", .Titulo = "Item", .Largura = 5},
                                       {.Campo = "CODIGOPRODUTO", .Titulo = "Código", .Largura = 14},
                                       {.Campo = "DESCRICAO", .Titulo = "Descrição Produto / Serviço", .Largura = 36}};
  // Building a std::string makes this a comparison of text, not of pointers. The column is added
  // at this point so that it falls between the description and the quantity.
  if (std::string(ParamItens) == "iFK_OrcamentoManutencao")
    Colunas.push_back({.Campo = "APROVADO", .Titulo = "Aprov.", .Largura = 6});
  for (const DefinicaoColuna& C :
       std::vector<DefinicaoColuna>{{.Campo = "QUANTIDADE", .Titulo = "Qtde", .Largura = 12},
                                    {.Campo = "CODIGOUNIDADE", .Titulo = "Un.", .Largura = 5},
                                    {.Campo = "VALORUNITARIO", .Titulo = "Vlr.Unit.", .Largura = 12},
                                    {.Campo = "VALORTOTAL", .Titulo = "Total", .Largura = 12}})
    Colunas.push_back(C);
  const int Largura = PoeColunas(*Grade, Colunas);
  Grade->SetBounds(8, 18, Largura, 110);
  // The height of 136 is the grid's 18 + 110 plus a margin of 8.
  Grupo->SetBounds(8, Topo, Largura + 16, 136);
  Topo += Grupo->Height() + 6;
  SetClientWidth(std::max(ClientWidth(), Grupo->Left() + Grupo->Width() + 8));
  // Grows the form only by the height the panel lacks; a panel already tall enough leaves it
  // unchanged.
  if (const int Acrescimo = Topo - Painel.Height(); Acrescimo > 0) SetClientHeight(ClientHeight() + Acrescimo);
}

// The source lets go of the dataset before the members and the base form's controls are destroyed.
TConServicoManutencao::~TConServicoManutencao() { FFonteItens.SetDataSet(nullptr); }

// Sends eight values in the order of Filtros in both definitions, so a change here must be made in
// each of them.
void TConServicoManutencao::Prepara(const TFiltrosServicoManutencao& F) {
  // An empty serial number or asset control goes out as a single space, while other text is
  // unchanged. Garantia does not pass through this and is sent as it stands.
  const auto Texto = [](const std::string& T) { return TValor::Texto(T.empty() ? " " : T); };
  AtribuiFiltros({TValor::Inteiro32(KvAmbiente().PkEmpresa()), TValor::Data(F.Inicial), TValor::Data(F.Final),
                  TValor::Texto(F.Garantia), TValor::Inteiro32(F.Cliente), TValor::Inteiro32(F.Situacao),
                  Texto(F.NumeroDeSerie), Texto(F.ControlePatrimonial)});
}

void TConServicoManutencao::LeItens() {
  // The column is PK for quotations and PKPEDIDO for orders, as given to the constructor.
  const int Chave = InteiroDaLinhaAtual(DataSet(), FCampoChave);
  // Closed even when the key turns out to be 0, so the last row's items do not linger.
  cdsItens.Close();
  if (Chave == 0) return;
  // Must precede ParamByName, which looks the key's parameter up in the list fetched here.
  cdsItens.FetchParams();
  cdsItens.Params.ParamByName(FParamItens).Value = TValor::Inteiro32(Chave);
  cdsItens.Abre();
}

void TConServicoManutencao::AbreNota(const char* Campo, const char* Rotina) {
  // A key of 0 stands for no invoice and opens nothing, which lets a handler try several columns
  // in turn.
  if (const int Nota = InteiroDaLinhaAtual(DataSet(), Campo)) AbreRotinaNomeada(Rotina, this, Nota);
}

void TConServicoManutencao::AbreRegistro(const char* Campo, const char* Rotina) {
  if (const int Chave = InteiroDaLinhaAtual(DataSet(), Campo)) AbreRotinaNomeada(Rotina, this, Chave);
}

void AbreConServicoManutencao(TComponent* Dono, int Tipo, const TFiltrosServicoManutencao& Filtros) {
  // Tipo 0 selects quotations and every other value, negative ones included, selects orders.
  if (Tipo == 0)
    AbreConOrcamentoManutencao(Dono, Filtros);
  else
    AbreConPedidoManutencao(Dono, Filtros);
}
