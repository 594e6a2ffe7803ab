/*
 * Lets the user confirm the shipping data of an invoice about to be generated. The source rows are
 * summed into a single in-memory row, which the controls edit, so the source values stay as they
 * were until confirmation. Confirming validates that row and writes it into the last source row,
 * from which the caller goes on; cancelling writes nothing. The number can be typed only when the
 * chosen series is not sequential.
 */
#include "forms/faturamento/ConfirmaDadosNota.h"

#include <memory>
#include <string>

#include "Lib/controls/CLibCustomDbEditChar.h"
#include "Lib/controls/CLibCustomDbEditNum.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibKovraProp.h"
#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "Lib/core/LibServidor.h"
#include "Lib/core/ConsultaTela.h"
#include "forms/comum/Lookups.h"
#include "platform/base/Decimal.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"
#include "regras/faturamento/NotaFiscalSaida.h"

KV_DEFINE_CLASSE(TConfirmaDadosNota, TForm, )

namespace {

// The shipping values moved into the source row, under the same names.
constexpr const char* CamposConfirmados[] = {
    "CalcNumeroNota",   "CalcFK_TipoCalculoIcms", "CalcFK_TipoFrete", "CalcValorFrete",  "CalcValorSeguro",
    "CalcValorDespAcessoria", "CalcPesoBruto",    "CalcPesoLiquido",  "CalcFK_EntidadeTransportadora",
    "CalcPlaca",        "CalcUFPlaca",            "CalcTotalVolumes", "CalcEspecie",     "CalcMarca",
    "CalcNumero"};

// A series that is not found counts as not sequential, which leaves the number open for typing.
bool SerieSequencial(int Serie) {
  auto Q = ConsultaTela("Faturamento.SequencialDaSerie");
  Q->Params.ParamByName("SERIE").Value = TValor::Inteiro32(Serie);
  Q->Abre();
  return !Q->IsEmpty() && Q->FieldByName("SEQUENCIAL").AsString() == "S";
}

}  // namespace

