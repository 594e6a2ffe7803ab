/*
 * Builds a modal window that lists the current company's cash desks and, under the chosen desk,
 * the movements nested in its row. Carrega reopens the desks, walks each one's movements and
 * leaves a status and a balance per desk key in FSituacao. CalculaCampos, run by the dataset for
 * its calculated fields, only looks that map up, so the walk in Carrega has to fill it.
 * AbreConsultaSituacaoCaixa checks the access right, loads once and shows the window; the update
 * button runs the same load again.
 */
#include "forms/faturamento/ConsultaSituacaoCaixa.h"

#include <memory>

#include "Lib/controls/LibFuncoesSeguranca.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "forms/faturamento/ComponentesConsulta.h"
#include "forms/faturamento/ResumoRecbtoCaixa.h"
#include "platform/data/Field.h"
#include "platform/ui/Disposicao.h"

KV_DEFINE_CLASSE(TConsultaSituacaoCaixa, TForm, )

TConsultaSituacaoCaixa::TConsultaSituacaoCaixa(TComponent* AOwner) : TForm(AOwner) {
  SetName("ConsultaSituacaoCaixa");
  SetCaption("Consulta da Situação de Momento dos Caixas");
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(760);
  if (TDMClient* Cliente = DMClient()) ShCSituacaoCaixa.ParentConnection = &Cliente->SCGeralLoja;
  ShCSituacaoCaixa.ChildName = "DMConSituacaoCaixa";
  cdsCaixa.RemoteServer = &ShCSituacaoCaixa;
  cdsCaixa.ProviderName = "dspConSituacaoCaixa";
  // Seven characters is the exact length of "Fechado", the longer of the two statuses.
  cdsCaixa.CriaCampo("CalcStatus", TFieldType::ftString, TFieldKind::fkCalculated, 7);
  cdsCaixa.CriaCampo("CalcSaldoEmCaixa", TFieldType::ftCurrency, TFieldKind::fkCalculated).DisplayFormat = "#0.00";
  cdsCaixa.OnCalcFields = [this](TClientDataSet&) { CalculaCampos(); };
  // The movements have no provider here: they are the rows nested in QMovimento, attached after
  // the desks open.
  cdsCaixa.AfterOpen = [this](TClientDataSet&) { cdsMovimento.SetDataSetField(&cdsCaixa.FieldByName("QMovimento")); };

  GrdCaixa = Grade(*this, "GrdCaixa", dsCaixa,
                   {{"CODIGO", "Codigo", 60}, {"DESCRICAO", "Caixa", 220}, {"CalcStatus", "Status", 70},
                    {"CalcSaldoEmCaixa", "Saldo em Caixa", 110}, {"NOMEUSUARIO", "Usuário", 160}});
  GrdMovimento = Grade(*this, "GrdMovimento", dsMovimento,
                       {{"DATA", "Data", 80}, {"HORA", "Hora", 60}, {"DESCRTIPOMOVIMENTO", "Tipo Movimento", 120},
                        {"DESCRTIPOPGTORECBTO", "Recebimento", 120}, {"VALOR", "Valor", 90},
                        {"NOMEUSUARIOLIBERACAO", "Liberado Por", 100}, {"DESCRICAOHISTORICO", "Histórico", 160}});
  BtnAtualiza = Botao(*this, "BtnAtualiza", "Atualiza");
  BtnAtualiza->OnClick = [this](TComponent*) { Carrega(); };
  BtnSaldoCaixa = Botao(*this, "BtnSaldoCaixa", "Saldo Caixa");
  BtnSaldoCaixa->OnClick = [this](TComponent*) {
    // The summary works on the same dataset as the grid, so the grid is detached meanwhile and the
    // cursor then goes back to the first movement.
    cdsMovimento.DisableControls();
    AbreResumoRecbtoCaixa(this, cdsMovimento);
    cdsMovimento.First();
    cdsMovimento.EnableControls();
  };
  BtnSair = Botao(*this, "BtnSair", "&Sair");
  BtnSair->SetCancel(true);
  BtnSair->OnClick = [this](TComponent*) { SetModalResult(mrCancel); };

  TDisposicao Disposicao(*this, 0);
  Disposicao.Campo("", *GrdCaixa, 740);
  GrdCaixa->SetHeight(180);
  Disposicao.Linha().Campo("", *GrdMovimento, 740);
  GrdMovimento->SetHeight(200);
  Disposicao.Linha().Campo("", *BtnAtualiza, 100);
  Disposicao.Campo("", *BtnSaldoCaixa, 100);
  Disposicao.Campo("", *BtnSair, 100);
  SetClientHeight(Disposicao.Altura());
}

// A desk not yet in the map shows as "Fechado" with a zero balance, which is what rows calculated
// during the walk in Carrega get.
void TConsultaSituacaoCaixa::CalculaCampos() {
  const auto Achado = FSituacao.find(cdsCaixa.FieldByName("PK").AsInteger());
  const bool Conhecido = Achado != FSituacao.end();
  cdsCaixa.FieldByName("CalcStatus").SetAsString(Conhecido ? Achado->second.first : "Fechado");
  cdsCaixa.FieldByName("CalcSaldoEmCaixa").SetAsCurrency(Conhecido ? Achado->second.second : Currency());
}

void TConsultaSituacaoCaixa::Carrega() {
  cdsCaixa.DisableControls();
  cdsMovimento.DisableControls();
  FSituacao.clear();
  // The parameter list is fetched first, so that Fk_Empresas exists when it is looked up by name.
  cdsCaixa.FetchParams();
  cdsCaixa.Params.ParamByName("Fk_Empresas").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
  cdsCaixa.Reabre();
  for (cdsCaixa.First(); !cdsCaixa.Eof(); cdsCaixa.Next()) {
    Currency Saldo;
    // The nested rows follow the current desk, so this sums one desk; ValorNoCaixa decides by
    // movement type what each value adds.
    for (cdsMovimento.First(); !cdsMovimento.Eof(); cdsMovimento.Next())
      Saldo += ValorNoCaixa(cdsMovimento.FieldByName("FK_TIPOMOVIMENTO").AsInteger(),
                            cdsMovimento.FieldByName("VALOR").AsCurrency());
    FSituacao[cdsCaixa.FieldByName("PK").AsInteger()] = {cdsMovimento.IsEmpty() ? "Fechado" : "Aberto", Saldo};
  }
  cdsCaixa.First();
  cdsMovimento.EnableControls();
  cdsCaixa.EnableControls();
}

void AbreConsultaSituacaoCaixa(TComponent* Dono) {
  // The right is looked up by the form's name, so the form is built before the check; a refusal
  // frees it with nothing loaded.
  std::unique_ptr<TConsultaSituacaoCaixa> Form(new TConsultaSituacaoCaixa(Dono));
  if (!VerificaDireito(Form->Name(), TipoDireito::Acesso)) return;
  Form->Carrega();
  ExibeModal(*Form);
}
