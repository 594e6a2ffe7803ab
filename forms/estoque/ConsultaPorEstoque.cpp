/*
 * Asks for a stock, a base date and the kinds of balance wanted, then lists the matching products
 * with two grand totals and the details of the current product. The selection packs its boxes into
 * a TFiltrosConsultaPorEstoque, which AbreConsultaPorEstoque copies into the result form before
 * Carrega runs. Carrega sends the filters, opens the list and fills the totals once; the detail
 * edits follow the current row through AfterScroll. The store configuration decides whether the
 * selection has grade boxes, so code that touches those must allow for null.
 */
#include "forms/estoque/ConsultaPorEstoque.h"

#include <memory>
#include <string>

#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/LibFuncoesSeguranca.h"
#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibAguardeProcessando.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/estoque/ConsultasEstoque.h"
#include "forms/faturamento/ComponentesConsulta.h"
#include "forms/faturamento/SelecaoRelatorio.h"
#include "platform/data/Conversao.h"
#include "platform/data/Field.h"
#include "platform/interacao/LibMensagem.h"

KV_DEFINE_CLASSE(TSelConSaldoEstoque, TForm, )
KV_DEFINE_CLASSE(TConsultaPorEstoque, TForm, )

namespace {

// Anything but "N" counts as using grades, an empty setting included.
bool UsaGradePorEstoque() { return CampoConfiguracaoLoja("GradeProduto").AsString() != "N"; }

// Makes an edit that just displays a value: it can't be typed in and the Tab key passes over it.
// The form owns it, so nobody deletes it, but the caller still has to place it in the layout.
TEdit* EditPorEstoque(TForm& Form, const char* Nome) {
  auto* E = new TEdit(&Form);
  E->SetName(Nome);
  E->SetReadOnly(true);
  E->SetTabStop(false);
  return E;
}

}  // namespace

TSelConSaldoEstoque::TSelConSaldoEstoque(TComponent* AOwner) : TForm(AOwner) {
  SetName("SelConSaldoEstoque");
  SetCaption("Seleção Consulta de Saldo de Estoque");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(600);
  Seguranca = new TKvSeguranca(this);

  TDisposicao Disposicao(*this, 130, 16);
  DBLCProduto = CaixaFamiliaProduto(*this, Disposicao, "Todos os Produtos");
  DBLCEstoque = CaixaComDescricao(*this, Disposicao, "DBLCEstoque", "Estoque", "Estoques", 120, "");
  // This is what makes ValidaCamposObrigatorios in Consulta stop a query without a stock.
  DBLCEstoque->Kovra()->SetObrigatorio(true);
  Disposicao.Linha();
  CKConsolidado = CaixaMarcacao(*this, Disposicao, "CKConsolidado", "Consolidado", false, 110);
  // Two of the three kinds start marked, as in the defaults of TFiltrosConsultaPorEstoque, so the
  // rule that at least one stays marked holds before the first click.
  CKSaldoDisponivel = CaixaMarcacao(*this, Disposicao, "CKSaldoDisponivel", "Saldo Disponivel", true, 130);
  CKSaldoZero = CaixaMarcacao(*this, Disposicao, "CKSaldoZero", "Saldo Zero", false, 100);
  CKSaldoNegativo = CaixaMarcacao(*this, Disposicao, "CKSaldoNegativo", "Saldo Negativo", true, 130);
  // The pointer C is captured by value because the loop variable is gone by the time a click
  // comes; each handler thus keeps its own box.
  for (TKvCheckBox* C : {CKSaldoDisponivel, CKSaldoZero, CKSaldoNegativo})
    C->OnClick = [this, C](TComponent*) { ConfereTipoSaldo(*C); };
  Disposicao.Linha();
  DBLCTipoGrupo = CaixaComDescricao(*this, Disposicao, "DBLCTipoGrupo", "Tipo de Grupo de Produto",
                                    "TiposGrupoProduto", 120, "Todos os Tipos de Grupo");
  DBLCGrupoProduto = CaixaComDescricao(*this, Disposicao, "DBLCGrupoProduto", "Grupo Produto", "GrupoProdutos", 120,
                                       "Todos os Grupos");
  DBLCFornecedor =
      CaixaComDescricao(*this, Disposicao, "DBLCFornecedor", "Fornecedor", "Fornecedores", 120, "Todos os Fornecedores");
  // Set before the test because these members have no initializer, and Filtros checks
  // DBLCAtributoGrade for null in a store without grades.
  DBLCTipoGrade = nullptr;
  DBLCAtributoGrade = nullptr;
  if (UsaGradePorEstoque()) {
    DBLCTipoGrade =
        CaixaComDescricao(*this, Disposicao, "DBLCTipoGrade", "Tipo de Grade", "TiposGrade", 120, "Todos os Tipos");
    DBLCAtributoGrade = CaixaComDescricao(*this, Disposicao, "DBLCAtributoGrade", "Atributo Grade",
                                          "AtributosTipoGrade", 120, "Todos os Atributos");
    // The grade type is passed just before the attribute list is read, so the list follows the
    // type chosen at that moment. The handler can use DBLCTipoGrade without a test because both
    // boxes are created in this same branch.
    DBLCAtributoGrade->OnBeforeAtivaSelect = [this](TComponent*) {
      DBLCAtributoGrade->Params.ParamByName("FK_TIPOSGRADE").Value = TValor::Inteiro32(ChaveDaCaixa(*DBLCTipoGrade));
    };
  }
  DBLCMarca = CaixaComDescricao(*this, Disposicao, "DBLCMarca", "Marca", "Marcas", 120, "Todas as Marcas");
  EDDataBase = EditData(*this, Disposicao, "EDDataBase", "Data Base");
  EDDataBase->AtribuiValorData(Date());
  Disposicao.Linha();
  DBLCTipoProduto = CaixaComDescricao(*this, Disposicao, "DBLCTipoProduto", "Tipo do Produto", "TipoProduto", 120,
                                      "Todos os Tipos");
  BotoesConsulta(*this, Disposicao, BtnConsulta, BtnCancela, [this] { Consulta(); });
}