// Origem is kept by reference and must outlive the dialog. The in-memory row is created and filled
// before the controls that bind to it, and the controls exist before the store settings enable or
// disable them.
TConfirmaDadosNota::TConfirmaDadosNota(TComponent* AOwner, TClientDataSet& Origem) : TForm(AOwner), FOrigem(Origem) {
  SetName("ConfirmaDadosNota");
  SetCaption("Confirma os dados  para Gerar a Nota Fiscal");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(600);

  const auto Inteiro = [](const char* Nome) { return TFieldDef{.Name = Nome, .DataType = TFieldType::ftInteger}; };
  const auto Decimal = [](const char* Nome, int Escala) {
    return TFieldDef{.Name = Nome, .DataType = TFieldType::ftBCD, .Size = Escala, .Precision = 18};
  };
  const auto Texto = [](const char* Nome, int Tamanho) {
    return TFieldDef{.Name = Nome, .DataType = TFieldType::ftString, .Size = Tamanho};
  };
  // The names match those of the source rows, since Soma and Confirma copy by name; the series is
  // the exception. Money has 2 decimals and weights 3. A new field to be confirmed goes here and
  // in CamposConfirmados.
  cdsConfirmaDados.FieldDefs = {Inteiro("CalcFK_Serie"), Texto("CalcNumeroNota", 10), Inteiro("CalcFK_TipoCalculoIcms"),
                                Inteiro("CalcFK_TipoFrete"), Inteiro("CalcFK_EntidadeTransportadora"),
                                Decimal("CalcValorFrete", 2), Decimal("CalcValorSeguro", 2),
                                Decimal("CalcValorDespAcessoria", 2), Decimal("CalcPesoBruto", 3),
                                Decimal("CalcPesoLiquido", 3), Inteiro("CalcTotalVolumes"),
                                Texto("CalcEspecie", 60), Texto("CalcMarca", 60), Texto("CalcNumero", 60),
                                Texto("CalcPlaca", 8), Texto("CalcUFPlaca", 2)};
  cdsConfirmaDados.CreateDataSet();
  // The single row stays in insert state from here, so Soma and the controls can write to it;
  // Confirma posts it.
  cdsConfirmaDados.Append();
  Soma();

  TDisposicao D(*this, 120);
  const auto Lookup = [&](const char* Nome, const char* Lookup, const char* Campo, const char* Caption, int Largura) {
    TKvDbLookupComboBox* L = CriaLookup(this, Nome, Lookup, dsConfirmaDados, Campo);
    D.Campo(Caption, *L, Largura);
    return L;
  };
  const auto Texto60 = [&](const char* Nome, const char* Campo, const char* Caption, int Largura) {
    auto* E = Cria<TKvDbEditChar>(*this, Nome);
    E->AtribuiDataSource(&dsConfirmaDados);
    E->AtribuiDataField(Campo);
    D.Campo(Caption, *E, Largura);
    return E;
  };
  const auto Numero = [&](const char* Nome, const char* Campo, const char* Caption, const char* Picture) {
    auto* E = Cria<TKvDbEditNum>(*this, Nome);
    E->AtribuiDataSource(&dsConfirmaDados);
    E->AtribuiDataField(Campo);
    E->AtribuiPicture(Picture);
    D.Campo(Caption, *E, 110);
    return E;
  };
  DBLCSerie = Lookup("DBLCSerie", "SerieNotaProdutos", "CalcFK_Serie", "Série", 300);
  DBEdNumeroNota = Texto60("DBEdNumeroNota", "CalcNumeroNota", "Número", 90);
  DBEdNumeroNota->AtribuiPicture("999999999");
  D.Linha();
  DBLCTipoCalculoIcms = Lookup("DBLCTipoCalculoIcms", "TipoCalculoIcms", "CalcFK_TipoCalculoIcms", "Cálculo ICMS", 300);
  D.Linha();
  DBLCTipoFrete = Lookup("DBLCTipoFrete", "TipoFrete", "CalcFK_TipoFrete", "Frete", 300);
  // Replaces whatever freight is in the row, the summed value included, with the store's default.
  BtnFretePadrao = Botao(*this, "BtnFretePadrao", "Frete Padrão", [this](TComponent*) {
    cdsConfirmaDados.FieldByName("CalcValorFrete").SetAsBCD(CampoConfiguracaoLoja("ValorFretePadrao").AsBCD());
  });
  D.Campo("", *BtnFretePadrao, 100);
  D.Linha();
  DBLCTransportadora =
      Lookup("DBLCTransportadora", "Transportadoras", "CalcFK_EntidadeTransportadora", "Transportadora", 420);
  D.Linha();
  DBEdValorFrete = Numero("DBEdValorFrete", "CalcValorFrete", "Frete", "999.999.999,99");
  DBEdValorSeguro = Numero("DBEdValorSeguro", "CalcValorSeguro", "Seguro", "999.999.999,99");
  D.Linha();
  DBEdValorDespAcessoria = Numero("DBEdValorDespAcessoria", "CalcValorDespAcessoria", "Desp. Acessórias", "999.999.999,99");
  D.Linha();
  DBEdPesoBruto = Numero("DBEdPesoBruto", "CalcPesoBruto", "Peso Bruto", "999.999.999,999");
  DBEdPesoLiquido = Numero("DBEdPesoLiquido", "CalcPesoLiquido", "Peso Líquido", "999.999.999,999");
  D.Linha();
  DBEdTotalVolumes = Numero("DBEdTotalVolumes", "CalcTotalVolumes", "Volumes", "999999");
  DBEdEspecie = Texto60("DBEdEspecie", "CalcEspecie", "Espécie", 200);
  D.Linha();
  DBEdMarca = Texto60("DBEdMarca", "CalcMarca", "Marca", 200);
  DBEdNumero = Texto60("DBEdNumero", "CalcNumero", "Numeração", 150);
  D.Linha();
  DBEdPlaca = Texto60("DBEdPlaca", "CalcPlaca", "Placa", 90);
  DBLCUFPlaca = Lookup("DBLCUFPlaca", "Estados", "CalcUFPlaca", "UF", 150);
  D.Linha();
  BtnConfirma = Botao(*this, "BtnConfirma", "&Confirma", [this](TComponent*) { Confirma(); });
  BtnCancela = Botao(*this, "BtnCancela", "C&ancela", [this](TComponent*) { SetModalResult(mrCancel); });
  BtnCancela->SetCancel(true);
  D.Campo("", *BtnConfirma, 85);
  D.Campo("", *BtnCancela, 85);
  SetClientHeight(D.Altura());

  for (TWinControl* C : std::initializer_list<TWinControl*>{DBLCSerie, DBEdNumeroNota, DBLCTipoCalculoIcms, DBLCTipoFrete})
    if (auto* K = dynamic_cast<TKvDbLookupComboBox*>(C)) K->Kovra()->SetObrigatorio(true);
  DBEdNumeroNota->Kovra()->SetObrigatorio(true);
  // When the store totals weight from the items, the summed weights are shown but cannot be
  // changed.
  const bool PesoDosItens = CampoConfiguracaoLoja("TotalizaPesoNF").AsString() == "S";
  HabilitaEdicao(DBEdPesoBruto, !PesoDosItens);
  HabilitaEdicao(DBEdPesoLiquido, !PesoDosItens);
  // With no default freight configured there is nothing for the button to apply.
  BtnFretePadrao->SetEnabled(!CampoConfiguracaoLoja("ValorFretePadrao").AsBCD().EhZero());
  // Called once for the series Soma may have filled in, then whenever the user leaves the series
  // field.
  AjustaNumero();
  DBLCSerie->OnExit = [this](TComponent*) { AjustaNumero(); };
}

