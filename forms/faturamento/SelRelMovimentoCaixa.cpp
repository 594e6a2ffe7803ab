/*
 * Gathers the filters of a cash-movement report in a modal dialog and hands them to the report
 * generator as "name=value" lines. AbreSelRelMovimentoCaixa creates the form and shows it, the
 * constructor lays out the inputs from top to bottom, and BtnImprime leads to ImprimeSelecao,
 * which validates, builds the lines and calls Imprime with the layout chosen. The batch box
 * depends on the desk and user boxes, whose keys it reads each time its select is about to be
 * activated. MostraLote keeps a label beside it in step with the batch shown.
 */
#include "forms/faturamento/SelRelMovimentoCaixa.h"

#include <memory>

#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/printing/DMGeradorRelatorios.h"
#include "forms/comum/Lookups.h"
#include "forms/faturamento/ComponentesConsulta.h"
#include "forms/faturamento/SelecaoRelatorio.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/ui/Disposicao.h"

KV_DEFINE_CLASSE(TSelRelMovimentoCaixa, TForm, )

TSelRelMovimentoCaixa::TSelRelMovimentoCaixa(TComponent* AOwner) : TForm(AOwner) {
  SetName("SelRelMovimentoCaixa");
  SetCaption("Seleção para Relatório de Movimento Caixa");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(560);
  Imprime = [](TComponent* Dono, int PkLayout, const std::string& Titulo, const std::vector<std::string>& Parametros) {
    ImprimeLayoutCustomizado(Dono, PkLayout, Titulo, Parametros);
  };

  TDisposicao Disposicao(*this, 150, 16);
  DBLCCaixa = CaixaLookup(*this, Disposicao, "DBLCCaixa", "Caixa", "Caixas");
  DBLCTipoMovimento = CaixaLookup(*this, Disposicao, "DBLCTipoMovimento", "Tipo de Movimento", "TipoMovimentoCaixa");
  DBLCFormaRecebimento =
      CaixaLookup(*this, Disposicao, "DBLCFormaRecebimento", "Forma de Recebimento", "TipoPagamentoRecebimento");
  Disposicao.Linha();
  EDInicial = EditData(*this, Disposicao, "EDInicial", "Data Inicial");
  Disposicao.Linha();
  EDFinal = EditData(*this, Disposicao, "EDFinal", "Data Final");
  DBLCUsuario = CaixaLookup(*this, Disposicao, "DBLCUsuario", "Usuário", "Usuarios");

  DBLCLote = new TKvDbLookupComboBox(this);
  DBLCLote->SetName("DBLCLote");
  Disposicao.Linha().Campo("Lote de Movimento de Caixa", *DBLCLote, 90)->SetName("LbLote");
  ConfiguraLookup(*DBLCLote, ProcuraLookup("LotesMovimentoCaixa"));
  // Drops whatever additional-button handler was set up to this point, so the button enabled on
  // the next line has no OnClickBtnAdicional of its own.
  DBLCLote->OnClickBtnAdicional = nullptr;
  DBLCLote->AtribuiBotaoAdicional(true);
  // The desk and user are read at this moment, not when their boxes change, so the batch select
  // follows the latest choice without handlers on the other two boxes.
  DBLCLote->OnBeforeAtivaSelect = [this](TComponent*) {
    DBLCLote->Params.ParamByName("IFK_CAIXA").Value = TValor::Inteiro32(ChaveDaCaixa(*DBLCCaixa));
    DBLCLote->Params.ParamByName("IFK_USUARIOS").Value = TValor::Inteiro32(ChaveDaCaixa(*DBLCUsuario));
  };
  // The handler writes to LbDadosLote, which is created just below, so it must not fire before
  // that label exists.
  DBLCLote->OnAfterDisplayEdits = [this](TComponent*) { MostraLote(); };
  LbDadosLote = new TLabel(this);
  LbDadosLote->SetName("LbDadosLote");
  Disposicao.Campo("", *LbDadosLote);
  // Gives the label its first caption, since no display event has run yet.
  MostraLote();
  DBLCConfiguracao = CaixaConfiguracao(*this, Disposicao, 25);

  BtnImprime = Botao(*this, "BtnImprime", "&Imprime");
  BtnImprime->OnClick = [this](TComponent*) { ImprimeSelecao(); };
  BtnCancela = Botao(*this, "BtnCancela", "C&ancela");
  BtnCancela->SetCancel(true);
  BtnCancela->OnClick = [this](TComponent*) { SetModalResult(mrCancel); };
  Disposicao.Linha().Campo("", *BtnImprime, 90);
  Disposicao.Campo("", *BtnCancela, 90);
  // Comes after the last control is placed, because the height is that of the rows laid out so
  // far.
  SetClientHeight(Disposicao.Altura());
}

void TSelRelMovimentoCaixa::MostraLote() {
  TKvClientDataSet& D = DBLCLote->Dados();
  const std::string Texto = Utf8::Apara(DBLCLote->LeText());
  // The dataset tests come first so that no field is read from a closed or empty dataset. The last
  // one compares the code typed with the current record: with "12" in the box and a record of code
  // "11", the label falls back to the all-batches caption instead of describing the wrong batch.
  if (Texto.empty() || !D.Active() || D.IsEmpty() || D.FieldByName("CODIGOLOTE").AsString() != Texto) {
    LbDadosLote->SetCaption("Todos os Lote de Movimento de Caixa");
    return;
  }
  LbDadosLote->SetCaption("Data: " + FormatDateTime("dd/mm/yy", D.FieldByName("DATA").AsDateTime()) +
                          " - Caixa: " + D.FieldByName("DESCRICAO").AsString() +
                          " - Usuario: " + D.FieldByName("NOME").AsString());
}

void TSelRelMovimentoCaixa::ImprimeSelecao() {
  if (!ValidaCamposObrigatorios(*this)) return;
  // Desk, batch and user each go as a filter of their own; the company comes from the environment
  // and cannot be chosen here.
  const std::vector<std::string> Linhas{"iFK_Empresas=" + std::to_string(KvAmbiente().PkEmpresa()),
                                        LinhaChave("iFK_Caixa", *DBLCCaixa),
                                        LinhaChave("iFK_LoteMovimentoCaixa", *DBLCLote),
                                        LinhaChave("iFK_UsuarioCaixa", *DBLCUsuario),
                                        LinhaData("dMvtoInicial", *EDInicial),
                                        LinhaData("dMvtoFinal", *EDFinal),
                                        LinhaChave("iFK_TipoMovimento", *DBLCTipoMovimento),
                                        LinhaChave("iFK_TipoPagtoRecbto", *DBLCFormaRecebimento)};
  Imprime(this, ChaveDaCaixa(*DBLCConfiguracao), "Movimento de Caixa", Linhas);
}

void AbreSelRelMovimentoCaixa(TComponent* Dono) {
  // The pointer deletes the form on return, so a closed dialog does not stay behind with Dono.
  std::unique_ptr<TSelRelMovimentoCaixa> Form(new TSelRelMovimentoCaixa(Dono));
  ExibeModal(*Form);
}
