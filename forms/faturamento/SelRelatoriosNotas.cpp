/*
 * Provides several invoice report dialogs on one base form. The base owns the buttons, the user
 * rights and the print sequence; each descendant creates its filters in its constructor, ends with
 * Termina, and supplies Linhas and Titulo. Printing runs ValidaSelecao, then the required-field
 * check, then sends the layout key, title and lines through Imprime. The Abre template builds a
 * form, applies the rights and shows it modally, in that order.
 */
#include "forms/faturamento/SelRelatoriosNotas.h"

#include <memory>

#include "Lib/controls/LibFuncoesSeguranca.h"
#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/printing/DMGeradorRelatorios.h"
#include "forms/faturamento/ComponentesConsulta.h"
#include "forms/faturamento/SelecaoRelatorio.h"
#include "platform/data/Field.h"
#include "platform/interacao/LibMensagem.h"

KV_DEFINE_CLASSE(TSelRelatorioNotas, TForm, )
KV_DEFINE_CLASSE(TSelRelatorioFaturamento, TSelRelatorioNotas, )
KV_DEFINE_CLASSE(TSelRelFaturamentoProdutosXClientes, TSelRelatorioNotas, )
KV_DEFINE_CLASSE(TSelRelComissaoSobreNotas, TSelRelatorioNotas, )
KV_DEFINE_CLASSE(TSelRelatorioNotasSaida, TSelRelatorioNotas, )

namespace {

// Period edits in one row, the start first.
void Periodo(TForm& Form, TDisposicao& Disposicao, TKvEditDate*& Inicial, TKvEditDate*& Final) {
  // The new edits are stored in the caller's own pointers, which Linhas and Titulo later read.
  Disposicao.Linha();
  Inicial = EditData(Form, Disposicao, "EDInicial", "Período");
  Final = EditData(Form, Disposicao, "EDFinal", "a");
}

}  // namespace

// Prepares what the dialogs share. The buttons are created here without a position, because the
// descendant's filters must come above them; Termina places them.
TSelRelatorioNotas::TSelRelatorioNotas(TComponent* AOwner) : TForm(AOwner) {
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(520);
  Seguranca = new TKvSeguranca(this);
  // Captures this rather than a copy of Exportacao, so the flag is read when printing starts and a
  // descendant may still set it after this constructor.
  Imprime = [this](TComponent* Dono, int PkLayout, const std::string& Titulo, const std::vector<std::string>& Linhas) {
    ImprimeLayoutCustomizado(Dono, PkLayout, Titulo, Linhas, false, Exportacao);
  };
  BtnImprime = Botao(*this, "BtnImprime", "&Imprime");
  BtnImprime->OnClick = [this](TComponent*) { ImprimeSelecao(); };
  BtnCancela = Botao(*this, "BtnCancela", "C&ancela");
  BtnCancela->SetCancel(true);
  BtnCancela->OnClick = [this](TComponent*) { SetModalResult(mrCancel); };
}

// Must be the last layout call of a descendant's constructor: it adds the button row and fixes the
// form height from the rows placed so far.
void TSelRelatorioNotas::Termina(TDisposicao& Disposicao) {
  Disposicao.Linha().Campo("", *BtnImprime, 90);
  Disposicao.Campo("", *BtnCancela, 90);
  SetClientHeight(Disposicao.Altura());
}

// Called on the finished form, since the descendant's constructor is what creates the check box.
// Forms without one must leave the pointer null.
void TSelRelatorioNotas::AplicaDireitos() {
  Seguranca->AplicaDireitos();
  // Consolidation is offered only where the company belongs to a group, that is, where the group
  // key is not 0. It comes after the general rights have been applied.
  if (CKConsolidado) Seguranca->MostraControle(*CKConsolidado, KvAmbiente().PkGrupoEmpresas != 0);
}

// Uses CKConsolidado without a null test, so it may be called only by forms that create the box.
std::string TSelRelatorioNotas::Consolidado() const {
  return LinhaMarcacao("sConsolidado", *CKConsolidado);
}

// The form's own check runs first, and if it fails the required-field check is skipped, so the
// user does not get two messages in a row. Titulo and Linhas are evaluated only when both have
// passed.
void TSelRelatorioNotas::ImprimeSelecao() {
  if (!ValidaSelecao() || !ValidaCamposObrigatorios(*this)) return;
  Imprime(this, ChaveDaCaixa(*DBLCConfiguracao), Titulo(), Linhas());
}