// Adds up the values of the source rows: freights of 10.00 and 5.50 give 15.50, and 3 and 2
// volumes give 5. Kinds of packaging are text, so JuntaEspecie merges them one row at a time. An
// empty source gives zeros. The source cursor is moved and not put back.
void TConfirmaDadosNota::Soma() {
  TDecimal Frete, Seguro, Despesas, Bruto, Liquido;
  int Volumes = 0;
  std::string Especies;
  for (FOrigem.First(); !FOrigem.Eof(); FOrigem.Next()) {
    Frete += FOrigem.FieldByName("CalcValorFrete").AsBCD();
    Seguro += FOrigem.FieldByName("CalcValorSeguro").AsBCD();
    Despesas += FOrigem.FieldByName("CalcValorDespAcessoria").AsBCD();
    Bruto += FOrigem.FieldByName("CalcPesoBruto").AsBCD();
    Liquido += FOrigem.FieldByName("CalcPesoLiquido").AsBCD();
    Volumes += FOrigem.FieldByName("CalcTotalVolumes").AsInteger();
    Especies = RegrasNotaSaida::JuntaEspecie(Especies, FOrigem.FieldByName("CalcEspecie").AsString());
  }
  TKvClientDataSet& C = cdsConfirmaDados;
  C.FieldByName("CalcValorFrete").SetAsBCD(Frete);
  C.FieldByName("CalcValorSeguro").SetAsBCD(Seguro);
  C.FieldByName("CalcValorDespAcessoria").SetAsBCD(Despesas);
  C.FieldByName("CalcPesoBruto").SetAsBCD(Bruto);
  C.FieldByName("CalcPesoLiquido").SetAsBCD(Liquido);
  C.FieldByName("CalcTotalVolumes").SetAsInteger(Volumes);
  C.FieldByName("CalcEspecie").SetAsString(Especies);
  // Codes cannot be summed, so the last row decides. A null there leaves the field null for the
  // user to fill in instead of turning it into code 0.
  if (!FOrigem.IsEmpty()) {
    FOrigem.Last();
    for (const char* Campo : {"CalcFK_TipoCalculoIcms", "CalcFK_TipoFrete", "CalcFK_EntidadeTransportadora"})
      if (!FOrigem.FieldByName(Campo).IsNull()) C.FieldByName(Campo).SetAsInteger(FOrigem.FieldByName(Campo).AsInteger());
  }
  // A series of 0 means none is known, and the field stays empty.
  if (const int Serie = LeSerieNota(); Serie != 0) C.FieldByName("CalcFK_Serie").SetAsInteger(Serie);
}

// With no series chosen the number field keeps its current state. Otherwise a sequential series
// locks it and any other opens it.
void TConfirmaDadosNota::AjustaNumero() {
  const TField& Serie = cdsConfirmaDados.FieldByName("CalcFK_Serie");
  if (Serie.IsNull()) return;
  HabilitaEdicao(DBEdNumeroNota, !SerieSequencial(Serie.AsInteger()));
}

// The summed values go to the last source row alone; earlier rows keep their own. The dialog's row
// is posted first so that the values copied are the ones just edited. The modal result is set
// last, so an error while writing leaves the dialog open.
void TConfirmaDadosNota::Confirma() {
  if (!ValidaCamposObrigatorios(*this)) return;
  if (cdsConfirmaDados.EmEdicao()) cdsConfirmaDados.Post();
  FOrigem.Last();
  FOrigem.Edit();
  // Copied apart from the loop because the source calls this field CalcFK_SerieNota.
  FOrigem.FieldByName("CalcFK_SerieNota").SetValue(cdsConfirmaDados.FieldByName("CalcFK_Serie").Value());
  // Values are copied as they are, so a field left null is written as null over the source's
  // value.
  for (const char* Campo : CamposConfirmados)
    FOrigem.FieldByName(Campo).SetValue(cdsConfirmaDados.FieldByName(Campo).Value());
  FOrigem.Post();
  SetModalResult(mrOk);
}

// True means the last source row now holds the confirmed data. On false its values are unchanged,
// though the cursor has moved, so callers should not rely on the row they were on.
bool AbreConfirmaDadosNota(TComponent* Dono, TClientDataSet& DataSet) {
  std::unique_ptr<TConfirmaDadosNota> Dialogo(new TConfirmaDadosNota(Dono, DataSet));
  return Dialogo->ShowModal() == mrOk;
}
