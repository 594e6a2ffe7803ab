/*
 * Shows a customer's registration, blocking, cheque and open title figures beside the purchase
 * history and its average. Pesquisa validates the customer, opens the two datasets on one shared
 * connection and calls MostraPerfil, which copies the profile into plain read-only boxes; only the
 * history grid is bound to data. The selection and result panels are enabled in turn, and
 * NovaPesquisa clears everything and returns to the selection. A customer given to the constructor
 * is searched at once.
 */
#include "forms/cadastros/PerfilCliente.h"

#include <memory>

#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/LibFuncoesSeguranca.h"
#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "forms/comum/Lookups.h"
#include "platform/data/Conversao.h"
#include "platform/data/Field.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"

KV_DEFINE_CLASSE(TPerfilCliente, TForm, )

namespace {

// Shared by the grid column, the money boxes and the average, so that all amounts look the same.
const char* const FormatoValor = "#,##0.00";

// Creates a result box that the user can read but not change. These boxes are not bound to a
// field, so MostraPerfil has to fill them and NovaPesquisa has to empty them.
TEdit* Leitura(TForm& Form, TDisposicao& Disposicao, const std::string& Nome, const std::string& Caption,
               int Largura) {
  auto* E = Cria<TEdit>(Form, Nome);
  E->SetReadOnly(true);
  Disposicao.Campo(Caption, *E, Largura);
  return E;
}

}  // namespace

