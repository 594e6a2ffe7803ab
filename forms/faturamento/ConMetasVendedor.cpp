/*
 * Asks for a seller, a period and some options, then shows each seller's targets against sales by
 * period. The selection form turns its controls into the parameters of AbreConMetasVendedor, which
 * copies them into the result form before loading it. There the two grids work as master and
 * detail: every move in the sellers' dataset runs CarregaPeriodos, which queries again for the
 * current seller. The values copied in must stay unchanged while the form is open, since each of
 * these queries reads them again.
 */
#include "forms/faturamento/ConMetasVendedor.h"

#include <memory>

#include "Lib/controls/LibFuncoesSeguranca.h"
#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibAguardeProcessando.h"
#include "Lib/core/LibFuncoes.h"
#include "forms/faturamento/ComponentesConsulta.h"
#include "forms/faturamento/SelecaoRelatorio.h"
#include "platform/ui/Disposicao.h"

KV_DEFINE_CLASSE(TSelConsultaMetasVendedor, TForm, )
KV_DEFINE_CLASSE(TConMetasVendedor, TForm, )

namespace {

// Puts the check box on the layout's current row, so the caller starts the row; two calls in
// succession place the boxes side by side.
TKvCheckBox* Caixa(TForm& Form, TDisposicao& Disposicao, const char* Nome, const char* Caption) {
  auto* C = new TKvCheckBox(&Form);
  C->SetName(Nome);
  C->SetCaption(Caption);
  Disposicao.Campo("", *C, 130);
  return C;
}

}  // namespace

TSelConsultaMetasVendedor::TSelConsultaMetasVendedor(TComponent* AOwner) : TForm(AOwner) {
  SetName("SelConsultaMetasVendedor");
  SetCaption("Seleção Consulta Metas por Vendedor");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(440);
  Seguranca = new TKvSeguranca(this);

  TDisposicao Disposicao(*this, 100, 16);
  DBLCVendedor = CaixaLookup(*this, Disposicao, "DBLCVendedor", "Vendedor", "Vendedores");
  Disposicao.Linha();
  EDInicial = EditData(*this, Disposicao, "EDInicial", "Inicial");
  EDFinal = EditData(*this, Disposicao, "EDFinal", "Final");
  EDFinal->Kovra()->SetObrigatorio(true);
  // The end date starts locked because there is no start date yet; ValidaInicial unlocks it.
  EDFinal->SetEnabled(false);
  // The flag the event offers is ignored, so this never refuses a start date; it just adjusts the
  // end date.
  EDInicial->Kovra()->OnValida = [this](TComponent*, bool&) { ValidaInicial(); };
  RGTotalizaVendas = new TKvRadioGroup(this);
  RGTotalizaVendas->SetName("RGTotalizaVendas");
  RGTotalizaVendas->SetCaption("Totalzar Vendas ");
  RGTotalizaVendas->SetColumns(2);
  RGTotalizaVendas->SetItems({"Por Pedido", "Pela Nota"});
  // Starts on "Por Pedido". The order of the two items matters, since Consulta translates index 1
  // to "N" and any other to "P".
  RGTotalizaVendas->AtribuiItemIndex(0);
  Disposicao.Linha().Campo("", *RGTotalizaVendas, 260);
  RGTotalizaVendas->SetHeight(44);
  Disposicao.Linha();
  CKConsolidado = Caixa(*this, Disposicao, "CKConsolidado", "Consolidado");
  CKIncluiInativos = Caixa(*this, Disposicao, "CKIncluiInativos", "Inclui Inativos");

  BotoesConsulta(*this, Disposicao, BtnConsulta, BtnCancela, [this] { Consulta(); }, "Consulta", "Cancela");
}

void TSelConsultaMetasVendedor::AplicaDireitos() {
  Seguranca->AplicaDireitos();
  // Consolidating makes sense just for a company in a group, so the box depends on a group key
  // other than 0.
  Seguranca->MostraControle(*CKConsolidado, KvAmbiente().PkGrupoEmpresas != 0);
}

// Keeps the end date dependent on the start date. Clearing the start also clears and locks the
// end, so an old end date cannot go to the query alone: both are then passed as 0.
void TSelConsultaMetasVendedor::ValidaInicial() {
  const bool ComInicio = EDInicial->LeValorData() > 0;
  if (!ComInicio) EDFinal->AtribuiValorData(0);
  EDFinal->SetEnabled(ComInicio);
}

void TSelConsultaMetasVendedor::Consulta() {
  if (!ValidaCamposObrigatorios(*this)) return;
  // Three neighbouring arguments are strings, so swapping them would still compile; the order is
  // order or invoice, inactive sellers, consolidated. With "Pela Nota" and just the inactive box
  // checked they are "N", "S", "N".
  AbreConMetasVendedor(this, ChaveDaCaixa(*DBLCVendedor), RGTotalizaVendas->ItemIndex() == 1 ? "N" : "P",
                       CKIncluiInativos->Checked() ? "S" : "N", CKConsolidado->Checked() ? "S" : "N",
                       EDInicial->LeValorData(), EDFinal->LeValorData());
}