void TSelConSaldoEstoque::ConfereTipoSaldo(TKvCheckBox& Caixa) {
  // The click has already changed the box when this runs. With just "Saldo Disponivel" marked, a
  // click on it leaves the three unmarked, so the message appears and that same box is marked
  // again. Should SetChecked fire OnClick, the second call ends at this test.
  if (CKSaldoDisponivel->Checked() || CKSaldoZero->Checked() || CKSaldoNegativo->Checked()) return;
  Mensagem("Nenhum tipo de saldo especificado.");
  Caixa.SetChecked(true);
}

void TSelConSaldoEstoque::AplicaDireitos() {
  Seguranca->AplicaDireitos();
  MostraConsolidadoConsulta(*CKConsolidado);
}

TFiltrosConsultaPorEstoque TSelConSaldoEstoque::Filtros() {
  TFiltrosConsultaPorEstoque F;
  // The product goes as the text of its family code, not as a key like the other boxes.
  F.Familia = FamiliaDaCaixa(*DBLCProduto);
  F.Estoque = ChaveDaCaixa(*DBLCEstoque);
  F.DataBase = EDDataBase->LeValorData();
  F.GrupoProduto = ChaveDaCaixa(*DBLCGrupoProduto);
  F.TipoGrupo = ChaveDaCaixa(*DBLCTipoGrupo);
  // Without grades the box does not exist and 0, the default of the field, is sent. The grade type
  // has no field of its own here: it serves the list of attributes.
  F.AtributoGrade = DBLCAtributoGrade ? ChaveDaCaixa(*DBLCAtributoGrade) : 0;
  F.Fornecedor = ChaveDaCaixa(*DBLCFornecedor);
  F.Marca = ChaveDaCaixa(*DBLCMarca);
  F.TipoProduto = ChaveDaCaixa(*DBLCTipoProduto);
  // MarcadoConsulta gives "N" for a hidden box, while the balance kinds below depend on their
  // marks alone.
  F.Consolidado = MarcadoConsulta(*CKConsolidado);
  F.SaldoDisponivel = CKSaldoDisponivel->Checked() ? "S" : "N";
  F.SaldoZero = CKSaldoZero->Checked() ? "S" : "N";
  F.SaldoNegativo = CKSaldoNegativo->Checked() ? "S" : "N";
  return F;
}

