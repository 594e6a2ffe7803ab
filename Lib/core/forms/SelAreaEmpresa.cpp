#include "Lib/core/forms/SelAreaEmpresa.h"

#include <memory>

#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "platform/data/Field.h"
#include "platform/data/Valor.h"
#include "platform/ui/LibImagens.h"

KV_DEFINE_CLASSE(TSelAreaEmpresa, TForm, )

namespace {

template <class T>
T* Cria(TForm& Form, TWinControl* Pai, const char* Nome, int Left, int Top, int Width, int Height) {
  auto* C = new T(&Form);
  C->SetName(Nome);
  C->SetParent(Pai);
  C->SetBounds(Left, Top, Width, Height);
  return C;
}

TSpeedButton* CriaBotaoFigura(TForm& Form, TWinControl* Pai, const char* Nome, const char* Figura, int Left) {
  auto* Botao = Cria<TSpeedButton>(Form, Pai, Nome, Left, 7, 23, 22);
  Botao->SetNumGlyphs(2);
  *Botao->Glyph() = *ImagemPadrao(IndiceImagemPadrao(Figura)).Imagem;
  return Botao;
}

// Areas in the order of their descriptions; equal ones by key.
int ComparaAreas(const TTreeNode& A, const TTreeNode& B) {
  if (const int R = ComparaTextoOrdem(A.Text(), B.Text()); R != 0) return R;
  return A.Data() < B.Data() ? -1 : (A.Data() > B.Data() ? 1 : 0);
}

}  // namespace

TSelAreaEmpresa::TSelAreaEmpresa(TComponent* AOwner, int AreaSelecionada)
    : TForm(AOwner), FAreaSelecionada(AreaSelecionada) {
  SetName("SelAreaEmpresa");
  SetCaption("Seleção de Áreas");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(380);
  SetClientHeight(420);

  TVAreasEmpresa = Cria<TTreeView>(*this, this, "TVAreasEmpresa", 8, 8, 364, 320);
  TVAreasEmpresa->OnChange = [this](TComponent* Sender, TTreeNode* Node) { TVAreasEmpresaChange(Sender, Node); };
  TVAreasEmpresa->OnDblClick = [this](TComponent* Sender) { BtnConfirmaClick(Sender); };

  PPesquisa = Cria<TPanel>(*this, this, "PPesquisa", 8, 334, 364, 36);
  LbPesquisa = Cria<TLabel>(*this, PPesquisa, "LbPesquisa", 8, 11, 50, 13);
  LbPesquisa->SetCaption("Pesquisa");
  ECPesquisa = Cria<TKvEditChar>(*this, PPesquisa, "ECPesquisa", 64, 7, 228, 21);
  ECPesquisa->OnChange = [this](TComponent*) { FPesquisaAlterada = true; };
  LbPesquisa->SetFocusControl(ECPesquisa);
  ECPesquisa->Kovra()->AtribuiLabelAssociado(LbPesquisa);
  BtnPesquisa = CriaBotaoFigura(*this, PPesquisa, "BtnPesquisa", "PESQUISA", 300);
  BtnPesquisa->OnClick = [this](TComponent* Sender) { BtnPesquisaClick(Sender); };
  BtnLimpa = CriaBotaoFigura(*this, PPesquisa, "BtnLimpa", "CANCELA", 328);
  BtnLimpa->OnClick = [this](TComponent* Sender) { BtnLimpaClick(Sender); };

  BtnConfirma = Cria<TButton>(*this, this, "BtnConfirma", 104, 382, 80, 25);
  BtnConfirma->SetCaption("Confirma");
  BtnConfirma->OnClick = [this](TComponent* Sender) { BtnConfirmaClick(Sender); };
  BtnCancela = Cria<TButton>(*this, this, "BtnCancela", 196, 382, 80, 25);
  BtnCancela->SetCaption("Cancela");
  BtnCancela->SetCancel(true);
  BtnCancela->OnClick = [this](TComponent* Sender) { BtnCancelaClick(Sender); };

  cdsAreas.SetIndexFieldNames("CODIGO");
  cdsAreas.Params.CreateParam(TFieldType::ftInteger, "GRUPO");
  cdsAreas.Params.CreateParam(TFieldType::ftInteger, "EMPRESA");
  SetActiveControl(TVAreasEmpresa);
  FinalizaCarga();
}

