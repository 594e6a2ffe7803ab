/*
 * Adds to the generic screen what product registration needs: the code mask, the list of levels,
 * the grid items with their composition and the closing of a prefilled product after its save. The
 * constructor hooks into events of the product dataset, the code control, the toolbar and the save
 * button, each time keeping the handler found there and calling it first. Entering edit mode opens
 * the auxiliary composition dataset and records the item values; going back to query mode closes
 * it. Prepara has to run before the mask fields hold anything.
 */
#include "forms/produtos/TelaProduto.h"

#include <cstdint>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibCustomEditChar.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/produtos/CadProdutosRegras.h"
#include "forms/produtos/CodigoProdutoTela.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Disposicao.h"

// cdsGradeProduto is a reference, bound once here: to the detail's dataset or to FItensAninhados.
// The latter is declared before it in the class, so it already exists at this point.
TTelaProduto::TTelaProduto(TComponent* Dono, const DefinicaoTela& Definicao)
    : TTelaGenerica(Dono, Definicao),
      cdsGradeProduto(Detalhe("GradeProduto") ? Detalhe("GradeProduto")->DataSet : FItensAninhados) {
  const auto Liga = [this](TKvClientDataSet& D, const char* Provedor) {
    D.RemoteServer = &Modulo();
    D.ProviderName = Provedor;
  };
  LigaServicosCodigoProduto(Modulo(), cdsProximoCodigoProduto, cdsPaiProdutoCodigo, cdsConfigCodigoBarra,
                            [this] { return DataSet().FieldByName("CodigoProduto").AsString(); });
  Liga(cdsComposicaoGradeProdutoAux, "dspComposicaoGradeProduto");
  auto Abertura = DataSet().AfterOpen;
  // The nested datasets are tied to fields of their parents, so this runs on each opening. The
  // items come before the composition, whose field belongs to them. The address comparison tells
  // whether the items are nested or come from a detail, which needs no link here.
  DataSet().AfterOpen = [this, Abertura](TClientDataSet& D) {
    if (Abertura) Abertura(D);
    if (&cdsGradeProduto == &FItensAninhados) FItensAninhados.SetDataSetField(&D.FieldByName("QGradeProduto"));
    cdsComposicaoGradeProduto.SetDataSetField(&cdsGradeProduto.FieldByName("QComposicaoGradeProduto"));
  };

  TWinControl* Codigo = ControleDoCampo("CodigoProduto");
  BtnListaNiveis = BotaoAoLado("CodigoProduto", "BtnListaNiveis", "", "Lista de Níveis - [Ctrl + Seta para Baixo]");
  BtnListaNiveis->OnClick = [this](TComponent*) { RegrasCadProdutos::ListaNiveis(*this); };
  auto Tecla = Codigo->OnKeyDown;
  Codigo->OnKeyDown = [this, Tecla](TComponent* Sender, uint16_t& Key, TShiftState Shift) {
    if (Tecla) Tecla(Sender, Key, Shift);
    RegrasCadProdutos::TeclaNoCodigo(*this, Key, Shift);
  };

  auto Edicao = Barra().OnAfterModoEdicao;
  // BotaoAoLado creates the level button disabled, and it is usable only between this handler and
  // the query mode one. Mode 2 starts with the reference accepted. ValoresItens is cleared first,
  // so no value of an earlier product remains.
  Barra().OnAfterModoEdicao = [this, Edicao](TComponent* Sender) {
    if (Edicao) Edicao(Sender);
    BtnListaNiveis->SetEnabled(true);
    cdsComposicaoGradeProdutoAux.Reabre();
    ReferenciaAceita = Barra().Modo() == 2;
    ValoresItens.clear();
    for (const char* Nome : {"CodigoProduto", "Descricao", "DescricaoAlternativa", "Referencia", "CodigoBarra"})
      ValoresItens[Nome] = DataSet().FieldByName(Nome).AsString();
  };
  auto Consulta = Barra().OnAfterModoConsulta;
  Barra().OnAfterModoConsulta = [this, Consulta](TComponent* Sender) {
    if (Consulta) Consulta(Sender);
    BtnListaNiveis->SetEnabled(false);
    cdsComposicaoGradeProdutoAux.Close();
  };
  auto& Grava = dynamic_cast<TBtnGrava&>(*Barra().BotaoGrava());
  auto Gravou = Grava.OnAfterClick;
  Grava.OnAfterClick = [this, Gravou](TComponent* Sender) {
    if (Gravou) Gravou(Sender);
    // Only a prefilled product closes the screen. The dataset being back in dsBrowse tells that
    // the save left editing, and an empty grid has no key to return in ItemGravado.
    if (!Preenchido || DataSet().State() != TDataSetState::dsBrowse || cdsGradeProduto.IsEmpty()) return;
    ItemGravado = cdsGradeProduto.FieldByName("Pk").AsInteger();
    SetModalResult(mrOk);
  };
  // Registers the composition links with the save button, so they are applied along with the
  // product's own data.
  Grava.GravadosJuntos.push_back(&cdsComposicaoGradeProdutoAux);
}