TPerfilCliente::TPerfilCliente(TComponent* AOwner, int PkCliente) : TForm(AOwner) {
  SetName("PerfilCliente");
  SetCaption("Perfil Cliente");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(640);
  if (TDMClient* Cliente = DMClient()) ShCPerfil.ParentConnection = &Cliente->SCGeralLoja;
  ShCPerfil.ChildName = "DMPerfilCliente";
  cdsPerfilCliente.RemoteServer = &ShCPerfil;
  cdsPerfilCliente.ProviderName = "dspPerfilCliente";
  cdsHistoricoCompras.RemoteServer = &ShCPerfil;
  cdsHistoricoCompras.ProviderName = "dspHistoricoCompras";
  // Applied on each opening, because the fields are looked up in the dataset just opened. A column
  // that is absent is skipped.
  cdsHistoricoCompras.AfterOpen = [](TClientDataSet& D) {
    if (TField* F = D.FindField("DATA")) F->DisplayFormat = "dd/mm/yyyy";
    if (TField* F = D.FindField("VALOR")) F->DisplayFormat = FormatoValor;
  };
  Seguranca = new TKvSeguranca(this);

  PnSelecao = Cria<TPanel>(*this, "PnSelecao");
  PnSelecao->SetParent(this);
  TDisposicao Selecao(*PnSelecao, 70);
  DBLCCliente = Cria<TKvDbLookupComboBox>(*this, "DBLCCliente");
  ConfiguraLookup(*DBLCCliente, ProcuraLookup("Clientes"));
  DBLCCliente->AtribuiMinimoParaSelect(2);
  // This mark is what makes the ValidaCamposObrigatorios call in Pesquisa refuse a search without
  // a customer.
  DBLCCliente->Kovra()->SetObrigatorio(true);
  Selecao.Campo("Cliente", *DBLCCliente, 380);
  CkConsolidado = Cria<TCheckBox>(*this, "CkConsolidado");
  CkConsolidado->SetCaption("Consolidado");
  Selecao.Campo("", *CkConsolidado, 100);
  BtnPesquisa = Botao(*this, "BtnPesquisa", "&Pesquisa");
  BtnPesquisa->OnClick = [this](TComponent*) { Pesquisa(); };
  Selecao.Linha().Campo("", *BtnPesquisa, 90);
  PnSelecao->SetAlign(alTop);
  PnSelecao->SetHeight(Selecao.Altura());

  PnResultado = Cria<TPanel>(*this, "PnResultado");
  PnResultado->SetParent(this);
  TDisposicao Resultado(*PnResultado, 130);
  EdSituacao = Leitura(*this, Resultado, "EdSituacao", "Situação", 180);
  EdDataCadastro = Leitura(*this, Resultado, "EdDataCadastro", "Cadastro", 90);
  Resultado.Linha();
  EdData1aCompra = Leitura(*this, Resultado, "EdData1aCompra", "1a.Compra", 90);
  EdConceito = Leitura(*this, Resultado, "EdConceito", "Conceito", 180);
  Resultado.Linha();
  EdObsConceito = Leitura(*this, Resultado, "EdObsConceito", "Obs. Conceito", 480);
  Resultado.Linha();
  EdTipoBloqueio = Leitura(*this, Resultado, "EdTipoBloqueio", "Tipo Bloqueio", 180);
  EdDataBloqueio = Leitura(*this, Resultado, "EdDataBloqueio", "Data Bloqueio", 90);
  Resultado.Linha();
  EdObservacaoBloqueio = Leitura(*this, Resultado, "EdObservacaoBloqueio", "Obs. Bloqueio", 480);
  Resultado.Linha();
  EdChequesDevolvidos = Leitura(*this, Resultado, "EdChequesDevolvidos", "Cheques Devolvidos", 60);
  EdChequesNaoQuitados = Leitura(*this, Resultado, "EdChequesNaoQuitados", "Não Quitados", 60);
  EdValorChequesNaoQuitados = Leitura(*this, Resultado, "EdValorChequesNaoQuitados", "Valor", 100);
  Resultado.Linha();
  EdTitulosPendentes = Leitura(*this, Resultado, "EdTitulosPendentes", "Títulos Pendentes", 60);
  EdValorTitulosPendentes = Leitura(*this, Resultado, "EdValorTitulosPendentes", "Valor", 100);
  Resultado.Linha();
  GrdHistoricoCompras = Cria<TKvDbGrid>(*this, "GrdHistoricoCompras");
  GrdHistoricoCompras->SetDataSource(&dsHistoricoCompras);
  for (const auto& [Campo, Titulo, Largura] :
       {std::tuple{"DATA", "Data", 100}, std::tuple{"VALOR", "Valor", 140}}) {
    TColumn* C = GrdHistoricoCompras->AdicionaColuna(Campo);
    C->Title = Titulo;
    C->Width = Largura;
  }
  Resultado.Campo("Histórico de Compras", *GrdHistoricoCompras, 260);
  GrdHistoricoCompras->SetHeight(160);
  Resultado.Linha();
  EdMediaCompras = Leitura(*this, Resultado, "EdMediaCompras", "Valor Médio Compras", 120);
  PnResultado->SetAlign(alTop);
  PnResultado->SetHeight(Resultado.Altura());
  // Stays disabled until a search has filled it.
  PnResultado->SetEnabled(false);

  BtnNovaPesquisa = Botao(*this, "BtnNovaPesquisa", "Nova &Pesquisa");
  BtnNovaPesquisa->OnClick = [this](TComponent*) { NovaPesquisa(); };
  BtnSair = Botao(*this, "BtnSair", "&Sair");
  // Esc closes the form at either stage.
  BtnSair->SetCancel(true);
  BtnSair->OnClick = [this](TComponent*) { SetModalResult(mrCancel); };
  auto* PnBotoes = Cria<TPanel>(*this, "PnBotoes");
  PnBotoes->SetParent(this);
  TDisposicao Botoes(*PnBotoes, 0);
  Botoes.Campo("", *BtnNovaPesquisa, 110);
  Botoes.Campo("", *BtnSair, 90);
  PnBotoes->SetAlign(alTop);
  PnBotoes->SetHeight(Botoes.Altura());
  // The three panels are stacked at the top, so the form takes the sum of their heights.
  SetClientHeight(Selecao.Altura() + Resultado.Altura() + Botoes.Altura());

  // Consolidating makes sense only for a company that belongs to a group, so the box is hidden
  // when the group key is 0.
  CkConsolidado->SetVisible(KvAmbiente().PkGrupoEmpresas != 0);
  // Has to stay at the end of the constructor, since Pesquisa uses the panels, boxes and grid
  // created above. With 0 the form simply opens waiting for a choice.
  if (PkCliente != 0) {
    DBLCCliente->AtribuiValorChave(TValor::Inteiro32(PkCliente));
    Pesquisa();
  }
}

void TPerfilCliente::Pesquisa() {
  if (!ValidaCamposObrigatorios(*PnSelecao)) return;
  // The key comes from the current row of the combo's own lookup dataset, which is why the check
  // for a chosen customer has to come first.
  const int Pk = DBLCCliente->Dados().FieldByName("PK").AsInteger();
  const TKvAmbiente& A = KvAmbiente();
  cdsPerfilCliente.Close();
  // Both datasets follow the same steps: close, fetch the parameter list, fill it, open. The list
  // must be there before ParamByName is used.
  cdsPerfilCliente.FetchParams();
  cdsPerfilCliente.Params.ParamByName("Pk").Value = TValor::Inteiro32(Pk);
  cdsPerfilCliente.Open();
  cdsHistoricoCompras.Close();
  cdsHistoricoCompras.FetchParams();
  cdsHistoricoCompras.Params.ParamByName("FK_Entidades").Value = TValor::Inteiro32(Pk);
  cdsHistoricoCompras.Params.ParamByName("FK_Empresas").Value = TValor::Inteiro32(A.PkEmpresa());
  cdsHistoricoCompras.Params.ParamByName("Fk_GrupoEmpresas").Value = TValor::Inteiro32(A.PkGrupoEmpresas);
  // The visibility is tested too, so a hidden box counts as "N" whatever its mark.
  cdsHistoricoCompras.Params.ParamByName("sConsolidado").Value =
      TValor::Texto(CkConsolidado->Visible() && CkConsolidado->Checked() ? "S" : "N");
  cdsHistoricoCompras.Open();
  // Called with both datasets open, as it reads the profile from one and works out the average
  // from the other.
  MostraPerfil();
  PnSelecao->SetEnabled(false);
  PnResultado->SetEnabled(true);
}

