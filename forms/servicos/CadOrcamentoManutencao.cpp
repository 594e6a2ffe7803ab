// The maintenance quotation: the quotation with its product under
// maintenance (a one-row detail), its items with the price, unit and stock
// balance of their product, the item and quotation totals, the checks of
// the customer, the number and the validity, and the status row of "Em
// Aberto" written in the save's transaction.
#include "forms/servicos/CadOrcamentoManutencao.h"

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "Lib/controls/CLibCustomDbEditDate.h"
#include "Lib/controls/CLibCustomEditNum.h"
#include "Lib/controls/CLibCustomGroupBoxDetalhe.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibDiasUteis.h"
#include "Lib/core/LibFuncoes.h"
#include "forms/comum/CamposTela.h"
#include "forms/comum/EventosTela.h"
#include "forms/comum/Rotinas.h"
#include "forms/servicos/GeraOrcamentoManutencao.h"
#include "platform/base/DataHora.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Criacao.h"

// Builds the maintenance quotation form from one definition and adds the behaviour that its event
// table calls. Inserting a quotation reaches NovoOrcamento, which fills the default dates; a new
// quantity or unit price totals the item again, and saving or deleting an item totals the
// quotation again. The constructor hooks the validity checks and the stock balance box onto
// controls the base class has already created, so it depends on the control names in the
// definition. PorNotaEntrada goes through the same insertion as the user's button and then
// overwrites some of the defaults with data of the chosen invoice item.
extern const DefinicaoTela CadOrcamentoManutencao;

namespace {

// The event lambdas receive the generic form and reach the quotation's methods through this cast.
// A form derived from TCadOrcamentoManutencao passes too; one of another class makes the reference
// cast throw std::bad_cast instead of giving a null.
TCadOrcamentoManutencao& OrcamentoManut(TTelaGenerica& Tela) { return dynamic_cast<TCadOrcamentoManutencao&>(Tela); }

// Reads a store setting as text. A field absent from the settings dataset gives an empty text
// instead of an exception, because FindField returns null where FieldByName would throw.
std::string TextoConfiguracaoOrcManut(const char* Nome) {
  const TField* F = DMKovraLoja()->cdsConfiguracaoLoja.FindField(Nome);
  return F ? F->AsString() : std::string();
}

}  // namespace

// Delegates with the definition built at the end of this source. The other constructor exists so
// that a derived form can pass its own definition and still get the wiring done below.
TCadOrcamentoManutencao::TCadOrcamentoManutencao(TComponent* Dono)
    : TCadOrcamentoManutencao(Dono, CadOrcamentoManutencao) {}

