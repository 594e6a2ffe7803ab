#include "forms/cadastros/SelCamposMD.h"

#include <memory>

#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/LibFuncoes.h"
#include "forms/cadastros/CadCampoMDRegras.h"
#include "forms/comum/Lookups.h"
#include "platform/data/Field.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"

KV_DEFINE_CLASSE(TSelCamposMD, TForm, )

namespace {

TButton* Botao(TForm& Form, const char* Nome, const char* Caption, std::function<void(TComponent*)> Clique) {
  auto* B = new TButton(&Form);
  B->SetName(Nome);
  B->SetCaption(Caption);
  B->OnClick = std::move(Clique);
  return B;
}

TPanel* PainelCampos(TForm& Form, const char* Nome) {
  auto* P = new TPanel(&Form);
  P->SetName(Nome);
  P->SetParent(&Form);
  return P;
}

// The field type's letter: C character, N numeric, D date.
const char* LetraTipo(int Tipo) {
  switch (Tipo) {
    case 1: return "C";
    case 2: return "N";
    case 3: return "D";
    default: return "";
  }
}

}  // namespace

TSelCamposMD::TSelCamposMD(TComponent* AOwner) : TForm(AOwner) {
  SetName("SelCamposMD");
  SetCaption("Campos de Modelagem Dinâminca");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(640);
  OnKeyDown = [this](TComponent* Sender, uint16_t& Key, TShiftState Shift) { FormKeyDown(Sender, Key, Shift); };
  ShCCamposMD.ParentConnection = &DMClient()->SCGeralLoja;
  ShCCamposMD.ChildName = "DMCadCamposMD";
  cdsListaCamposMD.RemoteServer = &ShCCamposMD;
  cdsListaCamposMD.ProviderName = "dspListaCamposMD";
  cdsListaCamposMD.CriaCampo("CalcTipo", TFieldType::ftString, TFieldKind::fkCalculated, 1);
  cdsListaCamposMD.OnCalcFields = [](TClientDataSet& D) {
    D.FieldByName("CalcTipo").SetAsString(LetraTipo(D.FieldByName("FK_TIPOCAMPO").AsInteger()));
  };
  dsListaCamposMD.SetDataSet(&cdsListaCamposMD);

  PnFinalidade = PainelCampos(*this, "PnFinalidade");
  TDisposicao Finalidade(*PnFinalidade, 70);
  DBLCFinalidade = new TKvDbLookupComboBox(this);
  DBLCFinalidade->SetName("DBLCFinalidade");
  Finalidade.Campo("Finalidade", *DBLCFinalidade, 360)->SetName("LbFinalidade");
  ConfiguraLookup(*DBLCFinalidade, ProcuraLookup("FinalidadeCamposMD"));
  DBLCFinalidade->Kovra()->SetObrigatorio(true);
  BtnPesquisa = Botao(*this, "BtnPesquisa", "Pesquisa", [this](TComponent* S) { BtnPesquisaClick(S); });
  Finalidade.Campo("", *BtnPesquisa, 90);
  PnFinalidade->SetHeight(Finalidade.Altura());

  PnLista = PainelCampos(*this, "PnLista");
  TDisposicao Lista(*PnLista);
  DBGCampos = new TKvDbGrid(this);
  DBGCampos->SetName("DBGCampos");
  DBGCampos->SetHeight(240);
  Lista.Campo("", *DBGCampos, ClientWidth() - 16);
  DBGCampos->SetDataSource(&dsListaCamposMD);
  const struct {
    const char* Campo;
    const char* Titulo;
    int Largura;
  } Colunas[] = {{"TABORDER", "Order", 40},  {"DESCRICAO", "Descrição", 170}, {"LABEL", "Label", 120},
                 {"CalcTipo", "Tipo", 30},   {"TAMANHO", "Tam.", 40},         {"CRIA", "Cria", 30},
                 {"EDITA", "Edita", 35},     {"OBRIGATORIO", "Obrig.", 40},   {"TOPO", "Topo", 40},
                 {"ESQUERDA", "Esquerda", 55}};
  for (const auto& C : Colunas) {
    TColumn* Coluna = DBGCampos->AdicionaColuna(C.Campo);
    Coluna->Title = C.Titulo;
    Coluna->Width = C.Largura;
  }
  DBGCampos->OnDblClick = [this](TComponent* S) { BtnCadastroClick(S); };
  DBMMFormula = new TDBMemo(this);
  DBMMFormula->SetName("DBMMFormula");
  DBMMFormula->SetHeight(60);
  Lista.Linha().Campo("", *DBMMFormula, ClientWidth() - 16);
  DBMMFormula->AtribuiDataSource(&dsListaCamposMD);
  DBMMFormula->AtribuiDataField("FORMULA");
  DBMMFormula->AtribuiReadOnly(true);
  BtnCadastro = Botao(*this, "BtnCadastro", "Cadastro", [this](TComponent* S) { BtnCadastroClick(S); });
  Lista.Linha().Campo("", *BtnCadastro, 90);
  BtnSair = Botao(*this, "BtnSair", "Sair", [this](TComponent* S) { BtnSairClick(S); });
  Lista.Campo("", *BtnSair, 90);
  PnLista->SetHeight(Lista.Altura());
  // The purpose above the list, both as wide as the window.
  TDisposicao Janela(*this, 0, 0, 0);
  Janela.Campo("", *PnFinalidade, ClientWidth());
  Janela.Linha().Campo("", *PnLista, ClientWidth());
  PnLista->SetEnabled(false);
  SetClientHeight(Janela.Altura());
  SetActiveControl(DBLCFinalidade);
}

