/*
 * Splits a title's value into lines of percentage and value, converting between the two in decimal
 * arithmetic so that the rounded lines still close on the total. Two private functions hold the
 * rule and the public ones wrap them: some take plain reals, some update one field after an edit
 * of the other, and one refills the lines after the total changes. Template lines go through a
 * helper that writes the percentage first and then asks a callback for the value.
 */
#include "Lib/core/FuncoesApropriacao.h"

#include "Lib/core/ConsultaTela.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibServidor.h"
#include "platform/base/Decimal.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"

namespace {

// What comes as a real, exact at 6 decimals; values rounded once to 2, percentages to 6.
TDecimal Exato(long double Valor) { return TDecimal::DeReal(Valor, 6); }
TDecimal Cents(const TDecimal& Valor) { return Valor.ComEscala(2); }
TDecimal Seis(const TDecimal& Valor) { return Valor.ComEscala(6); }
const TDecimal Cem(100, 0);

// The line that brings the values up to the total gets what is missing to 100 instead of its own
// proportion. With a total of 3 and lines of 1, the first two get 33.333333; the third finds 1 + 2
// >= 3 and gets 100 - 66.666666 = 33.333334.
TDecimal PercentualApropriacao(const TDecimal& Valor, const TDecimal& Total, const TDecimal& OutrosValores,
                               const TDecimal& OutrosPercentuais) {
  if (Total.EhZero()) return TDecimal();
  const TDecimal Percentual = TDecimal::Proporcao(Valor, Cem, Total, 6);
  if (Seis(Percentual + OutrosPercentuais) > Cem || Cents(Valor + OutrosValores) >= Cents(Total))
    return Cem - OutrosPercentuais;
  return Percentual;
}

// The mirror of the rule above: here reaching 100 % closes the split, while the values only have
// to stay within the total. With a total of 100 and 33.333333 % twice, the lines get 33.33 each; a
// third of 33.333334 % reaches 100 and gets 100 - 66.66 = 33.34.
TDecimal ValorApropriacao(const TDecimal& Percentual, const TDecimal& Total, const TDecimal& OutrosValores,
                          const TDecimal& OutrosPercentuais) {
  const TDecimal Valor = TDecimal::Percentual(Percentual, Total, 2);
  if (Cents(Valor + OutrosValores) > Cents(Total) || Seis(Percentual + OutrosPercentuais) >= Cem)
    return Total - OutrosValores;
  return Valor;
}

// Where the cost-centre and the area templates differ.
struct TModeloRateio {
  const char* Consulta;  // the named select of the template's rows
  const char* CampoLinha;       // the line's key field
  const char* CampoModelo;      // the template row's key field
  const char* CampoPercentual;  // the template row's percentage
};

constexpr TModeloRateio RateioCentroCusto{"Sistema.RateioCentroCusto", "FK_CentroCusto", "FK_CentroCusto",
                                          "Percentual"};
// The key is read from the template as FK_AreasEmpresa but stored in the line as FK_Areas.
constexpr TModeloRateio RateioAreas{"Sistema.RateioAreas", "FK_Areas", "FK_AreasEmpresa", "PercentualRateio"};

// Holds references to the caller's arguments, so it must not outlive the call that builds it; both
// users create it as a temporary and call Aplica in the same expression.
struct TAplicacaoRateio {
  int ChaveTitulo;
  const std::string& NomeCampoChave;
  TClientDataSet& Apropriacoes;
  const TFuncaoValorApropriacao& FuncaoValor;
  const TAtualizaControle& Controle;
  TDateTime Data;
  const std::string& DebitoCredito;
  const std::string& DescricaoHistorico;

  void Acrescenta(const char* CampoLinha, const TValor& Chave, long double Percentual) {
    Apropriacoes.Append();
    Apropriacoes.FieldByName(NomeCampoChave).SetAsInteger(ChaveTitulo);
    Apropriacoes.FieldByName(CampoLinha).SetValue(Chave);
    Apropriacoes.FieldByName("Percentual").SetAsBCD(Seis(Exato(Percentual)));
    // FuncaoValor may read the percentage of the record being inserted, so this has to follow the
    // Percentual assignment. It is called without a test and must not be empty, unlike Controle.
    Apropriacoes.FieldByName("Valor").SetAsBCD(Cents(Exato(FuncaoValor())));
    Apropriacoes.FieldByName("Data").SetAsDateTime(Data);
    Apropriacoes.FieldByName("DebitoCredito").SetAsString(DebitoCredito);
    Apropriacoes.FieldByName("DescricaoHistorico").SetAsString(DescricaoHistorico);
    if (Controle) Controle();
    Apropriacoes.Post();
  }

  void Aplica(const TModeloRateio& Modelo, int Padrao, int Rateio) {
    if (Rateio != 0) {
      auto Q = ConsultaTela(Modelo.Consulta);
      Q->Params[0].Value = TValor::Inteiro32(Rateio);
      // The template opens before any line is deleted, so a failure here costs nothing. One that
      // opens without rows still empties Apropriacoes.
      if (!Q->AbreAtivo()) return;
      while (!Apropriacoes.IsEmpty()) {
        Apropriacoes.First();
        Apropriacoes.Delete();
      }
      for (Q->First(); !Q->Eof(); Q->Next())
        Acrescenta(Modelo.CampoLinha, Q->FieldByName(Modelo.CampoModelo).Value(),
                   Q->FieldByName(Modelo.CampoPercentual).AsFloat());
      return;
    }
    if (Padrao != 0) Acrescenta(Modelo.CampoLinha, TValor::Inteiro32(Padrao), 100);
  }
};

// Altera runs with the row already in edit and should only set fields, since Edit, Post and Next
// belong to the loop. The caller's position is not kept.
template <class F>
void CadaLinha(TClientDataSet& Apropriacoes, F Altera) {
  Apropriacoes.DisableControls();
  for (Apropriacoes.First(); !Apropriacoes.Eof(); Apropriacoes.Next()) {
    Apropriacoes.Edit();
    Altera();
    Apropriacoes.Post();
  }
  Apropriacoes.First();
  Apropriacoes.EnableControls();
}

}  // namespace