// The braces tell TCadManutencao which history provider, parameter and key fields belong to the
// quotation. The base constructor runs first and creates the controls, which is why the body can
// already look them up by name.
TCadOrcamentoManutencao::TCadOrcamentoManutencao(TComponent* Dono, const DefinicaoTela& Definicao)
    : TCadManutencao(Dono, Definicao,
                     {.ProvedorHistorico = "dspHistoricoOrcamento",
                      .ParamHistorico = "iFK_OrcamentoManutencao",
                      .CampoDocumento = "FK_OrcamentoManutencao",
                      .CampoSituacao = "FK_SituacaoOrcamentoManutencao",
                      .MoveDataHistorico = false,
                      .SerieDaNotaExigeEstoque = false}) {
  // The balance query has its own client dataset, outside the form's main data. Server and
  // provider must be set before MostraSaldoEstoque calls FetchParams and Open on it.
  cdsSaldoEstoqueProduto.RemoteServer = &ShCProcedures;
  cdsSaldoEstoqueProduto.ProviderName = "dspSaldoEstoqueProduto";
  // Approval is shown in the item's row but cannot be changed there. The control is looked up by
  // the field name in upper case, so renaming the field in the definition means changing this key
  // too.
  HabilitaEdicao(Detalhe("Itens")->Controles.at("APROVADO"), false);
  // When the field's control is missing or is not a date edit the cast gives null, and the form
  // works without the three handlers below.
  if (auto* Validade = dynamic_cast<TKvDbEditDate*>(ControleDoCampo("DATAVALIDADE"))) {
    // Valido is only ever lowered here. Leaving it alone on success keeps a refusal that the
    // control may already have decided.
    Validade->SetOnValida([this](TComponent*, bool& Valido) {
      if (!ConfereValidade()) Valido = false;
    });
    // The text on entry is kept so that the exit handler can tell a typed change from a mere pass
    // through the field. EncadeiaEvento is used here instead of a plain assignment, as the control
    // may already have handlers on these events.
    EncadeiaEvento(Validade->OnEnter, [this, Validade] { FValidadeAoEntrar = Validade->Text(); });
    EncadeiaEvento(Validade->OnExit, [this, Validade] {
      TField& Campo = DataSet().FieldByName("DataValidade");
      // Tabbing through an unchanged date must not move it, so a date is adjusted only after its
      // text has changed. Outside edit mode, or with the date cleared, there is nothing to adjust.
      if (!DataSet().EmEdicao() || Validade->Text() == FValidadeAoEntrar || Campo.IsNull()) return;
      TDateTime Data = Campo.AsDateTime();
      // The business day check works on the local copy and may change it. The two store settings
      // tell it whether Saturday and Sunday count as working days, and the company key says whose
      // calendar applies.
      VerificaDiaUtil(Data, TextoConfiguracaoOrcManut("SabadoUtilEntrega"),
                      TextoConfiguracaoOrcManut("DomingoUtilEntrega"), KvAmbiente().PkEmpresa(), 0);
      // Writing only a date that really moved avoids firing the field's change events for an equal
      // value.
      if (Data != Campo.AsDateTime()) Campo.SetAsDateTime(Data);
    });
  }
  // "Saldo Estoque" beside the unit, in the item's row, its panel and group widened to hold it.
  TWinControl* Unidade = Detalhe("Itens")->Controles.at("FK_UNIDADEMEDIDA");
  // The balance box goes into the same parent as the unit, so the positions below are relative to
  // that row and not to the form.
  TWinControl& Linha = *Unidade->Parent();
  // Finds the right edge of whatever shares the unit's line. With the unit ending at 260 and
  // another control on that line running from 300 to 380, Fim becomes 380; a control entirely
  // above or below the unit is ignored, since it cannot collide.
  int Fim = Unidade->Left() + Unidade->Width();
  for (TControl* C : Linha.Controls())
    if (C->Top() < Unidade->Top() + Unidade->Height() && C->Top() + C->Height() > Unidade->Top())
      Fim = std::max(Fim, C->Left() + C->Width());
  auto* Rotulo = CriaEm<TLabel>(*this, Linha, "LbSaldoEstoque");
  Rotulo->SetCaption("Saldo Estoque");
  // Placed 12 pixels after the last control and as wide as its text in the label's own font plus
  // 4, so a longer caption or a larger font pushes the box to the right instead of being cut.
  Rotulo->SetBounds(Fim + 12, Unidade->Top() + 3, TTelaGenerica::LarguraTexto("Saldo Estoque", *Rotulo->Font()) + 4,
                    17);
  EdSaldoEstoque = CriaEm<TKvEditNum>(*this, Linha, "ENSaldoEstoque");
  EdSaldoEstoque->AtribuiPicture("999.999.999,999");
  EdSaldoEstoque->SetBounds(Rotulo->Left() + Rotulo->Width() + 6, Unidade->Top(), 100, Unidade->Height());
  // The balance is information for the user: the box refuses typing, and the next line takes it
  // out of the Tab order so that keyboard entry of an item isn't slowed down.
  HabilitaEdicao(EdSaldoEstoque, false);
  EdSaldoEstoque->SetTabStop(false);
  // "Por NF Entrada" only in browse mode.
  for (TNotifyEvent* Modo : {&Barra().OnAfterModoEdicao, &Barra().OnAfterModoConsulta})
    EncadeiaEvento(*Modo, [this] {
      // Runs after the form enters either mode. PorNotaEntrada tests the mode again by itself, so
      // the disabled button is a hint to the user and not the only guard.
      if (auto* B = dynamic_cast<TControl*>(FindComponent("BtnPorNFEntrada"))) B->SetEnabled(!DataSet().EmEdicao());
    });
  // Rightmost point the row must reach, with a margin of 8. If the label starts at 392 and is 90
  // wide, the box runs from 488 to 588 and Direita is 596.
  const int Direita = EdSaldoEstoque->Left() + EdSaldoEstoque->Width() + 8;
  // Climbs from the row through its containers up to and including the detail's group, widening
  // those too narrow and shrinking none. The row itself needs Direita; the outer ones also need
  // the row's offset plus 8, so with the row at Left 10 and Direita 596 they must be at least 614
  // wide.
  for (TWinControl* W = &Linha; W && W != Detalhe("Itens")->Grupo->Parent(); W = W->Parent())
    if (W->Width() < Direita + (W == &Linha ? 0 : Linha.Left() + 8))
      W->SetWidth(Direita + (W == &Linha ? 0 : Linha.Left() + 8));
  Rotulo->SetFocusControl(EdSaldoEstoque);
}