TConMetasVendedor::TConMetasVendedor(TComponent* AOwner) : TForm(AOwner) {
  SetName("ConMetasVendedor");
  SetCaption("Consulta Metas Vendedor");
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(620);
  if (TDMClient* Cliente = DMClient()) ShCMetasVendedor.ParentConnection = &Cliente->SCGeralLoja;
  ShCMetasVendedor.ChildName = "DMConMetasVendedor";
  cdsVendedores.RemoteServer = &ShCMetasVendedor;
  cdsVendedores.ProviderName = "dspConMetasVendedor";
  // Links the two grids: the periods follow whichever seller becomes current.
  cdsVendedores.AfterScroll = [this](TClientDataSet&) { CarregaPeriodos(); };
  cdsPeriodos.RemoteServer = &ShCMetasVendedor;
  cdsPeriodos.ProviderName = "dspConMetasVendedorItens";
  // The dataset is reopened for each seller, so the formats are applied at every opening and not
  // once.
  cdsPeriodos.AfterOpen = [](TClientDataSet& D) {
    FormataCampos(D, {{"PERIODOINICIAL", "dd/mm/yyyy"}, {"PERIODOFINAL", "dd/mm/yyyy"}, {"COTAPREVISTA", "#0.00"},
                      {"VALORVENDIDO", "#0.00"}, {"SALDO", "#0.00"}});
  };

  GrdVendedores = Grade(*this, "GrdVendedores", dsVendedores, {{"CODIGO", "Código", 70}, {"NOME", "Vendedor", 300}});
  GrdPeriodos = Grade(*this, "GrdPeriodos", dsPeriodos,
                      {{"PERIODOINICIAL", "Período Inicial", 100}, {"PERIODOFINAL", "Período Final", 100},
                       {"COTAPREVISTA", "Meta", 110}, {"VALORVENDIDO", "Vendido", 110}, {"SALDO", "Saldo", 110}});
  BtnSair = Botao(*this, "BtnSair", "&Sair");
  BtnSair->SetCancel(true);
  BtnSair->OnClick = [this](TComponent*) { SetModalResult(mrCancel); };

  TDisposicao Disposicao(*this, 0);
  Disposicao.Campo("", *GrdVendedores, 600);
  GrdVendedores->SetHeight(180);
  Disposicao.Linha().Campo("", *GrdPeriodos, 600);
  GrdPeriodos->SetHeight(180);
  Disposicao.Linha().Campo("", *BtnSair, 100);
  SetClientHeight(Disposicao.Altura());
}

// Expects the public fields, such as PkVendedor and IncluiInativos, to be filled already.
void TConMetasVendedor::Carrega() {
  const TKvAmbiente& A = KvAmbiente();
  AtribuiParametros(cdsVendedores, {{"iFK_Empresas", TValor::Inteiro32(A.PkEmpresa())},
                                    {"iFK_GrupoEmpresas", TValor::Inteiro32(A.PkGrupoEmpresas)},
                                    {"iFK_Vendedor", TValor::Inteiro32(PkVendedor)},
                                    {"sIncluiInativos", TValor::Texto(IncluiInativos)}});
  cdsVendedores.Reabre();
  // Each move reloads the periods.
  cdsVendedores.Next();
  // Undoes the step forward, so a list of several sellers is left on its first row.
  cdsVendedores.Prior();
  // Covers the cases the moves may not: a single seller, or an empty list, for which
  // CarregaPeriodos closes the periods.
  CarregaPeriodos();
}

void TConMetasVendedor::CarregaPeriodos() {
  if (!cdsVendedores.Active() || cdsVendedores.IsEmpty()) {
    // With no seller there is nothing to ask, and closing keeps the periods of an earlier one from
    // staying in the grid.
    cdsPeriodos.Close();
    return;
  }
  AtribuiParametros(cdsPeriodos, {{"dDataIni", TValor::Data(DataInicial)},
                                  {"dDataFim", TValor::Data(DataFinal)},
                                  {"iFK_Vendedor", TValor::Inteiro32(cdsVendedores.FieldByName("PK").AsInteger())},
                                  {"sPedidoNota", TValor::Texto(PedidoNota)},
                                  {"sConsolidado", TValor::Texto(Consolidado)},
                                  {"iFK_Empresa", TValor::Inteiro32(KvAmbiente().PkEmpresa())}});
  cdsPeriodos.Reabre();
}

void AbreSelConsultaMetasVendedor(TComponent* Dono) {
  std::unique_ptr<TSelConsultaMetasVendedor> Form(new TSelConsultaMetasVendedor(Dono));
  Form->AplicaDireitos();
  ExibeModal(*Form);
}

void AbreConMetasVendedor(TComponent* Dono, int PkVendedor, const std::string& PedidoNota,
                          const std::string& IncluiInativos, const std::string& Consolidado, TDateTime DataInicial,
                          TDateTime DataFinal) {
  std::unique_ptr<TConMetasVendedor> Form(new TConMetasVendedor(Dono));
  Form->PkVendedor = PkVendedor;
  Form->PedidoNota = PedidoNota;
  Form->IncluiInativos = IncluiInativos;
  Form->Consolidado = Consolidado;
  Form->DataInicial = DataInicial;
  Form->DataFinal = DataFinal;
  // Runs after the assignments above because Carrega sends those values to the server. The form is
  // captured by reference, so the load has to finish before this function returns.
  ExecutaAguardandoMetodo(Form.get(), "Processando Consulta!", [&Form] { Form->Carrega(); });
  // With the focus on the sellers' grid, the arrow keys go through the sellers at once and the
  // periods follow.
  Form->SetActiveControl(Form->GrdVendedores);
  ExibeModal(*Form);
}
