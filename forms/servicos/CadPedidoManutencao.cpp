// The maintenance order: the order with its product under maintenance (a
// one-row detail), its items with their lots and serial numbers through the
// pickers, the item and order totals, the checks of the customer, the
// prices and the lots, and the status row of "Em Aberto" written in the
// save's transaction.
#include "forms/servicos/CadPedidoManutencao.h"

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "Lib/controls/CLibCustomButtonDetalhe.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/core/LibFuncoes.h"
#include "forms/comum/CamposTela.h"
#include "forms/comum/EventosTela.h"
#include "forms/comum/Rotinas.h"
#include "forms/produtos/ManLoteProduto.h"
#include "forms/produtos/ManNumeroSerieProduto.h"
#include "platform/data/Field.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Controles.h"

// Builds the maintenance order form from its definition and keeps the lots and serial numbers of
// its items in step with their quantities. Both live in details under the current item, so the
// totals and pickers refer to the item on which the cursor stands. Choosing a product copies its
// control flags into the item, and leaving the quantity opens the pickers. ConfereItem checks one
// item when it is saved and offers to correct it; ConfereGravacao checks them all before the order
// is posted and only refuses. SituacaoExigeLotes switches the pickers and both checks on or off.
extern const DefinicaoTela CadPedidoManutencao;

namespace {

// Brings the generic form handed to the event lambdas back to the order. Derived forms are
// accepted; a form of another class raises std::bad_cast.
TCadPedidoManutencao& Pedido(TTelaGenerica& Tela) { return dynamic_cast<TCadPedidoManutencao&>(Tela); }

}  // namespace

// Uses the definition built at the end of this source. Forms with a definition of their own call
// the constructor below directly.
TCadPedidoManutencao::TCadPedidoManutencao(TComponent* Dono) : TCadPedidoManutencao(Dono, CadPedidoManutencao) {}

// The base receives the order's history provider and key fields, and creates the details before
// the body runs. Lotes, Series and the item's save button can therefore be used right away.
TCadPedidoManutencao::TCadPedidoManutencao(TComponent* Dono, const DefinicaoTela& Definicao)
    : TCadManutencao(Dono, Definicao,
                     {.ProvedorHistorico = "dspHistoricoPedido",
                      .ParamHistorico = "iFK_PedidoManutencao",
                      .CampoDocumento = "FK_PedidoManutencao",
                      .CampoSituacao = "FK_SituacaoPedidoManutencao",
                      .MoveDataHistorico = true,
                      .SerieDaNotaExigeEstoque = true}) {
  // Neither of these details has a generator in the definition, so a new row takes its primary key
  // here, whoever inserts it. The lambda keeps a pointer to the generator's name, which is valid
  // for the whole run because it is a string literal.
  for (auto [D, Generator] :
       {std::pair{&Lotes(), "G_MOVTOLOTEPRODUTO"}, std::pair{&Series(), "G_MOVTONUMEROSERIEPRODUTO"}})
    D->OnNewRecord = [Generator](TClientDataSet& N) { N.FieldByName("Pk").SetAsInteger(LeGenerator(Generator)); };
  TKvCustomButtonDetalhe* GravaItem = Detalhe("Itens")->Barra->BotaoGrava();
  // Wraps the handler already on the button. Antes is copied while the capture is built, before
  // the assignment replaces OnClick; calling GravaItem->OnClick from inside would call this lambda
  // again without end.
  GravaItem->OnClick = [this, GravaItem, Antes = GravaItem->OnClick](TComponent* S) {
    if (Antes) Antes(S);
    // The earlier handler has run by now, and interrupting the button's process is what keeps a
    // refused item from being saved.
    if (!ConfereItem()) GravaItem->InterrompeProcesso();
  };
}

// Its master is the Itens detail, so the rows are those of the current item. Moving the item
// cursor changes what this method and Series expose, and ConfereGravacao relies on that.
TKvClientDataSet& TCadPedidoManutencao::Lotes() { return Detalhe("Lotes")->DataSet; }
TKvClientDataSet& TCadPedidoManutencao::Series() { return Detalhe("NumeroSerie")->DataSet; }