// Fired by AfterInsert of cdsOrcamento, when the new record is already in insert mode and its
// fields can be written. NovoDocumento comes first so that the quotation's own dates are set on
// top of the defaults shared with the base.
void TCadOrcamentoManutencao::NovoOrcamento() {
  NovoDocumento();
  TKvClientDataSet& O = DataSet();
  O.FieldByName("DataEntrada").SetAsDateTime(Date());
  // Adds the configured number of days to today: 10 days counted from 3 March give 13 March.
  // ProximoDiaUtil then gets the date before it reaches the field, so the field receives the final
  // value in a single write.
  TDateTime Validade = Date() + ChaveConfiguracaoManutencao("QtdeDiasValidadeOrcamento");
  ProximoDiaUtil(Validade, TextoConfiguracaoOrcManut("SabadoUtilEntrega"),
                 TextoConfiguracaoOrcManut("DomingoUtilEntrega"), KvAmbiente().PkEmpresa(), 0);
  O.FieldByName("DataValidade").SetAsDateTime(Validade);
  // Delivery is stored as a number of days and not as a date, so no business day adjustment
  // applies to it here.
  O.FieldByName("QuantidadeDiasEntrega").SetAsInteger(ChaveConfiguracaoManutencao("QtdeDiasPrazoEntregaOrcamento"));
}

// Called by the date control's validation. It answers true whenever there is nothing to compare:
// no editing, no control, no emission date, or an empty validity.
bool TCadOrcamentoManutencao::ConfereValidade() {
  TKvClientDataSet& O = DataSet();
  // The typed date is read from the control, because during validation the field may still hold
  // the previous value.
  auto* Validade = dynamic_cast<TKvDbEditDate*>(ControleDoCampo("DATAVALIDADE"));
  if (!O.EmEdicao() || !Validade || O.FieldByName("Data").IsNull() || Validade->LeValorData() == TDateTime())
    return true;
  // The same day is accepted: with an emission of 10 May, a validity of 10 May passes and 9 May is
  // refused.
  if (O.FieldByName("Data").AsDateTime() <= Validade->LeValorData()) return true;
  Mensagem("Data de Validade não pode ser inferior a Data de Emissão.", 1);
  return false;
}

// Reached through ProdutoItemConcluido, which the base calls for the item's product. It queries
// nothing when the store has the display switched off or the item has no product yet.
void TCadOrcamentoManutencao::MostraSaldoEstoque() {
  if (!ConfiguracaoManutencao("ExibeSaldoEstoqueVenda")) return;
  const int Grade = ChaveManutencao(Itens(), "FK_GradeProduto");
  if (Grade == 0) return;
  TKvClientDataSet& Saldo = cdsSaldoEstoqueProduto;
  // Parameters take effect when the dataset opens, so it is closed first; left open, it would go
  // on showing the previous product's balance. FetchParams then brings the parameter list from the
  // provider, which lets ParamByName find the names below.
  Saldo.Close();
  Saldo.FetchParams();
  Saldo.Params.ParamByName("FK_EMPRESAS").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
  Saldo.Params.ParamByName("FK_GRADEPRODUTO").Value = TValor::Inteiro32(Grade);
  // The balance is asked for as of today, whatever emission or entry date the quotation carries.
  Saldo.Params.ParamByName("DATALANCAMENTO").Value = TValor::Data(Date());
  Saldo.Params.ParamByName("CONSOLIDAGRUPO").Value = TValor::Texto("N");
  Saldo.Params.ParamByName("EMPENHADO").Value = TValor::Texto(TextoConfiguracaoOrcManut("ConsideraEstoqueEmpenhado"));
  Saldo.Open();
  // No row from the provider means no recorded balance and shows as zero.
  EdSaldoEstoque->AtribuiAsBCD(Saldo.IsEmpty() ? TDecimal() : DecimalManutencao(Saldo.FieldByName("SALDOESTOQUE")));
}