// This form has no consolidated option, so AplicaDireitos skips that step and its lines carry no
// company group.
TSelRelatorioFaturamento::TSelRelatorioFaturamento(TComponent* AOwner) : TSelRelatorioNotas(AOwner) {
  SetName("SelRelatorioFaturamento");
  SetCaption("Seleção para Relatório de Faturamento");
  TDisposicao Disposicao(*this, 120, 16);
  DBLCCliente = CaixaLookup(*this, Disposicao, "DBLCCliente", "Cliente", "Clientes");
  DBLCSerie = CaixaLookup(*this, Disposicao, "DBLCSerie", "Série", "SeriesNota");
  DBLCTipoNota = CaixaLookup(*this, Disposicao, "DBLCTipoNota", "Tipo de Nota", "OpNotaSaida");
  DBLCGrupoCliente = CaixaLookup(*this, Disposicao, "DBLCGrupoCliente", "Grupo Cliente", "GrupoClientes");
  DBLCMarca = CaixaLookup(*this, Disposicao, "DBLCMarca", "Marca", "Marcas");
  DBLCGrupoProduto = CaixaLookup(*this, Disposicao, "DBLCGrupoProduto", "Grupo Produto", "GrupoProdutos");
  DBLCProduto = CaixaLookup(*this, Disposicao, "DBLCProduto", "Produto", "GradeProdutos");
  DBLCVendedor = CaixaLookup(*this, Disposicao, "DBLCVendedor", "Vendedor", "Vendedores");
  Periodo(*this, Disposicao, EDInicial, EDFinal);
  Disposicao.Linha();
  // The document types start checked, so an untouched form covers them all.
  CKNF = CaixaMarcacao(*this, Disposicao, "CKNF", "NF", true, 120);
  CKNFServico = CaixaMarcacao(*this, Disposicao, "CKNFServico", "NF Serviço", true, 120);
  CKCupom = CaixaMarcacao(*this, Disposicao, "CKCupom", "Cupom Fiscal", true, 120);
  CKDevolucaoVenda = CaixaMarcacao(*this, Disposicao, "CKDevolucaoVenda", "Devolução Venda", true, 120);
  DBLCConfiguracao = CaixaConfiguracao(*this, Disposicao, 16);
  Termina(Disposicao);
}

bool TSelRelatorioFaturamento::ValidaSelecao() {
  // The sales-return box does not count as a document type: with only CKDevolucaoVenda checked,
  // the message appears and the focus goes to the first box.
  if (CKNF->Checked() || CKNFServico->Checked() || CKCupom->Checked()) return true;
  Mensagem("Nenhum Tipo de Documento selecionado.", 2);
  FocusControl(CKNF);
  return false;
}

std::vector<std::string> TSelRelatorioFaturamento::Linhas() {
  // The names before "=" are the generator's parameter names, so renaming a control leaves them
  // unchanged. The four check boxes go through LinhaMarcacao and the lookups through LinhaChave.
  return {LinhaEmpresa(),
          LinhaChave("iFk_Entidades", *DBLCCliente),
          LinhaChave("iFK_SerieNota", *DBLCSerie),
          LinhaChave("iFk_OpNotaFiscal", *DBLCTipoNota),
          LinhaChave("iFK_GrupoClientes", *DBLCGrupoCliente),
          LinhaChave("iFK_Marcas", *DBLCMarca),
          LinhaChave("iFK_GrupoProdutos", *DBLCGrupoProduto),
          LinhaChave("iFK_GradeProduto", *DBLCProduto),
          LinhaChave("iFK_Vendedor", *DBLCVendedor),
          LinhaData("dInicial", *EDInicial),
          LinhaData("dFinal", *EDFinal),
          LinhaMarcacao("sNF", *CKNF),
          LinhaMarcacao("sNFs", *CKNFServico),
          LinhaMarcacao("sCupom", *CKCupom),
          LinhaMarcacao("sDevolucaoVenda", *CKDevolucaoVenda)};
}

std::string TSelRelatorioFaturamento::Titulo() {
  return "Faturamento por Produtos de " + EDInicial->Text() + " a " + EDFinal->Text();
}