TSelCamposMD::~TSelCamposMD() {
  DBGCampos->SetDataSource(nullptr);
  DBMMFormula->AtribuiDataSource(nullptr);
  dsListaCamposMD.SetDataSet(nullptr);
}

void TSelCamposMD::BtnPesquisaClick(TComponent*) {
  if (!ValidaCamposObrigatorios(*PnFinalidade) || !DBLCFinalidade->ValidaConteudo()) return;
  FFinalidade = DBLCFinalidade->Dados().FieldByName("PK").AsInteger();
  PnFinalidade->SetEnabled(false);
  PnLista->SetEnabled(true);
  LeLista(0);
  if (DBGCampos->CanFocus()) FocusControl(DBGCampos);
}

void TSelCamposMD::LeLista(int Pk) {
  cdsListaCamposMD.Close();
  cdsListaCamposMD.FetchParams();
  cdsListaCamposMD.Params.ParamByName("iFK_FinalidadeCamposMD").Value = TValor::Inteiro32(FFinalidade);
  cdsListaCamposMD.Abre();
  if (Pk == 0 || !cdsListaCamposMD.Locate("PK", {TValor::Inteiro32(Pk)}, 0)) cdsListaCamposMD.First();
}

void TSelCamposMD::BtnCadastroClick(TComponent*) {
  if (!cdsListaCamposMD.Active()) return;
  const int Pk = cdsListaCamposMD.IsEmpty() ? 0 : cdsListaCamposMD.FieldByName("PK").AsInteger();
  RegrasCampoMD::AbreCadCampoMD(this, {Pk, FFinalidade});
  LeLista(Pk);
}

void TSelCamposMD::BtnSairClick(TComponent*) {
  cdsListaCamposMD.Close();
  PnLista->SetEnabled(false);
  PnFinalidade->SetEnabled(true);
  if (DBLCFinalidade->CanFocus()) FocusControl(DBLCFinalidade);
}

void TSelCamposMD::FormKeyDown(TComponent*, uint16_t& Key, TShiftState Shift) {
  if (Key != Teclas::VK_ESCAPE || Shift != 0) return;
  Key = 0;
  if (cdsListaCamposMD.Active()) BtnSairClick(this);
  else Close();
}

void AbreSelCamposMD(TComponent* Dono) {
  std::unique_ptr<TSelCamposMD> Form(new TSelCamposMD(Dono));
  ExibeModal(*Form);
}