// The invoice item is chosen before anything is inserted, so cancelling the choice leaves the form
// as it was, with no half-filled quotation to discard.
void TCadOrcamentoManutencao::PorNotaEntrada() {
  TItemParaOrcamentoManutencao Item;
  if (DataSet().EmEdicao() || !AbreGeraOrcamentoManutencao(this, Item)) return;
  // Clicking the real button runs the whole insertion, including NovoOrcamento and its defaults.
  // Inserting straight into the dataset would skip whatever else is attached to the button.
  Barra().BotaoInclue()->Click();
  // The insertion can be stopped by its own checks. Without this test the writes below would hit a
  // record in browse mode.
  if (!DataSet().EmEdicao()) return;
  // Must follow the click, since NovoOrcamento has just set the entry to today and this replaces
  // it with the invoice's emission date.
  DataSet().FieldByName("DataEntrada").SetAsDateTime(Item.Emissao);
  TKvClientDataSet& R = Produto();
  // The product is a separate one-row dataset with its own state, so having the quotation in edit
  // mode does not put this row in edit mode.
  if (!R.EmEdicao()) R.Edit();
  // A zero key means that the chosen item has no such link. Its field is skipped and stays as the
  // insertion left it, instead of receiving a 0 that points to no record.
  for (const auto& [Campo, Valor] : {std::pair{"FK_GradeProduto", Item.Grade},
                                     {"FK_Entidades", Item.Entidade},
                                     {"FK_ItensNotaEntrada", Item.ItemNotaEntrada},
                                     {"FK_ItensNotaFiscalSaida", Item.ItemNotaSaida}})
    if (Valor != 0) R.FieldByName(Campo).SetAsInteger(Valor);
  // Written after the product key, so that the invoice item's own description is the last one put
  // in the field.
  R.FieldByName("DescricaoProduto").SetAsString(Item.Descricao);
  R.FieldByName("NumeroDeSerie").SetAsString(Item.NumeroSerie);
  // Comes last because it has to find the product and the serial number already in the row.
  AjustaNumeroSerieProduto();
}

void TCadOrcamentoManutencao::Imprime() {
  // A key of 0 means there is no quotation on the form, and then the click does nothing.
  if (DataSet().Pk() != 0) AbreRotinaNomeada("AbreSelEmissaoOrcamentoManutencao", this, DataSet().Pk());
}

// The unique_ptr destroys the form on both ways out. If Abre refuses, the form is never shown;
// otherwise it lives until the modal window closes.
void AbreCadOrcamentoManutencao(TComponent* Dono, int Chave) {
  std::unique_ptr<TCadOrcamentoManutencao> Tela(new TCadOrcamentoManutencao(Dono));
  if (!Tela->Abre(Chave)) return;
  ExibeModal(*Tela);
}

namespace {

using namespace CamposTela;

}  // namespace