TSelRelFaturamentoProdutosXClientes::TSelRelFaturamentoProdutosXClientes(TComponent* AOwner)
    : TSelRelatorioNotas(AOwner) {
  SetName("SelRelFaturamentoProdutosXClientes");
  SetCaption("Seleção para relatório de Faturamento de Produtos X Clientes");
  TDisposicao Disposicao(*this, 120, 16);
  Periodo(*this, Disposicao, EDInicial, EDFinal);
  // Both dates are required here, so ImprimeSelecao does not reach Titulo or Linhas with an empty
  // period.
  EDInicial->Kovra()->SetObrigatorio(true);
  EDFinal->Kovra()->SetObrigatorio(true);
  DBLCSerie = CaixaLookup(*this, Disposicao, "DBLCSerie", "Série", "SeriesNota");
  // Takes the series box as an argument, so that box must be created first.
  DBLCNota = CaixaNotaFiscal(*this, Disposicao, *DBLCSerie);
  DBLCTipoNota = CaixaLookup(*this, Disposicao, "DBLCTipoNota", "Tipo de Nota", "OpNotaSaida");
  DBLCCliente = CaixaLookup(*this, Disposicao, "DBLCCliente", "Cliente", "Clientes");
  DBLCVendedor = CaixaLookup(*this, Disposicao, "DBLCVendedor", "Vendedor", "Vendedores");
  DBLCProduto = CaixaLookup(*this, Disposicao, "DBLCProduto", "Produto", "GradeProdutosAtivos");
  Disposicao.Linha();
  CKConsolidado = CaixaMarcacao(*this, Disposicao, "CKConsolidado", "Consolidado", false, 120);
  DBLCConfiguracao = CaixaConfiguracaoTipo(*this, Disposicao, 128);
  Termina(Disposicao);
}

std::vector<std::string> TSelRelFaturamentoProdutosXClientes::Linhas() {
  // Company, group and the consolidated flag travel together; the flag is sent even when
  // AplicaDireitos has hidden its box.
  return {LinhaEmpresa(),
          LinhaGrupo(),
          Consolidado(),
          LinhaData("dEmissaoInicial", *EDInicial),
          LinhaData("dEmissaoFinal", *EDFinal),
          LinhaChave("iFK_Nota", *DBLCNota),
          LinhaChave("iFK_SerieNota", *DBLCSerie),
          LinhaChave("iFk_OpNotaFiscal", *DBLCTipoNota),
          LinhaChave("iFk_Entidades", *DBLCCliente),
          LinhaChave("iFK_Vendedor", *DBLCVendedor),
          LinhaChave("iFK_GradeProduto", *DBLCProduto)};
}

std::string TSelRelFaturamentoProdutosXClientes::Titulo() {
  return "Faturamento de Produtos X Clientes - " + EDInicial->Text() + " a " + EDFinal->Text();
}

TSelRelComissaoSobreNotas::TSelRelComissaoSobreNotas(TComponent* AOwner) : TSelRelatorioNotas(AOwner) {
  SetName("SelRelComissaoSobreNotas");
  SetCaption("Seleção Relatório de Comissão sobre Notas");
  TDisposicao Disposicao(*this, 120, 16);
  DBLCVendedorInicial = CaixaLookup(*this, Disposicao, "DBLCVendedorInicial", "Vendedor Inicial", "Vendedores");
  DBLCVendedorFinal = CaixaLookup(*this, Disposicao, "DBLCVendedorFinal", "Vendedor Final", "Vendedores");
  // Both ends of the seller range are required, because Linhas sends a first and a last code
  // rather than a single key.
  DBLCVendedorInicial->Kovra()->SetObrigatorio(true);
  DBLCVendedorFinal->Kovra()->SetObrigatorio(true);
  Periodo(*this, Disposicao, EDInicial, EDFinal);
  DBLCTipoComissao = CaixaLookup(*this, Disposicao, "DBLCTipoComissao", "Tipo Comissão", "TipoComissao");
  Disposicao.Linha();
  CKConsolidado = CaixaMarcacao(*this, Disposicao, "CKConsolidado", "Consolidado", false, 120);
  DBLCConfiguracao = CaixaConfiguracaoTipo(*this, Disposicao, 65);
  Termina(Disposicao);
}

std::vector<std::string> TSelRelComissaoSobreNotas::Linhas() {
  // Without a commission type the value is 0 and the lookup's dataset is not touched. Otherwise
  // the CODIGO of its current record is used, not its key: a type with key 7 and code 2 is sent as
  // 2.
  const int TipoComissao =
      ChaveDaCaixa(*DBLCTipoComissao) == 0 ? 0 : DBLCTipoComissao->Dados().FieldByName("CODIGO").AsInteger();
  // The sellers go as the codes typed in their boxes, to form a range. The spelling
  // iFK_TipoCOmissao is part of the text sent, so correcting it would change the parameter name.
  return {LinhaEmpresa(),
          LinhaGrupo(),
          "iVendInicial=" + std::to_string(CodigoDigitado(*DBLCVendedorInicial)),
          "iVendFinal=" + std::to_string(CodigoDigitado(*DBLCVendedorFinal)),
          LinhaData("dEmissaoInicial", *EDInicial),
          LinhaData("dEmissaoFinal", *EDFinal),
          "iFK_TipoCOmissao=" + std::to_string(TipoComissao),
          Consolidado()};
}