// Gate for the pickers and for both checks. In a status other than 2 or 3, the pickers do not open
// and the quantities are accepted without lots or serial numbers.
bool TCadPedidoManutencao::SituacaoExigeLotes() {
  // The status is read from the order at each call, so a change of status takes effect at once,
  // without reopening the form.
  const int Situacao = ChaveManutencao(DataSet(), "FK_STATUS");
  return Situacao == 2 || Situacao == 3;
}

bool TCadPedidoManutencao::ControlaLote() { return Controla("ControlaLoteProduto"); }

bool TCadPedidoManutencao::ControlaSerie() { return Controla("ControlaNumeroSerie"); }

// Shared by ControlaLote and ControlaSerie, which differ only in the product flag they name. Three
// conditions must hold together: that flag, stock control for the product, and a configured
// outgoing stock. A product with ControlaLoteProduto "S" and ControlaEstoque "N" gives false.
bool TCadPedidoManutencao::Controla(const char* Campo) {
  TKvClientDataSet& I = Itens();
  const auto Sim = [&I](const char* Nome) {
    // A closed dataset or an absent field reads as "no". The buttons can thus be refreshed while
    // the form is still opening.
    const TField* F = I.Active() ? I.FindField(Nome) : nullptr;
    return F && F->AsString() == "S";
  };
  // Without an outgoing stock configured, there is no place to take lots from, so no product is
  // treated as controlled.
  return Sim(Campo) && Sim("ControlaEstoque") && ChaveConfiguracaoManutencao("FK_EstoqueSaida") != 0;
}

// Puts both sides of a lot comparison on the same number of decimals, the store's scale for
// outgoing quantities. With 3 decimals, 1.0004 and 1.0000 both become 1.000 and count as equal.
TDecimal TCadPedidoManutencao::ArredondaQuantidade(const TDecimal& Valor) {
  return Valor.ComEscala(DecimaisQtdeSaidaLoja());
}

// Adds up the lots of the current item; rows of 2.5 and 1.5 give 4. A closed detail gives zero.
TDecimal TCadPedidoManutencao::TotalLotes() {
  TKvClientDataSet& L = Lotes();
  TDecimal Total;
  if (!L.Active()) return Total;
  TClientDataSet Copia;
  // Walks a copy, so the grid's cursor stays on the lot the user had selected and no scroll events
  // fire while adding.
  L.CopiaDadosPara(Copia, true);
  for (Copia.First(); !Copia.Eof(); Copia.Next()) Total += DecimalManutencao(Copia.FieldByName("Quantidade"));
  return Total;
}

// One row stands for one unit, so the number of rows is the total, and no quantity has to be read.
int TCadPedidoManutencao::TotalSeries() { return Series().Active() ? Series().RecordCount() : 0; }

// Called by AfterScroll of the items, as the next item may be of a product with other controls.
// The buttons are found by name, and a form whose definition leaves them out is tolerated.
void TCadPedidoManutencao::AjustaBotoesLoteSerie() {
  if (auto* B = dynamic_cast<TControl*>(FindComponent("BtnLotes"))) B->SetEnabled(ControlaLote());
  if (auto* B = dynamic_cast<TControl*>(FindComponent("BtnNumeroSerie"))) B->SetEnabled(ControlaSerie());
}

// Grade is the product just read. Controla looks for the flags in the item's own row, so they have
// to be copied here; otherwise the item would go on with those of the product it had before.
void TCadPedidoManutencao::ProdutoItemLido(const TClientDataSet& Grade) {
  TKvClientDataSet& I = Itens();
  // FieldByName raises an exception if a name is missing, so the three fields must exist both in
  // the product's query and in the items dataset.
  for (const char* Campo : {"ControlaLoteProduto", "ControlaNumeroSerie", "ControlaEstoque"})
    I.FieldByName(Campo).SetAsString(Grade.FieldByName(Campo).AsString());
}