// Gives a new copy at each call, so a form built on this one can change its copy without touching
// the register. The dataset and button names in the event table must match those declared in the
// same definition.
DefinicaoTela DefinicaoCadOrcamentoManutencao() {
  // Designated initialisers have to follow the member order of the structures, so a new entry
  // cannot go just anywhere. The two settings about repeated products are given as lambdas because
  // the definition is built at program start, too early to read the store's configuration.
  return {
    .Classe = "TCadOrcamentoManutencao",
    .Caption = "Orçamento de Manutenção",
    .Rotina = "AbreCadOrcamentoManutencao",
    .Modulo = "DMCadOrcamentoManutencao",
    .Provedor = "dspOrcamento",
    .DataSet = "cdsOrcamento",
    .Barra = {.Tabela = "ORCAMENTOMANUTENCAO",
              .Generator = "G_ORCAMENTOMANUTENCAO",
              .Numeracao = "ORÇAMENTO DE MANUTENÇÃO",
              .CampoChave = "Codigo",
              .CamposPesquisa = "Codigo|Código;Data|Data;NomeCliente|Cliente;NumeroDeSerie|Número de Série;"
                                "DescricaoProduto|Descrição do Produto;",
              .Imprime = true},
    .Escopo = TEscopoEmpresa::Empresa,
    .Campos =
        {NomeadoManutencao({.Campo = "Codigo",
                            .Caption = "Número",
                            .Tipo = TTipoCampo::Numero,
                            .Digitos = 6,
                            .MensagemCodigoExiste = "Código já existe",
                            .CodigoNaEmpresa = true},
                           "DbENCodigoOrcamento"),
         NomeadoManutencao(Obrigatorio(Data("Data", "Emissão", true)), "DbEDData"),
         NomeadoManutencao(Obrigatorio(Data("DataValidade", "Validade", true)), "DbEDDataValidade"),
         NomeadoManutencao(Obrigatorio(Data("DataEntrada", "Entrada", true)), "DbEDDataEntrada"),
         NomeadoManutencao(Texto("DescricaoSituacao", "Situação", 25, true), "DbEDSituacao"),
         DoProdutoManutencao(Lookup("FK_Entidades", "Cliente", "ClientesPedidoManutencao", true), "DbLCBCliente"),
         DoProdutoManutencao(Lookup("FK_Vendedor", "Vendedor", "VendedoresAtivos", false, true), "DbLCBVendedor"),
         DoProdutoManutencao(Lookup("FK_GradeProduto", "Produto em Manutenção", "GradeProdutosManutencao", true),
                             "DBLCBProdutoManutencao"),
         DoProdutoManutencao(Obrigatorio(Texto("DescricaoProduto", "Descrição", 240)), "DbEDDescricaoProduto"),
         DoProdutoManutencao(Texto("NumeroDeSerie", "Número de Série", 50), "DbEDNumeroDeSerie"),
         DoProdutoManutencao(Texto("ControlePatrimonial", "Controle Patrimonial", 20, true), "DbEDControlePatrimonial"),
         DoProdutoManutencao(SimNao("Garantia", "Produto em Garantia"), "DbCKGarantia"),
         DoProdutoManutencao(Texto("PrazoGarantia", "Garantia do Serviço a ser Executado", 50, true),
                             "DbEDPrazoGarantia"),
         DoProdutoManutencao(Lookup("FK_CondicaoPagamento", "Condição Pagamento", "CondicaoPagamentoReceber"),
                             "DbLCBCondicaoPagamento"),
         NomeadoManutencao(Numero("ValorTotal", "Total a Pagar", "99.999.999.999,99"), "DbENValorTotalOrcamento"),
         NomeadoManutencao(Numero("PercentualDesconto", "% Desc.", "999,99", true), "DbENPercentualDesconto"),
         NomeadoManutencao(Numero("ValorDesconto", "Valor Desconto", "99.999.999.999,99", true), "DbENValorDesconto"),
         NomeadoManutencao(Numero("ValorLiquido", "Valor a Pagar", "99.999.999.999,99", true), "DbENValorLiquido")},
    .Paginas = {{.Nome = "TabDadosAdicionais",
                 .Caption = "Dados Adicionais",
                 .Campos = {DoProdutoManutencao(Lookup("FK_EntidadesContato", "Contato", "ContatosEntidade"),
                                                "DBLCBContato"),
                            DoProdutoManutencao(Texto("Contato", "Nome Contato", 40, true), "DbEDContato"),
                            DoProdutoManutencao(Texto("LocalFisico", "Local Físico", 40, true), "DbEDLocalFisico"),
                            DoProdutoManutencao(Memo("ProblemaAlegado", "Problema Alegado", 8192, 60),
                                                "DbMMProblemaAlegado"),
                            DoProdutoManutencao(Memo("Observacao", "Observação", 8192, 60), "DbMMObservacao")}},
                {.Nome = "TabLaudoTecnico",
                 .Caption = "Laudo Técnico",
                 .Campos = {NomeadoManutencao(Numero("QuantidadeDiasEntrega", "Dias Entrega", "999999"),
                                              "DbENQuantidadeDiasEntrega"),
                            DoProdutoManutencao(Memo("LaudoTecnico", "Laudo Técnico", 8192, 80), "DbMMLaudoTecnico")}},
                {.Nome = "TabItensEmpregados", .Caption = "Itens Empregados"},
                {.Nome = "TabNotas",
                 .Caption = "Notas",
                 .Campos = {DoProdutoManutencao(SoMostraManutencao(Numero("CodigoNFSRemessa", "Nota de Remessa", "999.999"))),
                            DoProdutoManutencao(SoMostraManutencao(Numero("CodigoNFSVenda", "Nota de Venda", "999.999", true))),
                            DoProdutoManutencao(
                                SoMostraManutencao(Numero("CodigoNFSServico", "Nota de Serviço", "999.999", true))),
                            DoProdutoManutencao(
                                SoMostraManutencao(Numero("CodigoNFSEntrada", "Nota de Entrada Própria", "999.999"))),
                            DoProdutoManutencao(SoMostraManutencao(Numero("CodigoNFEEntrada", "Nota de Entrada", "999.999", true)))},
                 .Botoes = {{"BtnIrEntrada", "Ir Nota de Entrada"},
                            {"BtnIrRemessa", "Ir Nota de Remessa"},
                            {"BtnIrVenda", "Ir Nota de Venda"},
                            {"BtnIrServico", "Ir Nota de Serviço"}}}},
    .Colunas = {{.Campo = "Data", .Titulo = "Emissão", .Largura = 10},
                {.Campo = "Codigo", .Titulo = "Número", .Largura = 9},
                {.Campo = "NomeCliente", .Titulo = "Cliente", .Largura = 40},
                {.Campo = "ValorLiquido", .Titulo = "Total Pagar", .Largura = 14},
                {.Campo = "DescricaoSituacao", .Titulo = "Situação Orçamento", .Largura = 22}},
    .Detalhes = {{.Nome = "Itens",
                  .Caption = "Itens Empregados",
                  .DataSet = "cdsItensOrcamento",
                  .CampoAninhado = "QItensOrcamento",
                  .Pagina = "TabItensEmpregados",
                  .CampoNumeracao = "CodigoItem",
                  .CampoChave = "FK_GradeProduto",
                  .AceitaRepetidos =
                      TCondicaoLida([] { return ConfiguracaoManutencao("LancarProdutoRepetidoNotaPedido"); }),
                  .AgrupaRepetidos =
                      TCondicaoLida([] { return ConfiguracaoManutencao("AgrupaProdutoRepetidoNotaPedido"); }),
                  .AgrupaRepetido =
                      [](TTelaGenerica& T, const std::map<std::string, TValor>& Entrada) {
                        // The typed values are keyed by field name in upper case. Using find
                        // instead of at lets a missing quantity through to the test below without
                        // an exception.
                        const auto Q = Entrada.find("QUANTIDADE");
                        // A missing or null quantity counts as zero: 3 typed gives AgrupaItem(3),
                        // an empty box gives AgrupaItem(0).
                        OrcamentoManut(T).AgrupaItem(Q == Entrada.end() || Q->second.EhNulo() ? TDecimal()
                                                                                              : Q->second.ComoDecimal());
                      },
                  .Campos = {Obrigatorio(NomeadoManutencao(
                                 Lookup("FK_GradeProduto", "Produto / Serviço", "GradeProdutosManutencao", true),
                                 "DBLCBProduto")),
                             Obrigatorio(NomeadoManutencao(Numero("Quantidade", "Quantidade", "99.999.999,999999"),
                                                           "DbENQuantidade")),
                             Obrigatorio(NomeadoManutencao(
                                 Lookup("FK_UnidadeMedida", "Unidade", "UnidadeMedida", true, true),
                                 "DbLCBUnidadeMedida")),
                             Obrigatorio(NomeadoManutencao(Numero("ValorUnitario", "Valor Unitário", "99.999.999,999999"),
                                                           "DbENValorUnitario")),
                             Obrigatorio(NomeadoManutencao(Numero("ValorTotal", "Valor Total", "999.999.999,99", true),
                                                           "DbENValorTotal")),
                             NomeadoManutencao(SimNao("Aprovado", "Aprovado", true), "DbCKAprovado")},
                  .Colunas = {{.Campo = "CodigoItem", .Titulo = "Item", .Largura = 5},
                              {.Campo = "CodigoProduto", .Titulo = "Produto", .Largura = 15},
                              {.Campo = "Descricao", .Titulo = "Descrição", .Largura = 35},
                              {.Campo = "Quantidade", .Titulo = "Quant.", .Largura = 12},
                              {.Campo = "CodigoUnidade", .Titulo = "Un", .Largura = 6},
                              {.Campo = "ValorUnitario", .Titulo = "Valor Unitário", .Largura = 12},
                              {.Campo = "ValorTotal", .Titulo = "Valot Total ", .Largura = 12}}}},
    .Linhas = {{.Nome = "ProdutoEmManutencao",
                .DataSet = "cdsProdutosEmManutencao",
                .CampoAninhado = "QProdutoEmManutencao"}},
    .Botoes = {{"BtnPorNFEntrada", "Por NF Entrada"}},
    .Eventos = {{"cdsOrcamento", "AfterInsert", [](TTelaGenerica& T) { OrcamentoManut(T).NovoOrcamento(); }},
                {"cdsProdutosEmManutencao", "AfterInsert", [](TTelaGenerica& T) { OrcamentoManut(T).NovoProduto(); }},
                {"cdsItensOrcamento", "Quantidade.OnChange", [](TTelaGenerica& T) { OrcamentoManut(T).TotalizaItem(); }},
                {"cdsItensOrcamento", "ValorUnitario.OnChange",
                 [](TTelaGenerica& T) { OrcamentoManut(T).TotalizaItem(); }},
                {"cdsOrcamento", "PercentualDesconto.OnChange",
                 [](TTelaGenerica& T) { OrcamentoManut(T).TotalizaDocumento(); }},
                {"BtnGravaItens", "OnAfterClick", [](TTelaGenerica& T) { OrcamentoManut(T).TotalizaDocumento(); }},
                {"BtnExclueItens", "OnAfterClick", [](TTelaGenerica& T) { OrcamentoManut(T).TotalizaDocumento(); }},
                {"BtnImprime", "OnClick", [](TTelaGenerica& T) { OrcamentoManut(T).Imprime(); }},
                {"BtnPorNFEntrada", "OnClick", [](TTelaGenerica& T) { OrcamentoManut(T).PorNotaEntrada(); }},
                {"BtnIrRemessa", "OnClick",
                 [](TTelaGenerica& T) { OrcamentoManut(T).AbreNota("FK_NFSRemessa", "AbreCadNotaFiscalSaida"); }},
                {"BtnIrVenda", "OnClick",
                 [](TTelaGenerica& T) { OrcamentoManut(T).AbreNota("FK_NFSVenda", "AbreCadNotaFiscalSaida"); }},
                {"BtnIrServico", "OnClick",
                 [](TTelaGenerica& T) { OrcamentoManut(T).AbreNota("FK_NFSServico", "AbreCadNotaFiscalServico"); }},
                {"BtnIrEntrada", "OnClick",
                 [](TTelaGenerica& T) {
                   // Entry notes come in two kinds, the company's own and the supplier's, with
                   // separate key fields and separate forms. One button serves both, so both keys
                   // are tried in turn.
                   OrcamentoManut(T).AbreNota("FK_NFSEntrada", "AbreCadNotaFiscalSaida");
                   OrcamentoManut(T).AbreNota("FK_NFEEntrada", "AbreCadNotaFiscalEntrada");
                 }},
                {"TCadOrcamentoManutencao", "OnShow", [](TTelaGenerica& T) { OrcamentoManut(T).Prepara(); }}},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TCadOrcamentoManutencao(Dono); },
    .Abertura =
        [](TComponent* Dono, const std::vector<int>& Valores) {
          // Callers by name may pass no values, and the key is then 0. Values after the first are
          // ignored.
          AbreCadOrcamentoManutencao(Dono, Valores.empty() ? 0 : Valores[0]);
          // The result is 0 whether or not the form could open, so a caller cannot read success
          // from it.
          return 0;
        },
  };
}

// Built by a function call before main starts, and the order against constants of other sources is
// not fixed. The form must therefore not be created from a static initialiser elsewhere, as it
// could receive a definition that is still empty.
extern const DefinicaoTela CadOrcamentoManutencao = DefinicaoCadOrcamentoManutencao();