void TSelConSaldoEstoque::Consulta() {
  if (!ValidaCamposObrigatorios(*this)) return;
  AbreConsultaPorEstoque(this, Filtros());
}

TConsultaPorEstoque::TConsultaPorEstoque(TComponent* AOwner) : TForm(AOwner) {
  SetName("ConsultaPorEstoque");
  SetCaption("Consulta de Estoque");
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  if (TDMClient* Cliente = DMClient()) ShCConProdutoPorEstoque.ParentConnection = &Cliente->SCGeralLoja;
  ShCConProdutoPorEstoque.ChildName = "DMConProdutoPorEstoque";
  cdsProdutosInventario.RemoteServer = &ShCConProdutoPorEstoque;
  cdsProdutosInventario.ProviderName = "dspConProdutoPorEstoque";
  // The rows arrive in packets, so a sum made over the data set here would cover just those
  // fetched so far. This is why the totals are taken from fields the server fills.
  cdsProdutosInventario.PacketRecords = PacoteConsulta;
  cdsProdutosInventario.AfterScroll = [this](TClientDataSet&) { MostraProduto(); };
  // The minimum, maximum and cost price are not grid columns, but they need formats too, because
  // MostraProduto copies their DisplayText into the edits.
  cdsProdutosInventario.AfterOpen = [](TClientDataSet& D) {
    FormataCampos(D, {{"SALDOATUAL", FormatoQuantidadeConsulta()}, {"PRECOMEDIO", "#0.000000"},
                      {"VALORESTOQUEPRECOMEDIO", "#,##0.00"}, {"MINIMOESTOQUE", FormatoQuantidadeConsulta()},
                      {"MAXIMOESTOQUE", FormatoQuantidadeConsulta()}, {"PRECOCUSTO", FormatoValorConsulta()}});
  };
  GrdProdutos = Grade(*this, "GrdProdutos", dsProdutosInventario,
                      {{"CODIGOPRODUTO", "Código", 130}, {"DESCRICAO", "Descrição", 330}, {"SALDOATUAL", "Saldo", 100},
                       {"PRECOMEDIO", "Preço Médio", 100}, {"VALORESTOQUEPRECOMEDIO", "Valor", 110}});
  EdDescricao = EditPorEstoque(*this, "EdDescricao");
  EdMinimoEstoque = EditPorEstoque(*this, "EdMinimoEstoque");
  EdMaximoEstoque = EditPorEstoque(*this, "EdMaximoEstoque");
  EdPrecoCusto = EditPorEstoque(*this, "EdPrecoCusto");
  BtnSair = Botao(*this, "BtnSair", "&Sair");
  BtnSair->SetCancel(true);
  BtnSair->OnClick = [this](TComponent*) { SetModalResult(mrCancel); };

  TDisposicao Disposicao(*this, 0);
  GrdProdutos->SetHeight(380);
  Disposicao.Campo("", *GrdProdutos, 800);
  EdSaldoTotal = EditPorEstoque(*this, "EdSaldoTotal");
  EdValorTotal = EditPorEstoque(*this, "EdValorTotal");
  Disposicao.Linha().Campo("Total Saldo", *EdSaldoTotal, 120);
  Disposicao.Campo("Total Valor", *EdValorTotal, 120);
  Disposicao.Linha().Campo("Descrição", *EdDescricao, 420);
  Disposicao.Linha().Campo("Mínimo", *EdMinimoEstoque, 100);
  Disposicao.Campo("Máximo", *EdMaximoEstoque, 100);
  Disposicao.Campo("Preço Custo", *EdPrecoCusto, 100);
  Disposicao.Linha().Campo("", *BtnSair, 100);
  SetClientWidth(820);
  SetClientHeight(Disposicao.Altura());
  SetActiveControl(GrdProdutos);
}