// Another product drops the item's lots and serial numbers.
void TCadPedidoManutencao::ProdutoItemTrocado() {
  // Lots and serial numbers belong to one product and would be wrong under another. Deletion
  // shrinks the dataset, so the loop goes on until it is empty instead of advancing; a closed
  // detail is left alone.
  for (TKvClientDataSet* D : {&Lotes(), &Series()})
    while (D->Active() && !D->IsEmpty()) {
      // Ensures that there is a current row for Delete, wherever the cursor was.
      D->First();
      D->Delete();
    }
}

// A product controlled both ways opens the two pickers one after the other, lots first. Status is
// not tested here because each picker method does that itself.
void TCadPedidoManutencao::QuantidadeItemDeixada() {
  if (ControlaLote()) AbreLotes();
  if (ControlaSerie()) AbreSeries();
}

// Serves the button, the exit from the quantity and the correction loop of ConfereItem. The status
// test sits here so that the three ways in obey the same rule.
void TCadPedidoManutencao::AbreLotes() {
  if (!SituacaoExigeLotes()) return;
  TKvClientDataSet& I = Itens();
  // The second argument is true when the item is not being edited, as happens when the button is
  // clicked while browsing. The picker works on the item's own lots dataset, so TotalLotes sees
  // the result as soon as it closes.
  AbreManLoteProduto(this, !EmEdicaoItem(), Lotes(), DecimalManutencao(I.FieldByName("Quantidade")).ParaReal(), "S",
                     I.Pk(), "FK_ItensPedidoManutencao", ChaveConfiguracaoManutencao("FK_EstoqueSaida"),
                     ChaveManutencao(I, "FK_GradeProduto"));
}

// Counterpart of AbreLotes for serial numbers, with the same status rule. It passes no outgoing
// stock, which the lots picker does receive.
void TCadPedidoManutencao::AbreSeries() {
  if (!SituacaoExigeLotes()) return;
  TKvClientDataSet& I = Itens();
  AbreManNumeroSerieProduto(this, !EmEdicaoItem(), Series(), DecimalManutencao(I.FieldByName("Quantidade")).ParaReal(),
                            I.Pk(), "FK_ItensPedidoManutencao", ChaveManutencao(I, "FK_GradeProduto"));
}

// Runs when the item is saved. On a difference the user may open the picker and try again as often
// as needed; answering anything but yes returns false and stops the saving.
bool TCadPedidoManutencao::ConfereItem() {
  if (!SituacaoExigeLotes()) return true;
  const TDecimal Quantidade = DecimalManutencao(Itens().FieldByName("Quantidade"));
  // With no quantity there is nothing to distribute, so the item passes here without a look at its
  // lots or serial numbers.
  if (Quantidade.EhZero()) return true;
  if (ControlaLote())
    while (ArredondaQuantidade(TotalLotes()) != ArredondaQuantidade(Quantidade)) {
      if (Mensagem("Quantidade dos Lotes diferente da Quantidade do Item. Deseja acertar a definição dos Lotes ?", 3) !=
          mrYes)
        return false;
      AbreLotes();
    }
  // The count is compared with the exact quantity, not brought to the store's scale as the lots
  // are. Three serial numbers match a quantity of 3.000, while 2.5 cannot match any count.
  if (ControlaSerie())
    while (TDecimal(TotalSeries(), 0) != Quantidade) {
      if (Mensagem("Quantidade dos Números de Série diferente da Quantidade do Item. Deseja acertar a definição dos "
                   "Lotes ?",
                   3) != mrYes)
        return false;
      AbreSeries();
    }
  return true;
}

