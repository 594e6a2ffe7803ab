#include "forms/faturamento/ResumoRecbtoCaixa.h"

#include <memory>

#include "Lib/core/LibFuncoes.h"
#include "forms/faturamento/ComponentesConsulta.h"
#include "platform/data/Field.h"
#include "platform/ui/Disposicao.h"

KV_DEFINE_CLASSE(TResumoRecbtoCaixa, TForm, )

Currency ValorNoCaixa(int TipoMovimento, Currency Valor) {
  return TipoMovimento == 1 || TipoMovimento == 2 || TipoMovimento == 4 ? Valor : -Valor;
}

TResumoRecbtoCaixa::TResumoRecbtoCaixa(TComponent* AOwner) : TForm(AOwner) {
  SetName("ResumoRecbtoCaixa");
  SetCaption("Resumo de Recebimentos do Caixa");
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(420);
  cdsResumoCaixa.FieldDefs = {{.Name = "CalcFK_TipoPagamento", .DataType = TFieldType::ftInteger},
                              {.Name = "CalcTipoRecebto", .DataType = TFieldType::ftString, .Size = 50},
                              {.Name = "CalcValorTotal", .DataType = TFieldType::ftCurrency}};
  cdsResumoCaixa.CreateDataSet();
  cdsResumoCaixa.FieldByName("CalcValorTotal").DisplayFormat = "#,##0.00";
  cdsResumoCaixa.SetIndexFieldNames("CalcFK_TipoPagamento");

  GrdResumoCaixa = Grade(*this, "GrdResumoCaixa", dsResumoCaixa,
                         {{"CalcTipoRecebto", "Forma de Recebimento", 240}, {"CalcValorTotal", "Valor em Caixa", 120}});
  EDTotalGeral = new TKvEditNum(this);
  EDTotalGeral->SetName("EDTotalGeral");
  EDTotalGeral->SetAceitaNegativos(true);
  EDTotalGeral->AtribuiPicture("999.999.999,99");
  EDTotalGeral->SetReadOnly(true);
  BtnFechar = Botao(*this, "BtnFechar", "&Fechar");
  BtnFechar->SetCancel(true);
  BtnFechar->OnClick = [this](TComponent*) { SetModalResult(mrCancel); };

  TDisposicao Disposicao(*this, 90);
  Disposicao.Campo("", *GrdResumoCaixa, 400);
  GrdResumoCaixa->SetHeight(200);
  Disposicao.Linha().Campo("Total Geral", *EDTotalGeral, 120);
  Disposicao.Linha().Campo("", *BtnFechar, 90);
  SetClientHeight(Disposicao.Altura());
}

void TResumoRecbtoCaixa::Resume(TClientDataSet& Movimentos) {
  while (!cdsResumoCaixa.IsEmpty()) {
    cdsResumoCaixa.First();
    cdsResumoCaixa.Delete();
  }
  Currency Total;
  for (Movimentos.First(); !Movimentos.Eof(); Movimentos.Next()) {
    const TValor Tipo = TValor::Inteiro32(Movimentos.FieldByName("FK_TipoPagamentoRecebimento").AsInteger());
    if (cdsResumoCaixa.Locate("CalcFK_TipoPagamento", {Tipo}, 0)) {
      cdsResumoCaixa.Edit();
    } else {
      cdsResumoCaixa.Append();
      cdsResumoCaixa.FieldByName("CalcFK_TipoPagamento").SetValue(Tipo);
      cdsResumoCaixa.FieldByName("CalcTipoRecebto").SetAsString(Movimentos.FieldByName("DescrTipoPgtoRecbto").AsString());
      cdsResumoCaixa.FieldByName("CalcValorTotal").SetAsCurrency(Currency(0));
    }
    const Currency Valor = ValorNoCaixa(Movimentos.FieldByName("FK_TipoMovimento").AsInteger(),
                                        Movimentos.FieldByName("Valor").AsCurrency());
    TField& Soma = cdsResumoCaixa.FieldByName("CalcValorTotal");
    Soma.SetAsCurrency(Soma.AsCurrency() + Valor);
    cdsResumoCaixa.Post();
    Total += Valor;
  }
  Movimentos.First();
  cdsResumoCaixa.First();
  EDTotalGeral->AtribuiAsCurrency(Total);
}

void AbreResumoRecbtoCaixa(TComponent* Dono, TClientDataSet& Movimentos) {
  std::unique_ptr<TResumoRecbtoCaixa> Form(new TResumoRecbtoCaixa(Dono));
  Form->Resume(Movimentos);
  ExibeModal(*Form);
}