long double CalculaPercentualApropriacao(long double Valor, long double Total, long double OutrosValores,
                                         long double OutrosPercentuais) {
  return PercentualApropriacao(Exato(Valor), Exato(Total), Exato(OutrosValores), Exato(OutrosPercentuais)).ParaReal();
}

long double CalculaValorApropriacao(long double Percentual, long double Total, long double OutrosValores,
                                    long double OutrosPercentuais) {
  return ValorApropriacao(Exato(Percentual), Exato(Total), Exato(OutrosValores), Exato(OutrosPercentuais)).ParaReal();
}

void RecalculaPercentualApropriacao(const TEditApropriacao& Edit, TField& CampoPercentual, long double TotalTitulo,
                                    long double TotalValores, long double TotalPercentuais) {
  // An untouched edit must keep the stored percentage, which may be a closing remainder such as
  // 33.333334 that the plain proportion would not give back.
  if (Edit.Atual == Edit.Entrada) return;
  // Both totals still include this line as it was, so its old value and old percentage come off
  // first. With a total of 200, a line going from 50 to 80, values of 120 and percentages of 60 of
  // which 25 are its own, the others hold 70 and 35 and the line gets 40 %.
  const TDecimal Percentual =
      PercentualApropriacao(Exato(Edit.Atual), Exato(TotalTitulo), Exato(TotalValores) - Exato(Edit.Entrada),
                            Exato(TotalPercentuais) - CampoPercentual.AsBCD());
  CampoPercentual.SetAsBCD(Seis(Percentual));
}

void RecalculaValorApropriacao(const TEditApropriacao& Edit, TField& CampoValor, long double TotalTitulo,
                               long double TotalValores, long double TotalPercentuais) {
  if (Edit.Atual == Edit.Entrada) return;
  // Here the edit holds percentages, so the line's old value comes from the field itself.
  const TDecimal Valor =
      ValorApropriacao(Exato(Edit.Atual), Exato(TotalTitulo), Exato(TotalValores) - CampoValor.AsBCD(),
                       Exato(TotalPercentuais) - Exato(Edit.Entrada));
  CampoValor.SetAsBCD(Cents(Valor));
}

void RecalculaValoresApropriacao(TClientDataSet& Apropriacoes, long double NovoTotal) {
  const TDecimal Total = Exato(NovoTotal);
  // Running sums of the rows already done. They make the result depend on row order: the row that
  // reaches 100 % takes the remaining cents.
  TDecimal Valores, Percentuais;
  CadaLinha(Apropriacoes, [&] {
    const TDecimal Percentual = Apropriacoes.FieldByName("Percentual").AsBCD();
    const TDecimal Valor = Cents(ValorApropriacao(Percentual, Total, Valores, Percentuais));
    Apropriacoes.FieldByName("Valor").SetAsBCD(Valor);
    Valores = Cents(Valores + Valor);
    Percentuais = Seis(Percentuais + Percentual);
  });
}

void AplicaRateioCentroCusto(int CentroCustoPadrao, int Rateio, int ChaveTitulo, const std::string& NomeCampoChave,
                             TClientDataSet& Apropriacoes, const TFuncaoValorApropriacao& FuncaoValor,
                             const TAtualizaControle& Controle, TDateTime Data, const std::string& DebitoCredito,
                             const std::string& DescricaoHistorico) {
  TAplicacaoRateio{ChaveTitulo, NomeCampoChave, Apropriacoes, FuncaoValor, Controle, Data, DebitoCredito,
                   DescricaoHistorico}
      .Aplica(RateioCentroCusto, CentroCustoPadrao, Rateio);
}

void AplicaRateioAreas(int AreaPadrao, int Rateio, int ChaveTitulo, const std::string& NomeCampoChave,
                       TClientDataSet& Apropriacoes, const TFuncaoValorApropriacao& FuncaoValor,
                       const TAtualizaControle& Controle, TDateTime Data, const std::string& DebitoCredito,
                       const std::string& DescricaoHistorico) {
  TAplicacaoRateio{ChaveTitulo, NomeCampoChave, Apropriacoes, FuncaoValor, Controle, Data, DebitoCredito,
                   DescricaoHistorico}
      .Aplica(RateioAreas, AreaPadrao, Rateio);
}

void AtualizaDataApropriacoes(TClientDataSet& ClassesFinanceiras, TClientDataSet& Areas,
                              TClientDataSet& CentrosCusto, TDateTime Data) {
  for (TClientDataSet* D : {&ClassesFinanceiras, &Areas, &CentrosCusto})
    CadaLinha(*D, [&] { D->FieldByName("Data").SetAsDateTime(Data); });
}

void AtualizaHistoricoApropriacoes(const std::string& Texto, TClientDataSet& CentrosCusto, TClientDataSet& Areas,
                                   TClientDataSet& ClassesFinanceiras) {
  for (TClientDataSet* D : {&CentrosCusto, &Areas, &ClassesFinanceiras})
    CadaLinha(*D, [&] { D->FieldByName("DescricaoHistorico").SetAsString(Texto); });
}
