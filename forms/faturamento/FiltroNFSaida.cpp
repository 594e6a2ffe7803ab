#include "forms/faturamento/FiltroNFSaida.h"

#include <memory>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomEditNum.h"
#include "Lib/controls/LibFuncoesSeguranca.h"
#include "Lib/core/ArquivoIniCliente.h"
#include "forms/comum/Lookups.h"
#include "platform/data/Field.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"

KV_DEFINE_CLASSE(TFiltroNFSaida, TForm, )

TFiltroNFSaida::TFiltroNFSaida(TComponent* AOwner, bool Ativo) : TForm(AOwner), Ativo(Ativo) {
  SetName("FiltroNFSaida");
  SetCaption("Filtro da Tela de Nota Fiscal de Saída");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(470);
  Seguranca = new TKvSeguranca(this);

  cdsFiltro.FieldDefs = {{.Name = "iPkSerieNF", .DataType = TFieldType::ftInteger}};
  cdsFiltro.CreateDataSet();
  cdsFiltro.Append();
  if (const int Serie = LeFiltroEmpresa(NomeFiltroNFSaida, "iPkSerieNF"); Serie != 0)
    cdsFiltro.FieldByName("iPkSerieNF").SetAsInteger(Serie);

  TDisposicao D(*this, 110);
  EdUltimosDias = Cria<TKvEditNum>(*this, "EdUltimosDias");
  EdUltimosDias->AtribuiPicture("999");
  EdUltimosDias->AtribuiAsInteger(LeFiltroEmpresa(NomeFiltroNFSaida, "iUltimosDias"));
  D.Campo("Ultimos \"N\" dias:", *EdUltimosDias, 50);
  D.Linha();
  DBLCSerieNota = CriaLookup(this, "DBLCSerieNota", "SeriesNota", dsFiltro, "iPkSerieNF");
  D.Campo("Série", *DBLCSerieNota, 330);
  D.Linha();
  BtnSalvar = Botao(*this, "BtnSalvar", "&Salvar", [this](TComponent*) { Salva(); });
  BtnLimpar = Botao(*this, "BtnLimpar", "&Limpar", [this](TComponent*) { Limpa(); });
  BtnAtiva = Botao(*this, "BtnAtiva", "Ativa ", [this](TComponent*) { Salva(); });
  BtnDesativa = Botao(*this, "BtnDesativa", "Desativa ", [this](TComponent*) {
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

void TFiltroNFSaida::Salva() {
  GravaFiltroEmpresa(NomeFiltroNFSaida, "iUltimosDias", static_cast<int>(EdUltimosDias->LeAsInteger()));
  GravaFiltroEmpresa(NomeFiltroNFSaida, "iPkSerieNF", ChaveEscolhida(*DBLCSerieNota));
  Ativo = true;
  SetModalResult(mrOk);
}

void TFiltroNFSaida::Limpa() {
  EdUltimosDias->AtribuiAsInteger(0);
  cdsFiltro.FieldByName("iPkSerieNF").Clear();
  Salva();
}

bool AbreFiltroNFSaida(TComponent* Dono, bool& Ativo) {
  std::unique_ptr<TFiltroNFSaida> Dialogo(new TFiltroNFSaida(Dono, Ativo));
  Dialogo->Seguranca->AplicaDireitos();
  if (Dialogo->ShowModal() != mrOk) return false;
  Ativo = Dialogo->Ativo;
  return true;
}