void TConsultaPorEstoque::MostraProduto() {
  // With no current row the edits are blanked, so the details of a product from an earlier result
  // do not remain.
  const bool Vazio = !cdsProdutosInventario.Active() || cdsProdutosInventario.IsEmpty();
  const auto Texto = [&](const char* Campo) {
    return Vazio ? std::string() : cdsProdutosInventario.FieldByName(Campo).DisplayText();
  };
  EdDescricao->SetText(Texto("DESCRICAO"));
  EdMinimoEstoque->SetText(Texto("MINIMOESTOQUE"));
  EdMaximoEstoque->SetText(Texto("MAXIMOESTOQUE"));
  EdPrecoCusto->SetText(Texto("PRECOCUSTO"));
}

void TConsultaPorEstoque::Carrega() {
  // The configuration is refreshed before anything is opened or formatted; moved further down, it
  // would come after the formats that AfterOpen sets.
  RecarregaConfiguracaoLoja();
  const TKvAmbiente& A = KvAmbiente();
  const TFiltrosConsultaPorEstoque& F = Filtros;
  AtribuiParametros(cdsProdutosInventario, {{"iFk_Estoque", TValor::Inteiro32(F.Estoque)},
                                            {"iFk_Empresas", TValor::Inteiro32(A.PkEmpresa())},
                                            {"dDataBase", TValor::Data(F.DataBase)},
                                            {"cConsolidado", TValor::Texto(F.Consolidado)},
                                            {"iFk_GrupoEmpresas", TValor::Inteiro32(A.PkGrupoEmpresas)},
                                            {"sCodigoFamilia", TValor::Texto(F.Familia)},
                                            {"iFK_TipoProduto", TValor::Inteiro32(F.TipoProduto)},
                                            {"iFK_Marcas", TValor::Inteiro32(F.Marca)},
                                            {"iFk_Grupo", TValor::Inteiro32(F.GrupoProduto)},
                                            {"iFk_TipoGrupo", TValor::Inteiro32(F.TipoGrupo)},
                                            {"iFk_Entidades", TValor::Inteiro32(F.Fornecedor)},
                                            {"iFk_AtributoGrade", TValor::Inteiro32(F.AtributoGrade)},
                                            {"sSaldoDisp", TValor::Texto(F.SaldoDisponivel)},
                                            {"sSaldoZero", TValor::Texto(F.SaldoZero)},
                                            {"sSaldoNegativo", TValor::Texto(F.SaldoNegativo)}});
  cdsProdutosInventario.Reabre();
  // The row current after the opening is enough, since each row carries the totals of the whole
  // result. If 500 products match and their rows hold 1250 in SALDODACONSULTA, the edit shows 1250
  // however many rows were fetched. An empty result has no row to read, so a zero in the same
  // format is shown.
  const auto Total = [this](const char* Campo, const std::string& Formato) {
    const TClientDataSet& D = cdsProdutosInventario;
    return FormataNumero(Formato, TValor::Decimal(D.IsEmpty() ? TDecimal() : D.FieldByName(Campo).AsBCD()));
  };
  EdSaldoTotal->SetText(Total("SALDODACONSULTA", FormatoQuantidadeConsulta()));
  EdValorTotal->SetText(Total("VALORDACONSULTA", "#,##0.00"));
  // Called directly because an empty result still has to clear the detail edits.
  MostraProduto();
}

void AbreSelConSaldoEstoque(TComponent* Dono) {
  std::unique_ptr<TSelConSaldoEstoque> Form(new TSelConSaldoEstoque(Dono));
  // The rights act on the controls, so they come after the constructor and before the form is
  // shown.
  Form->AplicaDireitos();
  ExibeModal(*Form);
}

void AbreConsultaPorEstoque(TComponent* Dono, const TFiltrosConsultaPorEstoque& Filtros) {
  std::unique_ptr<TConsultaPorEstoque> Form(new TConsultaPorEstoque(Dono));
  // Carrega reads the form's own copy of the filters, which must therefore be in place before it
  // runs.
  Form->Filtros = Filtros;
  ExecutaAguardandoMetodo(Form.get(), "Processando Consulta!", [&Form] { Form->Carrega(); });
  ExibeModal(*Form);
}