TSpeedButton* TTelaProduto::BotaoAoLado(const char* Campo, const char* Nome, const char* Caption, const char* Hint) {
  return BotaoAoLado(*ControleDoCampo(Campo), Nome, Caption, Hint);
}

// Needs a control that already has its parent, position and size, because the button takes its
// height and place from them. The button starts disabled, and the caller enables it.
TSpeedButton* TTelaProduto::BotaoAoLado(TWinControl& Campo, const char* Nome, const char* Caption, const char* Hint) {
  TWinControl* Controle = &Campo;
  auto* B = new TSpeedButton(this);
  B->SetName(Nome);
  B->SetHeight(Controle->Height());
  // What follows the control on its row moves over to make room.
  const int Direita = Controle->Left() + Controle->Width();
  // Moves the siblings that start at or after the control's right edge and overlap it vertically.
  // With a control at left 100 and width 80, a neighbour at 184 goes to 209: 23 for the button and
  // 2 for the gap.
  for (TControl* Irmao : Controle->Parent()->Controls())
    if (Irmao->Left() >= Direita && Irmao->Top() < Controle->Top() + Controle->Height() &&
        Controle->Top() < Irmao->Top() + Irmao->Height())
      Irmao->SetLeft(Irmao->Left() + 2 + 23);
  TDisposicao(*Controle->Parent(), 0, 8, 2).AoLadoDe(*Controle).Campo("", *B, 23);
  B->SetCaption(Caption);
  B->SetHint(Hint);
  B->SetEnabled(false);
  AjustaPaginas();
  return B;
}

TSpeedButton* TTelaProduto::BotaoDigito(const char* Nome, const char* Barras, const char* Tipo) {
  TSpeedButton* B = BotaoAoLado(Barras, Nome, "D", "Calcula o Dígito do Código de Barras");
  // The handler keeps the Barras and Tipo pointers, not copies of the text, so callers must pass
  // strings that outlive the button, such as literals.
  B->OnClick = [this, Barras, Tipo](TComponent*) { RegrasCadProdutos::CalculaDigito(*this, Barras, Tipo); };
  return B;
}

void TTelaProduto::Prepara(bool RetornaGradeProduto) {
  // The parameters are fetched only while the list is empty, so a second Prepara keeps those
  // already there.
  for (TKvClientDataSet* D : {&cdsProximoCodigoProduto, &cdsPaiProdutoCodigo, &cdsConfigCodigoBarra})
    if (D->Params.Count() == 0) D->FetchParams();
  RecarregaConfiguracaoLoja();
  cdsConfigCodigoBarra.Reabre();
  const TMascaraCodigoProduto Lida = LeMascaraCodigoProduto();
  Mascara = Lida.Mascara;
  NiveisMascara = Lida.Niveis;
  TamanhoVariavel = Lida.TamanhoVariavel;
  // A code control of another type gets no picture, yet the mask fields are filled all the same.
  if (auto* Codigo = dynamic_cast<TKvCustomEditChar*>(ControleDoCampo("CodigoProduto"))) {
    Codigo->AtribuiPicture(Mascara);
    // The picture blanks the edit: the controls show the row again.
    DataSet().DisableControls();
    DataSet().EnableControls();
  }
  RetornaGrade = RetornaGradeProduto;
}