// Last check before the order is posted. It repeats the rule of ConfereItem over the whole order,
// since the status may have moved to 2 or 3 after items were saved without lots. Here the user
// gets a message and no offer to correct.
bool TCadPedidoManutencao::ConfereGravacao() {
  TKvClientDataSet& I = Itens();
  if (!SituacaoExigeLotes() || !I.Active()) return true;
  // Two passes over the items: serial numbers first, then lots. A serial number problem in the
  // last item is thus reported before a lot problem in the first.
  for (const bool PorSerie : {true, false})
    for (I.First(); !I.Eof(); I.Next()) {
      // There is no exception for zero as in ConfereItem: an item with quantity 0 passes if it has
      // no lots or serial numbers, and is refused if it still holds some.
      const TDecimal Quantidade = DecimalManutencao(I.FieldByName("Quantidade"));
      if (PorSerie && ControlaSerie() && TDecimal(TotalSeries(), 0) != Quantidade) {
        Mensagem("Quantidade dos Número Séries diferente da Quantidade do Item.", 1);
        return false;
      }
      // Both sides go through ArredondaQuantidade, exactly as in ConfereItem. The two must stay
      // alike, or an item accepted when saved could be refused with the order.
      if (!PorSerie && ControlaLote() && ArredondaQuantidade(TotalLotes()) != ArredondaQuantidade(Quantidade)) {
        Mensagem("Quantidade dos Lotes diferente da Quantidade do Item.", 1);
        return false;
      }
    }
  return true;
}

// The form belongs to the unique_ptr and is destroyed when the function returns, both after the
// modal window closes and when Abre refuses the key.
void AbreCadPedidoManutencao(TComponent* Dono, int Chave) {
  std::unique_ptr<TCadPedidoManutencao> Tela(new TCadPedidoManutencao(Dono));
  if (!Tela->Abre(Chave)) return;
  ExibeModal(*Tela);
}

namespace {

using namespace CamposTela;

}  // namespace