void TSelAreaEmpresa::CarregaAreas() {
  const TKvAmbiente& Ambiente = KvAmbiente();
  cdsAreas.Close();
  cdsAreas.RemoteServer = Ambiente.RemoteServer;
  cdsAreas.ProviderName = "DSPGenericoKovra";
  cdsAreas.CommandText =
      "select PK, FK_NIVELAREAS, FK_AREASEMPRESA, CODIGO, DESCRICAO from AREAS "
      "where (FK_GRUPOEMPRESAS = :GRUPO or FK_EMPRESAS = :EMPRESA) and ATIVO = 'S' "
      "order by FK_AREASEMPRESA, CODIGO";
  cdsAreas.Params.ParamByName("GRUPO").Value = TValor::Inteiro32(Ambiente.PkGrupoEmpresas);
  cdsAreas.Params.ParamByName("EMPRESA").Value = TValor::Inteiro32(Ambiente.PkEmpresa());
  cdsAreas.Abre();
}

void TSelAreaEmpresa::MontaArvore() {
  const std::string Ordem = cdsAreas.IndexFieldNames();
  cdsAreas.DisableControls();
  try {
    cdsAreas.SetIndexFieldNames("FK_AREASEMPRESA");
    TVAreasEmpresa->Items().Clear();
    if (!cdsAreas.IsEmpty()) AdicionaFilhos(0, nullptr);
    cdsAreas.SetIndexFieldNames(Ordem);
  } catch (...) {
    cdsAreas.SetIndexFieldNames(Ordem);
    cdsAreas.EnableControls();
    throw;
  }
  cdsAreas.EnableControls();
  cdsAreas.First();
  TVAreasEmpresa->FullExpand();
  TVAreasEmpresa->CustomSort(ComparaAreas);
  SelecionaNoArvore(*TVAreasEmpresa, FAreaSelecionada);
}

// The rows whose parent is Pai, in the order of their parent key: an area
// with a level goes under the parent's node, one without a level at the top.
void TSelAreaEmpresa::AdicionaFilhos(int Pai, TTreeNode* NoPai) {
  const TBookmark Marca = cdsAreas.GetBookmark();
  bool Achou = true;
  if (Pai != 0) Achou = cdsAreas.Locate("FK_AREASEMPRESA", {TValor::Inteiro32(Pai)}, 0);
  else cdsAreas.First();
  while (Achou && !cdsAreas.Eof() && cdsAreas.FieldByName("FK_AREASEMPRESA").AsInteger() == Pai) {
    const int Pk = cdsAreas.FieldByName("PK").AsInteger();
    TTreeNode* No = TVAreasEmpresa->Items().AddChildObject(
        cdsAreas.FieldByName("FK_NIVELAREAS").AsInteger() != 0 ? NoPai : nullptr,
        cdsAreas.FieldByName("DESCRICAO").AsString(), Pk);
    // Key 0 would read the top rows again, without end.
    if (Pk != 0) AdicionaFilhos(Pk, No);
    cdsAreas.Next();
  }
  cdsAreas.GotoBookmark(Marca);
}

int TSelAreaEmpresa::AreaEscolhida() const {
  if (!FConfirmado || !TVAreasEmpresa->Selected()) return 0;
  return cdsAreas.FieldByName("PK").AsInteger();
}

void TSelAreaEmpresa::TVAreasEmpresaChange(TComponent*, TTreeNode* Node) {
  if (Node) cdsAreas.Locate("PK", {TValor::Inteiro32(static_cast<int>(Node->Data()))}, 0);
}

void TSelAreaEmpresa::BtnPesquisaClick(TComponent*) {
  ProcuraNoArvore(*TVAreasEmpresa, ECPesquisa->Text(), !FPesquisaAlterada);
  FPesquisaAlterada = false;
  if (TVAreasEmpresa->CanFocus()) TVAreasEmpresa->SetFocus();
}

void TSelAreaEmpresa::BtnLimpaClick(TComponent*) { ECPesquisa->SetText(""); }

void TSelAreaEmpresa::BtnConfirmaClick(TComponent*) {
  FConfirmado = true;
  SetModalResult(mrOk);
}

void TSelAreaEmpresa::BtnCancelaClick(TComponent*) { Close(); }

// Enter in the tree confirms; in the search field it searches.
void TSelAreaEmpresa::KeyDown(uint16_t& Key, TShiftState Shift) {
  TForm::KeyDown(Key, Shift);
  if (Key != Teclas::VK_RETURN || Shift != 0) return;
  if (ActiveControl() == TVAreasEmpresa) {
    Key = 0;
    BtnConfirmaClick(this);
  } else if (ActiveControl() == ECPesquisa) {
    Key = 0;
    BtnPesquisaClick(this);
  }
}

int AbreSelAreaEmpresa(TComponent* Dono, int AreaSelecionada) {
  std::unique_ptr<TSelAreaEmpresa> Form(new TSelAreaEmpresa(Dono, AreaSelecionada));
  Form->CarregaAreas();
  Form->MontaArvore();
  ExibeModal(*Form);
  return Form->AreaEscolhida();
}
