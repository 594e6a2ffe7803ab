// The counter-sale receipts of the current company with their items, to be
// browsed only: the toolbar moves, searches, refreshes and switches views,
// and neither the receipt nor its items can be changed.
#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibCustomButtonDetalhe.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "forms/comum/TelaGenerica.h"

namespace {

// The generic screen with its editing buttons taken away. Fields, columns, provider and item
// detail come from the ConCupomFiscal definition below, so a change to what is shown belongs
// there; this class touches the two toolbars and nothing else.
class TConCupomFiscal : public TTelaGenerica {
public:
  // The base constructor gets the definition first, and the body relies on it having built the
  // main bar and the "Itens" detail: both are fetched and changed here, before the screen is
  // handed to its caller.
  TConCupomFiscal(TComponent* Dono, const DefinicaoTela& Definicao) : TTelaGenerica(Dono, Definicao) {
    using TB = TKvToolBar;
    // Insert and delete are missing from this list because the definition turns them off through
    // Inclui and Exclui. A button that starts an edit and is added to the main bar later has to be
    // listed here too, or the receipt could be changed.
    for (const TB::TBotao B : {TB::bGrava, TB::bCancela, TB::bAltera, TB::bRetornaRegistro, TB::bFiltro})
      Barra().Botao(B)->SetVisible(false);
    // Has to follow the hiding above: the visibility of each button at this moment decides whether
    // it gets a place. Hiding another one afterwards would leave a hole until Encosta runs again.
    Encosta(Barra());
    // The name must equal the Nome of the detail in the definition, since the result is
    // dereferenced at once. Renaming the detail means changing both places.
    TKvToolBarDetalhe& Itens = *Detalhe("Itens")->Barra;
    // The item detail's definition sets neither Inclui nor Exclui, so all five editing buttons,
    // insert and delete included, are hidden here.
    for (TKvCustomButtonDetalhe* B :
         {Itens.BotaoGrava(), Itens.BotaoCancela(), Itens.BotaoInclue(), Itens.BotaoAltera(), Itens.BotaoExclue()})
      B->SetVisible(false);
    Encosta(Itens);
  }

private:
  // The visible buttons side by side from the bar's left, in their order.
  static void Encosta(TWinControl& BarraBotoes) {
    // Esquerda is where the next visible control goes: a margin of 2, then each width plus a gap
    // of 2. With controls 24, 24, 24 (hidden) and 30 wide, the visible ones land at 2, 28 and 54.
    int Esquerda = 2;
    for (TControl* C : BarraBotoes.Controls()) {
      // A hidden control is passed over without advancing Esquerda, which is what closes the gap
      // it left.
      if (!C->Visible()) continue;
      // Just the left edge changes. Width and top stay as they were, and the old position plays no
      // part, so calling this again with the same visible controls gives the same layout.
      C->SetLeft(Esquerda);
      Esquerda += C->Width() + 2;
    }
  }
};

}  // namespace