std::string TSelRelComissaoSobreNotas::Titulo() {
  return "Comissão sobre Nota Fiscal " + EDInicial->Text() + " a " + EDFinal->Text();
}

// One form serves both printing and exporting: Exporta changes the caption, the button text and
// the flag passed to the generator, while the filters stay the same.
TSelRelatorioNotasSaida::TSelRelatorioNotasSaida(TComponent* AOwner, bool Exporta) : TSelRelatorioNotas(AOwner) {
  SetName("SelRelatorioNotasSaida");
  SetCaption(Exporta ? "Seleção de Notas de Saida para Exportação" : "Seleção para relatório de Notas de Saída");
  // Set after the base constructor has already built Imprime, which works because the lambda reads
  // the member at the time of the call.
  Exportacao = Exporta;
  if (Exporta) BtnImprime->SetCaption("&Exporta");
  TDisposicao Disposicao(*this, 120, 16);
  Periodo(*this, Disposicao, EDInicial, EDFinal);
  DBLCSerie = CaixaLookup(*this, Disposicao, "DBLCSerie", "Série", "SeriesNota");
  // The invoice box is tied to the series box created on the line before.
  DBLCNota = CaixaNotaFiscal(*this, Disposicao, *DBLCSerie);
  DBLCTipoNota = CaixaLookup(*this, Disposicao, "DBLCTipoNota", "Tipo de Nota", "OpNotaSaidaPropria");
  DBLCCliente = CaixaLookup(*this, Disposicao, "DBLCCliente", "Cliente", "Clientes");
  DBLCVendedor = CaixaLookup(*this, Disposicao, "DBLCVendedor", "Vendedor", "Vendedores");
  DBLCProduto = CaixaLookup(*this, Disposicao, "DBLCProduto", "Produto", "GradeProdutosAtivos");
  DBLCTabelaPreco = CaixaLookup(*this, Disposicao, "DBLCTabelaPreco", "Tabela de Preço", "TabelaPrecoVenda");
  Disposicao.Linha();
  CKConsolidado = CaixaMarcacao(*this, Disposicao, "CKConsolidado", "Consolidado", false, 120);
  DBLCConfiguracao = CaixaConfiguracao(*this, Disposicao, 3);
  Termina(Disposicao);
}

std::vector<std::string> TSelRelatorioNotasSaida::Linhas() {
  // The same filters as the products-by-customers form, plus the price table.
  return {LinhaEmpresa(),
          LinhaGrupo(),
          Consolidado(),
          LinhaData("dEmissaoInicial", *EDInicial),
          LinhaData("dEmissaoFinal", *EDFinal),
          LinhaChave("iFK_Nota", *DBLCNota),
          LinhaChave("iFK_SerieNota", *DBLCSerie),
          LinhaChave("iFk_OpNotaFiscal", *DBLCTipoNota),
          LinhaChave("iFk_Entidades", *DBLCCliente),
          LinhaChave("iFK_Vendedor", *DBLCVendedor),
          LinhaChave("iFK_GradeProduto", *DBLCProduto),
          LinhaChave("iFk_TabelaPrecoVenda", *DBLCTabelaPreco)};
}

std::string TSelRelatorioNotasSaida::Titulo() {
  return "Relação de Notas de Saida de " + EDInicial->Text() + " a " + EDFinal->Text();
}

namespace {

// The extra arguments are passed on to the form's constructor after the owner. Rights are applied
// once the constructor has created the controls and before they can be seen, and the form is
// deleted when the modal call returns.
template <class T, class... A>
void Abre(TComponent* Dono, A... Argumentos) {
  std::unique_ptr<T> Form(new T(Dono, Argumentos...));
  Form->AplicaDireitos();
  ExibeModal(*Form);
}

}  // namespace

void AbreSelRelatorioFaturamento(TComponent* Dono) { Abre<TSelRelatorioFaturamento>(Dono); }
void AbreSelRelFaturamentoProdutosXClientes(TComponent* Dono) { Abre<TSelRelFaturamentoProdutosXClientes>(Dono); }
void AbreSelRelComissaoSobreNotas(TComponent* Dono) { Abre<TSelRelComissaoSobreNotas>(Dono); }
// Exporta reaches the constructor through the template's extra arguments; the other openers pass
// only the owner.
void AbreSelRelatorioNotasSaida(TComponent* Dono, bool Exporta) { Abre<TSelRelatorioNotasSaida>(Dono, Exporta); }