void TPerfilCliente::MostraPerfil() {
  const auto Texto = [this](const char* Campo) { return cdsPerfilCliente.FieldByName(Campo).AsString(); };
  const auto Data = [this](const char* Campo) {
    const TField& F = cdsPerfilCliente.FieldByName(Campo);
    // A null date gives an empty box instead of a formatted zero date.
    return F.IsNull() ? std::string() : FormatDateTime("dd/mm/yyyy", F.AsDateTime());
  };
  const auto Valor = [this](const char* Campo) {
    return FormataNumero(FormatoValor, TValor::Real(cdsPerfilCliente.FieldByName(Campo).AsCurrency().ParaReal()));
  };
  EdSituacao->SetText(Texto("DESCRICAOSITUACAO"));
  EdDataCadastro->SetText(Data("DATACADASTRO"));
  EdData1aCompra->SetText(Data("DATA1ACOMPRA"));
  EdConceito->SetText(Texto("DESCRICAOCONCEITO"));
  EdObsConceito->SetText(Texto("OBSCONCEITO"));
  EdTipoBloqueio->SetText(Texto("DESCRICAOTIPOBLOQUEIO"));
  EdDataBloqueio->SetText(Data("DATABLOQUEIO"));
  EdObservacaoBloqueio->SetText(Texto("OBSERVACAOBLOQUEIO"));
  EdChequesDevolvidos->SetText(Texto("QTDECHEQUESDEVOLVIDOS"));
  EdChequesNaoQuitados->SetText(Texto("QTDECHEQUESDEVNAOQUITADOS"));
  EdValorChequesNaoQuitados->SetText(Valor("VALORCHEQUESDEVNAOQUITADOS"));
  EdTitulosPendentes->SetText(Texto("QTDETITULOSPENDENTES"));
  EdValorTitulosPendentes->SetText(Valor("VALORTITULOSPENDENTES"));
  // Drops the average of the previous customer. With no purchases it stays unset, so the box is
  // blank rather than showing zero, and the division by the number of rows is never reached with
  // 0.
  FMedia.reset();
  if (!cdsHistoricoCompras.IsEmpty()) {
    Currency Soma;
    int Linhas = 0;
    // The row counter advances together with the cursor. Rows of 100, 50 and 30 give a sum of 180
    // over 3 rows, an average of 60.
    for (cdsHistoricoCompras.First(); !cdsHistoricoCompras.Eof(); cdsHistoricoCompras.Next(), ++Linhas)
      Soma += cdsHistoricoCompras.FieldByName("VALOR").AsCurrency();
    // The walk leaves the cursor at the end; this puts the grid back on its first row.
    cdsHistoricoCompras.First();
    // A plain mean per history row, with every row weighing the same.
    FMedia = Soma / Currency::DeReal(Linhas);
  }
  EdMediaCompras->SetText(FMedia ? FormataNumero(FormatoValor, TValor::Real(FMedia->ParaReal())) : std::string());
}

void TPerfilCliente::NovaPesquisa() {
  // Closing the datasets is what empties the grid.
  cdsPerfilCliente.Close();
  cdsHistoricoCompras.Close();
  FMedia.reset();
  // These boxes keep their text after the datasets close, so each is cleared by hand. A result box
  // added to the form must be added to this list, or it would go on showing the previous customer.
  for (TEdit* E : {EdSituacao, EdDataCadastro, EdData1aCompra, EdConceito, EdObsConceito, EdTipoBloqueio,
                   EdDataBloqueio, EdObservacaoBloqueio, EdChequesDevolvidos, EdChequesNaoQuitados,
                   EdValorChequesNaoQuitados, EdTitulosPendentes, EdValorTitulosPendentes, EdMediaCompras})
    E->SetText("");
  PnResultado->SetEnabled(false);
  PnSelecao->SetEnabled(true);
  // The panel is enabled first so that the combo can take the focus. The customer chosen before is
  // not cleared.
  DBLCCliente->SetFocus();
}

void AbrePerfilCliente(TComponent* Dono, int PkCliente) {
  std::unique_ptr<TPerfilCliente> Form(new TPerfilCliente(Dono, PkCliente));
  // Applied once the constructor has created the controls, and before the form is shown.
  Form->Seguranca->AplicaDireitos();
  ExibeModal(*Form);
}
