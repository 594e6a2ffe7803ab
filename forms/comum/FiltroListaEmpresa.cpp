/*
 * Runs a modal dialog that edits a list's stored filter and switches it on or off. The constructor
 * loads the settings into the days editor and into a one-row memory dataset that the key lookup is
 * bound to. The buttons write the settings where needed, set Ativo and close with a modal result,
 * and AbreFiltroListaEmpresa passes Ativo on only when that result is mrOk.
 */
#include "forms/comum/FiltroListaEmpresa.h"

#include <utility>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomEditNum.h"
#include "Lib/controls/LibFuncoesSeguranca.h"
#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/LibFuncoes.h"
#include "forms/comum/Lookups.h"
#include "platform/data/Field.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"

KV_DEFINE_CLASSE(TFiltroListaEmpresa, TForm, )

TFiltroListaEmpresa::TFiltroListaEmpresa(TComponent* AOwner, bool Ativo, TDefinicaoFiltroLista Definicao)
    : TForm(AOwner), Ativo(Ativo), FDefinicao(std::move(Definicao)),
      FChaveFixa(FDefinicao.ChaveFixa ? FDefinicao.ChaveFixa() : std::nullopt) {
  // FChaveFixa was asked for once, in the initializer list, through FDefinicao; the class must
  // keep FDefinicao declared before it.
  SetName(FDefinicao.Nome);
  SetCaption(FDefinicao.Caption);
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(470);
  Seguranca = new TKvSeguranca(this);

  cdsFiltro.FieldDefs = {{.Name = FDefinicao.Chave, .DataType = TFieldType::ftInteger}};
  cdsFiltro.CreateDataSet();
  cdsFiltro.Append();
  const int Chave = FChaveFixa ? *FChaveFixa : LeFiltroEmpresa(FDefinicao.Secao, FDefinicao.Chave);
  // A key of 0 means none, so the field stays null and the lookup opens blank.
  if (Chave != 0) cdsFiltro.FieldByName(FDefinicao.Chave).SetAsInteger(Chave);

  TDisposicao D(*this, 110);
  EdUltimosDias = Cria<TKvEditNum>(*this, "EdUltimosDias");
  EdUltimosDias->AtribuiPicture("999");
  EdUltimosDias->AtribuiAsInteger(LeFiltroEmpresa(FDefinicao.Secao, "iUltimosDias"));
  D.Campo("Ultimos \"N\" dias:", *EdUltimosDias, 50);
  D.Linha();
  LookupChave = CriaLookup(this, FDefinicao.NomeLookup, FDefinicao.Lookup, dsFiltro, FDefinicao.Chave);
  if (FChaveFixa) HabilitaEdicao(LookupChave, false);
  D.Campo(FDefinicao.Rotulo, *LookupChave, 330);
  D.Linha();
  BtnSalvar = Botao(*this, "BtnSalvar", "&Salvar", [this](TComponent*) { Salva(); });
  BtnLimpar = Botao(*this, "BtnLimpar", "&Limpar", [this](TComponent*) { Limpa(); });
  BtnAtiva = Botao(*this, "BtnAtiva", "Ativa ", [this](TComponent*) { Salva(); });
  // Writes no settings, so the stored days and key are still there when the filter is next
  // activated.
  BtnDesativa = Botao(*this, "BtnDesativa", "Desativa ", [this](TComponent*) {
    // The this-> is required: the constructor's parameter of the same name hides the member.
    this->Ativo = false;
    SetModalResult(mrOk);
  });
  BtnFechar = Botao(*this, "BtnFechar", "&Fechar", [this](TComponent*) { SetModalResult(mrCancel); });
  BtnFechar->SetCancel(true);
  for (TButton* B : {BtnSalvar, BtnLimpar, BtnAtiva, BtnDesativa, BtnFechar}) D.Campo("", *B, 85);
  BtnDesativa->SetEnabled(Ativo);
  BtnAtiva->SetEnabled(!Ativo);
  SetClientHeight(D.Altura());
  SetActiveControl(EdUltimosDias);
}

void TFiltroListaEmpresa::Salva() {
  GravaFiltroEmpresa(FDefinicao.Secao, "iUltimosDias", static_cast<int>(EdUltimosDias->LeAsInteger()));
  // ChaveEscolhida answers 0 for text that is blank or matches no row, and that 0 is then stored
  // as no key.
  GravaFiltroEmpresa(FDefinicao.Secao, FDefinicao.Chave, FChaveFixa ? *FChaveFixa : ChaveEscolhida(*LookupChave));
  Ativo = true;
  SetModalResult(mrOk);
}

// Ends in Salva, so the filter is left on; a fixed key is stored again, not erased.
void TFiltroListaEmpresa::Limpa() {
  EdUltimosDias->AtribuiAsInteger(0);
  if (!FChaveFixa) cdsFiltro.FieldByName(FDefinicao.Chave).Clear();
  Salva();
}

bool AbreFiltroListaEmpresa(TFiltroListaEmpresa& Dialogo, bool& Ativo) {
  Dialogo.Seguranca->AplicaDireitos();
  // Leaving by cancel returns before Ativo is touched, so the caller keeps its state.
  if (Dialogo.ShowModal() != mrOk) return false;
  Ativo = Dialogo.Ativo;
  return true;
}