// GCC 12 at -O3 takes a string of the table's static initialisation for uninitialised.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
extern const DefinicaoTela ConCupomFiscal{
    .Classe = "TConCupomFiscal",
    .Caption = "Cupons Fiscais",
    .Rotina = "AbreConCupomFiscal",
    .Modulo = "DMConCupomFiscal",
    .Provedor = "dspCupomFiscal",
    .DataSet = "cdsCupomFiscal",
    .Barra = {.Tabela = "CUPOMFISCAL",
              .CampoChave = "Codigo",
              .Inclui = false,
              .Exclui = false,
              .CamposPesquisa = "Codigo|Número Cupom;NumeroImpressora|Número Impressora;DataEmissao|Emissão;"},
    .Escopo = TEscopoEmpresa::Empresa,
    .Campos = {{.Campo = "Codigo", .Caption = "Número Cupom", .Tipo = TTipoCampo::Numero, .Digitos = 9},
               {.Campo = "DataEmissao", .Caption = "Emissão", .Tipo = TTipoCampo::Data, .MesmaLinha = true},
               {.Campo = "HoraEmissao", .Caption = "Hora", .Tamanho = 8, .MesmaLinha = true},
               {.Campo = "FK_Entidades", .Caption = "Cliente", .Tipo = TTipoCampo::Lookup, .Lookup = "Clientes"},
               {.Campo = "CpfCnpj", .Caption = "Cpf/Cnpj", .Tamanho = 18},
               {.Campo = "TotalMercadorias", .Caption = "Valor Mercadorias", .Tipo = TTipoCampo::Numero,
                .Picture = "999.999.999,99"},
               {.Campo = "ValorDesconto", .Caption = "Valor Desconto", .Tipo = TTipoCampo::Numero,
                .Picture = "999.999.999,99", .MesmaLinha = true},
               {.Campo = "TotalLiquido", .Caption = "Total Cupom", .Tipo = TTipoCampo::Numero,
                .Picture = "999.999.999,99", .MesmaLinha = true},
               {.Campo = "NumeroImpressora", .Caption = "Número Impressora", .Tamanho = 20},
               {.Campo = "CodigoCaixa", .Caption = "Caixa", .Tipo = TTipoCampo::Numero, .Digitos = 9,
                .MesmaLinha = true},
               {.Campo = "DataCancelamento", .Caption = "Cancelamento", .Tipo = TTipoCampo::Data},
               {.Campo = "HoraCancelamento", .Caption = "Hora", .Tamanho = 8, .MesmaLinha = true}},
    .Colunas = {{.Campo = "DataEmissao", .Titulo = "Emissão", .Largura = 10},
                {.Campo = "Codigo", .Titulo = "Número Cupom", .Largura = 10},
                {.Campo = "NumeroImpressora", .Titulo = "Número Impressora", .Largura = 10},
                {.Campo = "TotalMercadorias", .Titulo = "Valor Mercadorias", .Largura = 14},
                {.Campo = "ValorDesconto", .Titulo = "Valor Desconto", .Largura = 14},
                {.Campo = "TotalLiquido", .Titulo = "Total Cupom", .Largura = 14},
                {.Campo = "StatusCupom", .Titulo = "Status", .Largura = 6}},
    .Detalhes = {{.Nome = "Itens",
                  .Caption = "Itens",
                  .DataSet = "cdsItensCupom",
                  .CampoAninhado = "QItensCupom",
                  .AceitaRepetidos = true,
                  .Campos = {{.Campo = "FK_GradeProduto", .Caption = "Produto", .Tipo = TTipoCampo::Lookup,
                              .Lookup = "GradeProdutos"},
                             {.Campo = "FK_UnidadeMedida", .Caption = "Unidade", .Tipo = TTipoCampo::Lookup,
                              .Lookup = "UnidadeMedida"},
                             {.Campo = "Quantidade", .Caption = "Quantidade", .Tipo = TTipoCampo::Numero,
                              .Picture = "999.999.999,999"},
                             {.Campo = "ValorUnitario", .Caption = "Valor Unitário", .Tipo = TTipoCampo::Numero,
                              .Picture = "999.999.999,9999", .MesmaLinha = true},
                             {.Campo = "ValorTotal", .Caption = "Valor Total", .Tipo = TTipoCampo::Numero,
                              .Picture = "999.999.999,99", .MesmaLinha = true}},
                  .Colunas = {{.Campo = "CodigoItem", .Titulo = "Item", .Largura = 4},
                              {.Campo = "CodigoProduto", .Titulo = "Produto", .Largura = 15},
                              {.Campo = "DescricaoProduto", .Titulo = "Descrição", .Largura = 40},
                              {.Campo = "CodigoUnidade", .Titulo = "Unidade", .Largura = 6},
                              {.Campo = "Quantidade", .Titulo = "Quantidade", .Largura = 12},
                              {.Campo = "ValorUnitario", .Titulo = "Valor Unitário", .Largura = 14},
                              {.Campo = "AliquotaIcms", .Titulo = "% ICMS", .Largura = 6},
                              {.Campo = "ValorTotal", .Titulo = "Valor Total", .Largura = 14}}}},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* {
      // Names the very object being initialised around this lambda. That works because the body
      // runs when the factory is called, not while the table is built; the factory must therefore
      // not be called before the static initialisation of this definition has finished.
      extern const DefinicaoTela ConCupomFiscal;
      // Returns the subclass through the base pointer, so whoever opens the screen by its
      // definition gets the reduced toolbars without knowing this class. Dono is passed on as the
      // form's owner.
      return new TConCupomFiscal(Dono, ConCupomFiscal);
    },
};
#pragma GCC diagnostic pop