// Returns a separate copy per call, which a form built on the order can adapt. The names used in
// the event table, in Mestre and in Pagina refer to entries of this same definition and must be
// renamed together.
DefinicaoTela DefinicaoCadPedidoManutencao() {
  // Lots and serial numbers are declared under Itens and marked SoNavega: their rows are filled in
  // by the pickers behind BtnLotes and BtnNumeroSerie. Members must keep the declaration order of
  // the structures, as designated initialisers require.
  return {
    .Classe = "TCadPedidoManutencao",
    .Caption = "Pedido de Manutenção",
    .Rotina = "AbreCadPedidoManutencao",
    .Modulo = "DMCadPedidoManutencao",
    .Provedor = "dspPedido",
    .DataSet = "cdsPedido",
    .Barra = {.Tabela = "PEDIDOMANUTENCAO",
              .Generator = "G_ORCAMENTOMANUTENCAO",
              .Numeracao = "PEDIDO DE DE MANUTENÇÃO",
              .CampoChave = "Codigo",
              .CamposPesquisa = "Codigo|Código;Data|Data;NomeCliente|Cliente;NumeroDeSerie|Número de Série;"
                                "DescricaoProduto|Descrição do Produto;",
              .Imprime = true},
    .Escopo = TEscopoEmpresa::Empresa,
    .Campos = {NomeadoManutencao({.Campo = "Codigo",
                                  .Caption = "Número",
                                  .Tipo = TTipoCampo::Numero,
                                  .Digitos = 9,
                                  .MensagemCodigoExiste = "Código já existe",
                                  .CodigoNaEmpresa = true},
                                 "DbENCodigoOrcamento"),
               NomeadoManutencao(Obrigatorio(Data("Data", "Emissão", true)), "DbEDData"),
               NomeadoManutencao(Data("PrevisaoEntrega", "Previsão Entrega", true), "DbEDPrevisaoEntrega"),
               NomeadoManutencao(Texto("DescricaoSituacao", "Situação", 25, true), "DbEDSituacao"),
               DoProdutoManutencao(Lookup("FK_Entidades", "Cliente", "ClientesPedidoManutencao", true), "DbLCBCliente"),
               DoProdutoManutencao(Lookup("FK_Vendedor", "Vendedor", "VendedoresAtivos", false, true), "DbLCBVendedor"),
               DoProdutoManutencao(Lookup("FK_GradeProduto", "Produto em Manutenção", "GradeProdutosManutencao", true),
                         "DBLCBProdutoManutencao"),
               DoProdutoManutencao(Obrigatorio(Texto("DescricaoProduto", "Descrição", 240)), "DbEDDescricaoProduto"),
               DoProdutoManutencao(Texto("NumeroDeSerie", "Número de Série", 50), "DbEDNumeroDeSerie"),
               DoProdutoManutencao(Texto("ControlePatrimonial", "Controle Patrimonial", 20, true), "DbEDControlePatrimonial"),
               DoProdutoManutencao(Lookup("FK_CondicaoPagamento", "Condição Pagamento", "CondicaoPagamentoReceber"),
                         "DbLCBCondicaoPagamento"),
               DoProdutoManutencao(Texto("PrazoGarantia", "Prazo Garantia", 50, true), "DbEDPrazoGarantia"),
               DoProdutoManutencao(SimNao("Garantia", "Garantia", true), "DbCKGarantia"),
               NomeadoManutencao(Numero("ValorTotal", "Valor Total", "99.999.999.999,99"), "DbENValorTotalPedido"),
               NomeadoManutencao(Numero("PercentualDesconto", "% Desconto", "999,99", true), "DbENPercentualDesconto"),
               NomeadoManutencao(Numero("ValorDesconto", "Valor Desconto", "99.999.999.999,99", true),
                                 "DbENValorDesconto"),
               NomeadoManutencao(Numero("ValorLiquido", "Valor a Pagar", "99.999.999.999,99", true),
                                 "DbENValorLiquido")},
    .Paginas = {{.Nome = "TabDadosAdicionais",
                 .Caption = "Dados Adicionais",
                 .Campos = {DoProdutoManutencao(Lookup("FK_EntidadesContato", "Contato", "ContatosEntidade"), "DBLCBContato"),
                            DoProdutoManutencao(Texto("LocalFisico", "Local Físico", 50, true), "DbEDLocalFisico"),
                            DoProdutoManutencao(Memo("Observacao", "Observação", 8192, 60), "DbMMObservacao"),
                            DoProdutoManutencao(Memo("ProblemaAlegado", "Problema Alegado", 8192, 60), "DbMMProblemaAlegado")}},
                {.Nome = "TabLaudoTecnico",
                 .Caption = "Laudo Técnico",
                 .Campos = {DoProdutoManutencao(Memo("LaudoTecnico", "Laudo Técnico", 8192, 80), "DbMMLaudoTecnico")}},
                {.Nome = "TabItensEmpregados",
                 .Caption = "Itens Empregados",
                 .Botoes = {{"BtnLotes", "Lotes do Produto"}, {"BtnNumeroSerie", "Números de Série do Produto"}}},
                {.Nome = "TabNotas",
                 .Caption = "Notas",
                 .Campos = {DoProdutoManutencao(SoMostraManutencao(Numero("CodigoNFSRemessa", "NF Remessa", "999999999"))),
                            DoProdutoManutencao(SoMostraManutencao(Numero("CodigoNFSVenda", "NF Venda", "999999999", true))),
                            DoProdutoManutencao(SoMostraManutencao(Numero("CodigoNFSServico", "NF Serviço", "999999999", true))),
                            DoProdutoManutencao(SoMostraManutencao(Numero("CodigoNFSEntrada", "NF Entrada Própria", "999999999", true))),
                            DoProdutoManutencao(SoMostraManutencao(Numero("CodigoNFEEntrada", "NF Entrada", "999999999", true)))},
                 .Botoes = {{"BtnIrRemessa", "Ir NF Remessa"},
                            {"BtnIrVenda", "Ir NF Venda"},
                            {"BtnIrServico", "Ir NF Serviço"},
                            {"BtnIrEntrada", "Ir NF Entrada"}}}},
    .Colunas = {{.Campo = "Data", .Titulo = "Emissão", .Largura = 10},
                {.Campo = "Codigo", .Titulo = "Código", .Largura = 9},
                {.Campo = "NomeCliente", .Titulo = "Cliente", .Largura = 40},
                {.Campo = "ValorTotal", .Titulo = "Valor Total", .Largura = 14},
                {.Campo = "DescricaoSituacao", .Titulo = "Situação", .Largura = 20}},
    .Detalhes =
        {{.Nome = "Itens",
          .Caption = "Itens Empregados",
          .DataSet = "cdsItensPedido",
          .CampoAninhado = "QItensPedido",
          .Pagina = "TabItensEmpregados",
          .Generator = "G_ITENSPEDIDOMANUTENCAO",
          .CampoNumeracao = "CodigoItem",
          .CampoChave = "FK_GradeProduto",
          .AceitaRepetidos = TCondicaoLida([] { return ConfiguracaoManutencao("LancarProdutoRepetidoNotaPedido"); }),
          .AgrupaRepetidos = TCondicaoLida([] { return ConfiguracaoManutencao("AgrupaProdutoRepetidoNotaPedido"); }),
          .AgrupaRepetido =
              [](TTelaGenerica& T, const std::map<std::string, TValor>& Entrada) {
                // Keys of Entrada are field names in upper case, unlike the spelling used in the
                // field list.
                const auto Q = Entrada.find("QUANTIDADE");
                // An absent or null quantity becomes zero before it is grouped into the existing
                // row, so ComoDecimal is not called on a null value.
                Pedido(T).AgrupaItem(Q == Entrada.end() || Q->second.EhNulo() ? TDecimal() : Q->second.ComoDecimal());
              },
          .Campos = {Obrigatorio(NomeadoManutencao(Lookup("FK_GradeProduto", "Produto", "GradeProdutosManutencao", true),
                                                   "DBLCBProduto")),
                     Obrigatorio(NomeadoManutencao(Numero("Quantidade", "Quantidade", "99.999.999,999999"),
                                                   "DbENQuantidade")),
                     Obrigatorio(NomeadoManutencao(Lookup("FK_UnidadeMedida", "Unidade", "UnidadeMedida", true, true),
                                                   "DbLCBUnidadeMedida")),
                     Obrigatorio(NomeadoManutencao(Numero("ValorUnitario", "Valor Unitário", "99.999.999,999999"),
                                                   "DbENValorUnitario")),
                     Obrigatorio(NomeadoManutencao(Numero("ValorTotal", "Valor Total", "99.999.999.999,99", true),
                                                   "DbENValorTotal"))},
          .Colunas = {{.Campo = "CodigoProduto", .Titulo = "Código Produto", .Largura = 15},
                      {.Campo = "Descricao", .Titulo = "Descrição", .Largura = 35},
                      {.Campo = "Quantidade", .Titulo = "Quantidade", .Largura = 12},
                      {.Campo = "CodigoUnidade", .Titulo = "Unidade", .Largura = 6},
                      {.Campo = "ValorUnitario", .Titulo = "Valor Unitário", .Largura = 12},
                      {.Campo = "ValorTotal", .Titulo = "Valor Total", .Largura = 12}}},
         {.Nome = "Lotes",
          .Caption = "Lotes do Produto",
          .DataSet = "cdsMovtoLoteProduto",
          .CampoAninhado = "QMovtoLoteProduto",
          .Mestre = "Itens",
          .Pagina = "TabItensEmpregados",
          .SoNavega = true,
          .Colunas = {{.Campo = "Numero", .Titulo = "Lote", .Largura = 20},
                      {.Campo = "Validade", .Titulo = "Validade", .Largura = 10},
                      {.Campo = "Quantidade", .Titulo = "Quantidade", .Largura = 12}}},
         {.Nome = "NumeroSerie",
          .Caption = "Números de Série do Produto",
          .DataSet = "cdsMovtoNumeroSerie",
          .CampoAninhado = "QMovtoNumeroSerie",
          .Mestre = "Itens",
          .Pagina = "TabItensEmpregados",
          .SoNavega = true,
          .Colunas = {{.Campo = "NumeroSerie", .Titulo = "Número de Série", .Largura = 25},
                      {.Campo = "Identificador", .Titulo = "Identificador", .Largura = 30}}}},
    .Linhas = {{.Nome = "ProdutoEmManutencao",
                .DataSet = "cdsProdutosEmManutencao",
                .CampoAninhado = "QProdutoEmManutencao"}},
    .Eventos = {{"cdsPedido", "AfterInsert", [](TTelaGenerica& T) { Pedido(T).NovoDocumento(); }},
                {"cdsProdutosEmManutencao", "AfterInsert", [](TTelaGenerica& T) { Pedido(T).NovoProduto(); }},
                {"cdsItensPedido", "AfterScroll", [](TTelaGenerica& T) { Pedido(T).AjustaBotoesLoteSerie(); }},
                {"cdsItensPedido", "Quantidade.OnChange", [](TTelaGenerica& T) { Pedido(T).TotalizaItem(); }},
                {"cdsItensPedido", "ValorUnitario.OnChange", [](TTelaGenerica& T) { Pedido(T).TotalizaItem(); }},
                {"cdsPedido", "PercentualDesconto.OnChange", [](TTelaGenerica& T) { Pedido(T).TotalizaDocumento(); }},
                {"BtnGrava", "BeforePost",
                 [](TTelaGenerica& T) {
                   // Runs before the post, when the order can still be held back. ConfereGravacao
                   // has already told the user the reason, so only the button's process is
                   // interrupted here.
                   if (!Pedido(T).ConfereGravacao()) InterrompeBotao(T, "BtnGrava");
                 }},
                {"BtnGravaItens", "OnAfterClick", [](TTelaGenerica& T) { Pedido(T).TotalizaDocumento(); }},
                {"BtnExclueItens", "OnAfterClick", [](TTelaGenerica& T) { Pedido(T).TotalizaDocumento(); }},
                {"BtnLotes", "OnClick", [](TTelaGenerica& T) { Pedido(T).AbreLotes(); }},
                {"BtnNumeroSerie", "OnClick", [](TTelaGenerica& T) { Pedido(T).AbreSeries(); }},
                {"BtnIrRemessa", "OnClick",
                 [](TTelaGenerica& T) { Pedido(T).AbreNota("FK_NFSRemessa", "AbreCadNotaFiscalSaida"); }},
                {"BtnIrVenda", "OnClick",
                 [](TTelaGenerica& T) { Pedido(T).AbreNota("FK_NFSVenda", "AbreCadNotaFiscalSaida"); }},
                {"BtnIrServico", "OnClick",
                 [](TTelaGenerica& T) { Pedido(T).AbreNota("FK_NFSServico", "AbreCadNotaFiscalServico"); }},
                {"BtnIrEntrada", "OnClick",
                 [](TTelaGenerica& T) {
                   // The company's own entry note is opened by the outgoing invoice form and the
                   // supplier's by the incoming one. The button tries both keys, in this order.
                   Pedido(T).AbreNota("FK_NFSEntrada", "AbreCadNotaFiscalSaida");
                   Pedido(T).AbreNota("FK_NFEEntrada", "AbreCadNotaFiscalEntrada");
                 }},
                {"TCadPedidoManutencao", "OnShow", [](TTelaGenerica& T) { Pedido(T).Prepara(); }}},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TCadPedidoManutencao(Dono); },
    .Abertura =
        [](TComponent* Dono, const std::vector<int>& Valores) {
          // The first value is the order's key; an empty list gives 0, and further values are not
          // used.
          AbreCadPedidoManutencao(Dono, Valores.empty() ? 0 : Valores[0]);
          return 0;
        },
  };
}

// Initialised at start-up by the call, like the quotation's constant, and bound by reference in
// the one-argument constructor. Create the form only once the program is running, since the order
// of initialisation between sources is not defined.
extern const DefinicaoTela CadPedidoManutencao = DefinicaoCadPedidoManutencao();
